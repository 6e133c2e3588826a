/*
 * Drives the market window from the alliance record, the trade model and the list of chosen
 * cities. setBuildStruct reads the data, builds the controls on its first call, looks up the
 * members and fills the labels. initData copies the model into the fields and setView shows them,
 * so a change of state runs through the two in that order. The table takes its ids from listedIds
 * when it asks for rows. Update moves the time label and notices the end of a run, while answers
 * from the server arrive through the delegate methods.
 */
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayerTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketSelectCityLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr int kActionPoints = 5309;
const char kCountCaption[] = "城市个数";
const char kTimeCaption[] = "贸易时间";
// This caption carries its own colon, so setView appends the number directly; captioned would add
// a second one.
const char kCostCaption[] = "消耗行动力:";
const char kIncomeCaption[] = "收入";

// The pointer is fetched anew on each call and not kept; callers test it for null before use.
CBusinessData* trade() {
    return GeneralDataManage::GetIntance()->GetPlayBusinessDataPointer();
}

// "caption:value" (or without the colon) of a caption looked up again.
std::string captioned(const char* caption, const std::string& value, bool colon = true) {
    return std::string(alliance_screens::localized(caption)) + (colon ? ":" : "") + value;
}

} // namespace

int MarketLayer::tradeCityLimit(int state, const AllianceInfo& info) {
    // Both cases answer 0 before the level table is read: with a non-zero state the level in info
    // cannot be relied on.
    if (state != 0 || info.mLevel == 0) return 0;
    ALevelDataStr row;
    LocalDataManage::GetIntance()->getALevelDataOne(info.mLevel, row);
    return row.TradeCityNum;
}

// The record holds unsigned ids, which become int here for the profile and trade calls. Repeated
// ids are kept; the city choice filters its own list.
std::vector<int> MarketLayer::allianceMembers(const AllianceInfo& info) {
    std::vector<int> ids;
    ids.push_back(static_cast<int>(info.mHeadPID));
    for (unsigned int id : info.mManagerIDs)
        ids.push_back(static_cast<int>(id));
    for (unsigned int id : info.mMemberIDs)
        ids.push_back(static_cast<int>(id));
    return ids;
}

void MarketLayer::addTableFrame(engine::Node* window, const engine::Point& line, float lineScale,
                                const std::array<float, 4>& headX, float headY, float boxY, int z) {
    engine::Sprite* separator = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    separator->setPosition(line);
    separator->setScaleX(lineScale);
    window->addChild(separator, z);
    // Heads and headX are matched by position, so both hold four entries. Each label is 60 wide
    // and centred on its x, for example 36 to 96 for x 66.
    const char* const heads[] = {"序号", "城市", "坐标", "路程"};
    for (std::size_t i = 0; i < headX.size(); ++i)
        alliance_screens::addLabel(window, localized(heads[i]), engine::Size(60, 20), 12, engine::Point(0.5f, 0.5f),
                                   engine::Point(headX[i], headY), z);
    DecoratedBox* box = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", 432, 50);
    // Without the box the separator and the heads already added stay in place.
    if (!box) return;
    box->setAnchorPoint(engine::Point(0, 0));
    box->setPosition(engine::Point(24, boxY));
    window->addChild(box, z);
}

// setBuildStruct can register this object before it enters the scene, when no onExit would follow,
// so the destructor withdraws it as well. The queue and the cache must not keep a pointer to a
// destroyed window.
MarketLayer::~MarketLayer() {
    leaveDelegates();
}

bool MarketLayer::init() {
    if (!BuildingScreenLayer::init()) return false;
    m_table = nullptr;
    return true;
}

void MarketLayer::onExit() {
    leaveDelegates();
    BuildingScreenLayer::onExit();
}

void MarketLayer::leaveDelegates() {
    alliance_screens::leaveProfileQueue(this);
    alliance_screens::leaveCacheSlots(this);
}

void MarketLayer::setBuildStruct(BuildStruct* record) {
    // Allows InitPlayerInfo one round of profile loading; it clears the flag afterwards.
    m_loadProfiles = true;
    m_site = BuildSiteKey::ofShownCity(record);
    initData();
    // The controls must exist before the next calls: getAllianceMemberInfo shows or hides the
    // notice, and the panel takes the record. A later call keeps the controls and refreshes their
    // contents.
    if (!m_panel) initView();
    getAllianceMemberInfo();
    setView();
    m_panel->setBuildStruct(record);
    // Update compares with this level, so starting from the record's own keeps the first tick from
    // looking like a change.
    m_level = record ? record->level : 0;
}

