// The bridge's special sites: the arena, the dungeon tower and the battlefield behind their lord levels, the pet
// buildings and the sky city from level 34 (the locked popup below it), and the sound each plays; the building
// screens' openers, which open nothing once the open building has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetExplainView/PetExplainView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAltarView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarPoundView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

using main_view::localized;
using testing_support::sentCommandNames;

namespace city_testing {
namespace {

const char kClick[] = "Sound_Android/click.ogg";

// Each test sets the lord's level, taps a site and then looks at four traces: the open screen, the
// alert, the commands sent and the sounds played. These pile up from tap to tap, so clear() is
// needed between steps that are checked separately.
class CityBridge : public CityProtocolTest {
protected:
    void SetUp() override {
        CityProtocolTest::SetUp();
        enter();
    }
    // Writes the level straight into the lord's data, so a test can stand just below or on a gate.
    void lordLevel(int level) { hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5301, level); }
    // A tap on the site as the map hands it to the city scene module.
    void tapSite(int site) {
        // The point and the 0.5f are the same for every tap; the tests vary nothing but the site.
        ModuleManager::GetInstance()->GetBuildSceneModule()->touchesEndedwithEvent(site, engine::Point(10, 20), 0.5f);
    }
    // Gives null when no layer has this tag, which the tests use to prove that a screen did not
    // open.
    static engine::Node* screen(int tag) { return GeneralLayerManager::getInstance()->GetUILayerByTag(tag); }
    static bool challengeRegistered() {
        const std::vector<CmdHandleDelegate*>& delegates = SocketManage::Instance()->getDelegates();
        // The list holds base-class pointers, so the module is converted to that type before the
        // addresses are compared.
        return std::find(delegates.begin(), delegates.end(),
                         static_cast<CmdHandleDelegate*>(ChallengeNetModule::GetsharedInstance())) != delegates.end();
    }
    // Empties the recorded commands and sounds, stops the busy indicator and closes the alert.
    // Open screens stay, and some tests rely on finding them afterwards.
    void clear() {
        testing_support::ShellRecorder::clear();
        engine::AudioEngine::shared()->clearCalls();
        CustomIndicator::sharedInstance()->StopRunning();
        closeAlert();
    }
};

// An ordinary building is opened first so the bridge holds a record. The arena tap then moves the
// current index to 23 but must leave that record alone. No lord level is set here.
TEST_F(CityBridge, TheArenaOpensWithoutAGateAndKeepsTheOpenBuildingRecord) {
    BuildStruct* hall = build(1, 1001, 3);
    tapSite(1);
    ASSERT_EQ(CityBuildViewConnect::GetsharedInstance()->GetOpenBuildStruct(), hall);
    // The building's menu is closed and the sounds are dropped, so the single click checked at the
    // end belongs to the arena.
    GeneralLayerManager::getInstance()->closeLayer(screen(kTagccBuildMenu), true);
    engine::AudioEngine::shared()->clearCalls();
    tapSite(23);
    ASSERT_NE(screen(kTagPlayerKillLayer), nullptr);
    EXPECT_NE(dynamic_cast<PlayerKillLayer*>(screen(kTagPlayerKillLayer)), nullptr);
    EXPECT_EQ(screen(kTagPlayerKillLayer)->getZOrder(), 2);
    EXPECT_EQ(CityBuildViewConnect::GetsharedInstance()->GetCurBuildIndex(), 23);
    EXPECT_EQ(CityBuildViewConnect::GetsharedInstance()->GetOpenBuildStruct(), hall)
        << "a special site reads no record";
    EXPECT_EQ(sounds(), std::vector<std::string>{kClick});
}

// Level 29 gives an alert and sends nothing; level 30 registers the challenge module, sends its
// request and stays busy until the answer arrives.
TEST_F(CityBridge, TheDungeonTowerOpensFromLordLevelThirty) {
    lordLevel(29);
    tapSite(24);
    EXPECT_EQ(alertText(), "地下城危机四伏,请30级以后再来挑战!");
    EXPECT_TRUE(sentCommandNames().empty());
    clear();

    lordLevel(30);
    tapSite(24);
    // The module has to be registered as a delegate to receive the answer to the request that the
    // same tap sends.
    EXPECT_TRUE(challengeRegistered());
    EXPECT_EQ(sentCommandNames(), std::vector<std::string>{"4122/1"});
    EXPECT_TRUE(busy());
    EXPECT_EQ(sounds(), std::vector<std::string>{kClick});

    // The challenge module's enter answer ends the indicator.
    CommandMessage answer(ChallengeNetModule::kTowerCommand);
    answer.PutAction(2);
    // The answer is turned into wire bytes and parsed again, so the handler gets a message as it
    // would come from the socket. The unique_ptr frees it after the handler has returned.
    std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(answer.GetCmd(), answer.CmdSize()));
    ChallengeNetModule::GetsharedInstance()->cmdHandle(received.get());
    EXPECT_FALSE(busy());
}

