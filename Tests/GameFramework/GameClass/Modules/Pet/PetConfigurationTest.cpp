// The pet configuration as the configuration loader fills it from the fourteen pet tables (list columns, first
// rows winning, the ways to get a beast or a fragment, every lookup's answer for an absent key), and the beast
// record and the war-soul store that read it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "Tests/Support/CityConfiguration.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

using assetbuilder::ConfigTable;

// Small versions of the pet tables, with rows chosen for their edge cases: keys out of order,
// repeated keys, lists with an odd number of elements and colours without an entry. The expected
// values in the tests below are worked out from these rows, so a changed number here moves results
// in several tests.
std::vector<ConfigTable> petTables() {
    std::vector<ConfigTable> tables;
    ConfigTable pets("L_PetInfo", "PetID PetColorID ValueMin ValueMax talentValue:text GetPath:text");
    pets.row({46101, 6, 1, 2, "101,15,102", "0,2"})
        .row({46102, 6, 1, 2, "", "2,0"})
        .row({46103, 6, 1, 2, "", "1,1"})
        .row({46104, 6, 1, 2, "", "0,1,"})
        .row({46105, 6, 1, 2, "", ""})
        .row({47101, 7, 1, 2, "", "0,1,2"})
        .row({46101, 9, 1, 2, "", "1"}); // a later row of a kept key
    tables.push_back(pets);
    ConfigTable exp("L_PetExp", "LevelID Exp");
    // The levels are listed as 1, 3, 2 so that the top level has to come from the highest key and
    // not from the last row read.
    exp.row({1, 100}).row({3, 500}).row({2, 250});
    tables.push_back(exp);
    ConfigTable talents("L_PetTalentInfo", "TalentID RelateID:text");
    // Two talents relate to 5304, the higher id first, which lets a test tell "lowest id" from
    // "first row".
    talents.row({3002, "5304"}).row({3001, "5304"}).row({3003, "5305"});
    tables.push_back(talents);
    ConfigTable colours("L_PetColor",
                        "PetColorID LevelUpPoint DefaultExp TrainMaxVlaue MaxBlood MaxBloodAdd BaseSoliders AddSoliders");
    colours.row({6, 2, 30, 100, 100, 10, 90, 11});
    tables.push_back(colours);
    ConfigTable synthesis("L_PetSyn", "ElementID ElementCount PetID");
    synthesis.row({56101, 10, 46101});
    tables.push_back(synthesis);
    ConfigTable stars("L_PetStar", "PetStarLevel StarCount GameMoney:text TalentInfo:text StarPoint:text "
                                   "AddSoliders:text AddPositionPoint:text");
    // The text columns begin with a colour, here 6. In the first four a value for that colour
    // follows; in the last one come pairs of attribute and percentage.
    stars.row({2, 2, "6,2000,", "6,5", "6,4", "6,30", "6,40101,50,40102,20,40103,10"});
    tables.push_back(stars);
    ConfigTable training("L_PetTrain", "TrainTyp Cost:text Probability:text");
    training.row({1, "0,100,6,20", "1,0.5,2,0.25"});
    tables.push_back(training);
    ConfigTable recruiting("L_PetRecruiting", "RecruitingType Probability:text Cost:text MaxCount");
    recruiting.row({2, "6,0,8,0.3,7,0.7", "6,100", 5});
    tables.push_back(recruiting);
    ConfigTable souls("L_EquipPetInfo", "PEquipID Pcolor Value AttributeID GoldMoney");
    souls.row({21611, 6, 10, 40101, 100}).row({21911, 9, 40, 40102, 100});
    souls.row({21612, 6, 1, 40104, 100}).row({21613, 6, 2, 40104, 100});
    tables.push_back(souls);
    ConfigTable levels("L_EquipPetLevel", "Elv Value:text Moneycost:text GoodCost:text success:text "
                                          "ResolutionCount:text NeedPetLevel NeedSameColorEquip");
    // Value "6,5,7" holds one pair for colour 6 and a left-over 7. ResolutionCount holds two
    // triples of colour, minimum and maximum, both for colour 6.
    levels.row({1, "6,5,7", "6,100", "6,2", "6,85", "6,3,8,6,1,4", 5, 2});
    tables.push_back(levels);
    ConfigTable suits("L_EquipPetExtra", "EquipExtraID PEquipID Pcount AttributeID Value");
    // Soul kind 21611 appears under suit 7 and then under suit 3. Kinds 21611 and 21612 both raise
    // attribute 40101, by 5 and by 9, which sets up the contest between two complete suits.
    suits.row({7, 21611, 2, 40101, 5}).row({3, 21611, 4, 40102, 9});
    suits.row({8, 21612, 2, 40101, 9}).row({9, 21613, 1, 40103, 4});
    tables.push_back(suits);
    ConfigTable attributes("L_PetAttribute", "PAttribute AttributeValue");
    attributes.row({40101, 250});
    tables.push_back(attributes);
    ConfigTable relations("L_PetAttributeInfo", "AttributeType RelateID:text");
    relations.row({5503, "40101"}).row({5502, "40101"});
    tables.push_back(relations);
    ConfigTable cost("L_PetRecruitCost", "Level JuniorRecruit MiddleRecruit");
    cost.row({30, 1000, 5000}).row({10, 200, 800});
    tables.push_back(cost);
    return tables;
}

