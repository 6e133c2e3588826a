// The move mode of the city map: the arrows over the sites a building may move to, the taps that end the mode or
// change nothing, the question with the moving item's name and the move request it confirms, which moves only the
// building it asked about, to the target site as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tools/AssetBuilder/PlistValue.h"

using assetbuilder::PlistValue;
using engine::Point;
using testing_support::bodyOf;

namespace {

// Drives the city map through its move mode: setMoveBuildFrom names the source, a tap or
// selectBuildTo names the target, and the outcome is read from the arrows, the alert and the sent
// commands. The fixture puts building 1001 on site 1 and 1003 on site 5 before the scene opens, so
// there are occupied as well as empty targets. An accepted target ends the mode at once, but the
// request leaves only on the alert's OK, so it has to fit the city as it stands by then.
class CityMoveMode : public city_testing::CityProtocolTest {
protected:
    void SetUp() override {
        CityProtocolTest::SetUp();
        // The frames, the item's name and both buildings have to be in place before enter(). The
        // dictionary is loaded after its plist is written, or the question would lack the name
        // "Mover".
        screen_test::addFrame("arr_down_1.png", 10, 12);
        screen_test::addFrame("arr_down_2.png", 10, 12);
        screen_test::addFrame("button.png", 40, 20);
        screen_test::addFrame("al_alert.png", 255, 115);
        assets->write("LocalPlist/ProDescribe.plist",
                      PlistValue::dictionary().set("20124", PlistValue::dictionary().set("Name", "Mover")));
        LocalDataManage::GetIntance()->InitLocalDictionary();
        build(1, 1001, 3);
        build(5, 1003, 2);
        enter();
        map = layer->GetCitySceneMap();
        ASSERT_NE(map, nullptr);
    }
    // An arrow is found by its tag, 2100 plus the site number: site 12 answers to 2112. The scan
    // runs to 29, past the last eligible site 21, so a stray arrow on a special site breaks the
    // comparison with eligibleBut.
    std::vector<int> arrows() const {
        std::vector<int> sites;
        for (int i = 1; i <= 29; ++i)
            if (map->getChildByTag(i + 2100)) sites.push_back(i);
        return sites;
    }
    Point siteOnScreen(int index) const {
        return map->convertToWorldSpace(layer->ConvertBuildIndexToMapPosition(index));
    }
    // Sites 1 to 21 without 8 and the source, so 21 − 2 = 19 for source 5. They rise as in
    // arrows(), which lets the two vectors be compared directly.
    static std::vector<int> eligibleBut(int source) {
        std::vector<int> sites;
        for (int i = 1; i <= 21; ++i)
            if (i != 8 && i != source) sites.push_back(i);
        return sites;
    }

    static std::string question() {
        return CheckedFormat(CCLocalizedString::SharedIntance()->GetCCLocalizedString("是否使用%s,交换所选建筑", ""),
                             {"Mover"});
    }

    engine::TMXTiledMap* map = nullptr;
};

TEST_F(CityMoveMode, TheSourceSiteShowsArrowsOverEveryOtherMovableSite) {
    layer->setMoveBuildFrom(5);
    EXPECT_TRUE(layer->IsMoveMode());
    EXPECT_EQ(arrows(), eligibleBut(5));
    EXPECT_EQ(arrows().size(), 19u);
    for (int i : eligibleBut(5)) {
        auto* arrow = dynamic_cast<engine::Sprite*>(map->getChildByTag(i + 2100));
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getZOrder(), 102);
        EXPECT_EQ(arrow->getResourceName(), "arr_down_1.png");
        EXPECT_FLOAT_EQ(arrow->getScale(), 2);
        EXPECT_EQ(arrow->getPosition(), layer->ConvertBuildIndexToMapPosition(i) + Point(89, 60)) << i;
        EXPECT_EQ(arrow->numberOfRunningActions(), 1u);
    }
    // The arrows bob 10 points up and back, a second in all.
    auto* arrow = map->getChildByTag(1 + 2100);
    const Point start = arrow->getPosition();
    driver->runFor(0.5);
    EXPECT_NEAR(arrow->getPositionY(), start.y + 10, 0.5);
    driver->runFor(0.5);
    EXPECT_NEAR(arrow->getPositionY(), start.y, 0.5);
}

TEST_F(CityMoveMode, TapsOnTheWallSiteEightAndTheSpecialSitesChangeNothing) {
    layer->setMoveBuildFrom(5);
    // The nine sites are tried without restarting the mode, so a tap that ended it or removed an
    // arrow fails at the site named in the message.
    for (int site : {8, 22, 23, 24, 25, 26, 27, 28, 29}) {
        layer->selectBuildTo(site);
        EXPECT_TRUE(layer->IsMoveMode()) << site;
        EXPECT_EQ(arrows().size(), 19u) << site;
    }
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(testing_support::sentCommands().empty());
}

// The source carries no arrow, yet a tap on it is not ignored like one on site 8: it is a way out
// of the mode.
TEST_F(CityMoveMode, TheSourceAgainEndsTheModeWithoutAQuestion) {
    layer->setMoveBuildFrom(5);
    layer->selectBuildTo(5);
    EXPECT_FALSE(layer->IsMoveMode());
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(alertText(), "");
}

