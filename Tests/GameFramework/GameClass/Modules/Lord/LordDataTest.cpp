// The lord's data: the snapshot's fill (properties, level values, worn pieces; with the storage, the timed effects,
// the sell lock and the extra slots), the attribute points' secondary bonuses, the level-up tick with its shell
// reports and the table's end, the beginner's protection ended at level 10 within the same game second, worn
// equipment, point assignment and reset, the camp change and the peerage rank.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using testing_support::ShellRecorder;

// Lord properties and city properties the attribute points reach.
const int kLordIds[] = {5203, 5212, 5258, 5260, 5304, 5305, 5306, 5307, 5308};
// Held by the city's store, not the lord's, so freshLord zeroes them one by one after clearing the
// lord, and values() reports them under negated ids.
const int kCityIds[] = {5207, 5210, 5252, 5257};

// Each test starts from a lord with cleared data. The tests write ids raw through lordSet and then
// compare the whole set of attribute and bonus ids, so an unexpected side effect on another id
// fails as well.
class LordData : public storage_testing::LordTablesProtocolTest {
protected:
    void SetUp() override {
        LordTablesProtocolTest::SetUp();
        // These names come back in the recorded shell calls with an "id-" prefix, for example
        // LB_LORD_LEVEL as "id-LB_LORD_LEVEL".
        useAchievementChannel({"LB_LORD_LEVEL", "GA_LORD_5", "GA_LORD_10"});
        enter();
        lord = hub->GetLordDataManagePointer();
        storage = hub->GetPlayStorageDataPointer();
        freshLord();
    }
    // Also called inside the case loops, because attribute changes accumulate in both the lord and
    // the city. Without the second half, a bonus such as 5207 would carry over from one case to
    // the next.
    void freshLord() {
        lord->ClearData();
        for (int id : kCityIds)
            set(id, 0);
    }
    // Writes just this one id. The tests rely on that to place a level or an attribute without its
    // consequences: setting 5304 to 10 leaves 5203 as it was, unlike AddToProperty.
    void lordSet(int id, double value) { lord->SetPlayerProperty(OperateType_Set, id, value); }
    double lordGet(int id) const { return lord->GetPlayerProperty(id); }
    // The lord's and the city's values of the ids above.
    std::map<int, double> values() const {
        // One map carries both owners: a lord id is its own key and a city id is negated, so city
        // property 5207 appears as -5207.
        std::map<int, double> all;
        for (int id : kLordIds)
            all[id] = lord->GetPlayerProperty(id);
        for (int id : kCityIds)
            all[-id] = city->GetPlayerProperty(id);
        return all;
    }
    static void expectValues(const std::map<int, double>& actual, const std::map<int, double>& expected,
                             const std::string& what) {
        // Walks the actual values, so an id left out of the expected map must be 0. A key that is
        // in neither id list is never compared. The tolerance is there for fractional bonuses such
        // as 0.06.
        for (const auto& value : actual) {
            auto wanted = expected.find(value.first);
            EXPECT_NEAR(value.second, wanted == expected.end() ? 0 : wanted->second, 1e-9)
                << what << ": " << (value.first < 0 ? "city " : "lord ") << std::abs(value.first);
        }
    }
    static std::vector<std::string> reports() {
        std::vector<std::string> lines;
        // Keeps the recorded order and only those lines that begin with one of the three calls, so
        // other shell traffic does not disturb the comparison.
        for (const std::string& line : ShellRecorder::lines())
            for (const char* method : {"SumitLeaderboard(", "AfTracking_Levelhero(", "UnlockAchievements("})
                if (line.rfind(method, 0) == 0) lines.push_back(line);
        return lines;
    }

    CLordDataManage* lord = nullptr;
    CStorageDataManage* storage = nullptr;
};

