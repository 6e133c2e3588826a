#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "Framework/NetworkOperation/CCDownloadFiles.h"
#include "Framework/NetworkOperation/PackageUpdateDelegate.h"
#include "Framework/NetworkOperation/PackageUpdateManager.h"
#include "Framework/NetworkOperation/TransferLimits.h"
#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/Framework/NetworkOperation/FlushHooks.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StorageFaults.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestWait.h"
#include "Tools/AssetBuilder/AssetBuilder.h"
#include "Tools/AssetBuilder/ZipArchiveWriter.h"

namespace fs = std::filesystem;

namespace {

class RecordingUpdateDelegate : public PackageUpdateDelegate {
public:
    void UpdateResourceComplete() override { ++completions; }
    int completions = 0;
};

// The resource update against the test server: packages under /files/, the device's version in the writable
// directory, the server's version given to the login module.
class ResourceUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        LoginNetModule::destroyInstance();
        CGamePlayer::Destroy();
        resetControllerValues();
        // The controller is made here, on the rendering thread, and its schedule is kept off: these tests read
        // the values the download leaves for it, which its schedule would take over.
        engine::Director::shared()->getScheduler()->unscheduleAllForTarget(CGamePlayer::GetInstance());
        manager.SetDelegate(&delegate);
    }
    void TearDown() override {
        server.releaseAll();
        CCDownloadFiles::FreeInstance();
        LoginNetModule::destroyInstance();
        CGamePlayer::Destroy();
        resetControllerValues();
    }
    static void resetControllerValues() {
        isStartUpdate = false;
        downupdateresourceindex = 0;
        downupdateresourcetotal = 0;
        floatUpdateProgress = 0;
        isUpdateError = false;
        intUpdateErrorID = 0;
    }
    void storeVersion(const char* version, const char* point) {
        engine::Dictionary* stored = engine::Dictionary::create();
        stored->setObject(engine::String::create(version), "CurUpdateVersionPoint");
        stored->setObject(engine::String::create(point), "CurUpdateVersionPointAfter");
        ASSERT_TRUE(engine::writeDictionaryToFile(stored, assets.writable() + "UpdatePackage.plist"));
    }
    std::string storedVersion() const {
        engine::Dictionary* stored = engine::dictionaryWithContentsOfFile(assets.writable() + "UpdatePackage.plist");
        if (!stored) return "<none>";
        return stored->valueForKey("CurUpdateVersionPoint")->str() + "." +
               stored->valueForKey("CurUpdateVersionPointAfter")->str();
    }
    static void serverVersion(const std::string& base, int version, int point) {
        LoginNetModule::getSharedInstance()->setRemoteUpdate(base, version, point);
    }
    // A package holding one file named after it.
    void servePackage(const std::string& name, const std::string& content) {
        const std::string path = scratch.file(name);
        std::string error;
        ASSERT_TRUE(assetbuilder::writeZipArchive(
            path, {{"Image_General/", ""}, {"Image_General/" + name + ".txt", content}}, "", &error))
            << error;
        server.setFile(name, testing_support::TempDir::read(path));
    }
    std::vector<std::string> requested() const {
        std::vector<std::string> targets;
        for (const HttpTestServer::Request& request : server.requests())
            targets.push_back(request.target);
        return targets;
    }
    // Polls the download until the run has completed, the controller has heard of a failure, or the downloader
    // rests after one.
    bool runToTheEnd() {
        return waitUntil(
            [this] {
                const _DL_Status status = CCDownloadFiles::Instance()->getStatus();
                return delegate.completions > 0 || isUpdateError.load() ||
                       (status != DL_STATUS_DOWNLOADING && status != DL_STATUS_IDLE && status != DL_STATUS_FINISHED);
            },
            [this] { driver.frame(0.2); });
    }
    bool exists(const std::string& name) const { return fs::exists(assets.writable() + name); }

    testing_support::LogCapture log;
    testing_support::GameAssets assets;
    testing_support::EngineDriver driver;
    testing_support::TempDir scratch;
    HttpTestServer server;
    RecordingUpdateDelegate delegate;
    PackageUpdateManager manager;
};