// The configuration lives in a singleton, so it is forgotten before loading and again afterwards;
// otherwise rows from one test would still be there for the next. The loaded store is reached
// through that singleton and not owned by the fixture.
class PetConfiguration : public testing::Test {
protected:
    void SetUp() override {
        testing_support::forgetCityConfiguration();
        ASSERT_TRUE(testing_support::loadCityConfiguration(assets, scratch.path(), petTables()));
        pets = LocalDataManage::GetIntance()->GetLocalPetDataManage();
        ASSERT_NE(pets, nullptr);
    }
    void TearDown() override { testing_support::forgetCityConfiguration(); }

    testing_support::GameAssets assets;
    testing_support::TempDir scratch;
    LocalPetDataManage* pets = nullptr;
};

// The training cost "0,100,6,20" holds two pairs, and the last one gives currency 6 and price 20.
// The talents "101,15,102" give one entry, with 15 read as 15 % = 0.15, and the 102 has no partner
// and is dropped.
TEST_F(PetConfiguration, ListColumnsKeepTheLastCostPairAndDropATrailingOddElement) {
    int currency = -1;
    EXPECT_EQ(pets->GetTrainCostCount(1, currency), 20);
    EXPECT_EQ(currency, 6);
    Local_PetInfo pet;
    ASSERT_TRUE(pets->GetPet(46101, pet));
    EXPECT_EQ(pet.PetColorID, 6) << "the first row of a kind wins";
    EXPECT_EQ(pet.talents, (std::map<int, float>{{101, 0.15f}}));
    Local_PetEquipSuit suit;
    ASSERT_TRUE(pets->GetPetEquipSuitInfo(21611, suit));
    EXPECT_EQ(suit.EquipExtraID, 7) << "suits are keyed by soul kind, the first row read wins";
    int suitId = -1;
    EXPECT_EQ(pets->GetNeedEquipCount(21611, suitId), 2);
    EXPECT_EQ(suitId, 7);
    int value = -1;
    EXPECT_EQ(pets->GetSuitAttributeID(21611, value), 40101);
    EXPECT_EQ(value, 5);
}

// The path column holds codes: 0 for the summon, 1 and 2 for two kinds of fragment drops. The
// summon is put first whatever the order of the codes, so "0,2" and "2,0" read the same. An empty
// column and an unknown beast both give an empty text.
TEST_F(PetConfiguration, WaysToGetABeastOrAFragment) {
    const struct {
        int id;
        const char* text;
    } beasts[] = {
        {46101, "召唤,遗迹碎片掉落"},
        {46102, "召唤,遗迹碎片掉落"},
        {46103, "天空城碎片掉落天空城碎片掉落"},
        {46104, "召唤,天空城碎片掉落天空城碎片掉落"},
        {46105, ""},
        {49999, ""},
    };
    for (const auto& beast : beasts) EXPECT_EQ(pets->GetPetGetPathVec(beast.id), beast.text) << beast.id;
    // This getter returns the column as it was written, trailing comma included.
    EXPECT_EQ(pets->GetPetGetPath(46104), "0,1,");
    // A fragment's id is its beast's kind plus 10000. The synthesis table has no row for 57101 and
    // the answer still comes, so it is found through the beast's row. Code 0 is left out, since a
    // summon does not yield fragments: "0,1,2" names two places and "0,2" one.
    EXPECT_EQ(pets->GetElementGetPathVec(47101 + 10000), "天空城,遗迹");
    EXPECT_EQ(pets->GetElementGetPathVec(46101 + 10000), "遗迹");
    EXPECT_EQ(pets->GetElementGetPathVec(46105 + 10000), "");
}

TEST_F(PetConfiguration, SummonPricesColoursAndRandomBeasts) {
    // Level 45 is brought down to this top level before the lookup. Below it the level must match
    // a row exactly: 11 lies between the rows for 10 and 30 and costs 0. A summon type other than
    // 0 or 1 also costs 0.
    LocalDataManage::GetIntance()->setLordMaxLevel(30);
    EXPECT_EQ(pets->GetPetRecruitCost(45, 0), 1000) << "above the top level the top row counts";
    EXPECT_EQ(pets->GetPetRecruitCost(30, 1), 5000);
    EXPECT_EQ(pets->GetPetRecruitCost(10, 0), 200);
    EXPECT_EQ(pets->GetPetRecruitCost(10, 2), 0);
    EXPECT_EQ(pets->GetPetRecruitCost(11, 0), 0);

    // Found colours are appended, so the 9 stays in front. Colour 6 has a chance of 0 and is left
    // out, and the others come in ascending order although the row lists 8 before 7. Type 1 has no
    // row and adds nothing.
    std::vector<int> colours{9};
    pets->GetRecruitPetColor(2, colours);
    EXPECT_EQ(colours, (std::vector<int>{9, 7, 8}));
    pets->GetRecruitPetColor(1, colours);
    EXPECT_EQ(colours.size(), 3u);
    EXPECT_EQ(pets->GetRecruitMaxCount(2), 5);
    int currency = -1;
    EXPECT_EQ(pets->GetRecruitCostCount(2, currency), 100);
    EXPECT_EQ(currency, 6);

    // The later row that gave 46101 the colour 9 was not kept, so no beast has that colour.
    EXPECT_EQ(pets->GetRandPetID(9), 0) << "no beast of the colour";
    EXPECT_EQ(pets->GetRandPetID(7), 47101);
    // The pick is random among the five beasts of colour 6, so the test can check the range but
    // not one id. Colour 7 has a single beast and its answer is fixed.
    const int green = pets->GetRandPetID(6);
    EXPECT_TRUE(green >= 46101 && green <= 46105) << green;
}

