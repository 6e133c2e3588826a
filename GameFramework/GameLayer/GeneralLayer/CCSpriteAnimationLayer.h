// A sprite that loops a frame animation of numbered sprite frames, starting at a random frame so that several
// of them on one screen do not blink in step. The frames are `format` filled with a number ("3_%d.png": "3_1.png"
// …): from the start frame on while frames of those names exist, then from `first` up to the one before the
// start (ending early at a missing one). Each frame shows for duration ÷ (last − first) seconds, and the run
// repeats for ever. A new initialisation replaces the animation that runs. A frame list that comes out empty
// (no such frames, or last not above first) plays nothing and is logged.
#pragma once

#include <string>

#include "Engine/Sprite.h"

class CCSpriteAnimationLayer : public engine::Sprite {
public:
    ENGINE_CREATE_FUNC(CCSpriteAnimationLayer)
    static CCSpriteAnimationLayer* createAnimation(const char* format, float duration, int first, int last);
    void initWithAnimation(const char* format, float duration, int first, int last);

    // The format's first "%d" replaced by the number ("%%" stands for "%").
    static std::string frameName(const char* format, int number);
};
