// The desktop shell's key store of the saved passwords' key (com.quenbrok.tarnwickHD.PasswordKeyStore of the
// shell's jar) as the library asks it: a PKCS12 file of its own, owner-only, that makes the key on the first ask,
// keeps a key handed over only while it holds none, is left as it is when it cannot be used now (a directory in
// its place among those), is kept aside under a name of its own and made anew when it is damaged or no regular
// file (a link is not followed, a FIFO not read), waits a bounded time for its lock, and removes what writers that
// stopped half-way left; and the desktop host, which keeps the store out of the writable directory.
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Platform/Android/JniCallJava.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/DesktopKeyStore.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/StoreBlockers.h"
#include "Tests/Support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::ChildProcess;
using testing_support::DesktopKeyStore;
using testing_support::FifoUnblocker;
using testing_support::JvmFixture;
using testing_support::LogCapture;
using testing_support::StoreLockHolder;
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

// The kind of what stands at the path, not following a link (0 when nothing does).
unsigned kindAt(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// How long a test lets a use of the store block (on a lock, a FIFO) before it ends the block and fails: far
// beyond the store's own bound of a lock wait, which the tests set to 0.2 s.
constexpr unsigned kBlockBoundSeconds = 30;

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

// Stores that cannot be used now: each gives no key and is left as it was, its mode too.
enum class Unusable { StoreIsADirectory, DirectoryIsAFile };

struct UnusableCase {
    const char* what;
    Unusable kind;
};

TEST_F(DesktopKeyStoreTest, AStoreThatCannotBeUsedGivesNoKeyAndIsLeftAsItIs) {
    const UnusableCase cases[] = {
        {"a directory in the store's place (its owner's, neither moved nor changed)", Unusable::StoreIsADirectory},
        {"a directory that cannot be made", Unusable::DirectoryIsAFile},
    };
    int index = 0;
    for (const UnusableCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = store.directory() + std::to_string(index++);
        const std::string file = dir + "/keystore.p12";
        if (c.kind == Unusable::DirectoryIsAFile) {
            std::ofstream(dir) << "a file";
        } else {
            fs::create_directories(file + "/inner");
            ::chmod(file.c_str(), 0755);
        }
        store.pointAt(file);
        const std::string before = c.kind == Unusable::DirectoryIsAFile ? TempDir::read(dir) : "";
        log.clear();
        EXPECT_EQ(DesktopKeyStore::askKey(), Bytes());
        EXPECT_EQ(askOffering(numbered(32, 5)), Bytes());
        EXPECT_TRUE(logged("cannot be used")) << log.dump();
        EXPECT_FALSE(logged("cannot be read")) << log.dump();
        if (c.kind == Unusable::DirectoryIsAFile) {
            EXPECT_EQ(TempDir::read(dir), before);
        } else {
            EXPECT_TRUE(fs::is_directory(file + "/inner"));
            EXPECT_EQ(modeOf(file), 0755u) << "its owner can still read it";
        }
        EXPECT_FALSE(fs::exists(file + ".unreadable"));
    }
}

// A store file that is read whole but is no store of ours: kept aside, and a new store with a new key (or the key
// handed over) takes its place, so that remembering works again.
struct DamagedCase {
    const char* what;
    std::string (*damage)(const std::string& store); // the damaged file's bytes, from a good store's; null: a
                                                     // store made under another store password
    bool offer;                                      // an earlier version's key is offered
};

// A good store's bytes with some in the middle of its sealed body overwritten.
std::string garbledBody(const std::string& good) {
    std::string bytes = good;
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 8 && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    return bytes;
}

TEST_F(DesktopKeyStoreTest, ADamagedStoreIsKeptAsideAndANewKeyTakesItsPlace) {
    const DamagedCase cases[] = {
        {"cut in half", [](const std::string& good) { return good.substr(0, good.size() / 2); }, false},
        {"cut to nothing", [](const std::string&) { return std::string(); }, false},
        {"garbled: not a key store", [](const std::string&) { return std::string("not a key store"); }, false},
        {"garbled: its first bytes overwritten",
         [](const std::string& good) { return std::string(16, '\xA5') + good.substr(16); }, false},
        {"garbled: far too large", [](const std::string& good) { return good + std::string(100000, 'x'); }, false},
        {"garbled inside its sealed body", garbledBody, false},
        {"under another store password (the shell has one: its integrity check fails)", nullptr, false},
        {"cut in half, with a key offered", [](const std::string& good) { return good.substr(0, good.size() / 2); },
         true},
    };
    int index = 0;
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        store.pointAt(store.directory() + std::to_string(index++) + "/keystore.p12");
        const Bytes lost = DesktopKeyStore::askKey();
        ASSERT_EQ(lost.size(), 32u);
        std::string damaged;
        if (c.damage) {
            damaged = c.damage(TempDir::read(store.file()));
        } else {
            const std::string good = store.file();
            store.pointAt(store.directory() + "other-" + std::to_string(index) + "/keystore.p12");
            DesktopKeyStore::setPassword("other");
            ASSERT_EQ(DesktopKeyStore::askKey().size(), 32u);
            DesktopKeyStore::setPassword("");
            damaged = TempDir::read(store.file());
            store.pointAt(good);
        }
        { std::ofstream(store.file(), std::ios::binary | std::ios::trunc) << damaged; }
        log.clear();

        const Bytes offered = numbered(32, 9);
        const Bytes key = c.offer ? askOffering(offered) : DesktopKeyStore::askKey();
        ASSERT_EQ(key.size(), 32u) << log.dump();
        EXPECT_NE(key, lost);
        EXPECT_EQ(key == offered, c.offer);
        EXPECT_TRUE(logged("the key store " + store.file() + " cannot be read")) << log.dump();
        const std::string aside = "it is kept as " + store.file() + ".unreadable and a new key is made";
        EXPECT_TRUE(logged(aside + ": the passwords sealed under its key count as not saved")) << log.dump();
        EXPECT_EQ(TempDir::read(store.file() + ".unreadable"), damaged) << "kept aside as it was";
        EXPECT_EQ(modeOf(store.file()), 0600u);
        log.clear();
        EXPECT_EQ(DesktopKeyStore::askKey(), key) << "remembering works again";
        EXPECT_TRUE(logged("PasswordKeyStore: passwordKey(): the key of " + store.file())) << log.dump();
        for (const auto& line : log.lines())
            EXPECT_EQ(line.text.find(hex(key)), std::string::npos) << line.text;
    }
}

