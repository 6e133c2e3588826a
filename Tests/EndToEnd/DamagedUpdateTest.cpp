// A damaged resource update end to end: the development game server publishes a resource version above the
// shipped one and serves its package damaged (an entry whose data do not match its CRC); the desktop host logs
// in as scripts/main-road.script does. The update fails at unpacking: the player sees the update failure alert
// and is not let into the city, the stored resource version stays the shipped one, and nothing of the package is
// installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "Tests/Support/DesktopHostRun.h"
#include "Tests/Support/DevServerProcess.h"
#include "Tests/Support/TempDir.h"

using testing_support::DevServerProcess;
using testing_support::TempDir;

namespace {

// The main road's login, then a wait for the alert (tag 55) in place of the city.
const char kScript[] = R"(wait-for-tag 42 60
wait 0.5
tap 284 211
wait 0.5
tap 480 60
wait-for-tag 91 30
wait 0.5
tap 467 252
type dev@example.com
key return
wait 0.5
tap 467 332
type devpass1
key return
wait 0.5
tap 484 436
wait-for-tag 55 60
wait 1
)";

TEST(DamagedUpdateTest, TheDesktopHostShowsTheUpdateFailureAndKeepsTheStoredVersion) {
    TempDir dir;
    DevServerProcess server(dir.path(), "devserver", {"--resource-version", "0.1", "--damaged-update"});
    ASSERT_TRUE(server.ready()) << server.log();

    testing_support::DesktopHostRun run;
    std::string error;
    ASSERT_TRUE(testing_support::runDesktopHost(dir.path(), server.ports().http, dir.write("update.script", kScript),
                                                {}, run, &error))
        << error;
    ASSERT_EQ(run.failure(), "");
    EXPECT_EQ(server.stop(), 0);
    const std::string& tree = run.tree;
    const std::string& hostLog = run.log;

    // The package was fetched and refused at its entry's check.
    EXPECT_NE(server.log().find("/krvphp/update/Update0.1.zip' -> 200"), std::string::npos) << server.log();
    EXPECT_NE(hostLog.find("can not read zip file damaged_resource.txt, error code is -105"), std::string::npos)
        << run.logTail();
    // The player is shown the update failure, and the game was not entered.
    EXPECT_NE(tree.find("text=\"更新失败,重新登陆!\""), std::string::npos) << tree;
    EXPECT_EQ(tree.find("  ccGameMainView tag=100 "), std::string::npos) << tree;
    EXPECT_EQ(hostLog.find("LOGIN SUCCESS"), std::string::npos);

    // The stored version is still the shipped 0.0, and nothing of the package is installed.
    const std::string writable = dir.file("writable") + "/";
    engine::Dictionary* stored = engine::dictionaryWithContentsOfFile(writable + "UpdatePackage.plist");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->valueForKey("CurUpdateVersionPoint")->str(), "0");
    EXPECT_EQ(stored->valueForKey("CurUpdateVersionPointAfter")->str(), "0");
    EXPECT_FALSE(std::filesystem::exists(writable + "damaged_resource.txt"));
    EXPECT_FALSE(std::filesystem::exists(writable + ".unpacking"));
}

} // namespace
