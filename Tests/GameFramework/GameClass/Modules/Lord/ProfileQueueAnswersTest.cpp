// The profile queues driven by real players-info answers (4114/21 handed to the profile module from their wire
// bytes) on a whole-second clock moved by hand: the background queue's batches of at most 10, each after the
// previous answer and a clock second apart; its recovery from a batch answered to another delegate or not at
// all; and the immediate requester, which takes the module's delegate and tells its screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Clock.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

using testing_support::bodyOf;
using testing_support::GameSession;
using testing_support::SentCommand;
using testing_support::sentCommands;

namespace {

// Overrides only the completion report; PlayerInfoQueueInitError keeps the behaviour of the base
// class.
class Screen : public PlayerInfoQueueInitDelegate {
public:
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override { arrived.push_back(ids); }
    std::vector<std::vector<int>> arrived;
};

// Runs the queue, the profile module and the cache together: Update sends a batch, answer feeds
// the module, and the module tells whichever queue is its delegate. Tests move the clock with
// second() and read the traffic with requests().
class ProfileQueueAnswers : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        drop();
        GeneralDataManage::GetIntance()->SetPlayID(4242);
        // An id with a cached profile counts as answered at the queue's next tick, so profiles
        // left by another test would change which batches are held.
        GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->DeleteAll();
        module = PlayerInfoModule::GetsharedInstance();
    }
    void TearDown() override {
        drop();
        // The module is shared and may still point to a queue that drop() has just destroyed, so
        // its delegate is cleared as well.
        module->setDelegate(nullptr);
        GameSession::TearDown();
    }
    static void drop() {
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Background);
        PlayerInfoQueueDataManage::DestroyInstance(PlayerInfoQueueDataManageType_Immediate);
    }
    static PlayerInfoQueueDataManage* queue(PlayerInfoQueueDataManageType type) {
        return PlayerInfoQueueDataManage::GetsharedInstance(type);
    }
    // A players-info answer with a bare profile of each id, as the module receives it.
    void answer(const std::vector<int>& ids) {
        CommandMessage full(4114);
        full.PutAction(21);
        full.WriteInt(static_cast<int>(ids.size()));
        for (int id : ids) {
            // The order and width of these writes must match what the module reads. One field of
            // another width would shift everything after it, and the next id would be read from
            // the wrong bytes.
            full.WriteInt(id);
            full.WriteString("p");
            full.WriteUByte(1);
            full.WriteString("");
            full.WriteUByte(1);
            full.WriteShort(1);
            full.WriteInt(0);
            full.WriteUByte(1);
            full.WriteInt(0);
            full.WriteShort(0);
            full.WriteShort(0);
            full.WriteUByte(0);
            full.WriteShort(0);
            full.WriteShort(0);
            full.WriteInt(0);
            full.WriteUByte(0);
            full.WriteString("");
        }
        // The message is rebuilt from its bytes so the module reads it as it would a received one.
        // It is freed when answer returns.
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(full.GetCmd(), full.CmdSize()));
        module->cmdHandle(received.get());
    }
    // The ids of each players-info request sent since the last look, read back from the bytes.
    static std::vector<std::vector<int>> requests() {
        std::vector<std::vector<int>> batches;
        for (const SentCommand& sent : sentCommands()) {
            if (sent.name() != "4114/20") continue;
            std::vector<int> ids;
            // Starts at 4 to skip the count, then joins four bytes per id with the lowest first:
            // 44, 1, 0, 0 gives 44 + 256 = 300. The top byte is shifted as unsigned to keep the
            // shift out of the sign bit of an int.
            for (std::size_t at = 4; at + 4 <= sent.body.size(); at += 4)
                ids.push_back(static_cast<int>(sent.body[at] | sent.body[at + 1] << 8 | sent.body[at + 2] << 16 |
                                               static_cast<unsigned>(sent.body[at + 3]) << 24));
            batches.push_back(ids);
        }
        testing_support::ShellRecorder::clear();
        return batches;
    }
    // Both ends are included: range(21, 25) holds five ids.
    static std::vector<int> range(int from, int to) {
        std::vector<int> ids;
        for (int id = from; id <= to; ++id)
            ids.push_back(id);
        return ids;
    }
    // Moving the clock sends nothing by itself; the background queue acts when Update is called
    // afterwards.
    static void second() { engine::Clock::shared().advance(1); }

    PlayerInfoModule* module = nullptr;
};

