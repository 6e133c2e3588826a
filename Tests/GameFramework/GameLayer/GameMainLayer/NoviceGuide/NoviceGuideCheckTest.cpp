/*
 * Checks the rule that decides whether the novice guide runs, and the progress record on disk that
 * the rule reads and rewrites. A test puts a record, and mostly a profile, in place, asks
 * CheckCoverView, then compares the answer with the files, the evaluation counter and the active
 * flag. Counter and flag live in the NoviceGuideCheck singleton and last for one run of the game,
 * so destroyInstance stands for a restart. Files meant for the new run have to be written before
 * the next check() call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Array.h"
#include "GameFramework/GameClass/GamePlayer/AccountSession.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/NoviceGuide/GuideFixture.h"

using namespace guide_test;

namespace {

class GuideCheck : public GuideData {
protected:
    // Fetched anew at each call, never held, so that the first call after destroyInstance works on
    // a new instance.
    static NoviceGuideCheck* check() { return NoviceGuideCheck::getSharedInstance(); }
    // The live entry of the game settings, not a copy: a value set through it is what viewValue
    // reads next. Null once the key is removed.
    engine::Dictionary* cityView() const {
        return GameRecordModule::SharedIntance()->getGameSettings()->get<engine::Dictionary>("mainCityPosition");
    }
    // Gives an empty text when the view or the key is missing, so a failed comparison shows up
    // instead of a null access.
    std::string viewValue(const char* key) const {
        const engine::String* text = cityView() ? cityView()->get<engine::String>(key) : nullptr;
        return text ? text->str() : std::string();
    }
};

struct StartCase {
    const char* name;
    int level, rankNum;
    double civilization;
    PlistValue record;
    // The one text that all 43 steps hold on disk afterwards: "0" where the guide starts over, "1"
    // where it counts as finished.
    const char* expectedAll;
    bool runs;
};

TEST_F(GuideCheck, TheStartRuleOverTheProgressLeftByEarlierRuns) {
    // Level 1, ranking number 0 and civilization 100 together make a fresh account, which gets the
    // guide whatever its record says. For the others the record decides: in these rows the guide
    // runs when just one of steps 0 and 14 is done. With {0: "1", 5: "1"} step 14 is open, so it
    // runs; with both done, or neither, it does not. A missing entry or a text such as "x" counts
    // as not done.
    const StartCase cases[] = {
        {"a fresh account with another account's finished file", 1, 0, 100, progress("1"), "0", true},
        {"a fresh account that stopped after step 14", 1, 0, 100, progress("1", {{20, "0"}}), "0", true},
        {"an existing account past step 14", 5, 0, 100, progress("0", {{0, "1"}, {14, "1"}}), "1", false},
        {"an existing account that never began", 1, 3, 100, progress("0"), "1", false},
        {"an existing account that stopped before step 14", 6, 9, 300, progress("0", {{0, "1"}, {5, "1"}}), "0", true},
        {"civilization 101 is no fresh city", 1, 0, 101, progress("0"), "1", false},
        {"step 14 missing", 5, 0, 300, progress("1", {{14, nullptr}}), "0", true},
        {"step 0 missing", 5, 0, 300, progress("1", {{0, nullptr}}), "0", true},
        {"texts that are no numbers count as not done", 5, 0, 300, progress("x", {{0, "1"}}), "0", true},
    };
    for (const StartCase& c : cases) {
        NoviceGuideCheck::destroyInstance();
        GeneralDataManage::DestoryIntance();
        // The hub was just made anew and holds no player, so the id is set again before the record
        // and the profile are put in place for it.
        GeneralDataManage::GetIntance()->SetPlayID(kPlayer);
        writeSaved(c.record);
        ownProfile(c.level, c.rankNum, c.civilization);
        EXPECT_EQ(check()->CheckCoverView(), c.runs) << c.name;
        EXPECT_TRUE(allSaved(c.expectedAll)) << c.name;
        EXPECT_EQ(check()->isGuideActive(), c.runs) << c.name;
        EXPECT_EQ(check()->getEvaluationCount(), 1) << c.name;
    }
}

// The fixture logs the account in but adds no profile, so level and civilization are unknown. The
// answer then comes from the record alone and the counter stays at 0, which leaves the rule still
// to be run. The saved city view changes all the same, from 12, 3 and scale 1 to 70, -5 and 0.6.
TEST_F(GuideCheck, AMissingProfilePostponesTheRuleButWritesTheView) {
    writeSaved(progress("1", {{5, "0"}}));
    EXPECT_FALSE(check()->CheckCoverView()) << "steps 0 and 14 are done on file";
    EXPECT_EQ(check()->getEvaluationCount(), 0);
    EXPECT_EQ(savedValue(5), "0") << "the record is left as it was";
    EXPECT_FALSE(check()->isGuideActive());
    EXPECT_EQ(viewValue("tmpX"), "70.000000");
    EXPECT_EQ(viewValue("tmpY"), "-5.000000");
    EXPECT_EQ(viewValue("scale"), "0.600000");
    // Read back from the file, since viewValue sees only the settings in memory.
    engine::Dictionary* onDisk = engine::dictionaryWithContentsOfFile(assets.writable() + "GameSetting.plist");
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->get<engine::Dictionary>("mainCityPosition")->get<engine::String>("tmpX")->str(), "70.000000");

    freshPlayer();
    EXPECT_TRUE(check()->CheckCoverView()) << "the rule runs once the profile is there";
    EXPECT_TRUE(allSaved("0"));
    // The flag and the answer can differ: the first question cleared the flag, and the second one,
    // though it answers true, does not set it again.
    EXPECT_FALSE(check()->isGuideActive()) << "a cleared flag stays cleared for the run";
}

TEST_F(GuideCheck, TheRuleChangesTheRecordAtMostTwicePerRun) {
    freshPlayer();
    EXPECT_TRUE(check()->CheckCoverView());
    EXPECT_TRUE(check()->CheckCoverView());
    EXPECT_EQ(check()->getEvaluationCount(), 2);
    // The profile is still a fresh one, so a third run of the rule would set every step back to
    // "0" and undo the skip.
    check()->saveAllXml(1); // a skip
    // A marker that another write of the view would replace with 70.000000.
    cityView()->setObject(engine::String::create("1"), "tmpX");
    EXPECT_FALSE(check()->CheckCoverView()) << "the third question only reads";
    EXPECT_TRUE(allSaved("1"));
    EXPECT_FALSE(check()->isGuideActive());
    EXPECT_EQ(viewValue("tmpX"), "1") << "the view is written only while the counter is at most 1";

    // Reopening step 14 while step 0 stays done turns the answer to true again, which shows that
    // later questions follow the record.
    check()->writeToFile(14, 0);
    EXPECT_EQ(savedValue(14), "0");
    EXPECT_TRUE(check()->CheckCoverView());
}

TEST_F(GuideCheck, WithoutACityViewNothingIsWrittenUnderThatKey) {
    GameRecordModule::SharedIntance()->getGameSettings()->removeObjectForKey("mainCityPosition");
    freshPlayer();
    check()->CheckCoverView();
    EXPECT_EQ(GameRecordModule::SharedIntance()->getGameSettings()->objectForKey("mainCityPosition"), nullptr);
}

TEST_F(GuideCheck, TheShippedRecordIsCopiedOnlyOnce) {
    freshPlayer();
    EXPECT_TRUE(check()->CheckCoverView());
    EXPECT_EQ(check()->getStepList()->count(), 43u);
    EXPECT_TRUE(allSaved("0")) << "copied from the shipped record";
    check()->writeToFile(3, 1);
    NoviceGuideCheck::destroyInstance(); // the next run
    // The shipped record now has every step done, so step 4 reading as open can only come from the
    // player's own copy.
    assets.write("LocalPlist_General/Wizard_save.plist", progress("1"));
    EXPECT_TRUE(check()->getProgress().isDone(3));
    EXPECT_FALSE(check()->getProgress().isDone(4)) << "the player's copy is kept";
}

// Every account of the device keeps its own record, named by the game server's number and the player's id in
// decimal digits alone, and the shipped record is each account's first one (a record under the name all accounts
// shared before is not read).
TEST_F(GuideCheck, EachAccountReadsAndWritesOnlyItsOwnRecord) {
    const struct {
        const char* what;
        int server, player;
        const char* file;
    } accounts[] = {
        {"player 7001 of server 0", 0, 7001, "Wizard_save_0_7001.plist"},
        {"the same id on server 7", 7, 7001, "Wizard_save_7_7001.plist"},
        {"player 7002 of server 0", 0, 7002, "Wizard_save_0_7002.plist"},
        {"numbers read as unsigned", -1, -5, "Wizard_save_4294967295_4294967291.plist"},
    };
    const int kAccounts = sizeof(accounts) / sizeof(accounts[0]);
    // Every step is done here, so reading this file by mistake would show in the isDone checks
    // below.
    assets.writeWritable("Wizard_save.plist", progress("1"));
    // Account i has step 10 + i done, and only that one.
    for (int i = 0; i < kAccounts; ++i)
        assets.writeWritable(accounts[i].file, progress("0", {{10 + i, "1"}}));
    // Dropping the guide singleton as well makes the next check() load the record of the account
    // just logged in.
    const auto logIn = [](int server, int player) {
        NoviceGuideCheck::destroyInstance();
        GeneralDataManage::DestoryIntance(); // the hub holds no player: the login forgets nothing
        AccountSession::LoggedIn("", server, player);
    };
    for (int i = 0; i < kAccounts; ++i) {
        SCOPED_TRACE(accounts[i].what);
        logIn(accounts[i].server, accounts[i].player);
        EXPECT_EQ(WizardSaveFile::fileName(), accounts[i].file);
        for (int j = 0; j < kAccounts; ++j)
            EXPECT_EQ(check()->getProgress().isDone(10 + j), i == j) << "step " << 10 + j;
        check()->writeToFile(20, 1);
        for (int j = 0; j < kAccounts; ++j) {
            engine::Dictionary* record = engine::dictionaryWithContentsOfFile(assets.writable() + accounts[j].file);
            ASSERT_NE(record, nullptr) << accounts[j].file;
            // Step 20 has been written for accounts 0 to i so far. In round 1 the first two files
            // hold "1" and the last two still "0", so a write into a wrong file shows at once.
            EXPECT_EQ(record->get<engine::String>("20")->str(), j <= i ? "1" : "0") << accounts[j].file;
        }
    }
    logIn(3, 7003); // an account new to the device
    EXPECT_FALSE(check()->getProgress().isDone(0)) << "its first record is the shipped one";
    engine::Dictionary* copied = engine::dictionaryWithContentsOfFile(assets.writable() + "Wizard_save_3_7003.plist");
    ASSERT_NE(copied, nullptr) << "copied under the account's name";
    EXPECT_EQ(copied->count(), static_cast<unsigned int>(kSteps));
    engine::Dictionary* shared = engine::dictionaryWithContentsOfFile(assets.writable() + "Wizard_save.plist");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->get<engine::String>("20")->str(), "1") << "the shared record is left as it was";
}

TEST_F(GuideCheck, UnreadableFilesGiveAGuideThatDoesNotRun) {
    writeSaved(PlistValue::string("not a dictionary"));
    assets.write("LocalPlist_General/Wizard_save.plist", PlistValue::string("not a dictionary either"));
    // The script is expected to be an array; a dictionary in its place gives an empty step list,
    // and even a fresh profile then gets no guide.
    assets.write("LocalPlist/Wizard_new.plist", PlistValue::dictionary());
    freshPlayer();
    EXPECT_FALSE(check()->CheckCoverView());
    EXPECT_EQ(check()->getStepList()->count(), 0u);
    EXPECT_TRUE(log.contains("novice guide: no step list"));
    EXPECT_TRUE(log.contains("novice guide: no readable progress"));
}

// An account's record that no longer reads (cut by a storage fault) is kept aside whole and the shipped record taken
// again, as for the game's other records; with no readable shipped record either, the account starts from an empty
// one. Either way a fresh account then gets the guide from its start, and the damaged bytes are never written over.
TEST_F(GuideCheck, AnUnreadableRecordIsKeptAsideAndTheShippedOneTakenAgain) {
    const struct {
        const char* what;
        bool shippedReadable;
        const char* logLine;
    } cases[] = {
        {"the shipped record readable", true, "kept aside as Wizard_save_0_"},
        {"the shipped record unreadable too", false, "novice guide: no readable progress"},
    };
    // Cut in the middle of a tag, so the text is not well-formed XML and cannot be parsed.
    const std::string damaged = "<?xml version=\"1.0\"?><plist><dict><key>0</key><str";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NoviceGuideCheck::destroyInstance();
        // Emptied so that the expected line has to come from this case and not from the one
        // before.
        log.clear();
        // The readable shipped record has all steps but step 0 done, so "0" everywhere at the end
        // shows that the rule rewrote the record after it was copied.
        assets.write("LocalPlist_General/Wizard_save.plist",
                     c.shippedReadable ? progress("1", {{0, "0"}}) : PlistValue::string("not a dictionary"));
        // Written as raw bytes, because writeWritable takes a property list value and could not
        // produce a broken file.
        std::ofstream(assets.writable() + WizardSaveFile::fileName(), std::ios::binary | std::ios::trunc) << damaged;
        freshPlayer();
        EXPECT_TRUE(check()->CheckCoverView());
        EXPECT_TRUE(log.contains(c.logLine)) << c.logLine;
        std::ifstream aside(assets.writable() + WizardSaveFile::fileName() + ".unreadable", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
        EXPECT_TRUE(allSaved("0")) << "a fresh account's guide starts over";
        EXPECT_EQ(check()->getEvaluationCount(), 1);
    }
}

} // namespace