// Besides the gate between 69 and 70, this checks that a second tap finds the open layer by its
// tag and returns to the same object.
TEST_F(CityBridge, TheBattlefieldOpensFromLordLevelSeventyAndAnOpenOneIsKept) {
    lordLevel(69);
    tapSite(25);
    EXPECT_EQ(alertText(), "军团要塞危机四伏,请70级以后再来挑战!");
    EXPECT_EQ(screen(kTagTeamFightLayer), nullptr);
    clear();

    lordLevel(70);
    tapSite(25);
    engine::Node* teams = screen(kTagTeamFightLayer);
    ASSERT_NE(dynamic_cast<TeamFightLayer*>(teams), nullptr);
    tapSite(25);
    EXPECT_EQ(screen(kTagTeamFightLayer), teams);
}

TEST_F(CityBridge, ThePetBuildingsAndTheSkyCityOpenFromLevelThirtyFourWithTheirRequests) {
    lordLevel(34);
    const struct {
        int site;
        // A tag of 0 marks the sky city row, for which no screen is looked up, just the request
        // and the sound.
        int tag;
        std::vector<std::string> requests;
        bool click;
    } cases[] = {
        {26, kTagWarPoundView, {"4132/33"}, true},
        {27, kTagWarAltarView, {"4132/33", "4132/29"}, true},
        {29, kTagWarSouleView, {"4132/33", "4132/29"}, true}, // the hall opens its first tab with the click
        {28, 0, {"4133/1"}, true},
    };
    for (const auto& c : cases) {
        // Clears the traces of the previous site but leaves its screen open, since all three
        // screens are checked together after the loop.
        clear();
        tapSite(c.site);
        if (c.tag) {
            ASSERT_NE(screen(c.tag), nullptr) << c.site;
            EXPECT_EQ(screen(c.tag)->getZOrder(), 2);
        }
        EXPECT_EQ(sentCommandNames(), c.requests) << c.site;
        EXPECT_EQ(sounds(), c.click ? std::vector<std::string>{kClick} : std::vector<std::string>{}) << c.site;
        // Open already: the screen stays and the requests go again.
        if (!c.tag) continue;
        engine::Node* shown = screen(c.tag);
        // Just the command record is emptied here, so the requests compared below are those of the
        // second tap.
        testing_support::ShellRecorder::clear();
        tapSite(c.site);
        EXPECT_EQ(screen(c.tag), shown);
        EXPECT_EQ(sentCommandNames(), c.requests) << c.site;
    }
    EXPECT_NE(dynamic_cast<WarPoundView*>(screen(kTagWarPoundView)), nullptr);
    EXPECT_NE(dynamic_cast<WarAltarView*>(screen(kTagWarAltarView)), nullptr);
    EXPECT_NE(dynamic_cast<WarSouleView*>(screen(kTagWarSouleView)), nullptr);
    EXPECT_TRUE(challengeRegistered());
}

// One level below the gate, a tap shows a popup and does nothing else: no request, no pet screen,
// no registration of the challenge module.
TEST_F(CityBridge, BelowLevelThirtyFourThePetSitesExplainThemselves) {
    lordLevel(33);
    const struct {
        int site;
        const char* title;
        const char* text;
        std::array<int, 3> beasts;
    } cases[] = {
        {26, "Pound", "34级开启战兽栏建筑,可通过战兽栏武装你的战兽,任命它为你而战!", {49006, 49004, 49002}},
        {27,
         "Altar",
         "34级开启战兽祭坛建筑,包括战兽召唤、战兽献祭、战兽进阶、战兽合成等功能.更多战兽等你来召唤!谁又将主宰一切,"
         "成就王者霸业!",
         {49006, 49004, 49002}},
        {28,
         "Sky city",
         "34级开启天空城建筑,这里是通往天空的荣耀之地,在这里到处充满着危险,但也能获得稀有的战魂与战兽碎片!",
         {49001, 48002, 47001}},
        {29,
         "Souls",
         "34级开启战魂殿建筑,包括战魂分解、战魂强化等功能.战魂是战兽必不可少的装备.",
         {49006, 49004, 49002}},
    };
    for (const auto& c : cases) {
        clear();
        tapSite(c.site);
        auto* popup = dynamic_cast<PetExplainView*>(screen(kTagPetExplainView));
        ASSERT_NE(popup, nullptr) << c.site;
        EXPECT_EQ(popup->getZOrder(), 2);
        EXPECT_EQ(popup->getTitle(), c.title);
        // The text is compared after localization, while the title is compared as it stands in the
        // table.
        EXPECT_EQ(popup->getText(), localized(c.text));
        EXPECT_EQ(popup->getBeasts(), c.beasts);
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(popup->getBeastPanel(i), nullptr);
            // Each panel must carry the beast from the same position in the row, with -1 as the
            // second part of its id.
            EXPECT_EQ(popup->getBeastPanel(i)->getPetDateID(), ObjectID(c.beasts[static_cast<std::size_t>(i)], -1));
        }
        EXPECT_TRUE(sentCommandNames().empty()) << c.site;

        // With the popup open another pet site changes nothing.
        tapSite(c.site == 26 ? 27 : 26);
        // The same object with the same title shows that the second tap neither replaced the popup
        // nor refilled it.
        EXPECT_EQ(screen(kTagPetExplainView), popup);
        EXPECT_EQ(popup->getTitle(), c.title);
        // Without closing it the next row would fail, because a tap on another pet site does
        // nothing while a popup is open.
        GeneralLayerManager::getInstance()->closeLayer(popup, true);
    }
    EXPECT_EQ(screen(kTagWarPoundView), nullptr);
    EXPECT_FALSE(challengeRegistered());
}

