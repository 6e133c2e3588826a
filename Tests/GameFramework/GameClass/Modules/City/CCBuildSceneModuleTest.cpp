/*
 * Runs the city scene's module in a test session and checks its results in the building records,
 * the tiles of the map layers, the bridge and the log. A test normally places its buildings and
 * timers first, then calls enter(), which opens the city and fetches the module, and only then
 * drives the module with updates, building changes, moves or taps. Pictures are compared across
 * three layers at once, so a tile left behind on the wrong layer fails a test as surely as a
 * missing one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameMapLayer/CityMap/CCCityShowLayer.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/Support/CitySession.h"

using engine::Point;
using testing_support::cityPictureGid;

namespace {

class CCBuildSceneModuleTest : public testing_support::CitySession {
protected:
    // Null until enter() has run, as is layer, so the tests use both only after that call.
    CCBuildSceneModule* module = nullptr;
    CityMapLayer* layer = nullptr;

    void enter() {
        letTheGuideCoverTheCity();
        layer = enterCity();
        ASSERT_NE(layer, nullptr);
        module = ModuleManager::GetInstance()->GetBuildSceneModule();
        ASSERT_NE(module, nullptr);
    }
    // Joins the tile ids of one cell as base/middle/senior, where 0 is an empty layer. A level 4
    // building gives "gid/0/0" and a level 12 one "0/gid/0".
    std::string pictures(int column, int row) const {
        return std::to_string(gidAt("ShowBaseCityLayer", column, row)) + "/" +
               std::to_string(gidAt("ShowMiddleCityLayer", column, row)) + "/" +
               std::to_string(gidAt("ShowSeniorCityLayer", column, row));
    }
};

TEST_F(CCBuildSceneModuleTest, EnteringTheCityMakesTheGrowthAndTimersAndBindsTheModelToTheMap) {
    // A module that has never entered a city: its show layer is there from the start, while the
    // growth, the timers and the map layer are still null.
    CCBuildSceneModule fresh;
    EXPECT_EQ(fresh.GetPropertyGrow(), nullptr);
    EXPECT_EQ(fresh.GetBuildingTimeModule(), nullptr);
    EXPECT_EQ(fresh.GetMapLayer(), nullptr);
    ASSERT_NE(fresh.GetShowLayer(), nullptr);

    build(1, 1001, 4);
    enter();
    EXPECT_NE(module->GetPropertyGrow(), nullptr);
    EXPECT_NE(module->GetBuildingTimeModule(), nullptr);
    EXPECT_EQ(module->GetDataManager(), hub);
    EXPECT_EQ(module->GetMapLayer(), layer);
    EXPECT_EQ(module->GetShowLayer()->GetMapLayer(), layer);
    EXPECT_EQ(pictures(10, 10), std::to_string(cityPictureGid(1001, 0)) + "/0/0");

    module->ClearData();
    EXPECT_EQ(module->GetPropertyGrow(), nullptr);
    EXPECT_EQ(module->GetBuildingTimeModule(), nullptr);
    EXPECT_EQ(module->GetMapLayer(), nullptr);
    // The show layer itself outlives ClearData and only lets go of the map, so it can be bound
    // again on a later entry.
    EXPECT_EQ(module->GetShowLayer()->GetMapLayer(), nullptr);
    module->Update(); // without its parts it only counts the group buys down
}

TEST_F(CCBuildSceneModuleTest, TheGameSecondMovesTheAnimationsTheTimersAndTheGroupBuysOn) {
    build(3, 1003, 2, 1);
    addBuildingTimer(1003, 3, 2, 5);
    GroupInfo* offer = new GroupInfo();
    offer->secondsLeft = 10;
    hub->GetGroupBuyManage()->setGroupBuyInfo(offer);
    enter();
    // One call stands for one second: the building timer goes from 5 to 4 and the group buy from
    // 10 to 9.
    module->Update();
    EXPECT_EQ(city->GetBuildTimeByTag(TimeType_Build, 0, 3)->remaining, 4);
    EXPECT_EQ(offer->secondsLeft, 9);
    EXPECT_NE(tileMap()->getChildByTag(103), nullptr);
}

TEST_F(CCBuildSceneModuleTest, BuildingChangesRedrawOnlyWhereTheLevelCrossesAMultipleOfTen) {
    BuildStruct* nine = build(1, 1001, 9);
    BuildStruct* ten = build(2, 1003, 10);
    enter();
    // An upgrade draws the level being reached: 9 becomes 10, so the picture leaves the base layer
    // for the middle one, index 0 to 1.
    module->ModifyBuildAt(nine, BuildStatus_Upgrade);
    EXPECT_EQ(pictures(10, 10), "0/" + std::to_string(cityPictureGid(1001, 1)) + "/0");
    // From 10 to 11 no multiple of ten is crossed, so the middle picture drawn on entry must still
    // be there.
    module->ModifyBuildAt(ten, BuildStatus_Upgrade);
    EXPECT_EQ(pictures(9, 15), "0/" + std::to_string(cityPictureGid(1003, 1)) + "/0");
    module->ModifyBuildAt(nine, BuildStatus_CancelUpgrade);
    EXPECT_EQ(pictures(10, 10), std::to_string(cityPictureGid(1001, 0)) + "/0/0") << "back to level 9's picture";
    EXPECT_NE(city->GetCityBuildInfo(0, 1), nullptr);
    // A status passed as a bare number must leave the building's record in place.
    module->ModifyBuildAt(ten, static_cast<BuildStatus>(7));
    EXPECT_NE(city->GetCityBuildInfo(0, 2), nullptr);

    // A new building: the module stores its own copy; the caller keeps the record it passed.
    BuildStruct fresh;
    fresh.buildIndex = 4;
    fresh.buildId = 1004;
    fresh.state = 1;
    std::strcpy(fresh.startTime, kGameTimeText);
    fresh.duration = 60;
    module->ModifyBuildAt(&fresh, BuildStatus_NewBuild);
    BuildStruct* stored = city->GetCityBuildInfo(0, 4);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &fresh);
    EXPECT_EQ(stored->buildId, 1004);
    EXPECT_STREQ(stored->startTime, kGameTimeText);
    EXPECT_EQ(stored->duration, 60);
    EXPECT_EQ(pictures(14, 16), std::to_string(cityPictureGid(1004, 0)) + "/0/0");

    // Its cancellation (level 0) takes it off the map and out of the model; so does a demolition.
    module->ModifyBuildAt(stored, BuildStatus_CancelUpgrade);
    // Asked by site and not through stored, because the cancelled record is no longer in the
    // model.
    EXPECT_EQ(city->GetCityBuildInfo(0, 4), nullptr);
    EXPECT_EQ(pictures(14, 16), "0/0/0");
    module->ModifyBuildAt(city->GetCityBuildInfo(0, 2), BuildStatus_Demolish);
    EXPECT_EQ(city->GetCityBuildInfo(0, 2), nullptr);
    EXPECT_EQ(pictures(9, 15), "0/0/0");
}

TEST_F(CCBuildSceneModuleTest, AMoveRedrawsTheBuildingOnItsNewSiteAndASwapRedrawsBoth) {
    build(1, 1001, 4);
    build(2, 1003, 12);
    enter();
    // Site 1 is drawn at cell (10, 10) and site 5 at (28, 13), so the first must be cleared and
    // the second filled.
    module->MoveBuild(1, 5); // onto an empty site
    EXPECT_EQ(city->GetCityBuildInfo(0, 1), nullptr);
    EXPECT_EQ(pictures(10, 10), "0/0/0");
    EXPECT_EQ(pictures(28, 13), std::to_string(cityPictureGid(1001, 0)) + "/0/0");
    // Site 5 now holds 1001 at level 4 and site 2 holds 1003 at level 12. They are drawn on
    // different layers, so each cell must lose its old tile on one layer and gain a new one on
    // another.
    module->MoveBuild(5, 2); // a swap
    EXPECT_EQ(pictures(28, 13), "0/" + std::to_string(cityPictureGid(1003, 1)) + "/0");
    EXPECT_EQ(pictures(9, 15), std::to_string(cityPictureGid(1001, 0)) + "/0/0");
    // With nothing to move, the call must return normally and create no record.
    module->MoveBuild(7, 8); // two empty sites
    EXPECT_EQ(city->GetCityBuildInfo(0, 7), nullptr);
}

TEST_F(CCBuildSceneModuleTest, ATapHandsTheSitesRecordOrNoneToTheBridge) {
    BuildStruct* hall = build(1, 1001, 4);
    enter();
    CityBuildViewConnect* bridge = CityBuildViewConnect::GetsharedInstance();
    module->touchesEndedwithEvent(1, Point(120, 80), 0.5f);
    EXPECT_EQ(bridge->GetCurBuildIndex(), 1);
    EXPECT_EQ(bridge->GetOpenBuildStruct(), hall);
    EXPECT_TRUE(log->hasLine("CityBuildViewConnect::OpenBuildView site=1 x=120.0 y=80.0 scale=0.50"));
    // The bridge still holds the record from the tap on site 1, so a null here shows that a tap on
    // an empty site replaces it.
    module->touchesEndedwithEvent(9, Point(0, 0), 0.5f);
    EXPECT_EQ(bridge->GetCurBuildIndex(), 9);
    EXPECT_EQ(bridge->GetOpenBuildStruct(), nullptr);
    module->touchesEndedwithEvent(23, Point(0, 0), 0.5f);
    EXPECT_EQ(bridge->GetCurBuildIndex(), 23);
    EXPECT_TRUE(log->hasLine("CityBuildViewConnect::OpenBuildView site=23 x=0.0 y=0.0 scale=0.50"));
}

} // namespace
