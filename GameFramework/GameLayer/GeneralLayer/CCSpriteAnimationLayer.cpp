/*
 * Collects numbered frames from the shared frame cache into a looping animation with a random
 * starting point. Building a name, looking it up and appending the frame repeats until a lookup
 * fails, so the cache decides where a run of numbers ends. The sprite shows its start frame before
 * the animation is built, and keeps it if no animation can be made.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"

#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

CCSpriteAnimationLayer* CCSpriteAnimationLayer::createAnimation(const char* format, float duration, int first,
                                                                int last) {
    CCSpriteAnimationLayer* sprite = create();
    // Gives no result to test: the caller gets the sprite even when no frames were found.
    if (sprite) sprite->initWithAnimation(format, duration, first, last);
    return sprite;
}

// Fills the number in by hand, so other percent sequences are copied unchanged instead of being
// read as arguments. "%d%%_%d" with 4 gives "4%_%d". A null format gives an empty name.
std::string CCSpriteAnimationLayer::frameName(const char* format, int number) {
    std::string name;
    bool filled = false;
    for (const char* p = format ? format : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') {
            name += '%';
            ++p;
        } else if (!filled && p[0] == '%' && p[1] == 'd') {
            name += std::to_string(number);
            filled = true;
            ++p;
        } else {
            name += *p;
        }
    }
    return name;
}

void CCSpriteAnimationLayer::initWithAnimation(const char* format, float duration, int first, int last) {
    // Whether it runs yet or not: two animations on one sprite would fight over its frame.
    stopAllActions();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::shared();
    const int start = GetRandNum(first, last);
    if (engine::SpriteFrame* shown = cache->spriteFrameByName(frameName(format, start))) setDisplayFrame(shown);

    std::vector<engine::SpriteFrame*> frames;
    if (last > first) {
        // The missing frame ends this loop, not `last`. With frames 1 to 4 and start 3 it collects
        // 3 and 4, and the loop after it adds 1 and 2.
        for (int i = start; i >= first; ++i) {
            engine::SpriteFrame* frame = cache->spriteFrameByName(frameName(format, i));
            if (!frame) break;
            frames.push_back(frame);
        }
        for (int i = first; i < start; ++i) {
            engine::SpriteFrame* frame = cache->spriteFrameByName(frameName(format, i));
            if (!frame) break;
            frames.push_back(frame);
        }
    }
    // Also guards the division below: frames are collected only when last is above first, so the
    // divisor is at least 1 from here on.
    if (frames.empty()) {
        engine::log("CCSpriteAnimationLayer: no frames of \"%s\" from %d to %d", format ? format : "", first, last);
        return;
    }
    engine::Animation* animation = engine::Animation::create();
    const float units = duration / static_cast<float>(last - first);
    for (engine::SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame, units);
    animation->setDelayPerUnit(duration);
    runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}
