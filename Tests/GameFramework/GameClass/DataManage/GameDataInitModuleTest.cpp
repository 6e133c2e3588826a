// The configuration loader against the asset builder's archive: a whole load lands every table's rows in their
// stores (with the parsing rules of each table), leaves no unpacked database behind, and a second load holds
// each row once; a wrong password loads nothing; an earlier database and an earlier writable archive serve
// later loads; a damaged writable archive is taken from the package again, one that reads whole never, and the
// stored resource version of an update it may have come with goes back once per version; a missing
// table or a malformed row is logged and skipped; the password never reaches the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>
#include <sqlite3.h>

#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/SQLiteDatabase.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/CEventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuest.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Tests/GameFramework/GameClass/DataManage/ConfigKeys.h"
#include "Tests/Support/FullStorage.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/AssetBuilder.h"

namespace {

// Both SetUp and the default of pack() use this value, so a test gets a matching archive unless it
// passes another password.
const char* kPassword = "t3st-Archive_Pw!";

// Tests by opening for reading, so a file that is there but cannot be opened counts as missing.
bool exists(const std::string& path) {
    return std::ifstream(path).good();
}

// Binary mode keeps archive bytes unchanged, and the temporary stream closes at the end of the
// statement, so the bytes are on the disk before a following load reads them.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

using testing_support::FullStorage;

// Each test starts from a fresh development database in a scratch directory. The usual order is
// exec() to change rows, pack() to turn the database into an archive, then load(); a change made
// after pack() does not reach an archive already packed.
class GameDataInitModuleTest : public ::testing::Test {
protected:
    // The stores are process-wide, so they are reset before the test as well as after it. The
    // password has to be set again here because TearDown empties it.
    void SetUp() override {
        resetProcessStores();
        GameDataInitModule::SetArchivePassword(kPassword);
        dbPath = scratch.file("Battle_Data.sqlite");
        std::string error;
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a half-written database.
        ASSERT_TRUE(assetbuilder::writeDevelopmentDatabase(dbPath, 0, &error)) << error;
    }
    void TearDown() override {
        resetProcessStores();
        GameDataInitModule::SetArchivePassword("");
    }
    // Drops the four singletons a load works with. Afterwards the fixture's store pointer is stale
    // until load() fetches it again.
    static void resetProcessStores() {
        GameDataInitModule::DestoryInstance();
        LocalDataManage::DestoryIntance();
        CAllianceDraw::DestoryIntance();
        CVIPLocalDataManage::DestoryIntance();
    }
    // Runs one or more statements separated by semicolons against the scratch database. The
    // connection is closed before returning, so pack() reads a finished file. The ASSERT leaves
    // this helper only; the calling test goes on.
    void exec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        // The message is still null after a success, and sqlite3_free accepts null.
        sqlite3_free(message);
        sqlite3_close(db);
    }
    // Packs the database as the packaged archive (or into the writable directory).
    void pack(const char* password = kPassword, bool writable = false) {
        // The path of the writable copy is the one the loader unpacks from when it exists; the
        // packaged path is the source that copy is made from.
        std::string error;
        const std::string target =
            writable ? assets.writable() + "Battle_Data.zip" : assets.root() + assetbuilder::kConfigArchivePath;
        ASSERT_TRUE(assetbuilder::packConfigArchive(dbPath, target, password, &error)) << error;
    }
    // The store is fetched anew on each load because tests destroy the singleton in between, which
    // would leave the old pointer dangling.
    void load() {
        GameDataInitModule::GetInstance()->InitLocalData();
        store = LocalDataManage::GetIntance();
    }

    testing_support::GameAssets assets;
    testing_support::TempDir scratch;
    testing_support::LogCapture log;
    std::string dbPath;
    // Not owned: it points to the singleton and is valid from load() until the store is destroyed.
    LocalDataManage* store = nullptr;
};

