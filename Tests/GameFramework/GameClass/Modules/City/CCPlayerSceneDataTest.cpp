// The city model: a snapshot played in the loader's order fills it, and its getters give the buildings,
// technics and timers back (remaining times taken at the game time); the timer lookups, the building counts, the
// moves, removals and the wall's durability; the smithy data across ClearData; the timer descriptions through
// the checked formatter.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "Tools/AssetBuilder/PlistValue.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityFixture.h"

namespace {

using city_testing::CityFixture;
using city_testing::kGameTime;

// The tests share the fixture's city, hub, log and helpers. The game time starts at 2014-03-05
// 10:00:00, so a timer's expected remainder is its duration less the seconds from its start text
// to that moment, for example 300 - 60 = 240 for a start at 09:59:00.
class CCPlayerSceneDataTest : public CityFixture {};

// Loads in the order cities, technics, timers, then one plain property, and afterwards reads
// everything back through the getters. The load order matters, because the expected property sums
// include the effects applied on the way.
TEST_F(CCPlayerSceneDataTest, ASnapshotFillsTheStoreAndTimersRemainWhatTheGameTimeLeaves) {
    // Cities in the order of arrival, each building's effects of relation 2 before the city is stored.
    struct Site {
        int site, id, level, state;
    };
    // City 0 gets three buildings and city 1 a single one. The id 1003 stands in both at different
    // levels, which lets the level lookup below show which city it reads first.
    const std::vector<std::vector<Site>> cities = {
        {{1, 1001, 3, 0}, {4, 1003, 2, 1}, {6, 1005, 3, 0}},
        {{2, 1003, 1, 0}},
    };
    for (size_t index = 0; index < cities.size(); ++index) {
        // A fresh map for each city, keyed by site. The records are allocated here and handed on
        // by pointer; the test deletes none of them.
        std::map<int, BuildStruct*> sites;
        for (const Site& s : cities[index]) {
            BuildStruct* record = new BuildStruct();
            record->buildIndex = s.site;
            record->buildId = s.id;
            record->level = static_cast<short>(s.level);
            record->state = s.state;
            // The effect is applied per building while the map is still being filled, so it cannot
            // depend on the record being in the store already.
            city->RelatePropertyModify(s.id, s.level, RelationType_Init);
            sites[s.site] = record;
        }
        city->InitPlayerCityInfo(static_cast<int>(index), sites);
    }
    // The technic is stored first and its effect applied after, the reverse of the order used for
    // buildings above.
    research(11100, 11003, 2);
    city->RelatePropertyModify(11003, 2, RelationType_Init);
    research(5102, 11101, 1);
    city->RelatePropertyModify(11101, 1, RelationType_Init);
    // Started a minute ago with 300 s, starting in five minutes with 600 s, started a day ago with an hour.
    addTimer(TimeType_Build, 1003, 0, 4, 2, 0, "2014-03-05 09:59:00", 300);
    // This start lies ahead of the game time, so the elapsed time would be -300 s. Without a floor
    // at zero the remainder would come out as 900 instead of 600.
    addTimer(TimeType_Research, 5102, 11101, 0, 1, 0, "2014-03-05 10:05:00", 600);
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 20, "2014-03-04 10:00:00", 3600);
    set(5001, 1234);

    // An assertion that ends the test here, since the next line dereferences the pointer.
    ASSERT_NE(city->GetCityBuildsInfo(0), nullptr);
    EXPECT_EQ(city->GetCityBuildsInfo(0)->size(), 3u);
    EXPECT_EQ(city->GetCityBuildsInfo(1)->size(), 1u);
    ASSERT_NE(city->GetCityBuildInfo(0, 4), nullptr);
    EXPECT_EQ(city->GetCityBuildInfo(0, 4)->buildId, 1003);
    EXPECT_EQ(city->GetCityBuildInfo(0, 4)->state, 1);
    // An empty site in a loaded city and a site in a city that was never loaded both give null, so
    // a caller needs one check for the two cases.
    EXPECT_EQ(city->GetCityBuildInfo(0, 5), nullptr);
    EXPECT_EQ(city->GetCityBuildInfo(3, 1), nullptr);
    EXPECT_EQ(city->GetBuildLevel(1003), 2) << "the first dwellings, city 0 before city 1";
    EXPECT_EQ(city->GetBuildLevel(1005), 3);

