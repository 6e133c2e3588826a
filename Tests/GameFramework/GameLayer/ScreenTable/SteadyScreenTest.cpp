// Screens that stay the same size while they are shown. Every screen of the screen tags that a session opens
// here (the city's screens and popups, the city scene itself under tag 100 and the novice guide over it, the farm
// and world-map scenes with their screens, the login scene with its own) is opened as the game opens it, with
// the data it usually shows, and keeps the running scene's node count from its tenth frame to its 120th: frames
// of 1/30 s, the game's interval, with the game seconds, the dispatch of answers and the once-a-second refreshes
// running, and is still shown at the 120th. A screen that takes itself away says why, and leaves the scene's count
// as it was before it came. The login-method list (tag 43) has no row: nothing opens it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "BuildSecrets.h"
#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Scene.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkOperation/CCURLRequestManager.h"
#include "Framework/NetworkOperation/NetworkOperationQueue.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Military/PlayerArmyInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchUseItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/MonsterBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/PlayerAttackDefendInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CampaignLayer/CampaignLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeBeginLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ConstructionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeConfirmLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ccBuildMenu.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallGarrisonLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/SingleAlliesInfoView.h"
#include "GameFramework/GameLayer/GameMainLayer/DwellingsLayer/DwellingsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayReward.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpTargetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDetailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendEnergyView.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/InstitueLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketSelectCityLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetAnimationShowView/PetAnimationShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetAppointView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetExplainView/PetExplainView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAltarView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarMapView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarPoundView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSynTheticSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PKResultLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillExchange.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/FriendInfoDialog.h"
#include "GameFramework/GameLayer/GameMainLayer/RankLayer/RankLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RouletteRewardView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightDeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamMemberMenuLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldFieldView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldenEggView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/ResourceProtectLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/WarehouseLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/CollectionListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMoveLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/AccountBindLayer.h"
#include "GameFramework/GameLayer/LoginLayer/CmbSvrSltView.h"
#include "GameFramework/GameLayer/LoginLayer/CreateCharactros.h"
#include "GameFramework/GameLayer/LoginLayer/LoginInputView.h"
#include "GameFramework/GameLayer/LoginLayer/LoginMaintainView.h"
#include "GameFramework/GameLayer/LoginLayer/LoginManageScene.h"
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/GameFramework/GameLayer/ScreenTable/CityWindowSession.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/FakeHttpTransport.h"
#include "Tests/Support/FarmSession.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/TestWait.h"
#include "Tests/Support/WorldMapSession.h"

