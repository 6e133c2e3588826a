// The main road in this process, against the development game server in its own: the library launched by the
// renderer's first surface with the development assets, the shell's own socket, activity and store classes
// (Shell/java: real TCP), the login screens touched as scripts/main-road.script touches them, and the engine's
// clock driven by hand, so the reconnect's timing can be read tick by tick. In order: malformed packages from
// the server after the city's profile answer are dropped whole; the server is killed in the city and comes
// back before the second try, which logs in and enters the game again; that server sends intact packages with
// hostile values, each handled without a sanitizer report while frames run on and the city stays, then cuts a
// package short and closes, and the client logs in again on it and takes its hostile city snapshot; killed once
// more, two tries fail and the alert follows. The servers listen on ports the test holds for the whole run, so
// that between two servers no other program can take them and a try meets a refused connection, whatever else
// runs on the machine. The application launches once per process, so the run is one test.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BuildSecrets.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/FileUtils.h"
#include "Engine/GLView.h"
#include "Engine/NodeDump.h"
#include "Engine/Scene.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/Support/DevServerProcess.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/Sanitizers.h"
#include "Tests/Support/ShellClassSwap.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/AssetBuilder.h"

using namespace engine;
using namespace testing_support;

namespace {

constexpr double kFrame = 1.0 / 30;
const char kBusyText[] = "text=\"登录中,请稍等...\"";
const char kLostAlert[] = "网络断开,请重新登录!";

// Three loopback ports bound with address reuse and never listened on, for as long as it lives. The test's
// server, which binds with address reuse too, listens on them beside it; while none does, a connection to one is
// refused, and the system gives none of them to another program asking for a free port.
class HeldPorts {
public:
    HeldPorts() {
        int* ports[] = {&m_ports.http, &m_ports.login, &m_ports.gateway};
        for (int i = 0; i < 3; ++i) {
            m_fds[i] = ::socket(AF_INET, SOCK_STREAM, 0);
            const int on = 1;
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof address;
            if (m_fds[i] < 0 || ::setsockopt(m_fds[i], SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
                ::bind(m_fds[i], reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                ::getsockname(m_fds[i], reinterpret_cast<sockaddr*>(&address), &length) != 0)
                return;
            *ports[i] = ntohs(address.sin_port);
        }
    }
    ~HeldPorts() {
        for (int fd : m_fds)
            if (fd >= 0) ::close(fd);
    }
    HeldPorts(const HeldPorts&) = delete;
    HeldPorts& operator=(const HeldPorts&) = delete;
    bool held() const { return m_ports.http > 0 && m_ports.login > 0 && m_ports.gateway > 0; }
    // The options that put a server on them.
    std::vector<std::string> serverOptions() const { return DevServerProcess::samePorts(m_ports); }

private:
    int m_fds[3] = {-1, -1, -1};
    DevServerPorts m_ports;
};

class ReconnectTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        m_root = FileUtils::shared()->getResourceRoot();
        m_writable = FileUtils::shared()->getWritablePath();
        for (const char* name : {"com/vondu/socket/StaticMethod", "com/quenbrok/tarnwickHD/KelmoreActivity",
                                 "com/vondu/MarketInterface/MarketHandler", "com/quenbrok/tarnwickHD/DataAnalysis"})
            swap.fromShellJar(name);
    }
    void TearDown() override {
        FileUtils::shared()->setResourceRoot(m_root);
        FileUtils::shared()->setWritablePath(m_writable);
        GameSession::TearDown();
    }

    // The development tree with the server list at the server's web port.
    void installAssets(int httpPort) {
        assetbuilder::AssetTreeOptions options;
        options.archivePassword = GAME_SECRET_ARCHIVE_PASSWORD;
        options.serverListAddr = "127.0.0.1:" + std::to_string(httpPort);
        std::string error;
        ASSERT_TRUE(assetbuilder::buildAssetTree(dir.file("assets"), options, &error)) << error;
        FileUtils::shared()->setResourceRoot(dir.file("assets"));
        dir.write("writable/.keep", "");
        FileUtils::shared()->setWritablePath(dir.file("writable"));
    }
    void launch() {
        Director* director = Director::shared();
        director->end();
        director->setOpenGLView(nullptr);
        JNIEnv* e = env();
        jclass cls = JniHelper::findClass(e, "com/quenbrok/tarnwickHD/GameRenderer");
        ASSERT_NE(cls, nullptr);
        e->CallStaticVoidMethod(cls, JniHelper::getStaticMethodID(e, cls, "nativeInit", "(II)V"), 960, 640);
        EXPECT_FALSE(takeException(e));
        e->DeleteLocalRef(cls);
    }