    // Effects of the initial load: added onto the initial properties, the warehouse's set.
    EXPECT_EQ(get(5201), 600 + 2000 + 1000);
    EXPECT_EQ(get(5250), 200 + 100);
    EXPECT_EQ(get(5204), 50000);
    EXPECT_EQ(get(5205), 30000);
    EXPECT_EQ(get(5255), 12);
    EXPECT_EQ(get(5353), 3) << "the initial load applies every technic's row";

    // Keys are made afresh on the stack, so the lookups have to compare the two ids and not
    // addresses. The unknown key shares 5102 with a stored technic and differs in the second id
    // alone.
    const TechnicClass masonry(11100, 11003), infantry(5102, 11101), unknown(5102, 11102);
    EXPECT_EQ(city->GetTechnicInfoLevel(&masonry), 2);
    EXPECT_EQ(city->GetTechnicInfoLevel(&infantry), 1);
    // A technic that is not stored has level 0, not an error value.
    EXPECT_EQ(city->GetTechnicInfoLevel(&unknown), 0);
    ASSERT_NE(city->GetTechnicInfo(&masonry), nullptr);
    EXPECT_EQ(city->GetTechnicInfo(&masonry)->size(), 1u);
    // The research timer added above has not reached its start time yet, and studying is reported
    // all the same.
    EXPECT_TRUE(city->isStudyingTechnic());

    // The count is asserted because the lines below dereference entries 0 to 2, which come back in
    // the order they were added.
    ASSERT_EQ(city->GetCurTimeCount(), 3);
    EXPECT_EQ(city->GetBuildTime(0)->remaining, 240);
    EXPECT_STREQ(city->GetBuildTime(0)->startTime, "2014-03-05 09:59:00");
    EXPECT_EQ(city->GetBuildTime(1)->remaining, 600) << "a start in the future keeps the full time";
    // An expired timer is not cut to zero: 3600 - 86400 = -82800 s. Code that reads the remainder
    // has to expect negative values.
    EXPECT_EQ(city->GetBuildTime(2)->remaining, 3600 - 86400);
    EXPECT_EQ(city->GetBuildTime(2)->count, 20);
    // The index is checked at both ends: 3 is one past the last entry, and -1 lies before the
    // first.
    EXPECT_EQ(city->GetBuildTime(3), nullptr);
    EXPECT_EQ(city->GetBuildTime(-1), nullptr);
    EXPECT_EQ(get(5001), 1234);
}

// The remainder is worked out at the moment of adding. The three parts move the game time by the
// clock, then by a new snapshot, then push the arithmetic past the int range.
TEST_F(CCPlayerSceneDataTest, TimersCountTheGameTimeAsItStandsWhenTheyAreAdded) {
    // Thirty seconds pass before the timer is added with the starting game time as its start, so
    // 100 - 30 = 70 remain.
    advance(30); // the game time moves with the device clock
    addTimer(TimeType_Build, 1001, 0, 1, 1, 0, city_testing::kGameTimeText, 100);
    EXPECT_EQ(city->GetBuildTime(0)->remaining, 70);
    // The clock is set back by an hour. The next start lies one second before the new time, which
    // leaves 99; measured against the old time the timer would have run out long ago.
    hub->SetCurGameTime("2014-03-05 09:00:00"); // a new snapshot's game time
    addTimer(TimeType_Build, 1001, 0, 2, 1, 0, "2014-03-05 08:59:59", 100);
    EXPECT_EQ(city->GetBuildTime(1)->remaining, 99);

    // Extreme values from the server stay within the int range.
    addTimer(TimeType_Build, 1001, 0, 3, 1, 0, "1970-01-01 00:00:00", -2147483647);
    // About 1.39 billion seconds have passed since 1970, and taking them from -2147483647 gives
    // roughly -3.5 billion. That does not fit an int, so the result stops at INT_MIN instead of
    // wrapping to a positive time.
    EXPECT_EQ(city->GetBuildTime(2)->remaining, INT_MIN);
    TimeStruct unterminated;
    // Every byte of the start text is filled, so it has no terminator. The stored entry must still
    // end after 25 characters, or strlen would read beyond the array.
    std::memset(unterminated.startTime, '7', sizeof unterminated.startTime);
    city->AddBuildTimeList(&unterminated);
    EXPECT_EQ(std::strlen(city->GetBuildTime(3)->startTime), 25u);
}

