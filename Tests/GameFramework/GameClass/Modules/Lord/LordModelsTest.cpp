// The lord-side models the city main screen reads: the time to the next action point and the timed effects
// (counted from their start time to the game time, applied to their store, listed in the order added).
#include <gtest/gtest.h>

#include <climits>

#include "Engine/Clock.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"

namespace {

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
    engine::Clock::shared().advance(30);
    timers->AddTimerList(effect(22000, 1, {5025, 5026}, "2014-03-05 07:59:00", 3600));
    timers->AddTimerList(effect(24001, 2, {5263}, "2014-03-05 08:00:30", 100));
    timers->AddTimerList(effect(24002, 9, {5001}, "2014-03-05 08:00:30", 50));

    ASSERT_EQ(timers->GetTimeCount(), 3);
    EXPECT_EQ(timers->GetTimerStructBy(0)->effectId, 22000);
    EXPECT_EQ(timers->GetTimerStructBy(0)->remainTime, 3600 - 90);
    EXPECT_EQ(timers->GetTimerStructBy(1)->remainTime, 100);
    EXPECT_EQ(timers->GetTimerStructBy(2)->effectId, 24002);
    EXPECT_EQ(timers->GetTimerStructBy(3), nullptr);
    EXPECT_EQ(timers->GetTimerStructBy(-1), nullptr);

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
    timers->AddTimerList(effect(22001, 1, {}, "garbage", INT_MIN + 5));
    timers->AddTimerList(effect(22002, 1, {}, "", 3600));
    timers->AddTimerList(nullptr);
    ASSERT_EQ(timers->GetTimeCount(), 2);
    EXPECT_EQ(timers->GetTimerStructBy(0)->remainTime, INT_MIN);
    EXPECT_LT(timers->GetTimerStructBy(1)->remainTime, 1);
}

} // namespace