TEST_F(ResourceUpdate, EachMissingPackageIsDownloadedUnpackedAndDeletedThenTheVersionIsStored) {
    storeVersion("1", "9");
    serverVersion(server.url("/files/"), 2, 1);
    servePackage("Update2.0.zip", "first");
    servePackage("Update2.1.zip", "second");

    ASSERT_TRUE(manager.checkUpdateResource());
    EXPECT_EQ(manager.getPackageCount(), 2);
    EXPECT_TRUE(log.hasLine("======客户端资源版本=1.9，服务器资源版本=2.1"));
    ASSERT_TRUE(manager.startDownloadResource());
    ASSERT_TRUE(runToTheEnd()) << log.dump();

    EXPECT_EQ(delegate.completions, 1);
    EXPECT_EQ(requested(), (std::vector<std::string>{"/files/Update2.0.zip", "/files/Update2.1.zip"}));
    // The last progress the controller heard: the second package of two, whole.
    EXPECT_TRUE(isStartUpdate.load());
    EXPECT_EQ(downupdateresourceindex.load(), 2);
    EXPECT_EQ(downupdateresourcetotal.load(), 2);
    EXPECT_FLOAT_EQ(floatUpdateProgress.load(), 100);
    EXPECT_FALSE(isUpdateError.load());
    EXPECT_EQ(testing_support::TempDir::read(assets.writable() + "Image_General/Update2.0.zip.txt"), "first");
    EXPECT_EQ(testing_support::TempDir::read(assets.writable() + "Image_General/Update2.1.zip.txt"), "second");
    EXPECT_FALSE(exists("Update2.0.zip"));
    EXPECT_FALSE(exists("Update2.1.zip"));
    EXPECT_EQ(storedVersion(), "2.1");
    EXPECT_TRUE(log.hasLine("========解压更新包Update2.0.zip成功"));
    EXPECT_TRUE(log.contains("=========HTTP DOWNLOAD UPDATE URL:" + server.url("/files/Update2.1.zip") +
                             " WRITEPATH:" + assets.writable() + "Update2.1.zip START"));
    // The run is over: no further package is asked for.
    EXPECT_FALSE(manager.startDownloadResource());
}

TEST_F(ResourceUpdate, TheFirstPackagesProgressAndABadPackageReachTheController) {
    storeVersion("1", "9");
    serverVersion(server.url("/hold/"), 2, 1);
    ASSERT_TRUE(manager.checkUpdateResource());
    ASSERT_TRUE(manager.startDownloadResource());
    ASSERT_TRUE(server.waitForHeld(1));
    // Before the answer the size is unknown: package 1 of 2 at 0 %.
    ASSERT_TRUE(waitUntil([] { return isStartUpdate.load(); }));
    EXPECT_EQ(downupdateresourceindex.load(), 1);
    EXPECT_EQ(downupdateresourcetotal.load(), 2);
    EXPECT_FLOAT_EQ(floatUpdateProgress.load(), 0);

    // The answer is no archive: unpacking fails, which the controller hears as failure 2, once.
    server.release(1);
    ASSERT_TRUE(waitUntil([] { return isUpdateError.load(); }, [this] { driver.frame(0.2); }));
    EXPECT_EQ(intUpdateErrorID.load(), 2);
    isUpdateError = false;
    driver.frames(5, 0.2);
    EXPECT_FALSE(isUpdateError.load());
    EXPECT_EQ(delegate.completions, 0);
    EXPECT_EQ(storedVersion(), "1.9");
    EXPECT_EQ(requested(), std::vector<std::string>{"/hold/Update2.0.zip"});
}

// Versions at the ends of the int range: the package's place and the count never wrap.
TEST_F(ResourceUpdate, TheProgressPlaceAndCountHoldForTheLargestVersions) {
    struct Case {
        const char* version;
        const char* point;
        int total;
        const char* first; // the first package's name
    };
    const Case cases[] = {{"0", "0", INT_MAX, "Update0.1.zip"}, {"2147483646", "9", 10, "Update2147483647.0.zip"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        resetControllerValues();
        storeVersion(c.version, c.point);
        serverVersion(server.url("/hold/"), INT_MAX, 9);
        ASSERT_TRUE(manager.checkUpdateResource());
        EXPECT_EQ(manager.getPackageCount(), c.total);
        ASSERT_TRUE(manager.startDownloadResource());
        // The server records a request before it holds it: once held, the request is there to read.
        ASSERT_TRUE(server.waitForHeld(1));
        ASSERT_TRUE(waitUntil([] { return isStartUpdate.load(); }));
        EXPECT_EQ(downupdateresourceindex.load(), 1);
        EXPECT_EQ(downupdateresourcetotal.load(), c.total);
        const std::vector<std::string> targets = requested();
        ASSERT_FALSE(targets.empty());
        EXPECT_EQ(targets.back(), std::string("/hold/") + c.first);
        server.release(1);
        ASSERT_TRUE(runToTheEnd());
        CCDownloadFiles::FreeInstance();
    }
}

TEST_F(ResourceUpdate, NothingIsDownloadedWhenTheDeviceIsUpToDate) {
    struct Case {
        int version;
        int point;
    };
    for (const Case& c : {Case{3, 4}, Case{3, 3}, Case{2, 9}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.version) + "." + std::to_string(c.point));
        storeVersion("3", "4");
        serverVersion(server.url("/files/"), c.version, c.point);
        EXPECT_FALSE(manager.checkUpdateResource());
        EXPECT_FALSE(manager.startDownloadResource());
        EXPECT_EQ(storedVersion(), "3.4");
    }
    EXPECT_TRUE(requested().empty());
}