// Two lookups read the same pair of arguments differently: GetBuildTimeByTag takes city and site
// for a building timer, while CheckBuildTime takes the building id. The tables pin down which
// arguments count for which kind.
TEST_F(CCPlayerSceneDataTest, TimerLookupsByKindAndIds) {
    addTimer(TimeType_Build, 1004, 0, 5, 1, 0, city_testing::kGameTimeText, 60);
    addTimer(TimeType_Build, 1003, 0, 7, 2, 0, city_testing::kGameTimeText, 60);
    addTimer(TimeType_Research, 5102, 11101, 0, 1, 0, city_testing::kGameTimeText, 60);
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 20, city_testing::kGameTimeText, 60);

    // For a building timer, a is the city and b the site. For research and wall timers both are
    // ignored, so 999 and 1 still find the research timer.
    struct ByTag {
        TimeType type;
        int a, b;
        int expectedFirst; // 0: none
        int expectedThird;
    };
    // The row with 1004 and 0 finds nothing, because a building id passed as the city matches no
    // timer. The row with 1 and 5 has the right site in the wrong city.
    const ByTag byTag[] = {
        {TimeType_Research, 0, 0, 5102, 0},    {TimeType_Research, 999, 1, 5102, 0}, {TimeType_Build, 0, 7, 1003, 7},
        {TimeType_Build, 0, 5, 1004, 5},       {TimeType_Build, 1, 5, 0, 0},         {TimeType_Build, 1004, 0, 0, 0},
        {TimeType_WallDefence, 3, 3, 5109, 0}, {TimeType_MonarchQuest, 0, 0, 0, 0},
    };
    for (const ByTag& c : byTag) {
        TimeStruct* found = city->GetBuildTimeByTag(c.type, c.a, c.b);
        // Rows that expect nothing stop here, before the found pointer is dereferenced.
        if (!c.expectedFirst) {
            EXPECT_EQ(found, nullptr) << c.type << " " << c.a << " " << c.b;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.type << " " << c.a << " " << c.b;
        EXPECT_EQ(found->firstId, c.expectedFirst);
        EXPECT_EQ(found->thirdId, c.expectedThird);
    }

    // For a building timer, a is the building id and b is ignored, so 99 changes nothing. Research
    // needs both ids to match: 5102 with 0 or with 11102 is not running.
    struct Check {
        TimeType type;
        int a, b;
        bool running;
    };
    const Check checks[] = {
        {TimeType_Build, 1004, 0, true},         {TimeType_Build, 1004, 99, true},
        {TimeType_Build, 1005, 0, false},        {TimeType_Research, 5102, 11101, true},
        {TimeType_Research, 5102, 11102, false}, {TimeType_Research, 5102, 0, false},
        {TimeType_WallDefence, 5109, 0, true},   {TimeType_WallDefence, 5110, 0, false},
        {TimeType_MonarchQuest, 5109, 0, false},
    };
    for (const Check& c : checks)
        EXPECT_EQ(city->CheckBuildTime(c.type, c.a, c.b), c.running) << c.type << " " << c.a << " " << c.b;

    // Of the four timers in the list, the research and the wall timer are left out of this count.
    EXPECT_EQ(city->GetCurBuildingCount(), 2) << "two building timers beside a research and a wall timer";
    // Removal takes the pointer held by the list, which is why the timer is looked up first. With
    // the wall timer gone the list shrinks from 4 to 3 while the building count stays at 2.
    city->RemoveBuildTime(city->GetBuildTimeByTag(TimeType_WallDefence, 0, 0));
    EXPECT_EQ(city->GetCurBuildingCount(), 2) << "one research and two building timers";
    EXPECT_EQ(city->GetCurTimeCount(), 3);

    // This timer was never added. Removing it logs a line and leaves the list as it was, so a
    // stale pointer does not take another timer out.
    TimeStruct stranger;
    city->RemoveBuildTime(&stranger);
    EXPECT_TRUE(log.hasLine("Can not remove timeStruct\n"));
    EXPECT_EQ(city->GetCurTimeCount(), 3);
}