TEST_F(LordData, TheSnapshotFillsTheLordTheStorageTheEffectsTheLockAndTheSlots) {
    // The message is written in exactly the order in which the five loaders below read it: lord,
    // storage, timed effects, sell lock, extra slots. A field added or resized here shifts
    // everything after it.
    CommandMessage snapshot(4104);
    const std::vector<std::pair<int, float>> properties = {{5301, 5}, {5302, 1}, {5212, 10}, {5203, 100},
                                                           {5316, 2}, {5318, 3}, {5308, 4}};
    // A count first, then that many pairs of a short id and a float value. The name and the number
    // of worn pieces follow.
    snapshot.WriteInt(static_cast<int>(properties.size()));
    for (const auto& property : properties) {
        snapshot.WriteShort(static_cast<short>(property.first));
        snapshot.WriteFloat(property.second);
    }
    snapshot.WriteString("Aldo");
    snapshot.WriteUByte(3);
    // Per piece: id, slot, level, number of gems, then one gem id for each. The first row is piece
    // 6101 in slot 0 at level 0 with one gem, 21011. The third asks for slot 3 and is expected to
    // be refused.
    for (const std::vector<int>& worn :
         std::vector<std::vector<int>>{{6101, 0, 0, 1, 21011}, {7201, 2, 1, 0}, {8301, 3, 0, 0}}) {
        snapshot.WriteInt(worn[0]);
        // The index decides the width: entries 1 to 3 go out as single bytes, and the gem ids from
        // entry 4 on as shorts.
        for (size_t i = 1; i < worn.size(); ++i)
            if (i < 4)
                snapshot.WriteUByte(static_cast<unsigned char>(worn[i]));
            else
                snapshot.WriteShort(static_cast<short>(worn[i]));
    }
    snapshot.WriteInt(2); // goods
    snapshot.WriteShort(24101);
    snapshot.WriteInt(3);
    snapshot.WriteShort(21011);
    snapshot.WriteInt(5);
    snapshot.WriteInt(3); // stored pieces
    // Two identical pieces, so that the category view can be checked to merge them into one entry.
    // The second byte of each is its gem count, which is why two shorts follow here and none after
    // 6202 below.
    for (int copy = 0; copy < 2; ++copy) {
        snapshot.WriteInt(6101);
        snapshot.WriteUByte(0);
        snapshot.WriteUByte(2);
        snapshot.WriteShort(21011);
        snapshot.WriteShort(21021);
    }
    snapshot.WriteInt(6202);
    snapshot.WriteUByte(2);
    snapshot.WriteUByte(0);
    snapshot.WriteUByte(1); // one timed effect: the beginner's protection
    // Field order: effect id, two bytes that are both 1 (the store and the number of property
    // ids), the property id, active value, restore value, start time and remaining seconds.
    snapshot.WriteShort(22000);
    snapshot.WriteUByte(1);
    snapshot.WriteUByte(1);
    snapshot.WriteShort(5040);
    snapshot.WriteInt(1);
    snapshot.WriteInt(0);
    snapshot.WriteString(kGameTimeText);
    snapshot.WriteInt(100);
    snapshot.WriteString("lock");
    snapshot.WriteInt(12);

    CDataInitNetModule* loader = CDataInitNetModule::GetSharedInstance();
    // The calls share one read position in the message, so they must run in the order in which it
    // was written.
    loader->InitLordInfoData(&snapshot);
    loader->InitStorageInfoData(&snapshot);
    loader->InitPropertyTimerData(&snapshot);
    loader->InitSellPassword(&snapshot);
    loader->InitExStorageCount(&snapshot);
    EXPECT_FALSE(snapshot.CheckError());

    EXPECT_EQ(lord->GetPlayerStringProperty(5314), "Aldo");
    EXPECT_DOUBLE_EQ(lordGet(5301), 5);
    // Not part of the snapshot's property list: this and 5215 are filled from the table row for
    // level 5.
    EXPECT_DOUBLE_EQ(lordGet(5213), 2) << "the level row";
    EXPECT_DOUBLE_EQ(lordGet(5215), 15);
    // Attack: growth 3 × 5 + 2 assigned + the piece's 10 and its gem's 3; defence 1 × 5 + the piece's 20;
    // intelligence 1 × 5 + 3 + 10; stamina 1 × 5.
    expectValues(values(),
                 {{5212, 10 + 150 - 100},
                  {5203, 100 + 1500 - 1000 + 5 * 30},
                  {5304, 30},
                  {5305, 25},
                  {5306, 18},
                  {5307, 5},
                  {5258, 0.9},
                  {5260, 1},
                  {5308, 4},
                  {-5207, 0.75},
                  {-5210, 50},
                  {-5252, 7.2},
                  {-5257, 0.9}},
                 "snapshot");
    // The gem is read back from the worn piece itself, while its 3 points were already counted in
    // the attack of 30 above.
    ASSERT_NE(lord->GetEquipInfo(0), nullptr);
    EXPECT_EQ(lord->GetEquipInfo(0)->GetGemID(0), 21011);
    ASSERT_NE(lord->GetEquipInfo(2), nullptr);
    EXPECT_EQ(lord->GetEquipInfo(2)->GetLv(), 1);
    EXPECT_EQ(lord->GetEquipInfo(3), nullptr) << "level 50 is above the lord's";

    EXPECT_EQ(storage->GetGoodCount(24101), 3);
    EXPECT_EQ(storage->GetGoodCount(21011), 5);
    // Two copies of 6101 and one 6202. The refused piece 8301 is not moved into storage.
    ASSERT_EQ(storage->GetEquipCount(), 3);
    EXPECT_EQ(storage->GetEquiqInfo(1)->GetGemID(0), 21011);
    EXPECT_EQ(storage->GetEquiqInfo(1)->GetGemID(1), 21021);
    // The flat list has three pieces, but the category view has two entries: 6101 with a count of
    // 2 and 6202 with a count of 1.
    EXPECT_EQ(storage->getEquipNumByIndexInCategory(0), 2);
    EXPECT_EQ(storage->getEquipNumByIndexInCategory(1), 1);
    EXPECT_EQ(storage->GetEquiqInfoByIndexInCategory(1)->GetEquipID(), 6202);
    ASSERT_EQ(hub->GetProTimerPointer()->GetTimeCount(), 1);
    EXPECT_DOUBLE_EQ(get(5040), 1) << "the effect is applied";
    EXPECT_EQ(storage->getSellPassword(), "lock");
    EXPECT_EQ(storage->getExStorageCount(), 12);
    EXPECT_FALSE(log->contains("lock")) << "the sell lock is never logged";
}

