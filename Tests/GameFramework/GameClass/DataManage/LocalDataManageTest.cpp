// The configuration store fed through its add operations: property and limit lookups with their fallbacks and
// log lines, the equal-key and first-row rules, the level scans, the goods selections, the world cities, the
// record tables of the other domains, ownership of what the adds take, and a rebuilt store holding nothing of
// the last one. The store is built over empty resource directories (no dictionaries).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/CEventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuest.h"
#include "Tests/GameFramework/GameClass/DataManage/ConfigKeys.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"

namespace {

using testing_support::LogCapture;
using testing_support::ResourceDirs;
using Row = LocalDataManage::PropertyMap;
using Limits = LocalDataManage::LimitMap;

// Gives each test a newly built store. The directories and the log capture are members, so they
// exist before SetUp builds the store and outlive the one TearDown destroys. The instance is
// destroyed at both ends because it is process-wide: rows left by one test would otherwise win
// over those of the next, since many tables keep the first row.
class LocalDataManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalDataManage::DestoryIntance();
        store = LocalDataManage::GetIntance();
    }
    void TearDown() override { LocalDataManage::DestoryIntance(); }

    ResourceDirs dirs;
    LogCapture log;
    // Borrowed from the singleton, not owned. A test that destroys the instance has to fetch this
    // pointer again before using it.
    LocalDataManage* store = nullptr;
};

TEST_F(LocalDataManageTest, BuildingLimitsAnswerZeroAndLogOnlyForAMissingRow) {
    // The limit lookup is given only the building id and the property, so the row it answers from
    // is the one stored with sub-key 0 and level 0.
    store->AddBuildLimitPropertyList(buildKey(1001, 0, 0), {{5301, 20}, {5017, 1}});
    EXPECT_EQ(store->GetBuildLimitProperty(1001, 5301), 20);
    EXPECT_EQ(store->GetBuildCategoryCount(), 1);

    EXPECT_EQ(store->GetBuildLimitProperty(1001, 5999), 0);
    EXPECT_EQ(log.count("LocalDataManage Can't get this build_id"), 0) << "a present row without the property";
    EXPECT_EQ(store->GetBuildLimitProperty(1002, 5301), 0);
    EXPECT_TRUE(log.hasLine("LocalDataManage Can't get this build_id = 1002 max level\n")) << log.dump();
}

TEST_F(LocalDataManageTest, IntLookupsTruncateAndTheValueLookupKeepsTheFraction) {
    // The two signs show that the int lookup cuts towards zero: 2.9 gives 2 and -2.9 gives -2,
    // where rounding down would give -3.
    store->AddProperty(buildKey(1003, 0, 2), {{5201, 2.9f}, {5202, -2.9f}});
    store->SetSingleKeyProperty(6101, {{5219, 2.9f}});
    // The key holds id 5220, sub-key 7 and level 3, but GetEquitLevelAttri takes the level first
    // and the sub-key second, hence the call with 3, 7.
    store->AddProperty(buildKey(5220, 7, 3), {{5221, 150.7f}});

    const BuildKey key = at(1003, 0, 2);
    EXPECT_EQ(store->GetSingleProperty(&key, 5201), 2);
    EXPECT_EQ(store->GetSingleProperty(&key, 5202), -2);
    EXPECT_FLOAT_EQ(static_cast<float>(store->GetSingleValue(6101, 5219)), 2.9f);
    // The stored 150.7 loses its fraction before it is divided by 100, so the answer is 1.5 and
    // not 1.507.
    EXPECT_FLOAT_EQ(store->GetEquitLevelAttri(3, 7, 5221), 1.5f);
    ASSERT_NE(store->GetProperty(&key), nullptr);
    EXPECT_EQ(store->GetProperty(&key)->size(), 2u);

    // A missing row is reported differently by the two lookups: the single one answers 0 and logs
    // the property id, the whole-row one answers null and logs the build id. Callers of
    // GetProperty therefore have to check for null.
    const BuildKey missing = at(1003, 0, 9);
    EXPECT_EQ(store->GetSingleProperty(&missing, 5201), 0);
    EXPECT_TRUE(log.hasLine("LocalDataManage Can't get this property_id= 5201  value \n")) << log.dump();
    EXPECT_EQ(store->GetProperty(&missing), nullptr);
    EXPECT_TRUE(log.hasLine("LocalDataManage Can't get this property build_id= 1003  value \n"));
    EXPECT_FLOAT_EQ(store->GetEquitLevelAttri(9, 7, 5221), 0.0f);
    EXPECT_EQ(store->GetSingleValue(9999, 5219), 0.0);
    EXPECT_EQ(store->GetAllSingleValue(9999), nullptr);
}