// Each case starts from 1003 on site 3 and 1004 on site 4, with the timer belonging to 1004.
// Records, their own site numbers and the timer's site must all agree after the move.
TEST_F(CCPlayerSceneDataTest, MovingBuildingsKeepsTheirTimersWithThem) {
    struct Case {
        const char* what;
        int from, to;
        // After the move: the building id on sites 3, 4 and 10 (0 empty), and the timer's site.
        int on3, on4, on10, timerSite;
    };
    // In the swap, 1003 goes to site 4 and 1004 to site 3, so the timer ends on 3. A move that
    // changed the timer's site for one direction alone would leave it with the wrong building.
    const Case cases[] = {
        {"empty onto occupied changes nothing", 9, 3, 1003, 1004, 0, 4},
        {"onto an empty site the timer follows", 4, 10, 1003, 0, 1004, 10},
        {"two occupied sites swap", 3, 4, 1004, 1003, 0, 3},
        {"a site onto itself", 4, 4, 1003, 1004, 0, 4},
    };
    for (const Case& c : cases) {
        // Clears the buildings and timers of the previous case, so that timer index 0 is this
        // case's own.
        city->ClearData();
        BuildStruct* dwellings = build(3, 1003, 2);
        BuildStruct* barracks = build(4, 1004, 1, 1);
        // Site 2 of city 1 holds the same building id as the moved barracks, so matching by id
        // alone would show up here.
        build(2, 1004, 1, 0, 1); // another city: nothing of it moves with city 0's sites
        addBuildingTimer(1004, 4, 1, 60);
        city->ChangeCityBuildPos(c.from, c.to);
        // Reads the id on a site of city 0, with 0 for an empty one. On the way it checks that the
        // record's own buildIndex equals the site it was found under, since the two are stored
        // separately.
        auto idOn = [&](int site) {
            BuildStruct* record = city->GetCityBuildInfo(0, site);
            if (record) {
                EXPECT_EQ(record->buildIndex, site) << c.what;
            }
            return record ? record->buildId : 0;
        };
        EXPECT_EQ(idOn(3), c.on3) << c.what;
        EXPECT_EQ(idOn(4), c.on4) << c.what;
        EXPECT_EQ(idOn(10), c.on10) << c.what;
        EXPECT_EQ(city->GetBuildTime(0)->thirdId, c.timerSite) << c.what;
        EXPECT_EQ(city->GetCityBuildInfo(1, 2)->buildId, 1004) << c.what;
        // The lookup uses the site the record itself names, then compares pointers. It fails if
        // the record was replaced by a copy or if its buildIndex was not updated with the move.
        EXPECT_TRUE(dwellings == city->GetCityBuildInfo(0, dwellings->buildIndex)) << "records move, not copies";
        EXPECT_TRUE(barracks == city->GetCityBuildInfo(0, barracks->buildIndex));
    }
}