TEST_F(CityMoveMode, ATappedSiteEndsTheModeAndItsConfirmationSendsTheMove) {
    layer->setMoveBuildFrom(5);
    // Site 1 holds building 1001, so this request exchanges two buildings. The tap goes through
    // the map's own touch handling, which selectBuildTo would bypass.
    driver->tap(siteOnScreen(1));
    EXPECT_FALSE(layer->IsMoveMode());
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(layer->GetMoveTo(), 1);
    const char* question = CCLocalizedString::SharedIntance()->GetCCLocalizedString("是否使用%s,交换所选建筑", "");
    EXPECT_EQ(alertText(), CheckedFormat(question, {"Mover"}));
    EXPECT_NE(alertText().find("Mover"), std::string::npos);
    EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirmCancel);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccBuildMenu), nullptr)
        << "a tap in the move mode opens no menu";

    // A second tap while the question is open reaches nothing.
    driver->tap(siteOnScreen(5));
    EXPECT_EQ(layer->GetMoveTo(), 1);
    // The mode is already off, so a tap that got past the alert would count as an ordinary one on
    // building 1003.
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccBuildMenu), nullptr);

    driver->tap(screen_test::centreOf(CustomAlertLayer::sharedInstance()->getConfirmButton()));
    const testing_support::SentCommand move = onlySent();
    EXPECT_EQ(move.action, 85u);
    // The wire order is the player as an int, a zero byte, then source 5 and target 1 as ints.
    EXPECT_EQ(move.body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kPlayer);
                  m.WriteByte(0);
                  m.WriteInt(5);
                  m.WriteInt(1);
              }));
}

// Nothing was built on site 12, so a target need not hold a building. The mode ended when the site
// was chosen, not when the question is answered.
TEST_F(CityMoveMode, AnEmptyEligibleSiteIsAskedForAndCancelLeavesTheModeOff) {
    layer->setMoveBuildFrom(5);
    layer->selectBuildTo(12);
    EXPECT_NE(alertText(), "");
    driver->tap(screen_test::centreOf(CustomAlertLayer::sharedInstance()->getCancelButton()));
    EXPECT_FALSE(layer->IsMoveMode());
    EXPECT_TRUE(testing_support::sentCommands().empty());
}

TEST_F(CityMoveMode, LoadingTheMapEndsTheMode) {
    layer->setMoveBuildFrom(5);
    layer->LoadMapInfo();
    EXPECT_FALSE(layer->IsMoveMode());
}

// The roads share one city and run in order. The first leaves 1001 on site 5 and 1003 on site 1;
// the second starts from site 1 and loses that building; the third moves 1004 from site 7 and
// fills site 12, which is why the last road asks for site 13.
TEST_F(CityMoveMode, TheQuestionMovesTheBuildingItAskedAboutToTheSiteAsItWasOrNothing) {
    build(7, 1004, 1);
    // The menu's move button on the building of `from`, then the map's handling of a tap on `to`.
    const auto move = [this](int from, int to) {
        layer->setMoveBuildFrom(from);
        layer->selectBuildTo(to);
    };
    const auto answer = [this](unsigned short action, const testing_support::BodyWriter& body) {
        deliver(4104, action, body);
        tick();
    };
    // A road gives its name, the step that opens the question, the expected text, what lands while
    // it is open, the button tapped, the commands expected and a last check. The empty command
    // list means that OK sends nothing.
    const std::vector<testing_support::QuestionRoad> roads = {
        {"move mode, the building moved again while the first move's answer lands",
         [&] {
             move(5, 1);
             driver->tap(screen_test::centreOf(CustomAlertLayer::sharedInstance()->getConfirmButton()));
             ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4104/85"});
             CustomIndicator::sharedInstance()->StopRunning(); // another answer stops the shared indicator
             driver->runFor(0.4, 0.1);
             move(5, 12); // the dwellings still stand on site 5 in the city
         },
         question(),
         [&] {
             // This answers the first move and exchanges sites 5 and 1 while the second question,
             // about 1003 on site 5, is open.
             answer(86, [](CommandMessage& m) {
                 m.WriteByte(1);
                 m.WriteInt(5);
                 m.WriteInt(1);
             });
             // Without this exchange 1003 would still stand on site 5 and the road would not reach
             // the case it names.
             ASSERT_EQ(city->GetCityBuildInfo(0, 5)->buildId, 1001) << "the town hall now stands on site 5";
         },
         testing_support::QuestionRoad::Tap::Ok, {},
         [&] { EXPECT_TRUE(log->hasLine("CityMapLayer::pressAlertOK: building 1003 on site 5 is gone, nothing sent")); }},
        {"move mode, the building demolished while the move is asked",
         [&] { move(1, 12); }, question(),
         [&] { siteAnswerLands(8, 1); },
         testing_support::QuestionRoad::Tap::Ok, {},
         [&] { EXPECT_TRUE(log->hasLine("CityMapLayer::pressAlertOK: building 1003 on site 1 is gone, nothing sent")); }},
        {"move mode, the empty target site built on while the move is asked",
         [&] { move(7, 12); }, question(),
         [&] {
             // Building 1003 now stands on site 12. The source, 1004 on site 7, is untouched, so
             // the refusal comes from the target alone.
             answer(4, [](CommandMessage& m) {
                 m.WriteByte(1);
                 m.WriteByte(0);
                 m.WriteByte(12);
                 m.WriteShort(1003);
                 m.WriteString(kGameTimeText);
                 m.WriteInt(60);
             });
         },
         testing_support::QuestionRoad::Tap::Ok, {},
         [&] {
             // An empty site counts as building 0, so the site asked about as 0 and found as 1003
             // no longer matches.
             EXPECT_TRUE(
                 log->hasLine("CityMapLayer::pressAlertOK: site 12 holds building 1003 instead of 0, nothing sent"));
         }},
    };
    for (const auto& road : roads)
        testing_support::runQuestionRoad(road, *driver);

    // The other side: a move whose building and target stand as asked goes.
    testing_support::runQuestionRoad({"move mode, nothing lands meanwhile", [&] { move(7, 13); }, question(), {},
                                      testing_support::QuestionRoad::Tap::Ok, {"4104/85"}, {}},
                                     *driver);
}

} // namespace
