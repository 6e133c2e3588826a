// The configuration that a login loads before it enters the game: a first login on a storage without room for it
// stays at the login screen with its alert and a later login enters with the tables, also on a storage that takes no
// write at all, where the records hold their shipped contents; a held database serves a later login whatever
// failed; a configuration archive an update brought, cut on the device, is fetched again with its update once per
// version.
#include "Tests/GameFramework/GameClass/Modules/Login/LoginTestSupport.h"

#include <sqlite3.h>

#include <algorithm>

#include "Engine/PropertyList.h"
#include "Framework/NetworkOperation/CCDownloadFiles.h"
#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "Tests/Support/FullStorage.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/StorageFaults.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestWait.h"
#include "Tools/AssetBuilder/AssetBuilder.h"
#include "Tools/AssetBuilder/ZipArchiveWriter.h"

using namespace login_test;
using testing_support::FullStorage;
using testing_support::NoWriteStorage;
using testing_support::TempDir;

namespace {

const char* kPassword = "t3st-Archive_Pw!";
// The development dictionary's text of the alert's key "存储空间不足,游戏无法启动!".
const char* kStorageFull = "Not enough storage: the game cannot start.";
// The castle's highest level in the packaged tables, and in the tables an update brings.
const int kPackagedMaxLevel = 30;
const int kUpdatedMaxLevel = 77;

class ConfigurationAtLogin : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        GameDataInitModule::DestoryInstance();
        GameDataInitModule::SetArchivePassword(kPassword);
        database = scratch.file("Battle_Data.sqlite");
        std::string error;
        ASSERT_TRUE(assetbuilder::writeDevelopmentDatabase(database, 0, &error)) << error;
        ASSERT_TRUE(assetbuilder::packConfigArchive(database, assets.root() + assetbuilder::kConfigArchivePath,
                                                    kPassword, &error))
            << error;
        // The login screen is there from the start, its server-list alert settled, as after the game's launch.
        GeneralLayerManager::getInstance()->AddLayerToCurScene(LoginLayer::create(), LoginNetModule::kLoginLayerZ,
                                                               LoginNetModule::kLoginLayerTag);
        settleNewLoginScreen();
    }
    void TearDown() override {
        CCDownloadFiles::FreeInstance();
        GameDataInitModule::DestoryInstance();
        GameDataInitModule::SetArchivePassword("");
        LoginFixture::TearDown();
    }

    // The castle's highest level in the tables the game holds now (0 without tables).
    static int castleMaxLevel() { return LocalDataManage::GetIntance()->GetBuildLimitProperty(1000, 5301); }
    static bool databaseHeld() { return GameDataInitModule::GetInstance()->GetDatabase() != nullptr; }
    static bool citySent() {
        const std::vector<std::string> names = sentNames();
        return std::find(names.begin(), names.end(), "4104/1") != names.end();
    }
    // A whole login road, from a fresh shell record to the passed check.
    void login() {
        answerShell();
        log.clear();
        loginThroughGateway();
    }

    TempDir scratch;
    std::string database;
};

TEST_F(ConfigurationAtLogin, AFirstLoginOnAFullStorageStaysAtTheLoginScreenUntilThereIsRoom) {
    engine::Node* loginScreen = screen(LoginNetModule::kLoginLayerTag);
    ASSERT_NE(loginScreen, nullptr);
    {
        FullStorage full;
        login();
    }
    EXPECT_TRUE(log.hasLine("uncompress Battle_Data.zip failed")) << log.dump();
    ASSERT_EQ(alertText(), kStorageFull);
    EXPECT_FALSE(log.contains("LOGIN SUCCESS"));
    EXPECT_FALSE(CGamePlayer::GetInstance()->IsInGame());
    EXPECT_FALSE(citySent());
    EXPECT_FALSE(databaseHeld());
    EXPECT_FALSE(indicatorRunning());
    EXPECT_GE(shellCalls("StopProgressBar"), 1);
    EXPECT_GE(shellCalls("DisconnectSocket"), 1);
    EXPECT_EQ(screen(LoginNetModule::kLoginLayerTag), loginScreen);
    CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);

    // Room again: the next login loads the tables and enters the game.
    login();
    EXPECT_TRUE(log.hasLine("LOGIN SUCCESS")) << log.dump();
    EXPECT_TRUE(CGamePlayer::GetInstance()->IsInGame());
    EXPECT_TRUE(citySent());
    EXPECT_EQ(castleMaxLevel(), kPackagedMaxLevel);
    EXPECT_EQ(alertText(), "<no alert>");
    EXPECT_EQ(log.count("start uncompressing"), 1) << "one unpack for the login's load";

    // A later login on a full storage keeps the tables it holds.
    {
        FullStorage full;
        login();
    }
    EXPECT_TRUE(log.hasLine("uncompress Battle_Data.zip failed"));
    EXPECT_TRUE(log.hasLine("LOGIN SUCCESS"));
    EXPECT_TRUE(citySent());
    EXPECT_EQ(castleMaxLevel(), kPackagedMaxLevel);
    EXPECT_EQ(alertText(), "<no alert>");
}

