/*
 * Drives the socket manager and its Java transport together, mostly with a recording shell in
 * place of a network. Requests going down are kept as calls by ShellRecorder, while
 * ShellSocketThread plays the shell's callbacks coming up. Received commands and connection states
 * wait until a tick on the manual clock hands them to the recording module, which writes them to
 * the journal. Callbacks have an effect only after a connection was requested. The last test uses
 * the shell's own class and real loopback servers instead.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <netinet/in.h>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/JAVASocketManage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "Tests/Framework/NetworkFramework/SocketConn/RecordingDelegate.h"
#include "Tests/Framework/NetworkFramework/SocketConn/WireBytes.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/ShellClassSwap.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/ShellSocketThread.h"

using testing_support::EngineDriver;
using testing_support::JvmFixture;
using testing_support::LogCapture;
using testing_support::LoopbackServer;
using testing_support::RecordedCall;
using testing_support::ShellClassSwap;
using testing_support::ShellRecorder;
using testing_support::ShellSocketThread;

namespace {

// Total 32 and count 1, followed by a command header of zeros: the bytes of a package holding one
// default CommandMessage.
const Bytes kHeartbeat = Bytes({0x20, 0, 0, 0, 1, 0, 0, 0}) + zeros(24);

// Least significant byte first. The cast to unsigned keeps the shifts free of sign extension: 1000
// gives E8 03 00 00 and -1 gives four FF bytes.
Bytes int32(int32_t v) {
    Bytes b;
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

// A command's wire bytes with an int32 body.
Bytes command(uint16_t group, uint16_t action, int32_t body) {
    return commandHeader(group, action, 0, 4) + int32(body);
}

// The count is passed separately, so a test can make it disagree with the commands. The total is
// cut to 16 bits, so the commands may take at most 65527 bytes.
Bytes package(uint32_t count, const Bytes& commands) {
    return packageHeader(static_cast<uint16_t>(8 + commands.size()), count) + commands;
}

// The socket manager and the transport fresh, ticking on the manual clock, with the recording shell and one
// recording module "A"; LOGIN_PORT is 8000.
class ShellSocketTest : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        // The singletons outlive a test, so they are dropped here as well as in TearDown; the
        // manager used below is then a new one with an empty queue.
        JAVASocketManage::purgeInstance();
        SocketManage::purgeInstance();
        CGamePlayer::Destroy();
        CAutoLoginModule::DestoryIntance();
        isDisconnected = false;
        // Decides the connection type the modules are told: a connection to this port is reported
        // as type 0, one to another port as type 1. It is set for each test because one of them
        // changes it.
        LOGIN_PORT = 8000;
        ShellRecorder::clear();
        manager()->startSchedule();
        module.IntoDealNetCommand();
    }
    void TearDown() override {
        SocketManage::purgeInstance();
        JAVASocketManage::purgeInstance();
        CGamePlayer::Destroy();
        CAutoLoginModule::DestoryIntance();
        isDisconnected = false;
        ShellRecorder::clear();
    }
    // Fetched anew on each use, so no pointer is kept across a purge.
    static SocketManage* manager() { return SocketManage::Instance(); }
    // Connects to 127.0.0.1:8000 through the recording shell and lets the shell report the connection.
    void connect() {
        manager()->initConnArgument();
        manager()->newSocket("127.0.0.1", 8000, 0, false);
        // No tick follows, so the connected state is still waiting for the modules when this
        // returns.
        ShellSocketThread::socketConnected();
    }
    std::string tickAndTake() {
        // The journal is never cleared; remembering its length separates this tick's entries from
        // earlier ones. Two entries come back as "A 4104/2; A 4110/4", none as "-".
        const size_t before = journal.size();
        driver.frame(SocketManage::kTickInterval);
        std::string gained;
        for (size_t i = before; i < journal.size(); ++i)
            gained += (gained.empty() ? "" : "; ") + journal[i];
        return gained.empty() ? "-" : gained;
    }
    // What the queue holds, as "group/action", emptying it.
    std::vector<std::string> takeQueue() {
        std::vector<std::string> queued;
        // popCmd hands over ownership, so each message is deleted here; a null pointer marks the
        // empty queue.
        while (CommandMessage* message = manager()->popCmd()) {
            queued.push_back(std::to_string(message->Cmd()) + "/" + std::to_string(message->Action()));
            delete message;
        }
        return queued;
    }

    LogCapture log;
    EngineDriver driver;
    // Must stay declared before the module, which writes into it: members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> journal;
    RecordingDelegate module{"A", journal};
};

TEST_F(ShellSocketTest, DispatchRoundTripThroughTheRecordingShell) {
    CGamePlayer::GetInstance()->SetInGame();

    // 1. connecting asks the shell to connect; the tag stays with the library
    manager()->initConnArgument();
    manager()->newSocket("127.0.0.1", 8000, 0, false);
    EXPECT_EQ(ShellRecorder::lines(), std::vector<std::string>({"connect(\"127.0.0.1\", 8000)"}));
    EXPECT_TRUE(log.hasLine("call function connect")) << log.dump();
    EXPECT_TRUE(log.hasLine("Success to find class of com/vondu/socket/StaticMethod"));
    EXPECT_TRUE(log.hasLine("Success to find method: connect"));

    // 2. the shell's connection gets the heartbeat at once and reaches the modules on the next tick
    ShellRecorder::clear();
    ShellSocketThread::socketConnected();
    // Checked before a tick has run, which shows that the heartbeat does not wait for the
    // dispatch.
    std::vector<RecordedCall> heartbeat = ShellRecorder::callsOf("setHeartbeatPackage");
    ASSERT_EQ(heartbeat.size(), 1u);
    EXPECT_EQ(heartbeat[0].bytes, kHeartbeat);
    EXPECT_EQ(manager()->getConnFlag(), SocketManage::CONN_CONNECTED);
    // The entry names the state, the connection type, host and port, the tag and the text. Type 0
    // follows from port 8000 being LOGIN_PORT.
    EXPECT_EQ(tickAndTake(), "A state 1 type 0 127.0.0.1:8000 tag 0 javasocket connected");

    // 3. a request goes to the shell as one package
    CommandMessage* request = manager()->getCmdWithTag(0);
    request->PutCmd(4104);
    request->PutAction(1);
    request->WriteInt(1000);
    manager()->writeCmdIntoWriteBuffer(*request);
    std::vector<RecordedCall> sent = ShellRecorder::callsOf("sendByteMsg");
    ASSERT_EQ(sent.size(), 1u);
    // 8 bytes of package header, 24 of command header and 4 for the integer.
    EXPECT_EQ(sent[0].bytes.size(), 36u);
    EXPECT_EQ(sent[0].bytes, package(1, command(4104, 1, 1000)));

    // 4. one package of three commands and a heartbeat: one tick, in order, the heartbeat never seen
    int firstBody = 0;
    // Reads the body during the callback, so the value 77 checked below proves that the body
    // reached the module along with the header.
    module.onCommand = [&firstBody](CommandMessage* m) {
        if (m->Cmd() == 4104) firstBody = m->ReadInt();
    };
    ShellSocketThread::receiveMsg(package(4, command(4104, 2, 77) + commandHeader(0, 0, 0, 0) + command(4110, 4, 1) +
                                                 command(4097, 2, 2)));
    // Four commands came in and three are queued: the heartbeat is dropped on receipt, not at
    // dispatch.
    EXPECT_EQ(manager()->cmdVectorSize(), 3);
    EXPECT_EQ(tickAndTake(), "A 4104/2; A 4110/4; A 4097/2");
    EXPECT_EQ(firstBody, 77);
    EXPECT_EQ(tickAndTake(), "-");

    // 5. a bad package queues nothing
    ShellSocketThread::receiveMsg(package(2, command(4104, 2, 1)));
    EXPECT_EQ(log.count("received bad pkg "), 1) << log.dump();
    // The one complete command in the package is not queued either; a package that fails the check
    // is dropped as a whole.
    EXPECT_EQ(manager()->cmdVectorSize(), 0);

    // 6. the loss reaches the modules on the next tick and the controller
    ShellSocketThread::socketDisconnected();
    // The callback alone must not raise the flag; the loss takes effect with the tick.
    EXPECT_FALSE(isDisconnected);
    EXPECT_EQ(tickAndTake(), "A state 2 type 0 127.0.0.1:8000 tag 0 javasocket disconnected");
    // The flag is raised, or the controller's schedule, which runs in the frames after the dispatch, has
    // already taken it over and started the reconnect.
    EXPECT_TRUE(isDisconnected || CAutoLoginModule::GetInstance()->isAutoLogin());
}

struct Delivery {
    const char* what;
    Bytes bytes;
    int size; // -1: the bytes' count
    std::vector<std::string> queued;
    // Kept apart from the queue's content because a delivery can queue nothing without being
    // reported as bad, as the lone heartbeat and the 5 bytes do.
    bool bad;
};

TEST_F(ShellSocketTest, ReceivedDeliveriesAreCheckedAndSplit) {
    connect();
    const Bytes one = package(1, command(4104, 2, 5));
    // Four body bytes are present while the length field claims 0xFFFFFFFF; adding 24 to that in
    // 32 bits would wrap to 23 and look harmless.
    Bytes hugeBody = package(1, commandHeader(4104, 2, 0, 0xFFFFFFFFu) + int32(5));
    // The size given by the shell is only an upper bound. With 500 for a 36-byte array the 36
    // bytes are read and the command is queued; with 35 the package's own total of 36 exceeds what
    // arrived, so it is bad.
    const Delivery cases[] = {
        {"three commands, in order",
         package(3, command(4104, 2, 1) + command(4110, 4, 2) + command(4097, 2, 3)),
         -1,
         {"4104/2", "4110/4", "4097/2"},
         false},
        {"only a heartbeat", kHeartbeat, -1, {}, false},
        {"a count of 2 with one command", package(2, command(4104, 2, 1)), -1, {}, true},
        {"5 bytes", Bytes({5, 0, 0, 0, 0}), -1, {}, false},
        {"a size beyond the array reads the array only", one, 500, {"4104/2"}, false},
        {"a size short of the package cuts it", one, static_cast<int>(one.size()) - 1, {}, true},
        {"a body length past the package", hugeBody, -1, {}, true},
        {"a total length past the bytes", packageHeader(200, 1) + command(4104, 2, 1), -1, {}, true},
        {"an empty package", packageHeader(8, 0), -1, {}, false},
    };
    for (const Delivery& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is shared by all cases, so it is emptied to keep the count below to one
        // delivery; takeQueue does the same for the queue.
        log.clear();
        ShellSocketThread::receiveMsg(c.bytes, c.size < 0 ? static_cast<int>(c.bytes.size()) : c.size);
        EXPECT_EQ(takeQueue(), c.queued);
        EXPECT_EQ(log.count("received bad pkg "), c.bad ? 1 : 0) << log.dump();
    }
}

TEST_F(ShellSocketTest, ReceiptsAreLoggedWithThirtyTwoBitsOfTheAddressAndEachQueuedCommand) {
    connect();
    ShellSocketThread::receiveMsg(package(1, command(4104, 2, 1)));
    // Up to eight hexadecimal digits are 32 bits, so a longer address does not match. 36 is the
    // size of the whole package, not of the body.
    const std::regex line("buf =[0-9a-f]{1,8} length= 36");
    int matching = 0;
    for (const auto& l : log.lines())
        if (std::regex_match(l.text, line)) ++matching;
    EXPECT_EQ(matching, 1) << log.dump();
    // The log prints the command in hexadecimal: 4104 is 0x1008.
    EXPECT_TRUE(log.hasLine("Javasocket received CommandMessage: cmd=1008, action=2")) << log.dump();
}

TEST_F(ShellSocketTest, DeliveriesWithoutBytesAreIgnored) {
    connect();
    // The bytes form a valid package, so the size alone makes the delivery be ignored, and that
    // happens before the receipt is logged.
    for (int size : {0, -3}) {
        ShellSocketThread::receiveMsg(package(1, command(4104, 2, 1)), size);
        EXPECT_EQ(manager()->cmdVectorSize(), 0);
    }
    EXPECT_EQ(log.count("buf ="), 0) << log.dump();
}

TEST_F(ShellSocketTest, EveryConnectionHandsTheShellTheSameHeartbeat) {
    manager()->initConnArgument();
    manager()->newSocket("127.0.0.1", 8000, 5, false);
    ShellSocketThread::socketConnected();
    ShellSocketThread::socketDisconnected();
    // Host aside, this connection differs from the first in port and tag, and neither may leave a
    // trace in the heartbeat.
    manager()->newSocket("127.0.0.1", 9000, 0, false);
    ShellSocketThread::socketConnected();
    std::vector<RecordedCall> heartbeats = ShellRecorder::callsOf("setHeartbeatPackage");
    ASSERT_EQ(heartbeats.size(), 2u);
    EXPECT_EQ(heartbeats[0].bytes, kHeartbeat);
    EXPECT_EQ(heartbeats[1].bytes, kHeartbeat);
}

TEST_F(ShellSocketTest, CallbacksBeforeAnyConnectionRequestDoNothing) {
    ShellSocketThread::socketConnected();
    ShellSocketThread::receiveMsg(package(1, command(4104, 2, 1)));
    ShellSocketThread::socketDisconnected();
    // No connection was requested, so the state must not move, and the well-formed package must
    // not reach the queue.
    EXPECT_EQ(manager()->getConnFlag(), SocketManage::CONN_NONE);
    EXPECT_EQ(manager()->cmdVectorSize(), 0);
    EXPECT_TRUE(ShellRecorder::lines().empty());
    EXPECT_EQ(tickAndTake(), "-");
}

TEST_F(ShellSocketTest, StoppingAsksTheShellToDisconnect) {
    connect();
    // Drops the connect and heartbeat calls, so the list below can be compared as a whole.
    ShellRecorder::clear();
    manager()->stopSocket(3);
    EXPECT_EQ(ShellRecorder::lines(), std::vector<std::string>({"DisconnectSocket()"}));
}

// The hexadecimal line of the send log: what was logged under the tag "main" in lower-case pairs.
std::string sentHexLine(const LogCapture& log) {
    const std::regex hex("([0-9a-f]{2} )+");
    for (const auto& l : log.lines())
        if (l.tag == "main" && std::regex_match(l.text, hex)) return l.text;
    return "";
}

std::string hexOf(const Bytes& bytes) {
    std::string out;
    // Two digits, a space and the terminator fill the four characters exactly.
    char pair[4];
    for (unsigned char b : bytes) {
        std::snprintf(pair, sizeof pair, "%02x ", b);
        out += pair;
    }
    return out;
}

TEST_F(ShellSocketTest, TheSendLogShowsTheHeadersButNeverTheBody) {
    CommandMessage message(4097);
    message.PutAction(1);
    const std::string secret(40, '\xab');
    message.WriteBinary(secret.data(), static_cast<unsigned int>(secret.size()));
    manager()->writeCmdIntoWriteBuffer(message);
    // Only the two headers, 32 bytes, though the total says 74: the body's 42 bytes are a two-byte
    // length and the 40 secret ones.
    const Bytes wire = packageHeader(8 + 24 + 42, 1) + commandHeader(4097, 1, 0, 42);
    EXPECT_EQ(sentHexLine(log), hexOf(wire)) << log.dump();
    // The shell still gets all 74 bytes; only the log is cut short.
    EXPECT_EQ(ShellRecorder::callsOf("sendByteMsg").at(0).bytes.size(), 74u);

    log.clear();
    // Three bytes are fewer than the headers take, so all of them are shown.
    JAVASocketManage::Instance()->sendSocketBuf("abc", 3);
    EXPECT_EQ(sentHexLine(log), "61 62 63 ") << log.dump();
}

// ---- the shell's own stand-in (Shell/java) ----

// Waits (up to a generous limit) for the shell's socket thread to report.
bool waitFor(const std::function<bool()>& done) {
    // Sleeps a millisecond between checks, giving up after 20000 rounds, which is 20 seconds or
    // more. The condition is tested once more afterwards, so a change during the last sleep still
    // counts.
    for (int i = 0; i < 20000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

TEST_F(ShellSocketTest, TheShellStandInReportsARequestedCloseBeforeTheNextConnection) {
    LoopbackServer login, gateway;
    // Makes the login server's connection type 0, while the gateway, listening on another port, is
    // reported as type 1.
    LOGIN_PORT = login.port();
    ShellClassSwap swap;
    // From here on requests reach the shell's own class instead of the recorder, so connections
    // are real and reported from another thread; that is why the test polls before it ticks.
    swap.fromShellJar("com/vondu/socket/StaticMethod");
    auto connected = [] { return manager()->getConnFlag() == SocketManage::CONN_CONNECTED; };

    manager()->initConnArgument();
    manager()->newSocket("127.0.0.1", login.port(), 0, false);
    ASSERT_TRUE(waitFor(connected));
    const std::string at = " 127.0.0.1:";
    EXPECT_EQ(tickAndTake(), "A state 1 type 0" + at + std::to_string(login.port()) + " tag 0 javasocket connected");

    // From the login server to the gateway: the old connection's close must not read as a lost gateway.
    manager()->stopSocket(0);
    manager()->initConnArgument();
    manager()->newSocket("127.0.0.1", gateway.port(), 0, false);
    ASSERT_TRUE(waitFor(connected));
    // Comparing the whole tick's text shows that no state 2 entry for the login server comes
    // before this one, and the empty tick after it shows that none trails behind.
    EXPECT_EQ(tickAndTake(), "A state 1 type 1" + at + std::to_string(gateway.port()) + " tag 0 javasocket connected");
    EXPECT_EQ(tickAndTake(), "-");

    manager()->stopSocket(0);
    // With no new connection following, the same stop request is reported to the modules as state
    // 2.
    ASSERT_TRUE(waitFor([] { return manager()->getConnFlag() == SocketManage::CONN_DISCONNECTED; }));
    EXPECT_EQ(tickAndTake(),
              "A state 2 type 1" + at + std::to_string(gateway.port()) + " tag 0 javasocket disconnected");
}

} // namespace