TEST_F(GameDataInitModuleTest, AWholeLoadFillsTheStoresAndLeavesNoDatabaseOnTheDisk) {
    pack();
    load();
    EXPECT_TRUE(log.hasLine("GameDataInitModule initializing"));
    EXPECT_TRUE(log.hasLine("db file not null")) << log.dump();
    EXPECT_TRUE(log.hasLine("select * from L_BuildList"));
    EXPECT_TRUE(log.hasLine("select * from L_BuildLevelGlory"));
    // The unpacked database must be gone after the load, while the archive copied to the writable
    // directory stays for later loads.
    EXPECT_FALSE(exists(assets.writable() + "Battle_Data.sqlite"));
    EXPECT_TRUE(exists(assets.writable() + "Battle_Data.zip"));
    // Skipped tables and malformed rows are reported with these words, so a count of 0 means the
    // development data parsed completely.
    EXPECT_EQ(log.count("config table"), 0) << log.dump();

    // Buildings: limits, level rows with their own columns, and limit rows only when both texts are given.
    EXPECT_EQ(store->GetBuildCategoryCount(), 11);
    EXPECT_EQ(store->GetBuildLimitProperty(1000, 5301), 30);
    const BuildKey residence = at(1003, 0, 2);
    // Worked out as 400 × (3 + 1) + 1 = 1601: kind 1003 has digit 3, and 5201 is the second of its
    // own columns, counted from 0.
    EXPECT_EQ(store->GetSingleProperty(&residence, 5201), 1601); // the development MaxContain of level 2
    EXPECT_EQ(store->GetSingleProperty(&residence, 5001), 200);  // UseGrain
    EXPECT_EQ(store->GetSingleProperty(&residence, 5003), 80);   // UseIron goes to 5003
    EXPECT_EQ(store->GetSingleProperty(&residence, 5004), 120);  // and UseStone to 5004
    EXPECT_EQ(store->GetLimitProperty(&residence, 5218), (std::vector<std::string>{"1000", "2"}));
    EXPECT_EQ(store->GetLimitProperty(&residence, 5219), (std::vector<std::string>{"1000", "3"}));
    // The log is emptied so that the message found below can only come from the lookup that
    // follows.
    log.clear();
    const BuildKey onlyCount = at(1003, 0, 3);
    EXPECT_TRUE(store->GetLimitProperty(&onlyCount, 5218).empty());
    EXPECT_TRUE(log.contains("limit value")) << "a count limit alone gives no limit row";
    const BuildKey wall = at(1002, 0, 1);
    EXPECT_GT(store->GetSingleProperty(&wall, 5210), 0);
    // Each kind's own columns land under its own properties, and no kind's row holds another kind's: the
    // development level 2 of kind 100d gives its k-th own column 400 × (d + 1) + k.
    const std::vector<int> ownProperties[10] = {
        {}, {5252, 5205}, {5257, 5206, 5207, 5210}, {5250, 5201}, {5251, 5202}, {5204}, {5209}, {5262}, {5260}, {5208},
    };
    // Compares every kind from 1001 to 1009 with the columns of all nine, 1001 to 1009 again, so a
    // value landing under another kind's property fails as surely as a missing one.
    for (int digit = 1; digit <= 9; ++digit) {
        SCOPED_TRACE(1000 + digit);
        const BuildKey level = at(1000 + digit, 0, 2);
        EXPECT_EQ(store->GetSingleProperty(&level, 5001), 200) << "UseGrain";
        for (int other = 1; other <= 9; ++other) {
            const std::vector<int>& columns = ownProperties[other];
            for (std::size_t k = 0; k < columns.size(); ++k) {
                // For example kind 1002 holds 400 × 3 + 3 = 1203 under 5210, the fourth entry of
                // its list, and every other kind must read 0 there.
                const int expected = other == digit ? 400 * (digit + 1) + static_cast<int>(k) : 0;
                EXPECT_EQ(store->GetSingleProperty(&level, columns[k]), expected) << "property " << columns[k];
            }
        }
    }
    const BuildKey castle = at(1000, 0, 2);
    // Only the sum of the two properties is pinned, not how the 300 is split between them.
    EXPECT_EQ(store->GetSingleProperty(&castle, 5011) + store->GetSingleProperty(&castle, 5016), 300);
    const BuildKey farmHouse = at(1011, 0, 3);
    EXPECT_EQ(store->GetSingleProperty(&farmHouse, 12010), 10);
    EXPECT_EQ(store->GetAwardValue(3, 5303), 20);

    // Research: the limit row is there also when its text is empty.
    T_PrimaryKey research;
    research.sortId = 11001;
    research.effectId = 1;
    research.level = 1;
    // The pointer is checked fatally because the next line dereferences it. An empty text must
    // still leave a row, which is what separates it from a missing limit.
    ASSERT_NE(store->GetGraduateLimitRow(&research), nullptr);
    EXPECT_EQ(store->GetGraduateLimitRow(&research)->at(5219), "");
    research.level = 2;
    EXPECT_EQ(store->GetGraduateLimitProperty(&research), (std::vector<std::string>{"1007", "2"}));
    EXPECT_EQ(store->GetGraduateSingleProperty(&research, 5114), 10);

    // Interior policies: where each sort's speed-up lands.
    const std::pair<int, int> speedUps[] = {{11005, 5252}, {11006, 5268}, {11001, 5253}, {11004, 5256}};
    // The four sorts use four different properties, so a sort sent to the wrong one would read 0
    // here.
    for (const auto& s : speedUps) {
        const BuildKey key = at(s.first, 0, 1);
        EXPECT_GT(store->GetSingleProperty(&key, s.second), 0) << s.first;
    }
    EXPECT_EQ(store->GetInteriorMaxLevel(11001), 12);

    // Lord levels (stored out of order), troops, defences, countries, relations.
    EXPECT_EQ(store->getLordMaxLevel(), 3);
    // The maximum must be the highest level seen, not the level of the last row read.
    const BuildKey lord = at(5300, 0, 1);
    EXPECT_EQ(store->GetSingleProperty(&lord, 5315), 100);
    std::vector<int> related;
    store->isPropertyIDRelateOther(5304, related);
    // Comparing whole vectors pins the order of the related ids as well as their values.
    EXPECT_EQ(related, (std::vector<int>{5263, 5264, 5107}));

    // Goods: 22000 leaves no trace; an empty limit row is kept; the use values.
    EXPECT_EQ(store->GetAllSingleValue(22000), nullptr);
    EXPECT_EQ(store->getGoodsUse(22000), 0);
    // A missing limit row and an empty one both return an empty list, so the log line is what
    // tells them apart. The log is cleared before each of the two lookups to keep their messages
    // separate.
    log.clear();
    const BuildKey skipped = at(22000);
    EXPECT_TRUE(store->GetLimitProperty(&skipped, 5015).empty());
    EXPECT_TRUE(log.contains("limit value"));
    log.clear();
    const BuildKey key = at(20002);
    EXPECT_TRUE(store->GetLimitProperty(&key, 5015).empty());
    EXPECT_FALSE(log.contains("limit value")) << "the empty limit row of 20002 is there";
    EXPECT_EQ(store->GetChestKey(20001), 20002);
    EXPECT_EQ(store->getGoodsUse(23405), 1);
    EXPECT_EQ(store->GetSingleValue(29001, 5027), 10.0);
    EXPECT_EQ(store->GetSingleValue(21023, 5015), 5305.0);
    EXPECT_EQ(store->GetSingleValue(9011, 5219), 95.0);

    // Strengthening: key (5220, colour, level), bonus in hundredths, the material pairs.
    EXPECT_FLOAT_EQ(store->GetEquitLevelAttri(3, 7, 5221), 1.5f);
    // Each pair of the condition becomes one map entry, material id to amount.
    EXPECT_EQ(store->GetEquitLevelUpdate(3, 7), (std::map<int, int>{{21011, 1}, {21023, 2}}));
    log.clear();
    EXPECT_TRUE(store->GetEquitLevelUpdate(1, 6).empty());
    EXPECT_FALSE(log.contains("limit value")) << "an empty Condition is still stored";

    // Quests.
    Quest* quest = store->GetQuestManager()->GetQuest(2);
    ASSERT_NE(quest, nullptr);
    // Sizes are asserted fatally before indexing, since an index past the end of a vector is
    // undefined behaviour.
    ASSERT_EQ(quest->Target.size(), 2u);
    EXPECT_EQ(quest->Target[1].TargetType, 7);
    EXPECT_EQ(quest->Target[1].TargetParam, 2);
    ASSERT_EQ(quest->Prize.size(), 1u);
    EXPECT_EQ(quest->Prize[0].PrizeNum, 200);
    // The name must come through the archive and the database as unchanged UTF-8.
    EXPECT_STREQ(quest->Name, "建造兵营");
    EXPECT_EQ(store->GetQuestManager()->GetQuestListManager(1).size(), 2u);
    ASSERT_NE(store->GetEventQuestManager()->GetEventQuest(101), nullptr);
    EXPECT_STREQ(store->GetEventQuestManager()->GetEventQuest(101)->StartTime, "2014-03-05 08:00:00");
    ASSERT_NE(store->GetMonarchQuestManager()->GetMonarchQuest(202), nullptr);
    EXPECT_EQ(store->GetMonarchQuestManager()->GetMonarchQuest(202)->Prize.size(), 2u);

    // Alliance, troops, recharge, roulette, peerage, ruins, PK and VIP.
    ALevelDataStr level;
    // The same struct is reused for the three lookups, so a call that failed to fill it would
    // leave the previous level in place and miss n.
    for (int n = 1; n <= 3; ++n) {
        store->getALevelDataOne(n, level);
        EXPECT_EQ(level.AllianceLevel, n) << "stored 3, 1, 2";
    }
    AInitDataStr start;
    store->getAInitData(start);
    EXPECT_EQ(start.CreateCoinNum, 10000);
    EXPECT_EQ(start.notice, "联盟公告");
    ASSERT_NE(store->GetArmyDataFromID(30001), nullptr);
    EXPECT_EQ(store->GetArmyDataFromID(30001)->GetArmyLevel(), 5);
    EXPECT_EQ(store->GetArmyDataFromID(30001)->GetArmyTime(), 0);
    // Compared as float because the getters hand out single precision values; an exact comparison
    // with a double literal could fail on rounding.
    EXPECT_FLOAT_EQ(store->GetArmyDataFromID(30001)->GetProbability(), 0.25f);
    EXPECT_EQ(store->GetArmyListFromType(1).size(), 2u);
    EXPECT_FLOAT_EQ(store->GetRechargeToAmount(2), 9.99f);
    EXPECT_EQ(store->getRouletteKeyCost(10), 90);
    EXPECT_EQ(store->getRouletteRefreshCost(), 10);
    EXPECT_EQ(store->GetArmyCountbyRuinid(1), 600);
    EXPECT_EQ(store->GetArmyCountbyRuinid(2), 0);
    EXPECT_EQ(store->GetLevelbyRuinid(3), 8);
    PeerageStr peerage;
    EXPECT_TRUE(store->GetPeerageDataWithIndex(4, peerage));
    EXPECT_EQ(peerage.val, 2000);
    ASSERT_NE(store->GetPKDataByPKID(2), nullptr);
    EXPECT_EQ(store->GetPKDataByPKID(2)->PKMinCount, 5);
    EXPECT_EQ(store->GetVIPProperty(2, 5014), 1);
    EXPECT_EQ(store->GetVIPProperty(3, 5267), 3);
    // 600 is an amount and 2 the level it reaches.
    EXPECT_EQ(CVIPLocalDataManage::GetIntance()->GetVIPLevel(600), 2);
    // The lottery has its own singleton outside the LocalDataManage store, so its rows are looked
    // up there.
    ASSERT_NE(CAllianceDraw::GetIntance()->GetDrawPrize(1, 1), nullptr);
    EXPECT_EQ(CAllianceDraw::GetIntance()->GetDrawPrize(1, 1)->GetPrizeList().size(), 1u);
    EXPECT_FLOAT_EQ(CAllianceDraw::GetIntance()->GetDrawPrize(1, 1)->GetProbability(), 0.5f);
    EXPECT_EQ(CAllianceDraw::GetIntance()->GetLevelConsume(3), 300);
}