// Changes fields but no labels. Outside a run it leaves m_chosen, m_income and m_tradeTime alone,
// which preserves the choice the player saved.
void MarketLayer::initData() {
    AllianceInfo info;
    const int state = CAllianceInfoDataManage::GetIntance()->GetAInfo(info);
    m_maxCities = tradeCityLimit(state, info);
    CBusinessData* run = trade();
    // The details are part of the test because the block below dereferences them without another
    // check.
    m_running = run && run->isBusinessing() && run->GetBusinessInfo();
    if (m_running) {
        const BusinessInfo* business = run->GetBusinessInfo();
        m_tradeTime = run->CalcucateTime();
        m_cityCount = static_cast<int>(business->stops.size());
        m_income = run->CalcucateMoney(BusinessType_Run);
        // The stops are copied, so the list outlives the run and the same cities can be sent again
        // afterwards.
        m_chosen = business->stops;
    }
    m_cost = 1;
}

void MarketLayer::initView() {
    refreshUnderTag<MarketLayer>(kTagMarketLayer);
    initFrame();
    addTitle(kBuildId, 14);
    addBox("Image_General/stretchImage/framenotice.png", 444, 157, engine::Point(0.5f, 0.5f), engine::Point(240, 90),
           1);
    m_panel = addHeaderPanel(kBuildId);
    addTableFrame(this, engine::Point(236, 141), 19.5f, {66, 153, 275, 378}, 154, 17, 1);
    const engine::Point centre(0.5f, 0.5f);
    const engine::Point left(0, 0.5f);
    // The left anchor makes x the label's left edge; the four calls form two columns at x 34 and
    // 134 and two rows at y 47 and 27.
    auto summary = [&](float width, float x, float y) {
        return addLabel("", engine::Size(width, 20), engine::TextAlignment::Left, 12, left, engine::Point(x, y), 2);
    };
    m_countLabel = summary(109, 34, 47);
    m_costLabel = summary(109, 34, 27);
    m_timeLabel = summary(130, 134, 47);
    m_incomeLabel = summary(130, 134, 27);
    m_notice = addLabel(localized("没有盟友与你进行贸易,请先加入联盟"), engine::Size(250, 20),
                        engine::TextAlignment::Center, 12, centre, engine::Point(115, 120), 2);
    // With this anchor x 115 becomes the left edge, so the 250 wide notice spans 115 to 365 and is
    // centred on 240, like the framed box.
    m_notice->setAnchorPoint(left);
    m_notice->setVisible(false);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BuildingScreenLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    m_setting = titledButton(localized("设置"), 12, engine::menuSelector(&MarketLayer::settingButtonCallBack));
    m_setting->setPosition(engine::Point(310, 45));
    m_run = titledButton(localized("开始跑商"), 12, engine::menuSelector(&MarketLayer::runButtonCallBack));
    m_run->setPosition(engine::Point(405, 45));
    engine::Menu* menu = engine::Menu::create(close, m_setting, m_run, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 4);
    // Comes last, when the labels and buttons that an answer can change exist. LeaveNetCommand in
    // closeButtonCallBack is its counterpart.
    BusinessNetModule::GetsharedInstance()->IntoDealNetCommand();
}

void MarketLayer::setView() {
    // initView makes all the labels and buttons used here, so this one test covers a call before
    // the view is built.
    if (!m_countLabel) return;
    // The number shown stays within the limit: five cities under a limit of three read "3/3",
    // while the list keeps its length.
    m_cityCount = std::min(static_cast<int>(m_chosen.size()), m_maxCities);
    char count[64];
    std::snprintf(count, sizeof count, "%d/%d", m_cityCount, m_maxCities);
    m_countLabel->setString(captioned(kCountCaption, count));
    m_timeLabel->setString(captioned(kTimeCaption, ConvertSecondToTime(m_tradeTime)));
    m_costLabel->setString(std::string(localized(kCostCaption)) + std::to_string(m_cost));
    m_incomeLabel->setString(captioned(kIncomeCaption, SeperateIntWithChar(m_income)));
    // runButtonCallBack branches on the same m_running, so the button's title and its action
    // agree. The choice of cities is locked during a run.
    if (m_running) {
        m_setting->setIsEnabled(false);
        m_run->setTitleString(localized("取消"));
        m_run->setIsEnabled(true);
    } else {
        m_setting->setIsEnabled(true);
        m_run->setTitleString(localized("开始跑商"));
        m_run->setIsEnabled(!m_chosen.empty());
    }
}

