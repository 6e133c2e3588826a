// Growth between two snapshots on the device clock: passes every 121 s granting 120 s of growth, the first
// pass only cutting values to their capacities, a banished city untouched, the VIP bonuses, the repair of
// damaged civilization, and the lord's action points every 6 s.
#include <gtest/gtest.h>

#include <memory>

#include "GameFramework/GameClass/Modules/City/CCPropertyGrow.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityFixture.h"

namespace {

using city_testing::CityFixture;

// The tests steer growth through property numbers and a simulated clock. Since making the module
// already runs a pass, properties that should affect that first pass must be set before the first
// call of grow.
class CCPropertyGrowTest : public CityFixture {
protected:
    // The base fixture comes first because the values go into its city. They give 100 people with
    // 30 at work, so 70 idle, and capacities high enough that no limit interferes unless a test
    // lowers one.
    void SetUp() override {
        CityFixture::SetUp();
        set(5007, 100);
        set(5009, 30);
        set(5201, 1000);
        set(5202, 1000);
        set(5205, 100000);
        set(5005, 0);
        set(5101, 10);
    }
    // Makes the module (its pass without gains), then runs `seconds` of once-a-second updates.
    void grow(int seconds) {
        // The module is made once and kept across calls, so its clock runs on: grow(120) followed
        // by grow(1) reaches the pass at 121 s.
        if (!module) module.reset(new CCPropertyGrow());
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the update, so every update sees a time one second later than
            // the last.
            advance(1);
            module->Update();
        }
    }
    CLordDataManage* lordData() { return hub->GetLordDataManagePointer(); }

    // Null until the first grow. Resetting it makes the next grow start with a new constructor
    // pass and new clocks.
    std::unique_ptr<CCPropertyGrow> module;
};

// The rate is 70 × 1.5 = 105 an hour, and one pass grants 105 × 120 / 3600 = 3.5.
TEST_F(CCPropertyGrowTest, APassTaxesTheIdlePopulation) {
    grow(0);
    EXPECT_EQ(get(5012), 105) << "silver per hour of 70 idle";
    EXPECT_EQ(get(5005), 0) << "the constructor's pass grants nothing";
    grow(120);
    EXPECT_EQ(get(5005), 0) << "120 s are not more than 120 s";
    grow(1);
    EXPECT_DOUBLE_EQ(get(5005), 3.5) << "70 × 1.5 × 120 / 3600";
    grow(121);
    EXPECT_DOUBLE_EQ(get(5005), 7.0);

    set(5265, 100); // a silver bonus of 100 %
    set(5009, 130); // more workers than people: no idle
    // 100 people less 130 workers would be -30. The idle count stops at zero, so silver neither
    // falls nor gains from the bonus.
    grow(121);
    EXPECT_DOUBLE_EQ(get(5005), 7.0);
    EXPECT_EQ(get(5012), 0);
}

// An hour passes before a single update. At 105 an hour it would be worth 105 silver, but one pass
// grants 3.5 and the rest of the time is not made up.
TEST_F(CCPropertyGrowTest, APassGrantsExactly120SecondsHoweverLongItWasAgo) {
    grow(0);
    advance(3600);
    module->Update();
    EXPECT_DOUBLE_EQ(get(5005), 3.5);
}

TEST_F(CCPropertyGrowTest, TheFirstPassOnlyCutsToTheCapacities) {
    set(5005, 5000);
    set(5205, 4000);
    set(5007, 900);
    set(5201, 800.7);
    set(5101, 50);
    set(5202, 20);
    set(5001, 25000);
    set(5002, 19999.5);
    set(5204, 20000);
    set(5013, 5);
    set(5250, 3600);
    // Zero seconds means that just the constructor's pass runs. Values over a capacity are cut,
    // the capacity itself loses its fraction (800.7 gives 800), and 19999.5 below 20000 keeps its
    // half.
    grow(0);
    EXPECT_EQ(get(5005), 4000);
    EXPECT_EQ(get(5007), 800) << "the integer capacity";
    EXPECT_EQ(get(5101), 20);
    EXPECT_EQ(get(5001), 20000);
    EXPECT_DOUBLE_EQ(get(5002), 19999.5);
    EXPECT_EQ(get(5013), 5) << "no repair without a full pass";
}

// While 5020 is 3 a pass skips everything, including the cut and the writing of 5012. After the
// ban, one pass cuts before growth resumes.
TEST_F(CCPropertyGrowTest, ABanishedCityNeitherGrowsNorIsCut) {
    set(5020, 3);
    set(5005, 5000);
    set(5205, 4000);
    set(5013, 10);
    grow(121);
    EXPECT_EQ(get(5005), 5000);
    EXPECT_EQ(get(5013), 10);
    EXPECT_EQ(city->GetPlayerPropertyList().count(5012), 0u);

    set(5020, 0);
    grow(121);
    EXPECT_EQ(get(5005), 4000) << "the next pass after the ban only cuts (nothing was granted before)";
    // The second pass after the ban is a full one: the repair takes 10 down to 8, while silver
    // already stands at its capacity.
    grow(121);
    EXPECT_EQ(get(5005), 4000);
    EXPECT_EQ(get(5013), 8);
}

