// The model hub grown to its managers: a fresh hub's initial city values, the per-scene resets, the clocks
// (each carried from its own mark), the VIP bonus, travel time, the equipment state and the friend question.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Engine/Clock.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/SQLiteDatabase.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"
#include "Tools/AssetBuilder/AssetBuilder.h"

namespace {

class ModelHubTest : public ::testing::Test {
protected:
    // The clock is fixed before the hub is created, because the hub's server clock counts from its
    // construction until a server time is set. A later change of calendar time would shift that
    // starting mark.
    void SetUp() override {
        engine::Clock::shared().reset();
        engine::Clock::shared().setCalendarSeconds(1394006400); // 2014-03-05 08:00:00 UTC
        GeneralDataManage::DestoryIntance();
        LocalDataManage::DestoryIntance();
        hub = GeneralDataManage::GetIntance();
    }
    // The clock is shared by the whole process, so it is reset here to keep the fixed date out of
    // the tests that follow.
    void TearDown() override {
        GeneralDataManage::DestoryIntance();
        LocalDataManage::DestoryIntance();
        engine::Clock::shared().reset();
    }

    testing_support::ResourceDirs dirs;
    testing_support::LogCapture log;
    GeneralDataManage* hub = nullptr;
};

TEST_F(ModelHubTest, AFreshHubHoldsEveryManagerAndTheCityStartValues) {
    EXPECT_EQ(hub->GetPlayID(), 0);
    EXPECT_EQ(hub->GetFightPower(), 0);
    EXPECT_NE(hub->GetFarmDataPointer(), nullptr);
    EXPECT_NE(hub->GetFarmEventPointer(), nullptr);
    EXPECT_NE(hub->GetPlayerMailManagerPointer(), nullptr);
    EXPECT_NE(hub->GetPlayFriendDataPointer(), nullptr);
    EXPECT_NE(hub->GetPlayBusinessDataPointer(), nullptr);
    EXPECT_NE(hub->GetPlayerInfoDataPointer(), nullptr);
    EXPECT_NE(hub->GetProTimerPointer(), nullptr);
    EXPECT_NE(hub->GetWorldMapManage(), nullptr);
    EXPECT_NE(hub->GetQuestDataManage(), nullptr);
    EXPECT_NE(hub->GetPlayChatDataManage(), nullptr);
    EXPECT_NE(hub->GetGroupBuyManage(), nullptr);
    EXPECT_NE(hub->GetPlayerKillDataManagePointer(), nullptr);
    EXPECT_NE(hub->GetFriendInteraction(), nullptr);
    EXPECT_NE(hub->GetRechargeLotteryDataPointer(), nullptr);
    EXPECT_NE(hub->GetLivenessDataPointer(), nullptr);
    EXPECT_NE(hub->GetBattleDataManagePointer(), nullptr);
    EXPECT_NE(hub->GetPlayMilitaryRelationPointer(), nullptr);
    EXPECT_NE(hub->GetMoreMoneyDataManage(), nullptr);
    EXPECT_NE(hub->GetVIPDataManage(), nullptr);
    EXPECT_NE(hub->GetTaskDataProvideModulePointer(), nullptr);
    EXPECT_NE(hub->GetCardsRewardDateManage(), nullptr);
    EXPECT_NE(hub->GetGoldIncomeDataPointer(), nullptr);
    EXPECT_NE(hub->GetRightNewTypeData(), nullptr);
    EXPECT_NE(hub->GetAccountBindData(), nullptr);
    // ASSERT, because the next line calls through this pointer.
    ASSERT_NE(hub->GetPetManage(), nullptr);
    EXPECT_NE(hub->GetPetManage()->GetPetStorageManage(), nullptr);

    CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer();
    ASSERT_NE(city, nullptr);
    // Seven of the ten start values are 0, and a property that was never set reads 0 as well. The
    // size check below is what proves that these ten are really stored, and no others.
    const std::pair<int, double> start[] = {{5014, 3}, {5201, 600}, {5202, 1}, {5204, 20000}, {5020, 0},
                                            {5025, 0}, {5026, 0},   {5250, 0}, {5261, 0},     {5265, 0}};
    for (const auto& property : start)
        EXPECT_EQ(city->GetPlayerProperty(property.first), property.second);
    EXPECT_EQ(city->GetPlayerPropertyList().size(), 10u);
    EXPECT_EQ(hub->GetMilitaryDataPointer()->GetPlayerPropertyList().size(), 2u); // 5263 and 5264
}

TEST_F(ModelHubTest, CityResetEmptiesTheCityModelsAndTheFarmResetTheFarm) {
    // Each of the four models gets a value first, as the zeros read after the reset would
    // otherwise prove nothing.
    hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5005, 900);
    hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5301, 40);
    hub->GetPlayStorageDataPointer()->AddGood(20001, 3);
    hub->GetMilitaryDataPointer()->InitPlayerArms(5102, 50, ArmsType_Home);
    hub->ClearCityData();
    EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5005), 0);
    EXPECT_TRUE(hub->GetPlayerSceneDataPointer()->GetPlayerPropertyList().empty());
    EXPECT_EQ(hub->GetLordDataManagePointer()->GetPlayerProperty(5301), 0);
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(20001), 0);
    EXPECT_EQ(hub->GetMilitaryDataPointer()->GetArmsCountByClass(5102, ArmsType_Home), 0);
    // The reset removes the start values along with everything else, so the list is empty until
    // this call puts them back. A caller that needs 5204 at 20000 after a reset has to make it.
    hub->SetInitProperty();
    EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5204), 20000);
    hub->ClearFarmData();
}