void MarketLayer::reloadTableView() {
    // Each call makes a new table, so the former one has to go first or the two would lie on top
    // of each other.
    if (m_table) removeChild(m_table, true);
    m_table = engine::TableView::create(this, engine::Size(alliance_screens::tableWidth(430), 72));
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    m_table->setPosition(engine::Point(22, 67));
    m_table->setTouchPriority(kTablePriority);
    // The table loads as it enters the scene (at once when the window is shown).
    addChild(m_table, 2);
}

// The reference points into the trade model or to m_chosen, so use it at once and do not hold it
// across a change of either. If the model has dropped its run before m_running is refreshed, the
// copy in m_chosen serves.
const std::vector<int>& MarketLayer::listedIds() const {
    const CBusinessData* run = trade();
    if (m_running && run && run->GetBusinessInfo()) return run->GetBusinessInfo()->stops;
    return m_chosen;
}

engine::Size MarketLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(alliance_screens::tableWidth(430), 30);
}

unsigned int MarketLayer::numberOfCellsInTableView(engine::TableView*) {
    // Without the alliance record the table stays empty, even when m_chosen holds cities.
    if (m_allianceState != 0) return 0;
    return static_cast<unsigned int>(listedIds().size());
}

engine::TableViewCell* MarketLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    // The cast gives null both for an empty queue and for a cell of another type; either way a new
    // row is made.
    auto* cell = dynamic_cast<MarketLayerTableCell*>(table->dequeueCell());
    if (!cell) cell = MarketLayerTableCell::create();
    const std::vector<int>& ids = listedIds();
    // Row numbers start at 1, so index 0 shows "1". The bounds test covers a list that has become
    // shorter since the table counted its rows.
    if (idx < ids.size()) cell->setContentByStruct(ids[idx], static_cast<int>(idx) + 1);
    return cell;
}

void MarketLayer::Update() {
    if (!m_panel) return;
    // The tick ends with the closing, so nothing below touches a window that has just been closed.
    if (buildingGone(m_site, "MarketLayer::Update")) return closeButtonCallBack();
    BuildStruct* record = m_site.find();
    m_panel->Update();
    updateRemainTime();
    if (record && record->level != m_level) {
        // Storing the level first makes a rise from 3 to 4 cause one refresh and not one on each
        // tick.
        m_level = record->level;
        initData();
        m_incomeLabel->setString(captioned(kIncomeCaption, SeperateIntWithChar(m_income), false));
    }
}

void MarketLayer::updateRemainTime() {
    CBusinessData* run = trade();
    if (run && run->isBusinessing() && run->GetBusinessInfo()) {
        // The duration is read straight from the model and bypasses m_tradeTime, so the label
        // moves without a call of initData.
        m_timeLabel->setString(captioned(kTimeCaption, ConvertSecondToTime(run->GetBusinessInfo()->duration)));
        m_wasRunning = true;
    } else if (!m_chosen.empty() && m_wasRunning) {
        // m_wasRunning shows that an earlier tick saw a run which is now over. initData clears
        // m_running, setView then restores the start button, and resetting the flag makes this
        // happen once for each run.
        initData();
        setView();
        m_wasRunning = false;
    }
}

// A non-zero state registers this window for the answer, and aDataRetrieved leads back here
// through STC_GetAInfo. A record below level 1 shows the same notice without waiting.
void MarketLayer::getAllianceMemberInfo() {
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    AllianceInfo info;
    m_allianceState = cache->GetAInfo(info);
    if (m_allianceState != 0) {
        m_notice->setVisible(true);
        cache->setDelegate(this);
        alliance_screens::startBusy();
    } else if (info.mLevel < 1) {
        m_notice->setVisible(true);
    } else {
        m_members = allianceMembers(info);
        m_notice->setVisible(false);
    }
    InitPlayerInfo();
}