TEST_F(PetConfiguration, WarSoulLevelRows) {
    testing_support::LogCapture log;
    int attribute = -1;
    // The soul's base of 10 plus 5 for colour 6 at level 1 gives 15; the stray 7 in the column
    // plays no part.
    EXPECT_EQ(pets->GetPetEquipAddValue(21611, 1, attribute), 15);
    EXPECT_EQ(attribute, 40101);
    EXPECT_EQ(pets->GetPetEquipAddValue(21911, 1, attribute), 40) << "no entry for colour 9: the base alone";
    EXPECT_EQ(attribute, 40102);
    // An id of four digits cannot be split into its parts, so the lookup logs it and answers 0.
    EXPECT_EQ(pets->GetPetEquipAddValue(2161, 1, attribute), 0);
    EXPECT_TRUE(log.contains("SplitPetEquipID Input Error PetID = 2161"));

    EXPECT_EQ(pets->GetPetNeedLevelToAddEquip(1), 5);
    // The fallbacks for an absent level differ: the needed beast level is 1, the number of souls
    // of the same colour is 0.
    EXPECT_EQ(pets->GetPetNeedLevelToAddEquip(9), 1);
    EXPECT_EQ(pets->GetNeedSameColorEquipCount(1), 2);
    EXPECT_EQ(pets->GetNeedSameColorEquipCount(9), 0);
    int silver = -1, goods = -1;
    pets->GetPetEquipLUCost(1, 6, silver, goods);
    EXPECT_EQ(silver, 100);
    EXPECT_EQ(goods, 2);
    EXPECT_FLOAT_EQ(pets->GetPetEquipLUSuccessRate(1, 6), 0.85f);
    int minimum = -1, maximum = -1;
    // The column lists 3 to 8 and then 1 to 4 for colour 6. Here the first entry counts, unlike
    // the cost columns, where the last pair does.
    pets->GetPetEquipDecomposeCount(1, 6, minimum, maximum);
    EXPECT_EQ(minimum, 3);
    EXPECT_EQ(maximum, 8) << "the first triple of a colour";
    EXPECT_EQ(pets->GetPetEquipAttributeID(21911), 40102);
}

TEST_F(PetConfiguration, StarsAttributesTalentsAndLevels) {
    int price = -1, points = -1, soldiers = -1;
    float talent = -1;
    // The price, talent, points and soldiers are read from the star 2 row by colour. The talent is
    // a percentage in the table, so 5 comes back as 0.05.
    pets->GetStartCostAndProAdd(2, 6, price, talent, points, soldiers);
    EXPECT_EQ(price, 2000);
    EXPECT_FLOAT_EQ(talent, 0.05f);
    EXPECT_EQ(points, 4);
    EXPECT_EQ(soldiers, 30);
    // The value is the attribute's own figure plus the star row's share, both divided by 100: 250
    // and 50 give 3.0. Attribute 40102 has no figure of its own and keeps 0.2 from the star row.
    // Colour 7 has no star entry and keeps 2.5.
    EXPECT_FLOAT_EQ(pets->GetPetAttributeAddValue(40101, 6, 2), 3.0f);
    EXPECT_FLOAT_EQ(pets->GetPetAttributeAddValue(40102, 6, 2), 0.2f);
    EXPECT_FLOAT_EQ(pets->GetPetAttributeAddValue(40101, 7, 2), 2.5f);
    EXPECT_EQ(pets->GetPetTalentID(ObjectID(5304, 0)), 3001) << "the lowest talent id";
    // The second half of the id takes part in the match: a plain "5304" in the table stands for
    // (5304, 0), so (5304, 1) finds nothing.
    EXPECT_EQ(pets->GetPetTalentID(ObjectID(5304, 1)), -1);
    EXPECT_EQ(pets->GetPetAttributeID(ObjectID(40101, 0)), 5502);
    EXPECT_EQ(pets->PetAttributeIDList(), (std::vector<int>{5502, 5503}));
    EXPECT_EQ(pets->GetPetMaxLv(), 3);
    EXPECT_EQ(pets->GetDefaultExp(6), 30);
    EXPECT_EQ(pets->GetPetBaseSoliders(6), 90);
    EXPECT_EQ(pets->GetPetAddSoliders(6), 11);
    // The entry for 9 is there to be replaced: a known training type overwrites the whole map,
    // while the colour list of the summons is appended to.
    std::map<int, float> probability{{9, 1.0f}};
    pets->GetTrainProbability(1, probability);
    EXPECT_EQ(probability, (std::map<int, float>{{1, 0.5f}, {2, 0.25f}}));
}

