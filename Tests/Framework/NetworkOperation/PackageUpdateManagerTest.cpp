#include <gtest/gtest.h>

#include <filesystem>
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
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestWait.h"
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
    // Polls the download until the run has completed or the downloader rests after a failure.
    bool runToTheEnd() {
        return waitUntil(
            [this] {
                const _DL_Status status = CCDownloadFiles::Instance()->getStatus();
                return delegate.completions > 0 ||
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

TEST_F(ResourceUpdate, AMissingWorkingCopyIsTheShippedVersionAndAnUnreadableOneReadsAsZero) {
    serverVersion(server.url("/files/"), 0, 1);
    // The shipped version (0.0) is copied to the writable directory.
    EXPECT_TRUE(manager.checkUpdateResource());
    EXPECT_TRUE(exists("UpdatePackage.plist"));
    EXPECT_EQ(manager.getLocalVersion(), 0);
    EXPECT_EQ(manager.getLocalPoint(), 0);

    std::filesystem::remove(assets.writable() + "UpdatePackage.plist");
    scratch.write("bad.plist", "not a plist");
    fs::copy_file(scratch.file("bad.plist"), assets.writable() + "UpdatePackage.plist");
    EXPECT_TRUE(manager.checkUpdateResource());
    EXPECT_EQ(manager.getPackageCount(), 1);
}

TEST_F(ResourceUpdate, APackageThatCannotBeUnpackedStopsTheRunAndKeepsTheStoredVersion) {
    storeVersion("3", "8");
    serverVersion(server.url("/files/"), 4, 1);
    servePackage("Update3.9.zip", "first");
    // Update4.0.zip is missing: the server's error page is downloaded and cannot be unpacked.
    ASSERT_TRUE(manager.checkUpdateResource());
    EXPECT_EQ(manager.getPackageCount(), 3);
    ASSERT_TRUE(manager.startDownloadResource());
    ASSERT_TRUE(waitUntil([this] { return log.contains("Update4.0.zip could not be unpacked"); },
                          [this] { driver.frame(0.2); }))
        << log.dump();
    driver.frames(5, 0.2);
    EXPECT_EQ(delegate.completions, 0);
    EXPECT_EQ(requested(), (std::vector<std::string>{"/files/Update3.9.zip", "/files/Update4.0.zip"}));
    EXPECT_EQ(storedVersion(), "3.8");
    EXPECT_FALSE(exists("Update3.9.zip"));
    EXPECT_TRUE(exists("Update4.0.zip"));
}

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

} // namespace