namespace {

using testing_support::EngineDriver;

// A row of a table: the screen's name, what the session holds before its scene is entered (the records of the
// snapshot), how the game opens the screen, the tag under which it is shown, and, for a screen that takes itself
// away, why it does (null: it stays).
template <class Session> struct Row {
    // Becomes the last part of the gtest test name through rowName, as in
    // Screens/SteadyCity.KeepsItsNodeCount/Barracks, so it may hold only letters, digits and
    // underscores and must be unique within its table.
    const char* name;
    // May be left empty: a row written with {} here holds an empty std::function, which runRow
    // tests before calling.
    std::function<void(Session&)> before;
    // Must hold a callable, because runRow calls it without a test and an empty std::function
    // throws. A screen that comes up with its scene therefore gives a lambda with an empty body,
    // as the City row does.
    std::function<void(Session&)> open;
    // Looked up among the running scene's own children, so the screen has to be added straight to
    // the scene under this tag. Rows may share a tag: the five blacksmith rows differ only in the
    // tab they choose.
    int tag;
    // Defaults to null, so a staying screen's row ends after its tag. Any text here switches
    // runRow to the other check, in which the screen must be gone at the end.
    const char* leaves = nullptr;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failing test would print its parameter as raw bytes instead of the screen's name.
template <class Session> void PrintTo(const Row<Session>& row, std::ostream* out) {
    *out << row.name;
}

// Serves as the name generator of the INSTANTIATE_TEST_SUITE_P lines. Being a template, it is
// passed there with its session named, as in rowName<SteadyFarm>.
template <class Session> std::string rowName(const testing::TestParamInfo<Row<Session>>& info) {
    return info.param.name;
}

// Whether a layer of the tag is shown in the running scene: there and visible.
bool shown(int tag) {
    // With no running scene the answer is false, so the caller's expectation fails with its
    // message instead of the test crashing on a null scene.
    engine::Scene* scene = engine::Director::shared()->getRunningScene();
    engine::Node* layer = scene ? scene->getChildByTag(tag) : nullptr;
    // A layer that is still in the scene but hidden counts as not shown, so a screen that merely
    // hides itself fails the steady check.
    return layer && layer->isVisible();
}

// Ten frames of 1/30 s, the game's interval (the slides and pop-ins end within them), then 110 more, with the
// game seconds, the dispatch of answers and the screens' refreshes running: the screen is still shown and the
// running scene keeps its size.
void expectSteadyScreen(EngineDriver& driver, int tag) {
    // These frames last a third of a second and are kept out of the comparison, since nodes that
    // belong only to the opening may still come and go in them.
    driver.frames(10);
    EXPECT_TRUE(shown(tag)) << "at the 10th frame";
    // The baseline includes the screen itself and everything it built while opening. Data a screen
    // needs must therefore have arrived by now, or its rows of nodes would be counted as growth.
    const int settled = EngineDriver::sceneNodeCount();
    // 110 frames of 1/30 s are about 3.7 s, so a refresh that runs once a second comes round at
    // least three times. One that adds a node each time would leave the count at least three
    // higher.
    driver.frames(110);
    EXPECT_TRUE(shown(tag)) << "at the 120th frame";
    // Only the two ends are compared: nodes that come and go in between are allowed, as long as
    // the total is the same again at the 120th frame.
    EXPECT_EQ(EngineDriver::sceneNodeCount(), settled);
}

// A screen that takes itself away, opened over a scene settled for ten frames: shown at its tenth frame, gone by
// its 120th, and the scene's count back to what it was before the screen came.
template <class Open> void expectScreenGoneWithItsNodes(EngineDriver& driver, int tag, const char* why, Open open) {
    // Puts the reason into the test's entry in gtest's report file, under the key "leaves", so
    // that a passing run also tells why the screen was expected to go.
    testing::Test::RecordProperty("leaves", why);
    // The scene under the screen settles first. Otherwise its own opening nodes would be in the
    // baseline and their going would look like a loss caused by the screen.
    driver.frames(10);
    // Taken before the screen is opened, unlike the baseline of expectSteadyScreen, because here
    // the screen's own nodes must all be gone again at the end.
    const int before = EngineDriver::sceneNodeCount();
    open();
    driver.frames(10);
    // Proves that the screen did open. Without this a screen that never appeared would pass both
    // checks below, being absent and having left the count unchanged.
    EXPECT_TRUE(shown(tag)) << "at the 10th frame";
    driver.frames(110);
    EXPECT_FALSE(shown(tag)) << "at the 120th frame";
    // Catches what the tag check can't: a screen may have gone from the scene and still have left
    // a helper node of its own behind.
    EXPECT_EQ(EngineDriver::sceneNodeCount(), before);
}

// The fixture of a session's table (Self is the fixture itself, which its rows are given).
template <class Session, class Self>
class SteadySession : public Session, public testing::WithParamInterface<Row<Self>> {
public:
    // Lets the free function runRow reach the session's driver. The base is a template parameter,
    // so the name has to be written with this-> to be looked up in it. The driver must exist,
    // which means after SetUp.
    EngineDriver& engineDriver() { return *this->driver; }
    // A new screen added under its tag as its openers add it.
    template <class Screen> static Screen* add(int tag, int z = 2) { return place(Screen::create(), tag, z); }
    // Takes a screen that already exists, for openers that must prepare it before it enters the
    // scene or that use a shared instance. The add helper above is the short way for a screen that
    // needs neither.
    template <class Screen> static Screen* place(Screen* screen, int tag, int z = 2) {
        // The manager takes the depth before the tag, while this helper takes the tag first so
        // that the depth can default to 2. For example, place(popup, kTagUseItemLayer, 99) becomes
        // AddLayerToCurScene(popup, 99, kTagUseItemLayer).
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, z, tag);
        // Handing the screen back lets an opener fill it in the same statement, as in
        // add<BatchSaleView>(tag)->initData(20200, 5). The filling then happens when the screen is
        // already in the scene.
        return screen;
    }
};

// A row of the session's table: its data, the scene entered (`enter`, where the row's opener does not enter it
// itself), the screen opened, then the frames.
template <class Session>
void runRow(Session& session, const Row<Session>& row, const std::function<void()>& enter = nullptr) {
    // The records go in before the scene is entered, so that the scene is built with them already
    // held.
    if (row.before) row.before(session);
    // Null for the farm and world tables, whose openers enter the scene themselves.
    if (enter) enter();
    if (row.leaves) {
        // A leaving row needs a table that passes `enter`: the baseline is counted before `open`
        // runs, so an opener that also entered the scene would have the whole scene counted as
        // left behind. The lambda may capture by reference because it is called before this call
        // returns.
        expectScreenGoneWithItsNodes(session.engineDriver(), row.tag, row.leaves, [&] { row.open(session); });
        return;
    }
    row.open(session);
    // The frames start as soon as the opener returns, so whatever it answers or fills in is there
    // before the first of them.
    expectSteadyScreen(session.engineDriver(), row.tag);
}

// The class passes itself as Self, so its rows receive the full fixture with its own helpers. The
// row lambdas are not members, which is why the session's members they use are made public here
// with using declarations.
class SteadyCity : public SteadySession<screen_table::CityWindowSession, SteadyCity> {
public:
    // The blacksmith of site 9 as the bridge opens it, with the smithy's offer answered and the tab chosen as its
    // button chooses it.
    void smithy(int tab = BlacksmithLayer::kSaleTab) {
        // The goods are put in before the window is built, so the tabs find them when they are
        // first filled.
        stock();
        BlacksmithLayer* window = building<BlacksmithLayer>(kTagBlacksmithLayer, 9);
        // The offer is answered before another tab is chosen, and so before any frame is counted.
        answerSmithyOffer();
        // The sale tab is not pressed: its row keeps the window on the tab it opens with. For the
        // others the callback gets the tab's own button as the sender, just as a tap would pass
        // it.
        if (tab != BlacksmithLayer::kSaleTab) window->btnTabCallBack(window->getTabButton(tab));
    }
    // A novice guide that has not begun: a script of 43 steps, each with its rectangle, tip and title, and none
    // of them done.
    void newGuide() const {
        using assetbuilder::PlistValue;
        // The script and the progress saved below are separate files, and the guide needs both:
        // the one says what the steps are, the other which of them are done.
        assets->writeGuideScript();
        PlistValue progress = PlistValue::dictionary();
        // Writes the keys "0" to "42", one for each of the 43 steps. The count has to match the
        // script's, so that no step is without an entry.
        for (int step = 0; step < 43; ++step)
            progress.set(std::to_string(step), PlistValue::string("0"));
        // This has to happen before the city is entered, so the NoviceGuide row calls it in its
        // first function. That row's opener is empty: the guide must come up by itself over the
        // city.
        assets->writeWritable(WizardSaveFile::fileName(), progress);
    }
    using CityScreenSession::addBuildingTimer;
    using CityScreenSession::build;
    using CityScreenSession::city;
    using CityScreenSession::kPlayer;
    using CityScreenSession::nextGameSecond;
    using CityScreenSession::reply;
    using CityScreenSession::screen;

