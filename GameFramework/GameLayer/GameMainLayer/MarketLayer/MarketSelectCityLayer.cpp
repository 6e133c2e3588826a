/*
 * Lets the player tick alliance cities for a trade run and hands the result to the market window.
 * Creation loads the members, asks for missing profiles and turns the members that qualify into
 * candidates. m_candidates fixes the order of the rows, while m_choice holds one tick for each
 * candidate. A touch flips the tick and moves the count, time, distance and income with it; saving
 * passes the ids, income and time to MarketLayer and closes the window.
 */
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketSelectCityLayer.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketSelectCityTableCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

const char kCountCaption[] = "城市个数";
const char kTimeCaption[] = "贸易时间";
const char kIncomeCaption[] = "收入";
const char kDistanceCaption[] = "总路程";

std::string captioned(const char* caption, const std::string& value) {
    return std::string(alliance_screens::localized(caption)) + ":" + value;
}

// Totals of server-given distances are held to the int range.
void addHeld(int& total, long long step) {
    // The sum is formed in 64 bits, so it cannot wrap before the test: 2147483600 plus 100 gives
    // 2147483700, which is held at 2147483647.
    const long long sum = static_cast<long long>(total) + step;
    total = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum));
}

bool profileCached(int id) {
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return profiles && profiles->GetPlayInfo(id);
}

} // namespace

MarketSelectCityLayer::~MarketSelectCityLayer() {
    // Covers a window destroyed without having entered the scene, where onExit does not run.
    alliance_screens::leaveProfileQueue(this);
}

bool MarketSelectCityLayer::init() {
    if (!BuildingScreenLayer::init()) return false;
    // Data comes first because the table made in initView takes its rows from m_candidates.
    initData();
    initView();
    return true;
}

void MarketSelectCityLayer::onExit() {
    alliance_screens::leaveProfileQueue(this);
    BuildingScreenLayer::onExit();
}

void MarketSelectCityLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void MarketSelectCityLayer::initData() {
    m_choice.clear();
    m_members.clear();
    m_maxCities = 0;
    AllianceInfo info;
    const int state = CAllianceInfoDataManage::GetIntance()->GetAInfo(info);
    // Without the record the member list stays empty and the limit 0, so there is nothing to tick.
    if (state == 0) {
        m_members = MarketLayer::allianceMembers(info);
        m_maxCities = MarketLayer::tradeCityLimit(state, info);
    }
    m_chosenCount = 0;
    m_tradeTime = 0;
    m_income = 0;
    m_distance = 0;
    // Comes after the resets, since with no profile missing the list is built within this call.
    loadBusinessList();
}

void MarketSelectCityLayer::loadBusinessList() {
    const std::vector<unsigned int> ids(m_members.begin(), m_members.end());
    if (alliance_screens::askMissingProfiles(this, ids))
        alliance_screens::startBusy();
    else
        loadBusinessListComplete();
}

void MarketSelectCityLayer::loadBusinessListComplete() {
    m_candidates.clear();
    m_choice.clear();
    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    for (int id : m_members) {
        // The own city, players without a cached profile and repeated ids are left out: members 7,
        // 9, 9 with own id 7 and a cached 9 give the single candidate 9.
        if (id == own || !profileCached(id) || m_choice.count(id)) continue;
        m_candidates.push_back(id);
        m_choice[id] = false;
    }
    // When the list is completed during init the table is still null; it reads the list once
    // initView has made it.
    if (m_table) m_table->reloadData();
}

void MarketSelectCityLayer::PlayerInfoQueueInitComplete(std::vector<int>) {
    // Ends the busy indicator that loadBusinessList started when it asked for profiles.
    alliance_screens::stopBusy();
    loadBusinessListComplete();
}

void MarketSelectCityLayer::initView() {
    initFrame();
    addBox("Image_General/stretchImage/framenotice.png", 444, 222, engine::Point(0.5f, 0.5f), engine::Point(240, 125),
           1);
    const engine::Point centre(0.5f, 0.5f);
    addLabel(localized("选择城市"), engine::Size(84, 20), engine::TextAlignment::Center, 12, centre,
             engine::Point(235, 265), 1);
    MarketLayer::addTableFrame(this, engine::Point(228, 205), 20, {68, 156, 278, 378}, 221, 22, 2);
    const engine::Point left(0, 0.5f);
    // The labels begin as bare captions; setView adds the values when a tick changes.
    auto summary = [&](const char* caption, float width, float x, float y) {
        return addLabel(localized(caption), engine::Size(width, 20), engine::TextAlignment::Left, 12, left,
                        engine::Point(x, y), 3);
    };
    m_countLabel = summary(kCountCaption, 139, 34, 47);
    m_distanceLabel = summary(kDistanceCaption, 144, 184, 47);
    m_timeLabel = summary(kTimeCaption, 135, 34, 27);
    m_incomeLabel = summary(kIncomeCaption, 144, 184, 27);

    m_table = engine::TableView::create(this, engine::Size(435, 132));
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    m_table->setPosition(engine::Point(20, 74));
    m_table->setTouchPriority(kTouchPriority);
    addChild(m_table, 2);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BuildingScreenLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    m_save = titledButton(localized("保存"), 12, engine::menuSelector(&MarketSelectCityLayer::saveButtonCallBack));
    m_save->setPosition(engine::Point(409, 45));
    engine::Menu* menu = engine::Menu::create(close, m_save, nullptr);
    menu->setPosition(engine::Point(0, 0));
    menu->setHandlerPriority(kTouchPriority);
    addChild(menu, 4);
}

