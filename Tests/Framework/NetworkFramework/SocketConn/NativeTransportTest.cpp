// The native transport (CppSocketManage and its SocketThreads) against a loopback server that speaks
// packages. The threads read a fake clock, moved by the tests, for the heartbeat and the silence limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/CppSocketManage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "Framework/NetworkFramework/SocketConn/SocketThread.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "Tests/Framework/NetworkFramework/SocketConn/PackageServer.h"
#include "Tests/Framework/NetworkFramework/SocketConn/RecordingDelegate.h"
#include "Tests/Framework/NetworkFramework/SocketConn/SocketTestSupport.h"
#include "Tests/Framework/NetworkFramework/SocketConn/WireBytes.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TestWait.h"

using testing_support::EngineDriver;
using testing_support::LogCapture;

namespace {

const time_t kStart = 1000000;
// The fake clock, and how often the socket threads have read it since it was last set.
struct FakeClock {
    std::mutex mutex;
    time_t now = kStart;
    int reads = 0;
};
FakeClock g_clock;
time_t fakeNow() {
    std::lock_guard<std::mutex> lock(g_clock.mutex);
    ++g_clock.reads;
    return g_clock.now;
}
void setClock(time_t now) {
    std::lock_guard<std::mutex> lock(g_clock.mutex);
    g_clock.now = now;
    g_clock.reads = 0;
}
int clockReads() {
    std::lock_guard<std::mutex> lock(g_clock.mutex);
    return g_clock.reads;
}

Bytes int32(int32_t v) {
    Bytes b;
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

// A net module that also notes whether each notice came on the thread that runs the ticks.
class ThreadCheckingDelegate : public RecordingDelegate {
public:
    using RecordingDelegate::RecordingDelegate;
    void notifySocketState(char const* hostName, int port, int tag, char const* text, int state, int type) override {
        if (std::this_thread::get_id() != m_renderingThread) ++offThread;
        RecordingDelegate::notifySocketState(hostName, port, tag, text, state, type);
    }
    int offThread = 0;

private:
    std::thread::id m_renderingThread = std::this_thread::get_id();
};

// A fresh socket manager ticking on the manual clock with one module "A", the native manager, and the
// threads on the fake clock; LOGIN_PORT is 8000. Every thread has ended when a test is over.
class NativeTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        SocketManage::purgeInstance();
        CGamePlayer::Destroy();
        CAutoLoginModule::DestoryIntance();
        isDisconnected = false;
        LOGIN_PORT = 8000;
        setClock(kStart);
        SocketThread::SetTimeSource(&fakeNow);
        SocketManage::Instance()->startSchedule();
        module.IntoDealNetCommand();
    }
    void TearDown() override {
        CppSocketManage::purgeInstance();
        EXPECT_EQ(SocketThread::LiveThreads(), 0);
        SocketThread::SetTimeSource(nullptr);
        SocketManage::purgeInstance();
        CGamePlayer::Destroy();
        CAutoLoginModule::DestoryIntance();
        isDisconnected = false;
    }

    static CppSocketManage* native() { return CppSocketManage::Instance(); }
    static SocketManage* manager() { return SocketManage::Instance(); }
    void tick() { driver.frame(SocketManage::kTickInterval); }

