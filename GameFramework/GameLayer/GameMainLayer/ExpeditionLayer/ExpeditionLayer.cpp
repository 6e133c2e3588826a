/*
 * Runs the expedition window as a chain of cache reads and server answers. A read that finds its
 * data goes straight on to the next step; one that does not makes the window the cache's delegate,
 * and the answer repeats the same read. Target setters keep a monster army and a target player
 * mutually exclusive, and expedition() picks its request from whichever is non-zero. The tabs
 * other than the set-up tab are created on first use, so the refresh paths test their pointers
 * before touching them. Since the window hands itself out as delegate, it has to withdraw before
 * it goes.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"

#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpAlliance.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpBattling.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOnExpedition.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOptionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionTabs.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDisplay.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr int kActionPoints = 5309;
constexpr int kLordLevel = 5301;
constexpr int kMarchLimit = 5213;
constexpr int kLordLevelRows = 5300;
// The order has to match the cases of switchToTabByIndex(): index 0 is the set-up tab and index 3
// the alliance support tab.
const char* const kTabTitles[ExpeditionLayer::kTabCount] = {"配兵", "已出征", "交战中", "军情"};

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Gives 0 while there is no lord data, so callers cannot tell a missing lord from a property that
// is really 0.
int lordNumber(int property) {
    CLordDataManage* lord = hub()->GetLordDataManagePointer();
    return lord ? IntegerPart(lord->GetPlayerProperty(property)) : 0;
}

PlayerInfo* profileOf(int playerId) {
    CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

PlayerInfoQueueDataManage* profileQueue() {
    return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
}

void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void idle() {
    CustomIndicator::sharedInstance()->StopRunning();
}

} // namespace

// m_armyId is 0 after setEnemyInfo() or setHelpPlayerID(), so closing on a player target leaves
// the next window without a remembered monster. The HasInstance() test keeps the destructor from
// calling on a military module that does not exist.
ExpeditionLayer::~ExpeditionLayer() {
    if (BarbackNetModule::HasInstance()) BarbackNetModule::GetsharedInstance()->setIntArmyID(m_armyId);
    withdraw();
}

// Order matters: the remembered army id must be in place before initView(), whose last step shows
// it as the target, and the tab buttons exist only after initView(). The first tab is chosen
// through the variant without the click sound.
bool ExpeditionLayer::init() {
    if (!engine::Layer::init()) return false;
    refreshUnderTag<ExpeditionLayer>(kTagExpeditionLayer);
    const int remembered = BarbackNetModule::GetsharedInstance()->getIntArmyID();
    // Zero or a negative id both mean that no monster is remembered; 0 is the value the rest of
    // the class tests for.
    m_armyId = remembered > 0 ? remembered : 0;
    initData();
    initView();
    tabButtonCallBackFirstTime(m_tabs[0]);
    return true;
}

void ExpeditionLayer::readMarches() {
    CBattleDataManage* marches = hub()->GetBattleDataManagePointer();
    m_marchCount = marches ? marches->GetBattleCount() : 0;
}

// Runs at creation and again on each RefreshView(). The march limit is looked up by lord level: at
// level 12 the key is row group kLordLevelRows, level 12, and the limit is that row's kMarchLimit
// property. Without the local configuration the limit is 0.
void ExpeditionLayer::initData() {
    m_actionCost = 1;
    m_actionPoints = lordNumber(kActionPoints);
    BuildKey key;
    key.id = kLordLevelRows;
    key.level = lordNumber(kLordLevel);
    LocalDataManage* local = LocalDataManage::GetIntance();
    m_marchLimit = local ? local->GetSingleProperty(&key, kMarchLimit) : 0;
    readMarches();
    // The cached support requests are dropped before GetAInfo() so that the read at the end of
    // that chain does not return the earlier list.
    CAllianceInfoDataManage::GetIntance()->ClearAllianceTroopDispatch();
    GetAInfo();
}

// First link of the chain. A non-zero result means the record is not there yet: the window waits
// as delegate, and aDataRetrieved() leads back here through STC_GetAInfoSuccess().
void ExpeditionLayer::GetAInfo() {
    CAllianceInfoDataManage* alliance = CAllianceInfoDataManage::GetIntance();
    if (alliance->GetAInfo(m_allianceInfo) != 0) {
        alliance->setDelegate(this);
        return;
    }
    // A level below 1 ends the chain here, so no support requests are read and the requester list
    // stays as it is.
    if (m_allianceInfo.mLevel >= 1) GetDispatchInfo();
}

// Second link, built like GetAInfo(): on a miss it waits with the busy indicator on, and answer
// kind 11 brings it back here.
void ExpeditionLayer::GetDispatchInfo() {
    CAllianceInfoDataManage* alliance = CAllianceInfoDataManage::GetIntance();
    if (alliance->GetAllianceTroopDispatch(m_dispatches) != 0) {
        alliance->setDelegate(this);
        busy();
        return;
    }
    // Only whether every requester's profile is cached matters: the list is rebuilt each time.
    m_requesters.clear();
    for (const ATroopDispatch& request : m_dispatches)
        m_requesters.push_back(static_cast<int>(request.mPID));
    // The profiles are checked after the list is complete, because InitPlayerInfo() looks at every
    // id in it.
    InitPlayerInfo();
}

// One missing profile stops the whole refresh: with requesters 7, 8 and 9 and no profile for 8, no
// tab is touched. An empty list passes the loop, so the tabs created so far are refreshed.
void ExpeditionLayer::InitPlayerInfo() {
    for (int id : m_requesters)
        if (!profileOf(id)) return;
    if (m_alliance) m_alliance->refresh();
    if (m_onExpedition) m_onExpedition->refresh();
    if (m_battling) m_battling->reloadTableView();
}

// Kind 1 is the alliance record and 11 the support requests; a message without the key or with
// another kind is ignored and leaves the delegate in place.
void ExpeditionLayer::aDataRetrieved(AllianceMessageMap& map) {
    auto kind = map.find("AllianceDataTypeKey");
    if (kind == map.end()) return;
    if (kind->second == 1)
        STC_GetAInfoSuccess();
    else if (kind->second == 11)
        STC_GetDispathSuccess();
}

void ExpeditionLayer::STC_GetAInfoSuccess() {
    // The delegate must be cleared before the repeated read, not after it: GetAInfo() may register
    // this window again, directly or through GetDispatchInfo(), and clearing later would lose that
    // answer.
    CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
    idle();
    GetAInfo();
}

void ExpeditionLayer::STC_GetDispathSuccess() {
    // Same order as for the alliance record, since GetDispatchInfo() may start waiting again and
    // switch the indicator back on.
    CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
    idle();
    GetDispatchInfo();
}

void ExpeditionLayer::initView() {
    m_actionCost = 1;
    initFrame();
    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bottom->setScaleX(1.01f);
    bottom->setScaleY(1.36f);
    bottom->setPosition(engine::Point(241, 115));
    addChild(bottom, 0);
    addLabel(localized("出征"), engine::Size(80, 20), engine::TextAlignment::Center, 14, engine::Point(0.5f, 0.5f),
             engine::Point(235, 266), 1);

    m_option = ExpOptionLayer::create();
    if (m_option) addChild(m_option, 3);

    addCloseAndTabs(this, m_tabs, kTabTitles, 9, 264, engine::menuSelector(&ExpeditionLayer::removeView),
                    engine::menuSelector(&ExpeditionLayer::tabButtonCallBack));
    // Makes the set-up tab the current one, so that the first switchToTabByIndex() has a tab to
    // hide before it shows its choice.
    m_shown = m_option;

    // The answer comes back through RefreshView(), which refreshes the set-up tab created above.
    BarbackNetModule::GetsharedInstance()->CTS_ReqCampaignList();
    engine::AudioEngine::shared()->preloadEffect(kSwordSound);
    // Has to follow the creation of the set-up tab, because showTarget() and clearTarget() write
    // into its labels and return at once without it.
    setArmyInfo();
}

void ExpeditionLayer::tabButtonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    tabButtonCallBackFirstTime(sender);
}

// A sender that is not a tab button is ignored. The pressed button's tag is the tab index.
void ExpeditionLayer::tabButtonCallBackFirstTime(engine::Object* sender) {
    auto* pressed = dynamic_cast<CCMenuItemButton*>(sender);
    if (!pressed) return;
    selectTab(m_tabs, pressed);
    switchToTabByIndex(pressed->getTag());
}

// The old tab is hidden and loses its touch before the new one appears, so at most one tab is
// visible; the refresh methods rely on this when they ask isVisible(). An unknown index keeps
// m_shown, and the tab just hidden is shown again.
void ExpeditionLayer::switchToTabByIndex(int index) {
    if (m_shown) {
        m_shown->setVisible(false);
        // m_shown is a plain node, and touch can be switched only on those that are layers, hence
        // the cast here and below.
        if (auto* layer = dynamic_cast<engine::Layer*>(m_shown)) layer->setTouchEnabled(false);
    }
    switch (index) {
    case 0:
        m_shown = m_option;
        break;
    case 1:
        showOnExpeditionLayer();
        m_shown = m_onExpedition;
        break;
    case 2:
        showBattlingLayer();
        m_shown = m_battling;
        break;
    case 3:
        showAllianceLayer();
        m_shown = m_alliance;
        break;
    default:
        break;
    }
    // A tab whose creation failed leaves m_shown null. No tab is shown then, and the next switch
    // skips the hiding step and tries to create its tab again.
    if (!m_shown) return;
    m_shown->setVisible(true);
    if (auto* layer = dynamic_cast<engine::Layer*>(m_shown)) layer->setTouchEnabled(true);
}

void ExpeditionLayer::showOnExpeditionLayer() {
    if (m_onExpedition) return;
    m_onExpedition = ExpOnExpedition::create();
    if (!m_onExpedition) return;
    m_onExpedition->setPosition(engine::Point(240, 160));
    addChild(m_onExpedition, 2);
}

void ExpeditionLayer::showBattlingLayer() {
    if (m_battling) return;
    m_battling = ExpBattling::create();
    if (!m_battling) return;
    m_battling->setPosition(engine::Point(0, 0));
    addChild(m_battling, 2);
}

// Unlike the other two list tabs, which are kept as they are, this one reads its data again every
// time it is opened.
void ExpeditionLayer::showAllianceLayer() {
    if (m_alliance) {
        m_alliance->initData();
        return;
    }
    m_alliance = ExpAlliance::create();
    if (m_alliance) addChild(m_alliance, 2);
}

void ExpeditionLayer::switchToTab1() {
    tabButtonCallBack(m_tabs[0]);
}

void ExpeditionLayer::switchToTab4() {
    tabButtonCallBack(m_tabs[3]);
}

void ExpeditionLayer::showTarget(const std::string& name, int seconds) {
    if (!m_option) return;
    m_option->getTargetLabel()->setString(name);
    m_option->getTimeLabel()->setString(std::string(localized("路程时间")) + ":" + ConvertSecondToTime(seconds));
}

// Takes the army id from setCurrentArmyID() or from init() and drops any player target. An id of 0
// returns early and leaves a player target alone.
void ExpeditionLayer::setArmyInfo() {
    if (m_armyId == 0) return;
    m_targetPlayer = 0;
    LocalDataManage* local = LocalDataManage::GetIntance();
    m_armyRecord = local ? local->GetArmyDataFromID(m_armyId) : nullptr;
    std::string name;
    if (!m_armyRecord || !monsterText(m_armyId, "Name", name)) {
        // A monster the configuration does not know is no target.
        engine::log("ExpeditionLayer: no configuration for monster army %d", m_armyId);
        // m_armyId keeps its value while the record is null; expedition() recognises this pair and
        // logs instead of sending.
        m_armyRecord = nullptr;
        clearTarget();
        return;
    }
    // The label shows the time after MonsterMarchTime(), whereas expedition() passes on the
    // record's own army time.
    showTarget(name, BarbackNetModule::MonsterMarchTime(m_armyRecord->GetArmyTime()));
}

void ExpeditionLayer::setEnemyInfo(int playerId, int travelSeconds) {
    m_travelTime = travelSeconds;
    // Zeroing the army id is what makes the player the target, because expedition() tests the army
    // id first.
    m_armyId = 0;
    m_targetPlayer = playerId;
    PlayerInfo* profile = profileOf(playerId);
    if (!profile) return;
    showTarget(profile->mName, travelSeconds);
    if (m_type == 2) clearTarget();
}

void ExpeditionLayer::setHelpPlayerID(int playerId, int travelSeconds) {
    // The support type is selected before the target fields are written, so the values below are
    // the last to be set whatever the radio button's callback changes.
    if (m_option && m_option->getTypeButton(2)) m_option->radioButtonCallBack(m_option->getTypeButton(2));
    m_targetPlayer = playerId;
    m_travelTime = travelSeconds;
    m_armyId = 0;
    PlayerInfo* profile = profileOf(playerId);
    showTarget(profile ? profile->mName : std::string("NULL Name"), travelSeconds);
}

void ExpeditionLayer::clearTarget() {
    m_travelTime = 0;
    m_armyRecord = nullptr;
    if (!m_option) return;
    m_option->getTargetLabel()->setString(" ");
    m_option->getTimeLabel()->setString(std::string(localized("路程时间")) + ":");
}

// One non-zero count is enough: 0, 0, 3, 0, 0 passes and five zeros do not. Without the set-up tab
// there is no army.
bool ExpeditionLayer::checkArmy() const {
    if (!m_option) return false;
    for (int count : m_option->getTroopCounts())
        if (count != 0) return true;
    return false;
}

// Sends one request at most. A monster army goes before a player target, and for a player the type
// decides: 0 plunders, 1 destroys, 2 sends support troops. With neither target nothing is sent,
// but the type buttons are reset in every case. checkArmy() is not called here, so the caller has
// to do it.
void ExpeditionLayer::expedition() {
    engine::log("alliance log 1");
    const std::vector<int> counts = m_option ? m_option->getTroopCounts() : std::vector<int>(5, 0);
    engine::log("alliance log 2");
    BarbackNetModule* military = BarbackNetModule::GetsharedInstance();
    if (m_armyId != 0) {
        engine::log("alliance log 2 1");
        if (m_armyRecord)
            military->CTS_Campaign_BPlayerID_Army_LeftTime(AttackMonster, m_armyId, counts,
                                                           m_armyRecord->GetArmyTime());
        else
            engine::log("ExpeditionLayer: monster army %d has no configuration; nothing sent", m_armyId);
    } else if (m_targetPlayer != 0) {
        engine::log("alliance log 3");
        if (m_type == 0) {
            engine::log("alliance log 4");
            military->CTS_Campaign_BPlayerID_Army_LeftTime(AttackPlunder, m_targetPlayer, counts, m_travelTime);
        } else if (m_type == 1) {
            military->CTS_Campaign_BPlayerID_Army_LeftTime(AttackDestroy, m_targetPlayer, counts, m_travelTime);
        } else if (m_type == 2) {
            engine::log("alliance log 5");
            military->CTS_SendDispatch_LeftTime_Army(m_targetPlayer, m_travelTime, counts);
            // The support just sent makes the cached request list stale, so it is dropped and the
            // next GetDispatchInfo() does not build on it.
            CAllianceInfoDataManage::GetIntance()->ClearAllianceTroopDispatch();
        }
    }
    resetButtons();
}

void ExpeditionLayer::resetButtons() {
    if (!m_option) return;
    for (int i = 0; i < 3; ++i) {
        SelectedButton* button = m_option->getTypeButton(i);
        if (!button) continue;
        button->setVisible(true);
        button->setTouchEnabled(true);
    }
}

void ExpeditionLayer::expeditionSuccess() {
    if (m_option) m_option->refreshView();
    readMarches();
    m_actionPoints = lordNumber(kActionPoints);
}

void ExpeditionLayer::requestProfiles(const std::vector<int>& ids) {
    busy();
    // The delegate is set before the request so that the answer finds a receiver.
    profileQueue()->setDelegate(this);
    profileQueue()->Request(ids);
}

// The march count is updated whichever tab is open, but profiles are requested only for a visible
// list of dispatched armies. PlayerInfoQueueInitComplete() then refreshes that list.
void ExpeditionLayer::reCallCampainerSuccess() {
    if (m_option) m_option->refreshView();
    CBattleDataManage* marches = hub()->GetBattleDataManagePointer();
    if (!marches) return;
    m_marchCount = marches->GetBattleCount();
    if (!m_onExpedition || !m_onExpedition->isVisible()) return;
    const std::vector<int> ids = marches->GetBattleNotInitPlayerInfoList();
    if (!ids.empty()) requestProfiles(ids);
}

// Does nothing unless the wars tab is visible, so its idle() cannot stop the indicator that
// reCallCampainerSuccess() started for the dispatched armies. With all profiles cached the table
// is reloaded at once, otherwise when they arrive.
void ExpeditionLayer::cancelAlreadySuccess() {
    if (!m_battling || !m_battling->isVisible()) return;
    idle();
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    const std::vector<int> ids = relations ? relations->GetBattleNotInitPlayerInfoList() : std::vector<int>();
    if (!ids.empty())
        requestProfiles(ids);
    else
        m_battling->reloadTableView();
}

// initData() comes before the set-up tab is redrawn, so that the tab finds the new action points,
// march count and march limit.
void ExpeditionLayer::RefreshView() {
    reCallCampainerSuccess();
    cancelAlreadySuccess();
    expeditionSuccess();
    initData();
    if (m_option) {
        m_option->initData();
        m_option->setView();
    }
}

// The ids are not needed, because the visible list is rebuilt as a whole. The last call covers the
// support tab and stops the indicator even when none of these tabs is visible.
void ExpeditionLayer::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    if (m_onExpedition && m_onExpedition->isVisible()) {
        idle();
        m_onExpedition->refresh();
    } else if (m_battling && m_battling->isVisible()) {
        idle();
        m_battling->reloadTableView();
    }
    loadPlayerInfoSuccess();
}

void ExpeditionLayer::loadPlayerInfoSuccess() {
    idle();
    if (m_alliance && m_alliance->isVisible()) m_alliance->refresh();
}

void ExpeditionLayer::refreshAlreadyList() {
    if (m_battling) m_battling->refresh();
}

void ExpeditionLayer::refreshExpeditionList() {
    if (m_onExpedition) m_onExpedition->refresh();
}

void ExpeditionLayer::Update() {
    refreshAlreadyList();
    refreshExpeditionList();
}

void ExpeditionLayer::openFromActivityView() {
    if (m_option) m_option->openFromActivityView();
}

// Called on close, on exit and from the destructor; repeating it has no effect, since each
// delegate is cleared only where it still belongs to this window. The HasIntance() test avoids
// asking for an alliance cache that does not exist.
void ExpeditionLayer::withdraw() {
    if (CAllianceInfoDataManage::HasIntance() && CAllianceInfoDataManage::GetIntance()->mDelegate == this)
        CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
    expedition_lists::withdrawFromProfileQueue(this);
}

// Withdrawing comes before the base class call, which takes the window out of the scene.
void ExpeditionLayer::closeButtonCallBack() {
    CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
    withdraw();
    BuildingScreenLayer::closeButtonCallBack();
}

// Covers removal by a way other than the close button, while the tabs and rows are still linked to
// the window as their ancestor.
void ExpeditionLayer::onExit() {
    withdraw();
    BuildingScreenLayer::onExit();
}
