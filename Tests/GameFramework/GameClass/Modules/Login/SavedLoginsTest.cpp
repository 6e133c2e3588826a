/*
 * Runs logins and registrations through the login module and checks what is saved afterwards. Two
 * records matter: the server's entry in the login info, under a key of id and host, and
 * "LastloginInfo" in the settings. The fixture's text helpers look them up afresh at each call,
 * and saved passwords are opened with UnprotectPassword because two seals of one password differ.
 * Records outlive a loop's cases, so the password cases first lay down the state they start from.
 * The tests for player ids and merged-server switches also recreate GameRecordModule, so that the
 * values read back come from what was written.
 */
#include "Tests/GameFramework/GameClass/Modules/Login/LoginTestSupport.h"

#include "Engine/Array.h"
#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "Platform/Android/JniMethodLookup.h"
#include "Tests/Support/ShellClassSwap.h"

using namespace login_test;

namespace {

// The helpers keep no pointer between calls, so a check made after a login sees the record as that
// login left it.
class SavedLogins : public LoginFixture {
protected:
    // The server entry of "loginInfo" for the server One.
    static engine::Dictionary* entry() { return loginInfo()->get<engine::Dictionary>("1--10.0.0.1"); }
    static std::string entryText(const char* key) { return entry() ? entry()->valueForKey(key)->str() : "<none>"; }
    // This record lies under one fixed key of the settings, not under a server key, so it follows
    // the last account whichever server was used.
    static std::string lastLoginText(const char* key) {
        engine::Dictionary* last = settings()->get<engine::Dictionary>("LastloginInfo");
        return last ? last->valueForKey(key)->str() : "<none>";
    }
    // A server entry already holding an account.
    void saveAccount(const std::string& user, const std::string& password) {
        // The new dictionary replaces the whole entry, so nothing an earlier case left in it can
        // reach the next one.
        engine::Dictionary* saved = serverOne();
        saved->setObject(engine::String::create(user), "UserName");
        // The password is protected as a real save would do it, so a case that expects "old" to
        // stay can open it again.
        saved->setObject(engine::String::create(ProtectPassword(password)), "Passwd");
        saved->setObject(engine::String::create("1"), "SavePasswd");
        loginInfo()->setObject(saved, "1--10.0.0.1");
    }
    static engine::Array* ids(std::initializer_list<const char*> values) {
        engine::Array* array = engine::Array::create();
        for (const char* value : values)
            array->addObject(engine::String::create(value));
        return array;
    }
    // A missing list comes back as an empty vector, so this helper cannot tell the two apart. The
    // check for another login type therefore asks GetCmbPlayers itself and compares with null.
    static std::vector<std::string> storedIds() {
        engine::Array* stored = module()->GetCmbPlayers("1", "10.0.0.1", 3, "a@b.c");
        std::vector<std::string> values;
        if (stored)
            for (engine::Object* value : *stored)
                values.push_back(static_cast<engine::String*>(value)->str());
        return values;
    }
};

// The account's user name is both what is sent and what "LastloginInfo" must hold. The server
// entry may hold something else, so it has its own expected values.
struct PasswordCase {
    const char* what;
    int type;
    bool remember;
    const char* user;
    // What the entry holds afterwards ("*" for the protected "pw").
    const char* userName;
    // "old" is a mark too: it stands for the password of saveAccount, still sealed. Other texts
    // are compared as they are.
    const char* passwd;
    const char* savePasswd;
    // Can differ from the entry's password: with type 0 and the switch on, the entry keeps "old"
    // while this one is empty.
    const char* lastPasswd;
};

TEST_F(SavedLogins, TheAccountOfTheServerEntryFollowsTheRememberSwitchAndTheLoginType) {
    // The switch alone does not decide. With it on, type 3 stores the new account, type 0 leaves
    // the old one untouched and type 7 clears it; with it off, types 3 and 0 both clear it.
    const PasswordCase cases[] = {
        {"mail, remembered", 3, true, "a@b.c", "a@b.c", "*", "1", "*"},
        {"mail, not remembered", 3, false, "a@b.c", "", "", "0", ""},
        {"platform type 0, remembered: unchanged", 0, true, "guest-1", "old@b.c", "old", "1", ""},
        {"platform type 0, not remembered", 0, false, "guest-1", "", "", "0", ""},
        {"platform type 7, remembered", 7, true, "fb-1", "", "", "0", ""},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.what);
        saveAccount("old@b.c", "old");
        module()->SetRememberPassword(c.remember);
        loginThroughGateway(c.user, "pw", c.type);
        EXPECT_EQ(entryText("UserName"), c.userName);
        const std::string passwd = entryText("Passwd");
        if (std::string(c.passwd) == "*") {
            EXPECT_EQ(UnprotectPassword(passwd), "pw");
            // Rules out a password written down just as it was typed.
            EXPECT_NE(passwd, "pw");
        } else if (std::string(c.passwd) == "old") {
            EXPECT_EQ(UnprotectPassword(passwd), "old");
        } else {
            EXPECT_EQ(passwd, c.passwd);
        }
        EXPECT_EQ(entryText("SavePasswd"), c.savePasswd);
        // The last login names its account even where the server entry was cleared: for "fb-1" the
        // entry's user name is "" and this one is "fb-1".
        EXPECT_EQ(lastLoginText("UserName"), c.user);
        if (std::string(c.lastPasswd) == "*")
            EXPECT_EQ(UnprotectPassword(lastLoginText("Passwd")), "pw");
        else
            EXPECT_EQ(lastLoginText("Passwd"), c.lastPasswd);
        EXPECT_EQ(lastLoginText("LoginType"), std::to_string(c.type));
    }
}

