// The lord-side models the city main screen reads: the time to the next action point and the timed effects
// (counted from their start time to the game time, applied to their store, listed in the order added).
#include <gtest/gtest.h>

#include <climits>

#include "Engine/Clock.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "Tests/Support/LogCapture.h"

namespace {

// Pins the clock and the game time to the same second, so remaining times can be computed exactly,
// and rebuilds the data hub so that no effect or property survives from another test.
class LordModels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::shared().reset();
        engine::Clock::shared().setCalendarSeconds(1394006400); // 2014-03-05 08:00:00 UTC
        GeneralDataManage::DestoryIntance();
        hub = GeneralDataManage::GetIntance();
        hub->SetCurGameTime("2014-03-05 08:00:00");
    }
    void TearDown() override {
        GeneralDataManage::DestoryIntance();
        engine::Clock::shared().reset();
    }
    // The active value 7 and the restore value 1 both differ from an untouched property's 0, so a
    // test can tell applied, restored and never written apart. The caller hands the record to
    // AddTimerList and does not delete it.
    static PropertyTimeStruct* effect(int id, int store, std::vector<int> properties, const char* start, int remain) {
        auto* record = new PropertyTimeStruct();
        record->effectId = id;
        record->store = store;
        record->propertyIds = std::move(properties);
        record->activeValue = 7;
        record->restoreValue = 1;
        record->startTime = start;
        record->remainTime = remain;
        return record;
    }

    testing_support::LogCapture log;
    GeneralDataManage* hub = nullptr;
};

TEST_F(LordModels, ActionTimeIsTheRestOfTheHourToTheNextPoint) {
    struct Case {
        double points, cap;
        int seconds;
    };
    const Case cases[] = {
        {7.25, 10, 2700}, // 2.25 below the cap
        {3, 10, 3600},    // a whole number: a full hour to go
        {9.999, 10, 3},   // truncated
        {10, 10, 0},      // at the cap
        {12.5, 10, 0},    // above it
        {0, 0, 0},        // no cap yet
    };
    CLordDataManage* lord = hub->GetLordDataManagePointer();
    for (const Case& c : cases) {
        lord->SetPlayerProperty(OperateType_Set, 5309, c.points);
        lord->SetPlayerProperty(OperateType_Set, 5215, c.cap);
        EXPECT_EQ(lord->GetActivityTime(), c.seconds) << c.points << " of " << c.cap;
    }
}

TEST_F(LordModels, AnAddedEffectCountsFromItsStartAndSetsItsStore) {
    CPropertyTimerModule* timers = hub->GetProTimerPointer();
    // Moves the game time to 08:00:30. The first effect began at 07:59:00 and has already used 90
    // of its 3600 seconds; the other two begin right now and keep their full time.
    engine::Clock::shared().advance(30);
    timers->AddTimerList(effect(22000, 1, {5025, 5026}, "2014-03-05 07:59:00", 3600));
    timers->AddTimerList(effect(24001, 2, {5263}, "2014-03-05 08:00:30", 100));
    timers->AddTimerList(effect(24002, 9, {5001}, "2014-03-05 08:00:30", 50));

    ASSERT_EQ(timers->GetTimeCount(), 3);
    EXPECT_EQ(timers->GetTimerStructBy(0)->effectId, 22000);
    EXPECT_EQ(timers->GetTimerStructBy(0)->remainTime, 3600 - 90);
    EXPECT_EQ(timers->GetTimerStructBy(1)->remainTime, 100);
    EXPECT_EQ(timers->GetTimerStructBy(2)->effectId, 24002);
    // An index outside the list, on either side, returns null.
    EXPECT_EQ(timers->GetTimerStructBy(3), nullptr);
    EXPECT_EQ(timers->GetTimerStructBy(-1), nullptr);

    // Store 1 writes to the city and store 2 to the army, and every property id in the record gets
    // the active value.
    EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5025), 7);
    EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5026), 7);
    EXPECT_EQ(hub->GetMilitaryDataPointer()->GetPlayerProperty(5263), 7);
    EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5001), 0) << "store 9 writes nothing";

    timers->ClearData();
    EXPECT_EQ(timers->GetTimeCount(), 0);
    EXPECT_EQ(timers->GetTimerStructBy(0), nullptr);
}

TEST_F(LordModels, AStartTimeThatDoesNotParseEndsTheEffectWithoutOverflowing) {
    CPropertyTimerModule* timers = hub->GetProTimerPointer();
    // The time left is already near the smallest int, so subtracting the elapsed seconds must stop
    // at INT_MIN instead of wrapping round to a large positive value.
    timers->AddTimerList(effect(22001, 1, {}, "garbage", INT_MIN + 5));
    timers->AddTimerList(effect(22002, 1, {}, "", 3600));
    timers->AddTimerList(nullptr);
    // The two unparsable effects are still listed, with less than one second left, and the null
    // record is ignored.
    ASSERT_EQ(timers->GetTimeCount(), 2);
    EXPECT_EQ(timers->GetTimerStructBy(0)->remainTime, INT_MIN);
    EXPECT_LT(timers->GetTimerStructBy(1)->remainTime, 1);
}

