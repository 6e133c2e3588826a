// Prizes and costs on the own hub: money spent only when held, each prize type's effect with its caps, and
// the quest requirement values with the lord and troop fallbacks.
#include <gtest/gtest.h>

#include <limits>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"

namespace {

// The data objects are reached through process-wide instances, so the fixture makes them anew
// around each test. The raw pointers are fetched from the hub in SetUp and are meant for use until
// TearDown destroys it.
class TaskDataProvideModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Dropped here as well as in TearDown, since another suite in the same process may have
        // left instances with data in them.
        GeneralDataManage::DestoryIntance();
        LocalDataManage::DestoryIntance();
        hub = GeneralDataManage::GetIntance();
        task = hub->GetTaskDataProvideModulePointer();
        city = hub->GetPlayerSceneDataPointer();
        lord = hub->GetLordDataManagePointer();
    }
    void TearDown() override {
        GeneralDataManage::DestoryIntance();
        LocalDataManage::DestoryIntance();
    }
    // Sets instead of adding, so a case's starting value does not depend on what the case before
    // it left.
    void setCity(int id, double value) { city->SetPlayerProperty(OperateType_Set, id, value); }

    testing_support::ResourceDirs dirs;
    testing_support::LogCapture log;
    GeneralDataManage* hub = nullptr;
    TaskDataProvideModule* task = nullptr;
    CCPlayerSceneData* city = nullptr;
    CLordDataManage* lord = nullptr;
};

TEST_F(TaskDataProvideModuleTest, MoneyIsSpentOnlyWhenEnoughIsHeld) {
    // Holding exactly the price is enough: 100 less 100 leaves 0. With 99 the call returns false
    // and takes nothing, not even a part.
    setCity(5005, 100);
    EXPECT_TRUE(task->UseMoney(0, 100));
    EXPECT_EQ(city->GetPlayerProperty(5005), 0);
    setCity(5005, 99);
    EXPECT_FALSE(task->UseMoney(0, 100));
    EXPECT_EQ(city->GetPlayerProperty(5005), 99);
    // The first argument picks the purse: 0 is property 5005, 1 is 5027 and 6 is 5006. Here 10 - 4
    // leaves 6 and 50 - 50 leaves 0.
    setCity(5027, 10);
    setCity(5006, 50);
    EXPECT_TRUE(task->UseMoney(1, 4));
    EXPECT_TRUE(task->UseMoney(6, 50));
    EXPECT_FLOAT_EQ(task->GetMoney(1), 6);
    EXPECT_FLOAT_EQ(task->GetMoney(6), 0);
    // 2 is no kind of money, although it is a valid prize type below: spending is refused and the
    // amount held reads 0.
    EXPECT_FALSE(task->UseMoney(2, 1));
    EXPECT_FLOAT_EQ(task->GetMoney(2), 0);

    // Action counts live in the lord's store, under 5309. The refused 4 must leave the 3
    // untouched, or the next call could not succeed.
    lord->SetPlayerProperty(OperateType_Set, 5309, 3);
    EXPECT_FALSE(task->UseLordActionCount(4));
    EXPECT_TRUE(task->UseLordActionCount(3));
    EXPECT_EQ(lord->GetPlayerProperty(5309), 0);
}

TEST_F(TaskDataProvideModuleTest, PrizesOfEveryType) {
    struct Case {
        const char* what;
        int type, amount;
        int store; // 0 city, 1 lord
        int property;
        double before, after;
    };
    // Each type adds its amount to one property, so 100 + 500 silver gives 600. In the last case
    // 100 - 500 would be -400 and the result is held at 0.
    const Case cases[] = {
        {"silver", 0, 500, 0, 5005, 100, 600}, {"vouchers", 1, 5, 0, 5027, 0, 5},
        {"gold", 6, 10, 0, 5006, 1, 11},       {"lord experience", 2, 300, 1, 5303, 50, 350},
        {"medals", 9, 2, 1, 5323, 0, 2},       {"a negative amount floors at 0", 0, -500, 0, 5005, 100, 0},
    };
    for (const Case& c : cases) {
        // The two pointers have different classes; casting one branch to the shared base gives the
        // conditional a common type.
        CSubDataProperty* store = c.store == 0 ? static_cast<CSubDataProperty*>(city) : lord;
        store->SetPlayerProperty(OperateType_Set, c.property, c.before);
        task->HandlePrize(c.type, c.amount);
        EXPECT_EQ(store->GetPlayerProperty(c.property), c.after) << c.what;
    }
}

