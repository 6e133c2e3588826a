// The construction screen: opened by a tap on an empty site with the dwellings chosen, the kinds' pictures, marks,
// badges and arrows, the chosen kind's details, and the build and close buttons.
#include <gtest/gtest.h>

#include <string>

#include "Engine/LabelBMFont.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ConstructionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityScreensFixture.h"

using engine::Color3B;
using main_view::localized;
using testing_support::bodyOf;

namespace city_screens {
namespace {

// Drives the construction screen through taps on an empty city site and checks what it draws,
// which steps it offers and which request it sends. A test places buildings, enters the city,
// stocks the four resources and taps a site; the screen it gets back is then read through its
// getters or tapped again. The stock has to be set before the tap, because the tests reopen the
// screen to see a changed stock. The spy behind steps() and offered() exists from enterCity() on,
// so neither may be called earlier.
const Color3B kRed(255, 0, 0), kText(204, 205, 153), kCost(230, 230, 180);

class Construction : public CityScreensTest {
protected:
    // Goes through the city module's own touch handler, the path a finger takes, instead of
    // creating the layer directly. The result is null when no layer of that type stands under the
    // tag, so a test that relies on the screen asserts it first.
    ConstructionLayer* tapEmptySite(int site) {
        ModuleManager::GetInstance()->GetBuildSceneModule()->touchesEndedwithEvent(site, engine::Point(100, 100),
                                                                                   0.44f);
        return screenAs<ConstructionLayer>(kTagConstructionLayer);
    }
    // Gives food, wood, metal and stone (5001 to 5004) the same amount. A test that needs one of
    // them short calls this first and then overrides that id, as with metal 39 after stock(1000).
    void stock(double each) {
        for (int id = 5001; id <= 5004; ++id)
            set(id, each);
    }
    // Whether the kind's button shows its own picture (a grey copy is a drawn sprite of no frame name).
    static bool normalPicture(ConstructionLayer* screen, int kind, const char* picture) {
        // A button image that is no sprite gives null from the cast and counts as "not the normal
        // picture", the same answer as a grey copy.
        auto* image = dynamic_cast<engine::Sprite*>(screen->getKindButton(kind)->getNormalImage());
        return image && image->getResourceName() == picture;
    }
    // A missing sprite gives an empty name, so the comparison with a frame name fails as an
    // ordinary expectation instead of dereferencing null.
    static std::string frameOf(engine::Sprite* sprite) { return sprite ? sprite->getResourceName() : ""; }
    static BuildKey* key(int id, int level) {
        auto* made = new BuildKey();
        made->id = id;
        made->level = level;
        return made;
    }
};

// Two dwellings stand, at levels 1 and 3, and the badge must read 2: it counts buildings and does
// not add up their levels (which would give 4).
TEST_F(Construction, ATapOnAnEmptySiteOpensItWithTheDwellingsChosen) {
    build(1, 1003, 1);
    build(2, 1003, 3);
    enterCity();
    stock(1000);
    set(5252, 20);
    ConstructionLayer* screen = tapEmptySite(7);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getZOrder(), 2);
    // An empty site has no building record, so the bridge must hold none while the site index is
    // kept in the pending building.
    EXPECT_EQ(CityBuildViewConnect::GetsharedInstance()->GetOpenBuildStruct(), nullptr);
    EXPECT_EQ(steps(), (std::vector<int>{3, 2, 21, 31}))
        << "the dwellings' step as the screen opens, then the bridge's";
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(screen->getPendingBuilding().buildIndex, 7);
    EXPECT_EQ(screen->getPendingBuilding().buildId, 1003);
    EXPECT_EQ(screen->getHighlight()->getPosition(), screen->getKindButton(1003)->getPosition());
    EXPECT_TRUE(screen->getHighlight()->isVisible());
    EXPECT_EQ(screen->getNameLabel()->getString(), std::string(localized("建筑名称:")) + "Dwellings");
    EXPECT_EQ(screen->getRequirementLabel()->getString(), std::string(localized("等级限制:")) + localized("无"));
    EXPECT_EQ(screen->getBaseTimeLabel()->getString(), std::string(localized("原始时间:")) + "00:01:00");
    // The 20 in property 5252 is a percentage on the building speed: 60 s × 100 / (100 + 20) = 50
    // s.
    EXPECT_EQ(screen->getRealTimeLabel()->getString(), std::string(localized("实际时间:")) + "00:00:50");
    const char* costs[3] = {"40", "60", "80"}; // metal, stone, wood
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screen->getCostLabel(i)->getString(), costs[i]);
        // 1000 of each covers 40, 60 and 80, so the costs keep their normal colour.
        EXPECT_EQ(screen->getCostLabel(i)->getColor(), kCost);
    }
    EXPECT_TRUE(screen->getBuildButton()->isEnabled());
    EXPECT_EQ(screen->getDwellingsBadge()->getString(), "2");
    EXPECT_EQ(screen->getBarracksBadge()->getString(), "0");
    screen_test::expectTargetedHandler(screen, -128, true);

    // Another empty site while it is open keeps the screen and moves the current site on.
    EXPECT_EQ(tapEmptySite(9), screen);
    EXPECT_EQ(CityBuildViewConnect::GetsharedInstance()->GetCurBuildIndex(), 9);
}

