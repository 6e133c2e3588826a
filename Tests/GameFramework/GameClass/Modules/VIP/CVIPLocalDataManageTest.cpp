// The VIP configuration read from the development database: level thresholds by points, gift packs with their
// prizes parsed (items of another shape skipped), a later load adding nothing twice; and the VIP state of players.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "GameFramework/GameClass/DataManage/SQLiteDatabase.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/AssetBuilder.h"

namespace {

// Fixture that writes a fresh development database into a temporary directory, lets a test change
// it with plain SQL and then loads it through SQLiteDatabase into the VIP singleton. Changes must
// be made before InitVIPLocalData reads the tables. The singleton is destroyed around each test so
// that levels and gifts of one test do not reach the next.
class CVIPLocalDataManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        CVIPLocalDataManage::DestoryIntance();
        std::string error;
        path = scratch.file("config.sqlite");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // database that was not written.
        ASSERT_TRUE(assetbuilder::writeDevelopmentDatabase(path, 0, &error)) << error;
    }
    void TearDown() override { CVIPLocalDataManage::DestoryIntance(); }
    // Uses a connection of its own and closes it before returning, so the change is complete when
    // the test opens the database. The ASSERT leaves only this helper, not the calling test.
    void exec(const char* sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }

    testing_support::TempDir scratch;
    testing_support::LogCapture log;
    std::string path;
};

TEST_F(CVIPLocalDataManageTest, LevelsAndGiftsComeFromTheirTables) {
    // The prize text holds four items parted by commas: one of two numbers, an empty one, one of
    // four numbers and one of three. Only the last, 2=0=30, has the right shape, which leaves a
    // single prize with a count of 30.
    exec("INSERT INTO L_VIPGift VALUES (3, 900, '2014-01-01 00:00:00 and far too long', '', '1=2,,7=0=1=1,2=0=30')");
    SQLiteDatabase db;
    ASSERT_TRUE(db.open(path));
    CVIPLocalDataManage* vip = CVIPLocalDataManage::GetIntance();
    // Loading without a database leaves the lists empty and does not block the proper load that
    // follows.
    vip->InitVIPLocalData(nullptr);
    EXPECT_TRUE(vip->GetVIPLevelList().empty());
    vip->InitVIPLocalData(&db);
    EXPECT_TRUE(log.hasLine("add level map point:500\n"));

    // A level is reached exactly at its threshold: 99 points give level 0 and 100 give level 1.
    // Points beyond the last threshold stay at the highest level, 3.
    const std::pair<int, int> levels[] = {{0, 0}, {99, 0}, {100, 1}, {499, 1}, {500, 2}, {5000, 3}};
    for (const auto& l : levels)
        EXPECT_EQ(vip->GetVIPLevel(l.first), l.second) << l.first << " points";

    ASSERT_NE(vip->GetVIPGift(1), nullptr);
    ASSERT_EQ(vip->GetVIPGift(1)->prizes.size(), 2u);
    EXPECT_EQ(vip->GetVIPGift(1)->prizes[1].prizeClass, 20001);
    EXPECT_EQ(vip->GetVIPGift(1)->prizes[1].prizeNum, 2);
    CVIPGift* third = vip->GetVIPGift(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(std::string(third->StartTime), "2014-01-01 00:00:00 and f"); // 25 characters
    ASSERT_EQ(third->prizes.size(), 1u);
    EXPECT_EQ(third->prizes[0].prizeNum, 30);
    // The gift offered is that of the highest threshold reached. 99 points reach none and give
    // null, 600 fall short of the 900 of gift 3 and give gift 2, and 900 are just enough for gift
    // 3.
    EXPECT_EQ(vip->GetVIPGiftNow(99), nullptr);
    EXPECT_EQ(vip->GetVIPGiftNow(600)->ID, 2);
    EXPECT_EQ(vip->GetVIPGiftNow(900)->ID, 3);

    log.clear();
    vip->InitVIPLocalData(&db);
    EXPECT_EQ(log.count("add level map point"), 0) << "a second load adds nothing";
    EXPECT_EQ(vip->GetVIPLevelList().size(), 3u);
}

TEST_F(CVIPLocalDataManageTest, AMissingGiftTableAndAMalformedLevelRowAreSkipped) {
    // SQLite stores text that is no number even in a numeric column, so the row goes in and it is
    // the loader that has to reject it.
    exec("DROP TABLE L_VIPGift; INSERT INTO L_VIPData (VipLevel, NeedValue) VALUES (4, 'lots')");
    SQLiteDatabase db;
    ASSERT_TRUE(db.open(path));
    CVIPLocalDataManage::GetIntance()->InitVIPLocalData(&db);
    // The three good levels are still loaded: neither the bad row nor the absent gift table stops
    // the rest.
    EXPECT_EQ(CVIPLocalDataManage::GetIntance()->GetVIPLevelList().size(), 3u);
    EXPECT_TRUE(log.contains("config table L_VIPGift skipped: no such table: L_VIPGift")) << log.dump();
    EXPECT_TRUE(log.contains("config table L_VIPData: 1 malformed rows skipped")) << log.dump();
}

// Null is refused, and an unknown player reads as no member with level 0 rather than as an error.
TEST(CVIPManager, KnowsItsPlayersAndUpdatesAKnownOne) {
    CVIPManager players;
    EXPECT_FALSE(players.AddVIPPlayer(nullptr));
    EXPECT_FALSE(players.IsVIP(5));
    EXPECT_EQ(players.GetVIPLevel(5), 0);
    CVIPPlayer* record = new CVIPPlayer();
    record->playerId = 5;
    record->vipPoints = 40;
    record->isVip = 1;
    EXPECT_TRUE(players.AddVIPPlayer(record));
    // The copy is made before the second AddVIPPlayer call, and `record` is not touched after
    // that, since the entry for player 5 is then replaced by the update.
    CVIPPlayer* update = new CVIPPlayer(*record);
    update->isVip = 2;
    update->vipPoints = 80;
    EXPECT_TRUE(players.AddVIPPlayer(update));
    EXPECT_FALSE(players.IsVIP(5)) << "only flag 1 is a membership";
    EXPECT_EQ(players.VIPPoint(5), 80);
}

} // namespace
