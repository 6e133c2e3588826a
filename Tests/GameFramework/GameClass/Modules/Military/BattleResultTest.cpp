// Battle results and monster ratings: a side's record as the report fills it (awards, resources, army and wall
// entries, prize goods with empty slots skipped, positions outside the prize list), and the best rating kept per
// monster until the store is destroyed.
#include <gtest/gtest.h>

#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"

namespace {

TEST(BattleResult, ARecordHoldsTheSidesFiguresAndItsPrizes) {
    // A new record starts with all figures at 0 and no prizes, so a getter is usable before
    // anything is set.
    CBattleResult result(501, InitiativeDefend);
    EXPECT_EQ(result.GetResultFlag(), 0);
    EXPECT_EQ(result.GetPrizeGoodCount(), 0);
    EXPECT_EQ(result.GetPrizeGood(0), nullptr);
    EXPECT_EQ(result.GetRating(), 0);
    EXPECT_EQ(result.GetArmyList()[4].lost, 0);
    EXPECT_EQ(result.GetInitialtiveType(), InitiativeDefend);

    result.SetResAward(100, 0, 2500);
    result.SetWinMoney(3000);
    EXPECT_EQ(result.GetAwardExp(), 100);
    EXPECT_EQ(result.GetLossCityExp(), 0);
    // The win money is the 3000 set last, not the 2500 passed with the awards.
    EXPECT_EQ(result.GetWinMoney(), 3000);

    const int resources[5] = {1, 2, 3, 4, 5};
    // Five entries of three numbers in one flat list: level, count before, count lost. Entry 2
    // starts at 2 * 3 = 6 and reads 3, 30, 4; the loss of entry 4 is the last number, 6.
    const int army[15] = {1, 10, 2, 0, 0, 0, 3, 30, 4, 0, 0, 0, 5, 50, 6};
    // Five entries of two numbers, so entry 4 starts at 8 and reads 9 and 2.
    const int wall[10] = {7, 1, 0, 0, 0, 0, 0, 0, 9, 2};
    result.SetResourceValue(resources);
    result.SetBattleArmyList(army);
    result.SetWallDefenseList(wall);
    result.SetWallDurability(800, 650);
    EXPECT_EQ(result.GetResourceValue()[4], 5);
    EXPECT_EQ(result.GetArmyList()[2].level, 3);
    EXPECT_EQ(result.GetArmyList()[2].before, 30);
    EXPECT_EQ(result.GetArmyList()[4].lost, 6);
    EXPECT_EQ(result.GetWallDefenseList()[4].first, 9);
    EXPECT_EQ(result.GetWallDefenseList()[4].lost, 2);
    EXPECT_EQ(result.GetBeginWallDurability(), 800);
    EXPECT_EQ(result.GetNowWallDurability(), 650);

    result.SetWinGoodID(1, 20102, 3);
    // Goods id 0 marks the slot as empty even though its count is 5. The next prize therefore
    // takes index 1, not 2.
    result.SetWinGoodID(1, 0, 5);
    result.SetWinGoodID(2, 26005, 1);
    ASSERT_EQ(result.GetPrizeGoodCount(), 2) << "an empty slot appends nothing";
    EXPECT_EQ(result.GetPrizeGood(1)->goodsId, 26005);
    EXPECT_EQ(result.GetPrizeGood(0)->count, 3);
    EXPECT_EQ(result.GetPrizeGood(-1), nullptr);
    EXPECT_EQ(result.GetPrizeGood(2), nullptr);
}

TEST(MonsterRatings, TheBestRatingIsKeptUntilTheStoreIsDestroyed) {
    MonsterRatingDataManage* ratings = MonsterRatingDataManage::GetSharedInstance();
    EXPECT_EQ(MonsterRatingDataManage::GetSharedInstance(), ratings);
    ratings->AddRating(9001, 3);
    // A lower rating does not replace the 3, while the 5 added below does.
    ratings->AddRating(9001, 2);
    EXPECT_EQ(ratings->GetRating(9001), 3);
    ratings->AddRating(9001, 5);
    EXPECT_EQ(ratings->GetRating(9001), 5);
    ratings->AddRating(9002, 1);
    EXPECT_EQ(ratings->GetRating(9003), 0) << "never rated";
    MonsterRatingDataManage::DestroyInstance();
    EXPECT_FALSE(MonsterRatingDataManage::HasInstance());
    // Asking for the instance creates a new, empty store, which is why the test destroys it once
    // more at its end.
    EXPECT_EQ(MonsterRatingDataManage::GetSharedInstance()->GetRating(9001), 0);
    EXPECT_EQ(MonsterRatingDataManage::GetSharedInstance()->GetRating(9002), 0);
    MonsterRatingDataManage::DestroyInstance();
}

} // namespace