TEST_F(TaskDataProvideModuleTest, RecruitsStopAtTheirCap) {
    // 5202 is the cap and 5101 the count. 8 + 5 would be 13 and stops at 10, while 8 + 1 below
    // stays under the cap and gives 9.
    setCity(5202, 10);
    setCity(5101, 8);
    task->HandlePrize(3, 5);
    EXPECT_EQ(city->GetPlayerProperty(5101), 10);
    setCity(5101, 8);
    task->HandlePrize(3, 1);
    EXPECT_EQ(city->GetPlayerProperty(5101), 9);
    setCity(5101, 8.7); // both truncated: 8 + 2 reaches 10
    task->HandlePrize(3, 2);
    EXPECT_EQ(city->GetPlayerProperty(5101), 10);
    // Properties the server sent out of any integer's range read as the nearest limit, not as undefined values.
    setCity(5202, std::numeric_limits<double>::quiet_NaN());
    // 1e300 reads as the largest int, so this is also the case where adding one more recruit in
    // int arithmetic would overflow. The cap of 0 decides the result.
    setCity(5101, 1e300);
    task->HandlePrize(3, 1);
    EXPECT_EQ(city->GetPlayerProperty(5101), 0) << "a cap of NaN reads 0";
}

TEST_F(TaskDataProvideModuleTest, EquipmentNeedsRoomInTheStorage) {
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // These 2 places come on top of the 500 that the storage has without them.
    storage->setExStorageCount(2);
    // The bounds are inclusive, so 501 goods take 501 places; the 3 of each share one place. That
    // leaves a single place free out of 502.
    for (int id = 20001; id <= 20501; ++id) // one slot per goods id
        storage->AddGood(id, 3);
    // For type 4 the second argument is the id of the equipment, not an amount. One call gives one
    // piece, which fills the last place, and the second call is dropped.
    task->HandlePrize(4, 6101);
    EXPECT_EQ(storage->GetEquipList().size(), 1u);
    EXPECT_EQ(storage->getAllStorageCount(), 502);
    task->HandlePrize(4, 6101);
    EXPECT_EQ(storage->GetEquipList().size(), 1u) << "500 + 2 places are in use";
}

TEST_F(TaskDataProvideModuleTest, PiecePrizesStopWhenTheStorageIsFull) {
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    for (int id = 20001; id <= 20498; ++id) // 498 places in use, room for two pieces
        storage->AddGood(id, 1);
    // The count is a separate argument here, and 498 + 2 reaches the 500 places. The work has to
    // end when the room does, since going on through the whole count would take over two thousand
    // million rounds.
    task->HandlePiecePrizes(4, 6101, std::numeric_limits<int>::max());
    EXPECT_EQ(storage->GetEquipList().size(), 2u) << "a huge count fills the room and stops";
    EXPECT_EQ(storage->getAllStorageCount(), 500);
    task->HandlePiecePrizes(4, 6101, 0);
    task->HandlePiecePrizes(4, 6101, -5);
    EXPECT_EQ(storage->GetEquipList().size(), 2u);
    // Type 15 goes to the pets' own storage, so all three arrive although the general storage is
    // full.
    task->HandlePiecePrizes(15, 56101, 3);
    EXPECT_EQ(hub->GetPetManage()->GetPetStorageManage()->GetSynElementCount(56101), 3);
}

TEST_F(TaskDataProvideModuleTest, ResourcesFillUpToTheCapacityLessTheProtectedAmount) {
    // The limit is capacity less protectedWood, never below 0. In the first case 20000 - 500 =
    // 19500, so 19000 + 1000 is cut to 19500; in the last 20000 - 30000 is negative and the wood
    // ends at 0.
    struct Case {
        double wood, protectedWood, capacity;
        int amount;
        double after;
    };
    const Case cases[] = {
        {19000, 500, 20000, 1000, 19500},
        {19000, 0, 20000, 500, 19500},
        {19800, 500, 20000, 10, 19500}, // already above: drops to the room left
        {100, 30000, 20000, 10, 0},     // no room at all: not below 0
    };
    for (const Case& c : cases) {
        setCity(5002, c.wood);
        setCity(5032, c.protectedWood);
        setCity(5204, c.capacity);
        // For resources the prize type is the property's own id, 5002 here.
        task->HandlePrize(5002, c.amount);
        EXPECT_EQ(city->GetPlayerProperty(5002), c.after) << c.wood << " + " << c.amount;
    }
}

