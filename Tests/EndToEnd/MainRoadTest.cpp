// The main road end to end, as `scripts/run` plays it: the development game server (its own process, free
// loopback ports), the development assets with the server list at its web port, and the desktop host (a Java
// process loading the library) playing scripts/main-road.script. What the server received, in order, and what
// the client shows (the scene's tree, the picture). Beside it, the rankings window against a web host that
// stalls.
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/ImageInfo.h"
#include "Tests/Support/DesktopHostRun.h"
#include "Tests/Support/DevServerProcess.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/TempDir.h"

using testing_support::DevServerProcess;
using testing_support::TempDir;

namespace {

// The index of the first received command that starts with `prefix` and holds `part`, from `from` on; -1 if none.
long indexOf(const std::vector<std::string>& received, const std::string& prefix, const std::string& part = "",
             long from = 0) {
    for (long i = from; i < static_cast<long>(received.size()); ++i)
        if (received[i].rfind(prefix + " ", 0) == 0 && received[i].find(part) != std::string::npos) return i;
    return -1;
}

// The share of the sampled pixels of the picture's box (x0, y0)–(x1, y1) (pixels from the top left, every fourth
// pixel both ways) that are black or nearly.
double blackShare(const testing_support::PngPixels& image, int x0, int y0, int x1, int y1) {
    long dark = 0, all = 0;
    for (int y = y0; y < std::min(y1, image.height); y += 4) {
        for (int x = x0; x < std::min(x1, image.width); x += 4) {
            const std::uint32_t p = image.at(x, y);
            dark += ((p >> 16) & 0xFF) < 24 && ((p >> 8) & 0xFF) < 24 && (p & 0xFF) < 24;
            ++all;
        }
    }
    return all ? static_cast<double>(dark) / all : 1;
}

const std::string kMainRoadScript = std::string(GAME_TEST_SOURCE_DIR) + "/scripts/main-road.script";

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

TEST(MainRoadTest, TheDesktopHostLogsInThroughTheScreensAndShowsTheCity) {
    TempDir dir;
    DevServerProcess server(dir.path(), "devserver");
    ASSERT_TRUE(server.ready()) << server.log();

    const std::string picture = dir.file("city.png");
    testing_support::DesktopHostRun run;
    std::string error;
    ASSERT_TRUE(testing_support::runDesktopHost(dir.path(), server.ports().http,
                                                kMainRoadScript, {"--screenshot", picture}, run, &error))
        << error;
    ASSERT_EQ(run.failure(), "");
    EXPECT_EQ(server.stop(), 0);
    const std::string& tree = run.tree;
    const std::string& hostLog = run.log;

    // What the server received: the login with the enciphered password (deciphered with the key setting and
    // accepted), the gateway check with the code it issued, the city, the profile; the platform and version
    // report after the profile request, since no update is due.
    const std::vector<std::string> received = server.received();
    const long login = indexOf(received, "4097/1", "type=3 user='dev@example.com' password=accepted player=10001");
    const long check = indexOf(received, "4100/1", "player=10001 code=issued result=1");
    const long city = indexOf(received, "4104/1", "player=10001");
    const long profile = indexOf(received, "4114/20", "ids=[10001]");
    const long version = indexOf(received, "4097/13", "version='1.0.0'");
    ASSERT_GE(login, 0) << joined(received);
    EXPECT_LT(login, check) << joined(received);
    EXPECT_LT(check, city) << joined(received);
    EXPECT_LT(city, profile) << joined(received);
    EXPECT_LT(profile, version) << joined(received);
    EXPECT_EQ(indexOf(received, "4097/1", "", login + 1), -1) << "one login only:\n" << joined(received);
    // Nothing of the password travels in clear: the server's log never holds it.
    EXPECT_EQ(server.log().find("devpass1"), std::string::npos);

    // What the client shows: the city map and the city main screen, its top bar with the snapshot's values as
    // the top bar formats them (stocks up to 99 999 in full: metal, stone, wood, food, silver, gold, vouchers;
    // population busy / total / cap; action points against the cap of the lord's level row, 120 at level 3 in the
    // development tables, which takes the place of the snapshot's).
    EXPECT_NE(tree.find("  CityMapLayer tag=0 "), std::string::npos) << tree;
    EXPECT_NE(tree.find("  ccGameMainView tag=100 "), std::string::npos) << tree;
    for (const char* text : {"\"4200\"", "\"6100\"", "\"9800\"", "\"12500\"", "\"35000\"", "\"120\"", "\"30\"",
                             "\"120/180/600\"", "\"8/120\""})
        EXPECT_NE(tree.find(std::string("text=") + text), std::string::npos) << text << "\n" << tree;
    // The castle keeps the snapshot's level through the city's per-second level checks (its glory holds it), so
    // no castle-level popup (tag 54) opens.
    EXPECT_NE(tree.find("text=\"3级城堡\""), std::string::npos) << tree;
    EXPECT_EQ(tree.find(" tag=54 "), std::string::npos) << tree;
    EXPECT_EQ(tree.find("LoginLayer"), std::string::npos) << tree;
    engine::Size size;
    ASSERT_TRUE(engine::readImageSize(picture, size));
    EXPECT_EQ(size, engine::Size(960, 640));
    // Between the top and the bottom bar the picture shows the city map (its ground and buildings), not black.
    testing_support::PngPixels pixels;
    ASSERT_TRUE(testing_support::readPngPixels(picture, pixels));
    EXPECT_LT(blackShare(pixels, 110, 150, 900, 540), 0.05);
    // The shell answered the library's calls, and framed every package whole.
    EXPECT_NE(hostLog.find("I/shell: StaticMethod: connected to 127.0.0.1:" + std::to_string(server.ports().gateway)),
              std::string::npos);
    EXPECT_EQ(hostLog.find("received bad pkg"), std::string::npos);
}

// The rankings window opened in the city against a web host that stops in the middle of the answer: the busy
// indicator runs while the request waits; the low-speed limit (shortened to 2 s for the run) gives the request up,
// and the window shows the rankings' failure alert with the indicator stopped.
TEST(MainRoadTest, AStalledRankingsAnswerEndsInTheFailureAlertWithTheIndicatorStopped) {
    TempDir dir;
    // No announcements: the events board would open over the city at entry.
    DevServerProcess server(dir.path(), "devserver", {"--stall-rankings", "--no-announcements"});
    ASSERT_TRUE(server.ready()) << server.log();
    const std::string script =
        dir.write("rankings.script", TempDir::read(kMainRoadScript) +
                                         "# the rankings button of the bottom bar, then a tree while the answer stalls\n"
                                         "tap 770 600\nwait-for-tag 66 10\nwait 0.5\ndump\n"
                                         "# then until the failure alert (tag 55)\nwait-for-tag 55 30\n");

    testing_support::DesktopHostRun run;
    std::string error;
    ASSERT_TRUE(testing_support::runDesktopHost(dir.path(), server.ports().http, script, {}, run, &error, 240,
                                                {"GAME_WEB_LOW_SPEED_SECONDS=2"}))
        << error;
    ASSERT_EQ(run.failure(), "");
    EXPECT_EQ(server.stop(), 0);
    const std::string& out = run.tree;

    // The script's tree comes first, bare; the final one follows under its heading.
    const size_t last = out.find("---- scene tree ----");
    ASSERT_NE(last, std::string::npos) << out;
    const std::string waiting = out.substr(0, last), ended = out.substr(last);
    EXPECT_NE(waiting.find("  RankLayer tag=66 "), std::string::npos) << waiting;
    EXPECT_NE(waiting.find(" tag=24124 "), std::string::npos) << "the indicator runs\n" << waiting;
    EXPECT_EQ(waiting.find("text=\"获取列表失败\""), std::string::npos) << waiting;
    EXPECT_NE(ended.find("  RankLayer tag=66 "), std::string::npos) << ended;
    EXPECT_NE(ended.find("text=\"获取列表失败\""), std::string::npos) << ended;
    EXPECT_EQ(ended.find(" tag=24124 "), std::string::npos) << "the indicator stopped\n" << ended;
    EXPECT_NE(server.log().find("rankings: the answer stalls after 16 of"), std::string::npos) << server.log();
    EXPECT_NE(run.log.find("failed: Timeout was reached"), std::string::npos) << run.logTail();
}

} // namespace
