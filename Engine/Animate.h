// Plays a frame animation on a sprite: each frame is shown from its moment on (frame 0 at once), over the
// animation's loops; the action lasts loops × the animation's duration. When the animation restores the
// original frame, the sprite gets back the frame it showed before, once the action ends or is stopped;
// otherwise the last frame stays. On a node that is not a sprite it does nothing.
#pragma once

#include <vector>

#include "Engine/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    ~Animate() override;
    static Animate* create(Animation* animation);
    Animation* getAnimation() const { return m_animation; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animation* m_animation = nullptr;
    SpriteFrame* m_original = nullptr;
    std::vector<float> m_splits; // the moment of each frame within a loop, 0 to 1
    unsigned int m_nextFrame = 0;
    unsigned int m_loopsDone = 0;
};

} // namespace engine