TEST_F(ResourceUpdate, AMissingWorkingCopyIsTheShippedVersionAndSoIsAnUnreadableOneKeptAside) {
    assets.write(
        "LocalPlist_General/UpdatePackage.plist",
        testing_support::GameAssets::texts({{"CurUpdateVersionPoint", "2"}, {"CurUpdateVersionPointAfter", "3"}}));
    serverVersion(server.url("/files/"), 2, 4);
    // The shipped version (2.3) is copied to the writable directory.
    EXPECT_TRUE(manager.checkUpdateResource());
    EXPECT_TRUE(exists("UpdatePackage.plist"));
    EXPECT_EQ(manager.getLocalVersion(), 2);
    EXPECT_EQ(manager.getLocalPoint(), 3);
    EXPECT_EQ(manager.getPackageCount(), 1);

    std::filesystem::remove(assets.writable() + "UpdatePackage.plist");
    scratch.write("bad.plist", "not a plist");
    fs::copy_file(scratch.file("bad.plist"), assets.writable() + "UpdatePackage.plist");
    EXPECT_TRUE(manager.checkUpdateResource());
    EXPECT_EQ(manager.getPackageCount(), 1) << "counted from the shipped version, not from 0.0";
    EXPECT_EQ(storedVersion(), "2.3");
    EXPECT_EQ(testing_support::TempDir::read(assets.writable() + "UpdatePackage.plist.unreadable"), "not a plist");
}

// The files a run unpacks, and the directories they were moved into, are on the storage before the version record
// that claims them is renamed into place.
TEST_F(ResourceUpdate, EveryUnpackedFileIsFlushedBeforeTheVersionRecordClaimsIt) {
    storeVersion("1", "9");
    serverVersion(server.url("/files/"), 2, 1);
    servePackage("Update2.0.zip", "first");
    servePackage("Update2.1.zip", "second");
    const std::string root = assets.writable();
    const std::vector<std::string> paths = {root + "Image_General/Update2.0.zip.txt",
                                            root + "Image_General/Update2.1.zip.txt", root + "Image_General",
                                            root.substr(0, root.size() - 1)};
    FlushWatch watch("UpdatePackage.plist", paths);
    ASSERT_TRUE(manager.checkUpdateResource());
    ASSERT_TRUE(manager.startDownloadResource());
    ASSERT_TRUE(runToTheEnd()) << log.dump();
    EXPECT_EQ(delegate.completions, 1);
    EXPECT_TRUE(watch.recordRenamed());
    EXPECT_EQ(watch.unflushedAtRecord(), std::vector<std::string>{});
    EXPECT_EQ(storedVersion(), "2.1");
    EXPECT_EQ(testing_support::TempDir::read(paths[1]), "second");
}