TEST_F(LocalDataManageTest, KeysDifferingInOneNumberAreDifferentRowsAndEqualKeysAnswerTheFirst) {
    store->AddProperty(buildKey(1012, 0, 0), {{12005, 1000}});
    // A second row under an equal key does not override the first, so the lookup still answers
    // 1000. With sub-key 1 the key is different, and that row answers 3000.
    store->AddProperty(buildKey(1012, 0, 0), {{12005, 2000}});
    store->AddProperty(buildKey(1012, 1, 0), {{12005, 3000}});
    const BuildKey shared = at(1012), sub = at(1012, 1);
    EXPECT_EQ(store->GetSingleProperty(&shared, 12005), 1000);
    EXPECT_EQ(store->GetSingleProperty(&sub, 12005), 3000);
}

TEST_F(LocalDataManageTest, LimitListsGiveTheCountedItemsThatArePresent) {
    struct Case {
        const char* text;
        std::vector<std::string> items;
    };
    // The first number of a limit text is a count, not an item. The list stops at that count or at
    // the end of the text, whichever comes first: "1,5001,5002" gives one item, and a count of 0
    // gives none. An empty field between two commas is kept as an empty string and uses up one
    // place of the count.
    const Case cases[] = {
        {"4,5304,10,5305,20", {"5304", "10", "5305", "20"}},
        {"3,1000,2", {"1000", "2"}}, // count 3, two items present
        {"0,1000,2", {}},
        {"", {}},
        {"2,,7", {"", "7"}},
        {"1,5001,5002", {"5001"}},
    };
    // Each text goes in at a level of its own, since a repeated key would keep answering with the
    // first row. The increment comes after the key is built, so the add and the lookup use the
    // same level.
    int level = 1;
    for (const Case& c : cases) {
        store->AddLimitProperty(buildKey(1001, 0, level), {{5218, c.text}});
        const BuildKey key = at(1001, 0, level++);
        EXPECT_EQ(store->GetLimitProperty(&key, 5218), c.items) << c.text;
    }
    const BuildKey missing = at(1001, 0, 99);
    EXPECT_TRUE(store->GetLimitProperty(&missing, 5218).empty());
    EXPECT_TRUE(log.hasLine("LocalDataManage Can't get this property_id= 5218  limit value \n"));
    const BuildKey first = at(1001, 0, 1);
    EXPECT_TRUE(store->GetLimitProperty(&first, 5219).empty()) << "a row without the property";

    // The chest's key is the item listed under property 5015, here 20002 after the count of 1. A
    // chest without a row answers 0.
    store->AddLimitProperty(buildKey(20001, 0, 0), {{5015, "1,20002"}});
    EXPECT_EQ(store->GetChestKey(20001), 20002);
    EXPECT_EQ(store->GetChestKey(20003), 0);

    // The items are read as pairs of id and amount: 21011 with 1, then 21023 with 2. The fifth
    // item, a second 21011, has no partner and changes nothing.
    store->AddLimitProperty(buildKey(5220, 7, 3), {{5224, "5,21011,1,21023,2,21011"}});
    EXPECT_EQ(store->GetEquitLevelUpdate(3, 7), (std::map<int, int>{{21011, 1}, {21023, 2}}));
    store->AddLimitProperty(buildKey(5220, 7, 4), {{5224, "4,21011,1,21011,2"}});
    EXPECT_EQ(store->GetEquitLevelUpdate(4, 7), (std::map<int, int>{{21011, 1}})) << "the first pair of an id wins";
    EXPECT_TRUE(store->GetEquitLevelUpdate(5, 7).empty());
}

