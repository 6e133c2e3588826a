// A full-screen show over the screen (UI tag 99, z 99): a dimmed cover that swallows every touch inside it, a
// picture that fades in, holds and fades out, a frame animation that lasts the delay between the fades, and
// optionally a sound at a set moment. At the end (delay + 1.2 s after showAnimation) the delegate is told and the
// player removes itself. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

class CoverSubLayer;
namespace engine {
class Action;
class Sprite;
} // namespace engine

class PetAnimationShowDelegate {
public:
    virtual ~PetAnimationShowDelegate() = default;
    virtual void PetAnimationOver() = 0;
};

class PetAnimationShowView : public engine::Layer {
public:
    static constexpr float kFade = 0.6f;
    static constexpr unsigned char kCoverOpacity = 99;

    ENGINE_CREATE_FUNC(PetAnimationShowView)
    ~PetAnimationShowView() override;
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Registers nothing: the cover stops the touches.
    void registerWithTouchDispatcher() override {}
    virtual PetAnimationShowDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(PetAnimationShowDelegate* delegate) { m_delegate = delegate; }

    void initView();
    // Set before the animation is prepared: its length is fixed then.
    void setDelay(float seconds) { m_delay = seconds; }
    void setSound(const std::string& file, float seconds);
    void initView(const std::string& picture, const engine::Point& picturePosition, float pictureScale,
                  const std::string& animationPrefix, const engine::Point& animationPosition, float animationScale);
    void initViewOnlyPic(const std::string& picture, const engine::Point& position, float scale);
    void initViewOnlyAnimation(const std::string& prefix, const engine::Point& position, float scale);
    void showAnimation();
    void SoundAnimationPlay();
    void PicAnimationPlay();
    void removeView();

    float getDelay() const { return m_delay; }
    // Seconds each prepared frame shows; 0 without frames.
    float getFrameDelay() const { return m_frameDelay; }
    int getFrameCount() const { return m_frameCount; }
    CoverSubLayer* getCover() const { return m_cover; }
    engine::Sprite* getPicture() const { return m_picture; }
    engine::Sprite* getAnimationSprite() const { return m_animationSprite; }

private:
    void soundDue(float);
    void showOver(float);

    PetAnimationShowDelegate* m_delegate = nullptr;
    float m_delay = 3.0f;
    std::string m_soundFile;
    float m_soundDelay = 3.0f;
    bool m_hasSound = false;
    CoverSubLayer* m_cover = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_animationSprite = nullptr;
    engine::Action* m_prepared = nullptr; // retained
    float m_frameDelay = 0;
    int m_frameCount = 0;
};