    // The notices the module has heard, ticking until there are `count` of them.
    bool hearNotices(size_t count) {
        return waitUntil([&] { return journal.size() >= count; }, [&] { tick(); });
    }
    // newSocket under the tag to the server, the server's accept, and the module's state 1.
    void connect(PackageServer& server, int tag = 1) {
        const size_t heard = journal.size();
        native()->newSocket("127.0.0.1", server.port(), tag, false);
        ASSERT_TRUE(server.accept());
        ASSERT_TRUE(hearNotices(heard + 1));
        ASSERT_EQ(journal.back(), notice(1, server.port(), tag, "socket connected"));
    }
    static std::string notice(int state, int port, int tag, const std::string& text,
                              const std::string& host = "127.0.0.1") {
        return "A state " + std::to_string(state) + " type 1 " + host + ":" + std::to_string(port) + " tag " +
               std::to_string(tag) + " " + text;
    }
    // Waits for `count` queued commands and takes them all, as "group/action tag".
    std::vector<std::string> takeQueued(int count) {
        EXPECT_TRUE(waitUntil([&] { return manager()->cmdVectorSize() >= count; })) << log.dump();
        std::vector<std::string> queued;
        while (CommandMessage* message = manager()->popCmd()) {
            queued.push_back(std::to_string(message->Cmd()) + "/" + std::to_string(message->Action()) + " tag " +
                             std::to_string(message->getTag()));
            delete message;
        }
        return queued;
    }
    // The server's input of one command at `seconds` on the clock, queued by the thread.
    void inputAt(PackageServer& server, int seconds, uint16_t action) {
        setClock(kStart + seconds);
        server.send(packageOf({bareCommand(4104, action)}));
        ASSERT_EQ(takeQueued(1).size(), 1u);
    }
    // The connection ends for its silence: closed, reported as a disconnection, with the expiry's log line.
    void expectEndedBySilence(PackageServer& server) {
        EXPECT_TRUE(server.waitClosed());
        ASSERT_TRUE(hearNotices(2));
        EXPECT_EQ(journal[1], notice(2, server.port(), 1, "socket disconnected"));
        EXPECT_TRUE(log.contains("Socket   STMAXHEARTBEATINTERVAL expired")) << log.dump();
    }
    static bool waitThreadsEnded(int left = 0) {
        return waitUntil([left] { return SocketThread::LiveThreads() == left; });
    }
    static CommandMessage request(unsigned short group, unsigned short action, long tag, int body) {
        CommandMessage message(group);
        message.PutAction(action);
        message.setTag(tag);
        message.WriteInt(body);
        return message;
    }

    LogCapture log;
    EngineDriver driver;
    std::vector<std::string> journal;
    ThreadCheckingDelegate module{"A", journal};
};

const Bytes kHeartbeat = Bytes({0x20, 0, 0, 0, 1, 0, 0, 0}) + zeros(24);
// The last package a test sends: once it is queued, everything sent before it has been read.
const Bytes kSentinel = packageOf({bareCommand(4097, 99)});

// ---- connecting and state reports ----

TEST_F(NativeTransportTest, AConnectionIsHeardOnTheRenderingThreadAtTheNextTick) {
    PackageServer server;
    native()->newSocket("127.0.0.1", server.port(), 1, false);
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(waitUntil([] { return manager()->postedStateCount() == 1; }));
    EXPECT_TRUE(journal.empty()); // the socket thread only posted it
    tick();
    EXPECT_EQ(journal, std::vector<std::string>({notice(1, server.port(), 1, "socket connected")}));
    EXPECT_EQ(module.offThread, 0);
    EXPECT_NE(native()->getSocketByTag(1), nullptr);
    EXPECT_TRUE(log.contains("SOCKET START COMPLETE")) << log.dump();
}

TEST_F(NativeTransportTest, TheServerClosingGivesStateTwoAndTheThreadLeavesTheManager) {
    CGamePlayer::GetInstance()->SetInGame();
    PackageServer server;
    connect(server);
    server.closeClient();
    ASSERT_TRUE(hearNotices(2));
    EXPECT_EQ(journal[1], notice(2, server.port(), 1, "socket disconnected"));
    // The controller heard of it: the flag is raised, or the controller's schedule, which runs in the frames
    // after the dispatch, has already taken it over and started the reconnect.
    EXPECT_TRUE(isDisconnected || CAutoLoginModule::GetInstance()->isAutoLogin());
    ASSERT_TRUE(waitThreadsEnded());
    EXPECT_EQ(native()->getSocketByTag(1), nullptr);
    EXPECT_EQ(module.offThread, 0);
}