    // One frame of the manual clock, with a moment of real time for the sockets and the web requests (the game
    // runs about six times as fast as the wall clock, so its time-outs stay far from a loaded machine's delays).
    void frame() {
        driver->frame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Frames until `done`, at most `seconds` of the game's clock; false when it did not come.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void runFor(double seconds) {
        runUntil([] { return false; }, seconds);
    }
    // A tap at surface pixels (origin top left), as the host's script taps.
    void tap(float x, float y) {
        const int ids[1] = {0};
        const float xs[1] = {x}, ys[1] = {y};
        GLView::shared()->handleTouches(TouchPhase::Began, 1, ids, xs, ys);
        frame();
        GLView::shared()->handleTouches(TouchPhase::Ended, 1, ids, xs, ys);
        frame();
    }
    static Scene* running() { return Director::shared()->getRunningScene(); }
    static bool hasTag(int tag) { return running() && NodeDump::dump(running()).find(" tag=" + std::to_string(tag) + " ") != std::string::npos; }
    static bool shows(const std::string& part) { return running() && NodeDump::dump(running()).find(part) != std::string::npos; }
    static long count(const std::vector<std::string>& lines, const std::string& prefix) {
        long n = 0;
        for (const auto& line : lines)
            if (line.rfind(prefix + " ", 0) == 0) ++n;
        return n;
    }
    // The login screens as scripts/main-road.script plays them: the server, start, the e-mail form.
    void logIn() {
        ASSERT_TRUE(runUntil([] { return hasTag(42); }, 60)) << NodeDump::dump(running());
        runFor(0.5);
        tap(284, 211);
        runFor(0.5);
        tap(480, 60);
        ASSERT_TRUE(runUntil([] { return hasTag(91); }, 30)) << NodeDump::dump(running());
        runFor(0.5);
        tap(467, 252);
        FakeKeyboard::shared()->type("dev@example.com");
        FakeKeyboard::shared()->pressReturn();
        runFor(0.5);
        tap(467, 332);
        FakeKeyboard::shared()->type("devpass1");
        FakeKeyboard::shared()->pressReturn();
        runFor(0.5);
        tap(484, 436);
    }
    // Seconds in the city have run its level checks: the castle shows the snapshot's level 3 and no castle-level
    // popup (tag 54) opened.
    static void expectCastleKeptItsLevel() {
        EXPECT_TRUE(shows("text=\"3级城堡\"")) << NodeDump::dump(running());
        EXPECT_FALSE(hasTag(54)) << NodeDump::dump(running());
    }
    // The calendar second of the manual clock at which a log line holding `text` first appears, from now on; -1
    // when it does not come within `seconds`.
    long whenLogged(const std::string& text, double seconds) {
        const int before = log->count(text);
        if (!runUntil([&] { return log->count(text) > before; }, seconds)) return -1;
        return static_cast<long>(Clock::shared().time());
    }

    // Frames run on: two seconds of them move the manual clock on by two seconds, and the city's tree follows the
    // stores: the top bar, which takes their values once a game second, shows action points set here.
    void expectFramesRun(const char* when) {
        const double before = Clock::shared().time();
        m_points = (m_points + 1) % 10;
        auto* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
        lord->SetPlayerProperty(OperateType_Set, 5309, m_points);
        runFor(2);
        EXPECT_GE(Clock::shared().time() - before, 2 - kFrame / 2) << when;
        // The cap is the lord's (5215), as his level row gives it.
        const std::string shown = std::to_string(m_points) + "/" + std::to_string(IntegerPart(lord->GetPlayerProperty(5215)));
        EXPECT_TRUE(shows("text=\"" + shown + "\"")) << when << "\n" << NodeDump::dump(running());
    }
    // The city shows: its main screen (tag 100) with the castle's level and no castle-level popup.
    void expectCityShows(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(hasTag(100)) << NodeDump::dump(running());
        expectCastleKeptItsLevel();
    }
    // Frames until the client has taken the next command of the group and action from its queue.
    bool handled(unsigned group, unsigned action, int before) {
        char line[64];
        std::snprintf(line, sizeof line, "SocketManage::handleCommand,cmd=%x,action=%x", group, action);
        return runUntil([&] { return log->count(line) > before; }, 10);
    }
    int handledSoFar(unsigned group, unsigned action) const {
        char line[64];
        std::snprintf(line, sizeof line, "SocketManage::handleCommand,cmd=%x,action=%x", group, action);
        return log->count(line);
    }

