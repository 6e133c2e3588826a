// The desktop shell's socket class (com.vondu.socket.StaticMethod of the shell's jar) against a loopback server,
// through the library's socket manager: framing of what arrives (lengths below 8 dropped, the stream moving on),
// sending, the heartbeat on the shell's own schedule, and the reports of a lost connection.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/JAVASocketManage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/Framework/NetworkFramework/SocketConn/WireBytes.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/ShellClassSwap.h"

using testing_support::EngineDriver;
using testing_support::JvmFixture;
using testing_support::LogCapture;
using testing_support::LoopbackServer;
using testing_support::ShellClassSwap;

namespace {

const Bytes kHeartbeat = Bytes({0x20, 0, 0, 0, 1, 0, 0, 0}) + zeros(24);

Bytes command(uint16_t group, uint16_t action, int32_t body) {
    Bytes b = commandHeader(group, action, 0, 4);
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(static_cast<uint32_t>(body) >> (8 * i)));
    return b;
}

Bytes package(uint32_t count, const Bytes& commands) {
    return packageHeader(static_cast<uint16_t>(8 + commands.size()), count) + commands;
}

bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 20000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// The socket manager fresh, on the manual clock, with the shell's own StaticMethod.
class DesktopShellSocketTest : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        JAVASocketManage::purgeInstance();
        SocketManage::purgeInstance();
        CGamePlayer::Destroy();
        CAutoLoginModule::DestoryIntance();
        isDisconnected = false;
        LOGIN_PORT = 1; // every test port counts as a game server's
        swap.fromShellJar("com/vondu/socket/StaticMethod");
        setHeartbeatSeconds(15);
    }
    void TearDown() override {
        if (manager()->getConnFlag() == SocketManage::CONN_CONNECTED) {
            manager()->stopSocket(0);
            waitFor([] { return manager()->getConnFlag() == SocketManage::CONN_DISCONNECTED; });
        }
        // The flag is set before the report that set it has returned (its latch and unlock follow): the socket
        // manager goes only once the shell's socket thread is out of the library. Taking the latch's lock then
        // (initConnArgument) shows that order to a thread checker, which cannot see the JVM's own hand-over.
        waitForTheShellSocketThread();
        manager()->initConnArgument();
        setHeartbeatSeconds(15);
        SocketManage::purgeInstance();
        JAVASocketManage::purgeInstance();
        CGamePlayer::Destroy();
        CAutoLoginModule::DestoryIntance();
        isDisconnected = false;
    }
    static SocketManage* manager() { return SocketManage::Instance(); }
    // Returns once the shell's socket thread has finished the task it was running: the thread runs its tasks in
    // order, so a task handed to it now has run only after that one returned. The task is an unstarted
    // java.lang.Thread, a Runnable that does nothing.
    static void waitForTheShellSocketThread() {
        JNIEnv* e = env();
        jclass statics = JniHelper::findClass(e, "com/vondu/socket/StaticMethod");
        ASSERT_NE(statics, nullptr);
        jfieldID field =
            e->GetStaticFieldID(statics, "SOCKET_THREAD", "Ljava/util/concurrent/ScheduledThreadPoolExecutor;");
        if (!field) takeException(e);
        ASSERT_NE(field, nullptr);
        jobject executor = e->GetStaticObjectField(statics, field);
        jclass executors = e->FindClass("java/util/concurrent/ScheduledThreadPoolExecutor");
        jclass threads = e->FindClass("java/lang/Thread");
        jclass futures = e->FindClass("java/util/concurrent/Future");
        jobject nothing = e->NewObject(threads, e->GetMethodID(threads, "<init>", "()V"));
        jobject future = e->CallObjectMethod(
            executor, e->GetMethodID(executors, "submit", "(Ljava/lang/Runnable;)Ljava/util/concurrent/Future;"),
            nothing);
        jobject done = nullptr;
        if (!takeException(e) && future)
            done = e->CallObjectMethod(future, e->GetMethodID(futures, "get", "()Ljava/lang/Object;"));
        EXPECT_FALSE(takeException(e));
        EXPECT_NE(future, nullptr);
        for (jobject ref : {static_cast<jobject>(statics), executor, static_cast<jobject>(executors),
                            static_cast<jobject>(threads), static_cast<jobject>(futures), nothing, future, done})
            if (ref) e->DeleteLocalRef(ref);
    }
    static void setHeartbeatSeconds(double seconds) {
        JNIEnv* e = env();
        jclass settings = JniHelper::findClass(e, "com/quenbrok/tarnwickHD/ShellSettings");
        ASSERT_NE(settings, nullptr);
        e->SetStaticDoubleField(settings, e->GetStaticFieldID(settings, "heartbeatSeconds", "D"), seconds);
        e->DeleteLocalRef(settings);
    }
    void connect(LoopbackServer& server) {
        manager()->initConnArgument();
        manager()->newSocket("127.0.0.1", server.port(), 0, false);
        ASSERT_TRUE(server.accept());
        ASSERT_TRUE(waitFor([] { return manager()->getConnFlag() == SocketManage::CONN_CONNECTED; }));
    }
    std::vector<std::string> queued() {
        std::vector<std::string> out;
        while (CommandMessage* message = manager()->popCmd()) {
            out.push_back(std::to_string(message->Cmd()) + "/" + std::to_string(message->Action()));
            delete message;
        }
        return out;
    }
    static size_t count(const LogCapture& log, const std::string& part) {
        size_t n = 0;
        for (const auto& line : log.lines())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }

    LogCapture log;
    EngineDriver driver;
    ShellClassSwap swap;
};

