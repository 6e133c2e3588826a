// The challenge instances' state: the values of a new instance, the highest floor that may be chosen, the report
// lists of the tower and the sky city, and the stored deployment.
#include <gtest/gtest.h>

#include <vector>

#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"

namespace {

// Builds a report for the list tests. A reward of 0 means the report gets an empty reward list;
// another value becomes the id of a single reward with count 1.
CChallengeResultData reportOf(short level, bool won, int reward = 0) {
    CChallengeResultData report;
    report.SetLevel(level);
    report.SetResult(won);
    if (reward) report.AddRewardObj(Single(reward, 1));
    return report;
}

// Reduces the stored reports to their floors in list order, so one comparison checks both which
// reports are kept and their order.
std::vector<int> levelsOf(const ChallengeDataModule& data) {
    std::vector<int> levels;
    for (const CChallengeResultData& report : data.GetChallResultDataList()) levels.push_back(report.GetLevel());
    return levels;
}

TEST(ChallengeData, ANewInstanceStartsOnFloorOneOfFiftyWithNothingCountedOrListed) {
    const ChallengeDataModule data;
    EXPECT_EQ(data.GetCurMaxFloor(), 1);
    EXPECT_EQ(data.GetCurChallFloor(), 1);
    EXPECT_EQ(data.GetMaxChallCount(), 50);
    EXPECT_EQ(data.GetLastTime(), 0);
    EXPECT_FALSE(data.GetAutoChallenge());
    EXPECT_EQ(data.GetFreeChallCount() + data.GetMaxFreeChallCount() + data.GetPropChallCount() +
                  data.GetMaxPropChallCount(),
              0);
    EXPECT_TRUE(data.GetDeployArmy().empty());
    EXPECT_TRUE(data.GetOffsetArmy().empty());
    EXPECT_TRUE(data.GetChallResultDataList().empty());
}

TEST(ChallengeData, TheTowerAndTheSkyCityAreTwoInstancesKeptUntilDestroyed) {
    ChallengeDataModule* tower = ChallengeDataModule::GetsharedInstance();
    ChallengeDataModule* sky = ChallengeDataModule::GetPetsharedInstance();
    EXPECT_NE(tower, sky);
    EXPECT_EQ(ChallengeDataModule::GetsharedInstance(), tower);
    // Floor 9 is written to one instance to show that the other keeps its 1. After both are
    // destroyed, the next access builds a fresh tower that starts at 1 again instead of 9.
    tower->SetCurChallFloor(9);
    EXPECT_EQ(sky->GetCurChallFloor(), 1);
    ChallengeDataModule::DestroyInstance();
    ChallengeDataModule::PetDestroyInstance();
    EXPECT_EQ(ChallengeDataModule::GetsharedInstance()->GetCurChallFloor(), 1);
    ChallengeDataModule::DestroyInstance();
}

TEST(ChallengeData, TheUnlockedFloorFollowsTheRecordAndStaysWithinFifty) {
    const struct {
        short record, current;
        // With a record of 1 the current floor decides: 7 stays 7 and 80 is cut to 50. With other
        // records the result is the record plus one, held within 1 to 50, and the current floor
        // has no say: 12 gives 13, 60 gives 50, -4 gives 1.
        int unlocked;
    } cases[] = {{1, 7, 7}, {12, 3, 13}, {49, 3, 50}, {60, 3, 50}, {0, 7, 1}, {-4, 7, 1}, {1, 80, 50}};
    for (const auto& c : cases) {
        ChallengeDataModule data;
        data.SetCurMaxFloor(c.record);
        data.SetCurChallFloor(c.current);
        EXPECT_EQ(data.getUnLockLevel(), c.unlocked) << "record " << c.record << ", current " << c.current;
    }
}

TEST(ChallengeData, TheTowerInsertsAtAPositionAndReadsByIndex) {
    ChallengeDataModule data;
    // Floor 77 is a marker: a failed read must leave it in place, so a changed value would show
    // that the output was touched.
    CChallengeResultData out = reportOf(77, false);
    EXPECT_FALSE(data.GetResultDataWithIndex(0, out));
    EXPECT_EQ(out.GetLevel(), 77) << "an empty list leaves the output as it was";
    EXPECT_FALSE(out.GetResult());

    data.AddChallResultData(reportOf(3, true));
    data.AddChallResultData(reportOf(4, false));
    data.InsertChallResultData(reportOf(5, true, 7001), 0);
    // Position 99 lies past the end, so the report is appended. The list grows from 3, 4 to 5, 3,
    // 4 and then to 5, 3, 4, 6.
    data.InsertChallResultData(reportOf(6, true), 99);
    EXPECT_EQ(levelsOf(data), (std::vector<int>{5, 3, 4, 6}));
    ASSERT_TRUE(data.GetResultDataWithIndex(0, out));
    EXPECT_EQ(out.GetLevel(), 5);
    ASSERT_EQ(out.GetReword().size(), 1u);
    EXPECT_EQ(out.GetReword()[0].id, 7001);
    // Index 4 equals the list size and -1 lies before the start. Both reads fail, and the output
    // still holds floor 5 from the successful read.
    EXPECT_FALSE(data.GetResultDataWithIndex(4, out));
    EXPECT_FALSE(data.GetResultDataWithIndex(-1, out));
    EXPECT_EQ(out.GetLevel(), 5);
    data.ClearResultData();
    EXPECT_TRUE(data.GetChallResultDataList().empty());
}

TEST(ChallengeData, TheSkyCityKeepsOneReportPerFloorTheNewestLast) {
    ChallengeDataModule data;
    data.InsertPetChallResultData(reportOf(2, false));
    data.InsertPetChallResultData(reportOf(3, true));
    // The second report of floor 2 replaces the first and moves to the end, turning 2, 3 into 3,
    // 2. The read by floor below therefore finds the won report with its reward, not the lost one.
    data.InsertPetChallResultData(reportOf(2, true, 5005));
    EXPECT_EQ(levelsOf(data), (std::vector<int>{3, 2}));

    CChallengeResultData out = reportOf(0, false);
    ASSERT_TRUE(data.GetPetResultDataWithLevel(2, out));
    EXPECT_TRUE(out.GetResult());
    EXPECT_EQ(out.GetReword().size(), 1u);
    out = reportOf(0, false);
    EXPECT_FALSE(data.GetPetResultDataWithLevel(9, out));
    EXPECT_EQ(out.GetLevel(), 0);
    EXPECT_FALSE(out.GetResult());
}

TEST(ChallengeData, SettingTheDeploymentReplacesTheList) {
    ChallengeDataModule data;
    // This entry must be gone after the set: five entries remain, not six.
    data.AddDeployArmy(Single(0, 99));
    const std::vector<Single> five = {{0, 10}, {1, 0}, {2, 5}, {3, 0}, {4, 1}};
    data.SetDeployArmy(five);
    ASSERT_EQ(data.GetDeployArmy().size(), 5u);
    for (std::size_t i = 0; i < five.size(); ++i) EXPECT_EQ(data.GetDeployArmy()[i].count, five[i].count);
    data.ClearDeployArmy();
    EXPECT_TRUE(data.GetDeployArmy().empty());
}

TEST(ChallengeData, AReportCopiesItsLists) {
    CChallengeResultData report = reportOf(8, false, 26012);
    report.AddFightArmy(Single(0, 12));
    report.AddLoseArmy(Single(0, 3));
    CChallengeResultData copy(report);
    // Added after the copy was made, so the copy still has one reward while the source has two.
    // Shared lists would show two in both.
    report.AddRewardObj(Single(5005, 1));
    EXPECT_EQ(copy.GetLevel(), 8);
    EXPECT_EQ(copy.GetReword().size(), 1u);
    EXPECT_EQ(copy.GetFightArmy()[0].count, 12);
    EXPECT_EQ(copy.GetLoseArmy()[0].count, 3);
    EXPECT_EQ(copy.Init(), &copy);
}

} // namespace
