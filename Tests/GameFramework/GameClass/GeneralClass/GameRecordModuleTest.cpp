/*
 * Checks how the record module loads, repairs and saves its three property lists: settings, last
 * logins and the server list. Tests change a packaged or writable file, start the module again and
 * compare what its getters answer with the bytes on disk. A start destroys the shared instance, so
 * whatever the next one knows has to come from files. Pointers to the old instance are dead from
 * then on, which is why tests take the new one from start() or SharedIntance().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>

#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StorageFaults.h"
#include "Tests/Support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::GameAssets;
using testing_support::TempDir;

namespace {

// Starts the module before each test body, so the working copies are already in place, and
// destroys it afterwards so that no loaded record reaches the next test.
class Records : public ::testing::Test {
protected:
    // As a member it exists before SetUp starts the module and is still there when TearDown
    // destroys it.
    GameAssets assets;

    void SetUp() override { start(); }
    void TearDown() override { GameRecordModule::DestoryIntance(); }
    // A start of the program: a fresh module loading its files.
    GameRecordModule* start() {
        // The old instance has to go first; otherwise SharedIntance would hand back the one that
        // still holds its records in memory.
        GameRecordModule::DestoryIntance();
        GameRecordModule* records = GameRecordModule::SharedIntance();
        records->InitModule();
        return records;
    }
    std::string writable(const char* file) const { return assets.writable() + file; }
};

TEST_F(Records, FirstStartCopiesTheThreeFilesAndLaterStartsKeepThePlayers) {
    for (const char* file : {"GameSetting.plist", "LoginInfoSet.plist", "ServerList.plist"})
        EXPECT_TRUE(fs::exists(writable(file))) << file;
    GameRecordModule* records = GameRecordModule::SharedIntance();
    EXPECT_TRUE(records->getGameSettings()->valueForKey("sound")->boolValue());
    EXPECT_EQ(records->GetServerCount(), 2);

    // The change is in memory only until the save, so finding it after the restart proves both
    // that it was written and that the shipped file did not replace it.
    records->getGameSettings()->setObject(engine::String::create("1"), "lastPayType");
    records->saveGameSettings();
    records = start();
    EXPECT_EQ(records->getGameSettings()->valueForKey("lastPayType")->str(), "1")
        << "the shipped file is not copied again";
}

// Damaged bytes on the device (a file cut short, then another damage): the player's file is kept aside whole, the
// latest damage only, and the shipped copy is read and written again; a readable file of the player's is neither
// kept aside nor replaced.
TEST_F(Records, AnUnreadableFileIsKeptAsideAndTheShippedCopyTakenAgain) {
    using assetbuilder::PlistValue;
    // Logins nest in three levels: the first number, the second number and the host joined by
    // "--", then the account name. A lookup of (1, 7, host, alice) therefore goes through "1" and
    // "7--host" to "alice". The packaged value is 4242 and the player's is 5151, so the answer
    // tells which file was read.
    assets.write("LocalPlist_General/LoginInfoSet.plist",
                 PlistValue::dictionary().set(
                     "1", PlistValue::dictionary().set("7--127.0.0.1", PlistValue::dictionary().set("alice", "4242"))));
    const auto serverNamed = [](GameRecordModule* records, const char* name) {
        engine::Dictionary* first = records->GetServerInfoByIndex(0);
        return first && first->valueForKey("Name")->str() == name;
    };
    // Each row has one check that recognises the shipped contents and one that recognises the
    // player's, so a start that reads the wrong file fails.
    const struct {
        const char* file;
        std::function<bool(GameRecordModule*)> shipped;
        PlistValue players;
        std::function<bool(GameRecordModule*)> playersHeld;
    } rows[] = {
        {"GameSetting.plist",
         [](GameRecordModule* r) { return r->getGameSettings()->valueForKey("sound")->boolValue(); },
         PlistValue::dictionary().set("sound", PlistValue::boolean(false)),
         [](GameRecordModule* r) {
             // The key has to be present too, so that a missing entry cannot pass for a stored
             // false.
             return r->getGameSettings()->objectForKey("sound") &&
                    !r->getGameSettings()->valueForKey("sound")->boolValue();
         }},
        {"LoginInfoSet.plist",
         [](GameRecordModule* r) { return r->GetLastLoginPlayerID(1, 7, "127.0.0.1", "alice") == 4242; },
         PlistValue::dictionary().set(
             "1", PlistValue::dictionary().set("7--127.0.0.1", PlistValue::dictionary().set("alice", "5151"))),
         [](GameRecordModule* r) { return r->GetLastLoginPlayerID(1, 7, "127.0.0.1", "alice") == 5151; }},
        {"ServerList.plist", [&](GameRecordModule* r) { return r->GetServerCount() == 2 && !serverNamed(r, "Kept"); },
         PlistValue::dictionary().set("server0", PlistValue::dictionary().set("Name", "Kept")),
         [&](GameRecordModule* r) { return r->GetServerCount() == 1 && serverNamed(r, "Kept"); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string path = writable(row.file);
        const std::string aside = path + ".unreadable";
        // With both files gone, the next start makes a new working copy, whose bytes are the
        // reference for the comparisons below.
        fs::remove(path);
        fs::remove(aside);
        start();
        const std::string shipped = testing_support::TempDir::read(path);
        const std::string cut = shipped.substr(0, shipped.size() / 2);
        // The second damage has to replace the kept copy of the first, not add another beside it.
        const std::string damages[] = {cut, "not a property list"};
        // The stream that writes the damage is a temporary in its own statement, so it is flushed
        // and closed before start() reads the file.
        for (const std::string& damage : damages) {
            { std::ofstream(path, std::ios::binary | std::ios::trunc) << damage; }
            GameRecordModule* records = start();
            EXPECT_TRUE(row.shipped(records)) << "the shipped contents";
            EXPECT_EQ(testing_support::TempDir::read(path), shipped) << "the shipped copy written again";
            EXPECT_EQ(testing_support::TempDir::read(aside), damage) << "the latest damage kept aside";
        }
        // Counts the names that begin with the record's name: the record itself and its
        // ".unreadable" copy make 2, and a further copy with another suffix would make 3.
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(assets.writable()))
            kept += entry.path().filename().string().rfind(row.file, 0) == 0;
        EXPECT_EQ(kept, 2) << "the record and one kept copy";

        // The readable file arrives while the last damage is still kept aside, so the checks also
        // show that a good start leaves that copy alone.
        assets.writeWritable(row.file, row.players);
        const std::string players = testing_support::TempDir::read(path);
        GameRecordModule* records = start();
        EXPECT_TRUE(row.playersHeld(records)) << "the player's readable file is the one read";
        EXPECT_EQ(testing_support::TempDir::read(path), players);
        EXPECT_EQ(testing_support::TempDir::read(aside), damages[1]) << "nothing more kept aside";
    }
}

// A storage that takes no write: each record reads the shipped copy as it is, a file of the player's that does not
// read is still kept aside, and nothing is written; once there is room, a save writes the whole record (the shipped
// contents with the change) and a start makes the working copies still missing from the shipped ones.
TEST_F(Records, AStorageThatTakesNoWriteHoldsTheShippedContentsUntilThereIsRoom) {
    // Only the login list begins with an unreadable file and the other two begin with none, so
    // both reasons for turning to the shipped copy meet a storage that refuses writes.
    const struct {
        const char* file;
        const char* players; // the player's file before the start (null: none)
        std::function<bool(GameRecordModule*)> shipped;
    } rows[] = {
        {"GameSetting.plist", nullptr,
         [](GameRecordModule* r) {
             engine::Dictionary* settings = r->getGameSettings();
             return settings->valueForKey("sound")->boolValue() && settings->valueForKey("BGMusic")->boolValue();
         }},
        {"LoginInfoSet.plist", "not a property list",
         [](GameRecordModule* r) { return r->GetLastLoginPlayerID(1, 7, "127.0.0.1", "alice") == 4242; }},
        {"ServerList.plist", nullptr,
         [](GameRecordModule* r) {
             engine::Dictionary* second = r->GetServerInfoByIndex(1);
             return r->GetServerCount() == 2 && second && second->valueForKey("Name")->str() == "Two";
         }},
    };
    using assetbuilder::PlistValue;
    assets.write("LocalPlist_General/LoginInfoSet.plist",
                 PlistValue::dictionary().set(
                     "1", PlistValue::dictionary().set("7--127.0.0.1", PlistValue::dictionary().set("alice", "4242"))));
    // The packaged bytes, against which the working copies made at the end are compared.
    std::map<std::string, std::string> shippedBytes;
    for (const auto& row : rows) {
        shippedBytes[row.file] = testing_support::TempDir::read(assets.root() + "LocalPlist_General/" + row.file);
        // The fixture's own start has already made working copies; left in place, they would be
        // read and no write would be tried.
        fs::remove(writable(row.file));
        if (row.players) {
            std::ofstream(writable(row.file), std::ios::binary) << row.players;
        }
    }
    // Has to exist before the start below, whose messages it collects.
    testing_support::LogCapture log;
    GameRecordModule* records = nullptr;
    {
        // Writes are refused only inside this block; once it ends, the save and the later start
        // can write again.
        testing_support::NoWriteStorage storage;
        records = start();
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        EXPECT_TRUE(row.shipped(records)) << "the shipped contents";
        // This holds for the login list as well: its damaged file was moved away and nothing took
        // its place.
        EXPECT_FALSE(fs::exists(writable(row.file))) << "nothing written";
        EXPECT_TRUE(log.hasLine(std::string("record ") + row.file +
                                ": the working copy can not be written; the packaged copy is read as it is"))
            << log.dump();
        // Keeping a file aside has to succeed even here, and only the row that had a file may have
        // a kept copy.
        EXPECT_EQ(fs::exists(writable(row.file) + ".unreadable"), row.players != nullptr);
    }
    EXPECT_EQ(testing_support::TempDir::read(writable("LoginInfoSet.plist.unreadable")), "not a property list");

    // Room again: the first save writes the whole record.
    records->getGameSettings()->setObject(engine::String::create("1"), "lastPayType");
    records->saveGameSettings();
    // Reads the file past the module, so values held only in its memory cannot satisfy the checks.
    engine::Dictionary* saved = engine::dictionaryWithContentsOfFile(writable("GameSetting.plist"));
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->valueForKey("sound")->boolValue());
    EXPECT_TRUE(saved->valueForKey("BGMusic")->boolValue());
    EXPECT_NE(saved->get<engine::Dictionary>("loginInfo"), nullptr);
    EXPECT_EQ(saved->valueForKey("lastPayType")->str(), "1");
    // And a start makes the working copies still missing, keeping the one saved.
    records = start();
    EXPECT_EQ(records->getGameSettings()->valueForKey("lastPayType")->str(), "1");
    // These two were still missing and must now equal the packaged files byte for byte.
    // GameSetting.plist is left out because it holds the saved change.
    EXPECT_EQ(testing_support::TempDir::read(writable("LoginInfoSet.plist")), shippedBytes["LoginInfoSet.plist"]);
    EXPECT_EQ(testing_support::TempDir::read(writable("ServerList.plist")), shippedBytes["ServerList.plist"]);
    for (const auto& row : rows)
        EXPECT_TRUE(row.shipped(records)) << row.file;
}

TEST_F(Records, AnUnreadableFileWithoutAReadableShippedCopyLoadsEmpty) {
    { std::ofstream(writable("GameSetting.plist")) << "not a property list"; }
    // With the packaged file unreadable too, there is nothing to fall back on; the getter must
    // still return a dictionary, one without keys, and the player's bytes must still be kept.
    assets.writeFile("LocalPlist_General/GameSetting.plist", "not one either");
    GameRecordModule* records = start();
    ASSERT_NE(records->getGameSettings(), nullptr);
    EXPECT_EQ(records->getGameSettings()->count(), 0u);
    EXPECT_EQ(testing_support::TempDir::read(writable("GameSetting.plist.unreadable")), "not a property list");
}

TEST_F(Records, LoginInfoIsWrittenOnlyWhenItChanges) {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    // A login that was never stored reads as 0.
    EXPECT_EQ(records->GetLastLoginPlayerID(1, 7, "127.0.0.1", "alice"), 0);

    records->SaveLoginInfoSetInfo(1, 7, "127.0.0.1", "alice", 4242);
    EXPECT_EQ(records->GetLastLoginPlayerID(1, 7, "127.0.0.1", "alice"), 4242);
    engine::Dictionary* onDisk = engine::dictionaryWithContentsOfFile(writable("LoginInfoSet.plist"));
    ASSERT_NE(onDisk, nullptr);
    engine::Dictionary* server = onDisk->get<engine::Dictionary>("1")->get<engine::Dictionary>("7--127.0.0.1");
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->valueForKey("alice")->str(), "4242");

    // Removing the file makes a write visible. The module still holds 4242 in memory, so saving
    // 4242 again leaves the file missing, while saving 4343 brings it back.
    fs::remove(writable("LoginInfoSet.plist"));
    records->SaveLoginInfoSetInfo(1, 7, "127.0.0.1", "alice", 4242);
    EXPECT_FALSE(fs::exists(writable("LoginInfoSet.plist"))) << "an equal value writes nothing";
    records->SaveLoginInfoSetInfo(1, 7, "127.0.0.1", "alice", 4343);
    EXPECT_TRUE(fs::exists(writable("LoginInfoSet.plist")));

    EXPECT_EQ(start()->GetLastLoginPlayerID(1, 7, "127.0.0.1", "alice"), 4343);
    // Each lookup differs from the stored login in one part, the first number, the second number
    // or the name, and must find nothing.
    EXPECT_EQ(GameRecordModule::SharedIntance()->GetLastLoginPlayerID(2, 7, "127.0.0.1", "alice"), 0);
    EXPECT_EQ(GameRecordModule::SharedIntance()->GetLastLoginPlayerID(1, 8, "127.0.0.1", "alice"), 0);
    EXPECT_EQ(GameRecordModule::SharedIntance()->GetLastLoginPlayerID(1, 7, "127.0.0.1", "bob"), 0);
}

TEST_F(Records, AMalformedLevelIsReplacedByADictionary) {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    // Puts a string where the logins under "3" need a dictionary. The save has to replace it, as a
    // string cannot hold the nested entries.
    records->getLoginInfoSet()->setObject(engine::String::create("junk"), "3");
    records->SaveLoginInfoSetInfo(3, 1, "h", "carol", 5);
    EXPECT_EQ(records->GetLastLoginPlayerID(3, 1, "h", "carol"), 5);
}

TEST_F(Records, ServerListIsACopyAndIndexesStopAtTheCount) {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    ASSERT_NE(records->GetServerInfoByIndex(1), nullptr);
    EXPECT_EQ(records->GetServerInfoByIndex(1)->valueForKey("Name")->str(), "Two");
    // Valid indexes run from 0 to the count less one: with two servers, 0 and 1 give an entry,
    // while 2 and -1 give null.
    EXPECT_EQ(records->GetServerInfoByIndex(records->GetServerCount()), nullptr);
    EXPECT_EQ(records->GetServerInfoByIndex(-1), nullptr);

    engine::Dictionary* answer = engine::Dictionary::create();
    engine::Dictionary* server = engine::Dictionary::create();
    server->setObject(engine::String::create("Three"), "Name");
    answer->setObject(server, "server0");
    records->SaveServerListInfo(answer);
    // The caller's dictionary now has two entries; the module must still count the one it was
    // given at the save.
    answer->setObject(engine::Dictionary::create(), "server1");
    EXPECT_EQ(records->GetServerCount(), 1) << "the module keeps its own copy";
    EXPECT_EQ(records->GetServerInfoByIndex(0)->valueForKey("Name")->str(), "Three");
    EXPECT_EQ(start()->GetServerCount(), 1) << "written at once";

    // Null is accepted as a list without servers and clears the one held.
    GameRecordModule::SharedIntance()->SaveServerListInfo(nullptr);
    EXPECT_EQ(GameRecordModule::SharedIntance()->GetServerCount(), 0);
}

} // namespace