// One representative row is read back for each pet table, chosen so that a wrong separator,
// grouping or key would change the result.
TEST_F(GameDataInitModuleTest, PetTablesAreParsedByTheirListShapes) {
    pack();
    load();
    LocalPetDataManage* pets = store->GetLocalPetDataManage();
    Local_PetInfo pet;
    ASSERT_TRUE(pets->GetPet(46101, pet));
    EXPECT_EQ(pet.talents, (std::map<int, float>{{3001, 1.5f}, {3002, 0.75f}}));
    EXPECT_EQ(pet.GetPath, "1,2");

    Local_PetEquipLevelUpInfo level;
    ASSERT_TRUE(pets->GetPetEquipLevelUpInfo(1, level));
    // Two nesting steps are checked: the outer key is followed by an inner key and its count, so 6
    // leads to 2 and then 5.
    EXPECT_EQ(level.ResolutionCount, (std::map<int, std::map<int, int>>{{6, {{2, 5}}}, {7, {{3, 8}}}}));
    EXPECT_FLOAT_EQ(level.success.at(6), 0.85f);
    EXPECT_EQ(level.Moneycost.at(7), 200);

    Local_PetStart star;
    ASSERT_TRUE(pets->GetPetStart(2, star));
    // A group takes seven items, so ten give 10 / 7 = 1 whole group and the remaining three must
    // not start a second one.
    ASSERT_EQ(star.AddPositionPoint.size(), 1u) << "ten items make one group of seven";
    EXPECT_FLOAT_EQ(star.AddPositionPoint.at(1).at(3002), 3.0f);
    EXPECT_FLOAT_EQ(star.TalentInfo.at(3002), 0.1f);
    EXPECT_EQ(star.GameMoney.at(6), 10);

    Local_PetTrainInfo train;
    ASSERT_TRUE(pets->GetPetTrainInfo(2, train));
    // The cost list may hold several pairs, yet the struct keeps one type and one count, so a
    // later pair overwrites an earlier one.
    EXPECT_EQ(train.CostType, 6) << "the last pair of the cost list";
    EXPECT_EQ(train.CostCount, 10);
    EXPECT_FLOAT_EQ(train.Probability.at(2), 0.4f);
    Local_PetRecruitInfo recruit;
    ASSERT_TRUE(pets->GetPetRecruitInfo(1, recruit));
    EXPECT_EQ(recruit.MaxCount, 10);
    EXPECT_FLOAT_EQ(recruit.Probability.at(8), 0.05f);

    Local_PetAttributeTypeInfo attribute;
    ASSERT_TRUE(pets->GetPetAttributeTypeInfo(40001, attribute));
    EXPECT_FLOAT_EQ(attribute.value, 2.5f);
    Local_PetAttributeInfo relation;
    ASSERT_TRUE(pets->GetPetAttribute(1, relation));
    EXPECT_EQ(relation.RelateID, ObjectID(40001, 0));
    EXPECT_EQ(pets->GetTalentRelate(3002), ObjectID(5305, 0));
    EXPECT_EQ(pets->GetPetExp(3), 500);
    EXPECT_FLOAT_EQ(pets->GetTrainMaxValue(7), 150.0f);
    EXPECT_EQ(pets->GetPetBaseSoliders(7), 150);
    // Output argument of the lookup below; this test checks just the returned count.
    int fragmentPet = 0;
    EXPECT_EQ(pets->GetPetSynElementCount(57201, fragmentPet), 20);
    Local_PetRecruitCost cost;
    ASSERT_TRUE(pets->GetPetRecruitCostRow(10, cost));
    EXPECT_EQ(cost.MiddleRecruit, 8000);
    Local_PetEquipSuit suit;
    // The lookup goes by the kind and not by a running row number, and PEquipID has to repeat that
    // key.
    ASSERT_TRUE(pets->GetPetEquipSuitInfo(21711, suit)) << "suits are keyed by their soul kind";
    EXPECT_EQ(suit.PEquipID, 21711);
    int soulAttribute = 0;
    EXPECT_EQ(pets->GetPetEquipAddValue(21611, 1, soulAttribute), 15);
}

