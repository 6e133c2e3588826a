#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::GameAssets;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

const char* const kClear = "s3cret-Passw0rd";

class PasswordProtection : public ::testing::Test {
protected:
    GameAssets assets;
    LogCapture log;
    std::string keyFile() const { return assets.writable() + kPasswordKeyFileName; }
};

TEST_F(PasswordProtection, RoundTripsThroughLowerCaseHexOfNonceAndBox) {
    const std::string stored = ProtectPassword(kClear);
    EXPECT_EQ(stored.size(), 2 * (24 + 16 + std::string(kClear).size()));
    EXPECT_EQ(stored.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(UnprotectPassword(stored), kClear);
    EXPECT_NE(ProtectPassword(kClear), stored) << "a fresh nonce each time";
    EXPECT_EQ(UnprotectPassword(ProtectPassword("\xE5\x9F\x8E x")), "\xE5\x9F\x8E x");
}

TEST_F(PasswordProtection, TheKeyIsAnOwnerOnlyFileOutsideEveryPropertyList) {
    ProtectPassword(kClear);
    struct stat st;
    ASSERT_EQ(::stat(keyFile().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    const std::string key = TempDir::read(keyFile());
    ProtectPassword("other");
    EXPECT_EQ(TempDir::read(keyFile()), key) << "one key per installation";
}

TEST_F(PasswordProtection, TheEmptyTextStaysEmptyAndMakesNoKey) {
    EXPECT_EQ(ProtectPassword(""), "");
    EXPECT_EQ(UnprotectPassword(""), "");
    EXPECT_FALSE(fs::exists(keyFile()));
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(PasswordProtection, AnythingButOurBoxReadsAsNoSavedPassword) {
    const std::string stored = ProtectPassword(kClear);
    std::string flipped = stored;
    flipped[flipped.size() - 1] = flipped.back() == '0' ? '1' : '0';
    const std::string cases[] = {
        flipped,                             // damaged box
        stored.substr(0, stored.size() - 2), // cut short
        stored.substr(0, 10),                // shorter than nonce and tag
        std::string(kClear),                 // clear text from an older file
        std::string(stored.size(), 'z'),     // not hexadecimal
        stored + "0",                        // odd length
    };
    for (const std::string& bad : cases) {
        log.clear();
        EXPECT_EQ(UnprotectPassword(bad), "") << bad;
        EXPECT_TRUE(log.contains("a saved password cannot be read")) << bad;
        EXPECT_FALSE(log.contains(bad)) << "the value is never logged";
    }
}

TEST_F(PasswordProtection, ABoxOfAnotherKeyReadsAsNoSavedPassword) {
    const std::string stored = ProtectPassword(kClear);
    fs::remove(keyFile());
    EXPECT_EQ(UnprotectPassword(stored), "") << "no key: nothing can be read";
    EXPECT_FALSE(fs::exists(keyFile())) << "reading makes no key";
    ProtectPassword("x"); // a new installation key
    EXPECT_EQ(UnprotectPassword(stored), "");
}

TEST_F(PasswordProtection, ADamagedKeyFileIsReplaced) {
    const std::string stored = ProtectPassword(kClear);
    { std::ofstream(keyFile(), std::ios::trunc) << "short"; }
    EXPECT_EQ(UnprotectPassword(stored), "");
    const std::string again = ProtectPassword(kClear);
    EXPECT_TRUE(log.contains("the key file is damaged")) << log.dump();
    EXPECT_EQ(UnprotectPassword(again), kClear);
}

TEST_F(PasswordProtection, NoWrittenFileHoldsTheClearPassword) {
    GameRecordModule::DestoryIntance();
    GameRecordModule* records = GameRecordModule::SharedIntance();
    records->InitModule();
    engine::Dictionary* server = engine::Dictionary::create();
    server->setObject(engine::String::create("alice"), "UserName");
    server->setObject(engine::String::create(ProtectPassword(kClear)), "Passwd");
    server->setObject(engine::String::create("1"), "SavePasswd");
    engine::Dictionary* loginInfo = engine::Dictionary::create();
    loginInfo->setObject(server, "7--127.0.0.1");
    loginInfo->setObject(engine::String::create("7--127.0.0.1"), "lastKey");
    records->getGameSettings()->setObject(loginInfo, "loginInfo");
    records->saveGameSettings();
    records->SaveLoginInfoSetInfo(1, 7, "127.0.0.1", "alice", 9);

    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets.writable())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(TempDir::read(entry.path().string()).find(kClear), std::string::npos) << entry.path();
    }
    EXPECT_GE(files, 4) << "the three records and the key";
    EXPECT_FALSE(log.contains(kClear));

    GameRecordModule* reloaded = (GameRecordModule::DestoryIntance(), GameRecordModule::SharedIntance());
    reloaded->InitModule();
    engine::Dictionary* entry =
        reloaded->getGameSettings()->get<engine::Dictionary>("loginInfo")->get<engine::Dictionary>("7--127.0.0.1");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(UnprotectPassword(entry->valueForKey("Passwd")->str()), kClear);
    GameRecordModule::DestoryIntance();
}

} // namespace
