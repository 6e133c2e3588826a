/*
 * Builds, prepares and plays one timed show on a 480 × 320 layer in the middle of the window.
 * Creation lays down the cover and two empty sprites, the initViewOnly methods fill the sprites,
 * and showAnimation starts everything together. Cover, picture and animation each run their own
 * sequence of fade-in, m_delay and fade-out, and a separate timer ends the show. The order is
 * setDelay, then the fill methods, then showAnimation: frame times are worked out from m_delay
 * during preparation, while the cover, the picture and the timer read it at the start.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetAnimationShowView/PetAnimationShowView.h"

#include <cstdio>
#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/CoverSubLayer.h"

PetAnimationShowView::~PetAnimationShowView() {
    // The prepared sequence is the one object this class retains itself, so it is released here;
    // null when no animation was prepared.
    if (m_prepared) m_prepared->release();
}

bool PetAnimationShowView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

bool PetAnimationShowView::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void PetAnimationShowView::initView() {
    const engine::Size size(480, 320);
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(size);
    // A layer ignores its anchor when placed unless told otherwise; with this, the 0.5 anchor
    // centres it, at (284, 160) in a 568 × 320 window.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    // Created transparent, then turned black at 99 of 255, about 39 % dark. showAnimation fades to
    // the same value, so the screen is already dimmed before the show starts.
    m_cover = CoverSubLayer::layerWithColor(engine::Color4B(255, 255, 255, 0));
    m_cover->setColor(engine::Color3B(0, 0, 0));
    m_cover->setOpacity(kCoverOpacity);
    m_cover->setContentSize(size);
    m_cover->ignoreAnchorPointForPosition(false);
    m_cover->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_cover->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(m_cover);
    m_picture = engine::Sprite::create();
    m_picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Hidden until showAnimation, so a picture filled in early does not appear before its fade-in.
    m_picture->setVisible(false);
    m_cover->addChild(m_picture, 1);
    m_animationSprite = engine::Sprite::create();
    m_animationSprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_cover->addChild(m_animationSprite, 2);
}

// Only stores the sound; showAnimation schedules it. The seconds count from the end of the
// fade-in, since kFade is added there.
void PetAnimationShowView::setSound(const std::string& file, float seconds) {
    m_soundFile = file;
    m_soundDelay = seconds;
    m_hasSound = true;
}

void PetAnimationShowView::initView(const std::string& picture, const engine::Point& picturePosition,
                                    float pictureScale, const std::string& animationPrefix,
                                    const engine::Point& animationPosition, float animationScale) {
    initViewOnlyPic(picture, picturePosition, pictureScale);
    initViewOnlyAnimation(animationPrefix, animationPosition, animationScale);
}

// A frame missing from the cache is logged and the sprite keeps what it had; position and scale
// are set either way.
void PetAnimationShowView::initViewOnlyPic(const std::string& picture, const engine::Point& position, float scale) {
    if (!m_picture) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(picture))
        m_picture->setDisplayFrame(frame);
    else
        engine::log("PetAnimationShowView: no sprite frame %s", picture.c_str());
    m_picture->setPosition(position);
    m_picture->setScale(scale);
}

void PetAnimationShowView::initViewOnlyAnimation(const std::string& prefix, const engine::Point& position,
                                                 float scale) {
    if (!m_animationSprite) return;
    std::vector<engine::SpriteFrame*> frames;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::shared();
    // Frames are numbered from 0 without gaps: with prefix "a", the names tried are "a0.png",
    // "a1.png" and so on. The first missing one ends the list, so later frames behind a gap are
    // not used.
    for (;;) {
        char name[256];
        std::snprintf(name, sizeof name, "%s%d.png", prefix.c_str(), static_cast<int>(frames.size()));
        engine::SpriteFrame* frame = cache->spriteFrameByName(name);
        if (!frame) break;
        frames.push_back(frame);
    }
    m_frameCount = static_cast<int>(frames.size());
    // Preparing again replaces the earlier sequence, whose own reference has to be given back
    // first.
    if (m_prepared) {
        m_prepared->release();
        m_prepared = nullptr;
    }
    std::vector<engine::FiniteTimeAction*> steps{engine::FadeIn::create(kFade)};
    if (frames.empty()) {
        // Nothing to animate: the picture and the cover still run, and the end comes at the same time.
        engine::log("PetAnimationShowView: no frame of %s", prefix.c_str());
        m_frameDelay = 0;
        steps.push_back(engine::DelayTime::create(m_delay));
    } else {
        // The frames share the delay evenly: 12 frames over 3 s show for 0.25 s each.
        m_frameDelay = m_delay / static_cast<float>(frames.size());
        engine::Animation* animation = engine::Animation::create(frames, m_frameDelay);
        // Keeps the last frame on the sprite, so that is what fades out instead of the frame from
        // before the animation.
        animation->setRestoreOriginalFrame(false);
        steps.push_back(engine::Animate::create(animation));
    }
    steps.push_back(engine::FadeTo::create(kFade, 0));
    m_prepared = engine::Sequence::create(steps);
    // The sequence is run later, from showAnimation, so it needs a reference that outlives the
    // current frame.
    m_prepared->retain();
    m_animationSprite->setPosition(position);
    m_animationSprite->setScale(scale);
}

void PetAnimationShowView::showAnimation() {
    if (m_cover)
        m_cover->runAction(engine::Sequence::create(engine::FadeTo::create(kFade, kCoverOpacity),
                                                    engine::DelayTime::create(m_delay),
                                                    engine::FadeTo::create(kFade, 0), nullptr));
    if (m_prepared && m_animationSprite) {
        // The prepared sequence is a single reused object, so it must be off the sprite before it
        // is run again.
        m_animationSprite->stopAllActions();
        m_animationSprite->runAction(m_prepared);
    }
    if (m_picture) {
        m_picture->runAction(engine::Sequence::create(engine::FadeIn::create(kFade), engine::DelayTime::create(m_delay),
                                                      engine::FadeOut::create(kFade), nullptr));
        m_picture->setVisible(true);
    }
    // With both delays at their default of 3 s the sound comes at 3.6 s and the end at 4.2 s. A
    // sound delay above m_delay + 0.6 would fall after the end, when the removal has already
    // cancelled the timers.
    if (m_hasSound) scheduleOnce(engine::scheduleSelector(&PetAnimationShowView::soundDue), m_soundDelay + kFade);
    // Two fades plus the delay, the exact length of the three sequences; a change to one of them
    // must be matched here.
    scheduleOnce(engine::scheduleSelector(&PetAnimationShowView::showOver), m_delay + 2 * kFade);
}

void PetAnimationShowView::soundDue(float) {
    SoundAnimationPlay();
}

void PetAnimationShowView::showOver(float) {
    PicAnimationPlay();
}

void PetAnimationShowView::SoundAnimationPlay() {
    playWAV(m_soundFile.c_str());
}

void PetAnimationShowView::PicAnimationPlay() {
    // Held until the end of the frame: the removal may drop the last reference while this runs.
    retain();
    autorelease();
    if (m_animationSprite) {
        m_animationSprite->stopAllActions();
        m_animationSprite->removeAllChildrenWithCleanup(true);
    }
    // Told while the view is still in the tree, and before the removal; without a delegate the
    // view simply goes.
    if (m_delegate) m_delegate->PetAnimationOver();
    removeView();
}

void PetAnimationShowView::removeView() {
    removeFromParentAndCleanup(true);
}