// Loads twice in one process while destroying the main store alone. The lottery and VIP singletons
// live through both loads, so their counts would double if the second load appended to what is
// already there.
TEST_F(GameDataInitModuleTest, ASecondLoginLoadsAfreshAndTheLotteryKeepsEachRowOnce) {
    pack();
    load();
    SQLiteDatabase* first = GameDataInitModule::GetInstance()->GetDatabase();
    ASSERT_NE(first, nullptr);
    // Without this the troop and quest counts below could still be those of the first load.
    LocalDataManage::DestoryIntance();
    load();
    EXPECT_NE(GameDataInitModule::GetInstance()->GetDatabase(), nullptr);
    // The log is not cleared between the loads, so one line from each makes 2.
    EXPECT_EQ(log.count("db file not null"), 2);
    EXPECT_EQ(store->GetArmyListFromType(1).size(), 2u);
    EXPECT_EQ(store->GetQuestManager()->GetQuestListManager().size(), 3u);
    // These are the single-load counts, 3 consume levels and 2 + 1 prizes; appending would give 6
    // and 4 + 2.
    EXPECT_EQ(CAllianceDraw::GetIntance()->GetLevelConsumeCount(), 3);
    EXPECT_EQ(CAllianceDraw::GetIntance()->GetDrawPrizeList(1).size(), 2u);
    EXPECT_EQ(CAllianceDraw::GetIntance()->GetDrawPrizeList(2).size(), 1u);
    EXPECT_EQ(CVIPLocalDataManage::GetIntance()->GetVIPLevelList().size(), 3u);
    EXPECT_FALSE(exists(assets.writable() + "Battle_Data.sqlite"));
}

