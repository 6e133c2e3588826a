// The profile queues at their least: feeding, the timing of the background queue's batches (at most 10, one in
// flight) and the immediate requester's batch.
#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"

namespace {

// Nothing is overridden, because the test only sets this delegate and reads it back.
class WaitingScreen : public PlayerInfoQueueInitDelegate {};

// The queues are shared instances, so both are destroyed before and after each test; otherwise ids
// fed in one test would turn up in the next.
class PlayerInfoQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::shared().reset();
        drop();
    }
    void TearDown() override { drop(); }
    static void drop() {
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Background);
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Immediate);
    }
    // Takes a plain int so that a test can also ask for types outside the enumeration, such as 2
    // or -1, which give null.
    static PlayerInfoQueueDataManage* queue(int type) {
        return PlayerInfoQueueDataManage::GetsharedInstance(static_cast<PlayerInfoQueueDataManageType>(type));
    }
};

TEST_F(PlayerInfoQueueTest, TwoInstancesAndNoOther) {
    EXPECT_NE(queue(0), nullptr);
    EXPECT_NE(queue(1), nullptr);
    EXPECT_NE(queue(0), queue(1));
    EXPECT_EQ(queue(0), queue(0));
    EXPECT_EQ(queue(2), nullptr);
    EXPECT_EQ(queue(-1), nullptr);
    // Passes if the call returns: destroying a type that has no instance must do nothing.
    PlayerInfoQueueDataManage::DestroyInstance(static_cast<PlayerInfoQueueDataManageType>(5));
}

TEST_F(PlayerInfoQueueTest, FeedingDropsOnlyNeighbouringRepeats) {
    // The second 1 follows a 1 and is dropped; the last 1 follows a 2 and stays.
    queue(0)->Feed({1, 1, 2, 1});
    EXPECT_EQ(queue(0)->GetQueue(), (std::vector<int>{1, 2, 1}));
    queue(0)->Feed({1, 3});
    EXPECT_EQ(queue(0)->GetQueue(), (std::vector<int>{1, 2, 1, 3})) << "the first fed id repeats the last queued";
}

TEST_F(PlayerInfoQueueTest, BatchesOfTenAtMostOnceASecondOneInFlight) {
    std::vector<int> ids;
    for (int id = 1; id <= 25; ++id)
        ids.push_back(id);
    PlayerInfoQueueDataManage* q = queue(0);
    q->Feed(ids);
    // No time has passed since the queue was made, so no batch may start yet.
    q->Update();
    EXPECT_TRUE(q->GetBatch().empty());
    engine::Clock::shared().advance(1);
    q->Update();
    ASSERT_EQ(q->GetBatch().size(), 10u);
    EXPECT_EQ(q->GetBatch().front(), 1);
    // Of 25 ids 10 moved to the batch, which leaves 15.
    EXPECT_EQ(q->GetQueue().size(), 15u);
    engine::Clock::shared().advance(1);
    // Feeding still works during a flight: 15 waiting ids plus this one give the 16 below.
    q->Feed({99});
    q->Update();
    EXPECT_EQ(q->GetBatch().front(), 1) << "a batch in flight holds the next one back";
    EXPECT_EQ(q->GetQueue().size(), 16u);
}

TEST_F(PlayerInfoQueueTest, TheImmediateRequesterReplacesItsBatch) {
    WaitingScreen screen;
    queue(1)->setDelegate(&screen);
    EXPECT_EQ(queue(1)->getDelegate(), &screen);
    queue(1)->Request({5, 6});
    EXPECT_EQ(queue(1)->GetBatch(), (std::vector<int>{5, 6}));
    // An empty request replaces the batch as well, leaving none of the earlier ids.
    queue(1)->Request({});
    EXPECT_TRUE(queue(1)->GetBatch().empty());
}

} // namespace
