// Build and research requirements, costs and property effects of the city model, against the fixture's
// configuration rows read through the loader.
#include <gtest/gtest.h>

#include "Tests/GameFramework/GameClass/DataManage/ConfigKeys.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityFixture.h"

namespace {

using city_testing::CityFixture;

// Building rows and the building-style rows of city technics both carry 0 as the middle part of
// their key, so an id and a level are enough to name one.
BuildKey row(int id, int level) {
    return at(id, 0, level);
}

// These tests call the city model directly. BuildLevelEnable, BuildResEnable and TechnicEnable
// answer twice, by return value and by the lists they append to, and the two have to agree;
// EnableBuild can also refuse through its built flag alone, with both lists empty.
class CityRequirementsTest : public CityFixture {};

TEST_F(CityRequirementsTest, LevelRequirementsAppendWhatIsMissing) {
    struct Case {
        const char* what;
        int hall, cityLevel;
        BuildKey key;
        std::vector<int> missing;
    };
    // A shortfall is a pair of id and needed value. With hall 4 against 5 and city level 2 against
    // 3, the list becomes 1001, 5, 1000, 3: the city level is stored under 5010 but reported as
    // 1000.
    const Case cases[] = {
        {"town hall 5 and city level 3 asked, the hall is short", 4, 3, row(1003, 3), {1001, 5}},
        {"both short", 4, 2, row(1003, 3), {1001, 5, 1000, 3}},
        {"both met", 5, 3, row(1003, 3), {}},
        {"a list of three items asks nothing", 0, 0, row(1003, 2), {}},
        {"a row without a requirement", 0, 0, row(1003, 1), {}},
    };
    for (const Case& c : cases) {
        // The rounds share one city, so a hall from the round before would satisfy a later case if
        // it stayed.
        city->ClearData();
        // Hall 0 means that no town hall stands at all, not one of level 0.
        if (c.hall) build(1, 1001, c.hall);
        set(5010, c.cityLevel);
        std::vector<int> missing;
        EXPECT_EQ(city->BuildLevelEnable(&c.key, missing), c.missing.empty()) << c.what;
        EXPECT_EQ(missing, c.missing) << c.what;
    }
    // The checks append and never clear: a list that arrives filled fails.
    std::vector<int> filled{7, 7};
    // The row itself asks nothing, so the false result comes from the two entries already in the
    // list. A caller has to pass an empty list to get a meaningful answer.
    const BuildKey free = row(1003, 1);
    EXPECT_FALSE(city->BuildLevelEnable(&free, filled));
    EXPECT_EQ(filled, (std::vector<int>{7, 7}));
}

TEST_F(CityRequirementsTest, BuildingCostsAreTheFourResourcesAndEqualIsEnough) {
    // Dwellings level 1: 500 grain (5001), 80 wood (5002), 40 iron (5003), 60 stone (5004).
    struct Case {
        double food, wood, metal, stone;
        std::vector<int> missing;
    };
    // Each pair names the resource and the full cost, not the gap: 499 grain against 500 reports
    // 5001, 500. Several shortfalls follow each other in the order of the ids.
    const Case cases[] = {
        {500, 80, 40, 60, {}},
        {499, 80, 40, 60, {5001, 500}},
        {499.9, 80, 40, 60, {5001, 500}}, // the integer part counts
        {500, 0, 39, 60, {5002, 80, 5003, 40}},
        {0, 0, 0, 0, {5001, 500, 5002, 80, 5003, 40, 5004, 60}},
    };
    const BuildKey dwellings = row(1003, 1);
    for (const Case& c : cases) {
        set(5001, c.food);
        set(5002, c.wood);
        set(5003, c.metal);
        set(5004, c.stone);
        set(5005, 0); // a building row never asks for silver
        std::vector<int> missing;
        EXPECT_EQ(city->BuildResEnable(&dwellings, missing), c.missing.empty()) << c.food;
        EXPECT_EQ(missing, c.missing) << c.food << " " << c.wood << " " << c.metal;
    }
    const BuildKey absent = row(1003, 9);
    std::vector<int> missing;
    EXPECT_TRUE(city->BuildResEnable(&absent, missing)) << "no row asks nothing";
}

TEST_F(CityRequirementsTest, AtMostOneBuildingOfAKind) {
    build(1, 1001, 3);
    build(2, 1003, 1);
    for (int resource : {5001, 5002, 5003, 5004})
        set(resource, 100000);
    // built tells whether a new building is refused because one of its kind stands already. Level
    // 1 of the town hall counts as a second one, while level 4 is the upgrade of the level 3 hall
    // on site 1.
    struct Case {
        BuildKey key;
        bool built, enabled;
    };
    const Case cases[] = {
        {row(1001, 1), true, false}, // a second town hall
        {row(1001, 4), false, true}, // upgrading the one there is
        {row(1003, 1), false, true}, // dwellings may stand more than once
        {row(1005, 1), false, true}, // a first warehouse
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check below passes only if
        // EnableBuild really writes the flag.
        bool built = !c.built;
        std::vector<int> levels, costs;
        EXPECT_EQ(city->EnableBuild(&c.key, built, levels, costs), c.enabled) << c.key.id << "/" << c.key.level;
        EXPECT_EQ(built, c.built) << c.key.id << "/" << c.key.level;
        EXPECT_TRUE(levels.empty());
        EXPECT_TRUE(costs.empty());
    }
    set(5001, 10);
    bool built = true;
    std::vector<int> levels, costs;
    // The upgrade costs 400 grain and 10 are in store, so the call fails on costs alone. The built
    // flag starts as true here and is not checked.
    const BuildKey hall = row(1001, 4);
    EXPECT_FALSE(city->EnableBuild(&hall, built, levels, costs));
    EXPECT_EQ(costs, (std::vector<int>{5001, 400}));
}

TEST_F(CityRequirementsTest, ResearchChecksReadTheirOwnRowsAndTheCityTechnics) {
    set(5010, 2);
    build(3, 1003, 3);
    research(11100, 11003, 2);
    struct Case {
        const char* what;
        T_PrimaryKey key;
        double silver;
        std::vector<int> levels, costs;
    };
    // The key decides which rows are read: group 5102 uses the research rows, group 11100 the
    // building-style row (11003, 0, 3). That row asks for 1007 at level 2, which is not built, and
    // for 900 silver against 899, so both lists fill in one call.
    const Case cases[] = {
        {"troop research: dwellings 3 met, silver 2000 is enough", researchAt(5102, 11101, 2), 2000, {}, {}},
        {"troop research short of silver", researchAt(5102, 11101, 2), 1999, {}, {5005, 2000}},
        {"the city technic 11003 must be at 3", researchAt(5102, 11101, 3), 3000, {11003, 3}, {}},
        {"a city technic reads the building-style rows", researchAt(11100, 11003, 3), 899, {1007, 2}, {5005, 900}},
        {"no research row: nothing asked", researchAt(5102, 11101, 9), 0, {}, {}},
    };
    for (const Case& c : cases) {
        for (int resource : {5001, 5002, 5003, 5004})
            set(resource, 1000);
        set(5005, c.silver);
        std::vector<int> levels, costs;
        EXPECT_EQ(city->TechnicEnable(&c.key, levels, costs), c.levels.empty() && c.costs.empty()) << c.what;
        EXPECT_EQ(levels, c.levels) << c.what;
        EXPECT_EQ(costs, c.costs) << c.what;
    }
    // With 11003 raised from 2 to 3, the troop row that failed in the loop now meets its level
    // requirement.
    research(11100, 11003, 3);
    std::vector<int> levels;
    const T_PrimaryKey third = researchAt(5102, 11101, 3);
    EXPECT_TRUE(city->technicLevelEnable(&third, levels));
}

TEST_F(CityRequirementsTest, ConsumingCostsNeverLeavesAResourceBelowZero) {
    for (int resource : {5001, 5002, 5003, 5004})
        set(resource, 100);
    set(5005, 5000);
    const BuildKey dwellings = row(1003, 1);
    // One of the two keys is null in each call, and the other picks the kind of row. Grain goes
    // from 100 to 0 because the cost of 500 exceeds it; wood goes from 100 to 20, iron to 60 and
    // stone to 40.
    city->ConsumePlayerRes(&dwellings, nullptr);
    EXPECT_EQ(get(5001), 0);
    EXPECT_EQ(get(5002), 20);
    EXPECT_EQ(get(5003), 60);
    EXPECT_EQ(get(5004), 40);
    EXPECT_EQ(get(5005), 5000) << "a building takes no silver";

    const T_PrimaryKey troop = researchAt(5102, 11101, 1);
    // The research row takes 10 wood, from 20 to 10, and 1000 silver, from 5000 to 4000.
    city->ConsumePlayerRes(nullptr, &troop);
    EXPECT_EQ(get(5002), 10);
    EXPECT_EQ(get(5005), 4000);
    const BuildKey masonry = row(11003, 2);
    city->ConsumePlayerRes(&masonry, nullptr);
    EXPECT_EQ(get(5005), 3400) << "a city technic's building-style row takes its silver";
    const BuildKey absent = row(1003, 9);
    city->ConsumePlayerRes(&absent, nullptr);
    EXPECT_EQ(get(5002), 0);

    // A resource the store does not hold yet stays at 0 rather than turning negative.
    city->ClearData();
    city->ConsumePlayerRes(&dwellings, nullptr);
    for (int resource : {5001, 5002, 5003, 5004})
        EXPECT_EQ(get(resource), 0) << resource;
    city->ConsumePlayerRes(nullptr, &troop);
    EXPECT_EQ(get(5005), 0);
}

TEST_F(CityRequirementsTest, TheWarehouseSetsItsCapacityWhereOtherBuildingsAdd) {
    struct Step {
        const char* what;
        int id, level;
        RelationType relation;
        double before, after;
    };
    // For the warehouse, a step from 3 to 4 adds 15000, so 50000 becomes 65000. The loaded case
    // starts from 12345, which fits no capacity used here, so a result of exactly 40000 shows that
    // the old value was overwritten.
    const Step steps[] = {
        {"demolished: back to the base capacity", 1005, 3, RelationType_Remove, 50000, 20000},
        {"built anew: the level-1 capacity", 1005, 1, RelationType_Level, 20000, 30000},
        {"3 to 4 adds the difference", 1005, 4, RelationType_Level, 50000, 65000},
        {"loaded: set, not added", 1005, 2, RelationType_Init, 12345, 40000},
    };
    for (const Step& s : steps) {
        set(5204, s.before);
        city->RelatePropertyModify(s.id, s.level, s.relation);
        EXPECT_EQ(get(5204), s.after) << s.what;
    }

    // Dwellings add: population capacity 5201 and growth 5250.
    set(5201, 600);
    set(5250, 0);
    // The level reached is passed, and the amount added is its difference to the level below.
    // Level 1 has none below it, so its whole 1000 is added: 600 becomes 1600.
    city->RelatePropertyModify(1003, 1, RelationType_Level);
    EXPECT_EQ(get(5201), 1600) << "level 1 over a missing level 0";
    city->RelatePropertyModify(1003, 3, RelationType_Level);
    EXPECT_EQ(get(5201), 2600);
    EXPECT_EQ(get(5250), 200);
    // Removal takes off the whole amount of level 3 and not just its last step of 1000, which
    // would have left 1600.
    city->RelatePropertyModify(1003, 3, RelationType_Remove);
    EXPECT_EQ(get(5201), 0) << "floored at 0";
    EXPECT_EQ(get(5250), 0);
    city->RelatePropertyModify(1006, 1, RelationType_Init);
    EXPECT_EQ(city->GetPlayerPropertyList().count(5209), 0u) << "an id without relations changes nothing";

    EXPECT_EQ(city->RelatePropertyArray(1003, 99), (std::vector<int>{5201, 5250}));
    EXPECT_TRUE(city->RelatePropertyArray(1006, 1).empty());
}

} // namespace