TEST_F(GameDataInitModuleTest, AWrongPasswordLoadsNothingAndLeavesNoDatabaseBehind) {
    // The archive gets another password than the one SetUp handed to the module.
    pack("another-Password");
    load();
    EXPECT_TRUE(log.hasLine("uncompress Battle_Data.zip failed")) << log.dump();
    EXPECT_FALSE(log.hasLine("db file not null"));
    EXPECT_EQ(GameDataInitModule::GetInstance()->GetDatabase(), nullptr);
    // The store exists even after a failed load, but it is empty.
    EXPECT_EQ(store->GetBuildCategoryCount(), 0);
    EXPECT_FALSE(exists(assets.writable() + "Battle_Data.sqlite"));
    // Looks for both passwords, the one the module tried and the one the archive was packed with,
    // in every captured line.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("another-Password"), std::string::npos) << line.text;
    }
}

// The module keeps the database of the first load. When the second unpack fails, that held copy
// fills a new, empty store, so both the failure line and the success line appear.
TEST_F(GameDataInitModuleTest, AHeldDatabaseServesWhenALaterUnpackFails) {
    pack();
    load();
    // The storage is full: the unpack fails, and the writable copy, which reads whole, stays as it is.
    const std::string device = testing_support::TempDir::read(assets.writable() + "Battle_Data.zip");
    // The new store starts empty, so the limit of 30 below must have been loaded again and is no
    // remainder of the first load.
    LocalDataManage::DestoryIntance();
    log.clear();
    {
        // The full storage lasts until the end of this block, so the checks afterwards run under
        // normal conditions.
        FullStorage full;
        load();
    }
    EXPECT_TRUE(log.hasLine("uncompress Battle_Data.zip failed"));
    EXPECT_TRUE(log.hasLine("db file not null"));
    EXPECT_EQ(store->GetBuildLimitProperty(1000, 5301), 30);
    // Byte equality shows that the copy was neither rewritten nor cut short by the failed attempt.
    EXPECT_EQ(testing_support::TempDir::read(assets.writable() + "Battle_Data.zip"), device);
    EXPECT_FALSE(exists(assets.writable() + "Battle_Data.zip.unreadable"));
}