TEST_F(SavedLogins, ARegistrationStoresThePasswordAsIfRemembered) {
    // The switch is off on purpose. If it were on, the "1" expected below would not show that a
    // registration saves the password regardless.
    module()->SetRememberPassword(false);
    registerThroughGateway();
    EXPECT_EQ(entryText("UserName"), "new@b.c");
    EXPECT_EQ(UnprotectPassword(entryText("Passwd")), "pw2");
    EXPECT_EQ(entryText("SavePasswd"), "1");
    EXPECT_EQ(UnprotectPassword(lastLoginText("Passwd")), "pw2");
}

TEST_F(SavedLogins, AFirstLoginAddsTheServerEntryAndALaterOneKeepsItsServerData) {
    loginThroughGateway();
    ASSERT_NE(entry(), nullptr);
    EXPECT_EQ(entryText("Name"), "One");

    // The server list renamed the server; the saved entry keeps the data of the first login.
    engine::Dictionary* renamed = serverOne();
    renamed->setObject(engine::String::create("One (new)"), "Name");
    module()->SelectServer(renamed);
    module()->SetRememberPassword(true);
    // The login is driven step by step so that it uses the renamed server chosen above. The second
    // connected() belongs to the connection that follows the login server's answer.
    module()->ClickLogin("a@b.c", "pw", 3);
    connected();
    answerLogin();
    connected();
    passCheck();
    EXPECT_EQ(entryText("Name"), "One");
    // Shows that the later login did write to the entry: the account part is brought up to date
    // while the server's name stays.
    EXPECT_EQ(entryText("SavePasswd"), "1");
    EXPECT_EQ(loginInfo()->valueForKey("lastKey")->str(), "1--10.0.0.1");
}

TEST_F(SavedLogins, NoClearPasswordStandsInAnyWrittenFile) {
    // Long and unusual, so that a hit in a file or a log line cannot be chance, as it could be
    // with "pw".
    const std::string secret = "Clear-Secret-Pa55";
    module()->SetRememberPassword(true);
    loginThroughGateway("a@b.c", secret, 3);
    module()->IntoDealNetCommand();
    module()->ChangePassWord(secret, "Next-Secret-Pa66");
    // The answer to the change arrives before the files are read, so whatever is saved on its
    // arrival is searched as well.
    receive(4097, 12, [](CommandMessage& m) { m.WriteByte(1); });
    const std::vector<std::pair<std::string, std::string>> files = filesBelow(assets.writable());
    // With no files the loop below would pass without having looked at anything.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        for (const std::string& password : {secret, std::string("Next-Secret-Pa66")}) {
            EXPECT_EQ(file.second.find(password), std::string::npos) << file.first;
            EXPECT_EQ(file.second.find(wireForm(password)), std::string::npos) << file.first;
        }
    }
    for (const engine::LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(wireForm(secret)), std::string::npos) << line.text;
    }
}