// A refused attempt of the non-blocking connect is tried again until the limit (twice the time-out): the
// outcome is the time-out, not a refusal. The thread is made with a 1 s time-out to keep the wait short.
TEST_F(NativeTransportTest, ARefusedConnectEndsInTheTimeOutAfterRetrying) {
    const int port = closedLoopbackPort();
    SocketThread* thread = new SocketThread("127.0.0.1", port, 1, 3, false);
    thread->startThread();
    ASSERT_TRUE(waitThreadsEnded());
    ASSERT_TRUE(hearNotices(2));
    tick();
    EXPECT_EQ(journal, std::vector<std::string>({notice(8, port, 3, "Timeout while attempting connection\n"),
                                                 notice(8, port, 3, "socket connect timeout")}));
}

TEST_F(NativeTransportTest, AHostThatCannotBeResolvedIsStateNine) {
    native()->newSocket("nohost.invalid", 9000, 4, false);
    ASSERT_TRUE(waitThreadsEnded());
    ASSERT_TRUE(hearNotices(2));
    tick();
    ASSERT_EQ(journal.size(), 2u);
    // An unknown host, or "try again" on a machine whose resolver cannot be reached.
    EXPECT_TRUE(journal[0] == notice(9, 9000, 4, "Specified Host Name is Invalid\n", "nohost.invalid") ||
                journal[0] == notice(9, 9000, 4, "DNS Error - Try again later\n", "nohost.invalid"))
        << journal[0];
    EXPECT_EQ(journal[1], notice(8, 9000, 4, "socket connect timeout", "nohost.invalid"));
    EXPECT_EQ(native()->getSocketByTag(4), nullptr);
}

// ---- stopping ----

TEST_F(NativeTransportTest, StoppingAConnectedThreadReportsNothingMore) {
    struct Way {
        const char* what;
        void (*stop)(int tag);
    };
    const Way ways[] = {
        {"through the manager", [](int tag) { CppSocketManage::Instance()->stopSocket(tag); }},
        {"on the thread itself", [](int tag) { CppSocketManage::Instance()->getSocketByTag(tag)->stopAndDestory(); }}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        journal.clear();
        PackageServer server;
        connect(server);
        way.stop(1);
        EXPECT_TRUE(server.waitClosed());
        ASSERT_TRUE(waitThreadsEnded());
        for (int i = 0; i < 3; ++i)
            tick();
        EXPECT_EQ(journal.size(), 1u);
        EXPECT_EQ(manager()->postedStateCount(), 0);
        EXPECT_EQ(native()->getSocketByTag(1), nullptr);
    }
    native()->stopSocket(7); // a tag without a thread: nothing
}

TEST_F(NativeTransportTest, AThreadStoppedWhileItsConnectFailsReportsNothing) {
    SocketThread* thread = new SocketThread("127.0.0.1", closedLoopbackPort(), 1, 3, false);
    thread->startThread();
    thread->stopAndDestory(); // it is retrying the refused connect for 2 s
    ASSERT_TRUE(waitThreadsEnded());
    tick();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(manager()->postedStateCount(), 0);
}