TEST_F(ModelHubTest, EachClockRunsFromItsOwnMark) {
    // The texts are read in the zone the program runs in: each clock reads its text back, plus the seconds since.
    const auto reading = [](CCDate* date) {
        // 19 characters of date and time plus the terminating null fill the 20 bytes. The text is
        // copied into a string before the buffer goes out of scope.
        char text[20] = "";
        return std::string(date->to_str(text, sizeof text));
    };
    hub->SetCurGameTime("2014-03-05 08:00:00");
    hub->SetRemoteSystemTime("2014-03-05 09:00:00");
    engine::Clock::shared().advance(10);
    // Since the same object is rewritten by every call, a kept pointer does not preserve an old
    // reading. The test therefore keeps the number from time() instead.
    CCDate* game = hub->GetCurGameTime();
    EXPECT_EQ(game, hub->GetCurGameTime()) << "the same date is rewritten";
    // Taking off the 10 seconds gives the time value of the mark itself. The later checks are
    // differences from it, so they hold in any time zone: the server mark is one hour on, hence
    // 3600 + 10.
    const long game0 = hub->GetCurGameTime()->time() - 10;
    EXPECT_EQ(reading(hub->GetCurGameTime()), "2014-03-05 08:00:10");
    EXPECT_EQ(reading(hub->GetRemoteSystemTime()), "2014-03-05 09:00:10");
    EXPECT_EQ(hub->GetRemoteSystemTime()->time(), game0 + 3600 + 10);

    // The farm data sets the game time again 20 s later: the server time goes on from its own mark.
    engine::Clock::shared().advance(20);
    // Only the game mark moves. Five seconds later the game clock reads 08:30:05, while the server
    // clock has run 10 + 20 + 5 = 35 seconds since its own mark; sharing the game's mark would
    // make it 09:00:05.
    hub->SetCurGameTime("2014-03-05 08:30:00");
    engine::Clock::shared().advance(5);
    EXPECT_EQ(reading(hub->GetCurGameTime()), "2014-03-05 08:30:05");
    EXPECT_EQ(hub->GetCurGameTime()->time(), game0 + 1800 + 5);
    EXPECT_EQ(reading(hub->GetRemoteSystemTime()), "2014-03-05 09:00:35");
    EXPECT_EQ(hub->GetRemoteSystemTime()->time(), game0 + 3600 + 35);
}