TEST_F(CityBridge, TheLockedPopupClosesWithItsButton) {
    lordLevel(1);
    tapSite(26);
    auto* popup = dynamic_cast<PetExplainView*>(screen(kTagPetExplainView));
    ASSERT_NE(popup, nullptr);
    // The handler is called directly with a null sender, so it must not depend on the button that
    // was pressed.
    popup->closeBtnPressed(nullptr);
    EXPECT_EQ(screen(kTagPetExplainView), nullptr);
}

// A screen opener can be called after its building was demolished. Every opener must then find no
// record, log its name and open nothing, instead of using a record that has gone.
TEST_F(CityBridge, AnOpenerOfABuildingThatHasGoneOpensNoScreen) {
    const struct {
        const char* opener;
        // A pointer to the member function lets one loop run all the openers. The name beside it
        // is needed as text for the expected log line.
        void (CityBuildViewConnect::*open)();
        int buildId, tag;
    } openers[] = {
        {"OpenMilitaryCenter", &CityBuildViewConnect::OpenMilitaryCenter, 1001, kTagMilitaryCenterLayer},
        {"OpenCity_Wall", &CityBuildViewConnect::OpenCity_Wall, 1002, kTagCityWallLayer},
        {"OpenResident", &CityBuildViewConnect::OpenResident, 1003, kTagDwellingsLayer},
        {"OpenBarback", &CityBuildViewConnect::OpenBarback, 1004, kTagBarracksLayer},
        {"OpenWarehouse", &CityBuildViewConnect::OpenWarehouse, 1005, kTagWarehouseLayer},
        {"OpenMarket", &CityBuildViewConnect::OpenMarket, 1006, kTagMarketLayer},
        {"OpenResearch", &CityBuildViewConnect::OpenResearch, 1007, kTagInstitueLayer},
        {"OpenBlacksmith", &CityBuildViewConnect::OpenBlacksmith, 1009, kTagBlacksmithLayer},
    };
    CityBuildViewConnect* bridge = CityBuildViewConnect::GetsharedInstance();
    for (const auto& o : openers) {
        SCOPED_TRACE(o.opener);
        // Site 2 is used again for each row; it is free because the demolition in the previous
        // round emptied it.
        build(2, o.buildId, 2);
        tapSite(2);
        // Makes sure the bridge really holds the record first; otherwise the null after the
        // demolition would prove nothing.
        ASSERT_EQ(bridge->GetOpenBuildStruct(), city->GetCityBuildInfo(0, 2));
        GeneralLayerManager::getInstance()->closeLayer(screen(kTagccBuildMenu), true);
        // The answer removes the building from the city, and the bridge has to let go of its
        // pointer at the same time, which the two checks below confirm separately.
        siteAnswerLands(8, 2); // an earlier demolition's answer
        ASSERT_EQ(city->GetCityBuildInfo(0, 2), nullptr);
        EXPECT_EQ(bridge->GetOpenBuildStruct(), nullptr);
        // Drops the lines written by the tap and the demolition, so the message must come from the
        // opener called next.
        log->clear();
        (bridge->*o.open)();
        EXPECT_EQ(screen(o.tag), nullptr);
        EXPECT_TRUE(log->hasLine(std::string("CityBuildViewConnect::") + o.opener +
                                 ": no open building stands, no screen opens"));
    }
}

} // namespace
} // namespace city_testing
