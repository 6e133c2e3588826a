// The duel data: the duel list with the own standing first, opponents and missing profiles, ticket costs from the
// grade rows, the list age and the cool-down counted once a second, and the last duel's records and prizes.
#include <gtest/gtest.h>

#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"

namespace {

// Builds both managers anew for each test, so no cached profile or grade row is carried over. The
// duel data under test is a member and starts empty each time.
class DuelData : public testing::Test {
protected:
    void SetUp() override {
        LocalDataManage::DestoryIntance();
        GeneralDataManage::DestoryIntance();
        GeneralDataManage::GetIntance()->Init();
        // The only grade row: grade 2 with a ticket cost of 3.
        LocalDataManage::GetIntance()->InitPKDataList(2, new PKDataStruct{10, 3, 0});
    }
    void TearDown() override {
        GeneralDataManage::DestoryIntance();
        LocalDataManage::DestoryIntance();
    }

    CPlayerKillDataManage duels;
};

TEST_F(DuelData, TheFirstEntryIsTheOwnStandingAndTheRestAreTheOpponents) {
    EXPECT_EQ(duels.getLordPKInfo(), nullptr) << "an empty list has no own entry";
    EXPECT_TRUE(duels.getPKList().empty());

    // The constructor takes the player id first and the level second.
    PlayerKillInfo* own = new PlayerKillInfo(7, 1, 3, 1, 2);
    duels.addPKListByInfo(own);
    // The place in the list decides which entry is the own one, not the player id, so the own
    // standing has to be added first.
    EXPECT_EQ(duels.getLordPKInfo(), own);
    EXPECT_TRUE(duels.getPKList().empty()) << "the own entry is no opponent";

    duels.addPKListByInfo(new PlayerKillInfo(8, 5, 1, 2, 1));
    duels.addPKListByInfo(new PlayerKillInfo(9, 6, 0, 0, 2));
    // A null entry is ignored, leaving three.
    duels.addPKListByInfo(nullptr);
    ASSERT_EQ(duels.getPKListSize(), 3);
    // Starts at the second entry of the list, so index 0 here is player 8.
    const std::vector<PlayerKillInfo*> opponents = duels.getPKList();
    ASSERT_EQ(opponents.size(), 2u);
    EXPECT_EQ(opponents[0]->playerId, 8);
    EXPECT_EQ(opponents[1]->playerId, 9);
    EXPECT_EQ(duels.getPKInfo(9)->level, 6);
    EXPECT_EQ(duels.getPKInfo(10), nullptr);

    // The result is the number of entries removed: 0 for an absent player, 1 for a found one.
    EXPECT_EQ(duels.deletePKInfo(10), 0) << "an absent player";
    EXPECT_EQ(duels.getPKListSize(), 3);
    EXPECT_EQ(duels.deletePKInfo(8), 1);
    EXPECT_EQ(duels.getPKListSize(), 2);
    EXPECT_EQ(duels.getPKInfo(8), nullptr);

    duels.ClearPKList();
    EXPECT_EQ(duels.getPKListSize(), 0);
    // Clearing takes the own entry along with the opponents.
    EXPECT_EQ(duels.getLordPKInfo(), nullptr);
}

TEST_F(DuelData, ProfilesNotCachedAreListedOwnEntryIncluded) {
    for (int id : {7, 8, 9})
        duels.addPKListByInfo(new PlayerKillInfo(id, 1, 0, 0, 1));
    PlayerInfo known;
    known.playerID = 8;
    GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->AddPlayInfo(&known);
    // Player 8 is cached and left out. The others keep their list order, and 7 is the own entry.
    EXPECT_EQ(duels.GetPKNotInitPlayerInfoList(), (std::vector<int>{7, 9}));
}

TEST_F(DuelData, TicketsComeFromTheGradesRow) {
    EXPECT_EQ(duels.getTicketCount(2), 3);
    EXPECT_EQ(duels.getTicketCount(1), 0) << "a grade without a row";
}

TEST_F(DuelData, TheCoolDownFallsToZeroAndTheListAgeCountsOnlyOnceAsked) {
    // One Update stands for one second: 1 falls to 0, and a further Update does not push it below.
    duels.setPKCD(1);
    EXPECT_TRUE(duels.isPKCDing());
    duels.Update();
    EXPECT_EQ(duels.getPKCD(), 0);
    EXPECT_FALSE(duels.isPKCDing());
    duels.Update();
    EXPECT_EQ(duels.getPKCD(), 0);

    // 0 means the list was never asked for, and the two Updates above did not move it. Asking
    // starts the age at 1, so a list just asked for differs from one never asked for.
    EXPECT_EQ(duels.getTimeCount(), 0) << "never asked for";
    duels.resetTimeCount();
    EXPECT_EQ(duels.getTimeCount(), 1);
    duels.Update();
    EXPECT_EQ(duels.getTimeCount(), 2);
    duels.Update();
    EXPECT_EQ(duels.getTimeCount(), 3);
}

TEST_F(DuelData, TheLastResultKeepsRecordsInOrderAndSkipsEmptyPrizes) {
    // The result object exists from the start with zero figures, before any duel.
    PKBattleResult* result = duels.getBattleResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetBattleResult(), 0);
    EXPECT_EQ(result->GetHonors(), 0);
    EXPECT_EQ(result->GetExps(), 0);

    result->AddNewBattleResult(1, 0, 2, 40);
    // 0x10004 is 65536 + 4, and cutting it to 16 bits leaves type 4.
    result->AddNewBattleResult(0, 1, 0x10004, 7);
    ASSERT_EQ(result->GetBattleRecordCount(), 2);
    EXPECT_EQ(result->GetBattleRecord(0)->mObject, 1);
    EXPECT_EQ(result->GetBattleRecord(0)->value, 40);
    EXPECT_EQ(result->GetBattleRecord(1)->mPKNo, 1);
    EXPECT_EQ(result->GetBattleRecord(1)->mAttackType, 4) << "the type keeps 16 bits";
    EXPECT_EQ(result->GetBattleRecord(2), nullptr);
    EXPECT_EQ(result->GetBattleRecord(-1), nullptr);

    result->SetWinGoodID(1, 0, 4);
    EXPECT_EQ(result->GetPrizeGoodCount(), 0) << "goods id 0 appends nothing";
    result->SetWinGoodID(1, 26005, 2);
    ASSERT_EQ(result->GetPrizeGoodCount(), 1);
    EXPECT_EQ(result->GetPrizeGood(0)->count, 2);
    EXPECT_EQ(result->GetPrizeGood(1), nullptr);

    // Records and prizes are cleared separately, so emptying the records for a new duel leaves
    // earlier prizes in place.
    result->ClearBattleRecord();
    EXPECT_EQ(result->GetBattleRecordCount(), 0);
    EXPECT_EQ(result->GetPrizeGoodCount(), 1) << "prizes are kept";
    result->ClearPrizeGood();
    EXPECT_EQ(result->GetPrizeGoodCount(), 0);
}

} // namespace