// A first start on a storage that refuses every write into a file: the records hold the shipped contents, so the
// update counts from the shipped version (1.1, the server's too: nothing is asked), the login reaches the storage
// alert, and the shipped settings are there; a later start with room makes the working copies and enters.
TEST_F(ConfigurationAtLogin, AFirstStartOnAStorageThatTakesNoWriteReadsTheShippedRecords) {
    assets.write(
        "LocalPlist_General/UpdatePackage.plist",
        testing_support::GameAssets::texts({{"CurUpdateVersionPoint", "1"}, {"CurUpdateVersionPointAfter", "1"}}));
    HttpTestServer server;
    module()->setRemoteUpdate(server.url("/files/"), 1, 1);
    for (const auto& entry : std::filesystem::directory_iterator(assets.writable()))
        std::filesystem::remove_all(entry.path());
    {
        NoWriteStorage storage;
        GameRecordModule::SharedIntance()->InitModule();
        login();
    }
    EXPECT_TRUE(log.hasLine("======客户端资源版本=1.1，服务器资源版本=1.1")) << log.dump();
    EXPECT_TRUE(server.requests().empty()) << "no package is asked";
    EXPECT_EQ(alertText(), kStorageFull);
    EXPECT_FALSE(CGamePlayer::GetInstance()->IsInGame());
    EXPECT_FALSE(citySent());
    EXPECT_TRUE(settings()->valueForKey("sound")->boolValue());
    EXPECT_TRUE(settings()->valueForKey("BGMusic")->boolValue());
    EXPECT_EQ(GameRecordModule::SharedIntance()->GetServerCount(), 2);
    EXPECT_EQ(filesBelow(assets.writable()).size(), 0u) << "nothing written";
    CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);

    // A later start with room.
    GameRecordModule::SharedIntance()->InitModule();
    login();
    EXPECT_TRUE(log.hasLine("LOGIN SUCCESS")) << log.dump();
    EXPECT_TRUE(CGamePlayer::GetInstance()->IsInGame());
    EXPECT_EQ(castleMaxLevel(), kPackagedMaxLevel);
    EXPECT_EQ(alertText(), "<no alert>");
    EXPECT_TRUE(server.requests().empty());
    engine::Dictionary* version = engine::dictionaryWithContentsOfFile(assets.writable() + "UpdatePackage.plist");
    ASSERT_NE(version, nullptr) << "the working copy of the version";
    EXPECT_EQ(version->valueForKey("CurUpdateVersionPointAfter")->str(), "1");
    engine::Dictionary* saved = engine::dictionaryWithContentsOfFile(assets.writable() + "GameSetting.plist");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->valueForKey("sound")->boolValue());
    EXPECT_NE(saved->get<engine::Dictionary>("LastloginInfo"), nullptr) << "the login's save, whole";
}