TEST_F(TaskDataProvideModuleTest, PeerageSoulsFragmentsAndGoods) {
    LocalDataManage* store = LocalDataManage::GetIntance();
    // The nodes pair a rank with a threshold. A total of 150 lies between the 100 of rank 2 and
    // the 500 of rank 3 and gives rank 3, so the rank is that of the next threshold above the
    // total, not of the last one passed.
    store->AddPeerageDataNode(PeerageStr{1, 0});
    store->AddPeerageDataNode(PeerageStr{2, 100});
    store->AddPeerageDataNode(PeerageStr{3, 500});
    task->HandlePrize(8, 150);
    EXPECT_EQ(lord->GetPlayerProperty(5322), 150);
    EXPECT_EQ(lord->GetPlayerProperty(5321), 3);
    // 150 + 1000 would be 1150; the total stops at 500, the threshold of the last node, and the
    // rank stays.
    task->HandlePrize(8, 1000);
    EXPECT_EQ(lord->GetPlayerProperty(5322), 500) << "capped at the top threshold";
    EXPECT_EQ(lord->GetPlayerProperty(5321), 3);

    // Types 14 and 15 take an id as the second argument and add one piece per call, hence the
    // count of 2 after two calls.
    task->HandlePrize(14, 21611);
    task->HandlePrize(14, 21611);
    EXPECT_EQ(hub->GetPetManage()->GetPetStorageManage()->GetPetEquipCount(ObjectID(21611, 1)), 2);
    task->HandlePrize(15, 56101);
    EXPECT_EQ(hub->GetPetManage()->GetPetStorageManage()->GetSynElementCount(56101), 1);

    // A type that is itself a goods id puts that many of the goods into the storage.
    task->HandlePrize(20001, 3);
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(20001), 3);
}

TEST_F(TaskDataProvideModuleTest, RequirementValues) {
    // Kind 0 asks the city first, then the lord, then the troops. Kind 6 is given the same 5301
    // further down and reads 0, because it does not look further.
    lord->SetPlayerProperty(OperateType_Set, 5301, 12);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(0, 5301, 0), 12) << "the city has no 5301: the lord's level";
    hub->GetMilitaryDataPointer()->SetPlayerProperty(OperateType_Set, 5263, 15);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(0, 5263, 0), 15) << "then the troops' store";
    setCity(5005, 70);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(0, 5005, 0), 70);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(6, 5301, 0), 0) << "kind 6 has no fallback";
    EXPECT_FLOAT_EQ(task->GetPropertyValue(9, 5005, 0), 70);

    hub->GetPlayStorageDataPointer()->AddGood(20001, 9);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(1, 20001, 0), 9);

    std::map<int, BuildStruct*> buildings;
    // Each entry is a building's index, id and level, so building 1004 stands twice, at levels 3
    // and 5. Kind 2 gives the highest level, 5; kind 3 the number of them, 2; kind 7 the number
    // that pass the level in the third argument, which for 4 is just the one at 5.
    const int sites[][3] = {{1, 1004, 3}, {2, 1004, 5}, {3, 1003, 2}};
    for (const auto& site : sites) {
        BuildStruct* b = new BuildStruct();
        b->buildIndex = site[0];
        b->buildId = site[1];
        b->level = static_cast<short>(site[2]);
        buildings[site[0]] = b;
    }
    city->InitPlayerCityInfo(0, buildings);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(2, 1004, 0), 5);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(3, 1004, 0), 2);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(7, 1004, 4), 1);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(2, 1009, 0), 0);

    // Kind 4 finds a level by both ids together: the pair 5102 and 11101 is at 3, and the same
    // first id with 11102 reads 0.
    city->SetTechnicInfoList(new TechnicClass(5102, 11101), {{3, new TechnicInfo{3}}});
    EXPECT_FLOAT_EQ(task->GetPropertyValue(4, 5102, 11101), 3);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(4, 5102, 11102), 0);

    TimeStruct research;
    research.kind = TimeType_Research;
    research.firstId = 5102;
    research.secondId = 11102;
    city->AddBuildTimeList(&research);
    TimeStruct wall;
    wall.kind = TimeType_WallDefence;
    wall.firstId = 5108;
    city->AddBuildTimeList(&wall);
    // Kind 5 answers 1 or 0 for whether a matching timer is running. A research timer must agree
    // in both ids, so 11103 gives 0.
    EXPECT_FLOAT_EQ(task->GetPropertyValue(5, 5102, 11102), 1);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(5, 5102, 11103), 0);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(5, 5108, 0), 1) << "no building timer, a wall-defence one";
    EXPECT_FLOAT_EQ(task->GetPropertyValue(5, 1004, 0), 0);

    hub->GetMilitaryDataPointer()->InitPlayerArms(5102, 40, ArmsType_Home);
    hub->GetMilitaryDataPointer()->InitPlayerArms(5102, 15, ArmsType_Wall);
    // The third argument of kind 8 chooses where the troops stand: 0 the 40 at home, 1 the 15 on
    // the wall.
    EXPECT_FLOAT_EQ(task->GetPropertyValue(8, 5102, 0), 40);
    EXPECT_FLOAT_EQ(task->GetPropertyValue(8, 5102, 1), 15);
    // Kind 12 takes the same arguments but does not count the wall's troops, so it must not be
    // merged with kind 8.
    EXPECT_FLOAT_EQ(task->GetPropertyValue(12, 5102, 1), 0);
}

} // namespace