// A green beast of kind 46101 with the given properties.
class BeastRecord : public PetConfiguration {
protected:
    // The configuration is loaded before the record is made, because the record looks its beast,
    // souls and stars up there.
    void SetUp() override {
        PetConfiguration::SetUp();
        beast = std::make_unique<CPetData>(ObjectID(46101, 7));
    }
    void set(int id, double value) { beast->SetPlayerProperty(OperateType_Set, id, value); }
    int suitBonus(int attribute) const { return beast->GetPetAllPropertyValue(PetPropertyType_Suit, attribute); }

    std::unique_ptr<CPetData> beast;
};

// Slot 0 stays shut until property 5509 is set, and a refused soul must leave neither a slot entry
// nor a suit entry behind.
TEST_F(BeastRecord, TheGoldSlotOpensWithProperty5509AndAReplacedSoulIsHandedBack) {
    // The value -5 can be told from a real id and from a default one, so the checks can see
    // whether the output was written at all.
    ObjectID replaced(-5, -5);
    EXPECT_FALSE(beast->AddPetEquip(0, ObjectID(21611, 1), replaced));
    EXPECT_TRUE(beast->GetPetEquipList().empty());
    EXPECT_TRUE(beast->GetPetEquipSuitList().empty());
    set(5509, 1);
    EXPECT_TRUE(beast->AddPetEquip(0, ObjectID(21611, 1), replaced));
    EXPECT_EQ(replaced, ObjectID(-5, -5)) << "an empty slot hands nothing back";
    // Putting a soul into a taken slot swaps them: the old one comes back through the output for
    // the caller to return to the store. The suit count stays 1, since the old soul is counted out
    // before or as the new one is counted in.
    EXPECT_TRUE(beast->AddPetEquip(0, ObjectID(21611, 3), replaced));
    EXPECT_EQ(replaced, ObjectID(21611, 1));
    ASSERT_EQ(beast->GetPetEquipSuitList().size(), 1u);
    EXPECT_EQ(beast->GetPetEquipSuitList().at(21611)->count, 1);
    // A slot is found by kind and level together, so the level 1 soul that was replaced gives -1.
    EXPECT_EQ(beast->GetPosByPetEquipID(ObjectID(21611, 3)), 0);
    EXPECT_EQ(beast->GetPosByPetEquipID(ObjectID(21611, 1)), -1);
    ObjectID any(-5, -5);
    // Slot -1 asks whether any slot is taken. The answer is the return value, and the id output is
    // left alone.
    EXPECT_TRUE(beast->IsHavePetEquip(-1, any));
    EXPECT_EQ(any, ObjectID(-5, -5));
    ObjectID removed;
    EXPECT_TRUE(beast->RemovePetEquip(0, removed));
    EXPECT_EQ(removed, ObjectID(21611, 3));
    EXPECT_FALSE(beast->RemovePetEquip(0, removed));
    EXPECT_FALSE(beast->IsHavePetEquip(-1, any));
    // A suit entry goes away with its last soul instead of staying with a count of 0.
    EXPECT_TRUE(beast->GetPetEquipSuitList().empty());
}

TEST_F(BeastRecord, SuitsCompleteAtTheirCountAndTheLowerKindWinsAnAttribute) {
    ObjectID replaced;
    // Suit 7 needs two souls of kind 21611. The first one creates the entry but leaves it
    // inactive, so there is no bonus yet; equal souls in two slots count as two.
    beast->AddPetEquip(1, ObjectID(21611, 1), replaced);
    EXPECT_FALSE(beast->GetPetEquipSuitList().at(21611)->active);
    EXPECT_EQ(suitBonus(40101), 0);
    beast->AddPetEquip(2, ObjectID(21611, 1), replaced);
    EXPECT_TRUE(beast->GetPetEquipSuitList().at(21611)->active);
    EXPECT_EQ(beast->GetPetEquipSuitList().at(21611)->suitId, 7);
    EXPECT_EQ(suitBonus(40101), 5);
    beast->initPropertyList(PetPropertyType_Base, {{40101, 100}});
    // The base of 100, two souls at 10 + 5 = 15 each and the suit's 5 make 135. The souls' 30
    // stand in their own layer, apart from the suit.
    EXPECT_EQ(beast->GetPetAllPropertyValue(PetPropertyType_Total, 40101), 100 + 2 * 15 + 5);
    EXPECT_EQ(beast->GetPetAllPropertyValue(PetPropertyType_Equip, 40101), 30);

    // Kind 21612 completes suit 8, which would give 9 on the same attribute. The bonuses are
    // neither added nor compared by size: the lower soul kind, 21611, decides, so the value stays
    // 5.
    beast->AddPetEquip(3, ObjectID(21612, 1), replaced);
    beast->AddPetEquip(4, ObjectID(21612, 1), replaced);
    EXPECT_TRUE(beast->GetPetEquipSuitList().at(21612)->active);
    EXPECT_EQ(suitBonus(40101), 5) << "two active suits on one attribute: the lower kind counts";

    ObjectID removed;
    // With one soul left, suit 7 falls inactive and no longer hides the other suit, whose 9 now
    // counts. Any change to the slots therefore has to work the suits out again.
    beast->RemovePetEquip(1, removed);
    EXPECT_FALSE(beast->GetPetEquipSuitList().at(21611)->active);
    EXPECT_EQ(suitBonus(40101), 9);

    beast->AddPetEquip(5, ObjectID(21613, 1), replaced);
    EXPECT_TRUE(beast->GetPetEquipSuitList().at(21613)->active) << "a suit of one soul is complete with it";
    EXPECT_EQ(suitBonus(40103), 4);
}