// The server's accept queue is full, so the thread's connect waits; it is stopped, then room is made and
// its connect succeeds: the thread closes that connection without reporting it.
TEST_F(NativeTransportTest, AThreadStoppedWhileItsConnectSucceedsReportsNothing) {
    PackageServer server(0);
    int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = PackageServer::loopbackAddress(server.port());
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    native()->newSocket("127.0.0.1", server.port(), 1, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // let its connect begin
    native()->stopSocket(1);
    ASSERT_TRUE(server.accept()); // the filler: room for the thread's connection
    ASSERT_TRUE(server.accept()); // the thread's, made once its SYN is sent again
    EXPECT_TRUE(server.waitClosed());
    ASSERT_TRUE(waitThreadsEnded());
    tick();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(manager()->postedStateCount(), 0);
    ::close(filler);
}

TEST_F(NativeTransportTest, ASecondNewSocketWithATagInUseStopsTheOlderThreadFirst) {
    PackageServer first, second;
    connect(first);
    connect(second);
    EXPECT_TRUE(first.waitClosed());
    ASSERT_TRUE(waitThreadsEnded(1));
    // The older thread's end left the newer entry alone, and the tag's commands go to the newer connection (the
    // older thread frees itself, so its address can come back for the newer one: the second server tells them apart).
    ASSERT_NE(native()->getSocketByTag(1), nullptr);
    CommandMessage message = request(4104, 1, 1, 7);
    native()->writeCmdIntoWriteBuffer(message);
    ASSERT_TRUE(second.receive(36));
    EXPECT_EQ(commandsOf(second.received()), std::vector<std::string>({"4104/1"}));
    for (int i = 0; i < 3; ++i)
        tick();
    // Each connection reported once, the stopped one nothing more.
    EXPECT_EQ(journal, std::vector<std::string>({notice(1, first.port(), 1, "socket connected"),
                                                 notice(1, second.port(), 1, "socket connected")}));
}

// ---- sending ----

TEST_F(NativeTransportTest, ACommandGoesOutInAPackageOfItsOwnTag) {
    PackageServer server;
    connect(server);
    CommandMessage otherTag = request(4104, 3, 2, 1); // tag 2 has no thread
    native()->writeCmdIntoWriteBuffer(otherTag);
    CommandMessage broken = request(4104, 5, 1, 1);
    broken.ReadInt();
    broken.ReadInt(); // a read past the end marks it bad
    native()->writeCmdIntoWriteBuffer(broken);
    CommandMessage mine = request(4104, 1, 1, 7);
    native()->writeCmdIntoWriteBuffer(mine);
    ASSERT_TRUE(server.receive(36));
    EXPECT_EQ(server.received(), packageHeader(36, 1) + commandHeader(4104, 1, 0, 4) + int32(7));
    EXPECT_TRUE(log.contains("===>检查指令,指令错误=-1,不写入")) << log.dump();
}

TEST_F(NativeTransportTest, CommandsQueuedBeforeTheSocketIsWritableGoOutInOnePackage) {
    PackageServer server;
    SocketThread* thread = new SocketThread("127.0.0.1", server.port(), 6, 5, false);
    CommandMessage a = request(4104, 1, 5, 1), b = request(4110, 3, 5, 2), other = request(4110, 5, 6, 3);
    thread->writeCmdIntoWriteBuffer(a);
    thread->writeCmdIntoWriteBuffer(other); // another tag: not sent
    thread->writeCmdIntoWriteBuffer(b);
    thread->startThread();
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(server.receive(64));
    EXPECT_EQ(server.received(),
              packageHeader(64, 2) + commandHeader(4104, 1, 0, 4) + int32(1) + commandHeader(4110, 3, 0, 4) + int32(2));
    thread->stopAndDestory();
    ASSERT_TRUE(waitThreadsEnded());
}

TEST_F(NativeTransportTest, AnOutgoingPackageAboveTheBufferIsDroppedAndTheConnectionGoesOn) {
    PackageServer server;
    SocketThread* thread = new SocketThread("127.0.0.1", server.port(), 6, 5, false);
    CommandMessage big(4104);
    big.PutAction(1);
    big.setTag(5);
    const std::string block(40000, 'x');
    big.WriteBinary(block.data(), static_cast<unsigned int>(block.size()));
    thread->writeCmdIntoWriteBuffer(big);
    thread->startThread();
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(waitUntil([&] { return log.contains("writeBuf.DataSize()>this->mMaxWriteBufSize"); }));
    CommandMessage small = request(4104, 3, 5, 9);
    thread->writeCmdIntoWriteBuffer(small);
    ASSERT_TRUE(server.receive(36));
    EXPECT_EQ(commandsOf(server.received()), std::vector<std::string>({"4104/3"}));
    thread->stopAndDestory();
    ASSERT_TRUE(waitThreadsEnded());
}

// ---- receiving ----

struct StreamCase {
    const char* what;
    Bytes stream;
    // Sent in pieces of this many bytes (0: at once).
    size_t piece;
    std::vector<std::string> queued;
};

TEST_F(NativeTransportTest, ReceivedPackagesAreReadExactlyAndQueuedWithTheTag) {
    const Bytes one = packageOf({commandHeader(4104, 2, 0, 4) + int32(5)});
    const Bytes longest = packageOf({commandHeader(4104, 6, 0, 32768 - 32) + zeros(32768 - 32)});
    const StreamCase cases[] = {
        {"three commands whose second is a heartbeat",
         packageOf({bareCommand(4104, 2), bareCommand(0, 0), bareCommand(4110, 4)}),
         0,
         {"4104/2 tag 1", "4110/4 tag 1"}},
        {"an 8-byte package followed at once by a package of one command", packageOf({}) + one, 0, {"4104/2 tag 1"}},
        {"packages of 8 and 32 bytes back to back, several times",
         packageOf({}) + one + packageOf({}) + packageOf({bareCommand(4110, 4)}) + one,
         0,
         {"4104/2 tag 1", "4110/4 tag 1", "4104/2 tag 1"}},
        {"a package arriving in pieces of three bytes",
         one + packageOf({bareCommand(4110, 4)}),
         3,
         {"4104/2 tag 1", "4110/4 tag 1"}},
        {"a package of the longest length", longest, 0, {"4104/6 tag 1"}},
        {"a package whose count says two while one command fits is dropped whole",
         packageHeader(32, 2) + bareCommand(4104, 8) + one,
         0,
         {"4104/2 tag 1"}},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        PackageServer server;
        connect(server);
        const Bytes stream = c.stream + kSentinel;
        if (c.piece)
            server.sendInPieces(stream, c.piece);
        else
            server.send(stream);
        std::vector<std::string> expected = c.queued;
        expected.push_back("4097/99 tag 1");
        EXPECT_EQ(takeQueued(static_cast<int>(expected.size())), expected);
        native()->stopSocket(1);
        ASSERT_TRUE(waitThreadsEnded());
    }
    EXPECT_TRUE(log.contains("---->检查读入的指令tag=1,指令为心跳包,不入栈")) << log.dump();
    EXPECT_TRUE(log.contains("----->检查读入的数据包,数据包有错误，丢弃")) << log.dump();
}

struct FramingCase {
    const char* what;
    Bytes lengthBytes;
    const char* logLine;
};

TEST_F(NativeTransportTest, ADeclaredLengthBelowEightOrAboveTheBufferEndsTheConnection) {
    const FramingCase cases[] = {
        {"40,000 bytes", {0x40, 0x9c, 0, 0}, "Socket  packet size 40000 is too large, close socket"},
        {"32,769 bytes", {0x01, 0x80, 0, 0}, "Socket  packet size 32769 is too large, close socket"},
        {"a zero word that is not zero", {0x20, 0, 1, 0}, "Socket  packet size 65568 is too large, close socket"},
        {"7 bytes", {7, 0, 0, 0}, "Socket  packet size 7 is too small, close socket"},
        {"4 bytes, the length field alone", {4, 0, 0, 0}, "Socket  packet size 4 is too small, close socket"},
        {"0 bytes", {0, 0, 0, 0}, "Socket  packet size 0 is too small, close socket"},
    };
    for (const FramingCase& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        log.clear();
        PackageServer server;
        connect(server);
        server.send(c.lengthBytes + zeros(40));
        EXPECT_TRUE(server.waitClosed());
        ASSERT_TRUE(hearNotices(2));
        EXPECT_EQ(journal[1], notice(2, server.port(), 1, "socket disconnected"));
        EXPECT_TRUE(log.contains(c.logLine)) << log.dump();
        ASSERT_TRUE(waitThreadsEnded());
        EXPECT_EQ(manager()->cmdVectorSize(), 0);
    }
}

// ---- time ----

// The pass that reads the rest of a package started after its first bytes came, so once the package is
// queued, a pass has seen the clock as it was set before the package was sent.
TEST_F(NativeTransportTest, AHeartbeatGoesOutAfterMoreThanFifteenSecondsWithoutSendingButNotForTagMinusOne) {
    for (int tag : {1, -1}) {
        SCOPED_TRACE(tag);
        journal.clear();
        setClock(kStart);
        PackageServer server;
        connect(server, tag);
        setClock(kStart + 16);
        server.send(packageOf({bareCommand(4104, 2)}));
        ASSERT_EQ(takeQueued(1).size(), 1u);
        CommandMessage sentinel(4097);
        sentinel.PutAction(99);
        sentinel.setTag(tag);
        native()->writeCmdIntoWriteBuffer(sentinel);
        ASSERT_TRUE(waitUntil([&] {
            server.receiveAvailable();
            std::vector<std::string> got = commandsOf(server.received());
            return !got.empty() && got.back() == "4097/99";
        }));
        std::vector<std::string> sent = commandsOf(server.received());
        if (tag == 1) {
            EXPECT_EQ(std::count(sent.begin(), sent.end(), "0/0"), 1) << ::testing::PrintToString(sent);
            // In a package of its own, it is the 32-byte heartbeat package.
            const Bytes& bytes = server.received();
            if (bytes.size() == 64) {
                EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 32), kHeartbeat);
            }
        } else {
            EXPECT_EQ(sent, std::vector<std::string>({"4097/99"}));
        }
        native()->stopSocket(tag);
        ASSERT_TRUE(waitThreadsEnded());
    }
}

