// The pet configuration store keeps the first row of a key and values a war soul from its kind and level rows;
// the war-soul and fragment store counts up and drops entries that reach 0.
#include <gtest/gtest.h>

#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "Tests/Support/LogCapture.h"

namespace {

// The worth is looked up in two tables. The kind row of id 21611 gives base 10, colour 6 and
// attribute 40001, and the level row adds the bonus listed for that colour, so level 1 is worth 10
// + 5 = 15. Each part falls back to 0 on its own when its row is missing.
TEST(LocalPetDataManage, AWarSoulIsWorthItsBaseValuePlusItsColoursLevelBonus) {
    testing_support::LogCapture log;
    LocalPetDataManage pets;
    pets.AddPetEquipInfo(Local_PetEquipInfo{21611, 6, 10, 40001, 100});
    // Same key with other values. If this row replaced the first, the worth would be 99 + 5 = 104
    // and the attribute 40009.
    pets.AddPetEquipInfo(Local_PetEquipInfo{21611, 6, 99, 40009, 100});
    Local_PetEquipLevelUpInfo level;
    level.Elv = 1;
    level.Value = {{6, 5}, {7, 8}};
    pets.AddPetEquipLevelUpInfo(level);

    int attribute = 0;
    EXPECT_EQ(pets.GetPetEquipAddValue(21611, 1, attribute), 15);
    EXPECT_EQ(attribute, 40001);
    EXPECT_EQ(pets.GetPetEquipAddValue(21611, 2, attribute), 10) << "no level row";
    EXPECT_EQ(pets.GetPetEquipAddValue(21711, 1, attribute), 8) << "no kind row, colour 7 from the id";
    // The out parameter is written even without a kind row, so 40001 from the earlier call does
    // not linger.
    EXPECT_EQ(attribute, 0);
    EXPECT_EQ(pets.GetPetEquipAddValue(2161, 1, attribute), 0);
    EXPECT_TRUE(log.contains("SplitPetEquipID Input Error PetID = 2161"));

    pets.AddPetSyn(56101, 10, 46101);
    pets.AddPetSyn(56101, 99, 46102);
    int pet = 0;
    EXPECT_EQ(pets.GetPetSynElementCount(56101, pet), 10);
    EXPECT_EQ(pet, 46101);
    pets.AddTalent(3001, 5304, 0);
    EXPECT_EQ(pets.GetTalentRelate(3001), ObjectID(5304, 0));
    pets.AddLevelUpPoint(6, 2);
    pets.AddLevelUpPoint(6, 9);
    EXPECT_EQ(pets.GetLevelUpPoint(6), 2);
    pets.ClearData();
    EXPECT_EQ(pets.GetLevelUpPoint(6), 0);
}

TEST(CPetStorageManage, CountsUpAndDropsEmptyEntries) {
    CPetManager manager;
    manager.AddPetEquip(ObjectID(21611, 1), 1); // no store yet: nothing happens
    manager.InitManange();
    EXPECT_FLOAT_EQ(manager.GetRecruitDisCount(), 1.0f);
    CPetStorageManage* store = manager.GetPetStorageManage();
    ASSERT_NE(store, nullptr);
    manager.AddPetEquip(ObjectID(21611, 1), 2);
    EXPECT_EQ(store->GetPetEquipCount(ObjectID(21611, 1)), 2);
    // Entries are keyed by both parts of the ObjectID, so another level of the same kind counts
    // separately.
    EXPECT_EQ(store->GetPetEquipCount(ObjectID(21611, 2)), 0);
    store->SetSynElement(56101, 3);
    store->SetSynElement(56101, -3);
    EXPECT_EQ(store->GetSynElementCount(56101), 0);
    // Taking from an entry that does not exist must not leave a count of -1.
    store->SetSynElement(56102, -1);
    EXPECT_EQ(store->GetSynElementCount(56102), 0);
}

} // namespace