// With nothing in stock a kind stays buildable when it costs nothing, as the market here. A kind
// of which one may stand is a third state: its picture stays normal and gets a mark, yet canBuild
// is false.
TEST_F(Construction, KindsThatCannotBeBuiltAreGreyAndABuiltOneOnlyKindIsMarked) {
    build(3, 1007, 1); // the institute stands: one only
    enterCity();
    stock(0);
    ConstructionLayer* screen = tapEmptySite(7);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(normalPicture(screen, 1003, "cons_residence.png"));
    EXPECT_FALSE(normalPicture(screen, 1005, "cons_warehouse.png"));
    EXPECT_FALSE(normalPicture(screen, 1004, "cons_barracks.png"));
    EXPECT_TRUE(normalPicture(screen, 1006, "cons_market.png")) << "no costs: it can be built";
    EXPECT_TRUE(normalPicture(screen, 1007, "cons_institute.png")) << "built already";
    EXPECT_TRUE(screen->isAlreadyBuilt(1007));
    // The normal picture and canBuild disagree here on purpose: the picture is grey for a kind
    // that can't be afforded, not for one that stands already.
    EXPECT_FALSE(screen->canBuild(1007));
    ASSERT_NE(screen->getAlreadyBuiltMark(1007), nullptr);
    EXPECT_EQ(frameOf(screen->getAlreadyBuiltMark(1007)), "alreadyBuild.png");
    EXPECT_EQ(screen->getAlreadyBuiltMark(1007)->getPosition(), engine::Point(335, 108));
    EXPECT_EQ(screen->getAlreadyBuiltMark(1006), nullptr);
    EXPECT_EQ(screen->getAlreadyBuiltMark(1005), nullptr);
    EXPECT_EQ(frameOf(screen->getFirstArrow()), "navRGray.png");
    EXPECT_EQ(frameOf(screen->getSecondArrow()), "navRDGray.png");
    EXPECT_FALSE(screen->getBuildButton()->isEnabled()) << "the dwellings cannot be built";

    // A grey kind can still be chosen; the built institute cannot be built again.
    tap(screen->getKindButton(1007));
    EXPECT_EQ(screen->getPendingBuilding().buildId, 1007);
    EXPECT_FALSE(screen->getBuildButton()->isEnabled());
    // The institute's tap offers 22. offered() searches from the first recorded step at each call,
    // so the later check for 22 and then 32 covers both taps in their order.
    EXPECT_TRUE(offered({22}));
    tap(screen->getKindButton(1004));
    EXPECT_TRUE(offered({22, 32}));
    EXPECT_EQ(screen->getHighlight()->getPosition(), engine::Point(65, 160));
    tap(screen->getKindButton(1006));
    // Choosing another kind decides the build button anew: it was off for the institute and comes
    // on for the market, which costs nothing.
    EXPECT_TRUE(screen->getBuildButton()->isEnabled());
}

// 500 of each is just enough: the dwellings ask for 500 food, which is why 499 blocks them in the
// test of the short food stock.
TEST_F(Construction, TheArrowsLightWhenTheDwellingsAndTheWarehouseCanBeBuilt) {
    enterCity();
    stock(500);
    ConstructionLayer* screen = tapEmptySite(7);
    EXPECT_EQ(frameOf(screen->getFirstArrow()), "navR.png");
    EXPECT_EQ(frameOf(screen->getSecondArrow()), "navRD.png");
}