// Anything at the store's path that is no regular file: looked at without following it or opening it, and kept
// aside as it is (a link as the link, its target untouched) for a new store. A FIFO is never read: the ask would
// block on it (the FIFO unblocker ends that block after the bound, and the test fails).
enum class Entry { Fifo, LinkToAStore, LinkToNothing };

struct EntryCase {
    const char* what;
    Entry entry;
    const char* logged;
};

TEST_F(DesktopKeyStoreTest, AnEntryThatIsNoRegularFileIsKeptAsideWithoutFollowingOrReadingIt) {
    const EntryCase cases[] = {
        {"a FIFO", Entry::Fifo, "(not a regular file)"},
        {"a link to another store, readable by others", Entry::LinkToAStore, "(a link)"},
        {"a link to nothing", Entry::LinkToNothing, "(a link)"},
    };
    int index = 0;
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = store.directory() + std::to_string(index++) + "/";
        const std::string target = dir + "target/keystore.p12";
        store.pointAt(target);
        const Bytes targetKey = DesktopKeyStore::askKey();
        ASSERT_EQ(targetKey.size(), 32u);
        ::chmod(target.c_str(), 0644);
        const std::string targetBytes = TempDir::read(target);
        const std::string file = dir + "keystore.p12";
        if (c.entry == Entry::Fifo) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            fs::create_symlink(c.entry == Entry::LinkToAStore ? target : dir + "nothing", file);
        }
        const unsigned kind = kindAt(file);
        store.pointAt(file);
        log.clear();

        FifoUnblocker unblocker(file, kBlockBoundSeconds);
        const Bytes key = DesktopKeyStore::askKey();
        EXPECT_FALSE(unblocker.unblocked()) << "the ask read the FIFO and waited for a writer until the test's "
                                            << kBlockBoundSeconds << " s bound ended it";
        ASSERT_EQ(key.size(), 32u) << log.dump();
        EXPECT_NE(key, targetKey);
        EXPECT_TRUE(logged("the key store " + file + " cannot be read " + c.logged)) << log.dump();
        EXPECT_TRUE(logged("it is kept as " + file + ".unreadable and a new key is made")) << log.dump();
        EXPECT_EQ(kindAt(file + ".unreadable"), kind) << "kept aside as it was";
        EXPECT_EQ(kindAt(file), static_cast<unsigned>(S_IFREG));
        EXPECT_EQ(modeOf(file), 0600u);
        EXPECT_EQ(modeOf(target), 0644u) << "a link's target is not changed";
        EXPECT_EQ(TempDir::read(target), targetBytes);
        EXPECT_EQ(DesktopKeyStore::askKey(), key) << "remembering works again";
    }
}