// The device's archive damaged (cut by a storage fault, a byte of its data changed, not an archive at all) is kept
// aside and the packaged archive copied again, once, and loaded; under a wrong password that copy fails as well.
// An archive that reads whole is never replaced, whatever failed: a newer one from a resource update stays through
// a full storage and loads once there is room again.
TEST_F(GameDataInitModuleTest, ADamagedArchiveOnTheDeviceIsTakenFromThePackageAgain) {
    const std::string packagedPath = assets.root() + assetbuilder::kConfigArchivePath;
    const std::string devicePath = assets.writable() + "Battle_Data.zip";
    const std::string asidePath = devicePath + ".unreadable";
    pack();
    // The bytes are taken before the exec() below, so this archive still carries the limit of 30,
    // as does the one under the other password. The later one carries 77, and the value loaded
    // tells which archive was used.
    const std::string packaged = testing_support::TempDir::read(packagedPath);
    pack("another-Password");
    const std::string wrongPassword = testing_support::TempDir::read(packagedPath);
    exec("UPDATE L_BuildList SET MaxLevel = 77 WHERE BuildID = 1000");
    pack(kPassword, true);
    const std::string newer = testing_support::TempDir::read(devicePath);
    std::string flipped = newer;
    // XOR with a nonzero value always changes the byte, so the archive keeps its length but
    // differs from the original in exactly one place.
    flipped[flipped.size() / 3] = static_cast<char>(flipped[flipped.size() / 3] ^ 0x5a);
    const std::string cut = newer.substr(0, newer.size() / 2);
    // Stands for a file that is not there, both as the state before a load and as the expected
    // result.
    const std::string none = "<none>";

    // The reference members point to the strings declared above, which outlive the table; the
    // members held by value can also take literals.
    const struct {
        const char* what;
        std::string device;
        const std::string& package;
        bool fullStorage;
        // 30 means the packaged archive was loaded and 77 the newer one.
        int maxLevel; // 0: nothing loaded
        const std::string& deviceAfter;
        std::string aside;
    } rows[] = {
        {"cut by a storage fault", cut, packaged, false, 30, packaged, cut},
        {"a byte of its data changed", flipped, packaged, false, 30, packaged, flipped},
        {"not an archive", "not a zip", packaged, false, 30, packaged, "not a zip"},
        {"cut, the package under a wrong password", cut, wrongPassword, false, 0, wrongPassword, cut},
        {"no copy yet, the package under a wrong password", none, wrongPassword, false, 0, wrongPassword, none},
        {"a newer archive that reads whole, the storage full", newer, packaged, true, 0, newer, none},
        {"the newer archive, room again", newer, packaged, false, 77, newer, none},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The module is dropped too, because a database held from the previous row would serve
        // this one and hide a failed unpack.
        resetProcessStores();
        // A file left by the previous row would be taken for this row's result, both here and at
        // the device path.
        std::remove(asidePath.c_str());
        std::remove(devicePath.c_str());
        writeBytes(packagedPath, row.package);
        if (row.device != none) writeBytes(devicePath, row.device);
        log.clear();
        {
            // A null pointer leaves the storage normal; otherwise it is full until the block ends.
            std::unique_ptr<FullStorage> full(row.fullStorage ? new FullStorage() : nullptr);
            load();
        }
        EXPECT_EQ(store->GetBuildLimitProperty(1000, 5301), row.maxLevel);
        EXPECT_EQ(GameDataInitModule::GetInstance()->GetDatabase() != nullptr, row.maxLevel != 0);
        // A damaged copy that is replaced successfully must not log a failure: the line is
        // expected just for the rows that load nothing.
        EXPECT_EQ(log.hasLine("uncompress Battle_Data.zip failed"), row.maxLevel == 0) << log.dump();
        const std::string deviceAfter = testing_support::TempDir::read(devicePath);
        // Compared inside EXPECT_TRUE so that a failure prints the size and not the raw bytes of
        // an archive.
        EXPECT_TRUE(deviceAfter == row.deviceAfter) << "the device's archive: " << deviceAfter.size() << " bytes";
        const std::string aside = exists(asidePath) ? testing_support::TempDir::read(asidePath) : none;
        EXPECT_TRUE(aside == row.aside) << "kept aside: " << aside.size() << " bytes";
        EXPECT_FALSE(exists(assets.writable() + "Battle_Data.sqlite"));
    }
}