// Goes from counting to removing, then to a site that is present in the map but holds no record.
TEST_F(CCPlayerSceneDataTest, CountsLevelsAndRemovals) {
    build(3, 1003, 3);
    build(7, 1003, 7);
    build(8, 1004, 5);
    EXPECT_EQ(city->GetBuildMaxLevelOrCount(1003, MaxType_Level), 7);
    EXPECT_EQ(city->GetBuildMaxLevelOrCount(1003, MaxType_Count), 2);
    // The level is an inclusive minimum. With buildings of level 3 and 7, asking for 5 counts one
    // and asking for 3 counts both.
    EXPECT_EQ(city->GetAppointBCount(1003, 5), 1);
    EXPECT_EQ(city->GetAppointBCount(1003, 3), 2);
    EXPECT_EQ(city->GetBuildMaxLevelOrCount(1005, MaxType_Level), 0);
    EXPECT_EQ(city->GetBuildMaxLevelOrCount(1005, MaxType_Count), 0);
    // A missing building gives level 0 and leaves a log line, so 0 must be read as "not built".
    EXPECT_EQ(city->GetBuildLevel(1005), 0);
    EXPECT_TRUE(log.hasLine("Can not get the build_id = 1005 level\n"));
    EXPECT_EQ(city->GetCityBuildsInfo(4), nullptr);
    EXPECT_TRUE(log.hasLine("Can not get the city_index = 4 builds info\n"));

    // The log is emptied so that the count below covers just the three removals that follow.
    log.clear();
    city->RemoveCityBuildInfo(0, 7);
    EXPECT_TRUE(log.hasLine("remove build_index = 7 success\n"));
    EXPECT_EQ(city->GetBuildMaxLevelOrCount(1003, MaxType_Level), 3);
    // Site 7 is already empty and city 5 does not exist. Neither call adds a line, which keeps the
    // count of removal lines at 1.
    city->RemoveCityBuildInfo(0, 7);
    city->RemoveCityBuildInfo(5, 7);
    EXPECT_EQ(log.count("remove build_index"), 1) << "an absent site or city changes nothing, silently";

    // The map is copied with its record pointers, given a null entry on site 12 and stored again
    // for the same city.
    std::map<int, BuildStruct*> withHole = *city->GetCityBuildsInfo(0);
    withHole[12] = nullptr;
    city->InitPlayerCityInfo(0, withHole);
    // The entry exists but has no record, so the removal reports failure and keeps the key. Code
    // that walks the map therefore has to allow for null records.
    city->RemoveCityBuildInfo(0, 12);
    EXPECT_TRUE(log.hasLine("remove build_index = 12 failed\n"));
    EXPECT_EQ(city->GetCityBuildsInfo(0)->count(12), 1u) << "an entry without a record stays";
    EXPECT_EQ(city->GetBuildMaxLevelOrCount(1003, MaxType_Count), 1);
}

// A key counts as equal by its two ids. Storing it again must show the new level, while a key that
// differs in the second id must leave the first entry alone.
TEST_F(CCPlayerSceneDataTest, TechnicsStoredAgainReplaceTheEntryOfAnEqualKey) {
    research(11100, 11003, 1);
    research(11100, 11003, 2);
    const TechnicClass masonry(11100, 11003);
    // The pointer is kept to prove, after the next insertion, that this very entry is still the
    // one in place.
    TechnicInfo* held = city->GetTechnicInfo(&masonry)->begin()->second;
    EXPECT_EQ(held->level, 2);
    research(11100, 11004, 1);
    EXPECT_EQ(city->GetTechnicInfo(&masonry)->begin()->second, held) << "another key leaves the entry in place";
    // The first id 11100 is stored, but not with 11005, so the result is null together with a log
    // line.
    const TechnicClass missing(11100, 11005);
    EXPECT_EQ(city->GetTechnicInfo(&missing), nullptr);
    EXPECT_TRUE(log.hasLine("Can not get this technic info\n"));
    // A null key is accepted and read as level 0.
    EXPECT_EQ(city->GetTechnicInfoLevel(nullptr), 0);
}