TEST_F(BeastRecord, SoulLevelsStatesBloodExperienceAndStars) {
    ObjectID replaced;
    beast->AddPetEquip(1, ObjectID(21611, 14), replaced);
    // Level 15 is the top, so 14 goes up once and the next call is refused. The last call is
    // refused for another reason: it names the level 14 soul, which the slot no longer holds.
    EXPECT_TRUE(beast->PetEquipLevel(1, ObjectID(21611, 14)));
    EXPECT_EQ(beast->GetPetEquipList().at(1), ObjectID(21611, 15));
    EXPECT_FALSE(beast->PetEquipLevel(1, ObjectID(21611, 15)));
    EXPECT_FALSE(beast->PetEquipLevel(1, ObjectID(21611, 14)));

    set(5506, 0);
    set(5511, 5551);
    // Property 5506 is the blood and 5511 the position. A beast with a position is wounded (1002)
    // at 0 blood and posted (1001) above it; without a position it is idle (1000).
    EXPECT_EQ(beast->GetPetState(), 1002);
    set(5506, 10);
    EXPECT_EQ(beast->GetPetState(), 1001);
    const struct {
        int position;
        int state;
        const char* text;
    } names[] = {
        {5552, 1001, "驻防(守护)"}, {5551, 1001, "驻防(战争)"}, {5551, 1002, "重伤(无法战斗)"},
        {5551, 7, "空闲"},         {0, 1000, "空闲"},
    };
    for (const auto& name : names) {
        // The name of state 1001 depends on the position too, guard for 5552 and war for 5551, so
        // the position is set before each question. A state that is not known reads as idle.
        beast->SetPetPosition(name.position);
        EXPECT_EQ(beast->GetPetStateName(name.state), name.text) << name.state;
    }
    beast->SetPetPosition(0);
    EXPECT_EQ(beast->GetPetState(), 1000);

    set(5507, 50);
    // The blood is held between 0 and property 5507, here 50: 10 - 100 ends at 0, and 0 + 80 ends
    // at 50.
    beast->RecoverPetBlood(-100);
    EXPECT_EQ(beast->propertyOf(5506), 0);
    beast->RecoverPetBlood(80);
    EXPECT_EQ(beast->propertyOf(5506), 50);

    set(5501, 1);
    set(5502, 40);
    EXPECT_EQ(beast->GetTotalExp(), 40);
    set(5501, 3);
    // The total adds what the finished levels cost to the 40 gained in the current one. At level 3
    // that is 100 for level 1 and 250 for level 2; the 500 of level 3 itself is not counted.
    EXPECT_EQ(beast->GetTotalExp(), 40 + 100 + 250);

    beast->initTalnetPropertyList({{101, 0.15f}});
    set(5503, 1);
    // Going from star 1 to 2 applies the star 2 row for colour 6: 4 points, 30 soldiers and 0.05
    // on each talent, so 0.15 becomes 0.20.
    beast->LevelUpStar();
    EXPECT_EQ(beast->propertyOf(5503), 2);
    EXPECT_EQ(beast->propertyOf(5505), 4);
    EXPECT_EQ(beast->propertyOf(5512), 30);
    EXPECT_FLOAT_EQ(beast->GetTalnetPropertyValue(101), 0.2f);
    set(5503, 5);
    // A beast at star 5 stays there, and its points must not grow with the refused step.
    beast->LevelUpStar();
    EXPECT_EQ(beast->propertyOf(5503), 5);
    EXPECT_EQ(beast->propertyOf(5505), 4);
    set(5504, 40101);
    set(5503, 2);
    // Property 5504 names the attribute the beast favours. At star 2 and colour 6 it gives the
    // same 3.0 as the direct lookup of 40101.
    EXPECT_FLOAT_EQ(beast->GetPetAttributeTypeAddValue(), 3.0f);
    set(5509, 1);
    set(5510, 3);
    int gold = 0;
    // The count covers both kinds of slots, 3 ordinary ones and 1 gold one; the output gives the
    // gold share alone.
    EXPECT_EQ(beast->GetPetEquipPosNum(gold), 4);
    EXPECT_EQ(gold, 1);
}