// The device holds the archive of update 1.1 (its own tables) and that version; the archive is then cut.
class ArchiveOfAnUpdate : public ConfigurationAtLogin {
protected:
    void SetUp() override {
        ConfigurationAtLogin::SetUp();
        assets.write(
            "LocalPlist_General/UpdatePackage.plist",
            testing_support::GameAssets::texts({{"CurUpdateVersionPoint", "1"}, {"CurUpdateVersionPointAfter", "0"}}));
        exec("UPDATE L_BuildList SET MaxLevel = 77 WHERE BuildID = 1000");
        std::string error;
        ASSERT_TRUE(assetbuilder::packConfigArchive(database, scratch.file("updated.zip"), kPassword, &error)) << error;
        updatedArchive = TempDir::read(scratch.file("updated.zip"));
        serveUpdate(updatedArchive);
        module()->setRemoteUpdate(server.url("/files/"), 1, 1);

        loginAndEnter();
        ASSERT_EQ(castleMaxLevel(), kUpdatedMaxLevel);
        ASSERT_EQ(storedVersion(), "1.1");
        ASSERT_EQ(requests(), 1);

        // The device's archive is cut: the next login takes the packaged one, and the version goes back.
        const std::string device = assets.writable() + "Battle_Data.zip";
        std::filesystem::remove(device);
        scratch.write("cut.zip", updatedArchive.substr(0, updatedArchive.size() / 2));
        std::filesystem::copy_file(scratch.file("cut.zip"), device);
        login();
        ASSERT_TRUE(log.hasLine("LOGIN SUCCESS")) << log.dump();
        ASSERT_EQ(castleMaxLevel(), kPackagedMaxLevel);
        ASSERT_EQ(requests(), 1);
        ASSERT_TRUE(log.contains("the resource version goes back to 1.0")) << log.dump();
        ASSERT_EQ(storedVersion(), "1.0");
    }
    void exec(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Update 1.1 brings the configuration archive `archive`.
    void serveUpdate(const std::string& archive) {
        std::string error;
        ASSERT_TRUE(
            assetbuilder::writeZipArchive(scratch.file("Update1.1.zip"), {{"Battle_Data.zip", archive}}, "", &error, 0))
            << error;
        server.setFile("Update1.1.zip", TempDir::read(scratch.file("Update1.1.zip")));
    }
    // A login whose update (if one is due) runs to its end and enters the game.
    void loginAndEnter() {
        login();
        ASSERT_TRUE(waitUntil([this] { return log.hasLine("LOGIN SUCCESS"); }, [this] { driver.frame(0.2); }))
            << log.dump();
    }
    int requests() const { return static_cast<int>(server.requests().size()); }
    std::string storedVersion() const {
        engine::Dictionary* stored = engine::dictionaryWithContentsOfFile(assets.writable() + "UpdatePackage.plist");
        if (!stored) return "<none>";
        return stored->valueForKey("CurUpdateVersionPoint")->str() + "." +
               stored->valueForKey("CurUpdateVersionPointAfter")->str();
    }

    HttpTestServer server;
    std::string updatedArchive;
};

TEST_F(ArchiveOfAnUpdate, TheNextLoginFetchesTheUpdateAgainAndItsTablesComeBack) {
    loginAndEnter();
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(storedVersion(), "1.1");
    EXPECT_EQ(castleMaxLevel(), kUpdatedMaxLevel);
    EXPECT_EQ(TempDir::read(assets.writable() + "Battle_Data.zip"), updatedArchive);

    // Whole from then on: nothing more is fetched.
    loginAndEnter();
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(castleMaxLevel(), kUpdatedMaxLevel);
}

// An update whose archive never reads is fetched again once, not at every login.
TEST_F(ArchiveOfAnUpdate, AnArchiveThatIsDamagedAgainIsNotFetchedASecondTime) {
    serveUpdate(updatedArchive.substr(0, updatedArchive.size() / 2));
    loginAndEnter();
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(castleMaxLevel(), kPackagedMaxLevel);
    EXPECT_TRUE(log.contains("are not fetched again for this version")) << log.dump();
    EXPECT_EQ(storedVersion(), "1.1");

    loginAndEnter();
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(castleMaxLevel(), kPackagedMaxLevel);

    // A newer version's archive is fetched again once more, if it too is lost.
    server.setFile("Update1.2.zip", TempDir::read(scratch.file("Update1.1.zip")));
    module()->setRemoteUpdate(server.url("/files/"), 1, 2);
    loginAndEnter();
    EXPECT_EQ(requests(), 3);
    EXPECT_TRUE(log.contains("the resource version goes back to 1.0")) << log.dump();
    EXPECT_EQ(storedVersion(), "1.0");
}

} // namespace
