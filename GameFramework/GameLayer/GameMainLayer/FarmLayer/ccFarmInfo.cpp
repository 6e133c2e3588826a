/*
 * Turns stored farm events into coloured text lines and shows them in a scrolling table inside a
 * window. Opening the window empties the event store, sends the load request and builds the fixed
 * controls; the table is first created when loadDataSuccess runs. From then on the table callbacks
 * read m_events by row index, so that pointer has to be set before a reload. Deleting is a request
 * too, and the list is redrawn when STC_ClearFarmEvent runs. Closing plays an exit animation that
 * is given removeview as its callback, and removeview leaves the removal to the farm screen if one
 * is set.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmInfo.h"

#include <string>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmEventManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/FarmEventStruct.h"
#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmScreenShared.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmMenu.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

using engine::Point;
using engine::Size;
using farm_screens::kClick;
using farm_screens::kFont;
using farm_screens::kTextColour;
using farm_screens::localized;

namespace {

const Size kRow(428, 34);

// Without a cached profile the name is the id in digits, so player 1024 appears as "1024". The
// text is fixed when a line is built, so a profile that arrives later shows up once the table
// builds that line again.
std::string playerName(int id) {
    PlayerInfo* profile = farm_screens::cachedProfile(id);
    return profile ? profile->mName : std::to_string(id);
}

// The pieces ":name amount" and ",name amount" of the amounts that are not 0 as whole numbers, in id order.
std::string amountList(const FarmEventStruct& event) {
    LocalDataManage* data = LocalDataManage::GetIntance();
    std::string list;
    bool first = true;
    for (const auto& [id, amount] : event.amounts) {
        const int whole = IntegerPart(amount);
        // A skipped amount leaves `first` untouched, so the colon goes to the first piece actually
        // printed: with whole amounts 0, 20 and 30 the list starts with ":" at the 20, and the 30
        // follows a comma.
        if (whole == 0) continue;
        const std::string name = data->GetPropertyName(id), value = ConvertThousandToK(whole);
        list += first ? CheckedFormat(":%s%s", {name, value}) : CheckedFormat("%s,%s%s", {"", name, value});
        first = false;
    }
    return list;
}

// Null while there is no farm module; callers have to check the result.
CFarmEventManage* shownEvents() {
    CFarmModule* farm = ModuleManager::GetInstance()->GetFarmModule();
    return farm ? farm->GetFarmEventManager() : nullptr;
}

} // namespace

// ---- one line ----

std::string ccFarmInfoCell::EventText(const FarmEventStruct& event, const CFarmEventManage& events) {
    // The range check has to come before the cast to unsigned char, which would otherwise wrap:
    // kind 256 would be looked up as 0 and kind -1 as 255.
    if (event.kind < 0 || event.kind > 3) return std::string();
    const std::string format = events.GetFarmEventDescribe(static_cast<unsigned char>(event.kind));
    const std::string name = playerName(event.playerId);
    switch (event.kind) {
    case 1:
        return CheckedFormat(format, {name});
    // Kind 3 applies the whole format once per amount and joins the results without a separator,
    // so two amounts give two sentences and an event without amounts gives an empty text. Zero
    // amounts are not skipped here, unlike in amountList.
    case 3: {
        std::string text;
        for (const auto& [id, amount] : event.amounts)
            text +=
                CheckedFormat(format, {name, IntegerPart(amount), LocalDataManage::GetIntance()->GetPropertyName(id)});
        return text;
    }
    // Kinds 0 and 2 end here: one sentence with the player's name and the joined amounts, which is
    // an empty piece when each amount is 0 as a whole number.
    default:
        return CheckedFormat(format, {name, amountList(event)});
    }
}

// Kind 0 is red and kind 1 green; kinds 2 and 3, and values outside the range, are black.
engine::Color3B ccFarmInfoCell::EventColour(int kind) {
    switch (kind) {
    case 0:
        return engine::Color3B{255, 0, 0};
    case 1:
        return engine::Color3B{68, 241, 70};
    default:
        return engine::Color3B{0, 0, 0};
    }
}

// m_text doubles as the "already filled" mark, so a second call adds no second set of children.
// With a null event or manager the line stays blank and its player id stays 0.
void ccFarmInfoCell::initCellWith(const FarmEventStruct* event, const CFarmEventManage* events) {
    if (!event || !events || m_text) return;
    m_playerId = event->playerId;
    engine::Sprite* line = engine::Sprite::create("Image_General/stretchImage/exp_line.png");
    line->setAnchorPoint(Point(0, 0));
    line->setPosition(Point(-55, 0));
    line->setScaleX(22);
    addChild(line);

    m_time = CCLabelTTFAutoResize::create(event->time, Size(110, 20), engine::TextAlignment::Right, kFont, 12, true);
    m_time->setColor(engine::Color3B{0, 0, 0});
    // Anchored at its right edge, the time box covers x 10 to 120; the text box starts at 125 and
    // ends at 425, just inside the 428-wide row.
    m_time->setAnchorPoint(Point(1, 0));
    m_time->setPosition(Point(120, 0));
    addChild(m_time);

    m_text = CCLabelTTFAutoResize::create(EventText(*event, *events), Size(300, 20), engine::TextAlignment::Left, kFont,
                                          12, true);
    m_text->setColor(EventColour(event->kind));
    m_text->setAnchorPoint(Point(0, 0));
    m_text->setPosition(Point(125, 0));
    addChild(m_text);
}

// ---- the window ----

bool ccFarmInfo::init() {
    if (!Layer::init()) return false;
    const Size win = engine::Director::shared()->getWinSize();
    setContentSize(Size(480, 320));
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);

    // Emptied before the request goes out, so events from an earlier load are not mixed with the
    // new ones. The reply handlers use m_deleteAll, which is created further down, so they must
    // not run before init has finished.
    if (CFarmEventManage* events = shownEvents()) events->ClearFarmEvent();
    loadDataFrist();

    addChild(CBackImageLayer::create());
    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(localized("农场动态"), Size(80, 20), engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(Point(235, 266));
    addChild(title, 1);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&ccFarmInfo::closeCallBack));
    close->setPosition(Point(466, 264));
    m_deleteAll = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("全部删除"), 12, this,
        engine::menuSelector(&ccFarmInfo::cleanAllCallBack), kTextColour, kFont);
    m_deleteAll->setAnchorPoint(Point(0, 1));
    m_deleteAll->setPosition(Point(25, 40));
    // Stays hidden until loadDataSuccess has found events that may be deleted.
    m_deleteAll->setVisible(false);
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, m_deleteAll, nullptr);
    menu->setPosition(Point(0, 0));
    addChild(menu, 1);

    m_up = engine::Sprite::createWithSpriteFrameName("arr_up_1.png");
    m_up->setPosition(Point(460, 230));
    m_up->setVisible(false);
    addChild(m_up, 2);
    m_down = engine::Sprite::createWithSpriteFrameName("arr_down_1.png");
    m_down->setPosition(Point(460, 40));
    m_down->setVisible(false);
    addChild(m_down, 2);
    return true;
}

void ccFarmInfo::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

// Just remembers the page number; nothing is loaded or redrawn. m_page is -1 until the first call.
void ccFarmInfo::turnPage(int page, int unused, int total) {
    (void)unused;
    (void)total;
    if (page != m_page) m_page = page;
}

// The indicator started here is stopped by loadDataSuccess or loadDataFailed.
void ccFarmInfo::loadDataFrist() {
    FarmNetModule::GetsharedInstance()->RequestFarmEventData();
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void ccFarmInfo::loadDataSuccess() {
    CustomIndicator::sharedInstance()->StopRunning();
    // Fetched before the table is created or reloaded, because the row count and the cells are
    // read through it. If it is null the table has no rows.
    m_events = shownEvents();
    // With no farm set the window counts as showing the own farm, so the button can appear; on a
    // friend's farm it stays hidden.
    const bool friendFarm = m_farm && m_farm->isFriendFarm();
    m_deleteAll->setVisible(!friendFarm && m_events && m_events->GetFarmEventListCount() > 0);
    // Later loads reuse the table, so it is added to the window a single time.
    if (m_table) {
        m_table->reloadData();
        return;
    }
    m_table = engine::TableView::create(this, Size(428, 204));
    m_table->setDelegate(this);
    m_table->setPosition(Point(20, 40));
    // Lower numbers are served first: at -129 the list gets a touch before the window, which
    // claims touches at -128.
    m_table->setTouchPriority(kListPriority);
    addChild(m_table, 1);
    m_table->reloadData();
}

// Leaves the table and m_events as they were: after a failed first load there is no table, after a
// later failure the earlier list remains.
void ccFarmInfo::loadDataFailed() {
    CustomIndicator::sharedInstance()->StopRunning();
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("更新失败!"), AlertTypeConfirm);
}

// Does not empty the list itself; it redraws from m_events, so the manager has to be cleared
// before this is called. The arrows are hidden by hand because scrollViewDidScroll returns early
// for short lists and would leave them as they were.
void ccFarmInfo::STC_ClearFarmEvent() {
    CustomIndicator::sharedInstance()->StopRunning();
    m_deleteAll->setVisible(false);
    m_up->setVisible(false);
    m_down->setVisible(false);
    if (m_table) m_table->reloadData();
}

void ccFarmInfo::closeCallBack(engine::Object* sender) {
    (void)sender;
    playWAV(kClick);
    LayerExitAnimation(this, static_cast<engine::SEL_CallFunc>(&ccFarmInfo::removeview));
}

// Changes nothing in the list yet; the lines stay until STC_ClearFarmEvent runs.
void ccFarmInfo::cleanAllCallBack(engine::Object* sender) {
    (void)sender;
    playWAV(kClick);
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    FarmNetModule::GetsharedInstance()->ClearFarmEvent();
}

// Also called directly by ccFarmMenu::pressBtnEnterFarm, in which case the window goes without the
// exit animation.
void ccFarmInfo::removeview() {
    if (m_farm)
        m_farm->closeFarmInfo();
    else if (getParent())
        removeFromParentAndCleanup(true); // no farm screen to go through
}

void ccFarmInfo::stopWaiting() {
    CustomIndicator::sharedInstance()->StopRunning();
}

Size ccFarmInfo::cellSizeForTable(engine::TableView* table) {
    (void)table;
    return kRow;
}

unsigned int ccFarmInfo::numberOfCellsInTableView(engine::TableView* table) {
    (void)table;
    const int count = m_events ? m_events->GetFarmEventListCount() : 0;
    // A negative count has to become 0 before the cast, since -1 as unsigned would ask for over
    // four billion rows.
    return count > 0 ? static_cast<unsigned int>(count) : 0u;
}

engine::TableViewCell* ccFarmInfo::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    (void)table;
    ccFarmInfoCell* cell = ccFarmInfoCell::create();
    const int index = static_cast<int>(idx);
    if (m_events) cell->initCellWith(m_events->GetFarmEventWithIndex(index), m_events);
    // The tag carries the row index back to tableCellTouched, which looks the event up again with
    // it.
    cell->setTag(index);
    cell->setContentSize(kRow);
    // Run on the window rather than on the cell, so the delayed stop does not depend on the cell
    // staying in the table.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1),
        engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(&ccFarmInfo::stopWaiting)), nullptr));
    return cell;
}

// Opens the menu only on the own farm and only for events of another player; with no farm set it
// does nothing.
void ccFarmInfo::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    (void)table;
    if (!cell || !m_events || !m_farm || m_farm->isFriendFarm()) return;
    const FarmEventStruct* event = m_events->GetFarmEventWithIndex(cell->getTag());
    if (!event || event->playerId == GeneralDataManage::GetIntance()->GetPlayID()) return;
    // m_lastTouch is in this window's space and the window becomes the menu's parent, so the point
    // needs no conversion.
    ccFarmMenu::create()->ShowMenu(m_lastTouch, this, event->playerId, PlayerMenuCallerType_FarmNews);
}

// Below kArrowsFrom the rows fit: six rows of 34 fill the 204-high view exactly, while seven need
// 238.
void ccFarmInfo::scrollViewDidScroll(engine::ScrollView* view) {
    if (!m_events || m_events->GetFarmEventListCount() < kArrowsFrom || !view) return;
    const float y = view->getContentOffset().y;
    // r is the height that does not fit, and the offset runs from -r at the top to 0 at the
    // bottom. Ten rows give 340 - 204 = 136: at -136 only the down arrow shows, at -50 both, at 0
    // only the up arrow.
    const float r = view->getContentSize().height - view->getViewSize().height;
    if (-r < y && y < 0) {
        m_up->setVisible(true);
        m_down->setVisible(true);
    } else if (y >= 0) {
        m_up->setVisible(true);
        m_down->setVisible(false);
    } else {
        m_up->setVisible(false);
        m_down->setVisible(true);
    }
}

void ccFarmInfo::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool ccFarmInfo::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // Recorded for tableCellTouched, which is given the cell but no position.
    if (touch) m_lastTouch = convertTouchToNodeSpace(touch);
    return true;
}