TEST_F(ProfileQueueAnswers, TwentyFiveIdsGoOutAsTenTenAndFiveEachAfterTheAnswerAndASecondApart) {
    PlayerInfoQueueDataManage* background = queue(PlayerInfoQueueDataManageType_Background);
    // The second 1 directly follows an equal id and is dropped; the last 1 stays because a 2
    // stands between.
    background->Feed({1, 1, 2, 1});
    EXPECT_EQ(background->GetQueue(), (std::vector<int>{1, 2, 1}));
    // Starts again with a new queue, so the three ids above do not lead the first batch of ten.
    drop();
    background = queue(PlayerInfoQueueDataManageType_Background);
    background->Feed(range(1, 25));
    requests();

    background->Update();
    EXPECT_TRUE(requests().empty()) << "nothing before the first clock second";
    second();
    background->Update();
    EXPECT_EQ(requests(), (std::vector<std::vector<int>>{range(1, 10)}));
    // Sending makes the queue the module's delegate, which is how the answer finds its way back.
    EXPECT_EQ(module->getDelegate(), background);
    // A second has passed, yet the unanswered batch still holds back the next one.
    second();
    background->Update();
    EXPECT_TRUE(requests().empty()) << "one request in flight";

    answer(range(1, 10));
    EXPECT_TRUE(background->GetBatch().empty());
    // The answer has freed the batch, but the Update just before it already used up this clock
    // second, so the next batch waits for another.
    background->Update();
    EXPECT_TRUE(requests().empty()) << "the last decision was this very second";
    second();
    background->Update();
    EXPECT_EQ(requests(), (std::vector<std::vector<int>>{range(11, 20)}));
    answer(range(11, 20));
    second();
    background->Update();
    EXPECT_EQ(requests(), (std::vector<std::vector<int>>{range(21, 25)}));
    answer(range(21, 25));
    second();
    background->Update();
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(background->GetQueue().empty());
}

TEST_F(ProfileQueueAnswers, FeedingWhileABatchIsInFlightOnlyLengthensTheQueue) {
    PlayerInfoQueueDataManage* background = queue(PlayerInfoQueueDataManageType_Background);
    // Twelve ids split into ten in flight and two waiting, so the ids fed later must line up
    // behind 11 and 12.
    background->Feed(range(1, 12));
    second();
    background->Update();
    requests();
    background->Feed({40, 41});
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(background->GetQueue(), (std::vector<int>{11, 12, 40, 41}));
    EXPECT_EQ(background->GetBatch(), range(1, 10));
}

TEST_F(ProfileQueueAnswers, ABatchAnsweredElsewhereOrNotAtAllDoesNotStallTheQueue) {
    PlayerInfoQueueDataManage* background = queue(PlayerInfoQueueDataManageType_Background);
    PlayerInfoQueueDataManage* immediate = queue(PlayerInfoQueueDataManageType_Immediate);
    background->Feed({1, 2, 3});
    second();
    background->Update();
    requests();
    // The immediate queue takes over the module's delegate while the background batch is
    // unanswered, so the background queue will not hear of the next answer.
    immediate->Request({1, 2});
    EXPECT_EQ(module->getDelegate(), immediate);
    // The answer also brings the profile of 3, so all three ids of the background batch are now in
    // the cache although that queue was not told.
    answer({1, 2, 3}); // credited to the immediate requester
    EXPECT_EQ(background->GetBatch(), (std::vector<int>{1, 2, 3}));
    background->Feed({4});
    second();
    background->Update();
    // Both requests show up because the last look was before the immediate one. The background
    // queue drops its cached batch and sends {4} within the same Update.
    EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{1, 2}, {4}})) << "the cached batch is dropped at the tick";

    // Batch {4} gets no answer here, so 5 has to wait behind it.
    background->Feed({5});
    for (int s = 1; s < 10; ++s) {
        second();
        background->Update();
    }
    EXPECT_TRUE(requests().empty()) << "nine seconds without an answer";
    // The tenth second gives up {4} and sends {5} in the same Update.
    second();
    background->Update();
    EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{5}}));
    EXPECT_TRUE(log->contains("had no answer for 10 s; given up"));
}

TEST_F(ProfileQueueAnswers, TheImmediateRequesterSendsAtOnceAndTellsItsScreen) {
    PlayerInfoQueueDataManage* immediate = queue(PlayerInfoQueueDataManageType_Immediate);
    Screen screen;
    immediate->setDelegate(&screen);
    requests();
    immediate->Request({30, 31});
    EXPECT_EQ(requests(), (std::vector<std::vector<int>>{{30, 31}}));
    EXPECT_EQ(module->getDelegate(), immediate);
    // The answer passes from the module to the immediate queue and from there to the screen.
    answer({30, 31});
    EXPECT_EQ(screen.arrived, (std::vector<std::vector<int>>{{30, 31}}));
    EXPECT_TRUE(immediate->GetBatch().empty());

    // Nothing is sent for an empty list, so no answer follows and the screen's count stays at 1.
    immediate->Request({});
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(immediate->GetBatch().empty());
    EXPECT_EQ(screen.arrived.size(), 1u);

    immediate->setDelegate(nullptr);
    immediate->Request({32});
    answer({32});
    EXPECT_EQ(screen.arrived.size(), 1u) << "no screen, nothing told";
    // With no delegate to tell, the batch is still held after its answer.
    EXPECT_EQ(immediate->GetBatch(), (std::vector<int>{32}));
}

} // namespace