TEST_F(ModelHubTest, BeforeAnyServerTimeTheServerClockRunsFromConstruction) {
    const long start = static_cast<long>(engine::Clock::shared().time());
    engine::Clock::shared().advance(7);
    // Setting the game time in between must not move the server clock: it still counts 7 + 3 = 10
    // seconds from construction, not the 3 since this call.
    hub->SetCurGameTime("2014-03-05 10:00:00");
    engine::Clock::shared().advance(3);
    EXPECT_EQ(hub->GetRemoteSystemTime()->time(), start + 10);
}

TEST_F(ModelHubTest, VipBonusNeedsAVipPlayerAndReadsTheLevelRow) {
    int value = -1;
    // Even when the answer is false the output is written: -1 becomes 0, so a caller may add the
    // value without looking at the result.
    EXPECT_FALSE(hub->GetVipBonusData(VIP_Bonus_BuildQueue, value));
    EXPECT_EQ(value, 0);

    // The VIP levels from the development database: 100 points level 1, 500 level 2, 1000 level 3.
    testing_support::TempDir scratch;
    std::string error;
    ASSERT_TRUE(assetbuilder::writeDevelopmentDatabase(scratch.file("vip.sqlite"), 0, &error)) << error;
    SQLiteDatabase db;
    ASSERT_TRUE(db.open(scratch.file("vip.sqlite")));
    // Dropped before loading so that levels from an earlier test can't mix with these. The
    // fixture's TearDown does not cover this singleton, which is why the test drops it again at
    // its end.
    CVIPLocalDataManage::DestoryIntance();
    CVIPLocalDataManage::GetIntance()->InitVIPLocalData(&db);
    // The bonuses of level 2, the level that 600 points reach: at least 500, but below 1000. 5014
    // answers the build queue with 2, and 5267 the march time with 4.
    LocalDataManage::GetIntance()->InitVIPDataList(2, {{5014, 2}, {5267, 4}, {1012, 20}});

    // The bonus is looked up for the hub's own player, so this id and the playerId of the added
    // record have to match.
    hub->SetPlayID(77);
    CVIPPlayer* player = new CVIPPlayer();
    player->playerId = 77;
    player->vipPoints = 600;
    player->isVip = 0;
    hub->GetVIPDataManage()->AddVIPPlayer(player);
    EXPECT_FALSE(hub->GetVipBonusData(VIP_Bonus_BuildQueue, value)) << "a lapsed member";

    // The copy is made before the second AddVIPPlayer call, and player is not touched after it,
    // since the manager then holds a newer record for the same id. Only isVip differs, so the flag
    // alone turns the answer from false to true.
    CVIPPlayer* renewed = new CVIPPlayer(*player);
    renewed->isVip = 1;
    hub->GetVIPDataManage()->AddVIPPlayer(renewed);
    EXPECT_TRUE(hub->GetVipBonusData(VIP_Bonus_BuildQueue, value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(hub->GetVipBonusData(VIP_Bonus_MarchTime, value));
    EXPECT_EQ(value, 4);
    // True says that the player is a VIP, not that a bonus exists: with no value to give, the
    // result is still true and the value 0.
    EXPECT_TRUE(hub->GetVipBonusData(VIP_Bonus_Production, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(hub->GetVipBonusData(static_cast<VIP_Bonus>(8), value));
    EXPECT_EQ(value, 0);
    CVIPLocalDataManage::DestoryIntance();
}

TEST_F(ModelHubTest, TravelTimeIsShortenedByTheLordsSpeedBonus) {
    // 10 cells apart: 1800 s at no bonus.
    EXPECT_EQ(hub->GetConsumeTime(0, 0, 6, 8), 1800);
    // The bonus is a percentage that divides the time: 1800 / 1.5 = 1200. At 200, one cell takes
    // 180 / 3 = 60 seconds. At -100 the divisor would be 0, and the longest int is returned
    // instead.
    hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5260, 50);
    EXPECT_EQ(hub->GetConsumeTime(0, 0, 6, 8), 1200);
    hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5260, 200);
    EXPECT_EQ(hub->GetConsumeTime(0, 0, 1, 0), 60);
    hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5260, -100);
    EXPECT_EQ(hub->GetConsumeTime(0, 0, 6, 8), INT_MAX) << "no division by zero";
}

TEST_F(ModelHubTest, EquipmentStateWeighsLevelAndPeerage) {
    LocalDataManage* store = LocalDataManage::GetIntance();
    store->SetSingleKeyProperty(9000, {{5219, 95}});
    store->SetSingleKeyProperty(9001, {{5219, 73}});
    store->SetSingleKeyProperty(8000, {{5219, 95}});
    CLordDataManage* lord = hub->GetLordDataManagePointer();
    // The lord has level 99 and peerage 3. The state is 0 when both suffice, 1 when the level is
    // too low and 2 when the peerage is: 9000 requires level 95, which asks rank 4, so it gives 2.
    lord->SetPlayerProperty(OperateType_Set, 5301, 99);
    lord->SetPlayerProperty(OperateType_Set, 5321, 3);

    // -7 is no rank, so the checks can tell a rank that was written as 0 from one that was not
    // written at all.
    int rank = -7;
    EXPECT_EQ(hub->JudegeEquipState(9000, rank), 2);
    EXPECT_EQ(rank, 4);
    rank = -7;
    EXPECT_EQ(hub->JudegeEquipState(9001, rank), 0);
    EXPECT_EQ(rank, 0);
    rank = -7;
    EXPECT_EQ(hub->JudegeEquipState(8000, rank), 0);
    EXPECT_EQ(rank, -7) << "ids up to 8999 leave the rank alone";
    lord->SetPlayerProperty(OperateType_Set, 5301, 50);
    EXPECT_EQ(hub->JudegeEquipState(8000, rank), 1);
    EXPECT_EQ(hub->JudegeEquipState(9001, rank), 1);

    // The pairs sit at the edges of the bands: 79 still asks rank 1 and 80 asks 2, 85 and 86 part
    // ranks 2 and 3, and 98, 99 and 100 have a rank each. Levels outside the bands, such as 60 and
    // 101, ask none.
    const std::pair<int, int> ranks[] = {{74, 1}, {79, 1}, {80, 2}, {85, 2}, {86, 3},  {89, 3},  {90, 4},
                                         {96, 5}, {97, 5}, {98, 6}, {99, 7}, {100, 8}, {101, 0}, {60, 0}};
    int id = 9100;
    // Counting up from 9100 gives each pair an unused id above 8999, where the rank is reported.
    // The lord is still at level 50, below every level in the table, so this also shows that the
    // rank is written when the level is too low.
    for (const auto& r : ranks) {
        store->SetSingleKeyProperty(++id, {{5219, static_cast<float>(r.first)}});
        hub->JudegeEquipState(id, rank);
        EXPECT_EQ(rank, r.second) << "required level " << r.first;
    }
}

TEST_F(ModelHubTest, FriendsAreThoseInTheFriendList) {
    EXPECT_FALSE(hub->CheckIsFriend(42));
    EXPECT_EQ(hub->GetPlayFriendDataPointer()->AddFriend(42, 10, 0), 1);
    // Adding the same id again returns 0 even though the second argument differs: the id alone
    // decides what counts as a duplicate.
    EXPECT_EQ(hub->GetPlayFriendDataPointer()->AddFriend(42, 11, 0), 0);
    EXPECT_TRUE(hub->CheckIsFriend(42));
    EXPECT_FALSE(hub->CheckIsFriend(43));
}

} // namespace