// Per point, 5304 gives 5 of 5203; 5305 gives 0.03 of 5207 and 2 of 5210; 5306 gives 0.05 of 5258,
// 0.4 of 5252 and 0.05 of 5257; 5307 gives 0.2 of 5260. 5212 only adds to itself. For 5308 and
// 5203 the call is expected to change nothing at all.
TEST_F(LordData, EachAttributeFeedsItsSecondaryBonuses) {
    struct Case {
        int id, n;
        std::map<int, double> after;
    } cases[] = {
        {5212, 7, {{5212, 7}}},
        {5304, 4, {{5304, 4}, {5203, 20}}},
        {5305, 10, {{5305, 10}, {-5207, 0.3}, {-5210, 20}}},
        {5306, 10, {{5306, 10}, {5258, 0.5}, {-5252, 4}, {-5257, 0.5}}},
        {5307, 10, {{5307, 10}, {5260, 2}}},
        {5308, 10, {}},
        {5203, 10, {}},
    };
    for (const Case& c : cases) {
        freshLord();
        lord->AddToProperty(c.id, c.n);
        expectValues(values(), c.after, std::to_string(c.id) + " += " + std::to_string(c.n));
    }
    // Clamping applies to the attribute alone: 3 - 5 is stored as 0, yet 5203 still loses the
    // bonus of all five points, 100 - 5 × 5 = 75.
    freshLord();
    lordSet(5304, 3);
    lordSet(5203, 100);
    lord->AddToProperty(5304, -5);
    EXPECT_DOUBLE_EQ(lordGet(5304), 0) << "a sum below 0 is stored as 0";
    EXPECT_DOUBLE_EQ(lordGet(5203), 75);
    // A first argument of 0 applies the gem's 4 points to 5305, and 1 takes the same 4 off again.
    lord->SetGemProperty(0, 21021);
    EXPECT_DOUBLE_EQ(lordGet(5305), 4);
    lord->SetGemProperty(1, 21021);
    EXPECT_DOUBLE_EQ(lordGet(5305), 0);
}