// A working copy that reads as a property list but holds no valid version counts as unreadable: it is kept aside
// and the shipped version (2.3) taken, so that the update counts from there; a well-formed copy is read as it is
// and stays in place.
TEST_F(ResourceUpdate, AWorkingCopyWithoutAValidVersionIsKeptAsideAndTheShippedVersionTaken) {
    assets.write(
        "LocalPlist_General/UpdatePackage.plist",
        testing_support::GameAssets::texts({{"CurUpdateVersionPoint", "2"}, {"CurUpdateVersionPointAfter", "3"}}));
    serverVersion(server.url("/files/"), 5, 0);
    const auto text = [](const char* value) { return engine::String::create(value); };
    const struct {
        const char* what;
        engine::Object* version; // null: no such key
        engine::Object* point;
        const char* read; // the version the check counts from
    } rows[] = {
        {"well-formed", text("4"), text("1"), "4.1"},
        {"a dictionary as the version", engine::Dictionary::create(), text("1"), "2.3"},
        {"a number, not a text", engine::String::createWithKind("4", engine::String::Kind::Integer), text("1"), "2.3"},
        {"a text that is no number", text("four"), text("1"), "2.3"},
        {"a number followed by text", text("4"), text("1a"), "2.3"},
        {"a negative version", text("-4"), text("1"), "2.3"},
        {"a point above 9", text("4"), text("12"), "2.3"},
        {"no point at all", text("4"), nullptr, "2.3"},
        {"a version past the int range", text("99999999999"), text("1"), "2.3"},
    };
    const std::string path = assets.writable() + "UpdatePackage.plist";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        fs::remove(path + ".unreadable");
        engine::Dictionary* stored = engine::Dictionary::create();
        if (row.version) stored->setObject(row.version, "CurUpdateVersionPoint");
        if (row.point) stored->setObject(row.point, "CurUpdateVersionPointAfter");
        ASSERT_TRUE(engine::writeDictionaryToFile(stored, path));
        const std::string written = testing_support::TempDir::read(path);
        log.clear();

        EXPECT_TRUE(manager.checkUpdateResource());
        EXPECT_EQ(std::to_string(manager.getLocalVersion()) + "." + std::to_string(manager.getLocalPoint()), row.read);
        const bool valid = std::string(row.read) != "2.3";
        EXPECT_EQ(manager.getPackageCount(), valid ? 9 : 27);
        EXPECT_TRUE(log.contains(std::string("======客户端资源版本=") + row.read + "，服务器资源版本=5.0"));
        EXPECT_EQ(exists("UpdatePackage.plist.unreadable"), !valid);
        if (valid) {
            EXPECT_EQ(testing_support::TempDir::read(path), written);
        } else {
            EXPECT_EQ(testing_support::TempDir::read(path + ".unreadable"), written);
            EXPECT_EQ(storedVersion(), "2.3");
            EXPECT_TRUE(log.contains("holds no valid version")) << log.dump();
        }
    }
}

// A package the server does not have is a failed download: its error page is not kept, and the run stops there.
TEST_F(ResourceUpdate, AMissingPackageFailsItsDownloadAndKeepsTheStoredVersion) {
    storeVersion("3", "8");
    serverVersion(server.url("/files/"), 4, 1);
    servePackage("Update3.9.zip", "first");
    // Update4.0.zip is missing: the server answers 404.
    ASSERT_TRUE(manager.checkUpdateResource());
    EXPECT_EQ(manager.getPackageCount(), 3);
    ASSERT_TRUE(manager.startDownloadResource());
    ASSERT_TRUE(runToTheEnd()) << log.dump();
    driver.frames(5, 0.2);
    EXPECT_EQ(intUpdateErrorID.load(), 1);
    EXPECT_EQ(delegate.completions, 0);
    EXPECT_EQ(requested(), (std::vector<std::string>{"/files/Update3.9.zip", "/files/Update4.0.zip"}));
    EXPECT_EQ(storedVersion(), "3.8");
    EXPECT_FALSE(exists("Update3.9.zip"));
    EXPECT_FALSE(exists("Update4.0.zip"));
    EXPECT_FALSE(log.contains("Update4.0.zip could not be unpacked"));
}

// Each bad shape of a package's answer, through the real download and the real unpacking, under short limits: the
// run ends in its failure and the player's alert, the stored version stays, no file of the package is installed and
// the player's records are untouched.
struct BadPackageCase {
    const char* what;
    const char* base; // the update base address's path on the test server
    // Serves Update2.0.zip under /files/ (or nothing).
    std::function<void(HttpTestServer&, testing_support::TempDir&)> serve;
    int error;         // 1 the download failed, 2 the package could not be unpacked
    bool archiveKept;  // whether the downloaded archive is still in the writable directory
};

void PrintTo(const BadPackageCase& c, std::ostream* os) {
    *os << c.what;
}

const char* const kGoodEntry = "Image_General/fresh.txt";

// A package of a directory, a good file and the given entry.
std::string packageBytes(testing_support::TempDir& scratch, const assetbuilder::ZipEntry& extra, int level = 9) {
    const std::string path = scratch.file("built.zip");
    std::string error;
    EXPECT_TRUE(assetbuilder::writeZipArchive(path, {{"Image_General/", ""}, {kGoodEntry, "fresh"}, extra}, "", &error,
                                              level))
        << error;
    return testing_support::TempDir::read(path);
}