// A remembered login after one of the account `before` with the platform's key store and the password `secret`,
// on the same server; at the second login the key store answers or its class is hidden, and the password sent is
// `sent`, filled in from the stored text named by `filledFrom`, typed, or (a reconnect) the one held in memory.
enum class FilledFrom { Typed, TheRecord, AnotherSeal, Reconnect };

struct SealCase {
    const char* what;
    const char* before;
    // Concerns the second login only. The first one runs with the key store present, so there is a
    // sealed text to keep or to drop.
    bool keyStore;
    const char* sent; // null: the password of the first login
    FilledFrom filledFrom;
    bool opens;         // afterwards both records open to the password sent; else both hold nothing
    const char* logged; // null: nothing of sealing is logged
};

TEST_F(SavedLogins, ARememberedPasswordIsKeptOnlyWithAKeyFromThePlatformsKeyStoreAndAGlitchKeepsOnlyTheOneFilledIn) {
    const std::string secret = "Clear-Secret-Pa55";
    const char* kept = "LoginNetModule: the password cannot be sealed now; the one saved before is kept";
    const char* dropped = "LoginNetModule: the password cannot be sealed now and is not saved";
    // The second and third cases send the same password for the same account, yet one keeps the
    // record and the other empties it: what counts is where the password came from. The fifth
    // passes a seal that opens to the right password but is not the recorded text, and that is not
    // enough either.
    const SealCase cases[] = {
        {"a shell with a key store", "old@b.c", true, nullptr, FilledFrom::Typed, true, nullptr},
        {"no key store, the password filled in from the record", "a@b.c", false, nullptr, FilledFrom::TheRecord, true,
         kept},
        {"no key store, the same password typed", "a@b.c", false, nullptr, FilledFrom::Typed, false, dropped},
        {"no key store, a password changed elsewhere typed", "a@b.c", false, "Changed-Elsewhere-77", FilledFrom::Typed,
         false, dropped},
        {"no key store, filled in from a text the records do not hold", "a@b.c", false, nullptr,
         FilledFrom::AnotherSeal, false, dropped},
        {"no key store, another account saved before", "old@b.c", false, nullptr, FilledFrom::Typed, false, dropped},
        {"no key store, a reconnect after the login that sealed it", "a@b.c", false, nullptr, FilledFrom::Reconnect,
         true, kept},
    };
    for (const SealCase& c : cases) {
        SCOPED_TRACE(c.what);
        module()->SetRememberPassword(true);
        loginThroughGateway(c.before, secret, 3);
        const std::string entryBefore = entryText("Passwd"), lastBefore = lastLoginText("Passwd");
        // The rest of the case builds on a first login that was really sealed. An empty
        // entryBefore would also be found in every log line by the last search.
        ASSERT_EQ(UnprotectPassword(entryBefore), secret);
        ASSERT_EQ(UnprotectPassword(lastBefore), secret);
        const std::string sent = c.sent ? c.sent : secret;
        // AnotherSeal needs a fresh seal, so it is made here, while the key store can still be
        // reached. Typed and Reconnect pass an empty text.
        const std::string filledFrom = c.filledFrom == FilledFrom::TheRecord     ? entryBefore
                                       : c.filledFrom == FilledFrom::AnotherSeal ? ProtectPassword(secret)
                                                                                 : std::string();
        // Drops what the first login logged, so the messages checked below belong to the second
        // one.
        log.clear();
        {
            // Declared outside the condition so that the class stays hidden for the whole login,
            // and ended with this block so that the records are opened with the key store back.
            std::unique_ptr<testing_support::ShellClassSwap> swap;
            if (!c.keyStore) {
                swap = std::make_unique<testing_support::ShellClassSwap>();
                swap->hide(JNI_PASSWORD_KEY_STORE_CLASS);
            }
            module()->SetRememberPassword(true);
            if (c.filledFrom == FilledFrom::Reconnect) {
                // No ClickLogin here, so neither a password nor a filled-in text is handed over;
                // the module goes on with those of the first login.
                module()->connectToLoginServer();
            } else {
                module()->SelectServer(serverOne());
                module()->ClickLogin("a@b.c", sent, 3, filledFrom);
            }
            connected();
            answerLogin();
            connected();
            passCheck();
        }
        // The account and the remember mark are saved in every case. Where no key is to be had,
        // only the password is left blank.
        EXPECT_EQ(entryText("UserName"), "a@b.c");
        EXPECT_EQ(entryText("SavePasswd"), "1");
        EXPECT_EQ(lastLoginText("UserName"), "a@b.c");
        if (c.opens) {
            EXPECT_EQ(UnprotectPassword(entryText("Passwd")), sent) << "the saved password still opens";
            EXPECT_EQ(UnprotectPassword(lastLoginText("Passwd")), sent);
            // With a key the text must change although the password is the same; without one the
            // old text must stay exactly as it was.
            EXPECT_EQ(entryText("Passwd") == entryBefore, !c.keyStore) << "left as it was, or sealed anew";
            EXPECT_EQ(lastLoginText("Passwd") == lastBefore, !c.keyStore);
        } else {
            EXPECT_EQ(entryText("Passwd"), "") << "no password the form would offer and the server refuse";
            EXPECT_EQ(lastLoginText("Passwd"), "");
        }
        if (c.logged) {
            EXPECT_TRUE(log.contains("the platform's key store gives no key")) << log.dump();
            // The two messages part after "sealed now", so a match tells whether the password was
            // kept or dropped.
            EXPECT_TRUE(log.contains(c.logged)) << log.dump();
        } else {
            // This piece stands in both messages, so its absence rules out either of them.
            EXPECT_FALSE(log.contains("cannot be sealed")) << log.dump();
        }
        for (const auto& file : filesBelow(assets.writable()))
            for (const std::string& password : {secret, sent})
                EXPECT_EQ(file.second.find(password), std::string::npos) << file.first;
        for (const engine::LogLine& line : log.lines()) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(sent), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(entryBefore), std::string::npos) << line.text;
        }
    }
}