// The clock is not moved here: each Update call counts one second off by itself.
TEST_F(LordModels, AnEffectEndsAtTheTickItsTimeRunsOutAndRestoresItsStore) {
    struct Case {
        const char* what;
        int store;
        const char* start;
        int remain;
        int ticksToEnd;
        double active, restored; // of property 5025 in the city and 5263 in the army
    } cases[] = {
        {"one second left", 1, "2014-03-05 08:00:00", 1, 1, 7, 1},
        {"started further back than it lasts", 1, "2014-03-05 07:00:00", 600, 1, 7, 1},
        {"a start that does not parse", 1, "not a date", 600, 1, 7, 1},
        {"three seconds", 1, "2014-03-05 08:00:00", 3, 3, 7, 1},
        {"the army's store", 2, "2014-03-05 08:00:00", 2, 2, 7, 1},
        {"store 3 writes nothing", 3, "2014-03-05 08:00:00", 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // A new hub per row gives empty stores and an empty list. The timer module and the written
        // store must be fetched again, since the old pointers belong to the destroyed hub.
        GeneralDataManage::DestoryIntance();
        hub = GeneralDataManage::GetIntance();
        hub->SetCurGameTime("2014-03-05 08:00:00");
        CPropertyTimerModule* timers = hub->GetProTimerPointer();
        const int property = c.store == 2 ? 5263 : 5025;
        CSubDataProperty* written = c.store == 2 ? static_cast<CSubDataProperty*>(hub->GetMilitaryDataPointer())
                                                 : hub->GetPlayerSceneDataPointer();
        timers->AddTimerList(effect(24001, c.store, {property}, c.start, c.remain));
        EXPECT_EQ(written->GetPlayerProperty(property), c.active) << c.what;
        // Runs all ticks but the last. With ticksToEnd at 1 it runs none, which shows that adding
        // an effect does not remove it even when its time is already used up; that is left to
        // Update.
        for (int tick = 1; tick < c.ticksToEnd; ++tick)
            timers->Update();
        EXPECT_EQ(timers->GetTimeCount(), 1) << c.what << ": still running a tick before its end";
        timers->Update();
        EXPECT_EQ(timers->GetTimeCount(), 0) << c.what;
        EXPECT_EQ(written->GetPlayerProperty(property), c.restored) << c.what;
        // For the army row this shows that 5263 was not written to the city as well.
        EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5263), 0) << c.what << ": the other store";
    }
}

TEST_F(LordModels, OfTwoEffectsOnOnePropertyTheFirstToEndRestoresIt) {
    CPropertyTimerModule* timers = hub->GetProTimerPointer();
    PropertyTimeStruct* longer = effect(24001, 1, {5025}, "2014-03-05 08:00:00", 5);
    longer->activeValue = 9;
    timers->AddTimerList(longer);
    timers->AddTimerList(effect(24002, 1, {5025}, "2014-03-05 08:00:00", 2));
    EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5025), 7) << "the later one set it last";
    // Two ticks use up the shorter effect, while the longer one goes from 5 to 3 seconds. Its 9 is
    // not put back: the property takes the ended effect's restore value.
    timers->Update();
    timers->Update();
    ASSERT_EQ(timers->GetTimeCount(), 1);
    EXPECT_EQ(timers->GetTimerStructBy(0)->effectId, 24001);
    EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5025), 1) << "restored while the other runs";
}

TEST_F(LordModels, SameKindAndProtectionQuestionsNameTheRunningEffect) {
    // The table data lives in a singleton of its own that the fixture does not rebuild, so this
    // test clears it both before and after use.
    LocalDataManage::DestoryIntance();
    auto* key = new BuildKey();
    key->id = 24005;
    // Lists 5263 for item 24005, the property that effect 22001 below occupies. This is how the
    // item is found to clash with an effect of another id.
    LocalDataManage::GetIntance()->AddLimitProperty(key, {{5015, "2,5030,5263"}});
    CPropertyTimerModule* timers = hub->GetProTimerPointer();
    // Starts at -1 to show that the call writes to it even when it finds nothing, setting it to 0.
    int running = -1;
    EXPECT_FALSE(timers->PropertyInUse(24005, running));
    EXPECT_EQ(running, 0);
    EXPECT_FALSE(timers->isUnableBattle(running));

    timers->AddTimerList(effect(22001, 1, {5263}, "2014-03-05 08:00:00", 100));
    timers->AddTimerList(effect(22000, 1, {5040}, "2014-03-05 08:00:00", 100));
    EXPECT_TRUE(timers->PropertyInUse(24005, running)) << "through the item's 5015 list";
    EXPECT_EQ(running, 22001);
    // Both 22001 and 22000 count as protection, and the one added first is named.
    EXPECT_TRUE(timers->isUnableBattle(running));
    EXPECT_EQ(running, 22001) << "the protection added first";

    timers->AddTimerList(effect(24005, 1, {5099}, "2014-03-05 08:00:00", 100));
    EXPECT_TRUE(timers->PropertyInUse(24005, running));
    EXPECT_EQ(running, 24005) << "its own effect, before the list is read";
    EXPECT_FALSE(log.contains("Can't get this property_id= 5015"));

    ASSERT_NE(timers->GetTimerStruct(22000), nullptr);
    EXPECT_EQ(timers->GetTimerStruct(22003), nullptr);
    // Returns 1 when an effect was removed and 0 when there is none with that id. Unlike running
    // out, it leaves the active value in the store.
    EXPECT_EQ(timers->RemoveTimerStruct(22001), 1);
    EXPECT_EQ(timers->RemoveTimerStruct(22001), 0);
    EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5263), 7) << "a removal restores nothing";
    EXPECT_TRUE(timers->isUnableBattle(running));
    EXPECT_EQ(running, 22000);
    // Ending an effect this way goes through the normal tick, so 5040 does get its restore value
    // 1.
    timers->GetTimerStruct(22000)->remainTime = 0;
    timers->Update();
    EXPECT_EQ(timers->GetTimerStruct(22000), nullptr) << "set to 0: ends at the next tick";
    EXPECT_EQ(hub->GetPlayerSceneDataPointer()->GetPlayerProperty(5040), 1);
    LocalDataManage::DestoryIntance();
}

} // namespace