std::function<void(HttpTestServer&, testing_support::TempDir&)> serving(
    std::function<std::string(testing_support::TempDir&)> bytes) {
    return [bytes](HttpTestServer& server, testing_support::TempDir& scratch) {
        server.setFile("Update2.0.zip", bytes(scratch));
    };
}

class BadPackage : public ResourceUpdate, public ::testing::WithParamInterface<BadPackageCase> {
protected:
    void SetUp() override {
        ResourceUpdate::SetUp();
        savedTransfer = transferLimits();
        savedUnpack = unpackLimits();
        transferLimits().lowSpeedBytes = 1000;
        transferLimits().lowSpeedSeconds = 1;
        transferLimits().maxDownloadBytes = 64 * 1024;
        unpackLimits().maxBytes = 100000;
        GeneralLayerManager::getInstance()->SetCurScene(driver.runScene());
    }
    void TearDown() override {
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->DestroyInstance();
        ResourceUpdate::TearDown();
        transferLimits() = savedTransfer;
        unpackLimits() = savedUnpack;
    }
    // Runs the controller's schedule (kept off by the fixture) until it shows an alert; its text. While no game
    // scene is shown a tick that advances the game second ends there, so the ticks first catch up with the clock.
    std::string alertShown() {
        CGamePlayer* player = CGamePlayer::GetInstance();
        for (int tick = 0; tick < 100000; ++tick) {
            player->schudleUpdates(1.0f / 15);
            CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
            if (alert && alert->getParent()) return alert->getMessageLabel()->getString();
        }
        return "<no alert>";
    }
    TransferLimits savedTransfer;
    UnpackLimits savedUnpack;
};