    // The allied army popup is given the address of this record. It lives in the fixture because a
    // local of the opener would be gone when the opener returns, before the 120 frames run.
    PlayerArmyInfo army;
    // Kept in the fixture for the same reason as the army above: the monster details hold on to
    // its address after the opener has returned. gtest builds a new fixture for each row, so what
    // one row writes here never reaches another.
    CArmyDataClass monster{90012};
};

using CityRow = Row<SteadyCity>;

TEST_P(SteadyCity, KeepsItsNodeCount) {
    // Every city row opens over the entered city, so the scene is entered here once, between the
    // row's records and its opener.
    runRow<SteadyCity>(*this, GetParam(), [this] { enter(); });
}

// The first number given to `build` is the site, and the opener must name the same one: build(8,
// 1004, 1) goes with building<BarracksLayer>(kTagBarracksLayer, 8). The City row opens nothing,
// since entering the city already shows the main view.
const CityRow kCityRows[] = {
    {"City", {}, [](SteadyCity&) {}, kTagccGameMainView},
    {"Barracks", [](SteadyCity& s) { s.build(8, 1004, 1); },
     [](SteadyCity& s) { s.building<BarracksLayer>(kTagBarracksLayer, 8); }, kTagBarracksLayer},
    {"Institute", [](SteadyCity& s) { s.build(6, 1007, 2); },
     [](SteadyCity& s) {
         // Finds the record that this row's build(6, 1007, 2) put in, with 6 as the site.
         BuildStruct* record = s.city->GetCityBuildInfo(0, 6);
         InstitueLayer* screen = InstitueLayer::create();
         // The skills are set up before the screen enters the scene, while the building's record
         // follows after it. The order differs from the other building rows, which leave it to the
         // `building` helper.
         screen->initSkill();
         s.place(screen, kTagInstitueLayer);
         screen->setBuildStruct(record);
         // Pressed last, when the screen is in the scene and has its record, so that the page it
         // opens is part of the settled count.
         screen->pressFristBTN();
     },
     kTagInstitueLayer},
    {"Dwellings", [](SteadyCity& s) { s.build(3, 1003, 2); },
     [](SteadyCity& s) { s.building<DwellingsLayer>(kTagDwellingsLayer, 3); }, kTagDwellingsLayer},
    {"Warehouse", [](SteadyCity& s) { s.build(5, 1005, 2); },
     [](SteadyCity& s) { s.building<WarehouseLayer>(kTagWarehouseLayer, 5); }, kTagWarehouseLayer},
    {"Blacksmith", [](SteadyCity& s) { s.build(9, 1009, 3); }, [](SteadyCity& s) { s.smithy(); }, kTagBlacksmithLayer},
    {"BlacksmithGemSynthesis", [](SteadyCity& s) { s.build(9, 1009, 3); },
     [](SteadyCity& s) { s.smithy(BlacksmithLayer::kSynthesisTab); }, kTagBlacksmithLayer},
    {"BlacksmithGemInlay", [](SteadyCity& s) { s.build(9, 1009, 3); },
     [](SteadyCity& s) { s.smithy(BlacksmithLayer::kInlayTab); }, kTagBlacksmithLayer},
    {"BlacksmithStrengthening", [](SteadyCity& s) { s.build(9, 1009, 3); },
     [](SteadyCity& s) { s.smithy(BlacksmithLayer::kIntensifyTab); }, kTagBlacksmithLayer},
    {"BlacksmithDecomposition", [](SteadyCity& s) { s.build(9, 1009, 3); },
     [](SteadyCity& s) { s.smithy(BlacksmithLayer::kDecomposeTab); }, kTagBlacksmithLayer},
    {"CityWall", [](SteadyCity& s) { s.build(22, 1002, 3); },
     [](SteadyCity& s) { s.building<CityWallLayer>(kTagCityWallLayer, 22); }, kTagCityWallLayer},
    {"Expedition", {}, [](SteadyCity& s) { s.add<ExpeditionLayer>(kTagExpeditionLayer); }, kTagExpeditionLayer},
    {"ExpeditionTarget", {}, [](SteadyCity& s) { s.add<ExpTargetLayer>(kTagExpTargetLayer, 4); }, kTagExpTargetLayer},
    {"Market", [](SteadyCity& s) { s.build(7, 1006, 2); },
     [](SteadyCity& s) { s.building<MarketLayer>(kTagMarketLayer, 7); }, kTagMarketLayer},
    {"MarketCityChoice",
     {},
     [](SteadyCity& s) { s.add<MarketSelectCityLayer>(kTagMarketSelectCityLayer, 5); },
     kTagMarketSelectCityLayer},
    {"Diplomacy", {}, [](SteadyCity& s) { s.add<DiplomacyLayer>(kTagDiplomacyLayer); }, kTagDiplomacyLayer},
    {"Lord", {}, [](SteadyCity& s) { s.add<CCLord>(kTagCCLord); }, kTagCCLord},
    {"LordEquipment",
     {},
     [](SteadyCity& s) {
         // Stocked before the screen is created, so the equipment tab has goods to show when it is
         // chosen below.
         s.stock();
         CCLord* lord = s.add<CCLord>(kTagCCLord);
         lord->tabCallBack(lord->getTabButton(CCLord::kEquipmentTab));
     },
     kTagCCLord},
    {"BackPack",
     {},
     [](SteadyCity& s) {
         // The storage is filled first, so that the backpack is checked with its cells and not as
         // an empty list.
         s.stock();
         s.add<BackPackLayer>(kTagBackPackLayer);
     },
     kTagBackPackLayer},
    {"Friends", {}, [](SteadyCity& s) { s.add<FriendLayer>(kTagFriendLayer); }, kTagFriendLayer},
    {"Alliance", {}, [](SteadyCity& s) { s.add<AllianceLayer>(kTagAllianceLayer); }, kTagAllianceLayer},
    {"Quests", {}, [](SteadyCity& s) { s.place(DoQuestView::GetsharedInstance(), kTagDoQuestView); }, kTagDoQuestView},
    {"BattleReport",
     {},
     [](SteadyCity& s) { s.add<BattleStatisticsLayer>(kTagBattleStatisticsLayer); },
     kTagBattleStatisticsLayer},
    {"MonsterBattleReport",
     {},
     [](SteadyCity& s) { s.add<MonsterBattleView>(kTagMonsterBattleView, 8); },
     kTagMonsterBattleView},
    {"Shop",
     {},
     [](SteadyCity& s) {
         // The offers are in place before the shop is created, which lets it build its list once,
         // within the frames that settle.
         s.offer(20101, 1, 30, 10);
         s.offer(20102, 1, 50, 0);
         s.offer(20103, 0, 40, 20);
         s.add<ShopLayer>(kTagShopLayer);
     },
     kTagShopLayer},
    {"Mailbox", {}, [](SteadyCity& s) { s.add<EmailLayer>(kTagEmailLayer); }, kTagEmailLayer},
    {"WheelOfFortune",
     {},
     [](SteadyCity& s) { s.add<RouletteRewardView>(kTagRouletteRewardView); },
     kTagRouletteRewardView},
    {"Arena", {}, [](SteadyCity& s) { s.add<PlayerKillLayer>(kTagPlayerKillLayer); }, kTagPlayerKillLayer},
    {"DuelResult",
     {},
     [](SteadyCity& s) { s.add<PKResultLayer>(kTagPKResultLayer, 15)->setPKResult(); },
     kTagPKResultLayer},
    {"VIP", {}, [](SteadyCity& s) { s.add<VIPLayer>(kTagVIPLayer); }, kTagVIPLayer},
    {"Recharge", {}, [](SteadyCity& s) { s.add<RechargeLayer>(kTagRechargeLayer); }, kTagRechargeLayer},
    {"WallGarrison",
     {},
     [](SteadyCity& s) { s.add<CityWallGarrisonLayer>(kTagCityWallGarrisonLayer); },
     kTagCityWallGarrisonLayer},
    {"MilitaryCentre", [](SteadyCity& s) { s.build(1, 1001, 4); },
     [](SteadyCity& s) { s.building<MilitaryCenterLayer>(kTagMilitaryCenterLayer, 1); }, kTagMilitaryCenterLayer},
    {"GroupBuy", {}, [](SteadyCity& s) { s.add<GroupBuyLayer>(kTagGroupBuyLayer); }, kTagGroupBuyLayer},
    {"BatchGemSynthesis",
     {},
     [](SteadyCity& s) { s.add<BKBatchSyntheticCemView>(kTagBKBatchSyntheticCemView); },
     kTagBKBatchSyntheticCemView},
    {"Construction",
     {},
     [](SteadyCity&) {
         // With no record the bridge opens the construction list for site 4. The BuildingMenu row
         // makes the same call with the record of site 3 and gets the building's menu instead.
         CityBuildViewConnect::GetsharedInstance()->OpenBuildView(nullptr, engine::Point(200, 150), 4, 1);
     },
     kTagConstructionLayer},
    {"AttackerAndDefender",
     {},
     [](SteadyCity& s) {
         const int attack[5] = {10, 20, 30, 40, 50};
         // Five figures for each side, matching the attack figures entry for entry.
         const int defence[5] = {5, 4, 3, 2, 1};
         s.add<PlayerAttackDefendInfo>(kTagPlayerAttackDefendInfo, 99)->SetArmyInfoAttackDefend(attack, defence);
     },
     kTagPlayerAttackDefendInfo},
    {"DailyReward",
     {},
     [](SteadyCity& s) {
         // The last argument is an empty array, not null, so the popup is checked with no entries
         // in that list.
         s.add<EverydayReward>(kTagEverydayReward, 99)
             ->setDailyAwardWithContinueDayRewardTypeNumDaysArray(2, 1, 100, engine::Array::create());
     },
     kTagEverydayReward},
    {"DuelTicketExchange",
     {},
     [](SteadyCity& s) { s.add<PlayerKillExchange>(kTagPlayerKillExchange, 5); },
     kTagPlayerKillExchange},
    {"Profile",
     {},
     [](SteadyCity& s) { s.add<FriendInfoLayer>(kTagFriendInfoLayer)->SetPlayerID(SteadyCity::kPlayer); },
     kTagFriendInfoLayer},
    {"ActionPointGifts",
     {},
     [](SteadyCity& s) { s.add<FriendEnergyView>(kTagFriendEnergyView, 3); },
     kTagFriendEnergyView},
    {"BuildingMenu", [](SteadyCity& s) { s.build(3, 1003, 2); },
     [](SteadyCity& s) {
         // The record's site and the third argument of the call below must agree: both are 3 here,
         // the site that this row built before the city was entered.
         BuildStruct* record = s.city->GetCityBuildInfo(0, 3);
         CityBuildViewConnect::GetsharedInstance()->OpenBuildView(record, engine::Point(200, 150), 3, 1);
     },
     kTagccBuildMenu},
    {"UpgradeConfirmation", [](SteadyCity& s) { s.build(3, 1003, 2); },
     [](SteadyCity& s) {
         // This popup is added directly, without the bridge, so the row has to look the record up
         // itself and hand it over.
         BuildStruct* record = s.city->GetCityBuildInfo(0, 3);
         s.add<UpgradeConfirmLayer>(kTagUpgradeConfirmLayer, 89)->setBuildStruct(record, nullptr);
     },
     kTagUpgradeConfirmLayer},
    {"SpeedUp",
     [](SteadyCity& s) {
         // The building and its timer belong together: both name 1003 and site 2, and the opener
         // asks for the timer of that same site.
         s.build(2, 1003, 1, 1);
         s.addBuildingTimer(1003, 2, 2, 600);
     },
     [](SteadyCity& s) {
         // The map shows the building's work animation from the city's first game second on.
         s.nextGameSecond();
         // The lookup by TimeType_Build, 0 and 2 finds the timer added before the city was
         // entered. Its result goes straight into the popup, so without that timer there would be
         // nothing to count down.
         s.add<AccelerayedView>(kTagAccelerayedView, 99)
             ->setDataForTimeStruct(s.city->GetBuildTimeByTag(TimeType_Build, 0, 2));
     },
     kTagAccelerayedView},
    {"Campaigns", {}, [](SteadyCity& s) { s.add<CampaignLayer>(kTagCampaignLayer); }, kTagCampaignLayer},
    {"Settings", {}, [](SteadyCity& s) { s.add<SystemSetLayer>(kTagSystemSetLayer); }, kTagSystemSetLayer},
    {"LevelUp",
     {},
     [](SteadyCity& s) { s.add<LevelUpView>(kTagLevelUpView, 99)->SetLvUpText("Level 5", "恭喜你升级了!", 1); },
     kTagLevelUpView},
    {"Alert",
     {},
     [](SteadyCity&) { CustomAlertLayer::GetsharedInstance()->MessageTitleType("A message", AlertTypeConfirm); },
     kTagCustomAlertLayer},
    {"ChestOpened",
     {},
     [](SteadyCity& s) {
         OpenChestLayer* popup = s.add<OpenChestLayer>(kTagOpenChestLayer, 57);
         // The kind of popup is chosen before the items are given, so the items are laid out for
         // the kind that is shown.
         popup->setOpenType(OC_Reward);
         popup->setInfoByItems({100, 5, 20, 20101});
     },
     kTagOpenChestLayer},
    {"AlliedArmy",
     {},
     [](SteadyCity& s) {
         // Counts and levels share an index, so the same entry is filled in both. The other
         // entries stay as the record's constructor left them.
         s.army.counts[0] = 120;
         s.army.levels[0] = 2;
         s.add<SingleAlliesInfoView>(kTagSingleAlliesInfoView)->SetArmyInfo(&s.army);
     },
     kTagSingleAlliesInfoView},
    {"MonsterDetails",
     {},
     [](SteadyCity& s) {
         // The figures are filled in before the layer is given the monster's address, so that it
         // never reads a half-filled record.
         s.monster.InitArmyData(1, 60, 12, 300, 40, 500, 800, 120, 0.5f);
         MonsterDetailLayer* detail = MonsterDetailLayer::create();
         detail->setMonsterInfo(&s.monster);
         // The touch settings are made before the layer is placed, so they already hold when it
         // enters the scene.
         detail->setMenuTouchPri(-138, true, true);
         s.place(detail, kTagMonsterDetailLayer, 89);
     },
     kTagMonsterDetailLayer},
    {"TroopDeployment", {}, [](SteadyCity& s) { s.add<DeployArmyLayer>(kTagDeployArmyLayer); }, kTagDeployArmyLayer},
    {"TowerChallenge",
     {},
     [](SteadyCity& s) { s.place(ChallengeActionLayer::GetsharedInstance(), kTagChallengeActionLayer); },
     kTagChallengeActionLayer},
    {"TowerEntrance",
     {},
     [](SteadyCity& s) { s.add<ChallengeBeginLayer>(kTagChallengeBeginLayer); },
     kTagChallengeBeginLayer},
    {"TeamFight", {}, [](SteadyCity& s) { s.add<TeamFightLayer>(kTagTeamFightLayer); }, kTagTeamFightLayer},
    {"TeamDeployment",
     {},
     [](SteadyCity& s) { s.add<TeamFightDeployArmyLayer>(kTagTeamFightDeployArmyLayer); },
     kTagTeamFightDeployArmyLayer},
    {"TeamMemberMenu",
     {},
     [](SteadyCity& s) {
         // The member is a local of the opener, and the menu is built from it by initView while it
         // still exists, before the menu is placed.
         _MemberData member;
         member.name = "Aldric";
         member.level = 30;
         TeamMemberMenuLayer* menu = TeamMemberMenuLayer::create();
         menu->initView(member);
         s.place(menu, kTagTeamMemberMenuLayer);
     },
     kTagTeamMemberMenuLayer},
    {"Rankings",
     {},
     [](SteadyCity& s) {
         // The order matters: the answers are made ready, then the layer is added, then its
         // requests are answered. Were they answered later, the list's rows could arrive after the
         // tenth frame and be taken for growth.
         s.serveRankings();
         s.add<RankLayer>(kTagRankLayer);
         s.answerWebRequests();
     },
     kTagRankLayer},
    {"UseItem",
     {},
     [](SteadyCity& s) {
         UseItemLayer* popup = UseItemLayer::create();
         // As in the MonsterDetails row, the touch settings come before the popup is placed; the
         // items follow once it is in the scene.
         popup->setMenuTouchPri(-138, true, true);
         s.place(popup, kTagUseItemLayer, 99);
         popup->setInfoByItem({20102, 20103}, false);
     },
     kTagUseItemLayer},
    {"RankedProfile",
     {},
     [](SteadyCity& s) { s.place(FriendInfoDialog::create(engine::Point(240, 160)), kTagFriendInfoDialog, 99); },
     kTagFriendInfoDialog},
    {"CardFlip", {}, [](SteadyCity& s) { s.add<CardsRewardsView>(kTagCardsRewardsView, 10); }, kTagCardsRewardsView},
    {"GoldenEgg", {}, [](SteadyCity& s) { s.add<GoldenEggView>(kTagGoldenEggView); }, kTagGoldenEggView},
    {"Liveness", {}, [](SteadyCity& s) { s.add<ActivityView>(kTagActivityView); }, kTagActivityView},
    {"Altar", {}, [](SteadyCity& s) { s.add<WarAltarView>(kTagWarAltarView); }, kTagWarAltarView},
    {"WarSoulHall", {}, [](SteadyCity& s) { s.add<WarSouleView>(kTagWarSouleView); }, kTagWarSouleView},
    {"Pound", {}, [](SteadyCity& s) { s.add<WarPoundView>(kTagWarPoundView); }, kTagWarPoundView},
    {"PetAtlas", {}, [](SteadyCity& s) { s.add<WarMapView>(kTagWarMapView, 99); }, kTagWarMapView},
    {"PetPickList", {}, [](SteadyCity& s) { s.add<PetSelectListView>(kTagPetSelectListView); }, kTagPetSelectListView},
    {"PetAppointment", {}, [](SteadyCity& s) { s.add<PetAppointView>(kTagPetAppointView, 99); }, kTagPetAppointView},
    {"PetDetails", {}, [](SteadyCity& s) { s.add<PetDetailsView>(kTagPetDetailsView); }, kTagPetDetailsView},
    {"WarSoulList", {}, [](SteadyCity& s) { s.add<WarSouleListView>(kTagWarSouleListView); }, kTagWarSouleListView},
    {"PetBuildingExplained",
     {},
     [](SteadyCity& s) {
         PetExplainView* popup = PetExplainView::create();
         // Both calls come before the popup is placed, so it enters the scene complete, with its
         // texts and its data.
         popup->initView("Pound", "Opens at level 34");
         popup->initData(49006, 49004, 49002);
         s.place(popup, kTagPetExplainView);
     },
     kTagPetExplainView},
    {"ResourceProtection", [](SteadyCity& s) { s.build(5, 1005, 2); },
     [](SteadyCity& s) { s.building<ResourceProtectLayer>(kTagResourceProtectLayer, 5); }, kTagResourceProtectLayer},
    {"SkyCityEntrance", {}, [](SteadyCity& s) { s.add<SkyCityView>(kTagSkyCityView); }, kTagSkyCityView},
    {"SkyCityFloors",
     {},
     [](SteadyCity& s) { s.place(SkyCityActionView::GetsharedInstance(), kTagSkyCityActionView); },
     kTagSkyCityActionView},
    {"SkyCityFloorDetails",
     {},
     [](SteadyCity& s) {
         // A shared instance has to go through `place`, because `add` would create a second object
         // that the class's other users don't know of.
         SingleBattleDataView* view = SingleBattleDataView::GetsharedInstance();
         // The floor is chosen before the popup enters the scene, so no frame is drawn without its
         // data.
         view->initData(3);
         s.place(view, kTagSingleBattleDataView, 99);
     },
     kTagSingleBattleDataView},
    {"Password", {}, [](SteadyCity& s) { s.add<UpdatePasswd>(kTagUpdatePasswd); }, kTagUpdatePasswd},
    {"BatchSale",
     {},
     [](SteadyCity& s) {
         // The storage must hold the goods before the popup asks for them. Five are added and
         // initData names the same five, so the popup can offer the whole stack.
         s.storage()->AddGood(20200, 5);
         s.add<BatchSaleView>(kTagBatchSaleView)->initData(20200, 5);
     },
     kTagBatchSaleView},
    {"BatchUse",
     {},
     [](SteadyCity& s) {
         // Each row has a new session, so the goods that the BatchSale row added are not here and
         // have to be added again.
         s.storage()->AddGood(20200, 5);
         s.add<BatchUseItemView>(kTagBatchUseItemView)->initData(20200, 5);
     },
     kTagBatchUseItemView},
    {"AccountBinding", {}, [](SteadyCity& s) { s.add<AccountBindLayer>(kTagAccountBindLayer); }, kTagAccountBindLayer},
    {"SummonedPet",
     {},
     [](SteadyCity& s) { s.add<PetSummonSingleShow>(kTagPetSummonSingleShow, 99); },
     kTagPetSummonSingleShow},
    {"SynthesisResult",
     {},
     [](SteadyCity& s) { s.add<WarSynTheticSingleShow>(kTagWarSynTheticSingleShow, 99); },
     kTagWarSynTheticSingleShow},
    {"CharacterCreation",
     {},
     [](SteadyCity& s) { s.add<CreateCharactros>(kTagCreateCharactros, 99); },
     kTagCreateCharactros},
    {"NoviceGuide", [](SteadyCity& s) { s.newGuide(); }, [](SteadyCity&) {}, kTagNoviceGuide},
    {"SummonAnimation",
     {},
     [](SteadyCity& s) {
         PetAnimationShowView* player = PetAnimationShowView::create();
         // Sets how long the row lives: 2 s of delay and 1.2 s more make 3.2 s, or 96 frames of
         // 1/30 s. The player is thus still there at the 10th frame and gone by the 120th, at 4 s.
         // A delay of 2.8 s or more would reach that last frame and fail the row.
         player->setDelay(2);
         player->setSound("Sound_Android/SummonSuc.ogg", 1.8f);
         const engine::Point centre(240, 160);
         player->initView("petEgg1.png", centre, 1.8f, "PetSummonAnimation", centre, 1.8f);
         s.place(player, kTagPetAnimationShowView, 99);
         // Started only after the player has been placed, so the animation's time runs from its
         // first frame in the scene.
         player->showAnimation();
     },
     kTagPetAnimationShowView,
     "the animation plays for its delay and 1.2 s and then takes itself away"},
};

// Makes one test of each row, so a new screen needs only a new row. A single row can be run alone
// with a gtest filter on its name. The prefix Screens can be shared by the four tables because
// their suites differ.
INSTANTIATE_TEST_SUITE_P(Screens, SteadyCity, testing::ValuesIn(kCityRows), rowName<SteadyCity>);

// The using declarations open the session's farm helpers to the row lambdas, which stand outside
// the class.
class SteadyFarm : public SteadySession<testing_support::FarmSession, SteadyFarm> {
public:
    using FarmSession::enterFarm;
    using FarmSession::enterFriendFarm;
    using FarmSession::farmScreen;
};

using FarmRow = Row<SteadyFarm>;

TEST_P(SteadyFarm, KeepsItsNodeCount) {
    // No `enter` is passed: a row chooses between the player's own farm and a friend's, so
    // entering is part of its opener.
    runRow<SteadyFarm>(*this, GetParam());
}

// The own farm and the friend's are shown under the same tag; the rows differ in the way the scene
// is entered. The other two rows enter the own farm first and open their screen over it.
const FarmRow kFarmRows[] = {
    {"Farm", {}, [](SteadyFarm& s) { s.enterFarm(); }, kTagCCFarm},
    {"FriendsFarm", {}, [](SteadyFarm& s) { s.enterFriendFarm(); }, kTagCCFarm},
    {"FarmNews",
     {},
     [](SteadyFarm& s) {
         // The farm comes first for two reasons: the news is added to the scene that is current
         // then, and farmScreen() below has a farm to give only once it is shown.
         s.enterFarm();
         ccFarmInfo* news = ccFarmInfo::create();
         // The news gets its farm before it is placed, so that it already knows the farm when it
         // enters the scene.
         news->setFarm(s.farmScreen());
         s.place(news, kTagccFarmInfo, 1);
     },
     kTagccFarmInfo},
    {"GoldMine",
     {},
     [](SteadyFarm& s) {
         // Entering the farm after adding the screen would leave the screen in the scene that the
         // farm replaces, and the tag would not be found.
         s.enterFarm();
         s.add<GoldFieldView>(kTagGoldFieldView);
     },
     kTagGoldFieldView},
};

INSTANTIATE_TEST_SUITE_P(Screens, SteadyFarm, testing::ValuesIn(kFarmRows), rowName<SteadyFarm>);

// The world rows differ mostly in the layer they put over the same map, so the shared opening is a
// helper here.
class SteadyWorld : public SteadySession<testing_support::WorldMapSession, SteadyWorld> {
public:
    // The world map shown, then a new screen added over it under its tag.
    template <class Screen> Screen* show(int tag, int z) {
        // The map's scene has to be the current one before the layer is added, since `add` puts it
        // into whatever scene is current.
        enterWorldMap();
        return add<Screen>(tag, z);
    }
    using WorldMapSession::cacheProfile;
    using WorldMapSession::enterWorldMap;
};

using WorldRow = Row<SteadyWorld>;

TEST_P(SteadyWorld, KeepsItsNodeCount) {
    // Each opener enters the world map itself, directly or through `show`, so nothing is passed to
    // enter it here.
    runRow<SteadyWorld>(*this, GetParam());
}

// The player's own cell, from which the neighbours are placed and on which the relocation and
// finder screens are set.
constexpr int kOwnX = testing_support::kOwnCellX;
constexpr int kOwnY = testing_support::kOwnCellY;

// Two neighbours of the player on the map.
void neighbours(SteadyWorld&) {
    // The profiles are cached before the map is entered, since the rows give this function as
    // `before`. The neighbours stand two cells away along one axis and three along the other, so
    // neither shares a cell with the player or with each other.
    SteadyWorld::cacheProfile(601, kOwnX + 2, kOwnY, 3, 1, 1, "Bo");
    SteadyWorld::cacheProfile(602, kOwnX, kOwnY + 3, 5, 2, 2, "Cy");
}

// Every row has the neighbours, so the map under a popup is the same populated one as in the
// WorldMap row. The bookmarks are given an empty list as their answer, so that row checks the list
// without entries.
const WorldRow kWorldRows[] = {
    {"WorldMap", neighbours, [](SteadyWorld& s) { s.enterWorldMap(); }, kTagWorldMainLayer},
    {"Relocation", neighbours,
     [](SteadyWorld& s) { s.show<WorldRemoveLayer>(kTagWorldRemoveLayer, 2)->setCurrentCell(kOwnX, kOwnY); },
     kTagWorldRemoveLayer},
    {"WorldFinder", neighbours,
     [](SteadyWorld& s) { s.show<WorldMoveLayer>(kTagWorldMoveLayer, 89)->setCurrentCell(kOwnX, kOwnY); },
     kTagWorldMoveLayer},
    {"Bookmarks", neighbours,
     [](SteadyWorld& s) { s.show<CollectionListLayer>(kTagCollectionListLayer, 89)->receiveInfo({}); },
     kTagCollectionListLayer},
};

INSTANTIATE_TEST_SUITE_P(Screens, SteadyWorld, testing::ValuesIn(kWorldRows), rowName<SteadyWorld>);

// The login scene of store channel 0 as launch shows it, its server list answered with two servers.
class SteadyLogin : public SteadySession<testing_support::GameSession, SteadyLogin> {
public:
    // The order matters: the transport and the shell's answers are ready before initMarket runs,
    // and the market is set up before its server list address is read to register the answer.
    void SetUp() override {
        GameSession::SetUp();
        // Installed before the login scene exists, so its first request already meets the prepared
        // answer instead of the network.
        http = testing_support::FakeHttpTransport::install();
        testing_support::ShellRecorder::answer("getAppVersionName", "1.9");
        testing_support::ShellRecorder::answer("getMarketType", "0");
        MarketAPI::GetSharedInstance()->initMarket();
        // The fields that both servers share, without braces or a comma at either end. Each
        // server's text stops after the comma that follows its Status; this is put in there and
        // the next piece closes the object.
        const std::string server = R"("Port":"8000","Web":"web.test","isMaintain":"0")";
        // The path token has to be a string literal, because it is joined to its neighbours at
        // compile time. The three braces at the end of the answer close the second server, the
        // server list and the whole object.
        http->answer("http://" + MarketConfigData::GetSharedInstance()->getServerListAddr() +
                         "/" GAME_SECRET_WEB_PATH_TOKEN "/krvphp/serverConfig.php",
                     R"({"serverList":{"server0":{"ID":"1","Name":"One","Ip":"10.0.0.1","Status":"1",)" + server +
                         R"(},"server1":{"ID":"2","Name":"Two","Ip":"10.0.0.2","Status":"0",)" + server + "}}}");
    }
    void TearDown() override {
        // The client drops the fake transport before the fixture gives up its own pointer to it,
        // so no later request can go to this test's answers.
        engine::HttpClient::getInstance()->setTransport(nullptr);
        http.reset();
        // The chosen server is kept in globals that outlive the fixture. They are cleared so that
        // the next test starts with no server chosen, the state the Login row depends on.
        LOGIN_PORT = 0;
        LOGIN_HOSTNAME.clear();
        LOGIN_WEBNAME.clear();
        // These shared instances outlive a test as well. Destroying them makes the next test build
        // new ones from its own answers.
        MarketConfigData::DestroyInstance();
        LanguageManage::DestoryIntance();
        // The base session goes last, in the reverse order of SetUp, so that it is still there
        // while the login's parts are taken down.
        GameSession::TearDown();
    }
    // The login scene replaces the running one, as at launch.
    void showLoginScene() {
        engine::Scene* scene = LoginManageScene::scene();
        // runWithScene starts the director with its first scene, while replaceScene needs one that
        // is running. Which of them applies depends on whether the session already shows a scene.
        if (engine::Director::shared()->getRunningScene())
            engine::Director::shared()->replaceScene(scene);
        else
            engine::Director::shared()->runWithScene(scene);
        // Lets the change of scene take effect before the row's opener runs, so that its screen is
        // added to the login scene and not to the one being replaced.
        driver->frames(2);
    }