TEST_F(NativeTransportTest, SeventySecondsWithoutInputEndTheConnection) {
    PackageServer server;
    connect(server);
    // Input at 60 s keeps it: at 71 s it is still there.
    inputAt(server, 60, 2);
    inputAt(server, 71, 4);
    // More than 70 s after the last input it ends.
    setClock(kStart + 142);
    expectEndedBySilence(server);
}

// The server stays silent after its input at 60 s while the client sends at 100 s: the silence is counted from
// the last input, not from the last send. At 130 s the connection is seen open (a pass that began at 130 s has
// found it within the limit, since another pass began after it), and at 131 s it ends.
TEST_F(NativeTransportTest, SilenceIsCountedFromTheLastInputWhileTheClientSends) {
    PackageServer server;
    connect(server);
    inputAt(server, 60, 2);
    // Sent by a pass at 100 s: one began there before the command was written.
    setClock(kStart + 100);
    ASSERT_TRUE(waitUntil([] { return clockReads() >= 1; }));
    CommandMessage message = request(4104, 1, 1, 100);
    native()->writeCmdIntoWriteBuffer(message);
    std::vector<int32_t> numbers;
    ASSERT_TRUE(waitUntil([&] {
        server.receiveAvailable(10);
        numbers.clear();
        appendNumbers(server.received(), 0, numbers);
        return !numbers.empty();
    }));
    EXPECT_EQ(numbers, std::vector<int32_t>({100}));

    setClock(kStart + 130);
    ASSERT_TRUE(waitUntil([] { return clockReads() >= 2; }));
    server.receiveAvailable(10);
    EXPECT_FALSE(server.closed());
    setClock(kStart + 131);
    expectEndedBySilence(server);
}

