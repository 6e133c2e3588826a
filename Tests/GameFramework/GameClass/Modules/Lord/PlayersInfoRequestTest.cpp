// The players-info request of a list given to the profile queue, the queue's reports to its delegate, and the
// profile cache the answers fill.
#include <gtest/gtest.h>

#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "Tests/Support/GameSession.h"

using testing_support::bodyOf;
using testing_support::GameSession;
using testing_support::sentCommands;

namespace {

// Keeps each report as a list of its own, so a test can check how many reports came as well as
// which ids each one carried.
class Waiter : public PlayerInfoQueueInitDelegate {
public:
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override { arrived.push_back(ids); }
    void PlayerInfoQueueInitError(std::vector<int> ids) override { failed.push_back(ids); }
    std::vector<std::vector<int>> arrived, failed;
};

// Both queues are destroyed before and after each test, because GetsharedInstance keeps handing
// out the same object per type. A surviving queue would carry its batch, and its pointer to a
// Waiter that lived on a finished test's stack, into the next test.
class ProfileQueue : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Background);
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Immediate);
        // The play id is the target of the requests, checked as 4242 below.
        GeneralDataManage::GetIntance()->SetPlayID(4242);
    }
    void TearDown() override {
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Background);
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Immediate);
        GameSession::TearDown();
    }
};

TEST_F(ProfileQueue, AListIsSentAtOnceAndTheDelegateHearsOfItsArrival) {
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    EXPECT_EQ(PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate), queue);
    Waiter waiter;
    queue->setDelegate(&waiter);
    queue->Request({5, 9});
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/20");
    EXPECT_EQ(sent[0].target, 4242u);
    // The body is the number of ids followed by the ids in the order asked: 2, then 5 and 9.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(2);
                  m.WriteInt(5);
                  m.WriteInt(9);
              }));
    EXPECT_TRUE(log->contains("playersID[1] = 9"));

    // Only player 5 gets a cached profile. The completion therefore logs id 5 and not 9, while the
    // delegate is still told the whole batch {5, 9}.
    PlayerInfo five;
    five.playerID = 5;
    GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->AddPlayInfo(&five);
    // Called by hand in place of a network answer; it reports the batch and then leaves it empty.
    queue->PlayerInfoDataInitComplete();
    EXPECT_EQ(waiter.arrived, (std::vector<std::vector<int>>{{5, 9}}));
    EXPECT_TRUE(log->contains("get player info complete :5"));
    EXPECT_FALSE(log->contains("get player info complete :9"));
    EXPECT_TRUE(queue->GetBatch().empty());

    queue->Request({7});
    queue->Request({8}); // replaces the batch in flight
    // The error reports the batch held at that moment, so {7} is never mentioned and the waiter
    // hears of {8} alone.
    queue->PlayerInfoDataInitError();
    EXPECT_EQ(waiter.failed, (std::vector<std::vector<int>>{{8}}));
}

TEST_F(ProfileQueue, AnEmptyListSendsNothingAndOnlyTheImmediateQueueTells) {
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    Waiter waiter;
    queue->setDelegate(&waiter);
    queue->Request({});
    EXPECT_TRUE(sentCommands().empty());
    queue->PlayerInfoDataInitComplete();
    // The expected value is one report without ids, which is not the same as no report.
    EXPECT_EQ(waiter.arrived, (std::vector<std::vector<int>>{{}})) << "told of an empty batch";

    PlayerInfoQueueDataManage* background =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Background);
    // The same waiter already holds one report from the immediate queue, so a size that stays 1
    // shows that the background queue added none.
    background->setDelegate(&waiter);
    background->Request({3});
    background->PlayerInfoDataInitComplete();
    EXPECT_EQ(waiter.arrived.size(), 1u) << "the background queue informs nobody";
    EXPECT_TRUE(background->GetBatch().empty());
}

TEST_F(ProfileQueue, TheCacheUpdatesARecordInPlaceAndCutsItsTexts) {
    CGamePlayerInfoManage cache;
    PlayerInfo record;
    record.playerID = 12;
    record.level = 3;
    // Both texts are longer than the cache keeps: 40 characters are cut to 25 and 80 to 63.
    record.mText = std::string(40, 't');
    record.platformUserID = std::string(80, 'u');
    cache.AddPlayInfo(&record);
    PlayerInfo* kept = cache.GetPlayInfo(12);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->mText.size(), 25u);
    EXPECT_EQ(kept->platformUserID.size(), 63u);
    record.level = 9;
    cache.AddPlayInfo(&record);
    // The same pointer comes back after the second add, so a caller holding it sees the new level
    // without asking again.
    EXPECT_EQ(cache.GetPlayInfo(12), kept);
    EXPECT_EQ(kept->level, 9);
    // Neither id 0 nor a null record is stored.
    record.playerID = 0;
    cache.AddPlayInfo(&record);
    cache.AddPlayInfo(nullptr);
    EXPECT_EQ(cache.GetPlayInfo(0), nullptr);
    EXPECT_EQ(cache.GetPlayInfo(13), nullptr);
}

} // namespace