TEST_F(DesktopShellSocketTest, WholePackagesArriveAndShortLengthsAreDroppedWithoutLosingTheStream) {
    LoopbackServer server;
    connect(server);
    Bytes stream = package(1, command(4100, 2, 7));
    stream = stream + Bytes{0x03, 0x00, 0xAA};             // length 3: three bytes dropped
    stream = stream + Bytes{0x00, 0x00};                   // length 0: the two length bytes dropped
    stream = stream + Bytes{0x07, 0x00, 1, 2, 3, 4, 5};    // length 7: seven bytes dropped
    stream = stream + Bytes{0x01, 0x00};                   // length 1: two bytes dropped
    stream = stream + package(2, command(4104, 2, 8));      // a count above what fits: the library drops it
    stream = stream + package(2, command(4114, 21, 9) + command(4113, 6, 10));
    ASSERT_TRUE(server.send(stream));
    std::vector<std::string> got;
    ASSERT_TRUE(waitFor([&] {
        for (const auto& q : queued()) got.push_back(q);
        return got.size() >= 3;
    }));
    EXPECT_EQ(got, (std::vector<std::string>{"4100/2", "4114/21", "4113/6"}));
    EXPECT_EQ(count(log, "which names no package"), 4u);
    EXPECT_EQ(count(log, "received bad pkg"), 1u);
    EXPECT_EQ(manager()->getConnFlag(), SocketManage::CONN_CONNECTED);
}

TEST_F(DesktopShellSocketTest, SentPackagesAndTheHeartbeatReachTheServer) {
    setHeartbeatSeconds(0.2);
    LoopbackServer server;
    connect(server);
    // Nothing is sent: the heartbeat the library handed over goes out on the shell's schedule.
    EXPECT_EQ(server.receive(kHeartbeat.size()), kHeartbeat);
    setHeartbeatSeconds(15);
    CommandMessage message(4104);
    message.PutAction(1);
    message.WriteInt(10001);
    manager()->writeCmdIntoWriteBuffer(message);
    // Heartbeats already due may come first; then the package of the command.
    Bytes head = server.receive(8);
    while (head == Bytes(kHeartbeat.begin(), kHeartbeat.begin() + 8)) {
        server.receive(24);
        head = server.receive(8);
    }
    EXPECT_EQ(head, packageHeader(8 + 28, 1));
    EXPECT_EQ(server.receive(28), command(4104, 1, 10001));
}

TEST_F(DesktopShellSocketTest, AServerThatGoesAwayIsReportedAsADisconnectionOnce) {
    LoopbackServer server;
    connect(server);
    ASSERT_TRUE(server.send(Bytes{0x20, 0x00, 0x01})); // the stream ends inside a package
    server.closeClient();
    ASSERT_TRUE(waitFor([] { return manager()->getConnFlag() == SocketManage::CONN_DISCONNECTED; }));
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(waitFor([&] { return count(log, "the stream ended inside a package") == 1; }));
    // A new connection afterwards works.
    LoopbackServer again;
    connect(again);
    ASSERT_TRUE(again.send(package(1, command(4100, 2, 1))));
    std::vector<std::string> got;
    ASSERT_TRUE(waitFor([&] {
        for (const auto& q : queued()) got.push_back(q);
        return !got.empty();
    }));
    EXPECT_EQ(got, std::vector<std::string>{"4100/2"});
}

TEST_F(DesktopShellSocketTest, OnlyLoopbackAddressesAreReached) {
    manager()->initConnArgument();
    manager()->newSocket("192.0.2.1", 80, 0, false); // a documentation address, never loopback
    ASSERT_TRUE(waitFor([] { return manager()->getConnFlag() == SocketManage::CONN_DISCONNECTED; }));
    EXPECT_EQ(count(log, "refused: the desktop host reaches loopback addresses only"), 1u);
}

} // namespace