// 10,000 numbered commands are written from one thread while the socket thread copies them out of its package
// and the server reads them: every number arrives once, in order. The writer keeps at most 200 commands
// written and not yet read, far below what the write buffer takes between two copies; the server answers each
// read with an empty package, so that a socket thread waiting for input wakes for what was written meanwhile.
TEST_F(NativeTransportTest, CommandsWrittenWhileTheThreadSendsArriveEachOnceInOrder) {
    const int32_t kCommands = 10000;
    const int32_t kWindow = 200;
    PackageServer server;
    connect(server);
    std::atomic<int32_t> read{0};
    std::atomic<bool> serverDone{false};
    std::thread writer([&] {
        for (int32_t n = 0; n < kCommands; ++n) {
            while (n - read.load() >= kWindow && !serverDone.load())
                std::this_thread::yield();
            if (serverDone.load()) return;
            CommandMessage message = request(4104, 1, 1, n);
            native()->writeCmdIntoWriteBuffer(message);
        }
    });
    std::vector<int32_t> numbers;
    size_t parsed = 0, seen = 0;
    // Gives up once nothing has arrived for 10 s.
    auto quietSince = std::chrono::steady_clock::now();
    while (numbers.size() < static_cast<size_t>(kCommands) && parsed != std::string::npos && !server.closed() &&
           std::chrono::steady_clock::now() - quietSince < std::chrono::seconds(10)) {
        server.receiveAvailable(10);
        if (server.received().size() == seen) continue;
        seen = server.received().size();
        quietSince = std::chrono::steady_clock::now();
        parsed = appendNumbers(server.received(), parsed, numbers);
        read.store(static_cast<int32_t>(numbers.size()));
        server.send(packageOf({}));
    }
    serverDone.store(true);
    writer.join();
    EXPECT_EQ(numbers.size(), static_cast<size_t>(kCommands));
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != static_cast<int32_t>(i)) {
            ADD_FAILURE() << "arrived in place " << i << ": " << numbers[i];
            break;
        }
    }
    EXPECT_FALSE(log.contains("writeBuf.DataSize()>this->mMaxWriteBufSize"));
}

