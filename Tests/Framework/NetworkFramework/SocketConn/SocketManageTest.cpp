/*
 * Drives SocketManage through whole frames on a manual clock and compares what its delegates
 * heard. Commands enter by pushCmd, and connection reports by setConnFlag or postSocketsState;
 * neither reaches a module until a tick hands it on. RecordingDelegate objects write what they are
 * offered into one shared journal, so a single string shows both content and order across modules.
 * The manager, the player and the auto-login module are process-wide objects, which is why each
 * test starts and ends by discarding them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "Tests/Framework/NetworkFramework/SocketConn/RecordingDelegate.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"

using testing_support::EngineDriver;
using testing_support::LogCapture;

namespace {

// A fresh manager ticking on the manual clock; LOGIN_PORT is 8000.
class SocketManageTest : public ::testing::Test {
protected:
    // Runs after the log, driver and journal members have been built. The old manager is purged
    // first, so the schedule is started on the new instance that manager() creates.
    void SetUp() override {
        SocketManage::purgeInstance();
        CGamePlayer::Destroy();
        CAutoLoginModule::DestoryIntance();
        isDisconnected = false;
        // The type in a connection notice depends on this port: connections to 8000 are reported
        // as type 0, those to 9000 or 9001 as type 1.
        LOGIN_PORT = 8000;
        manager()->startSchedule();
    }
    void TearDown() override {
        // The test's own delegates are already destroyed here while the manager may still hold
        // their pointers, so the manager goes without another tick being run.
        SocketManage::purgeInstance();
        CGamePlayer::Destroy();
        CAutoLoginModule::DestoryIntance();
        isDisconnected = false;
    }
    static SocketManage* manager() { return SocketManage::Instance(); }
    // One dispatch tick.
    void tick() { driver.frame(SocketManage::kTickInterval); }
    // Runs a tick and gives what the journal gained in it, joined by "; ", or "-".
    std::string tickAndTake() {
        // Remembering the size instead of clearing the journal lets a test read one tick's gain
        // and still keep the full history.
        const size_t before = journal.size();
        tick();
        std::string gained;
        for (size_t i = before; i < journal.size(); ++i)
            gained += (gained.empty() ? "" : "; ") + journal[i];
        return gained.empty() ? "-" : gained;
    }

    LogCapture log;
    EngineDriver driver;
    std::vector<std::string> journal;
};

// ---- dispatch ----

TEST_F(SocketManageTest, QueuedCommandsAreOfferedInArrivalOrderUpToTheBudgetOfATick) {
    RecordingDelegate a("A", journal);
    a.IntoDealNetCommand();
    manager()->pushCmd(receivedCommand(4104, 2));
    manager()->pushCmd(receivedCommand(4110, 4));
    manager()->pushCmd(receivedCommand(4097, 2));
    // A null command is not queued, so the size below stays at 3.
    manager()->pushCmd(nullptr);
    EXPECT_EQ(manager()->cmdVectorSize(), 3);

    EXPECT_EQ(tickAndTake(), "A 4104/2; A 4110/4; A 4097/2");
    EXPECT_EQ(manager()->cmdVectorSize(), 0);
    EXPECT_EQ(tickAndTake(), "-");
    // The log writes the group in hex: 4104 is 0x1008. The other two commands have different
    // groups, so exactly one line matches.
    EXPECT_EQ(log.count("=======SocketManage::handleCommand,cmd=1008,action=2"), 1) << log.dump();

    // One more than two ticks' budget: two full ticks, then the last one.
    const int count = 2 * SocketManage::kCommandsPerTick + 1;
    // The action doubles as a serial number for the command.
    for (int i = 1; i <= count; ++i)
        manager()->pushCmd(receivedCommand(4104, static_cast<unsigned short>(i)));
    // These are the numbers left after each tick. If the budget were 8, count would be 17 and the
    // queue would go 17, 9, 1, 0.
    for (int waiting : {count - SocketManage::kCommandsPerTick, 1, 0}) {
        journal.clear();
        tick();
        EXPECT_EQ(manager()->cmdVectorSize(), waiting);
        // While something is still waiting, the tick must have used its full budget; the tick that
        // empties the queue had just one command left to handle.
        EXPECT_EQ(static_cast<int>(journal.size()), waiting ? SocketManage::kCommandsPerTick : 1);
    }
}

TEST_F(SocketManageTest, ABurstOfFiveHundredIsHandledInArrivalOrderWithNoneLost) {
    RecordingDelegate a("A", journal);
    a.IntoDealNetCommand();
    constexpr int count = 500;
    std::vector<std::string> expected;
    for (int i = 1; i <= count; ++i) {
        manager()->pushCmd(receivedCommand(4107, static_cast<unsigned short>(i)));
        expected.push_back("A 4107/" + std::to_string(i));
    }
    int ticks = 0;
    // The bound on ticks ends the loop even if dispatch stops making progress, so the test fails
    // instead of hanging.
    while (manager()->cmdVectorSize() > 0 && ticks < count) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(journal, expected);
    // Rounds the division up, since a partly filled tick still counts. With a budget of 8 this
    // would be (500 + 7) / 8 = 63, whereas plain division gives 62.
    EXPECT_EQ(ticks, (count + SocketManage::kCommandsPerTick - 1) / SocketManage::kCommandsPerTick);
}

// The modules of a tick's batch: each command's removals take effect before the next command, whatever the
// module's place in the list, and one added during a walk sees the next command of the batch.
TEST_F(SocketManageTest, AModuleThatLeavesInsideABatchSeesNoLaterCommandOfIt) {
    SocketManage* m = manager();
    RecordingDelegate a("A", journal), b("B", journal), c("C", journal);
    a.IntoDealNetCommand();
    b.IntoDealNetCommand();
    // The removal is requested in the middle of the walk over the modules, so B is still offered
    // command 2 after A has left.
    a.onCommand = [&](CommandMessage* message) {
        if (message->Action() == 2) a.LeaveNetCommand();
    };
    b.onCommand = [&](CommandMessage* message) {
        if (message->Action() != 3) return;
        b.LeaveNetCommand();
        c.IntoDealNetCommand();
    };
    for (unsigned short action = 1; action <= 4; ++action)
        m->pushCmd(receivedCommand(4104, action));
    // A hears 1 and 2, and B hears 1 to 3. C joins while command 3 is being offered, so it misses
    // that one and starts with 4. All four commands belong to the same tick.
    EXPECT_EQ(tickAndTake(), "A 4104/1; B 4104/1; A 4104/2; B 4104/2; B 4104/3; C 4104/4");
    EXPECT_EQ(m->getDelegates(), (std::vector<CmdHandleDelegate*>{&c}));
}

// A command whose handling changes the scene, as the controller does on entering a scene (the old scene's modules
// leave, the new scene's register), ends its tick's batch: the commands after it reach the new scene's modules,
// once the new scene runs. The scene changes either way the director offers: replacing the running scene (the new
// one waits for the end of the frame), or running the first scene at once when none runs yet.
TEST_F(SocketManageTest, ACommandThatChangesTheSceneEndsTheBatchAndWhatFollowsReachesTheNewScene) {
    const struct {
        const char* way;
        bool sceneRunning;
    } ways[] = {
        {"replacing the running scene", true},
        {"running the first scene at once", false},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        engine::Director* director = engine::Director::shared();
        // Clears the scene left running by the previous way, because the second way needs to begin
        // with none. The schedule is started again after this, not before.
        director->end();
        manager()->startSchedule();
        journal.clear();
        // The tags tell the scenes apart in the journal: 1 is the old scene and 2 the one created
        // by command 3.
        if (w.sceneRunning) driver.runScene()->setTag(1);
        RecordingDelegate before("Old", journal), after("New", journal);
        before.IntoDealNetCommand();
        before.onCommand = [&](CommandMessage* message) {
            if (message->Action() != 3) return;
            // The modules change over during command 3, before the scene does. New is therefore
            // already registered while the old scene may still be the running one.
            before.LeaveNetCommand();
            after.IntoDealNetCommand();
            engine::Scene* next = engine::Scene::create();
            next->setTag(2);
            if (w.sceneRunning)
                director->replaceScene(next);
            else
                director->runWithScene(next);
        };
        // cmdHandle writes its journal entry before it calls this action, so the last entry is the
        // one to extend.
        after.onCommand = [&](CommandMessage*) {
            const engine::Scene* running = director->getRunningScene();
            journal.back() += " in scene " + (running ? std::to_string(running->getTag()) : std::string("none"));
        };
        for (unsigned short action = 1; action <= 5; ++action)
            manager()->pushCmd(receivedCommand(4104, action));
        // Commands 4 and 5 stay queued although New is registered by now. Had the batch gone on
        // after replaceScene, New would have handled them while scene 1 was still running.
        EXPECT_EQ(tickAndTake(), "Old 4104/1; Old 4104/2; Old 4104/3");
        EXPECT_EQ(tickAndTake(), "New 4104/4 in scene 2; New 4104/5 in scene 2");
        // Both delegates go out of scope at the end of this round, while the manager lives on into
        // the next one.
        manager()->removeAllDelegates();
    }
}

TEST_F(SocketManageTest, ACommandIsOfferedToEveryDelegateInRegistrationOrder) {
    RecordingDelegate a("A", journal), b("B", journal), c("C", journal);
    // Registered as B, A, C so that an order by name or by address of declaration could not pass
    // for registration order.
    b.IntoDealNetCommand();
    a.IntoDealNetCommand();
    c.IntoDealNetCommand();
    manager()->pushCmd(receivedCommand(4104, 2));
    EXPECT_EQ(tickAndTake(), "B 4104/2; A 4104/2; C 4104/2");
}

TEST_F(SocketManageTest, TheQueueKeepsTheOrderOfAnotherThreadsPushes) {
    constexpr int count = 2000;
    // SetUp has already created the manager, so the two threads share an existing instance and do
    // not compete to create it.
    std::thread shell([] {
        for (int i = 1; i <= count; ++i)
            manager()->pushCmd(receivedCommand(4104, static_cast<unsigned short>(i)));
    });
    std::vector<int> actions;
    // No tick runs here, so this loop is the only consumer. popCmd gives null when the queue is
    // empty, and the loop simply tries again until all 2000 have arrived.
    while (static_cast<int>(actions.size()) < count) {
        if (CommandMessage* message = manager()->popCmd()) {
            actions.push_back(message->Action());
            // A popped message belongs to the caller, unlike one handed to a delegate during a
            // tick.
            delete message;
        }
    }
    // The join has to come before the assertions: a failing ASSERT returns at once, and destroying
    // a thread that is still joinable ends the program.
    shell.join();
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(actions[i], i + 1);
}

TEST_F(SocketManageTest, ClearingTheQueueDropsWhatIsQueued) {
    RecordingDelegate a("A", journal);
    a.IntoDealNetCommand();
    manager()->pushCmd(receivedCommand(4104, 2));
    manager()->pushCmd(receivedCommand(4104, 4));
    manager()->clearCmdVector();
    EXPECT_EQ(manager()->cmdVectorSize(), 0);
    // Popping an empty queue gives null and does not wait.
    EXPECT_EQ(manager()->popCmd(), nullptr);
    EXPECT_EQ(tickAndTake(), "-");
}

// ---- delegate list ----

struct DelegateCase {
    // Shown as the trace of a failing case, so it should state the rule being tested.
    const char* what;
    // Registers and arranges the three modules A, B, C before the first command.
    std::function<void(RecordingDelegate& a, RecordingDelegate& b, RecordingDelegate& c)> arrange;
    // What the journal gains at each of two ticks, each with one command (4104/2, then 4104/4).
    const char* first;
    // Rules that take effect only after a command has been handled show up here and not in the
    // first result.
    const char* second;
};

TEST_F(SocketManageTest, DelegateListSemantics) {
    SocketManage* m = manager();
    const DelegateCase cases[] = {
        {"added twice, registered once",
         [m](auto& a, auto&, auto&) {
             m->addDelegate(&a);
             m->addDelegate(&a);
         },
         "A 4104/2", "A 4104/4"},
        {"removing itself inside cmdHandle still lets the walk go on, and it is gone after the tick",
         [](auto& a, auto& b, auto&) {
             // Leaving inside cmdHandle does not shorten the list being walked, so B keeps its
             // turn. A is taken out once the command has been offered.
             a.IntoDealNetCommand();
             b.IntoDealNetCommand();
             a.onCommand = [&a](CommandMessage*) { a.LeaveNetCommand(); };
         },
         "A 4104/2; B 4104/2", "B 4104/4"},
        {"a removal before the tick keeps the delegate for that tick's command",
         [m](auto& a, auto& b, auto&) {
             // A removal waits even when no walk is going on, so A still hears one more command. A
             // removed delegate must therefore stay alive until that has happened.
             a.IntoDealNetCommand();
             b.IntoDealNetCommand();
             m->removeDelegate(&a);
         },
         "A 4104/2; B 4104/2", "B 4104/4"},
        {"removed and added again before the tick stays registered, once",
         [](auto& a, auto& b, auto&) {
             // Registering again cancels the waiting removal and does not add a second entry, so A
             // keeps its place ahead of B and hears each command once.
             a.IntoDealNetCommand();
             b.IntoDealNetCommand();
             a.LeaveNetCommand();
             a.IntoDealNetCommand();
         },
         "A 4104/2; B 4104/2", "A 4104/4; B 4104/4"},
        {"removed twice and added again withdraws one removal only",
         [](auto& a, auto& b, auto&) {
             // Removals are counted, not just marked. Two are waiting, the new registration
             // cancels one, and the other takes A out after the first command.
             a.IntoDealNetCommand();
             b.IntoDealNetCommand();
             a.LeaveNetCommand();
             a.LeaveNetCommand();
             a.IntoDealNetCommand();
         },
         "A 4104/2; B 4104/2", "B 4104/4"},
        {"removing one that is not registered does nothing",
         [m](auto& a, auto& b, auto&) {
             // B is not registered when its removal is asked for, so nothing is left waiting that
             // could take B out after the first command.
             a.IntoDealNetCommand();
             m->removeDelegate(&b);
             b.IntoDealNetCommand();
         },
         "A 4104/2; B 4104/2", "A 4104/4; B 4104/4"},
        {"removeAllDelegates inside a walk ends the walk",
         [m](auto& a, auto& b, auto& c) {
             a.IntoDealNetCommand();
             b.IntoDealNetCommand();
             c.IntoDealNetCommand();
             // Unlike removeDelegate, clearing the list acts at once: C stands behind B and hears
             // nothing, not even the command being offered.
             b.onCommand = [m, &b](CommandMessage*) {
                 m->removeAllDelegates();
                 b.onCommand = nullptr;
             };
         },
         "A 4104/2; B 4104/2", "-"},
        {"removeAllDelegates drops pending removals: a module registering again stays",
         [m](auto& a, auto&, auto&) {
             // The clearing also forgets the removal asked for just before it, so A is still
             // registered at the second tick.
             a.IntoDealNetCommand();
             a.LeaveNetCommand();
             m->removeAllDelegates();
             a.IntoDealNetCommand();
         },
         "A 4104/2", "A 4104/4"},
        {"a module added during a walk first sees the next command",
         [](auto& a, auto&, auto& c) {
             // C is registered while command 2 is being offered, but the walk does not reach out
             // to it; its first command is 4.
             a.IntoDealNetCommand();
             a.onCommand = [&a, &c](CommandMessage*) {
                 c.IntoDealNetCommand();
                 a.onCommand = nullptr;
             };
         },
         "A 4104/2", "A 4104/4; C 4104/4"},
        {"an absent entry is skipped",
         [m](auto& a, auto&, auto&) {
             // A null registration neither stops the walk nor keeps A from its commands.
             m->addDelegate(nullptr);
             a.IntoDealNetCommand();
         },
         "A 4104/2", "A 4104/4"},
    };
    for (const DelegateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one manager. Each leaves the queue empty because it runs a tick for
        // every command it pushes, so the delegates and the journal are what has to be reset.
        m->removeAllDelegates();
        journal.clear();
        RecordingDelegate a("A", journal), b("B", journal), cc("C", journal);
        c.arrange(a, b, cc);
        m->pushCmd(receivedCommand(4104, 2));
        EXPECT_EQ(tickAndTake(), c.first);
        m->pushCmd(receivedCommand(4104, 4));
        EXPECT_EQ(tickAndTake(), c.second);
        // Must run before the three delegates go out of scope, or the manager would keep pointers
        // to dead objects.
        m->removeAllDelegates();
    }
}

// ---- connection notices ----

// Steps: "c" the transport reports a connection, "d" a disconnection, "i" initConnArgument, "L" newSocket to
// the login server (127.0.0.1:8000), "G" newSocket to the gateway (127.0.0.1:9000), "s" stopSocket,
// "T" a tick. Each tick's notices are written "state/type" ("-" for none), space-separated.
struct ConnectionCase {
    const char* what;
    const char* steps;
    // Holds one entry for each "T" in the steps, so a silent tick still needs its "-".
    const char* notices;
};

// The expected rule: a tick gives at most one notice, and states 1 and 2 alternate until what the
// modules last heard matches the last report. After a heard connection, a loss and a new
// connection take two ticks, 2 then 1, while loss, connection and loss collapse to one 2. A cycle
// begins with nothing heard, so a loss reported first is silent, and initConnArgument drops
// whatever was still owed.
TEST_F(SocketManageTest, ConnectionNoticesFollowWhatTheTransportReported) {
    const ConnectionCase cases[] = {
        {"connected, lost and connected again over three ticks", "i L c T d T c T", "1/0 2/0 1/0"},
        {"a failed attempt gives nothing", "i L d T T", "- -"},
        {"a connection and its loss between two ticks: state 1, then state 2 a tick later", "i L c d T T T",
         "1/0 2/0 -"},
        {"the old connection's late close before the new connection gives only the new state 1",
         "i L c T s i G d c T T", "1/0 1/1 -"},
        {"the old connection's close before initConnArgument is forgotten", "i L c T s d i G c T T", "1/0 1/1 -"},
        {"a repeated connection report counts once", "i L c c T T", "1/0 -"},
        {"a loss and a new connection between two ticks: state 2, then state 1", "i L c T d c T T T",
         "1/0 2/0 1/0 -"},
        {"lost, made and lost again between two ticks gives one state 2", "i L c T d c d T T", "1/0 2/0 -"},
        {"made, lost and made again between two ticks gives one state 1", "i L c d c T T", "1/0 -"},
        {"initConnArgument drops the state 2 left for the next tick", "i L c d T i T", "1/0 -"},
        {"a disconnection with no connection in the cycle stays silent", "i L c T i d T", "1/0 -"},
        {"a second disconnection report counts once", "i L c T d d T T", "1/0 2/0 -"},
    };
    SocketManage* m = manager();
    for (const ConnectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        m->removeAllDelegates();
        journal.clear();
        RecordingDelegate a("A", journal);
        a.IntoDealNetCommand();
        std::string notices;
        std::istringstream steps(c.steps);
        for (std::string step; steps >> step;) {
            // Reports only change the manager's record; the journal is written when a "T" step
            // runs the tick.
            if (step == "c") m->setConnFlag(SocketManage::CONN_CONNECTED);
            if (step == "d") m->setConnFlag(SocketManage::CONN_DISCONNECTED);
            if (step == "i") m->initConnArgument();
            if (step == "L") m->newSocket("127.0.0.1", 8000, 0, false);
            if (step == "G") m->newSocket("127.0.0.1", 9000, 0, false);
            if (step == "s") m->stopSocket(0);
            // The other steps produce no notices of their own, so only a tick goes on to collect
            // them.
            if (step != "T") continue;
            const size_t before = journal.size();
            tick();
            std::string got;
            for (size_t i = before; i < journal.size(); ++i) {
                // "A state S type T ..." -> "S/T"
                std::istringstream words(journal[i]);
                // The words name, state and type are read only to be skipped: "A state 2 type 1
                // ..." leaves s = 2 and t = 1, giving "2/1".
                std::string name, state, s, type, t;
                words >> name >> state >> s >> type >> t;
                // Two notices in one tick would be joined by a comma, as in "1/0,2/0". No case
                // expects that, so it shows up as a failure.
                got += (got.empty() ? "" : ",") + s + "/" + t;
            }
            notices += (notices.empty() ? "" : " ") + (got.empty() ? std::string("-") : got);
        }
        EXPECT_EQ(notices, c.notices);
    }
}

TEST_F(SocketManageTest, NoticesCarryTheKeptHostPortAndTagAndTheFixedTexts) {
    RecordingDelegate a("A", journal);
    a.IntoDealNetCommand();
    manager()->initConnArgument();
    // Port 9001 is not the login port, hence type 1 in both notices. Host, port and tag come from
    // this call, since setConnFlag carries none of them.
    manager()->newSocket("game.example", 9001, 7, true);
    manager()->setConnFlag(SocketManage::CONN_CONNECTED);
    EXPECT_EQ(tickAndTake(), "A state 1 type 1 game.example:9001 tag 7 javasocket connected");
    manager()->setConnFlag(SocketManage::CONN_DISCONNECTED);
    EXPECT_EQ(tickAndTake(), "A state 2 type 1 game.example:9001 tag 7 javasocket disconnected");
    // Delivering the notice does not reset the flag; it still shows the last report.
    EXPECT_EQ(manager()->getConnFlag(), SocketManage::CONN_DISCONNECTED);
}

TEST_F(SocketManageTest, ADelegateMayStartANewCycleInsideItsNotice) {
    RecordingDelegate a("A", journal);
    a.IntoDealNetCommand();
    manager()->initConnArgument();
    manager()->newSocket("127.0.0.1", 8000, 0, false);
    manager()->setConnFlag(SocketManage::CONN_CONNECTED);
    // Both reports arrive before the first tick, so without a new cycle the loss would be
    // announced on the second tick.
    manager()->setConnFlag(SocketManage::CONN_DISCONNECTED);
    // Hearing the connection, the module moves on to the gateway, as the login module does.
    struct Mover : RecordingDelegate {
        using RecordingDelegate::RecordingDelegate;
        // Records the notice first and then starts the new cycle from inside the walk, which drops
        // the loss still owed to the modules.
        void notifySocketState(char const* h, int p, int t, char const* m, int s, int type) override {
            RecordingDelegate::notifySocketState(h, p, t, m, s, type);
            SocketManage::Instance()->initConnArgument();
            SocketManage::Instance()->newSocket("127.0.0.1", 9000, 0, false);
        }
    } mover("M", journal);
    // Registered after A, so A has already heard the notice when the cycle changes. Both entries
    // name port 8000, the connection the notice is about.
    mover.IntoDealNetCommand();
    EXPECT_EQ(tickAndTake(), "A state 1 type 0 127.0.0.1:8000 tag 0 javasocket connected; "
                             "M state 1 type 0 127.0.0.1:8000 tag 0 javasocket connected");
    // The loss belonged to the old cycle, and nothing has been reported for the new one yet.
    EXPECT_EQ(tickAndTake(), "-");
}

TEST_F(SocketManageTest, ALostConnectionRaisesTheControllersFlagOnlyInTheGame) {
    RecordingDelegate a("A", journal);
    a.IntoDealNetCommand();
    // The order matters for the log check below, which counts over the whole test: 0 lines after
    // the first round and 1 after the second.
    for (bool inGame : {false, true}) {
        SCOPED_TRACE(inGame ? "in the game" : "before the game");
        // Discards the player so that the in-game state is set only by the round that asks for it.
        CGamePlayer::Destroy();
        CAutoLoginModule::DestoryIntance();
        if (inGame) CGamePlayer::GetInstance()->SetInGame();
        isDisconnected = false;
        manager()->initConnArgument();
        manager()->newSocket("127.0.0.1", 9000, 0, false);
        manager()->setConnFlag(SocketManage::CONN_CONNECTED);
        // The connection has to be announced first, because a loss without a connection in the
        // cycle is silent and would prove nothing.
        tick();
        EXPECT_FALSE(isDisconnected);
        manager()->setConnFlag(SocketManage::CONN_DISCONNECTED);
        tick();
        // The controller's schedule, which runs in the same frame after the dispatch, takes the raised flag
        // over and starts the automatic reconnect.
        EXPECT_FALSE(isDisconnected.load());
        // The raised flag is already cleared by now, so its effect is checked through the
        // reconnect it started and the line it logged.
        EXPECT_EQ(CAutoLoginModule::GetInstance()->isAutoLogin(), inGame);
        EXPECT_EQ(log.count("isDisconnected******************* = 1"), inGame ? 1 : 0);
    }
}

// Reports posted from another thread (the native transport's) reach the modules only on a tick, all of
// them in the order posted, after the tick's command.
TEST_F(SocketManageTest, PostedStateReportsAreDeliveredByTheNextTick) {
    CGamePlayer::GetInstance()->SetInGame();
    RecordingDelegate a("A", journal);
    a.IntoDealNetCommand();
    manager()->pushCmd(receivedCommand(4104, 2));
    std::thread socketThread([] {
        // Posted reports carry their own host, port and tag, so neither initConnArgument nor
        // newSocket is needed. The type is still worked out from the port: 0 for 8000 and 1 for
        // 9000.
        manager()->postSocketsState("127.0.0.1", 8000, 1, "socket connected", 1);
        manager()->postSocketsState("10.0.0.2", 9000, 2, "socket disconnected", 2);
    });
    // Joining first means both reports are in before they are counted, and the empty journal then
    // shows that posting alone calls no module.
    socketThread.join();
    EXPECT_EQ(manager()->postedStateCount(), 2);
    EXPECT_TRUE(journal.empty());
    // Both states arrive in a single tick, whereas reports made through setConnFlag are spread
    // over one notice a tick.
    EXPECT_EQ(tickAndTake(), "A 4104/2; A state 1 type 0 127.0.0.1:8000 tag 1 socket connected; "
                             "A state 2 type 1 10.0.0.2:9000 tag 2 socket disconnected");
    // A posted state 2 starts the automatic reconnect as well, because the player is in the game.
    EXPECT_TRUE(CAutoLoginModule::GetInstance()->isAutoLogin());
    EXPECT_EQ(manager()->postedStateCount(), 0);
    EXPECT_EQ(tickAndTake(), "-");
}

// ---- sending ----

TEST_F(SocketManageTest, TheSharedRequestMessageIsResetButKeepsGroupAndAction) {
    CommandMessage* request = manager()->getCmdWithTag(0);
    request->PutCmd(4104);
    request->PutAction(1);
    request->WriteInt(1000);
    // Asking again gives the same object, so a caller must be done with its request before the
    // next call resets it. The manager keeps ownership, and nothing is deleted here.
    CommandMessage* again = manager()->getCmdWithTag(3);
    EXPECT_EQ(again, request);
    EXPECT_EQ(again->Cmd(), 4104);
    EXPECT_EQ(again->Action(), 1);
    // The integer written above no longer counts towards the size, while group and action have
    // survived the reset.
    EXPECT_EQ(again->CmdSize(), 24u);
    EXPECT_EQ(again->getTag(), 3);
}

TEST_F(SocketManageTest, SendingLogsGroupAndActionUnlessOneIsZero) {
    CommandMessage message(4104);
    message.PutAction(1);
    manager()->writeCmdIntoWriteBuffer(message);
    // Only the action changes between the two sends, so the single log line counted below must
    // come from the first.
    message.PutAction(0);
    manager()->writeCmdIntoWriteBuffer(message);
    EXPECT_EQ(log.count("javasocket Send Message:"), 1) << log.dump();
    // Group 4104 appears in hex as 1008, as it does in the log of received commands.
    EXPECT_TRUE(log.hasLine("javasocket Send Message: cmd=1008, action=1")) << log.dump();
}

} // namespace