void MarketLayer::InitPlayerInfo() {
    if (!m_loadProfiles) return;
    std::vector<unsigned int> ids(m_members.begin(), m_members.end());
    // True means profiles were asked for and the table waits for PlayerInfoQueueInitComplete;
    // false means it can be built now.
    if (!alliance_screens::askMissingProfiles(this, ids)) reloadTableView();
    m_loadProfiles = false;
}

void MarketLayer::STC_GetAInfo() {
    // The old wait is ended first because getAllianceMemberInfo may register and show the busy
    // indicator again; in the reverse order the new wait would be undone.
    CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
    alliance_screens::stopBusy();
    getAllianceMemberInfo();
}

void MarketLayer::runBusinessSuccess() {
    initData();
    setView();
}

void MarketLayer::loadPlayerInfoSuccess() {
    reloadTableView();
}

// Stores the values without showing them; the caller follows with initData, setView and
// reloadTableView. Income and time are taken as given, not worked out from the ids.
void MarketLayer::setChosenCities(const std::vector<int>& ids, int income, int tradeTime) {
    m_chosen = ids;
    m_income = income;
    m_tradeTime = tradeTime;
}

// Rows read names and coordinates from the profile cache, so the table is rebuilt once the queue
// is done; the ids passed in are not needed.
void MarketLayer::PlayerInfoQueueInitComplete(std::vector<int>) {
    loadPlayerInfoSuccess();
}

void MarketLayer::PlayerInfoQueueInitError(std::vector<int>) {}

void MarketLayer::aDataRetrieved(AllianceMessageMap& map) {
    if (alliance_screens::valueOf(map, AllianceDataTypeKey) == 1) {
        STC_GetAInfo();
    }
}

void MarketLayer::aOperationDone(AllianceMessageMap&) {}

void MarketLayer::settingButtonCallBack(engine::Object*) {
    playWAV(kClickSound);
    unsigned int aid = 0;
    // A failed lookup ends without a message, whereas a successful one with id 0 tells the player
    // to join an alliance.
    if (CAllianceInfoDataManage::GetIntance()->GetAID(aid) != 0) return;
    if (aid == 0) {
        alliance_screens::alert(localized("请先加入一个联盟."));
        return;
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (screens->GetUILayerByTag(kCityChoiceTag)) return;
    if (MarketSelectCityLayer* choice = MarketSelectCityLayer::create())
        screens->AddLayerAbove(this, choice, 5, kCityChoiceTag);
}

void MarketLayer::runButtonCallBack(engine::Object*) {
    playWAV(kClickSound);
    if (m_running) {
        alliance_screens::confirm(localized("是否取消跑商?"), this,
                                  engine::callfuncOSelector(&MarketLayer::cancelRunning), nullptr);
        return;
    }
    const CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    // Missing lord data is treated like a lack of points: both lead to the offer of items. A value
    // of 1 is enough to start.
    if (lord && lord->GetPlayerProperty(kActionPoints) >= 1) {
        BusinessNetModule::GetsharedInstance()->CTS_StartBusiness(&m_chosen);
        return;
    }
    alliance_screens::confirm(localized("行动力不足,是否使用道具补充行动力?"), this,
                              engine::callfuncOSelector(&MarketLayer::showUseGoods), nullptr);
}

void MarketLayer::cancelRunning(engine::Object*) {
    const CBusinessData* run = trade();
    // The question can stay open while the run ends by itself, so the model is asked again instead
    // of m_running.
    if (!run || !run->isBusinessing()) {
        engine::log("MarketLayer::cancelRunning: no trade run is under way, nothing sent");
        return;
    }
    BusinessNetModule::GetsharedInstance()->CTS_CancelBusiness();
}

void MarketLayer::showUseGoods(engine::Object*) {
    UseItemLayer::offerItems(this, std::vector<int>{20102, 20103}, false);
}

void MarketLayer::closeButtonCallBack() {
    leaveDelegates();
    BusinessNetModule::GetsharedInstance()->LeaveNetCommand();
    // The base call closes the window, so the window's own withdrawals come before it.
    BuildingScreenLayer::closeButtonCallBack();
}
