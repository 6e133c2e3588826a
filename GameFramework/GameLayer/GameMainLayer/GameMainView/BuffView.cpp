/*
 * Shows a row of icons for the running timed effects, each with a frame and a pop-up text giving
 * name, description and remaining time. refreshBuff is meant to be called repeatedly: it counts
 * calls and rebuilds the whole row from the timer module once the count reaches kRebuildEvery. A
 * touch sets the count back to zero, which postpones the next rebuild.
 */
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/BuffView.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"

namespace {

const engine::Size kRowSize(480, 50);
constexpr float kRowY = -22;
constexpr float kIconX = 144;
constexpr float kIconY = 4;
constexpr float kFrameX = 140;
constexpr float kAreaY = 1;

} // namespace

bool BuffView::init() {
    if (!Layer::init()) return false;
    initView();
    return true;
}

void BuffView::initView() {
    setContentSize(kRowSize);
    setAnchorPoint(engine::Point(0.5f, 0));
    // A layer ignores its anchor when placed unless told otherwise; with this the row is centred,
    // so a 640 wide window puts its left edge at 80.
    ignoreAnchorPointForPosition(false);
    setPosition(engine::Director::shared()->getWinSize().width / 2, kRowY);
    setTouchEnabled(true);
    // Starting at the limit makes the first refreshBuff build the row at once.
    m_refreshCount = kRebuildEvery;
}

void BuffView::refreshBuff() {
    if (++m_refreshCount < kRebuildEvery) return;
    removeAllChildrenWithCleanup(true);
    CPropertyTimerModule* timers = GeneralDataManage::GetIntance()->GetProTimerPointer();
    if (timers) {
        LocalDataManage* config = LocalDataManage::GetIntance();
        const std::string remaining = CCLocalizedString::SharedIntance()->GetCCLocalizedString("剩余时间:", "");
        for (int i = 0; i < timers->GetTimeCount(); ++i) {
            const PropertyTimeStruct* effect = timers->GetTimerStructBy(i);
            // The next refresh tries again.
            if (!effect) return;
            const float slot = kSlotWidth * static_cast<float>(i);

            engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(GetGoodsImg(effect->effectId));
            icon->setAnchorPoint(engine::Point(0, 0));
            icon->setPosition(kIconX + slot, kIconY);
            // A missing picture has no width to scale from.
            if (icon->getContentSize().width > 0) icon->setScale(kIconWidth / icon->getContentSize().width);
            addChild(icon);

            // Added after the icon at the same depth, so the frame is drawn over it.
            engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("buffBack.png");
            frame->setAnchorPoint(engine::Point(0, 0));
            frame->setPosition(kFrameX + slot, 0);
            addChild(frame);

            // The time is written into the text here and stays unchanged until the next rebuild.
            const std::string text = config->GetGoodsName(effect->effectId) + "\n" +
                                     config->GetGoodsDescribe(effect->effectId) + "\n" + remaining +
                                     ConvertSecondToTime(effect->remainTime);
            PopupActiveAreaView* area =
                PopupActiveAreaView::areaWithFrame(engine::Rect(kFrameX + slot, kAreaY, kSlotWidth, kSlotWidth));
            area->setMessage(text, this);
            addChild(area, 1);
        }
    }
    // Reached only by a finished rebuild, or when there is no timer module and the row stays
    // empty. The early return above skips it, so the count stays at the limit.
    m_refreshCount = 0;
}

void BuffView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool BuffView::ccTouchBegan(engine::Touch*, engine::Event*) {
    // A rebuild removes the pop-up areas along with the icons, so a touch gives them a full count
    // before that happens. Returning false leaves the touch to others.
    m_refreshCount = 0;
    return false;
}