// Each row makes a single Update call. The requirements met here grow by 100 a level: 400 to leave
// level 3, 500 to leave 4, up to 1100 to leave 10. Each level gained adds 5 free points, and
// experience beyond the last level paid for is kept. The leaderboard is told once, with the final
// level; tracking is called for every level gained; an achievement is expected where the final
// level is itself 5 or 10.
TEST_F(LordData, ExperienceTurnsIntoLevelsOnceAGameSecond) {
    struct Case {
        const char* what;
        int level;
        double experience;
        int reached;
        double left, freePoints;
        std::vector<std::string> shell;
    } cases[] = {
        {"exactly the requirement",
         3,
         400,
         4,
         0,
         5,
         {"SumitLeaderboard(\"id-LB_LORD_LEVEL\", 4)", "AfTracking_Levelhero(4)"}},
        {"4 to 6 in one tick",
         4,
         500 + 600 + 50,
         6,
         50,
         10,
         {"SumitLeaderboard(\"id-LB_LORD_LEVEL\", 6)", "AfTracking_Levelhero(5)", "AfTracking_Levelhero(6)"}},
        {"reaching 10",
         9,
         1000,
         10,
         0,
         5,
         {"SumitLeaderboard(\"id-LB_LORD_LEVEL\", 10)", "AfTracking_Levelhero(10)",
          "UnlockAchievements(\"id-GA_LORD_10\")"}},
        {"reaching 5",
         4,
         500,
         5,
         0,
         5,
         {"SumitLeaderboard(\"id-LB_LORD_LEVEL\", 5)", "AfTracking_Levelhero(5)",
          "UnlockAchievements(\"id-GA_LORD_5\")"}},
        {"one short", 3, 399, 3, 399, 0, {}},
        {"two levels past the table's end",
         10,
         1100 + 1200 + 1300,
         11,
         1200 + 1300,
         5,
         {"SumitLeaderboard(\"id-LB_LORD_LEVEL\", 11)", "AfTracking_Levelhero(11)"}},
        {"on a level without a row", 12, 100000, 12, 100000, 0, {}},
    };
    for (const Case& c : cases) {
        freshLord();
        // The recorder is shared by all rows, so it is emptied before each one; otherwise
        // reports() would return earlier rows' calls too.
        ShellRecorder::clear();
        lordSet(5301, c.level);
        // Sets the camp, which selects how much each attribute grows per level.
        lordSet(5302, 1);
        lordSet(5303, c.experience);
        lord->Update();
        EXPECT_DOUBLE_EQ(lordGet(5301), c.reached) << c.what;
        // In the row that starts at level 10 with 3600, one level costs 1100 and 2500 stays,
        // although that would cover the next requirement of 1200: level 12 has no row to move to.
        EXPECT_DOUBLE_EQ(lordGet(5303), c.left) << c.what;
        EXPECT_DOUBLE_EQ(lordGet(5308), c.freePoints) << c.what;
        EXPECT_EQ(reports(), c.shell) << c.what;
    }
    freshLord();
    lordSet(5301, 4);
    lordSet(5302, 1);
    // Exactly 500 + 600, so both levels are paid for in one tick and nothing is left over.
    lordSet(5303, 1100);
    lord->Update();
    // Levels 4 to 6: 5212 by row 6 − row 4, 5203 likewise plus 5 per attack point, attack 3 per level.
    expectValues(values(),
                 {{5212, 20},
                  {5203, 200 + 5 * 6},
                  {5304, 6},
                  {5305, 2},
                  {5306, 2},
                  {5307, 2},
                  {5258, 0.1},
                  {5260, 0.4},
                  {5308, 10},
                  {-5207, 0.06},
                  {-5210, 4},
                  {-5252, 0.8},
                  {-5257, 0.1}},
                 "gained levels");
    // Values taken from the row of the level reached, not added up: 5215 is 16 at level 6, where
    // the snapshot's level 5 gave 15.
    EXPECT_DOUBLE_EQ(lordGet(5213), 2);
    EXPECT_DOUBLE_EQ(lordGet(5215), 16);
    // Computed from the level, 3 × 6 = 18, and independent of the stored 5304. That holds only 6
    // because level 4 was set raw, without its base attributes.
    EXPECT_DOUBLE_EQ(lord->GetBaseValue(5304), 18);
}

