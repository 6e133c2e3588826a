/*
 * Exercises ProtectPassword and UnprotectPassword from sealing to recovery, with a key that the
 * shell's key store supplies over JNI. The helpers seal boxes under a chosen key with libsodium
 * and search the writable directory for the key or the clear text. The fixture can be pointed at
 * other store files, so a test can switch stores, break the shell or plant an earlier version's
 * key file. The tests then check that failures give the empty text, that a key file goes only once
 * its fate is decided, and that neither files nor log show a secret.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sodium.h>
#include <sys/stat.h>

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "Platform/Android/JniMethodLookup.h"
#include "Tests/GameFramework/GameClass/GeneralClass/OpenFailure.h"
#include "Tests/Support/DesktopKeyStore.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShellClassSwap.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::DesktopKeyStore;
using testing_support::GameAssets;
using testing_support::JvmFixture;
using testing_support::LogCapture;
using testing_support::ShellClassSwap;
using testing_support::ShellRecorder;
using testing_support::TempDir;

namespace {

const char* const kClear = "s3cret-Passw0rd";
using Bytes = std::vector<unsigned char>;

// The string is built from a range, so zero bytes inside a key are kept and do not end it early;
// searches and comparisons cover all the bytes.
std::string text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The high half of each byte comes first: 0x3C gives "3c", or "3C" when upper is true.
std::string hex(const Bytes& bytes, bool upper) {
    static const char lower[] = "0123456789abcdef", higher[] = "0123456789ABCDEF";
    const char* digits = upper ? higher : lower;
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The files below `dir` whose bytes hold `needle`.
std::vector<std::string> filesHolding(const std::string& dir, const std::string& needle) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && TempDir::read(entry.path().string()).find(needle) != std::string::npos)
            found.push_back(entry.path().string());
    return found;
}

// The files below `dir` that hold the key, as bytes or as hexadecimal text of either case.
std::vector<std::string> filesHoldingKey(const std::string& dir, const Bytes& key) {
    // A file can be listed more than once, for example when the key's hexadecimal has no letters
    // and both cases are the same text. Callers only compare the result with an empty list, so
    // this does not matter.
    std::vector<std::string> found;
    for (const std::string& form : {text(key), hex(key, false), hex(key, true)})
        for (const std::string& path : filesHolding(dir, form))
            found.push_back(path);
    return found;
}

// The files below `dir` holding a key that opens the stored password `stored`: any 32 bytes of a file, or any 64
// hexadecimal digits of either case.
std::vector<std::string> filesOpening(const std::string& dir, const std::string& stored) {
    Bytes sealed(stored.size() / 2);
    size_t length = 0;
    // The smallest stored form is 2 * (24 + 16) = 80 digits, a nonce and a tag around an empty
    // text. Checking this first keeps the unsigned subtraction for the clear length from wrapping
    // around. With no end pointer given, sodium_hex2bin also fails on a character that is not a
    // digit.
    if (stored.size() < 2 * (crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) ||
        sodium_hex2bin(sealed.data(), sealed.size(), stored.data(), stored.size(), nullptr, &length, nullptr) != 0) {
        // An empty result alone would read as "no file holds a key" and let the caller's check
        // pass, so the bad input is recorded as a test failure.
        ADD_FAILURE() << "not a stored password: " << stored;
        return {};
    }
    Bytes clear(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES);
    // The box is authenticated, so opening succeeds only with the key that sealed it. This finds a
    // usable key even when the test does not know its value.
    auto opens = [&](const unsigned char* key) {
        return crypto_secretbox_open_easy(clear.data(), sealed.data() + crypto_secretbox_NONCEBYTES,
                                          length - crypto_secretbox_NONCEBYTES, sealed.data(), key) == 0;
    };
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = TempDir::read(entry.path().string());
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        bool holds = false;
        // The window moves one byte at a time, as a key may start at any offset: a file of 40
        // bytes has nine candidates, offsets 0 to 8. Adding to i instead of subtracting from the
        // size keeps files shorter than a key out of the loop without wrapping.
        for (size_t i = 0; !holds && i + crypto_secretbox_KEYBYTES <= bytes.size(); ++i)
            holds = opens(data + i);
        unsigned char key[crypto_secretbox_KEYBYTES];
        // The text search also moves by single characters, because the 64 digits may follow other
        // text of any length. A window with any other character in it fails to decode and is
        // skipped.
        for (size_t i = 0; !holds && i + 2 * sizeof key <= bytes.size(); ++i) {
            size_t decoded = 0;
            holds =
                sodium_hex2bin(key, sizeof key, bytes.data() + i, 2 * sizeof key, nullptr, &decoded, nullptr) == 0 &&
                decoded == sizeof key && opens(key);
        }
        if (holds) found.push_back(entry.path().string());
    }
    return found;
}

// The stored form an earlier version wrote: the hexadecimal of the nonce and the box sealed under `key`.
std::string sealedUnder(const Bytes& key, const std::string& clear) {
    // The nonce comes first, then the tag and the encrypted text, which is the order filesOpening
    // reads. The five letters of "other" would make 24 + 16 + 5 = 45 bytes, or 90 digits.
    Bytes sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size());
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(clear.data()), clear.size(), sealed.data(),
                          key.data());
    return hex(sealed, false);
}

Bytes randomKey() {
    Bytes key(crypto_secretbox_KEYBYTES);
    randombytes_buf(key.data(), key.size());
    return key;
}

class PasswordProtection : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        // sodium_init returns 1 when the library was already set up by an earlier test, so only a
        // negative result is a failure.
        ASSERT_GE(sodium_init(), 0);
        // The recorder is cleared before and after each test because its answers are static and
        // would otherwise carry over into the next one.
        ShellRecorder::clear();
    }
    void TearDown() override { ShellRecorder::clear(); }

    std::string oldKeyFile() const { return assets.writable() + kPasswordKeyFileName; }
    // An earlier version's key file (owner-only, as that version made it) holding `bytes`.
    void writeOldKeyFile(const std::string& bytes) const {
        { std::ofstream(oldKeyFile(), std::ios::binary | std::ios::trunc) << bytes; }
        ::chmod(oldKeyFile().c_str(), 0600);
    }

    GameAssets assets;
    DesktopKeyStore store;
    LogCapture log;
};

TEST_F(PasswordProtection, RoundTripsThroughLowerCaseHexOfNonceAndBox) {
    const std::string stored = ProtectPassword(kClear);
    // The clear text has 15 characters, so the stored form has 2 * (24 + 16 + 15) = 110 digits.
    EXPECT_EQ(stored.size(), 2 * (24 + 16 + std::string(kClear).size()));
    EXPECT_EQ(stored.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(UnprotectPassword(stored), kClear);
    EXPECT_NE(ProtectPassword(kClear), stored) << "a fresh nonce each time";
    // The password is handled as bytes: a three-byte UTF-8 character, a space and a letter come
    // back as the same five bytes.
    EXPECT_EQ(UnprotectPassword(ProtectPassword("\xE5\x9F\x8E x")), "\xE5\x9F\x8E x");
}

TEST_F(PasswordProtection, TheKeyIsThePlatformKeyStoresOwnAndNoFileOfTheWritableDirectory) {
    const std::string stored = ProtectPassword(kClear);
    ASSERT_FALSE(stored.empty()) << log.dump();
    EXPECT_TRUE(fs::exists(store.file())) << "the shell's store, outside the writable directory";
    EXPECT_FALSE(fs::exists(oldKeyFile()));
    const Bytes key = DesktopKeyStore::askKey();
    ASSERT_EQ(key.size(), 32u);
    // A plain round trip would also succeed with a key from elsewhere. Opening a box that the test
    // sealed under the store's key shows that this is the key really used.
    EXPECT_EQ(UnprotectPassword(sealedUnder(key, kClear)), kClear) << "sealed under the store's key";
    EXPECT_EQ(UnprotectPassword(ProtectPassword("other")), "other");
    EXPECT_EQ(DesktopKeyStore::askKey(), key) << "one key per application";
    EXPECT_EQ(filesHoldingKey(assets.writable(), key), std::vector<std::string>());
    // This goes further than the search for the known key: it would also find a different key on
    // disk that opens the stored password.
    EXPECT_EQ(filesOpening(assets.writable(), stored), std::vector<std::string>());
}

TEST_F(PasswordProtection, TheEmptyTextStaysEmptyAndAsksNoKey) {
    EXPECT_EQ(ProtectPassword(""), "");
    EXPECT_EQ(UnprotectPassword(""), "");
    // Asking for a key would have created the store file, as the test before this one shows, so
    // its absence proves that no key was asked. The empty log shows that an empty text is not
    // reported as a damaged password either.
    EXPECT_FALSE(fs::exists(store.file()));
    EXPECT_FALSE(fs::exists(oldKeyFile()));
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(PasswordProtection, AnythingButOurBoxReadsAsNoSavedPassword) {
    const std::string stored = ProtectPassword(kClear);
    std::string flipped = stored;
    // The last digit is changed to another valid digit, "1" for "0" and "0" for anything else. The
    // text stays well-formed hexadecimal of the right length, so only the authentication of the
    // box can reject it.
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
        // Clearing the log for each value keeps a message from the previous one from satisfying
        // the check below.
        log.clear();
        EXPECT_EQ(UnprotectPassword(bad), "") << bad;
        EXPECT_TRUE(log.contains("a saved password cannot be read")) << bad;
        EXPECT_FALSE(log.contains(bad)) << "the value is never logged";
    }
}

TEST_F(PasswordProtection, ABoxOfAnotherStoresKeyReadsAsNoSavedPassword) {
    const std::string stored = ProtectPassword(kClear);
    const std::string first = store.file();
    store.pointAt(store.directory() + "another/keystore.p12"); // another installation's store
    EXPECT_EQ(UnprotectPassword(stored), "");
    // The second store has no file yet, so it makes a key of its own at this point, and passwords
    // sealed from here on belong to that store.
    const std::string other = ProtectPassword(kClear);
    EXPECT_EQ(UnprotectPassword(other), kClear);
    // Going back shows that the key follows the store in use: if the second store's key were
    // remembered, the first box would stay closed and the second would still open.
    store.pointAt(first);
    EXPECT_EQ(UnprotectPassword(stored), kClear);
    EXPECT_EQ(UnprotectPassword(other), "");
}

// An earlier version's key file in the writable directory, met by the first use of the saved passwords.
struct HandOverCase {
    const char* what;
    bool storeHasKey;   // the store already holds a key of its own
    bool damaged;       // the file holds no key of ours (too short)
    bool oldBoxOpens;   // a password sealed under the file's key opens afterwards
    bool storeTakesKey; // the store's key is the file's afterwards
    const char* logged;
};

TEST_F(PasswordProtection, AnEarlierVersionsKeyFileIsHandedOverOnceAndDeleted) {
    // In all three cases the old box opens exactly when the store takes the file's key, since the
    // store's key is the only one used for reading. The file is deleted even where its key is
    // lost, because a key already in the store takes precedence and a damaged file has none to
    // give.
    const HandOverCase cases[] = {
        {"a key file, a store without a key", false, false, true, true, "handed over to the platform's key store"},
        {"a key file, a store with a key of its own", true, false, false, false, "holds another key"},
        {"a damaged key file", false, true, false, false, "is damaged"},
    };
    int index = 0;
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The index gives each case its own store path, so a key taken or made in one case cannot
        // decide the outcome of the next.
        store.pointAt(store.directory() + std::to_string(index++) + "/keystore.p12");
        // The first request makes an empty store create a key. Asking before the old file is
        // written therefore sets up a store with a key of its own; in the other cases the store is
        // left untouched.
        const Bytes before = c.storeHasKey ? DesktopKeyStore::askKey() : Bytes();
        const Bytes fileKey = randomKey();
        const std::string oldBox = sealedUnder(fileKey, kClear);
        // The damaged file keeps 20 of the 32 key bytes, too few to be taken as a key.
        writeOldKeyFile(c.damaged ? text(fileKey).substr(0, 20) : text(fileKey));
        log.clear();

        // Reading a password is the first use here, and it settles the old file as a side effect.
        // The log was cleared just before, so the messages checked below come from this call.
        EXPECT_EQ(UnprotectPassword(oldBox), c.oldBoxOpens ? kClear : "");
        EXPECT_FALSE(fs::exists(oldKeyFile()));
        EXPECT_TRUE(log.contains(c.logged)) << log.dump();
        EXPECT_TRUE(log.contains("the key file of an earlier version is deleted")) << log.dump();
        const Bytes after = DesktopKeyStore::askKey();
        // This holds for the damaged file as well: with nothing to take over, the store makes its
        // own key of full length.
        ASSERT_EQ(after.size(), 32u);
        EXPECT_EQ(after == fileKey, c.storeTakesKey);
        if (c.storeHasKey) {
            EXPECT_EQ(after, before) << "a key in the store is never replaced";
        }

        // From a clean log, any further mention of an earlier version would mean that the handover
        // ran a second time.
        log.clear();
        EXPECT_EQ(UnprotectPassword(oldBox), c.oldBoxOpens ? kClear : "") << "the same on every later use";
        EXPECT_EQ(UnprotectPassword(ProtectPassword("new")), "new");
        EXPECT_FALSE(log.contains("earlier version")) << "handed over once:\n" << log.dump();
        // With the key file gone, nothing left in the writable directory may open the old box, so
        // this would also reveal a copy made during the handover.
        EXPECT_EQ(filesOpening(assets.writable(), oldBox), std::vector<std::string>());
    }
}

// An earlier version's key file that cannot be opened for a moment stays, and no key is asked until it can be
// read: a store without a key would make one of its own, and the passwords sealed under the file's could never be
// read again.
TEST_F(PasswordProtection, AKeyFileThatCannotBeOpenedForAMomentStaysAndIsHandedOverOnceItCan) {
    // The three errors say nothing about the content of the file, so none of them may be treated
    // like a damaged or an absent file.
    const struct {
        const char* what;
        int error;
    } cases[] = {
        {"no permission", EACCES},
        {"an I/O error", EIO},
        {"no descriptor left", EMFILE},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.pointAt(store.directory() + std::to_string(index++) + "/keystore.p12");
        const Bytes fileKey = randomKey();
        const std::string oldBox = sealedUnder(fileKey, kClear);
        writeOldKeyFile(text(fileKey));
        {
            // The refusal ends with this block. The same path opens normally in the second half,
            // without any other change to the file or the store.
            OpenFailure failure(oldKeyFile(), c.error);
            log.clear();
            EXPECT_EQ(UnprotectPassword(oldBox), "");
            EXPECT_EQ(ProtectPassword(kClear), "");
            // Without this check the empty results could have another cause, and the test would
            // pass even if the hook had never been reached.
            EXPECT_GT(failure.refused(), 0);
            EXPECT_TRUE(log.contains("the key file of an earlier version cannot be read now")) << log.dump();
            EXPECT_TRUE(log.contains("the password is not saved")) << log.dump();
            EXPECT_FALSE(log.contains("deleted")) << log.dump();
            EXPECT_EQ(TempDir::read(oldKeyFile()), text(fileKey)) << "the file stays whole";
            EXPECT_FALSE(fs::exists(store.file())) << "the store was not asked, so it made no key of its own";
        }
        log.clear();
        EXPECT_EQ(UnprotectPassword(oldBox), kClear) << log.dump();
        EXPECT_TRUE(log.contains("handed over to the platform's key store")) << log.dump();
        EXPECT_FALSE(fs::exists(oldKeyFile()));
        // The store now returns the key that was in the file, so what was sealed before the
        // failure stays readable without the file.
        EXPECT_EQ(DesktopKeyStore::askKey(), fileKey);
    }
}

// A shell that gives no key: the key store's class missing or without the method, a store that cannot be read,
// and answers that are no key.
struct NoKeyCase {
    const char* what;
    std::function<void(ShellClassSwap&, DesktopKeyStore&)> breakShell;
};

void standIn(ShellClassSwap& swap, const char* answer) {
    swap.replace(JNI_PASSWORD_KEY_STORE_CLASS, "testsupport/RecordingKeyStore");
    // A null answer leaves the recorder without one, which is the "no key" case. An empty string
    // is not null, so it is recorded and returned as an answer of length zero.
    if (answer) ShellRecorder::answer("passwordKey", answer);
}

TEST_F(PasswordProtection, WithoutAKeyFromThePlatformNothingIsKeptOrReadAndAKeyFileStays) {
    // Each case breaks the shell at a different depth: finding the class, finding the method,
    // reading the store, or the content of the answer. All of them have to end in the same way,
    // with the empty text, the same log messages and the old file untouched.
    const NoKeyCase cases[] = {
        {"no key-store class", [](ShellClassSwap& swap, DesktopKeyStore&) { swap.hide(JNI_PASSWORD_KEY_STORE_CLASS); }},
        {"a key-store class without the method",
         [](ShellClassSwap& swap, DesktopKeyStore&) { swap.empty(JNI_PASSWORD_KEY_STORE_CLASS); }},
        {"a store file that cannot be read (a directory in its place)",
         [](ShellClassSwap&, DesktopKeyStore& s) { fs::create_directories(s.file()); }},
        {"an answer of no key", [](ShellClassSwap& swap, DesktopKeyStore&) { standIn(swap, nullptr); }},
        {"an answer of 16 bytes",
         [](ShellClassSwap& swap, DesktopKeyStore&) { standIn(swap, "00112233445566778899aabbccddeeff"); }},
        {"an empty answer", [](ShellClassSwap& swap, DesktopKeyStore&) { standIn(swap, ""); }},
        {"a failing store", [](ShellClassSwap& swap, DesktopKeyStore&) { standIn(swap, "!throw"); }},
    };
    int index = 0;
    for (const NoKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        store.pointAt(store.directory() + std::to_string(index++) + "/keystore.p12");
        fs::create_directories(fs::path(store.file()).parent_path());
        const Bytes fileKey = randomKey();
        const std::string oldBox = sealedUnder(fileKey, kClear);
        writeOldKeyFile(text(fileKey));
        {
            // The swap lives only inside this block, so the real key-store class answers again in
            // the last part of the loop.
            ShellClassSwap swap;
            c.breakShell(swap, store);
            log.clear();
            EXPECT_EQ(ProtectPassword(kClear), "");
            EXPECT_EQ(UnprotectPassword(oldBox), "");
            EXPECT_TRUE(log.contains("the platform's key store gives no key")) << log.dump();
            EXPECT_TRUE(log.contains("the password is not saved")) << log.dump();
            EXPECT_FALSE(log.contains(kClear));
            EXPECT_EQ(TempDir::read(oldKeyFile()), text(fileKey)) << "kept until a store takes it";
            // A Java exception left pending would upset the JNI calls that follow, so a store that
            // throws must have its exception cleared before the functions return.
            EXPECT_FALSE(JvmFixture::env()->ExceptionCheck());
        }
        // With a store that works again, the file is handed over.
        ShellRecorder::clear();
        // This removes the directory that one case put in place of the store file. Where nothing
        // exists at the path, fs::remove just returns false, so the other cases can run the same
        // line.
        fs::remove(store.file());
        EXPECT_EQ(UnprotectPassword(oldBox), kClear) << log.dump();
        EXPECT_FALSE(fs::exists(oldKeyFile()));
    }
}

TEST_F(PasswordProtection, AfterASaveNoFileOfTheWritableDirectoryHoldsTheKeyOrTheClearPassword) {
    // An instance left from another test is dropped first, so that InitModule starts from this
    // test's own writable directory.
    GameRecordModule::DestoryIntance();
    GameRecordModule* records = GameRecordModule::SharedIntance();
    records->InitModule();
    engine::Dictionary* server = engine::Dictionary::create();
    server->setObject(engine::String::create("alice"), "UserName");
    server->setObject(engine::String::create(ProtectPassword(kClear)), "Passwd");
    server->setObject(engine::String::create("1"), "SavePasswd");
    engine::Dictionary* loginInfo = engine::Dictionary::create();
    // The entry's key joins the same number and address that are passed to SaveLoginInfoSetInfo
    // below, and lastKey repeats it as text.
    loginInfo->setObject(server, "7--127.0.0.1");
    loginInfo->setObject(engine::String::create("7--127.0.0.1"), "lastKey");
    records->getGameSettings()->setObject(loginInfo, "loginInfo");
    records->saveGameSettings();
    records->SaveLoginInfoSetInfo(1, 7, "127.0.0.1", "alice", 9);
    const std::string stored = server->valueForKey("Passwd")->str();
    ASSERT_FALSE(stored.empty()) << log.dump();

    const Bytes key = DesktopKeyStore::askKey();
    ASSERT_EQ(key.size(), 32u);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets.writable()))
        files += entry.is_regular_file();
    // The searches below would pass trivially on an empty directory; the count makes sure that
    // there are saved files to look through.
    EXPECT_GE(files, 3) << "the three records";
    EXPECT_EQ(filesHolding(assets.writable(), kClear), std::vector<std::string>());
    EXPECT_EQ(filesHoldingKey(assets.writable(), key), std::vector<std::string>());
    EXPECT_EQ(filesOpening(assets.writable(), stored), std::vector<std::string>());
    EXPECT_FALSE(log.contains(kClear));
    EXPECT_FALSE(log.contains(hex(key, false)));
    EXPECT_FALSE(log.contains(hex(key, true)));

    // The comma operator drops the old instance before a new one is made, so the entry read below
    // comes from the saved files and not from memory. This proves that the sealed password
    // survives a restart, not just that it is hidden on disk.
    GameRecordModule* reloaded = (GameRecordModule::DestoryIntance(), GameRecordModule::SharedIntance());
    reloaded->InitModule();
    engine::Dictionary* entry =
        reloaded->getGameSettings()->get<engine::Dictionary>("loginInfo")->get<engine::Dictionary>("7--127.0.0.1");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(UnprotectPassword(entry->valueForKey("Passwd")->str()), kClear);
    GameRecordModule::DestoryIntance();
}

} // namespace
