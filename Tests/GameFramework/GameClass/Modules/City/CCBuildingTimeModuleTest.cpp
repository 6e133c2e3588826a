// The city's clock: timers counted down once a second and applied when they end (buildings, research, wall
// defences), several in one second newest first, a building timer whose site is empty dropped with a log; the
// city level lowered to what the civilization points reach.
#include <gtest/gtest.h>

#include <climits>

#include "GameFramework/GameClass/Modules/City/CCBuildingTimeModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityFixture.h"

namespace {

using city_testing::CityFixture;
using city_testing::kGameTimeText;

class CCBuildingTimeModuleTest : public CityFixture {
protected:
    void SetUp() override {
        CityFixture::SetUp();
        set(5010, 0); // no city level: the level check leaves it alone
    }
    void updates(int count) {
        CCBuildingTimeModule clock;
        for (int i = 0; i < count; ++i)
            clock.Update();
    }
    double lord(int id) const { return hub->GetLordDataManagePointer()->GetPlayerProperty(id); }
};

TEST_F(CCBuildingTimeModuleTest, ABuildingTimerThatEndsRaisesTheLevelWithItsAwardsAndEffects) {
    BuildStruct* dwellings = build(4, 1003, 2, 1);
    addBuildingTimer(1003, 4, 2, 3);
    set(5011, 100);
    set(5201, 2600);
    set(5250, 200);
    hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5303, 7);

    updates(2);
    EXPECT_EQ(city->GetBuildTime(0)->remaining, 1);
    EXPECT_EQ(dwellings->level, 2);
    EXPECT_EQ(dwellings->state, 1);

    updates(1);
    EXPECT_EQ(city->GetCurTimeCount(), 0);
    EXPECT_EQ(dwellings->level, 3);
    EXPECT_EQ(dwellings->state, 0);
    EXPECT_EQ(get(5011), 100 + 40) << "the civilization award of level 3";
    EXPECT_EQ(lord(5303), 7 + 20) << "the lord's experience award of level 3";
    EXPECT_EQ(get(5201), 2600 + 1000) << "capacity of level 3 less that of level 2";
    EXPECT_EQ(get(5250), 200 + 100);
}

TEST_F(CCBuildingTimeModuleTest, TimersEndingInOneSecondAreAllAppliedTheNewestFirst) {
    // A first warehouse (0 to 1 sets the capacity to 30000) added before an upgrade from 3 to 4 (adds 15000): the
    // newer one applied first leaves 30000, the other order would leave 45000.
    build(5, 1005, 0, 1);
    build(6, 1005, 3, 1);
    addBuildingTimer(1005, 5, 0, 1);
    addBuildingTimer(1005, 6, 3, 1);
    set(5204, 50000);
    updates(1);
    EXPECT_EQ(city->GetCurTimeCount(), 0);
    EXPECT_EQ(city->GetCityBuildInfo(0, 5)->level, 1);
    EXPECT_EQ(city->GetCityBuildInfo(0, 6)->level, 4);
    EXPECT_EQ(get(5204), 30000);
}

TEST_F(CCBuildingTimeModuleTest, ResearchRaisesTheTechnicAndOnlyCityTechnicsHaveEffects) {
    research(11100, 11003, 2);
    research(5102, 11101, 1);
    set(5255, 12);
    set(5353, 9);
    addTimer(TimeType_Research, 11100, 11003, 0, 2, 0, kGameTimeText, 1);
    updates(1);
    const TechnicClass masonry(11100, 11003);
    EXPECT_EQ(city->GetTechnicInfoLevel(&masonry), 3);
    EXPECT_EQ(city->GetTechnicInfo(&masonry)->size(), 1u);
    EXPECT_EQ(get(5255), 12 + 8) << "the speed-up of level 3 less that of level 2";

    addTimer(TimeType_Research, 5102, 11101, 0, 1, 0, kGameTimeText, 1);
    updates(1);
    const TechnicClass infantry(5102, 11101);
    EXPECT_EQ(city->GetTechnicInfoLevel(&infantry), 2);
    EXPECT_EQ(get(5353), 9) << "a troop technic changes only its level, though 11101 has relations and rows";

    // A technic never researched before gets its first entry.
    addTimer(TimeType_Research, 5103, 11101, 0, 0, 0, kGameTimeText, 1);
    updates(1);
    const TechnicClass archers(5103, 11101);
    EXPECT_EQ(city->GetTechnicInfoLevel(&archers), 1);
}