    // Shared with the HTTP client while installed; TearDown first takes it from the client and
    // then resets this pointer.
    std::shared_ptr<testing_support::FakeHttpTransport> http;
};

using LoginRow = Row<SteadyLogin>;

TEST_P(SteadyLogin, KeepsItsNodeCount) {
    // All login rows open over the login scene, so it is shown here for each of them, and none
    // needs records beforehand.
    runRow<SteadyLogin>(*this, GetParam(), [this] { showLoginScene(); });
}

const LoginRow kLoginRows[] = {
    // The login screen opens the server list (tag 42) itself while no server is chosen.
    {"Login", {}, [](SteadyLogin&) {}, kTagLoginManageScene},
    {"RoleChoice",
     {},
     [](SteadyLogin& s) { s.place(CmbSvrSltView::create(), kTagCmbSvrSltView, 10); },
     kTagCmbSvrSltView},
    {"Maintenance",
     {},
     [](SteadyLogin&) { LoginNetModule::getSharedInstance()->showMaintainView(1, 600, "Back at noon"); },
     kTagLoginMaintainView},
    {"EmailLogin",
     {},
     [](SteadyLogin& s) {
         LoginInputView* form = LoginInputView::create();
         // The form carries its tag itself, and -1 is passed when it is placed. The row can find
         // the form only as long as adding it with -1 leaves the tag set here in place.
         form->setTag(kTagLoginInputView);
         s.place(form, -1, 5);
     },
     kTagLoginInputView},
};

// Each row gets its own SetUp and TearDown, so a server chosen or an instance made in one row does
// not carry over to the next.
INSTANTIATE_TEST_SUITE_P(Screens, SteadyLogin, testing::ValuesIn(kLoginRows), rowName<SteadyLogin>);

} // namespace
