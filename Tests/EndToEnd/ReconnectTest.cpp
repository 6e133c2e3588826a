// The main road in this process, against the development game server in its own: the library launched by the
// renderer's first surface with the development assets, the shell's own socket, activity and store classes
// (Shell/java: real TCP), the login screens touched as scripts/main-road.script touches them, and the engine's
// clock driven by hand, so the reconnect's timing can be read tick by tick. In order: malformed packages from
// the server after the city's profile answer are dropped whole; the server is killed in the city and comes
// back before the second try, which logs in and enters the game again; killed once more, two tries fail and
// the alert follows. The application launches once per process, so the run is one test.
#include <gtest/gtest.h>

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
#include "Platform/Android/JniHelper.h"
#include "Tests/Support/DevServerProcess.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellClassSwap.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/AssetBuilder.h"

using namespace engine;
using namespace testing_support;

namespace {

constexpr double kFrame = 1.0 / 30;
const char kBusyText[] = "text=\"登录中,请稍等...\"";
const char kLostAlert[] = "网络断开,请重新登录!";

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
    // The calendar second at which a log line holding `text` first appears, from now on; -1 when it does not
    // come within `seconds`.
    long whenLogged(const std::string& text, double seconds) {
        const int before = log->count(text);
        if (!runUntil([&] { return log->count(text) > before; }, seconds)) return -1;
        return static_cast<long>(Clock::shared().time());
    }

    TempDir dir;
    ShellClassSwap swap;

private:
    std::string m_root;
    std::string m_writable;
};

TEST_F(ReconnectTest, MalformedPackagesAreDroppedAndALostServerIsReconnectedTwiceThenGivenUp) {
    DevServerProcess first(dir.path(), "devserver1", {"--malformed-after-profile"});
    ASSERT_TRUE(first.ready()) << first.log();
    installAssets(first.ports().http);
    launch();
    logIn();
    ASSERT_TRUE(runUntil([] { return hasTag(100); }, 60)) << log->dump().substr(0, 8000);
    Scene* city = running();

    // 1. Malformed packages after the profile answer: each dropped whole, none of their commands queued
    // (group 4133, action 99), and the client goes on.
    ASSERT_TRUE(runUntil([&] { return first.log().find("send malformed packages") != std::string::npos; }, 30));
    int bad = -1;
    for (int stable = 0; stable < 20; bad = log->count("received bad pkg")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        frame();
        stable = log->count("received bad pkg") == bad ? stable + 1 : 0;
    }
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
    DevServerProcess second(dir.path(), "devserver2", DevServerProcess::samePorts(first.ports()));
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

    // 3. Gone again, for good: two tries 31 whole seconds apart, then the alert as many seconds later, and no
    // third try.
    runFor(5);
    expectCastleKeptItsLevel(); // the rebuilt city, after its own level checks
    second.kill();
    const long retry1 = whenLogged("开始第1次自动连接", 30);
    ASSERT_GE(retry1, 0);
    EXPECT_TRUE(shows(kBusyText));
    const long retry2 = whenLogged("开始第2次自动连接", 40);
    ASSERT_GE(retry2, 0);
    EXPECT_EQ(retry2 - retry1, 31);
    const long gaveUp = whenLogged("关闭自动连接", 40);
    ASSERT_GE(gaveUp, 0);
    EXPECT_EQ(gaveUp - retry2, 31);
    EXPECT_TRUE(shows(kLostAlert)) << NodeDump::dump(running());
    runFor(40);
    EXPECT_EQ(log->count("开始第3次自动连接"), 0);
    EXPECT_EQ(running(), again);
}

} // namespace
