// The quest manager's lord quests: the running list, the time left of a running quest and its speed-up request.
#include <gtest/gtest.h>

#include <cstdio>

#include "Engine/Clock.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "Tests/Support/CitySession.h"
#include "Tests/Support/ShellRecorder.h"

using testing_support::bodyOf;
using testing_support::sentCommands;

namespace {

// A lord quest is spread over three places: the definition in the shared LocalDataManage, the
// player's record, and the running list. The time left needs all three, so the helpers fill them
// separately and a test can leave one out.
class LordQuests : public testing_support::CitySession {
protected:
    void SetUp() override {
        CitySession::SetUp();
        quests = hub->GetQuestDataManage();
        // Cleared last, so that sentCommands() holds only what the test itself sends.
        testing_support::ShellRecorder::clear();
    }
    void define(int MID, int seconds) {
        auto* definition = new MonarchQuest();
        definition->MID = MID;
        definition->NeedTime = seconds;
        LocalDataManage::GetIntance()->GetMonarchQuestManager()->AddMonarchQuest(MID, definition);
    }
    // With the default start, which is the game time itself, no time has elapsed. The manager
    // receives the raw pointer and nothing here deletes it.
    PlayerMonarchQuest* hold(int MID, MonarchQuestStatus status, const char* start = kGameTimeText, int sped = 0) {
        auto* record = new PlayerMonarchQuest();
        record->MID = MID;
        std::snprintf(record->StartTime, sizeof record->StartTime, "%s", start);
        record->SpeedupTime = sped;
        record->Status = status;
        EXPECT_TRUE(quests->AddMonarchQuest(record));
        return record;
    }

    CQuestManager* quests = nullptr;
};

TEST_F(LordQuests, TheRunningListKeepsItsOrderWithoutDuplicatesAndHoldsPositionsWithinIt) {
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(0), 0);
    quests->AddMonarchTimeList(7);
    quests->AddMonarchTimeList(9);
    // A repeated id is neither appended nor moved, so the list stays 7, 9.
    quests->AddMonarchTimeList(7);
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(0), 7);
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(1), 9);
    // A position past the end reads the last entry and a negative one the first. Only an empty
    // list gives 0.
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(5), 9);
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(-2), 7);
    EXPECT_TRUE(quests->RemoveFromMonarchTimeList(7));
    EXPECT_FALSE(quests->RemoveFromMonarchTimeList(7));
    EXPECT_EQ(quests->GetCurrentRunMonarchQuest(0), 9);
    EXPECT_FALSE(quests->AddMonarchQuest(nullptr));
}

TEST_F(LordQuests, TheTimeLeftCountsTheGameTimeAndTheSpeedUpsOffTheRunningTime) {
    define(1, 600);
    define(2, 600);
    define(3, 600);
    hold(1, MonarchQuestStatus_Running, "2014-03-05 09:58:00", 60);
    hold(2, MonarchQuestStatus_CoolDown);
    // An hour has elapsed against 600 seconds, so the plain difference would be -3000.
    hold(3, MonarchQuestStatus_Running, "2014-03-05 09:00:00");
    hold(4, MonarchQuestStatus_Running);
    for (int MID : {1, 2, 3, 4})
        quests->AddMonarchTimeList(MID);
    // Quest 5 is running and defined but is never added to the list, which leaves the list as the
    // only reason for its 0.
    hold(5, MonarchQuestStatus_Running);
    define(5, 600);

    // The session clock stands two minutes after the start at 09:58:00, and the 60 seconds already
    // sped up count as elapsed too, which leaves 420.
    EXPECT_EQ(quests->GetMonarchQuestTime(1), 600 - 120 - 60);
    EXPECT_EQ(quests->GetMonarchQuestTime(2), 0) << "not running";
    EXPECT_EQ(quests->GetMonarchQuestTime(3), 0) << "never below 0";
    EXPECT_EQ(quests->GetMonarchQuestTime(4), 0) << "no definition";
    EXPECT_EQ(quests->GetMonarchQuestTime(5), 0) << "not in the running list";
    // The time is worked out from the clock at each call, so 30 seconds later 420 has become 390
    // without any update of the record.
    engine::Clock::shared().advance(30);
    EXPECT_EQ(quests->GetMonarchQuestTime(1), 390);
}

TEST_F(LordQuests, OnlyARunningQuestIsSpedUp) {
    // No definition and no running-list entry is set up here: the request depends on the record's
    // status alone.
    hold(1, MonarchQuestStatus_Running);
    hold(2, MonarchQuestStatus_CanDo);
    EXPECT_FALSE(quests->SpeedupMonarchQuest(2, 1, 6));
    // Quest 3 has no record at all. It is refused like the quest that is not running, and neither
    // sends anything.
    EXPECT_FALSE(quests->SpeedupMonarchQuest(3, 1, 6));
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_TRUE(quests->SpeedupMonarchQuest(1, 3, 1));
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4109/16");
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
    // The quest id goes out as an int and the two other arguments as single bytes, in call order.
    // They differ (3 and 1), so a swap would show.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(1);
                  m.WriteByte(3);
                  m.WriteByte(1);
              }));
}

} // namespace