// How often one login's saves ask the key store (a stand-in that answers a key): once when the password is kept,
// for both records, which then hold the same text; never when it is not.
struct AskCase {
    const char* what;
    int type;
    bool remember;
    bool registration;
    // A count above zero also means that both records hold a password, which turns on the
    // comparisons below.
    size_t asks;
};

TEST_F(SavedLogins, ALoginAsksTheKeyStoreOnceForBothRecords) {
    const AskCase cases[] = {
        {"mail, remembered", 3, true, false, 1},
        {"a registration", 3, false, true, 1},
        {"mail, not remembered", 3, false, false, 0},
        {"platform type 0, remembered", 0, true, false, 0},
        {"platform type 7, remembered", 7, true, false, 0},
    };
    testing_support::ShellClassSwap swap;
    swap.replace(JNI_PASSWORD_KEY_STORE_CLASS, "testsupport/RecordingKeyStore");
    for (const AskCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the recorded calls over, so the count below covers one login. The key's answer is
        // then given again.
        answerShell();
        ShellRecorder::answer("passwordKey", std::string(64, '7'));
        module()->SetRememberPassword(c.remember);
        if (c.registration)
            registerThroughGateway();
        else
            loginThroughGateway("a@b.c", "pw", c.type);
        // Counted before anything is opened, since UnprotectPassword may ask for the key as well.
        EXPECT_EQ(ShellRecorder::callsOf("passwordKey").size(), c.asks);
        if (c.asks) {
            EXPECT_EQ(entryText("Passwd"), lastLoginText("Passwd")) << "one seal for both";
            EXPECT_EQ(UnprotectPassword(entryText("Passwd")), c.registration ? "pw2" : "pw");
        }
    }
}