void MarketSelectCityLayer::setView() {
    char count[64];
    std::snprintf(count, sizeof count, "%d/%d", m_chosenCount, m_maxCities);
    m_countLabel->setString(captioned(kCountCaption, count));
    m_distanceLabel->setString(captioned(kDistanceCaption, std::to_string(m_distance)));
    m_timeLabel->setString(captioned(kTimeCaption, ConvertSecondToTime(m_tradeTime)));
    m_incomeLabel->setString(captioned(kIncomeCaption, std::to_string(m_income)));
}

engine::Size MarketSelectCityLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(alliance_screens::tableWidth(435), 30);
}

unsigned int MarketSelectCityLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned int>(m_candidates.size());
}

engine::TableViewCell* MarketSelectCityLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<MarketSelectCityTableCell*>(table->dequeueCell());
    if (!cell) cell = MarketSelectCityTableCell::create();
    if (idx < m_candidates.size()) {
        const int id = m_candidates[idx];
        cell->setContentByStruct(id, static_cast<int>(idx) + 1);
        // Set for ticked and unticked rows alike, because a recycled cell can still carry the icon
        // of another city. Each candidate has its entry in m_choice, so this lookup adds none.
        cell->setCellIcon(m_choice[id]);
    }
    return cell;
}

void MarketSelectCityLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
    playWAV(kClickSound);
    auto* cell = dynamic_cast<MarketSelectCityTableCell*>(touched);
    if (!cell) return;
    const int id = cell->getPlayerID();
    auto entry = m_choice.find(id);
    if (entry == m_choice.end()) return;
    int step = -1;
    if (!entry->second) {
        // The limit is tested for new ticks only, so at 3 of 3 a city can still be unticked. The
        // return leaves the tick and the totals as they were.
        if (m_chosenCount >= m_maxCities) {
            alliance_screens::alert(localized("已达到城市上限"));
            return;
        }
        step = 1;
    }
    entry->second = step > 0;
    const CBusinessData* trade = GeneralDataManage::GetIntance()->GetPlayBusinessDataPointer();
    // Step is 1 for a new tick and -1 for a removed one, and the totals below move by step times
    // the city's share: a city 40 away adds 40 when ticked and takes 40 off when unticked.
    m_chosenCount += step;
    if (trade) {
        addHeld(m_tradeTime, static_cast<long long>(step) * trade->TwoCityCostTime(id));
        // Each city counts with its distance from the own city; legs between the chosen cities do
        // not enter the total.
        addHeld(m_distance, static_cast<long long>(step) * trade->TwoCityDistance(id));
        // The call takes no city id, so the amount does not depend on which city was touched.
        addHeld(m_income, static_cast<long long>(step) * trade->CalcucateMoney(BusinessType_OneCity));
    }
    setView();
    // The reload looks up ids that m_choice already holds, so entry is still valid after it.
    m_table->reloadData();
    // The reload may hand the touched cell to another row; it shows this city's tick only while it shows the city.
    if (cell->getPlayerID() == id) cell->setCellIcon(entry->second);
}

void MarketSelectCityLayer::saveButtonCallBack(engine::Object*) {
    playWAV(kClickSound);
    std::vector<int> ticked;
    // The ids come out in the order of m_choice, not in the order of ticking.
    for (const auto& [id, chosen] : m_choice)
        if (chosen) ticked.push_back(id);
    if (ticked.empty()) {
        alliance_screens::alert(localized("请选择城市"));
        return;
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // If the market window is not open, the choice is dropped and this window just closes.
    if (auto* market = dynamic_cast<MarketLayer*>(screens->GetUILayerByTag(kTagMarketLayer))) {
        // The choice is stored before the refresh: setView enables the run button from the new
        // list and reloadTableView then shows its rows. Should a run be under way, initData puts
        // the run's own cities back.
        market->setChosenCities(ticked, m_income, m_tradeTime);
        market->initData();
        market->setView();
        market->reloadTableView();
    }
    screens->closeLayer(this, true);
}