// The device's archive replaced by the packaged one may have come with an update: a stored resource version above
// the shipped one (1.0) goes back to it, so that the update is fetched again, once per version; a version taken
// back before, the shipped version itself, and an archive that reads whole (kept through a full storage) leave the
// record as it is.
TEST_F(GameDataInitModuleTest, AReplacedArchiveTakesTheStoredVersionBackOncePerVersion) {
    const std::string devicePath = assets.writable() + "Battle_Data.zip";
    const std::string recordPath = assets.writable() + "UpdatePackage.plist";
    // This is the shipped record: the two parts 1 and 0 read as version 1.0.
    assets.write(
        "LocalPlist_General/UpdatePackage.plist",
        testing_support::GameAssets::texts({{"CurUpdateVersionPoint", "1"}, {"CurUpdateVersionPointAfter", "0"}}));
    pack();
    exec("UPDATE L_BuildList SET MaxLevel = 77 WHERE BuildID = 1000");
    pack(kPassword, true);
    const std::string newer = testing_support::TempDir::read(devicePath);
    // Half an archive cannot be read whole, which makes the loader take the packaged one in its
    // place.
    const std::string cut = newer.substr(0, newer.size() / 2);
    // The limit of 30 in the first four rows shows that the archive was replaced each time, so the
    // differences in the record come from the versions alone. In the second row 1.1 was already
    // taken back once and therefore stays; in the third 1.2 is a new version and goes back.
    const struct {
        const char* what;
        const std::string& device;
        bool fullStorage;
        const char* version;      // the stored version before the load
        const char* takenBack;    // "ArchiveRefetchedVersion" before ("" for none)
        const char* versionAfter; // and after the load
        const char* takenBackAfter;
        int maxLevel; // 0: nothing loaded
    } rows[] = {
        {"an updated archive cut", cut, false, "1.1", "", "1.0", "1.1", 30},
        {"cut again at the version taken back once", cut, false, "1.1", "1.1", "1.1", "1.1", 30},
        {"a newer version's archive cut", cut, false, "1.2", "1.1", "1.0", "1.2", 30},
        {"cut at the shipped version", cut, false, "1.0", "", "1.0", "", 30},
        {"an updated archive that reads whole, the storage full", newer, true, "1.1", "", "1.1", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        resetProcessStores();
        writeBytes(devicePath, row.device);
        engine::Dictionary* record = engine::Dictionary::create();
        // The parts are cut at fixed places, so "1.2" gives "1" and "2". This needs a first part
        // of one character.
        const std::string version = row.version;
        record->setObject(engine::String::create(version.substr(0, 1)), "CurUpdateVersionPoint");
        record->setObject(engine::String::create(version.substr(2)), "CurUpdateVersionPointAfter");
        // The key is left out entirely when nothing was taken back before, as opposed to being
        // stored empty.
        if (*row.takenBack) record->setObject(engine::String::create(row.takenBack), "ArchiveRefetchedVersion");
        ASSERT_TRUE(engine::writeDictionaryToFile(record, recordPath));
        log.clear();
        {
            std::unique_ptr<FullStorage> full(row.fullStorage ? new FullStorage() : nullptr);
            load();
        }
        EXPECT_EQ(store->GetBuildLimitProperty(1000, 5301), row.maxLevel);
        engine::Dictionary* after = engine::dictionaryWithContentsOfFile(recordPath);
        // Fatal because the record is dereferenced right below.
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->valueForKey("CurUpdateVersionPoint")->str() + "." +
                      after->valueForKey("CurUpdateVersionPointAfter")->str(),
                  row.versionAfter);
        // A key missing from the record reads as an empty text, which matches the rows that expect
        // "".
        EXPECT_EQ(after->valueForKey("ArchiveRefetchedVersion")->str(), row.takenBackAfter);
        // The log line is expected exactly when the version changes: "1.1" to "1.0" needs it,
        // while "1.0" staying "1.0" must not have it.
        const bool takenBack = std::string(row.versionAfter) != row.version;
        EXPECT_EQ(log.contains("the resource version goes back to 1.0"), takenBack) << log.dump();
    }
}

// The packaged archive says 30 and the writable one 77, so the value read names the archive that
// was unpacked.
TEST_F(GameDataInitModuleTest, AnArchiveAlreadyInTheWritableDirectoryIsTheOneUnpacked) {
    pack();
    exec("UPDATE L_BuildList SET MaxLevel = 77 WHERE BuildID = 1000");
    pack(kPassword, true);
    load();
    EXPECT_EQ(store->GetBuildLimitProperty(1000, 5301), 77);
}

TEST_F(GameDataInitModuleTest, MissingTablesAndMalformedRowsAreLoggedAndSkipped) {
    // Spoils the tables in different ways: one is missing, one lacks a column, two building rows
    // hold a text for an id and 4294967296 (2 to the power of 32, too large for 32 bits), and two
    // rows hold a blob in place of a number or a text.
    exec("DROP TABLE L_GemInfo;"
         "CREATE TABLE L_CountryShort (CountryID INTEGER, Attack INTEGER);"
         "DROP TABLE L_CountryClass; ALTER TABLE L_CountryShort RENAME TO L_CountryClass;"
         "INSERT INTO L_CountryClass VALUES (1, 5);"
         "INSERT INTO L_BuildList VALUES ('north wing', 5, 1);"
         "INSERT INTO L_BuildList VALUES (1012, 4294967296, 1);"
         "INSERT INTO L_RuinInfo VALUES (4, 2, x'00ff');"
         "INSERT INTO L_Task VALUES (9, 'broken', 1, 1, '0=5010=0=1', x'01');");
    pack();
    load();
    EXPECT_TRUE(log.contains("config table L_GemInfo skipped: no such table: L_GemInfo")) << log.dump();
    EXPECT_TRUE(log.contains("config table L_CountryClass: 1 malformed rows skipped (first: no such column: Defense"))
        << log.dump();
    // Both building rows are counted in one line for the table, not logged one by one.
    EXPECT_TRUE(log.contains("config table L_BuildList: 2 malformed rows skipped")) << log.dump();
    EXPECT_TRUE(log.contains("config table L_RuinInfo: 1 malformed rows skipped"));
    EXPECT_TRUE(log.contains("config table L_Task: 1 malformed rows skipped"));
    EXPECT_EQ(store->GetBuildCategoryCount(), 11) << "the good rows of the table are kept";
    EXPECT_EQ(store->GetQuestManager()->GetQuest(9), nullptr);
    // The whole load reads 5305 under this id and property; with its table dropped the lookup
    // falls back to 0.
    EXPECT_EQ(store->GetSingleValue(21023, 5015), 0.0);
    EXPECT_EQ(store->GetArmyCountbyRuinid(1), 600) << "the tables after a bad one still load";
    Local_PetInfo pet;
    EXPECT_TRUE(store->GetLocalPetDataManage()->GetPet(46101, pet));
}

