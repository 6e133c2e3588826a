// The farm's data: soils, thefts, the money tree's waterers and the news events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmEventManage.h"

namespace {

// The cases pin the answer of AddFarmVisit: 1 while the player is not yet among the soil's
// visitors, 0 once they are. VisitStatus_Test gives the same answer as VisitStatus_Record but
// stores nothing. In the third case recording 7 gives 1, testing 7 gives 0 and testing 8 gives 1,
// and the visitors stay {7}.
TEST(CFarmDataManage, VisitsAreTestedOrRecordedOnceAPlayer) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, TYPE_VisitStatus>> calls; // player, status, on soil 4
        std::vector<int> results;
        bool recordAfter;
        std::vector<int> thieves;
    } cases[] = {
        {"a test on a soil without record", {{7, VisitStatus_Test}}, {1}, false, {}},
        {"recording twice", {{7, VisitStatus_Record}, {7, VisitStatus_Record}}, {1, 0}, true, {7}},
        {"a test after recording",
         {{7, VisitStatus_Record}, {7, VisitStatus_Test}, {8, VisitStatus_Test}},
         {1, 0, 1},
         true,
         {7}},
        {"two thieves", {{7, VisitStatus_Record}, {8, VisitStatus_Record}}, {1, 1}, true, {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFarmDataManage farm;
        std::vector<int> results;
        for (const auto& call : c.calls)
            results.push_back(farm.AddFarmVisit(4, call.first, call.second));
        EXPECT_EQ(results, c.results);
        // A soil that was merely tested must still have no record, so null is the expected answer
        // there. This is an ASSERT because the next check dereferences the pointer.
        ASSERT_EQ(farm.GetFarmVisitBySoilID(4) != nullptr, c.recordAfter);
        if (c.recordAfter) {
            EXPECT_EQ(farm.GetFarmVisitBySoilID(4)->visitors, c.thieves);
        }
        // Checked without a record too: the count must then be 0 instead of depending on a record
        // being there.
        EXPECT_EQ(farm.GetSoilStealedCount(4), static_cast<int>(c.thieves.size()));
    }
}

// The tree follows the same rule as a soil: the test answers 1 and leaves the count at 0, the
// first recording answers 1, and after it both kinds of call answer 0 for player 7. Clearing the
// record brings the count back to 0.
TEST(CFarmDataManage, TreeWaterersAreTestedOrRecordedOnceAPlayer) {
    CFarmDataManage farm;
    EXPECT_EQ(farm.AddMoneyTreeVisitWithID(7, VisitStatus_Test), 1);
    EXPECT_EQ(farm.GetMoneyTreeVisitCount(), 0);
    EXPECT_EQ(farm.AddMoneyTreeVisitWithID(7, VisitStatus_Record), 1);
    EXPECT_EQ(farm.AddMoneyTreeVisitWithID(7, VisitStatus_Record), 0);
    EXPECT_EQ(farm.AddMoneyTreeVisitWithID(7, VisitStatus_Test), 0);
    EXPECT_EQ(farm.GetMoneyTreeVisitors(), std::vector<int>{7});
    farm.ClearMoneyTreeVisitRecord();
    EXPECT_EQ(farm.GetMoneyTreeVisitCount(), 0);
}

// ClearFarmVisitRecord answers 0 when the soil has no record and something else when it removed
// one; the exact value is left open. The second clearing of soil 2 answers 0 because the first
// took the whole record away, not just its visitors.
TEST(CFarmDataManage, ASoilWithoutRecordHasNoThievesAndNothingToClear) {
    CFarmDataManage farm;
    farm.AddFarmVisitList(2, {5});
    EXPECT_EQ(farm.GetSoilStealedCount(3), 0);
    EXPECT_EQ(farm.ClearFarmVisitRecord(3), 0);
    EXPECT_EQ(farm.GetSoilStealedCount(2), 1);
    EXPECT_NE(farm.ClearFarmVisitRecord(2), 0);
    EXPECT_EQ(farm.GetFarmVisitBySoilID(2), nullptr);
    EXPECT_EQ(farm.ClearFarmVisitRecord(2), 0);
}

// The sample time has 29 characters, so the cut falls inside the fraction and leaves "2024-01-01
// 12:00:00.12345". The same limit is checked for a soil's start, the tree's begin and an event's
// time.
TEST(CFarmDataManage, TimesAreCutTo25Characters) {
    const std::string longTime = "2024-01-01 12:00:00.123456789";
    CFarmDataManage farm;
    FarmStruct soil;
    soil.soilId = 1;
    soil.startTime = longTime;
    farm.AddFarmData(&soil);
    EXPECT_EQ(farm.GetFarmData(1)->startTime, longTime.substr(0, 25));
    EXPECT_EQ(soil.startTime, longTime); // the caller keeps its own record
    farm.SetMoneyTreeBeginTime(longTime.c_str());
    EXPECT_EQ(farm.GetMoneyTreeBeginTime(), longTime.substr(0, 25));
    // A null begin time must leave the stored one as it was, while the list of waterers is still
    // accepted.
    farm.AddFarmMoneyTree({1}, nullptr);
    EXPECT_EQ(farm.GetMoneyTreeBeginTime(), longTime.substr(0, 25));

    CFarmEventManage events;
    FarmEventStruct event;
    event.time = longTime;
    events.AddFarmEvent(&event);
    EXPECT_EQ(events.GetFarmEventWithIndex(0)->time, longTime.substr(0, 25));
}

// ClearData drops the soils, their visits and the tree's waterers. The tree's status and begin
// time, the bonus and the mining flag have to be reset on their own if a caller wants them gone.
TEST(CFarmDataManage, ClearDataKeepsTheTreeTheBonusAndTheMiningFlag) {
    CFarmDataManage farm;
    FarmStruct soil;
    soil.soilId = 1;
    farm.AddFarmData(&soil);
    farm.AddFarmVisitList(1, {5});
    farm.AddFarmMoneyTree({6}, "2024-01-01 10:00:00");
    farm.SetMoneyTreeStatus(MoneyTree_CountDown);
    farm.SetActivityAddValue(15);
    farm.SetInMining(true);
    farm.ClearData();
    EXPECT_TRUE(farm.GetPointer_FarmData().empty());
    EXPECT_EQ(farm.GetFarmVisitBySoilID(1), nullptr);
    EXPECT_EQ(farm.GetMoneyTreeVisitCount(), 0);
    EXPECT_EQ(farm.GetMoneyTreeStatus(), MoneyTree_CountDown);
    EXPECT_EQ(farm.GetMoneyTreeBeginTime(), "2024-01-01 10:00:00");
    EXPECT_EQ(farm.GetActivityAddValue(), 15);
    EXPECT_TRUE(farm.GetInMining());
}

// The events are added out of order on purpose: player 1 has the latest time, player 2 the
// earliest and player 3 the one between, so reading by index must give 2, 3, 1.
TEST(CFarmEventManage, EventsRunFromTheEarliestTimeAndIndicesOutsideGiveNone) {
    CFarmEventManage events;
    const char* times[] = {"2024-01-02 08:00:00", "2023-12-31 23:59:59", "2024-01-01 09:30:00"};
    int player = 1;
    for (const char* time : times) {
        FarmEventStruct event;
        event.time = time;
        event.playerId = player++;
        event.amounts[5001] = 3;
        events.AddFarmEvent(&event);
    }
    // The loop below dereferences indices 0 to 2, so a wrong count has to end the test here.
    ASSERT_EQ(events.GetFarmEventListCount(), 3);
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        order.push_back(events.GetFarmEventWithIndex(i)->playerId);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(events.GetFarmEventWithIndex(0)->amounts.at(5001), 3.0f);
    // The index equal to the count and a negative one both give null, as does index 0 after
    // clearing.
    EXPECT_EQ(events.GetFarmEventWithIndex(3), nullptr);
    EXPECT_EQ(events.GetFarmEventWithIndex(-1), nullptr);
    events.ClearFarmEvent();
    EXPECT_EQ(events.GetFarmEventListCount(), 0);
    EXPECT_EQ(events.GetFarmEventWithIndex(0), nullptr);
}

} // namespace