TEST_F(Construction, RequirementsAndCostsTurnRedWhenTheyBlockAndAShortFoodStockBlocksUnseen) {
    build(1, 1001, 4);
    build(2, 1003, 3);
    // The text starts with the count of numbers that follow and goes on in pairs of kind and
    // level: 4 numbers, town hall (1001) at 5, dwellings (1003) at 3.
    LocalDataManage::GetIntance()->AddLimitProperty(key(1006, 1), {{5219, "4,1001,5,1003,3"}});
    enterCity();
    stock(1000);
    set(5003, 39); // metal short of the dwellings' 40
    ConstructionLayer* screen = tapEmptySite(7);
    // The colour is decided per resource: metal 39 is below 40 and turns red, while stone 1000
    // against 60 keeps the cost colour.
    EXPECT_EQ(screen->getCostLabel(0)->getColor(), kRed);
    EXPECT_EQ(screen->getCostLabel(1)->getColor(), kCost);
    EXPECT_EQ(screen->getRequirementLabel()->getColor(), kText);

    tap(screen->getKindButton(1006));
    EXPECT_EQ(screen->getRequirementLabel()->getString(), std::string(localized("等级限制:")) + localized("需要") +
                                                              "Town hall " + localized("等级") + " 5, Dwellings " +
                                                              localized("等级") + " 3");
    // One unmet pair is enough to turn the whole line red: the dwellings stand at the level 3
    // asked for, the town hall at 4 misses its 5.
    EXPECT_EQ(screen->getRequirementLabel()->getColor(), kRed) << "the town hall is at 4";
    EXPECT_FALSE(screen->getBuildButton()->isEnabled());

    // Dwellings with everything shown paid for but too little food: not buildable, nothing red.
    set(5003, 1000);
    set(5001, 499);
    // A tap while the screen is open would return the same screen, so it is closed first and the
    // new one works out what can be built from the changed stock. The old pointer must not be used
    // after this.
    GeneralLayerManager::getInstance()->closeLayer(screen, true);
    screen = tapEmptySite(7);
    EXPECT_FALSE(screen->canBuild(1003));
    EXPECT_FALSE(screen->getBuildButton()->isEnabled());
    // The three labels show metal, stone and wood. Food has no label, so a disabled button with no
    // red cost is the expected picture.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(screen->getCostLabel(i)->getColor(), kCost);
    EXPECT_EQ(screen->getRealTimeLabel()->getString(), std::string(localized("实际时间:")) + "00:01:00")
        << "no bonus: the real time is the base time";
}

// The steps and the recorded commands and sounds are cleared after the barracks are chosen, so the
// later checks see what the build button alone causes.
TEST_F(Construction, BuildSendsTheKindOnTheTappedSiteOffersItsStepsAndCloses) {
    enterCity();
    stock(1000);
    ConstructionLayer* screen = tapEmptySite(7);
    tap(screen->getKindButton(1004));
    spy->steps.clear();
    forgetSent();
    tap(screen->getBuildButton());
    const testing_support::SentCommand command = onlySent();
    EXPECT_EQ(command.action, 3u);
    // The body is compared byte for byte, so the order and width of the fields matter: player as
    // an int, a zero byte, the site as a byte, the kind as a short.
    EXPECT_EQ(command.body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kPlayer);
                  m.WriteByte(0);
                  m.WriteByte(7);
                  m.WriteShort(1004);
              }));
    EXPECT_EQ(steps(), (std::vector<int>{4, 23, 33}));
    // The local variable named screen hides the fixture's lookup function, so the call has to be
    // qualified with the class.
    EXPECT_EQ(CityScreensTest::screen(kTagConstructionLayer), nullptr);
    EXPECT_EQ(clicks(), 1);
}

// No stock is set, since closing does not depend on what can be built.
TEST_F(Construction, CloseEndsTheScreenWithoutARequest) {
    enterCity();
    ConstructionLayer* screen = tapEmptySite(7);
    forgetSent();
    tap(screen->getCloseButton());
    EXPECT_EQ(CityScreensTest::screen(kTagConstructionLayer), nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(clicks(), 1);
}

} // namespace
} // namespace city_screens