TEST_F(CCPropertyGrowTest, PopulationRecruitsAndRepairGrowWithTheirRatesAndBonuses) {
    struct Case {
        const char* what;
        double population, rate, damaged, repairBonus;
        double populationAfter, damagedAfter;
    };
    // In the first row a repair of 2 meets 1 damaged point and stops at 0. In the second, 995 + 12
    // = 1007 is cut to 1000 and the repair is 2 × 1.5 = 3. In the third it is 2 × 2 = 4.
    const Case cases[] = {
        {"growth 300 an hour: 1.2 × 300 × 120 / 3600", 100, 300, 1, 0, 112, 0},
        {"reaching the capacity sets it", 995, 300, 10, 50, 1000, 7},
        {"the repair is 2 a pass, raised by its bonus", 100, 0, 10, 100, 100, 6},
    };
    for (const Case& c : cases) {
        // A new module for every row, so that 121 s again hold one pass without gains and one full
        // pass.
        module.reset();
        set(5007, c.population);
        set(5009, 0);
        set(5250, c.rate);
        set(5013, c.damaged);
        set(5261, c.repairBonus);
        grow(121);
        EXPECT_DOUBLE_EQ(get(5007), c.populationAfter) << c.what;
        EXPECT_EQ(get(5013), c.damagedAfter) << c.what;
    }

    module.reset();
    // The properties are emptied so that 5013 does not exist at all; a stored 0 would hide whether
    // the pass writes it.
    city->ClearData();
    set(5202, 1000);
    set(5101, 10);
    set(5251, 100);
    grow(121);
    EXPECT_DOUBLE_EQ(get(5101), 14) << "1.2 × 100 × 120 / 3600";
    EXPECT_EQ(city->GetPlayerPropertyList().count(5013), 0u) << "no damaged points: 5013 is not written";
}

// The bonuses multiply the usual gain: silver 3.5 × 1.2 = 4.2, recruits 4 × 1.5 = 6.
TEST_F(CCPropertyGrowTest, VipBonusesRaiseSilverAndRecruits) {
    makeVip(); // silver +20 %, recruit growth +50 %
    set(5251, 100);
    grow(121);
    EXPECT_DOUBLE_EQ(get(5005), 3.5 * 1.2);
    EXPECT_DOUBLE_EQ(get(5101), 10 + 6) << "1.2 × 1.5 × 100 × 120 / 3600";
}

TEST_F(CCPropertyGrowTest, ResourcesAboveTheStorageAreCutAtTheNextPass) {
    set(5204, 20000.9);
    // The first pass is taken before the reward arrives, so the cut that follows comes from a
    // regular pass. Until then the 25000 may stand above the storage of 20000.
    grow(0);
    set(5003, 25000); // a reward on top
    set(5004, 19999);
    grow(121);
    EXPECT_EQ(get(5003), 20000);
    EXPECT_EQ(get(5004), 19999) << "resources do not grow here";
}

// Action points run on their own six-second clock and live in the lord's data, not among the
// city's properties.
TEST_F(CCPropertyGrowTest, ActionPointsStepEverySixSecondsUpToTheCapacity) {
    lordData()->SetPlayerProperty(OperateType_Set, 5309, 10.9995);
    lordData()->SetPlayerProperty(OperateType_Set, 5215, 11);
    grow(5);
    EXPECT_DOUBLE_EQ(lordData()->GetPlayerProperty(5309), 10.9995);
    grow(1);
    // The value was below 11, so the step of about 0.001389 is added in full and overshoots. The
    // next step finds it above the capacity and sets it to exactly 11.
    EXPECT_NEAR(lordData()->GetPlayerProperty(5309), 11.000889, 1e-6);
    grow(6);
    EXPECT_EQ(lordData()->GetPlayerProperty(5309), 11);
    grow(6);
    EXPECT_EQ(lordData()->GetPlayerProperty(5309), 11);
}

// Leaving at 60 s loses the started interval: the new module counts from its own creation, so
// neither those 60 s nor the 300 s away bring the next pass closer.
TEST_F(CCPropertyGrowTest, ComingBackToTheCityStartsTheClocksAgain) {
    grow(60);
    module.reset(); // the city scene is left
    advance(300);
    grow(120);
    EXPECT_EQ(get(5005), 0) << "nothing for the time away, and no pass before 121 s after the return";
    grow(1);
    EXPECT_DOUBLE_EQ(get(5005), 3.5);
}

} // namespace