// The bonus is a percentage on the durability of the wall's level: 20000 × 1.5 = 30000 at level 2,
// and 10000 × 1.25 = 12500 at level 1.
TEST_F(CCPlayerSceneDataTest, TheWallsDurabilityFollowsItsLevelRowAndTheBonus) {
    struct Case {
        int wallLevel; // 0: no wall
        double bonus;
        int endure;
    };
    // The last two rows give 0 for different reasons: no wall stands, or a wall stands at level 9,
    // which yields no durability.
    const Case cases[] = {{2, 50, 30000}, {3, 0, 30000}, {1, 25, 12500}, {0, 50, 0}, {9, 0, 0}};
    for (const Case& c : cases) {
        city->ClearData();
        if (c.wallLevel) build(22, 1002, c.wallLevel);
        set(5207, c.bonus);
        EXPECT_EQ(city->GetWallEndure(), c.endure) << c.wallLevel << " " << c.bonus;
    }
}

// The smithy's offer and its time are kept apart from the city's data. ClearData drops buildings,
// timers, technics and properties but leaves these two, which have a clearing call or setters of
// their own.
TEST_F(CCPlayerSceneDataTest, TheSmithyOfferOutlivesClearData) {
    // The id 7001 goes in twice on purpose: the list keeps duplicates and their order, so one
    // removal must leave the second 7001 in its place.
    for (int id : {7001, 7002, 7001, 7003})
        city->InsertSimthEquip(id);
    city->RemoveSimthEquip(7001);
    EXPECT_EQ(city->GetSimthEquipList(), (std::vector<int>{7002, 7001, 7003})) << "only the first occurrence";
    // Removing an id that is not in the list changes nothing.
    city->RemoveSimthEquip(9999);
    EXPECT_EQ(city->GetSimthEquipList().size(), 3u);

    EXPECT_EQ(city->GetSmithTime()->time(), city_testing::kGameTime) << "made at now";
    // The server's date text is a time of the player's own zone.
    std::tm renewed{};
    renewed.tm_year = 2014 - 1900;
    // Months count from 0 in std::tm, so 2 is March, just as the year counts from 1900.
    renewed.tm_mon = 2;
    renewed.tm_mday = 4;
    renewed.tm_hour = 8;
    renewed.tm_min = 30;
    // With -1, mktime decides by itself whether daylight saving applies, so the expected value
    // holds in any time zone the test runs in.
    renewed.tm_isdst = -1;
    const long renewedAt = static_cast<long>(std::mktime(&renewed));
    city->InitSmithTime("2014-03-04 08:30:00");
    EXPECT_EQ(city->GetSmithTime()->time(), renewedAt);
    // A null text is ignored and the earlier time stays.
    city->InitSmithTime(nullptr);
    EXPECT_EQ(city->GetSmithTime()->time(), renewedAt);
    // A date on the stack is passed by address, and its value is read back through the getter.
    CCDate later(city_testing::kGameTime + 60);
    city->SetSmithTime(&later);
    EXPECT_EQ(city->GetSmithTime()->time(), city_testing::kGameTime + 60);
    // No check follows directly. The time read after ClearData is still 60 s past the game time,
    // which shows that neither the null nor the clearing touched it.
    city->SetSmithTime(nullptr);

    // One building, one timer, one technic and one property, so that each store has something to
    // lose in ClearData.
    build(1, 1001, 1);
    addBuildingTimer(1001, 1, 1, 60);
    research(11100, 11003, 1);
    set(5005, 10);
    city->ClearData();
    EXPECT_EQ(city->GetSimthEquipList(), (std::vector<int>{7002, 7001, 7003}));
    EXPECT_EQ(city->GetSmithTime()->time(), city_testing::kGameTime + 60);
    EXPECT_EQ(city->GetCurTimeCount(), 0);
    EXPECT_EQ(city->GetCityBuildInfo(0, 1), nullptr);
    const TechnicClass masonry(11100, 11003);
    EXPECT_EQ(city->GetTechnicInfoLevel(&masonry), 0);
    EXPECT_TRUE(city->GetPlayerPropertyList().empty());
    // The offer goes away by this separate call, so a caller who wants a full reset needs it
    // besides ClearData.
    city->ClearSimthEquipList();
    EXPECT_TRUE(city->GetSimthEquipList().empty());
}