TEST_F(LocalDataManageTest, InteriorMaxLevelIsAtLeastTwelveAndCachedPerId) {
    // Without any row the answer is the floor of 12. It is also remembered for this id, so rows
    // have to be loaded before the first query: the level 15 row added next no longer counts.
    EXPECT_EQ(store->GetInteriorMaxLevel(11001), 12);
    store->AddProperty(buildKey(11001, 0, 15), {});
    EXPECT_EQ(store->GetInteriorMaxLevel(11001), 12) << "the first answer is cached";

    for (int level = 1; level <= 20; ++level)
        store->AddProperty(buildKey(11002, 0, level), {});
    // A higher level under another id must not leak into the scan: 11002 still answers 20, not 30.
    store->AddProperty(buildKey(11003, 0, 30), {});
    EXPECT_EQ(store->GetInteriorMaxLevel(11002), 20);
}

TEST_F(LocalDataManageTest, ResearchLevelsLimitsAndMaxLevel) {
    for (int level = 1; level <= 5; ++level)
        store->AddGraduateProperty(researchKey(11001, 1, level), {{5114, 5.0f * level}});
    store->AddGraduateProperty(researchKey(11001, 2, 9), {});
    // An empty text and a counted one are stored side by side: level 1 must give an empty list,
    // level 2 the two items "1007" and "2".
    store->AddGraduateLimitProperty(researchKey(11001, 1, 1), {{5219, ""}});
    store->AddGraduateLimitProperty(researchKey(11001, 1, 2), {{5219, "2,1007,2"}});

    // The level is left unset because the scan looks only for the sort and effect ids. Effect 1
    // has rows up to level 5 and yet answers 7, while the single row at level 9 lifts effect 2 to
    // 9.
    T_PrimaryKey key;
    key.sortId = 11001;
    key.effectId = 1;
    EXPECT_EQ(store->GetGraduatePropertyMaxLevel(&key), 7);
    key.effectId = 2;
    EXPECT_EQ(store->GetGraduatePropertyMaxLevel(&key), 9);

    key.effectId = 1;
    key.level = 3;
    // The rows hold five times their level, so level 3 gives 15.
    EXPECT_EQ(store->GetGraduateSingleProperty(&key, 5114), 15);
    ASSERT_NE(store->GetGraduateProperty(&key), nullptr);
    key.level = 2;
    EXPECT_EQ(store->GetGraduateLimitProperty(&key), (std::vector<std::string>{"1007", "2"}));
    key.level = 1;
    EXPECT_TRUE(store->GetGraduateLimitProperty(&key).empty());
    key.level = 8;
    // Cleared so that the line count below speaks for the next lookup alone. A missing research
    // row is silent in the single lookup, unlike a building row, and is logged only by the
    // whole-row lookup. The count must therefore be checked before GetGraduateProperty is called.
    log.clear();
    EXPECT_EQ(store->GetGraduateSingleProperty(&key, 5114), 0);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(store->GetGraduateProperty(&key), nullptr);
    EXPECT_TRUE(log.hasLine("LocalDataManage Can't get this property_id= 11001  value \n"));
}