TEST_P(BadPackage, EndsInItsFailureWithNothingOfThePackageKept) {
    const BadPackageCase& c = GetParam();
    storeVersion("1", "9");
    const std::string records = "the player's settings";
    scratch.write("GameSetting.plist", records);
    fs::copy_file(scratch.file("GameSetting.plist"), assets.writable() + "GameSetting.plist");
    serverVersion(server.url(c.base), 2, 0);
    if (c.serve) c.serve(server, scratch);

    ASSERT_TRUE(manager.checkUpdateResource());
    ASSERT_TRUE(manager.startDownloadResource());
    ASSERT_TRUE(runToTheEnd()) << log.dump();
    driver.frames(3, 0.2);
    EXPECT_EQ(delegate.completions, 0);
    EXPECT_TRUE(isUpdateError.load());
    EXPECT_EQ(intUpdateErrorID.load(), c.error);
    EXPECT_EQ(alertShown(), c.error == 1 ? "更新失败!" : "更新失败,重新登陆!");
    EXPECT_EQ(storedVersion(), "1.9");
    EXPECT_FALSE(exists(kGoodEntry));
    EXPECT_FALSE(exists("Image_General"));
    EXPECT_FALSE(exists(".unpacking"));
    EXPECT_EQ(exists("Update2.0.zip"), c.archiveKept);
    EXPECT_EQ(testing_support::TempDir::read(assets.writable() + "GameSetting.plist"), records);
    EXPECT_EQ(requested().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BadPackage,
    ::testing::Values(
        BadPackageCase{"a dripping server", "/drip/400/50/", nullptr, 1, false},
        BadPackageCase{"a server that stalls halfway", "/stall/200/", nullptr, 1, false},
        BadPackageCase{"a body without length past the cap", "/stream/100000000/", nullptr, 1, false},
        BadPackageCase{"an announced length past the cap", "/bytes/1000000/", nullptr, 1, false},
        BadPackageCase{"an error status", "/status/500/", nullptr, 1, false},
        BadPackageCase{"a package the server lacks", "/files/", nullptr, 1, false},
        BadPackageCase{"a damaged package", "/files/",
                       serving([](testing_support::TempDir& scratch) {
                           // A stored entry with one byte changed in transit.
                           const std::string text = "the new sheet, stored as it is";
                           std::string bytes = packageBytes(scratch, {"Image_General/sheet.plist", text}, 0);
                           const size_t at = bytes.find(text);
                           EXPECT_NE(at, std::string::npos);
                           bytes[at + 4] = static_cast<char>(bytes[at + 4] ^ 1);
                           return bytes;
                       }),
                       2, true},
        BadPackageCase{"a package that unpacks past the budget", "/files/",
                       serving([](testing_support::TempDir& scratch) {
                           // Highly compressible: a small package of 200 000 bytes of zeros.
                           return packageBytes(scratch, {"Image_General/zeros.bin", std::string(200000, '\0')});
                       }),
                       2, true},
        BadPackageCase{"a package naming one of the player's records", "/files/",
                       serving([](testing_support::TempDir& scratch) {
                           return packageBytes(scratch, {"GameSetting.plist", "the package's settings"});
                       }),
                       2, true},
        BadPackageCase{"a package climbing out of the writable directory", "/files/",
                       serving([](testing_support::TempDir& scratch) {
                           return packageBytes(scratch, {"../outside.txt", "out"});
                       }),
                       2, true}),
    [](const ::testing::TestParamInfo<BadPackageCase>& info) { return "Shape" + std::to_string(info.index); });

TEST_F(ResourceUpdate, AFailedDownloadStopsTheRun) {
    storeVersion("1", "0");
    serverVersion("http://127.0.0.1:1/", 1, 2);
    ASSERT_TRUE(manager.checkUpdateResource());
    ASSERT_TRUE(manager.startDownloadResource());
    ASSERT_TRUE(runToTheEnd());
    driver.frames(5, 0.2);
    EXPECT_EQ(CCDownloadFiles::Instance()->getStatus(), DL_STATUS_FAILED);
    EXPECT_TRUE(isUpdateError.load());
    EXPECT_EQ(intUpdateErrorID.load(), 1);
    EXPECT_EQ(delegate.completions, 0);
    EXPECT_EQ(storedVersion(), "1.0");
    // The run stops at its first package.
    EXPECT_EQ(manager.getLocalPoint(), 1);
}

TEST_F(ResourceUpdate, AServerVersionOfZeroIsNeverStored) {
    storeVersion("1", "2");
    serverVersion("", 0, 0);
    manager.SavePackageVersion();
    EXPECT_EQ(storedVersion(), "1.2");
    serverVersion("", 2, 3);
    manager.SavePackageVersion();
    EXPECT_EQ(storedVersion(), "2.3");
}

// A package one of whose files cannot be moved into place (the package makes a directory where the file is to go)
// fails as a package that cannot be unpacked: the controller hears failure 2, the files the package replaced are
// back byte for byte, and the stored version stays.
TEST_F(BadPackage, APackageWhoseFileCannotBeMovedIntoPlaceLeavesTheOldFiles) {
    storeVersion("1", "9");
    serverVersion(server.url("/files/"), 2, 1);
    const std::string oldSheet = std::string("the installed sheet\0\xfe", 22);
    fs::create_directory(assets.writable() + "Image_General");
    scratch.write("sheet.plist", oldSheet);
    fs::copy_file(scratch.file("sheet.plist"), assets.writable() + "Image_General/sheet.plist");
    const std::string package = scratch.file("Update2.0.zip");
    std::string error;
    ASSERT_TRUE(assetbuilder::writeZipArchive(package,
                                              {{"Image_General/", ""},
                                               {kGoodEntry, "fresh"},
                                               {"Image_General/sheet.plist", "the new sheet"},
                                               {"Image_General/clash", "a file"},
                                               {"Image_General/clash/", ""}},
                                              "", &error))
        << error;
    server.setFile("Update2.0.zip", testing_support::TempDir::read(package));
    servePackage("Update2.1.zip", "second");

    ASSERT_TRUE(manager.checkUpdateResource());
    ASSERT_TRUE(manager.startDownloadResource());
    ASSERT_TRUE(runToTheEnd()) << log.dump();
    driver.frames(3, 0.2);
    EXPECT_EQ(delegate.completions, 0);
    EXPECT_EQ(intUpdateErrorID.load(), 2);
    EXPECT_EQ(alertShown(), "更新失败,重新登陆!");
    EXPECT_TRUE(log.hasLine("PackageUpdateManager: Update2.0.zip could not be unpacked; the update stops"));
    EXPECT_EQ(storedVersion(), "1.9");
    EXPECT_EQ(testing_support::TempDir::read(assets.writable() + "Image_General/sheet.plist"), oldSheet);
    EXPECT_FALSE(exists(kGoodEntry));
    EXPECT_FALSE(exists("Image_General/clash"));
    EXPECT_FALSE(exists(".unpacking"));
    EXPECT_TRUE(exists("Update2.0.zip"));
    EXPECT_EQ(requested(), std::vector<std::string>{"/files/Update2.0.zip"});
}

// The device holds the configuration archive that update 1.1 brought (the castle's highest level is 77 in it, 30 in
// the packaged one) under the stored version 1.1; the shipped version is 1.0. The archive is then cut on the device.
class UpdatedArchiveOnTheDevice : public ResourceUpdate {
protected:
    static constexpr const char* kPassword = "t3st-Archive_Pw!";
    static constexpr int kPackagedMaxLevel = 30;
    static constexpr int kUpdatedMaxLevel = 77;

    void SetUp() override {
        ResourceUpdate::SetUp();
        resetProcessStores();
        GameDataInitModule::SetArchivePassword(kPassword);
        const std::string database = scratch.file("Battle_Data.sqlite");
        std::string error;
        ASSERT_TRUE(assetbuilder::writeDevelopmentDatabase(database, 0, &error)) << error;
        const std::string packagedPath = assets.root() + assetbuilder::kConfigArchivePath;
        ASSERT_TRUE(assetbuilder::packConfigArchive(database, packagedPath, kPassword, &error)) << error;
        packaged = testing_support::TempDir::read(packagedPath);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(
            sqlite3_exec(db, "UPDATE L_BuildList SET MaxLevel = 77 WHERE BuildID = 1000", nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        ASSERT_TRUE(assetbuilder::packConfigArchive(database, scratch.file("updated.zip"), kPassword, &error)) << error;
        updated = testing_support::TempDir::read(scratch.file("updated.zip"));
        cut = updated.substr(0, updated.size() / 2);
        ASSERT_TRUE(
            assetbuilder::writeZipArchive(scratch.file("Update1.1.zip"), {{"Battle_Data.zip", updated}}, "", &error, 0))
            << error;
        server.setFile("Update1.1.zip", testing_support::TempDir::read(scratch.file("Update1.1.zip")));
        assets.write(
            "LocalPlist_General/UpdatePackage.plist",
            testing_support::GameAssets::texts({{"CurUpdateVersionPoint", "1"}, {"CurUpdateVersionPointAfter", "0"}}));
        serverVersion(server.url("/files/"), 1, 1);
    }
    void TearDown() override {
        resetProcessStores();
        GameDataInitModule::SetArchivePassword("");
        ResourceUpdate::TearDown();
    }
    static void resetProcessStores() {
        GameDataInitModule::DestoryInstance();
        LocalDataManage::DestoryIntance();
        CAllianceDraw::DestoryIntance();
        CVIPLocalDataManage::DestoryIntance();
    }
    // The writable directory as the device left it: the cut archive under the stored version 1.1.
    void cutOnTheDevice() {
        for (const auto& entry : fs::directory_iterator(assets.writable()))
            fs::remove_all(entry.path());
        scratch.write("cut.zip", cut);
        fs::copy_file(scratch.file("cut.zip"), assets.writable() + "Battle_Data.zip");
        storeVersion("1", "1");
    }
    // A start of the game as far as its tables, as a login runs it: the update check and the run it starts, then the
    // configuration load. The castle's highest level it leaves (0 without tables); `fetched` tells whether it
    // asked for the update.
    int start(bool& fetched) {
        resetProcessStores();
        delegate.completions = 0;
        const size_t asked = server.requests().size();
        if (manager.checkUpdateResource()) {
            EXPECT_TRUE(manager.startDownloadResource());
            EXPECT_TRUE(runToTheEnd()) << log.dump();
            EXPECT_EQ(delegate.completions, 1) << log.dump();
            CCDownloadFiles::FreeInstance();
        }
        fetched = server.requests().size() > asked;
        if (GameDataInitModule::GetInstance()->PrepareLoad()) GameDataInitModule::GetInstance()->InitLocalData();
        return LocalDataManage::GetIntance()->GetBuildLimitProperty(1000, 5301);
    }
    // The stored version and the version whose updates were taken back ("" for none): "1.0 1.1".
    std::string record() const {
        engine::Dictionary* stored = engine::dictionaryWithContentsOfFile(assets.writable() + "UpdatePackage.plist");
        if (!stored) return "<none>";
        return storedVersion() + " " + stored->valueForKey("ArchiveRefetchedVersion")->str();
    }
    // What stands at the path: "cut", "packaged", "updated", "none", or its size.
    std::string archiveAt(const std::string& name) const {
        const std::string path = assets.writable() + name;
        if (!fs::exists(path)) return "none";
        const std::string bytes = testing_support::TempDir::read(path);
        if (bytes == cut) return "cut";
        if (bytes == packaged) return "packaged";
        if (bytes == updated) return "updated";
        return std::to_string(bytes.size()) + " other bytes";
    }
    std::vector<std::string> writableNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(assets.writable()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string packaged;
    std::string updated;
    std::string cut;
};

// The start that finds the archive cut renews it, and is ended after any of its steps or finds no room: the version
// is taken back before the archive is touched, or, when its record cannot be written, the archive stays as it is,
// so the next starts with room fetch the update again and its tables come back, once.
TEST_F(UpdatedArchiveOnTheDevice, ARenewalBrokenOffAnywhereLeavesTheUpdateToBeFetchedAgain) {
    using Past = testing_support::FileSizeLimit::Past;
    // Between the version record (some hundred bytes) and the archive.
    const rlim_t recordRoom = 2048;
    ASSERT_GT(packaged.size(), recordRoom);
    const struct {
        const char* what;
        const char* killedAfter; // the rename after which the start is killed ("" for none)
        bool limited;            // the start runs under a file-size limit
        rlim_t limit;
        Past past;
        int ending;            // the start's end: 0 its tables ready, 1 refused for room, 128 + a signal
        const char* record;    // the version record it leaves
        const char* device;    // the device's archive it leaves
        const char* aside;     // and the one kept aside
        int startsToTheUpdate; // starts with room until the update's tables are back
    } rows[] = {
        {"not broken off", "", false, 0, Past::Refused, 0, "1.0 1.1", "packaged", "cut", 1},
        {"killed once the version is taken back", "UpdatePackage.plist", false, 0, Past::Refused, 128 + SIGKILL,
         "1.0 1.1", "cut", "none", 1},
        {"killed once the archive is kept aside", "Battle_Data.zip.unreadable", false, 0, Past::Refused, 128 + SIGKILL,
         "1.0 1.1", "none", "cut", 1},
        {"killed once the packaged archive is in place", "Battle_Data.zip", false, 0, Past::Refused, 128 + SIGKILL,
         "1.0 1.1", "packaged", "cut", 1},
        {"stopped half-way through the packaged archive", "", true, recordRoom, Past::Ends, 128 + SIGXFSZ, "1.0 1.1",
         "none", "cut", 1},
        {"no room for the archive", "", true, recordRoom, Past::Refused, 1, "1.0 1.1", "none", "cut", 1},
        {"no room for any write", "", true, 0, Past::Refused, 1, "1.1 ", "cut", "none", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        cutOnTheDevice();
        resetProcessStores();
        log.clear();
        const int ending = testing_support::runInChild([&row] {
            if (*row.killedAfter) killAfterRenameTo(row.killedAfter);
            std::unique_ptr<testing_support::FileSizeLimit> limit(
                row.limited ? new testing_support::FileSizeLimit(row.limit, row.past) : nullptr);
            return GameDataInitModule::GetInstance()->PrepareLoad() ? 0 : 1;
        });
        EXPECT_EQ(ending, row.ending);
        EXPECT_EQ(record(), row.record);
        EXPECT_EQ(archiveAt("Battle_Data.zip"), row.device);
        EXPECT_EQ(archiveAt("Battle_Data.zip.unreadable"), row.aside);

        for (int n = 1; n <= row.startsToTheUpdate; ++n) {
            SCOPED_TRACE("start " + std::to_string(n) + " with room");
            bool fetched = false;
            const int maxLevel = start(fetched);
            const bool last = n == row.startsToTheUpdate;
            EXPECT_EQ(fetched, last);
            EXPECT_EQ(maxLevel, last ? kUpdatedMaxLevel : kPackagedMaxLevel) << log.dump();
        }
        EXPECT_EQ(record(), "1.1 1.1");
        EXPECT_EQ(archiveAt("Battle_Data.zip"), "updated");
        // Nothing of a broken-off write stays beside the archive; the cut one is kept aside once it was renewed.
        const bool keptAside = std::string(row.aside) == "cut" || row.startsToTheUpdate > 1;
        std::vector<std::string> names = {"Battle_Data.zip", "UpdatePackage.plist"};
        if (keptAside) names.insert(names.begin() + 1, "Battle_Data.zip.unreadable");
        EXPECT_EQ(writableNames(), names);
        if (keptAside) {
            EXPECT_EQ(archiveAt("Battle_Data.zip.unreadable"), "cut");
        }
        // Whole from then on: nothing more is fetched.
        bool fetched = true;
        EXPECT_EQ(start(fetched), kUpdatedMaxLevel);
        EXPECT_FALSE(fetched);
    }
}

} // namespace