TEST_F(DesktopKeyStoreTest, EveryDamagedStoreIsKeptUnderANameOfItsOwn) {
    // The first free name: a name taken by anything (here a directory) is passed over, never replaced.
    const std::string aside = store.file() + ".unreadable";
    std::vector<std::string> damaged;
    std::vector<std::string> names = {aside, aside + ".1", aside + ".3"};
    for (int time = 0; time < 3; ++time) {
        SCOPED_TRACE("damage " + std::to_string(time + 1));
        ASSERT_EQ(DesktopKeyStore::askKey().size(), 32u);
        if (time == 2) fs::create_directories(aside + ".2/taken");
        damaged.push_back("damaged, time " + std::to_string(time + 1));
        { std::ofstream(store.file(), std::ios::binary | std::ios::trunc) << damaged.back(); }
        log.clear();
        ASSERT_EQ(DesktopKeyStore::askKey().size(), 32u) << log.dump();
        EXPECT_TRUE(logged("it is kept as " + names[time] + " and a new key is made")) << log.dump();
        for (int kept = 0; kept <= time; ++kept)
            EXPECT_EQ(TempDir::read(names[kept]), damaged[kept]) << names[kept];
    }
    EXPECT_TRUE(fs::is_directory(aside + ".2/taken"));
}

TEST_F(DesktopKeyStoreTest, ALockHeldByAnotherProcessGivesNoKeyAfterTheBoundAndTheStoreWorksOnceItIsReleased) {
    for (bool storeHasKey : {false, true}) {
        SCOPED_TRACE(storeHasKey ? "a store with a key" : "no store yet");
        store.pointAt(store.directory() + (storeHasKey ? "kept" : "none") + "/keystore.p12");
        const Bytes before = storeHasKey ? DesktopKeyStore::askKey() : Bytes();
        fs::create_directories(fs::path(store.file()).parent_path());
        const std::string stored = storeHasKey ? TempDir::read(store.file()) : "";
        DesktopKeyStore::setLockWait(0.2);
        StoreLockHolder holder(store.file() + ".lock", kBlockBoundSeconds);
        ASSERT_TRUE(holder.held());
        log.clear();
        EXPECT_EQ(DesktopKeyStore::askKey(), Bytes());
        ASSERT_FALSE(holder.outlivedItsBound())
            << "the ask waited for the lock until its holder ended after the test's " << kBlockBoundSeconds
            << " s bound: the store's wait for its lock is not bounded";
        EXPECT_TRUE(logged("is held by another user of it for longer than 0.2 s; no key for now")) << log.dump();
        EXPECT_EQ(fs::exists(store.file()), storeHasKey);
        if (storeHasKey) {
            EXPECT_EQ(TempDir::read(store.file()), stored) << "untouched";
        }
        holder.release();
        const Bytes after = DesktopKeyStore::askKey();
        ASSERT_EQ(after.size(), 32u) << log.dump();
        if (storeHasKey) {
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(DesktopKeyStore::askKey(), after);
    }
}

// The names beside the store when it is written (its first key): which of those that look like a write's
// temporary go, and which stay.
TEST_F(DesktopKeyStoreTest, TheTemporariesThatWritersNoLongerRunningLeftGoAtTheNextWrite) {
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    const std::string of = "keystore.p12.";
    const struct {
        const char* what;
        std::string name;
        bool removed;
    } cases[] = {
        {"a writer no longer running", of + std::to_string(dead) + ".123.new", true},
        {"the earlier form (written under the lock, so left)", of + "8146023309871.new", true},
        {"a live process (the test's parent)", of + std::to_string(::getppid()) + ".5.new", false},
        {"this process", of + std::to_string(::getpid()) + ".5.new", false},
        {"another file's", "other.p12." + std::to_string(dead) + ".1.new", false},
        {"another ending", of + std::to_string(dead) + ".1.old", false},
        {"no number", of + "x.new", false},
        {"process 0", of + "0.1.new", false},
    };
    fs::create_directories(fs::path(store.file()).parent_path());
    const std::string dir = fs::path(store.file()).parent_path().string() + "/";
    for (const auto& c : cases)
        std::ofstream(dir + c.name) << "partial";
    log.clear();
    ASSERT_EQ(DesktopKeyStore::askKey().size(), 32u) << log.dump();
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir))
        left.push_back(e.path().filename().string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(std::find(left.begin(), left.end(), c.name) == left.end(), c.removed) << c.name;
        EXPECT_EQ(logged("removed " + dir + c.name + ", left by a write that was not finished"), c.removed)
            << log.dump();
    }
    for (const std::string& name : left)
        EXPECT_TRUE(name == "keystore.p12" || name == "keystore.p12.lock" ||
                    std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) { return c.name == name; }))
            << "no temporary of the write itself stays: " << name;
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
