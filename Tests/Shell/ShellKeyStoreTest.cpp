// The desktop shell's key store of the saved passwords' key (com.quenbrok.tarnwickHD.PasswordKeyStore of the
// shell's jar) as the library asks it: a PKCS12 file of its own, owner-only, that makes the key on the first ask,
// keeps a key handed over only while it holds none, and is left as it is when it cannot be used; and the desktop
// host, which keeps the store out of the writable directory.
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Platform/Android/JniCallJava.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/DesktopKeyStore.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::ChildProcess;
using testing_support::DesktopKeyStore;
using testing_support::JvmFixture;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

using Bytes = std::vector<unsigned char>;

std::string hex(const Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

Bytes numbered(int count, int first) {
    Bytes bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<unsigned char>(first + 7 * i));
    return bytes;
}

// The key the store answers for an offer of `offered`; empty when it answers none.
Bytes askOffering(const Bytes& offered) {
    Bytes key(64);
    const int length =
        JNI_GetPasswordKey(offered.data(), static_cast<int>(offered.size()), key.data(), static_cast<int>(key.size()));
    key.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return key;
}

unsigned modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

class DesktopKeyStoreTest : public JvmFixture {
protected:
    bool logged(const std::string& part) const { return log.containsTagged("shell", part); }

    DesktopKeyStore store;
    LogCapture log;
};

TEST_F(DesktopKeyStoreTest, TheFirstAskMakesAKeyInAnOwnerOnlyFileThatEveryLaterAskGivesBack) {
    ASSERT_FALSE(fs::exists(store.file()));
    const Bytes key = DesktopKeyStore::askKey();
    ASSERT_EQ(key.size(), 32u);
    EXPECT_TRUE(logged("PasswordKeyStore: passwordKey(): a new key is kept in " + store.file())) << log.dump();
    EXPECT_EQ(modeOf(store.file()), 0600u);
    EXPECT_EQ(modeOf(fs::path(store.file()).parent_path().string()), 0700u);
    EXPECT_EQ(DesktopKeyStore::askKey(), key);
    EXPECT_TRUE(logged("PasswordKeyStore: passwordKey(): the key of " + store.file())) << log.dump();
    EXPECT_NE(askOffering(numbered(32, 1)), numbered(32, 1)) << "a store holding a key keeps it";
    EXPECT_EQ(DesktopKeyStore::askKey(), key);

    // The key lies in the file (sealed), not in the process: a copy of the file gives it back.
    const std::string bytes = TempDir::read(store.file());
    EXPECT_EQ(bytes.find(std::string(key.begin(), key.end())), std::string::npos);
    EXPECT_EQ(bytes.find(hex(key)), std::string::npos);
    const std::string copy = store.directory() + "copy/keystore.p12";
    fs::create_directories(fs::path(copy).parent_path());
    fs::copy_file(store.file(), copy);
    store.pointAt(copy);
    EXPECT_EQ(DesktopKeyStore::askKey(), key);
    // A store that others can read is made its owner's only again.
    ::chmod(copy.c_str(), 0644);
    EXPECT_EQ(DesktopKeyStore::askKey(), key);
    EXPECT_EQ(modeOf(copy), 0600u);
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find(hex(key)), std::string::npos) << line.text;
}

// A key handed over (the library's offer of an earlier version's key file).
struct OfferCase {
    const char* what;
    bool storeHasKey;
    int offeredBytes;
    bool kept; // the answer, and every later one, is the offered key
};

TEST_F(DesktopKeyStoreTest, AKeyHandedOverIsKeptOnlyByAStoreWithoutOne) {
    const OfferCase cases[] = {
        {"a store without a key", false, 32, true},
        {"a store with a key of its own", true, 32, false},
        {"an offer of 16 bytes", false, 16, false},
    };
    int index = 0;
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.what);
        store.pointAt(store.directory() + std::to_string(index++) + "/keystore.p12");
        const Bytes before = c.storeHasKey ? DesktopKeyStore::askKey() : Bytes();
        const Bytes offered = numbered(c.offeredBytes, 3);
        log.clear();
        const Bytes answer = askOffering(offered);
        ASSERT_EQ(answer.size(), 32u);
        EXPECT_EQ(answer == offered, c.kept);
        EXPECT_EQ(DesktopKeyStore::askKey(), answer);
        if (c.storeHasKey) {
            EXPECT_EQ(answer, before);
            EXPECT_TRUE(logged("the store keeps its own")) << log.dump();
        } else if (c.kept) {
            EXPECT_TRUE(logged("the key handed over is kept in " + store.file())) << log.dump();
        } else {
            EXPECT_TRUE(logged("a new key is kept in")) << log.dump();
        }
    }
}

// Stores that cannot be used: each gives no key and is left as it was.
struct UnusableCase {
    const char* what;
    const char* contents;  // the store file's bytes (null: a store made under the password "other")
    bool directoryIsAFile; // the store's directory is a plain file
};

TEST_F(DesktopKeyStoreTest, AStoreThatCannotBeUsedGivesNoKeyAndIsLeftAsItIs) {
    const UnusableCase cases[] = {
        {"a damaged store file", "not a key store", false},
        {"a store under another password", nullptr, false},
        {"a directory that cannot be made", "", true},
    };
    int index = 0;
    for (const UnusableCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = store.directory() + std::to_string(index++);
        const std::string file = dir + "/keystore.p12";
        Bytes madeKey;
        if (c.directoryIsAFile) {
            std::ofstream(dir) << "a file";
        } else if (c.contents) {
            fs::create_directories(dir);
            std::ofstream(file, std::ios::binary) << c.contents;
        } else {
            store.pointAt(file);
            DesktopKeyStore::setPassword("other");
            madeKey = DesktopKeyStore::askKey();
            ASSERT_EQ(madeKey.size(), 32u);
            DesktopKeyStore::setPassword("");
        }
        store.pointAt(file);
        const std::string before = c.directoryIsAFile ? TempDir::read(dir) : TempDir::read(file);
        log.clear();
        EXPECT_EQ(DesktopKeyStore::askKey(), Bytes());
        EXPECT_EQ(askOffering(numbered(32, 5)), Bytes());
        EXPECT_TRUE(logged("cannot be used")) << log.dump();
        EXPECT_EQ(c.directoryIsAFile ? TempDir::read(dir) : TempDir::read(file), before);
        if (!c.contents) {
            DesktopKeyStore::setPassword("other");
            EXPECT_EQ(DesktopKeyStore::askKey(), madeKey) << "the store password opens it";
            DesktopKeyStore::setPassword("");
        }
    }
}

TEST(DesktopHostKeyStore, AKeyStoreInsideTheWritableDirectoryIsRefused) {
    TempDir dir;
    const std::string writable = dir.file("writable");
    ChildProcess host({GAME_TEST_JAVA, "-cp", GAME_SHELL_JAR, "com.quenbrok.tarnwickHD.DesktopHost", GAME_TEST_LIBRARY,
                       "--writable", writable, "--key-store", writable + "/store/keystore.p12"},
                      dir.file("host.out"), dir.file("host.log"));
    EXPECT_EQ(host.wait(120), 2);
    EXPECT_NE(host.readStderr().find("lies inside the writable directory"), std::string::npos) << host.readStderr();
    EXPECT_FALSE(fs::exists(writable + "/store"));
}

} // namespace