TEST_F(LocalDataManageTest, NumberKeyedTablesKeepTheFirstRow) {
    store->SetSingleKeyProperty(6101, {{5219, 5}});
    store->SetSingleKeyProperty(6101, {{5219, 50}});
    store->InitAwardlGloryExp(2, {{5011, 20}, {5303, 10}});
    // The repeated level is ignored as a whole: 5011 stays 20, and 5303 from the first row is
    // still there.
    store->InitAwardlGloryExp(2, {{5011, 99}});
    store->InitVIPDataList(1, {{5014, 1}});
    store->InitVIPDataList(1, {{5014, 7}});
    EXPECT_EQ(store->GetSingleValue(6101, 5219), 5.0);
    EXPECT_EQ(store->GetAwardValue(2, 5011), 20);
    EXPECT_EQ(store->GetAwardValue(2, 5303), 10);
    EXPECT_EQ(store->GetAwardValue(3, 5011), 0);
    EXPECT_EQ(store->GetVIPProperty(1, 5014), 1);
    ASSERT_NE(store->GetVIPDataByLevel(1), nullptr);
    EXPECT_EQ(store->GetVIPDataByLevel(2), nullptr);
}

TEST_F(LocalDataManageTest, RelatedIdsComeFromEveryRecordListingTheId) {
    // Both texts carry a leading count like the limit texts. A record applies when the asked id
    // stands anywhere in its main list, so 5304 matches the first record and also the second,
    // where it comes after 5305.
    GameIDRelateStruct first, second, third;
    std::strcpy(first.MainGameID, "1,5304");
    std::strcpy(first.AffectGameID, "2,5263,5264");
    std::strcpy(second.MainGameID, "2,5305,5304");
    std::strcpy(second.AffectGameID, "1,5107");
    std::strcpy(third.MainGameID, "1,5306");
    std::strcpy(third.AffectGameID, "1,5108");
    store->InitGameIDRelate(&first);
    store->InitGameIDRelate(&second);
    store->InitGameIDRelate(&third);
    std::strcpy(first.AffectGameID, "1,9999"); // the store kept its own copy

    // Results are appended to the vector without clearing it: the 1 put in beforehand stays in
    // front, followed by 5263 and 5264 from the first record and 5107 from the second. A caller
    // that reuses a vector has to clear it, as is done below.
    std::vector<int> out{1};
    store->isPropertyIDRelateOther(5304, out);
    EXPECT_EQ(out, (std::vector<int>{1, 5263, 5264, 5107}));
    out.clear();
    store->isPropertyIDRelateOther(5307, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(LocalDataManageTest, GoodsSelectionsTakeOnlyBuyableIdsOfTheAskedKind) {
    const std::pair<int, Row> items[] = {
        {21012, {{5015, 5304}}}, {21022, {{5015, 5305}}}, {21031, {{5015, 5306}}}, {6101, {{5219, 5}}},
        {6201, {{5219, 15}}},    {7201, {{5219, 20}}},    {23405, {{5024, 1}}},    {24001, {{5023, 4}}},
        {25001, {{5023, 7}}},    {26001, {{5023, 4}}},
    };
    for (const auto& item : items) {
        store->SetSingleKeyProperty(item.first, item.second);
        // The last field is the buyable flag. It is 0 for 26001 alone, so that id must be absent
        // from every selection.
        store->AddProBuyList(item.first, ProBuyList{item.first, 0, item.first == 26001 ? 0 : 1});
    }
    struct Case {
        PropType type;
        int selector;
        int value;
        std::vector<int> ids;
    };
    // The selector means something different for each class. For equipment, selector 0 with value
    // 6 takes the ids in the 6000s, and selector 1 with value 2 takes 6201 and 7201, whose levels
    // are 15 and 20, but not 6101 at level 5. For goods, 24001 and 25001 differ in the value of
    // attribute 5023, 4 against 7, and selector 4 takes only the one with 4.
    const Case cases[] = {
        {PropType_Gem, 5, 0, {21012, 21022, 21031}},
        {PropType_Gem, 2, 0, {21022}},
        {PropType_Equip, 0, 6, {6101, 6201}},
        {PropType_Equip, 1, 2, {6201, 7201}},
        {PropType_Equip, 3, 2, {}},
        {PropType_Goods, 0, 0, {21012, 21022}},
        {PropType_Goods, 1, 0, {}},
        {PropType_Goods, 3, 0, {21012, 21022, 23405, 24001, 25001}},
        {PropType_Goods, 2, 0, {21012, 21022, 23405}},
        {PropType_Goods, 4, 0, {21012, 21022, 24001}}, // 26001 has the attribute but is not buyable now
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store->GetPropByType(c.type, c.selector, c.value), c.ids)
            << "class " << c.type << " selector " << c.selector << " value " << c.value;
    }
    // This selector does not look at the kind, so gems and goods are counted too: ten items less
    // the one that cannot be bought.
    EXPECT_EQ(store->GetPropByType(PropType_Equip, 2, 0).size(), 10u - 1u) << "every buyable 4- or 5-digit id";
    EXPECT_TRUE(store->GetPropByType(static_cast<PropType>(7), 0, 0).empty());
}

TEST_F(LocalDataManageTest, EquipmentBandsAndBounds) {
    // Pairs of id and level. The levels sit on and beside the limits 20, 40 and 60, so an
    // off-by-one in a comparison changes a result.
    const std::pair<int, int> equipment[] = {{6101, 1},  {6102, 11}, {6103, 20}, {6104, 21},
                                             {7101, 40}, {8101, 39}, {9101, 59}, {5101, 30}};
    for (const auto& e : equipment) {
        store->SetSingleKeyProperty(e.first, {{5219, static_cast<float>(e.second)}});
        store->AddProBuyList(e.first, ProBuyList{e.first, 0, 1});
    }
    // Level 15 selects the items at 11 and 20, leaving out the one at 1. Level 20 already belongs
    // to the next band and selects the item at 21.
    EXPECT_EQ(store->GetGreenEquipUnderLevel(15), (std::vector<int>{6102, 6103}));
    EXPECT_EQ(store->GetGreenEquipUnderLevel(20), (std::vector<int>{6104}));

    struct Case {
        int level;
        std::vector<int> first, third, fourth, fifth;
    };
    // The level is raised to a bound, and items must lie strictly below it. Level 40 keeps 40 as
    // its bound, which admits 8101 at 39 but not 7101 at 40. Level 41 moves to 60, which admits
    // 7101 and also 9101 at 59. The leading digits 6, 7, 8 and 9 choose the first, third, fourth
    // and fifth list. Neither 6101 at level 1 nor 5101 at level 30 appears in any of them.
    const Case cases[] = {
        {40, {6102, 6103, 6104}, {}, {8101}, {}},         // bound 40: 7101 at 40 is not below it
        {41, {6102, 6103, 6104}, {7101}, {8101}, {9101}}, // bound 60
        {130, {6102, 6103, 6104}, {7101}, {8101}, {9101}},
        {0, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> first, second{42}, third, fourth, fifth;
        store->GetAllEquipByType(c.level, first, second, third, fourth, fifth);
        EXPECT_EQ(first, c.first) << "level " << c.level;
        EXPECT_EQ(second, std::vector<int>{42}) << "the second list is not touched";
        EXPECT_EQ(third, c.third) << "level " << c.level;
        EXPECT_EQ(fourth, c.fourth) << "level " << c.level;
        EXPECT_EQ(fifth, c.fifth) << "level " << c.level;
    }
}

TEST_F(LocalDataManageTest, TheWorldHas125CitiesWhoseKindsTheCellTestAgreesWith) {
    const auto cities = store->GetWorldAllCity();
    // Stops the test on a wrong size, because the entries are indexed below. The total is 100 of
    // kind 1, 24 of kind 2 and one of kind 3.
    ASSERT_EQ(cities.size(), 125u);
    EXPECT_EQ(store->GetWorldCity(1).size(), 100u);
    EXPECT_EQ(store->GetWorldCity(2).size(), 24u);
    ASSERT_EQ(store->GetWorldCity(3).size(), 1u);
    EXPECT_TRUE(store->GetWorldCity(4).empty());
    EXPECT_EQ(cities[1]->x, 15);
    EXPECT_EQ(cities[1]->y, 45);
    // The list and the cell test must give the same kind for each city. The cell 150,150 belongs
    // to the single city of kind 3, so it must not be listed as kind 2 as well.
    for (const WorldMapCityStruct* city : cities) {
        EXPECT_EQ(store->CheckPosWorldCity(city->x, city->y), city->kind) << city->x << "," << city->y;
        EXPECT_FALSE(city->kind == 2 && city->x == 150 && city->y == 150);
    }
    // Kind 0 means no city: 16,15 is just one step away from the city at 15,15 and must not count
    // as part of it.
    const int cells[][3] = {{15, 15, 1}, {30, 30, 2}, {150, 150, 3}, {16, 15, 0}, {90, 90, 2}, {45, 15, 1}};
    for (const auto& cell : cells)
        EXPECT_EQ(store->CheckPosWorldCity(cell[0], cell[1]), cell[2]);
}

TEST_F(LocalDataManageTest, RecordTablesKeepTheFirstAndTakeWhatTheyRefuse) {
    // The store takes ownership with the call, whether or not it accepts the record. The caller
    // must neither delete the pointer nor keep using one that was refused.
    PKDataStruct* kept = new PKDataStruct{10, 1, 0};
    EXPECT_TRUE(store->InitPKDataList(1, kept));
    EXPECT_FALSE(store->InitPKDataList(1, new PKDataStruct{20, 2, 2})); // deleted by the store
    EXPECT_EQ(store->GetPKDataByPKID(1), kept);
    EXPECT_EQ(store->GetPKDataByPKID(2), nullptr);
    EXPECT_FALSE(store->InitPKDataList(3, nullptr));

    CArmyDataClass* wild = new CArmyDataClass(30002);
    // The first argument is the type that GetArmyListFromType filters by: 0 for the two wild
    // armies, 1 for the elite one.
    wild->InitArmyData(0, 0, 1, 0, 0, 0, 0, 0, 0);
    CArmyDataClass* elite = new CArmyDataClass(30001);
    elite->InitArmyData(1, 0, 5, 0, 0, 0, 0, 0, 0);
    CArmyDataClass* wild2 = new CArmyDataClass(30000);
    wild2->InitArmyData(0, 0, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(store->AddArmyDataToList(30002, wild));
    EXPECT_TRUE(store->AddArmyDataToList(30001, elite));
    EXPECT_TRUE(store->AddArmyDataToList(30000, wild2));
    EXPECT_FALSE(store->AddArmyDataToList(30001, new CArmyDataClass(30001)));
    EXPECT_EQ(store->GetArmyDataFromID(30001), elite);
    // The armies went in as 30002, 30001, 30000, yet the list comes back by ascending id, so 30000
    // is ahead of 30002.
    EXPECT_EQ(store->GetArmyListFromType(0), (std::vector<CArmyDataClass*>{wild2, wild}));
    // The store owned these armies, so the three local pointers must not be used after this call.
    store->DeleteArmyData();
    EXPECT_EQ(store->GetArmyDataFromID(30001), nullptr);

    store->AddRechargeToAmount(1, 4.99f);
    store->AddRechargeToAmount(1, 9.99f);
    EXPECT_FLOAT_EQ(store->GetRechargeToAmount(1), 4.99f);
    EXPECT_FLOAT_EQ(store->GetRechargeToAmount(2), 0.0f);
    // Level and army count are separate tables under the same ruin id, and each keeps its first
    // value.
    store->SetRuinLevel(1, 3);
    store->SetRuinLevel(1, 5);
    store->SetPlayArmyCount(1, 600);
    store->SetPlayArmyCount(1, 1);
    EXPECT_EQ(store->GetLevelbyRuinid(1), 3);
    EXPECT_EQ(store->GetArmyCountbyRuinid(1), 600);
    EXPECT_EQ(store->GetArmyCountbyRuinid(2), 0);
    store->setGoodsUse(20001, 1);
    // Setting 0 afterwards does not switch the entry off, since the first value stays.
    store->setGoodsUse(20001, 0);
    EXPECT_EQ(store->getGoodsUse(20001), 1);
    store->AddPeerageDataNode(PeerageStr{2, 100});
    store->AddPeerageDataNode(PeerageStr{2, 900});
    PeerageStr peerage{0, 0};
    EXPECT_TRUE(store->GetPeerageDataWithIndex(2, peerage));
    EXPECT_EQ(peerage.val, 100);
    // On a miss the output record keeps what the caller put there, so the returned bool has to be
    // checked before the record is read.
    PeerageStr untouched{7, 7};
    EXPECT_FALSE(store->GetPeerageDataWithIndex(3, untouched));
    EXPECT_EQ(untouched.id, 7);
    EXPECT_EQ(PeerageStr().val, 1);
}

TEST_F(LocalDataManageTest, AllianceRowsHonourListRouletteBuyListAndGifts) {
    std::vector<ALevelDataStr> levels(2);
    levels[0].AllianceLevel = 1;
    levels[1].AllianceLevel = 2;
    levels[1].MMax = 30;
    store->configALevelData(levels);
    ALevelDataStr row;
    // The -1 is a marker. Levels count from 1, so with two rows both 0 and 3 are out of range and
    // must leave the record alone.
    row.MMax = -1;
    store->getALevelDataOne(0, row);
    store->getALevelDataOne(3, row);
    EXPECT_EQ(row.MMax, -1);
    store->getALevelDataOne(2, row);
    EXPECT_EQ(row.MMax, 30);

    store->InitHonorList(new HonorInfo{7, 100, 6101});
    // Unlike the keyed tables, the honour list keeps both entries of a repeated id, so its size is
    // 2. The lookup by id returns the first of them, with cost 100.
    store->InitHonorList(new HonorInfo{7, 200, 6201});
    EXPECT_EQ(store->GetHonorSize(), 2);
    EXPECT_EQ(store->GetHonorInfoBy(-1), nullptr);
    EXPECT_EQ(store->GetHonorInfoBy(store->GetHonorSize()), nullptr);
    ASSERT_NE(store->GetHonorInfoByID(7), nullptr);
    EXPECT_EQ(store->GetHonorInfoByID(7)->honorCost, 100);
    store->ClearHonorList();
    EXPECT_EQ(store->GetHonorSize(), 0);

    store->setRouletteRewardConfig(10, "RefreshCost");
    // The value comes first and the name second. Here the later value wins, 12 over 10, in
    // contrast to the tables that keep the first row.
    store->setRouletteRewardConfig(12, "RefreshCost");
    // A name made of digits is a key count: the cost stored under "3" is what
    // getRouletteKeyCost(3) returns, and a count without an entry answers 0.
    store->setRouletteRewardConfig(28, "3");
    EXPECT_EQ(store->getRouletteRefreshCost(), 12);
    EXPECT_EQ(store->getRouletteKeyCost(3), 28);
    EXPECT_EQ(store->getRouletteKeyCost(4), 0);

    EXPECT_FALSE(store->GetProMapIsNotNull());
    // An entry that cannot be bought still makes the map non-empty, so the two checks below answer
    // different questions.
    store->AddProBuyList(20001, ProBuyList{20001, 1, 0});
    EXPECT_FALSE(store->GetProIsCanBuy(20001));
    EXPECT_TRUE(store->GetProMapIsNotNull());
    store->ClearProBuyList();
    EXPECT_FALSE(store->GetProMapIsNotNull());

    store->SetGiftid(5);
    store->SetGiftnum(3);
    EXPECT_EQ(store->getgiftid(0), 0);
    EXPECT_EQ(store->getgiftnum(), 3);
    EXPECT_FALSE(store->IfCanUpgradeFromServerThenWriteLocal(1));
}

TEST_F(LocalDataManageTest, ARebuiltStoreHoldsNothingOfTheLastOne) {
    // Fills tables of several domains, including the quest and pet managers reached through the
    // store, so that a leftover in any of those checked below would show.
    store->AddProperty(buildKey(1003, 0, 2), {{5201, 800}});
    store->SetSingleKeyProperty(6101, {{5219, 5}});
    store->InitPKDataList(1, new PKDataStruct{});
    store->AddArmyDataToList(30001, new CArmyDataClass(30001));
    store->setLordMaxLevel(100);
    store->GetQuestManager()->AddQuest(1, new Quest());
    Local_PetInfo pet;
    pet.PetID = 46101;
    store->GetLocalPetDataManage()->AddPet(pet);
    store->GetInteriorMaxLevel(1003);

    // Everything reached through the old pointer ends here, so it is replaced before the next
    // lookup.
    LocalDataManage::DestoryIntance();
    store = LocalDataManage::GetIntance();
    const BuildKey key = at(1003, 0, 2);
    EXPECT_EQ(store->GetSingleProperty(&key, 5201), 0);
    EXPECT_EQ(store->GetSingleValue(6101, 5219), 0.0);
    EXPECT_EQ(store->GetPKDataByPKID(1), nullptr);
    EXPECT_EQ(store->GetArmyDataFromID(30001), nullptr);
    EXPECT_EQ(store->getLordMaxLevel(), 0);
    EXPECT_EQ(store->GetQuestManager()->GetQuest(1), nullptr);
    Local_PetInfo out;
    EXPECT_FALSE(store->GetLocalPetDataManage()->GetPet(46101, out));
    // The cities do not come from the adds: a rebuilt store has all 125 again without being fed.
    EXPECT_EQ(store->GetWorldAllCity().size(), 125u);
    ASSERT_NE(store->GetEventQuestManager(), nullptr);
    ASSERT_NE(store->GetMonarchQuestManager(), nullptr);
}

TEST_F(LocalDataManageTest, WithoutDictionaryFilesEveryTextLookupGivesItsFallback) {
    EXPECT_EQ(store->GetPropertyName(5005), "");
    EXPECT_EQ(store->GetGoodsName(0), "");
    EXPECT_EQ(store->GetGoodsDescribe(0), "");
    // This lookup falls back to null, while the name and description lookups around it give an
    // empty string, so its callers need a null check.
    EXPECT_EQ(store->GetProLocalDescribe(20001), nullptr);
    EXPECT_TRUE(store->GetAllProID().empty());
    EXPECT_EQ(store->GetChallMonPerFloor(1), "");
    EXPECT_EQ(store->GetRandEvent(0), "");
    EXPECT_STREQ(store->GetPetName(46101), "");
    // The -1 values are markers: without a dictionary entry the output arguments are not written,
    // so callers have to initialise them.
    float w = -1, h = -1, l = -1, t = -1, s = -1, b = -1;
    store->GetPetAnimationRect(46101, w, h, l, t, s, b);
    EXPECT_EQ(w, -1);
    int x = -1, y = -1;
    EXPECT_EQ(store->GetFarmSoilStatusImage(0, 1, x, y), "");
    EXPECT_EQ(x, -1);
    // The dictionaries themselves exist even when no file was read, so they can be used without a
    // null check.
    ASSERT_NE(store->GetDayTipsAry(), nullptr);
    ASSERT_NE(store->GetQuestDic(), nullptr);
    ASSERT_NE(store->GetvipLevelsDic(), nullptr);
    // The second argument selects the direction: with 0 position 1 becomes 14, and with 1 position
    // 14 becomes 1 again. Positions 30 and 31 map to themselves.
    EXPECT_EQ(store->GetFarmPicturePosition(1, 0), 14);
    EXPECT_EQ(store->GetFarmPicturePosition(14, 1), 1);
    EXPECT_EQ(store->GetFarmPicturePosition(31, 0), 31);
    EXPECT_EQ(store->GetFarmPicturePosition(30, 0), 30);
}

} // namespace