TEST_F(CCBuildingTimeModuleTest, WallDefencesAddTheirCountToTheirKindAndTheTotal) {
    set(5109, 5);
    set(5107, 30);
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 20, kGameTimeText, 2);
    updates(2);
    EXPECT_EQ(get(5109), 25);
    EXPECT_EQ(get(5107), 50);
    EXPECT_EQ(get(5110), 0);
}

TEST_F(CCBuildingTimeModuleTest, ATimerAlreadyAtOrBelowZeroEndsAtTheNextSecond) {
    set(5109, 0);
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 3, "2014-03-04 10:00:00", 60); // sent long after its start
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 4, kGameTimeText, 0);
    ASSERT_EQ(city->GetBuildTime(0)->remaining, 60 - 86400);
    city->GetBuildTime(1)->remaining = INT_MIN; // driven down by speed-ups
    updates(1);
    EXPECT_EQ(city->GetCurTimeCount(), 0);
    EXPECT_EQ(get(5109), 7);
}

TEST_F(CCBuildingTimeModuleTest, ABuildingTimerWithoutItsBuildingIsDroppedWithALog) {
    build(4, 1003, 2, 1);
    addBuildingTimer(1003, 9, 2, 1); // site 9 holds nothing
    addBuildingTimer(1003, 4, 2, 5);
    set(5011, 100);
    updates(1);
    EXPECT_TRUE(log.hasLine("CCBuildingTimeModule: no building on build_index = 9 of city_index = 0, the timer of "
                            "build_id = 1003 is dropped\n"))
        << log.dump();
    ASSERT_EQ(city->GetCurTimeCount(), 1);
    EXPECT_EQ(city->GetBuildTime(0)->thirdId, 4) << "the other timer runs on";
    EXPECT_EQ(get(5011), 100) << "no award for a building that is not there";
    EXPECT_EQ(city->GetCityBuildInfo(0, 4)->level, 2);
    log.clear();
    updates(1);
    EXPECT_EQ(log.count("CCBuildingTimeModule"), 0) << "dropped once";
}

TEST_F(CCBuildingTimeModuleTest, TheCityLevelDropsToWhatTheCivilizationPointsReach) {
    // Civilization needed: level 1 0, 2 200, 3 500, 4 700, 5 800; rows up to 5 (the scan cap is 12).
    struct Case {
        double level, civilization, damaged, after;
    };
    const Case cases[] = {
        {5, 1000, 300, 4},     // 700 reaches level 4
        {5, 1000, 0, 5},       // never above the current level
        {3, 100, 0, 1},        //
        {3, 0, 300, 1},        // below every need: level 1
        {2, 800, 0, 2},        // the check never raises the level
        {0, 1000, 0, 0},       // no level: left alone
        {-2, 1000, 0, -2},     //
        {8, 100, 0, 8},        // levels without a row need nothing
        {2e9, 100, 0, 2e9},    // a huge level from the server stands, at once
        {2e9, 100, 500, 1},    // and falls through the configured rows only
        {1e300, 100, 500, 1},  // beyond the int range
        {5.9, 750.5, 50.7, 4}, // integer parts: 750 - 50 = 700
    };
    for (const Case& c : cases) {
        set(5010, c.level);
        set(5011, c.civilization);
        set(5013, c.damaged);
        CCBuildingTimeModule clock;
        clock.cityLevelUpdate();
        EXPECT_EQ(get(5010), c.after) << c.level << " " << c.civilization << " " << c.damaged;
    }
}

} // namespace