// The whole module manager is run instead of the lord's Update alone, since the lord and the
// timers must both have their turn within one game second.
TEST_F(LordData, TheBeginnersProtectionEndsInTheGameSecondTheLordIsAtLevelTen) {
    // The effect starts at the current game time with 1000 seconds to run, so within a run or two
    // it cannot lapse by itself; if it ends, the level ended it. The record is handed to the timer
    // module and not deleted here.
    auto protection = [this] {
        auto* effect = new PropertyTimeStruct();
        effect->effectId = 22000;
        effect->store = 1;
        effect->propertyIds = {5040};
        effect->activeValue = 1;
        effect->restoreValue = 0;
        effect->startTime = kGameTimeText;
        effect->remainTime = 1000;
        hub->GetProTimerPointer()->AddTimerList(effect);
    };
    CPropertyTimerModule* timers = hub->GetProTimerPointer();
    struct Case {
        const char* what;
        int level;
        double experience;
        bool ends;
    } cases[] = {
        {"level 9 keeps it", 9, 0, false},
        {"reaching 10 in this tick", 9, 1000, true},
        {"already at 10", 10, 0, true},
    };
    for (const Case& c : cases) {
        freshLord();
        // Drops an effect left running by the previous row, as the first row leaves one.
        timers->ClearData();
        lordSet(5301, c.level);
        lordSet(5303, c.experience);
        protection();
        ASSERT_DOUBLE_EQ(get(5040), 1);
        ModuleManager::GetInstance()->Run();
        EXPECT_EQ(timers->GetTimerStruct(22000) == nullptr, c.ends) << c.what;
        // Ending must also write the restore value 0 back to 5040, not merely drop the record.
        EXPECT_DOUBLE_EQ(get(5040), c.ends ? 0 : 1) << c.what << ": restored";
    }
    // The level is reached and a tick has passed before the effect exists, so the end must depend
    // on the lord's current level and not on the moment of levelling up.
    freshLord();
    timers->ClearData();
    lordSet(5301, 10);
    ModuleManager::GetInstance()->Run();
    protection();
    ModuleManager::GetInstance()->Run();
    EXPECT_EQ(timers->GetTimerStruct(22000), nullptr) << "the effect arrived after the level";
    EXPECT_DOUBLE_EQ(get(5040), 0);
}

// The first argument is the slot. AddEquipInfo returns 1 when the piece is worn and 0 when it is
// refused.
TEST_F(LordData, WornEquipmentNeedsItsLevelAndAReplacementAddsTheDifference) {
    lordSet(5301, 4);
    for (int id : {5304, 5305, 5306, 5307})
        lordSet(id, 10);
    // A refused piece stays with the caller, who deletes it. One that is accepted belongs to the
    // lord and, once replaced, to the storage.
    CEquipInfo* tooHigh = new CEquipInfo(7201, 0);
    EXPECT_EQ(lord->AddEquipInfo(2, tooHigh), 0);
    EXPECT_EQ(lord->GetEquipInfo(2), nullptr);
    EXPECT_DOUBLE_EQ(lordGet(5305), 10);
    delete tooHigh;

    lordSet(5301, 5);
    CEquipInfo* first = new CEquipInfo(7201, 0);
    // At level 5 the same piece is accepted and adds 20 to 5305 and 10 to 5306, on top of the 10
    // set above.
    EXPECT_EQ(lord->AddEquipInfo(2, first), 1);
    EXPECT_DOUBLE_EQ(lordGet(5305), 30);
    EXPECT_DOUBLE_EQ(lordGet(5306), 20);
    auto* second = new CEquipInfo(6202, 0);
    // The gem is set before the piece is worn, so its 4 points arrive together with the piece's
    // own.
    second->AddGem(0, 21021);
    EXPECT_EQ(lord->AddEquipInfo(2, second), 1);
    EXPECT_DOUBLE_EQ(lordGet(5304), 14);
    EXPECT_DOUBLE_EQ(lordGet(5305), 10 + 8 + 4) << "the new piece with its gem";
    // Back to the starting 10: the old piece's share is taken off even though the new one does not
    // touch this attribute.
    EXPECT_DOUBLE_EQ(lordGet(5306), 10);
    EXPECT_DOUBLE_EQ(lordGet(5307), 12);
    EXPECT_EQ(lord->GetEquipInfo(2), second);
    ASSERT_EQ(storage->GetEquipCount(), 1);
    EXPECT_EQ(storage->GetEquiqInfo(0), first) << "the old piece is back in storage";

    // Gives piece 6301 a table row of its own with 50 of 5212, so that wearing and removing it can
    // be followed on a non-attribute property.
    row(6301, {{5212, 50}, {5219, 0}});
    lordSet(5212, 100);
    auto* leader = new CEquipInfo(6301, 0);
    lord->AddEquipInfo(3, leader);
    EXPECT_DOUBLE_EQ(lordGet(5212), 150);
    EXPECT_EQ(lord->GetEquipmentList().size(), 2u);
    // Removal takes the 50 off again and does not destroy the piece, hence the delete below. An
    // empty slot returns 0, whether it was just emptied (3) or never filled (5).
    EXPECT_EQ(lord->RemoveEquipInfo(3), 1);
    EXPECT_DOUBLE_EQ(lordGet(5212), 100);
    delete leader;
    EXPECT_EQ(lord->RemoveEquipInfo(3), 0);
    EXPECT_EQ(lord->RemoveEquipInfo(5), 0);
}