TEST_F(SavedLogins, TheLastServerIsTheEntryUnderTheLastKeyOrTheCopyKeptBefore) {
    // Before any login the answer is an empty dictionary, not null, so a caller can read from it
    // at once.
    EXPECT_EQ(module()->GetLastSelectServer()->count(), 0u);
    loginThroughGateway();
    engine::Dictionary* last = module()->GetLastSelectServer();
    EXPECT_EQ(last->valueForKey("Name")->str(), "One");
    // The very entry is handed out, not a copy, so a change made through it changes the saved
    // record.
    EXPECT_EQ(module()->GetUserNamePasswd("1", "10.0.0.1"), entry());
    EXPECT_EQ(module()->GetUserNamePasswd("1", "10.0.0.9"), nullptr);

    // This key leads to no entry, so the name can only come from the copy.
    loginInfo()->setObject(engine::String::create("9--nowhere"), "lastKey");
    EXPECT_EQ(module()->GetLastSelectServer()->valueForKey("Name")->str(), "One");
}

TEST_F(SavedLogins, OfferedPlayerIdsAreStoredOnlyWhenTheyAddToTheList) {
    EXPECT_TRUE(storedIds().empty());
    module()->UpdateCmbPlayers("1", "10.0.0.1", 3, "a@b.c", ids({"7", "5"}));
    EXPECT_EQ(storedIds(), (std::vector<std::string>{"7", "5"}));

    struct Case {
        std::initializer_list<const char*> offered;
        std::vector<std::string> stored;
    };
    // Each case starts from the list the one before left. Offering 5 and 7 adds nothing, so the
    // order 7, 5 stays. With 9 the offered list replaces the stored one as a whole, and so 7 is
    // gone after 5, 8, 9 is offered: lists are not merged.
    const Case cases[] = {
        {{"5", "7"}, {"7", "5"}},
        {{"5"}, {"7", "5"}},
        {{"5", "7", "9"}, {"5", "7", "9"}},
        {{"5", "8", "9"}, {"5", "8", "9"}},
    };
    for (const Case& c : cases) {
        module()->UpdateCmbPlayers("1", "10.0.0.1", 3, "a@b.c", ids(c.offered));
        EXPECT_EQ(storedIds(), c.stored);
    }
    // Written to the login-info set.
    GameRecordModule::DestoryIntance();
    GameRecordModule::SharedIntance()->InitModule();
    EXPECT_EQ(storedIds(), (std::vector<std::string>{"5", "8", "9"}));
    // The list belongs to the login type too: the same server and user have none under type 4.
    EXPECT_EQ(module()->GetCmbPlayers("1", "10.0.0.1", 4, "a@b.c"), nullptr);
}

TEST_F(SavedLogins, TheMergedServerSwitchesHaveTheirDefaults) {
    // Until something is saved there is no dictionary, and both switches read off.
    EXPECT_EQ(module()->GetCmbSvrLoginSetting(), nullptr);
    EXPECT_FALSE(module()->DoRefreshAccountForCmbSvrLogin());
    EXPECT_FALSE(module()->DoKeepMindUserSelectForCmbSvrLogin());

    module()->SaveKeepMindUserSelectForCmbSvrLogin(true);
    EXPECT_TRUE(module()->DoKeepMindUserSelectForCmbSvrLogin());
    // The dictionary exists now, without the refresh key: the refresh switch reads on.
    EXPECT_TRUE(module()->DoRefreshAccountForCmbSvrLogin());
    module()->SaveRefreshAccountForCmbSvrLogin(false);
    EXPECT_FALSE(module()->DoRefreshAccountForCmbSvrLogin());
    EXPECT_TRUE(module()->DoKeepMindUserSelectForCmbSvrLogin());

    // Saving an empty dictionary must not wipe the switches already stored.
    module()->SaveCmbSvrLoginSetting(engine::Dictionary::create());
    EXPECT_EQ(module()->GetCmbSvrLoginSetting()->valueForKey("KeepMindUserSelectForCmbSvrLogin")->str(), "1");
    GameRecordModule::DestoryIntance();
    GameRecordModule::SharedIntance()->InitModule();
    EXPECT_TRUE(module()->DoKeepMindUserSelectForCmbSvrLogin());
    // A lost key would read as on, because the dictionary exists, so off proves that the saved
    // value itself came back.
    EXPECT_FALSE(module()->DoRefreshAccountForCmbSvrLogin());
}

} // namespace
