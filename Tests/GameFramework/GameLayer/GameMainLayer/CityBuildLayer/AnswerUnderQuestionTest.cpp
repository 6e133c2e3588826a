// The building menu, the header panel of the building screens and the construction screen while an answer that an
// earlier tap asked for lands: a demolition or a cancellation answer deletes the building a question or a press is
// about, or ends its work, and a construction answer fills the site the screen builds on. What the player answers
// then acts on the building as it stands, or on nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/TMXTiledMap.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ConstructionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ccBuildMenu.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/WarehouseLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityScreensFixture.h"
#include "Tests/Support/QuestionRoad.h"

using testing_support::QuestionRoad;

namespace city_screens {
namespace {

constexpr int kBarracksSite = 3, kUpgradedSite = 6, kConstructedSite = 7, kWarehouseSite = 5, kHallSite = 1;

class AnswerUnderQuestion : public CityScreensTest {
protected:
    static ccBuildMenu* menu() { return screenAs<ccBuildMenu>(kTagccBuildMenu); }
    // A tap on the building where the map draws it; the menu it opens.
    ccBuildMenu* tapBuilding(int site) {
        driver->tap(layer->GetCitySceneMap()->convertToWorldSpace(layer->ConvertBuildIndexToMapPosition(site)));
        return menu();
    }
    // Another answer (the city entry's group buy, say) stops the shared busy indicator while a request waits.
    static void anotherAnswerStopsTheIndicator() { CustomIndicator::sharedInstance()->StopRunning(); }
    // The menu's demolition or cancellation of the building, confirmed: its request goes and waits for its answer.
    void confirmOnTheMenu(int site) {
        ccBuildMenu* opened = tapBuilding(site);
        ASSERT_NE(opened, nullptr) << site;
        tap(opened->getCancelButton());
        confirmAlert();
        ASSERT_EQ(sent().size(), 1u);
        anotherAnswerStopsTheIndicator();
        driver->runFor(0.4, 0.1); // the alert's shrinking ends
    }
    // The menu's cancel button on the building again: its question.
    void askOnTheMenu(int site) {
        ccBuildMenu* opened = tapBuilding(site);
        ASSERT_NE(opened, nullptr) << site;
        tap(opened->getCancelButton());
    }
    // The building's screen entered from its menu, slid in.
    void enterScreen(int site) {
        ccBuildMenu* opened = tapBuilding(site);
        ASSERT_NE(opened, nullptr) << site;
        tap(opened->getEnterButton());
        driver->runFor(0.4, 0.1);
    }
    // The header panel of the screen under the tag, after the game seconds that let it see a running upgrade.
    UpgradeDestructLayer* panelOf(int tag, bool upgrading) {
        UpgradeDestructLayer* panel = nullptr;
        if (auto* hall = screenAs<MilitaryCenterLayer>(tag)) panel = hall->getUpgradeLayer();
        if (auto* store = screenAs<WarehouseLayer>(tag)) panel = store->getUpgradeLayer();
        for (int frame = 0; panel && frame < 60 && panel->isUpgrading() != upgrading; ++frame)
            driver->runFor(0.1, 0.1);
        return panel;
    }
    std::function<void()> expectLogged(const std::string& line) {
        return [this, line] { EXPECT_TRUE(log->hasLine(line)) << line; };
    }
};

TEST_F(AnswerUnderQuestion, AQuestionOfTheMenuOrTheHeaderPanelActsOnTheBuildingAsItStandsWhenAnswered) {
    build(kBarracksSite, 1004, 2);
    build(kUpgradedSite, 1003, 4, 1);
    addBuildingTimer(1003, kUpgradedSite, 4, 300);
    build(kConstructedSite, 1003, 0, 1);
    addBuildingTimer(1003, kConstructedSite, 0, 300);
    build(kWarehouseSite, 1005, 1);
    build(kHallSite, 1001, 3, 1);
    addBuildingTimer(1001, kHallSite, 3, 600);
    enterCity();

    const std::vector<QuestionRoad> roads = {
        {"building menu, a second demolition question while the first demolition's answer lands",
         [this] {
             confirmOnTheMenu(kBarracksSite);
             askOnTheMenu(kBarracksSite);
         },
         "拆除不返回任何资源,确定拆除?", [this] { siteAnswerLands(8, kBarracksSite); }, QuestionRoad::Tap::Ok, {},
         [this] {
             expectLogged("ccBuildMenu::alertDestructCommit: building 1004 on site 3 is gone, nothing sent")();
             EXPECT_EQ(menu(), nullptr);
         }},
        {"building menu, a second cancellation question while the first cancellation's answer lands",
         [this] {
             confirmOnTheMenu(kUpgradedSite);
             askOnTheMenu(kUpgradedSite);
         },
         "取消升级不会返回任何资源", [this] { siteAnswerLands(10, kUpgradedSite); }, QuestionRoad::Tap::Ok, {},
         [this] {
             expectLogged("ccBuildMenu::alertCancelCommit: building 1003 on site 6 is no longer built or upgraded, "
                          "nothing sent")();
             EXPECT_EQ(menu(), nullptr);
         }},
        {"building menu, a construction's cancellation asked again while the first one's answer removes it",
         [this] {
             confirmOnTheMenu(kConstructedSite);
             askOnTheMenu(kConstructedSite);
         },
         "取消升级不会返回任何资源", [this] { siteAnswerLands(10, kConstructedSite); }, QuestionRoad::Tap::Ok, {},
         expectLogged("ccBuildMenu::alertCancelCommit: building 1003 on site 7 is gone, nothing sent")},
        {"header panel of the warehouse, its demolition asked while the menu's demolition answer lands",
         [this] {
             confirmOnTheMenu(kWarehouseSite);
             enterScreen(kWarehouseSite);
             UpgradeDestructLayer* panel = panelOf(kTagWarehouseLayer, false);
             ASSERT_NE(panel, nullptr);
             tap(panel->getDestructButton());
         },
         "拆除不返回任何资源,确定拆除?", [this] { siteAnswerLands(8, kWarehouseSite); }, QuestionRoad::Tap::Ok, {},
         [this] {
             expectLogged("UpgradeDestructLayer::alertDestructCommit: building 1005 on site 5 is gone, nothing sent")();
             // The warehouse's screen closes at its next refresh.
             for (int frame = 0; frame < 40 && screen(kTagWarehouseLayer); ++frame)
                 driver->runFor(0.1, 0.1);
             EXPECT_EQ(screen(kTagWarehouseLayer), nullptr);
         }},
        {"header panel of the town hall, its cancellation asked while the menu's cancellation answer lands",
         [this] {
             confirmOnTheMenu(kHallSite);
             enterScreen(kHallSite);
             UpgradeDestructLayer* panel = panelOf(kTagMilitaryCenterLayer, true);
             ASSERT_NE(panel, nullptr);
             tap(panel->getDestructButton());
         },
         "取消升级不会返回任何资源", [this] { siteAnswerLands(10, kHallSite); }, QuestionRoad::Tap::Ok, {},
         expectLogged("UpgradeDestructLayer::alertCancelCommit: building 1001 on site 1 is no longer upgraded, "
                      "nothing sent")},
    };
    for (const QuestionRoad& road : roads)
        testing_support::runQuestionRoad(road, *driver);
}

TEST_F(AnswerUnderQuestion, APressOnTheMenuAfterItsBuildingHasGoneOpensAndSendsNothing) {
    hub->GetPlayStorageDataPointer()->AddGood(20124, 1);
    enterCity();
    const struct {
        const char* press;
        CCMenuItemButton* (ccBuildMenu::*button)() const;
    } presses[] = {
        {"pressBtnUpgrade", &ccBuildMenu::getUpgradeButton},
        {"pressBtnEnter", &ccBuildMenu::getEnterButton},
        {"pressBtnCancel", &ccBuildMenu::getCancelButton},
        {"pressBtnMove", &ccBuildMenu::getMoveButton},
    };
    const std::vector<int> screens = {kTagUpgradeConfirmLayer, kTagAccelerayedView, kTagBarracksLayer,
                                      kTagUseItemLayer};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.press);
        build(kBarracksSite, 1004, 2);
        ccBuildMenu* opened = tapBuilding(kBarracksSite);
        ASSERT_NE(opened, nullptr);
        forgetSent();
        siteAnswerLands(8, kBarracksSite); // an earlier demolition's answer
        ASSERT_EQ(city->GetCityBuildInfo(0, kBarracksSite), nullptr);
        ASSERT_EQ(menu(), opened) << "the answer leaves the menu open";
        log->clear();
        tap((opened->*p.button)());
        EXPECT_EQ(menu(), nullptr);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(alertText(), "");
        EXPECT_FALSE(layer->IsMoveMode());
        for (int tag : screens)
            EXPECT_EQ(screen(tag), nullptr) << tag;
        const char* outcome = p.button == &ccBuildMenu::getCancelButton ? "nothing is asked"
                              : p.button == &ccBuildMenu::getMoveButton ? "nothing moves"
                                                                         : "nothing opens";
        EXPECT_TRUE(log->hasLine(std::string("ccBuildMenu::") + p.press + ": building 1004 on site 3 is gone, " +
                                 outcome));
    }