// The four assigned-point ids 5316 to 5319 each feed the attribute 12 below them, 5304 to 5307.
// Free points are in 5308.
TEST_F(LordData, PointsAreAssignedFromTheFreeOnesAndResetBack) {
    lordSet(5308, 3);
    // The request is refused as a whole: with 3 free points, asking for 4 does not assign 3.
    lord->AssignPropertyCount(5316, 4);
    EXPECT_DOUBLE_EQ(lordGet(5308), 3) << "too few free points";
    EXPECT_DOUBLE_EQ(lordGet(5316), 0);
    EXPECT_DOUBLE_EQ(lordGet(5304), 0);

    freshLord();
    lordSet(5308, 11);
    // Ten of the 11 points are spent, which leaves 1 free. The attributes pass on their bonuses as
    // with any other increase: 3 points on 5304 give 15 of 5203.
    const int assigned[] = {3, 2, 1, 4};
    for (int k = 0; k < 4; ++k)
        lord->AssignPropertyCount(5316 + k, assigned[k]);
    expectValues(values(),
                 {{5304, 3},
                  {5203, 15},
                  {5305, 2},
                  {-5207, 0.06},
                  {-5210, 4},
                  {5306, 1},
                  {5258, 0.05},
                  {-5252, 0.4},
                  {-5257, 0.05},
                  {5307, 4},
                  {5260, 0.8},
                  {5308, 1}},
                 "assigned");
    // Returns the 2 points of 5317 to the free ones, 1 + 2 = 3, and takes them off 5305.
    lord->ResetPropertyCount(5317);
    EXPECT_DOUBLE_EQ(lordGet(5317), 0);
    EXPECT_DOUBLE_EQ(lordGet(5305), 0);
    EXPECT_DOUBLE_EQ(lordGet(5308), 3);
    EXPECT_DOUBLE_EQ(lordGet(5316), 3) << "only that one";
    // Passing the free-points id resets all four at once: 3 + 3 + 1 + 4 = 11 free points, with
    // every attribute and bonus back at 0.
    lord->ResetPropertyCount(5308);
    for (int id = 5316; id <= 5319; ++id)
        EXPECT_DOUBLE_EQ(lordGet(id), 0) << id;
    expectValues(values(), {{5308, 11}}, "all reset");
    lord->ResetPropertyCount(5304);
    EXPECT_DOUBLE_EQ(lordGet(5308), 11) << "not a point property";
}