// ---- the alternative framing (never switched on) ----

TEST(SocketThreadFraming, TheFirstPackageFollowsThePrefixAndTheRestCarryABigEndianLength) {
    const Bytes package = packageOf({bareCommand(4104, 1)});
    _txPackageHeader header;
    header.serverId = 7;
    Bytes buffer = package + zeros(64);
    ASSERT_EQ(SocketThread::FrameTXPackage(buffer.data(), 32, static_cast<int>(buffer.size()), &header), 49);
    const Bytes prefix = {0x00, 0x31, 0x01, 0x00, 0x00, 0x00, 0x00, 0x08, 0x59,
                          0x00, 0x01, 0x86, 0xa5, 0x00, 0x07, 0x00, 0x00};
    const Bytes framed = prefix + Bytes({0x00, 0x1e}) + Bytes(package.begin() + 2, package.end());
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 49), framed);
    EXPECT_EQ(header.totalLength, 49);

    Bytes later = package;
    ASSERT_EQ(SocketThread::FrameTXPackage(later.data(), 32, 32, nullptr), 32);
    EXPECT_EQ(later, Bytes({0x00, 0x20}) + Bytes(package.begin() + 2, package.end()));
}

TEST(SocketThreadFraming, TheRecordsTextJoinsThePrefixAndWhatDoesNotFitIsRefused) {
    const Bytes package = packageOf({});
    _txPackageHeader header;
    header.text = "ab";
    Bytes buffer = package + zeros(19);
    ASSERT_EQ(SocketThread::FrameTXPackage(buffer.data(), 8, static_cast<int>(buffer.size()), &header), 27);
    EXPECT_EQ(Bytes(buffer.begin() + 15, buffer.begin() + 21), Bytes({0x00, 'a', 'b', 0x00, 0x00, 0x06}));
    Bytes tight = package + zeros(18);
    EXPECT_EQ(SocketThread::FrameTXPackage(tight.data(), 8, static_cast<int>(tight.size()), &header), -1);
    EXPECT_EQ(SocketThread::FrameTXPackage(tight.data(), 7, static_cast<int>(tight.size()), nullptr), -1);
}

// ---- splitting a received package, without a socket ----

TEST_F(NativeTransportTest, TooFewBytesForAPackageAreDroppedWithTheBadPackageLine) {
    Bytes bytes = {8, 0, 0, 0, 0};
    native()->readBufferFromSocketBuffer(reinterpret_cast<char*>(bytes.data()), 5, 1);
    EXPECT_EQ(manager()->cmdVectorSize(), 0);
    EXPECT_TRUE(log.contains("----->检查读入的数据包,数据包有错误，丢弃")) << log.dump();
    Bytes good = packageOf({bareCommand(4104, 2)});
    native()->readBufferFromSocketBuffer(reinterpret_cast<char*>(good.data()), static_cast<int>(good.size()), 9);
    EXPECT_EQ(takeQueued(1), std::vector<std::string>({"4104/2 tag 9"}));
}

} // namespace