// Each kind of timer has its own text: building and research take a level, a name and a time, the
// wall a count, a name and a time.
TEST_F(CCPlayerSceneDataTest, TimerDescriptionsAreCheckedFormatsOfTheLocalizedTexts) {
    addTimer(TimeType_Build, 1003, 0, 4, 2, 0, "2014-03-05 09:59:00", 300);
    addTimer(TimeType_Research, 11100, 11003, 0, 1, 0, "2014-03-05 09:58:00", 300);
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 20, "2014-03-05 09:57:00", 300);
    // The kind 7 has ids and a valid index but no text, so it ends in the same message as an index
    // outside the list.
    addTimer(7, 5109, 0, 0, 0, 20, "2014-03-05 09:57:00", 300);
    // The strings file lacks the three texts: each key is its own format.
    EXPECT_EQ(city->GetCurBuildingDescribe(0), "建造2级Homes of the people中 2014-03-05 09:59:00完成");
    EXPECT_EQ(city->GetCurBuildingDescribe(1), "研究1级Stronger stone中 2014-03-05 09:58:00完成");
    EXPECT_EQ(city->GetCurBuildingDescribe(2), "建造20个Arrow towers中 2014-03-05 09:57:00完成");
    EXPECT_EQ(city->GetCurBuildingDescribe(3), "Can not get the building description!\n") << "a kind of no timer";
    EXPECT_EQ(city->GetCurBuildingDescribe(4), "Can not get the building description!\n");
    EXPECT_EQ(city->GetCurBuildingDescribe(-1), "Can not get the building description!\n");

    // A translation that takes the arguments in their order is filled in; one that swaps them is shown as it
    // stands, never handed to printf.
    std::ofstream(assets.root() + "LocalPlist/Localizable", std::ios::trunc)
        << "\"研究%d级%s中 %s完成\" = \"Researching %s to level %d, done at %s\";\n"
        << "\"建造%d级%s中 %s完成\" = \"Building level %d of %s, done at %s\";\n";
    // The temporary stream closes the file at the end of its statement, so the new texts are on
    // disk by now. Dropping the instance makes the next lookup read them; otherwise the old texts
    // would still be used.
    CCLocalizedString::DestoryIntance();
    EXPECT_EQ(city->GetCurBuildingDescribe(0), "Building level 2 of Homes of the people, done at 2014-03-05 09:59:00");
    // Clears earlier output, so the complaint found below comes from the swapped research text.
    log.clear();
    // The arguments come as number, text, text, but this translation asks for text first. Passing
    // the number to %s would make printf read it as an address, so the text is returned unfilled.
    EXPECT_EQ(city->GetCurBuildingDescribe(1), "Researching %s to level %d, done at %s");
    EXPECT_TRUE(log.contains("CheckedFormat: the text \"Researching %s to level %d, done at %s\"")) << log.dump();
}

// The limit counts bytes while the cut must fall between characters, so the result can be shorter
// than the limit: here 10 + 108 = 118 bytes.
TEST_F(CCPlayerSceneDataTest, ALongDescriptionIsCutTo119BytesOnACharacter) {
    // Sixty characters of three bytes make 180 bytes, well over the limit on their own.
    std::string name;
    for (int i = 0; i < 60; ++i)
        name += "长";
    assets.write("LocalPlist/GameName.plist",
                 assetbuilder::PlistValue::dictionary().set(
                     "1003", assetbuilder::PlistValue::dictionary().set("Describe", name.c_str())));
    // The name table is dropped after the file is written, so the description reads the long name
    // and not one loaded earlier.
    LocalDataManage::DestoryIntance();
    addTimer(TimeType_Build, 1003, 0, 4, 2, 0, "2014-03-05 09:59:00", 300);
    const std::string text = city->GetCurBuildingDescribe(0);
    // "建造2级" is 10 bytes; 109 more would split a three-byte character, so 108 of the name stay.
    EXPECT_EQ(text, "建造2级" + name.substr(0, 108));
}

} // namespace