// Inserts rows that are unusual but loadable and pins the outcome of each: which row wins when an
// id repeats, where texts are cut, and how NULL, short lists and large numbers are read.
TEST_F(GameDataInitModuleTest, RowEdgeCasesOfTheTables) {
    const std::string longName(120, 'n');
    exec("INSERT INTO L_Task VALUES (1, 'a later row of quest 1', 2, 2, '', '');"
         "INSERT INTO L_Task VALUES (4, '" +
         longName +
         "', 70000, 3, '0=1=0=1,,1=2=3,4=5=6=7,', '1=2,0=0=5');"
         "INSERT INTO L_EventTask VALUES (103, 'e', '2014-03-05 08:00:00.123456789', '', NULL, NULL, 0, 0);"
         "INSERT INTO L_PeerageInfo VALUES (1, 999);"
         "INSERT INTO L_RouletteConfig VALUES (7200, 20, 3, 4);"
         "INSERT INTO L_GameIDProperty VALUES ('3,1111111111,2222222222,33333333', '1,5');"
         "INSERT INTO L_PeopleInitData VALUES (NULL, NULL, NULL, NULL, NULL, NULL);"
         "INSERT INTO L_AllianceInitData VALUES (20000, NULL, 'second', 5, 4, 2);");
    pack();
    load();
    EXPECT_EQ(store->GetQuestManager()->GetQuest(1)->PTID, 1) << "the first row of a quest id stays";
    Quest* quest = store->GetQuestManager()->GetQuest(4);
    ASSERT_NE(quest, nullptr);
    // Of the 120 characters 89 are kept; the longer text is cut and the row is not rejected.
    EXPECT_EQ(std::string(quest->Name), std::string(89, 'n'));
    // 70000 - 65536 = 4464 is what remains in 16 bits.
    EXPECT_EQ(quest->Type, static_cast<short>(70000)) << "read as a 16-bit number";
    // The list has an empty item, an item of three numbers and a trailing comma. Just the two
    // items of four numbers count, so index 1 is 4=5=6=7 and its last number is the 7 checked
    // next.
    ASSERT_EQ(quest->Target.size(), 2u);
    EXPECT_EQ(quest->Target[1].TargetNum, 7);
    // The pair 1=2 is too short for a prize and is dropped, which leaves 0=0=5.
    ASSERT_EQ(quest->Prize.size(), 1u);
    EXPECT_EQ(quest->Prize[0].PrizeNum, 5);
    EventQuest* event = store->GetEventQuestManager()->GetEventQuest(103);
    ASSERT_NE(event, nullptr);
    // The text of 29 characters is cut to 25.
    EXPECT_EQ(std::string(event->StartTime), "2014-03-05 08:00:00.12345");
    EXPECT_TRUE(event->Target.empty());
    PeerageStr peerage;
    store->GetPeerageDataWithIndex(1, peerage);
    EXPECT_EQ(peerage.val, 0) << "the first peerage row of an id stays";
    // Opposite to the quests and peerages above: here the row read last counts.
    EXPECT_EQ(store->getRouletteRefreshCost(), 20) << "a later roulette row replaces the values";
    // The 32-character main list reaches the store as its first 31 characters.
    std::vector<int> related;
    // The last number of the list has eight digits and loses one to the cut, so the relation is
    // stored under 3333333 and not under 33333333.
    store->isPropertyIDRelateOther(3333333, related);
    EXPECT_EQ(related, std::vector<int>{5});
    // Emptied so that the check below speaks for the second lookup and not for the 5 found by the
    // first.
    related.clear();
    store->isPropertyIDRelateOther(33333333, related);
    EXPECT_TRUE(related.empty());
    const BuildKey nullLevel = at(5300, 0, 0);
    EXPECT_EQ(store->GetSingleProperty(&nullLevel, 5315), 0) << "NULL reads as 0";
    AInitDataStr start;
    store->getAInitData(start);
    EXPECT_EQ(start.CreateCoinNum, 20000) << "the last row wins";
    // A NULL text arrives as an empty string.
    EXPECT_EQ(start.introduction, "");
}

TEST_F(GameDataInitModuleTest, AnEmptyLordTableGivesMaximumLevelZero) {
    // Empties both tables but leaves them in place, so this covers a table without rows and not a
    // missing one.
    exec("DELETE FROM L_PeopleInitData; DELETE FROM L_AllianceInitData;");
    pack();
    load();
    EXPECT_EQ(store->getLordMaxLevel(), 0);
    AInitDataStr start;
    // A value other than 0 is put in first, so that the 0 read back proves the call overwrote the
    // struct.
    start.MaxLevel = 9;
    store->getAInitData(start);
    EXPECT_EQ(start.MaxLevel, 0);
    EXPECT_EQ(start.notice, "");
}

} // namespace
