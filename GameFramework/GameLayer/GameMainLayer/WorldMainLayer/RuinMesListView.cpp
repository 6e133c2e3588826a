/*
 * Asks the server for the player's ruin status and the ruin event log, then turns the two answers
 * into a top bar and a scrolling list of rows. The requests go out from init, while the answers
 * come back as notifications that are heard between onEnter and onExit. The status answer sets the
 * cool-down and starts the one-second timer; the log answer rebuilds the list from nothing. The
 * timer's update counts the cool-down, shows the next appearance and asks again when the side
 * panel's countdown is due. mEventCount links the two paths: the log answer writes it, and both
 * update and the scroll handler read it.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinMesListView.h"

#include <climits>

#include "Engine/LabelTTF.h"
#include "Engine/NotificationCenter.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinEventDataMoudle.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/OneRowRuinMes.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

using namespace alliance_screens;

namespace {

const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kYellow(255, 255, 0);
constexpr float kWidth = 450;
constexpr float kViewHeight = 165;
// Compared for equality in update, so a countdown at any other value, negative or not, asks for
// nothing.
constexpr int kRefreshDue = -1;

engine::LabelTTF* barLabel(engine::Node* bar, const std::string& text, const engine::Color3B& colour,
                           const engine::Point& anchor, const engine::Point& at) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, 10);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    bar->addChild(label, 1);
    return label;
}

// The button is returned without a parent; the caller has to add it to a menu, or it neither shows
// nor reacts.
CCMenuItemButton* barButton(const char* key, engine::Object* target, engine::SEL_Menu selector,
                            const engine::Point& anchor, const engine::Point& at) {
    CCMenuItemButton* button =
        relic_lists::titledButton(key, "button.png", "button2.png", "button_gray.png", 13, target, selector);
    button->setScale(0.8f);
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    return button;
}

} // namespace

bool RuinMesListView::init() {
    if (!engine::Layer::init()) return false;
    initData();
    initView();
    return true;
}

// Both calls only start a request. The bar built by initView right after them therefore shows
// placeholders such as "--:--:--" and 0 attacks until the answers are handled.
void RuinMesListView::initData() {
    RuinNetModule::GetSharedInstance()->CTS_RequestPlayerStatus();
    RuinMapNetModule::GetSharedInstance()->CTS_RequestRuinEventList();
}

void RuinMesListView::initView() {
    relic_lists::sizeAsTab(this);

    mListArea = engine::Layer::create();
    mListArea->setContentSize(engine::Size(kWidth, 175));
    mListArea->setPosition(engine::Point(0, 0));
    addChild(mListArea);

    // With its anchor at the top left and y 210, the 35 high bar covers 175 to 210, exactly above
    // the 175 high list area.
    mBar = engine::Layer::create();
    mBar->setContentSize(engine::Size(kWidth, 35));
    mBar->ignoreAnchorPointForPosition(false);
    mBar->setAnchorPoint(engine::Point(0, 1));
    mBar->setPosition(engine::Point(0, 210));
    addChild(mBar, 1);
    relic_lists::addSeparator(mBar, engine::Point(225, 0), 19);

    // One below the list's priority, so that the bar's buttons are offered a touch before the
    // list.
    CCMenuManage* menu = relic_lists::addMenu(mBar, relic_lists::kListPriority - 1, true, 2);
    mRefresh = barButton("刷新", this, engine::menuSelector(&RuinMesListView::refreshbtnclick), engine::Point(0, 1),
                         engine::Point(13, 35));
    menu->addChild(mRefresh);
    mJump = barButton("跳转", this, engine::menuSelector(&RuinMesListView::gotomyruinbtnclick), engine::Point(0, 0),
                      engine::Point(358, 0));
    mJump->setVisible(false);
    menu->addChild(mJump);

    // The value label starts where the caption ends, using the measured width, so a longer
    // translation pushes it right instead of running into it.
    engine::LabelTTF* next =
        barLabel(mBar, localized("下次出现时间:"), kBlack, engine::Point(0, 1), engine::Point(113, 32));
    mNext =
        barLabel(mBar, "--:--:--", kYellow, engine::Point(0, 1), engine::Point(113 + next->getContentSize().width, 32));
    CCLabelTTFAutoResize* coolDown = CCLabelTTFAutoResize::create(localized("战斗冷却:"), engine::Size(80, 20),
                                                                  engine::TextAlignment::Left, kFont, 10, true);
    coolDown->setColor(kBlack);
    coolDown->setAnchorPoint(engine::Point(0, 1));
    coolDown->setPosition(engine::Point(223, 32));
    mBar->addChild(coolDown, 1);
    mCoolDownValue = barLabel(mBar, "00:00:00", kYellow, engine::Point(0, 1),
                              engine::Point(223 + coolDown->getContentSize().width, 32));
    mAttacks = CCLabelTTFAutoResize::create(CheckedFormat(localized("今日还可攻打:%d次"), {0}), engine::Size(100, 20),
                                            engine::TextAlignment::Left, kFont, 10, true);
    mAttacks->setColor(kBlack);
    mAttacks->setAnchorPoint(engine::Point(0, 1));
    mAttacks->setPosition(engine::Point(343, 32));
    mBar->addChild(mAttacks, 1);
    mOwnRuin = barLabel(mBar, localized("您未占领任何遗迹"), kBlack, engine::Point(0, 0), engine::Point(13, 3));
}

void RuinMesListView::onEnter() {
    engine::Layer::onEnter();
    // Observers are matched by name as a plain string, so both names must stay spelled exactly as
    // they are posted, "REQURST" included.
    engine::NotificationCenter* centre = engine::NotificationCenter::shared();
    centre->addObserver(this, engine::callfuncOSelector(&RuinMesListView::requestplayerruinstatusback),
                        "REQURST_PLAYER_RUIN_STATUS_BACK", nullptr);
    centre->addObserver(this, engine::callfuncOSelector(&RuinMesListView::requestRuinEventListback),
                        "REQURST_RUIN_EVENT_LIST_BACK", nullptr);
}

// The timer and the observers are dropped before the base class leaves the scene, so neither can
// call into a tab that is no longer shown. onEnter restores the observers but not the timer, which
// waits for the next status answer.
void RuinMesListView::onExit() {
    unschedule(engine::scheduleSelector(&RuinMesListView::update));
    engine::NotificationCenter::shared()->removeAllObservers(this);
    engine::Layer::onExit();
}

void RuinMesListView::refreshbtnclick(engine::Object*) {
    playClick();
    RuinMapNetModule::GetSharedInstance()->CTS_RequestRuinEventList();
}

// The button that leads here is made visible in the same step that stores mOwnX and mOwnY, so the
// coordinates belong to a listed ruin and not to the initial 0, 0.
void RuinMesListView::gotomyruinbtnclick(engine::Object*) {
    relic_lists::jumpToCell(mOwnX, mOwnY, true);
}

void RuinMesListView::requestplayerruinstatusback(engine::Object*) {
    // Unscheduling first keeps a repeated answer from running two timers and starts a fresh
    // second. The label follows at the first tick, already counted down by one: an answer of 90 is
    // first shown as 89.
    unschedule(engine::scheduleSelector(&RuinMesListView::update));
    schedule(engine::scheduleSelector(&RuinMesListView::update), 1.0f);
    RuinDataManage* own = RuinDataManage::GetSharedInstatnce();
    mCoolDown = own->GetCoolDown();
    mAttacks->setString(CheckedFormat(localized("今日还可攻打:%d次"), {own->GetAttackCount()}));
}

void RuinMesListView::requestRuinEventListback(engine::Object*) {
    // Removing the children takes the old scroll view and arrows with it, so the three pointers
    // are cleared at once; otherwise the scroll handler could use destroyed nodes.
    mListArea->removeAllChildrenWithCleanup(true);
    mScrollView = nullptr;
    mUpArrow = mDownArrow = nullptr;
    RuinEventDataMoudle* log = RuinEventDataMoudle::GetSharedInstance();
    const int n = log->GetRuinEventListSize();
    // Stored before the early return, so an empty log also sets the count to 0 and update goes
    // back to showing the countdown.
    mEventCount = n;
    if (n == 0) return;
    mOwnsRuin = false;
    // The arrows are created before the list because setting the content offset below may already
    // report a scroll, which moves on to these pointers.
    mUpArrow = relic_lists::addArrow(mListArea, "arr_up_1.png", engine::Point(435, 146), false);
    mDownArrow = relic_lists::addArrow(mListArea, "arr_down_1.png", engine::Point(435, 30), n > kRowsInView);

    const float height = kRowHeight * static_cast<float>(n);
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(kWidth, height));
    mScrollView =
        relic_lists::addList(mListArea, container, engine::Size(kWidth, kViewHeight), engine::Point(0, 10), this);
    // The offset lines up the top of the rows with the top of the view. Seven events give a height
    // of 245 and an offset of 165 - 245 = -80; three give 105 and an offset of 60, which lifts the
    // short list to the top.
    mScrollView->setContentOffset(engine::Point(0, kViewHeight - height));

    const int player = GeneralDataManage::GetIntance()->GetPlayID();
    for (int i = 0; i < n; ++i) {
        OneRowRuinMes* row = OneRowRuinMes::create();
        row->setstarttimelabel(log->GetRuinEventTime(i));
        row->setcontentlabel(log->GetRuincEventContent(i));
        row->setfadetime(log->GetRuinFadeTime(i));
        const engine::Point cell = log->GetRuinPosition(i);
        row->setpoint(IntegerPart(cell.x), IntegerPart(cell.y));
        relic_lists::placeRow(container, row, height, i, kRowHeight);
        // The loop goes on after a match, so a later event of the same player overwrites the
        // coordinates and the name.
        if (log->GetRuinOwner(i) == player) {
            mOwnX = IntegerPart(cell.x);
            mOwnY = IntegerPart(cell.y);
            mOwnRuin->setString(CheckedFormat(localized("您占领了遗迹【%s】"), {log->GetRuinName(i)}));
            mJump->setVisible(true);
            mOwnsRuin = true;
        }
    }
    // Reached only with a filled log, and decided after the whole loop, so that one foreign event
    // cannot hide a ruin found in another.
    if (!mOwnsRuin) {
        mOwnRuin->setString(localized("您未占领任何遗迹"));
        mJump->setVisible(false);
    }
}

void RuinMesListView::update(float) {
    // The counter runs on below zero, and the bound keeps it from overflowing. The label is
    // written only from 0 up: starting at 2 it shows 1, then 0, and then stays.
    if (mCoolDown > INT_MIN) --mCoolDown;
    if (mCoolDown >= 0) mCoolDownValue->setString(ConvertSecondToTime(mCoolDown));
    // The countdown belongs to the side panel and is just read here; this tab does not advance it.
    const int refresh = WorldMapRightRuinView::GetSharedInstance()->getfadetime();
    mNext->setString(mEventCount > 0 ? "--:--:--" : ConvertSecondToTime(refresh));
    if (refresh == kRefreshDue) {
        RuinMapNetModule::GetSharedInstance()->CTS_RequestRuinList();
        refreshbtnclick();
    }
}

void RuinMesListView::scrollViewDidScroll(engine::ScrollView* view) {
    // While addList runs, mScrollView is still null, so a scroll reported by the new view is
    // ignored. Lists that fit keep the arrow state given at creation.
    if (view != mScrollView || mEventCount <= kRowsInView) return;
    // The overflow is how far the list can travel: seven rows give 245 - 165 = 80, so the offset
    // runs from -80 at the top to 0 at the bottom.
    const float overflow = kRowHeight * static_cast<float>(mEventCount) - kViewHeight;
    relic_lists::followOffset(view->getContentOffset().y, overflow, mUpArrow, mDownArrow);
}