    // The other side: with the building standing, each press acts.
    build(kBarracksSite, 1004, 2);
    tap(tapBuilding(kBarracksSite)->getMoveButton());
    EXPECT_TRUE(layer->IsMoveMode());
}

TEST_F(AnswerUnderQuestion, ABuildPressOnASiteAnEarlierConstructionFilledMeanwhileSendsNothing) {
    constexpr int kSite = 9;
    enterCity();
    for (int resource = 5001; resource <= 5004; ++resource)
        set(resource, 1000);
    // The construction answer: success, city 0, the site, the building, its start and duration.
    const auto built = [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteByte(0);
        m.WriteByte(static_cast<char>(kSite));
        m.WriteShort(1003);
        m.WriteString(kGameTimeText);
        m.WriteInt(60);
    };
    tapBuilding(kSite);
    auto* construction = screenAs<ConstructionLayer>(kTagConstructionLayer);
    ASSERT_NE(construction, nullptr);
    ASSERT_EQ(construction->getPendingBuilding().buildIndex, kSite);
    forgetSent();
    tap(construction->getBuildButton());
    EXPECT_EQ(sent(), std::vector<std::string>{"4104/3"}) << "the site stands empty: the request goes";
    anotherAnswerStopsTheIndicator();

    // The site is still empty in the city when tapped again; its construction's answer lands under the screen.
    tapBuilding(kSite);
    construction = screenAs<ConstructionLayer>(kTagConstructionLayer);
    ASSERT_NE(construction, nullptr);
    deliver(4104, 4, built);
    tick();
    ASSERT_NE(city->GetCityBuildInfo(0, kSite), nullptr);
    forgetSent();
    log->clear();
    tap(construction->getBuildButton());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(screen(kTagConstructionLayer), nullptr);
    EXPECT_TRUE(log->hasLine("ConstructionLayer::buildButtonPressed: site 9 holds building 1003 now, nothing sent"));
}

} // namespace
} // namespace city_screens