// The total is worked out from the other layers when it is asked for, so the 99 written into it
// does not count: 10 + 4 = 14. Attribute 40102 has 30 assigned but no base entry, and its total is
// 0.
TEST_F(BeastRecord, TheTotalIsBuiltFromTheBaseLayersIds) {
    beast->initPropertyList(PetPropertyType_Assigned, {{40102, 30}});
    beast->initPropertyList(PetPropertyType_Base, {{40101, 10}});
    beast->AddProperty(PetPropertyType_Other, 40101, 4);
    beast->AddProperty(PetPropertyType_Total, 40101, 99);
    EXPECT_EQ(beast->GetPetAllPropertyValue(PetPropertyType_Total, 40101), 14);
    EXPECT_EQ(beast->GetPetAllPropertyValue(PetPropertyType_Total, 40102), 0);
    ObjectID replaced;
    beast->AddPetEquip(1, ObjectID(21911, 1), replaced);
    // A soul's bonus counts even without a base entry, but it does not bring in the assigned 30.
    // The attribute also stays out of both lists below, which go by the base layer's ids.
    EXPECT_EQ(beast->GetPetAllPropertyValue(PetPropertyType_Total, 40102), 40) << "only the soul's bonus";
    EXPECT_EQ(beast->GetPetPropertyList(), (std::vector<int>{40101}));
    EXPECT_EQ(beast->GetLayerPropertyList(PetPropertyType_Total), (std::map<int, int>{{40101, 14}}));
    // Clearing one layer takes back its 4 and leaves the base of 10, with nothing left over in the
    // total.
    beast->ClearProperty(PetPropertyType_Other);
    EXPECT_EQ(beast->GetPetAllPropertyValue(PetPropertyType_Total, 40101), 10);
}

// An entry exists for as long as its count is above 0. The zero id is ignored, taking away from a
// soul not held creates nothing, and the last one taken removes the entry.
TEST_F(PetConfiguration, TheWarSoulStoreCountsLevelsAndFilters) {
    CPetStorageManage store;
    store.SetPetEquip(ObjectID(0, 0), 1);
    EXPECT_TRUE(store.GetPetEquipList().empty());
    store.SetPetEquip(ObjectID(21611, 1), -1);
    EXPECT_TRUE(store.GetPetEquipList().empty());
    store.SetPetEquip(ObjectID(21611, 1), 1);
    store.SetPetEquip(ObjectID(21611, 1), -1);
    EXPECT_TRUE(store.GetPetEquipList().empty());

    store.SetPetEquip(ObjectID(21611, 3), 1);
    store.SetPetEquip(ObjectID(21611, 4), 2);
    // Levelling moves one soul from its level to the next: the level 3 entry is used up and the
    // level 4 count goes from 2 to 3. A soul at level 15 and a soul not held both give 0 and
    // change nothing.
    EXPECT_EQ(store.PetEquipLevel(ObjectID(21611, 3)), 1);
    EXPECT_EQ(store.GetPetEquipCount(ObjectID(21611, 3)), 0);
    EXPECT_EQ(store.GetPetEquipCount(ObjectID(21611, 4)), 3);
    store.SetPetEquip(ObjectID(21911, 15), 1);
    EXPECT_EQ(store.PetEquipLevel(ObjectID(21911, 15)), 0);
    EXPECT_EQ(store.GetPetEquipCount(ObjectID(21911, 15)), 1);
    EXPECT_EQ(store.PetEquipLevel(ObjectID(21911, 2)), 0);

    // An empty attribute list matches nothing; it does not mean "no filter".
    EXPECT_TRUE(store.GetPetEquipListByAttribute({}).empty());
    EXPECT_EQ(store.GetPetEquipListByAttribute({40102}), (std::map<ObjectID, int>{{ObjectID(21911, 15), 1}}));
    EXPECT_EQ(store.GetPetEquipListByColor(6), (std::map<ObjectID, int>{{ObjectID(21611, 4), 3}}));

    // Fragments follow the same counting rules as the souls.
    store.SetSynElement(56101, -2);
    EXPECT_TRUE(store.GetSysElementList().empty());
    store.SetSynElement(56101, 2);
    store.SetSynElement(56101, -2);
    EXPECT_EQ(store.GetSynElementCount(56101), 0);
    store.SetSynElement(56101, 2);
    store.SetLoaded(true);
    // Clearing empties the contents but keeps the loaded mark, so the owner has to reset the mark
    // itself if the data must be fetched again.
    store.ClearData();
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_TRUE(store.GetSysElementList().empty());
    EXPECT_TRUE(store.GetPetEquipList().empty());
}