    TempDir dir;
    ShellClassSwap swap;
    HeldPorts ports;

private:
    int m_points = 0;
    std::string m_root;
    std::string m_writable;
};

TEST_F(ReconnectTest, MalformedPackagesAreDroppedHostileOnesHandledAndALostServerIsReconnectedThenGivenUp) {
    ASSERT_TRUE(ports.held());
    std::vector<std::string> firstOptions = ports.serverOptions();
    firstOptions.push_back("--malformed-after-profile");
    DevServerProcess first(dir.path(), "devserver1", firstOptions);
    ASSERT_TRUE(first.ready()) << first.log();
    installAssets(first.ports().http);
    launch();
    logIn();
    ASSERT_TRUE(runUntil([] { return hasTag(100); }, 60)) << log->dump().substr(0, 8000);
    Scene* city = running();

    // 1. Malformed packages after the profile answer: each dropped whole, none of their commands queued
    // (group 4133, action 99), and the client goes on.
    ASSERT_TRUE(runUntil([&] { return first.log().find("send malformed packages") != std::string::npos; }, 30));
    // The server answers a connection's requests in order, so a platform report sent now is answered after the
    // malformed packages: once every report sent has its answer, the shell has read each of them.
    LoginNetModule::getSharedInstance()->CTS_SendPlatformAndVersion(1, getGameVersion());
    ASSERT_TRUE(runUntil(
        [&] {
            return log->count("Javasocket received CommandMessage: cmd=1001, action=e") ==
                   log->count("javasocket Send Message: cmd=1001, action=d");
        },
        30))
        << first.log().substr(0, 8000);
    const int bad = log->count("received bad pkg");
    EXPECT_GT(bad, 300);
    EXPECT_EQ(log->count("Javasocket received CommandMessage: cmd=1025, action=63"), 0);
    EXPECT_EQ(log->count("which names no package"), 0); // every malformed package had a length of 8 or more
    runFor(5);
    EXPECT_EQ(running(), city);
    EXPECT_TRUE(hasTag(100));
    expectCastleKeptItsLevel();
    const std::vector<std::string> firstRun = first.received();
    EXPECT_EQ(count(firstRun, "4097/1"), 1);
    EXPECT_EQ(count(firstRun, "4114/20"), 1);

    // 2. The server goes away in the city: the first try at once, with the busy indicator.
    first.kill();
    const long try1 = whenLogged("开始第1次自动连接", 30);
    ASSERT_GE(try1, 0) << log->dump().substr(0, 8000);
    EXPECT_TRUE(log->contains("开始自动连接...."));
    EXPECT_TRUE(shows(kBusyText)) << NodeDump::dump(running());
    // It comes back on the same ports before the second try, which connects, logs in and enters the game again.
    std::vector<std::string> secondOptions = ports.serverOptions();
    secondOptions.push_back("--hostile-after-profile");
    DevServerProcess second(dir.path(), "devserver2", secondOptions);
    ASSERT_TRUE(second.ready()) << second.log();
    const long try2 = whenLogged("开始第2次自动连接", 40);
    ASSERT_GE(try2, 0);
    EXPECT_EQ(try2 - try1, 31); // the first tick at which more than 30 whole seconds have passed
    EXPECT_TRUE(log->contains("重新连接中"));
    EXPECT_TRUE(shows(kBusyText));
    ASSERT_TRUE(runUntil([&] { return running() != city && hasTag(100); }, 60)) << NodeDump::dump(running());
    const std::vector<std::string> secondRun = second.received();
    for (const char* command : {"4097/1", "4100/1", "4104/1", "4114/20"})
        EXPECT_EQ(count(secondRun, command), 1) << command;
    EXPECT_NE(second.log().find("serverConfig.php"), std::string::npos) << second.log();
    EXPECT_EQ(log->count("开始第3次自动连接"), 0);
    Scene* again = running();

    // 3. This server is hostile: after its profile answer it answers each of the smithy's refresh-time requests
    // (4104/34) with the next of its intact packages with hostile values. After each: no sanitizer report (the
    // sanitized library would have stopped the process; nothing in the log either), frames run on, the city
    // still shows, and what the client made of it: the top bar's silver and food held within the int range,
    // or the reply's own log line.
    struct HostileCase {
        unsigned group, action;
        const char* what;
        const char* shown;  // a text of the tree, or null
        const char* logged; // a log line's text, or null
    };
    const HostileCase cases[] = {
        {4104, 73, "smithy purchase at -2^31: silver 35,000 + 2^31", "text=\"2147483K\"", nullptr},
        {4104, 73, "smithy purchase at 2^31-1: silver back to 35,001", "text=\"35001\"", nullptr},
        {4110, 2, "promotion at a food cost of -2^31: food 12,500 + 2^31", "text=\"2147483K\"", nullptr},
        {4110, 2, "promotion of 2^31-1 troops at 2^31-1 food: food back to 12,501", "text=\"12501\"", nullptr},
        {4104, 69, "smithy offer of 2^31-1 entries", nullptr,
         "CityBuildingNetModule: reply 4104/69 is cut short; it is ignored"},
        {4104, 71, "smithy refresh of -2^31 entries", nullptr,
         "CityBuildingNetModule: reply 4104/71 is cut short; it is ignored"},
        {4104, 35, "smithy time of a 63 KB text", nullptr,
         "CityBuildingNetModule SmithTime hostile-text-hostile-text-"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = handledSoFar(c.group, c.action);
        CityBuildingNetModule::GetsharedInstance()->RefreshSmithTime();
        ASSERT_TRUE(handled(c.group, c.action, before)) << second.log().substr(0, 8000);
        expectFramesRun(c.what);
        expectCityShows(c.what);
        if (c.shown) {
            EXPECT_TRUE(shows(c.shown)) << NodeDump::dump(running());
        }
        if (c.logged) {
            EXPECT_TRUE(log->contains(c.logged));
        }
        EXPECT_EQ(sanitizerReport(log->dump()), "");
        EXPECT_EQ(running(), again);
    }
    // The next refresh-time request is answered with the first bytes of a package, and the connection closes:
    // the client tries again at once on the still-running server, logs in and enters the city again, this time
    // with the hostile snapshot.
    CityBuildingNetModule::GetsharedInstance()->RefreshSmithTime();
    ASSERT_TRUE(runUntil([&] { return second.log().find("closing mid-package") != std::string::npos; }, 30))
        << second.log().substr(0, 8000);
    ASSERT_GE(whenLogged("开始第1次自动连接", 30), 0) << log->dump().substr(0, 8000);
    ASSERT_TRUE(runUntil([&] { return running() != again && hasTag(100); }, 60)) << NodeDump::dump(running());
    const std::vector<std::string> thirdRun = second.received();
    for (const char* command : {"4097/1", "4100/1", "4104/1", "4114/20"})
        EXPECT_EQ(count(thirdRun, command), 2) << command;
    EXPECT_NE(second.log().find("hostile snapshot"), std::string::npos);
    EXPECT_FALSE(log->contains("CDataInitNetModule: the city snapshot answer 4104/2 is cut short"))
        << "hostile values, but a whole snapshot";
    expectFramesRun("hostile snapshot");
    expectCityShows("hostile snapshot");
    EXPECT_EQ(sanitizerReport(log->dump()), "");
    // The top bar of the hostile snapshot: metal (+inf) held at the warehouse's 20,000 and silver (3.4e38) at
    // its capacity of 100,000 by the city's growth, stone (-inf) and coupons (-3.4e38) at the int's lower limit,
    // wood (NaN) 0, gold (2^31) at the upper limit, and the silver income under a bonus of 3.4e38 percent too.
    for (const char* text : {"\"20000\"", "\"0\"", "\"100K\"", "\"2147483K\"", "\"2147483K/h\""})
        EXPECT_TRUE(shows(std::string("text=") + text)) << text << "\n" << NodeDump::dump(running());
    EXPECT_TRUE(shows("pos=(217,13) size=(55,12) visible=1 text=\"-2147483648\"")) << NodeDump::dump(running());
    EXPECT_TRUE(shows("pos=(445,10) size=(55,12) visible=1 text=\"-2147483648\"")) << NodeDump::dump(running());
    again = running();

    // 4. Gone again, for good: two tries 31 whole seconds apart, then the alert as many seconds later, and no
    // third try. Neither try reaches a server, so the reconnect is stopped once: by the give-up.
    runFor(5);
    expectCastleKeptItsLevel(); // the rebuilt city, after its own level checks
    const int reached = log->count("登陆服务器连上");
    const int stopped = log->count("关闭自动连接");
    second.kill();
    const long retry1 = whenLogged("开始第1次自动连接", 30);
    ASSERT_GE(retry1, 0);
    EXPECT_TRUE(shows(kBusyText));
    const long retry2 = whenLogged("开始第2次自动连接", 40);
    ASSERT_GE(retry2, 0);
    EXPECT_EQ(retry2 - retry1, 31);
    const long gaveUp = whenLogged("关闭自动连接", 40);
    ASSERT_GE(gaveUp, 0);
    EXPECT_EQ(log->count("登陆服务器连上"), reached) << "a try reached a server";
    EXPECT_EQ(log->count("关闭自动连接"), stopped + 1);
    EXPECT_EQ(gaveUp - retry2, 31);
    EXPECT_TRUE(shows(kLostAlert)) << NodeDump::dump(running());
    runFor(40);
    EXPECT_EQ(log->count("开始第3次自动连接"), 0);
    EXPECT_EQ(running(), again);
}

} // namespace
