/*
 * Runs the life of a popup as two scale animations, each followed by a callback. initPopup leaves
 * the layer tiny, appear grows it, and a touch taken by ccTouchBegan calls disappear, whose
 * callback detaches the popup from the farm and the scene. m_shown gates touches and blocks a
 * second growth, while m_closing blocks a second shrink.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmPopupLayer.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"

void FarmPopupLayer::initPopup() {
    setContentSize(engine::Size(1, 1));
    setAnchorPoint(engine::Point(0, 0));
    ignoreAnchorPointForPosition(false);
    setPosition(engine::Point(240, 160));
    setScale(kHiddenScale);
}

void FarmPopupLayer::appear() {
    if (m_shown) return;
    m_shown = true;
    // ScaleBy multiplies the current scale, so 0.001 × 1000 ends at 1; the shrink multiplies by
    // 0.001 again.
    runAction(engine::Sequence::create(
        engine::ScaleBy::create(kAnimationTime, 1 / kHiddenScale),
        engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(&FarmPopupLayer::appearCallBack)), nullptr));
}

void FarmPopupLayer::disappear() {
    if (!m_shown || m_closing) return;
    m_closing = true;
    runAction(engine::Sequence::create(
        engine::ScaleBy::create(kAnimationTime, kHiddenScale),
        engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(&FarmPopupLayer::disappearCallBack)),
        nullptr));
}

void FarmPopupLayer::disappearCallBack() {
    m_shown = false;
    if (!m_farm) return;
    // The farm drops its pointer before the removal, since removal can destroy this popup.
    forgetOnFarm(*m_farm);
    m_farm = nullptr;
    removeFromParentAndCleanup(true);
}

void FarmPopupLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool FarmPopupLayer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    if (!m_shown) return false;
    disappear();
    return true;
}