// The store is a local object that no loader has touched, so every lookup here misses. The
// fallback is mostly 0 or empty, but the two id lookups give -1, and an unknown beast leaves the
// caller's record as it was.
TEST(PetConfigurationAbsent, EveryLookupOfAnEmptyStoreGivesItsFallback) {
    LocalPetDataManage pets;
    Local_PetInfo pet;
    pet.PetID = 5;
    EXPECT_FALSE(pets.GetPet(1, pet));
    EXPECT_EQ(pet.PetID, 5);
    EXPECT_TRUE(pets.GetLocalPetDataMap().empty());
    EXPECT_EQ(pets.GetRandPetID(6), 0);
    EXPECT_EQ(pets.GetPetGetPath(1), "");
    EXPECT_EQ(pets.GetPetMaxLv(), 0);
    EXPECT_EQ(pets.GetPetExp(1), 0);
    EXPECT_EQ(pets.GetPetTalentID(ObjectID(0, 0)), -1);
    EXPECT_EQ(pets.GetPetAttributeID(ObjectID(0, 0)), -1);
    EXPECT_FLOAT_EQ(pets.GetTrainMaxValue(6), 0.0f);
    // The price lookups for fragments, training and summons write their output on a hit and leave
    // it alone on a miss, so the 7 survives three calls.
    int out = 7;
    EXPECT_EQ(pets.GetPetSynElementCount(56101, out), 0);
    EXPECT_EQ(pets.GetTrainCostCount(1, out), 0);
    EXPECT_EQ(pets.GetRecruitCostCount(1, out), 0);
    EXPECT_EQ(out, 7) << "outs stay untouched";
    EXPECT_EQ(pets.GetRecruitMaxCount(1), 0);
    EXPECT_EQ(pets.GetPetEquipAttributeID(21611), 0);
    int a = 7, b = 7, c = 7;
    float f = 7;
    // This lookup, the level-up cost, the decompose range and the two suit lookups below behave
    // the other way and set their outputs to 0 on a miss. The variables are put back to 7 before
    // each group to make that visible.
    pets.GetStartCostAndProAdd(1, 6, a, f, b, c);
    EXPECT_EQ(a + b + c, 0);
    EXPECT_FLOAT_EQ(f, 0.0f);
    a = b = 7;
    pets.GetPetEquipLUCost(1, 6, a, b);
    EXPECT_EQ(a + b, 0);
    a = b = 7;
    pets.GetPetEquipDecomposeCount(1, 6, a, b);
    EXPECT_EQ(a + b, 0);
    EXPECT_FLOAT_EQ(pets.GetPetEquipLUSuccessRate(1, 6), 0.0f);
    a = b = 7;
    EXPECT_EQ(pets.GetNeedEquipCount(21611, a), 0);
    EXPECT_EQ(pets.GetSuitAttributeID(21611, b), 0);
    EXPECT_EQ(a + b, 0);
    EXPECT_FLOAT_EQ(pets.GetPetAttributeAddValue(40101, 6, 1), 0.0f);
    EXPECT_TRUE(pets.PetAttributeIDList().empty());
    std::vector<int> colours;
    pets.GetRecruitPetColor(2, colours);
    EXPECT_TRUE(colours.empty());
    // A training or summon type without a row leaves the map as the caller filled it, so the old
    // entry must not be taken for a result.
    std::map<int, float> probability{{1, 1.0f}};
    pets.GetTrainProbability(1, probability);
    pets.GetRecruitProbability(1, probability);
    EXPECT_EQ(probability.size(), 1u);
}

} // namespace