// An assignment takes up to all the free points; more, a negative count or a property that is not an assigned-point
// one changes nothing. Each row starts with 2 points already on the property and its attribute at 10.
TEST_F(LordData, AnAssignmentTakesUpToAllTheFreePointsAndNothingElse) {
    struct Case {
        double free;
        int property;
        int asked;
        bool accepted;
    };
    const Case cases[] = {
        {5, 5316, 4, true},   {5, 5316, 5, true},  {5, 5316, 6, false}, {1, 5319, 1, true},
        {1, 5319, 2, false},  {0, 5317, 1, false}, {0, 5318, 0, true},  {5, 5318, 0, true},
        {5, 5317, -3, false}, {5, 5315, 2, false}, {5, 5321, 2, false},
    };
    // Lives across all rows, so the log checks after the loop cover every case.
    testing_support::LogCapture logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "free " << c.free << ", " << c.asked << " on " << c.property);
        freshLord();
        lordSet(5308, c.free);
        lordSet(c.property, 2);
        // The id 12 below is the attribute for a real point property. For 5315 and 5321 it is an
        // unrelated id, which must stay at 10.
        lordSet(c.property - 12, 10);
        lord->AssignPropertyCount(c.property, c.asked);
        // Nothing is partly applied: the free points, the property and the attribute all move by
        // the same amount or not at all. Asking for 0 moves nothing either way.
        const int moved = c.accepted ? c.asked : 0;
        EXPECT_DOUBLE_EQ(lordGet(5308), c.free - moved);
        EXPECT_DOUBLE_EQ(lordGet(c.property), 2 + moved);
        EXPECT_DOUBLE_EQ(lordGet(c.property - 12), 10 + moved);
    }
    EXPECT_TRUE(logs.contains("-3 points cannot be assigned to property 5317"));
    EXPECT_TRUE(logs.contains("2 points cannot be assigned to property 5321"));
    EXPECT_FALSE(logs.contains("to property 5316")) << "too few free points is no malformed answer";
}

// Camp 1 grows the four attributes by 3, 1, 1, 1 a level and camp 2 by 1, 3, 2, 1. At level 5,
// 5304 goes from 15 to 15 + 5 × (1 - 3) = 5 and 5305 from 5 to 15. At level 0 the product is 0, so
// only the camp itself changes.
TEST_F(LordData, ACampChangeMovesEachAttributeByLevelTimesTheGrowthDifference) {
    lordSet(5302, 1);
    lord->CreateCamp(2);
    EXPECT_DOUBLE_EQ(lordGet(5302), 2);
    expectValues(values(), {}, "level 0");

    freshLord();
    lordSet(5301, 5);
    lordSet(5302, 1);
    // Fills in the base attributes for level 5 in camp 1, which the two raw writes above do not
    // do. The camp change then has something to move.
    lord->SetBaseValue(0);
    EXPECT_DOUBLE_EQ(lordGet(5304), 15);
    lord->CreateCamp(2);
    EXPECT_DOUBLE_EQ(lordGet(5304), 5);
    EXPECT_DOUBLE_EQ(lordGet(5305), 15);
    EXPECT_DOUBLE_EQ(lordGet(5306), 10);
    EXPECT_DOUBLE_EQ(lordGet(5307), 5);
    EXPECT_DOUBLE_EQ(lordGet(5302), 2);
}

TEST_F(LordData, HonourSelectsThePeerageRank) {
    struct Case {
        double honour;
        double honourAfter, rank;
    } cases[] = {
        {2500, 2000, 4}, // above the top threshold: capped, top rank
        {2000, 2000, 7}, // equal to it: the rank stays
        {250, 250, 3},   // the first row whose threshold is above it
        {100, 100, 3},   {0, 0, 2},
    };
    for (const Case& c : cases) {
        // 7 is a marker that none of the other rows expects, so the row that keeps the rank can be
        // told from one that sets it. Both inputs are rewritten for each row, so the lord needs no
        // clearing.
        lordSet(5321, 7);
        lordSet(5322, c.honour);
        // The comparison is strict: honour of 0 selects rank 2, while 100 already selects 3.
        lord->ResetPeerageData();
        EXPECT_DOUBLE_EQ(lordGet(5322), c.honourAfter) << c.honour;
        EXPECT_DOUBLE_EQ(lordGet(5321), c.rank) << c.honour;
    }
}

// 2.25 points lack 0.75 to reach 3, and at 3600 seconds a point that is 2700. At the cap of 10
// nothing is counted.
TEST_F(LordData, TheActionTimeCountsToTheNextWholePoint) {
    lordSet(5309, 2.25);
    lordSet(5215, 10);
    EXPECT_EQ(lord->GetActivityTime(), 2700);
    lordSet(5309, 10);
    EXPECT_EQ(lord->GetActivityTime(), 0);
}

} // namespace
