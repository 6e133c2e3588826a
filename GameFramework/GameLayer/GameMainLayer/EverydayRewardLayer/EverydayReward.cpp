/*
 * Builds the popup in two steps: init makes the title and the close button, and the daily award
 * setter adds today's panel and the day strip when the reward data comes in. The values are stored
 * at every call, while each child view is made once and kept behind its null check. Both views are
 * placed by their top left corners, measured down from the window's height.
 */
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayReward.h"

#include "Engine/Menu.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayCell.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/SixDayView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

bool EverydayReward::init() {
    if (!BuildingScreenLayer::init()) return false;
    initFrame();
    m_title = addLabel(localized("每日奖励"), engine::Size(80, 20), engine::TextAlignment::Center, 14,
                       engine::Point(0.5f, 0.5f), engine::Point(235, 266), 1);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BuildingScreenLayer::removeView));
    close->setAnchorPoint(engine::Point(0, 1));
    close->setPosition(engine::Point(450, getContentSize().height - 38));
    // The trailing nullptr ends the variadic item list.
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
    return true;
}

void EverydayReward::setDailyAwardWithContinueDayRewardTypeNumDaysArray(int continueDays, int rewardType,
                                                                        int rewardNum, engine::Array* days) {
    m_continueDays = continueDays;
    m_rewardType = rewardType;
    m_rewardNum = rewardNum;
    // The RefPtr keeps the records alive after the caller lets go of the array.
    m_days = days;
    const float height = getContentSize().height;
    if (!m_cell) {
        m_cell = EverydayCell::create();
        m_cell->ignoreAnchorPointForPosition(false);
        m_cell->setAnchorPoint(engine::Point(0, 1));
        // With a height of 320 the panel's top is at 250 and its bottom at 112, just above the
        // strip, whose top is at 110.
        m_cell->setPosition(engine::Point(20, height - 70));
        m_cell->setContentSize(engine::Size(440, 138));
        m_cell->setcontinueDaysRewardWithTypeWithNum(continueDays, rewardType, rewardNum);
        addChild(m_cell);
    }
    if (!m_strip) {
        m_strip = SixDayView::create();
        m_strip->setPosition(engine::Point(25, height - 210));
        // The size must be set before initDaysWithArray, since the cells take their vertical
        // positions from the strip's height.
        m_strip->setContentSize(engine::Size(420, 87));
        m_strip->initDaysWithArray(days);
        addChild(m_strip);
    }
    showSelf();
}

void EverydayReward::clipCloseButton(engine::Object* /*sender*/) {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