namespace {

// A manager holding beasts with the given (kind, instance, star, level, position).
class PetManagerLists : public PetConfiguration {
protected:
    // The properties are set before the beast is handed to the manager. The returned pointer is
    // for checks and later calls, so it is good for as long as the manager keeps the beast. The
    // default blood of 10 makes a beast fit; a test passes 0 to get a wounded one.
    CPetData* add(int kind, int instance, int star, int level, int position = 0, int blood = 10) {
        auto* pet = new CPetData(ObjectID(kind, instance));
        pet->SetPlayerProperty(OperateType_Set, 5503, star);
        pet->SetPlayerProperty(OperateType_Set, 5501, level);
        pet->SetPlayerProperty(OperateType_Set, 5511, position);
        pet->SetPlayerProperty(OperateType_Set, 5506, blood);
        manager.AddPet(pet->getPetID(), pet);
        return pet;
    }
    CPetManager manager;
};

TEST_F(PetManagerLists, SortsAreStableListsFilterAndPositionsMove) {
    manager.InitManange();
    // a and b share kind, star and level and differ in the instance number, with the higher number
    // added first. This shows whether an order comes from the input list or from the ids.
    CPetData* a = add(46101, 2, 1, 5);
    CPetData* b = add(46101, 1, 1, 5);
    CPetData* high = add(47101, 1, 1, 1);
    CPetData* guard = add(46101, 3, 5, 5, 5552);
    CPetData* wounded = add(46101, 4, 1, 5, 0, 0);
    std::vector<CPetData*> list{a, high, b};
    // The colour outweighs the level: the beast of colour 7 ranks above two of colour 6 although
    // it is at level 1. a stays before b in both directions, so the descending order is not the
    // ascending one reversed. An unknown sort type leaves the list as it is.
    CPetManager::SortPetList(list, PetSortType_Up);
    EXPECT_EQ(list, (std::vector<CPetData*>{a, b, high}));
    list = {a, high, b};
    CPetManager::SortPetList(list, PetSortType_Desc);
    EXPECT_EQ(list, (std::vector<CPetData*>{high, a, b}));
    list = {high, b, a};
    CPetManager::SortPetList(list, 2);
    EXPECT_EQ(list, (std::vector<CPetData*>{high, b, a}));

    EXPECT_EQ(manager.GetPetList(PetListType_All).size(), 5u);
    // Idle leaves out the posted guard and the wounded beast, while the list without a position
    // keeps the wounded one. Both come in order of id, so b, instance 1, stands before a.
    EXPECT_EQ(manager.GetPetList(PetListType_Idle), (std::vector<CPetData*>{b, a, high}));
    EXPECT_EQ(manager.GetPetList(PetListType_NoPosition), (std::vector<CPetData*>{b, a, wounded, high}));
    // The guard at star 5 is the one left out here.
    EXPECT_EQ(manager.GetPetList(PetListType_LowStar).size(), 4u);
    EXPECT_TRUE(manager.GetPetList(7).empty());
    // Of the four beasts of this kind only a remains: b is the one asked about, the guard is
    // posted and the wounded beast has no blood. An instance that is not held gives an empty list.
    EXPECT_EQ(manager.GetSameOidPetList(ObjectID(46101, 1)), (std::vector<CPetData*>{a}));
    EXPECT_TRUE(manager.GetSameOidPetList(ObjectID(46101, 9)).empty());

    EXPECT_EQ(manager.removePetPosion(5551), 0);
    manager.setPetPosion(5552, guard->getPetID());
    // A position has one holder, so posting a beast must also reset the position property of the
    // one before it; otherwise two beasts would claim the same post.
    manager.setPetPosion(5552, a->getPetID());
    EXPECT_EQ(guard->propertyOf(5511), 0) << "the former holder is set free";
    EXPECT_EQ(a->propertyOf(5511), 5552);
    EXPECT_EQ(manager.GetPosPet(5552), a);
    EXPECT_EQ(manager.removePetPosion(5552), 1);
    EXPECT_EQ(a->propertyOf(5511), 0);
    EXPECT_EQ(manager.GetPosPet(5552), nullptr);

    // The map has an entry for each kind of the colour and says whether the player holds one.
    EXPECT_EQ(manager.GetPetIllustrated(7), (std::map<int, bool>{{47101, true}}));
    manager.GetPetStorageManage()->SetLoaded(true);
    manager.SetLoaded(true);
    manager.AddPetEquip(ObjectID(21611, 1), 1);
    manager.setPetPosion(5551, b->getPetID());
    // Unlike the store's own ClearData(), this also takes back both loaded marks, so the next
    // player's data counts as not yet fetched. The beast pointers above must not be used after it.
    manager.ClearPlayerData();
    EXPECT_EQ(manager.GetAllPetListSize(), 0);
    EXPECT_EQ(manager.GetPosPet(5551), nullptr);
    EXPECT_FALSE(manager.IsLoaded());
    EXPECT_FALSE(manager.GetPetStorageManage()->IsLoaded());
    EXPECT_TRUE(manager.GetPetStorageManage()->GetPetEquipList().empty());
}

TEST_F(PetManagerLists, AdvancePreviewAddsTheStarRow) {
    manager.InitManange();
    CPetData* main = add(46101, 1, 1, 5);
    main->initTalnetPropertyList({{101, 0.15f}});
    main->SetPlayerProperty(OperateType_Set, 5505, 3);
    add(46101, 2, 1, 5);
    int star = 0, points = -1, cost = 0, troops = -1;
    std::map<int, int> talents;
    // The preview works out what advancing would give: star 1 + 1, points 3 + 4 = 7, the price and
    // soldiers from the star 2 row, and the talent as a whole percentage, 15 + 5 = 20.
    manager.CalculateAdvancePetData(ObjectID(46101, 1), ObjectID(46101, 2), star, points, cost, talents, troops);
    EXPECT_EQ(star, 2);
    EXPECT_EQ(points, 7);
    EXPECT_EQ(cost, 2000);
    EXPECT_EQ(troops, 30);
    EXPECT_EQ(talents, (std::map<int, int>{{101, 20}}));
    // A main beast already at star 5 has no next star, so the preview shows its own star.
    add(46101, 3, 5, 5);
    manager.CalculateAdvancePetData(ObjectID(46101, 3), ObjectID(46101, 2), star, points, cost, talents, troops);
    EXPECT_EQ(star, 5);
    star = 9;
    manager.CalculateAdvancePetData(ObjectID(46101, 3), ObjectID(46101, 8), star, points, cost, talents, troops);
    EXPECT_EQ(star, 9) << "a material not held leaves the preview";
    EXPECT_EQ(points, 0);
}

} // namespace
