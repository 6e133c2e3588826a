#include <gtest/gtest.h>
#include "TestPaths.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/ZipArchiveWriter.h"

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::ResourceDirs;
using testing_support::TempDir;
using Entries = std::vector<assetbuilder::ZipEntry>;

namespace {

// The names of everything below a directory, relative to it, sorted.
std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(entry.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

class Uncompress : public ::testing::Test {
protected:
    ResourceDirs dirs;
    TempDir downloads;
    LogCapture log;

    // Writes the archive with minizip's writer (entries encrypted when a password is given).
    std::string build(const Entries& entries, const char* password = nullptr, int level = -1) {
        const std::string path = downloads.file("package.zip");
        std::string error;
        EXPECT_TRUE(assetbuilder::writeZipArchive(path, entries, password ? password : "", &error, level)) << error;
        return path;
    }
};

TEST_F(Uncompress, UnpacksDirectoriesAndFilesIntoTheWritableDirectory) {
    const std::string big(100000, 'x');
    const std::string zip = build(
        {{"Image_General/", ""}, {"Image_General/image2.plist", "<plist/>"}, {"big.bin", big}, {"empty.txt", ""}});
    ASSERT_TRUE(uncompress(zip, nullptr)) << log.dump();
    EXPECT_EQ(listing(dirs.writable()),
              (std::vector<std::string>{"Image_General", "Image_General/image2.plist", "big.bin", "empty.txt"}));
    EXPECT_EQ(TempDir::read(dirs.writable() + "Image_General/image2.plist"), "<plist/>");
    EXPECT_EQ(TempDir::read(dirs.writable() + "big.bin"), big);
    EXPECT_TRUE(log.hasLine("start uncompressing"));
    EXPECT_TRUE(log.hasLine("end uncompressing"));
}

TEST_F(Uncompress, APasswordProtectedArchiveNeedsItsPassword) {
    const std::string zip = build({{"Battle_Data.sqlite", std::string(20000, 'q')}}, "0123456789abcdef");
    ASSERT_TRUE(uncompress(zip, "0123456789abcdef")) << log.dump();
    EXPECT_EQ(TempDir::read(dirs.writable() + "Battle_Data.sqlite"), std::string(20000, 'q'));

    fs::remove(dirs.writable() + "Battle_Data.sqlite");
    log.clear();
    EXPECT_FALSE(uncompress(zip, "wrong-password!!"));
    EXPECT_TRUE(log.contains("can not open file Battle_Data.sqlite") ||
                log.contains("can not read zip file Battle_Data.sqlite"))
        << log.dump();
}

TEST_F(Uncompress, StoredAndDeflatedEncryptedEntriesAreRead) {
    for (int level : {0, 1, 9}) {
        const std::string data = std::string(30000, 'a') + std::string(5000, 'b') + "end";
        const std::string zip = build({{"d.bin", data}, {"e.txt", ""}}, "pw", level);
        ASSERT_TRUE(uncompress(zip, "pw")) << "level " << level << "\n" << log.dump();
        EXPECT_EQ(TempDir::read(dirs.writable() + "d.bin"), data) << "level " << level;
        EXPECT_EQ(TempDir::read(dirs.writable() + "e.txt"), "");
        log.clear();
        EXPECT_FALSE(uncompress(zip, nullptr)) << "an encrypted entry needs a password";
        EXPECT_TRUE(log.hasLine("can not open file d.bin"));
    }
}

TEST_F(Uncompress, ADamagedEncryptedEntryFailsItsRead) {
    const std::string data(50000, 'z');
    const std::string zip = build({{"d.bin", data}}, "pw");
    std::string bytes = TempDir::read(zip);
    const size_t at = bytes.find("d.bin") + 5 + 12 + 20; // inside the enciphered deflate data
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    const std::string damaged = downloads.write("damaged.zip", bytes);
    EXPECT_FALSE(uncompress(damaged, "pw"));
    EXPECT_TRUE(log.contains("can not read zip file d.bin, error code is -")) << log.dump();
}

// The encrypted archives of these tests follow the zip format, stored and deflated, as an independent reader
// (Python's zipfile) reads them with the password, so the reader under test is checked against the standard.
TEST_F(Uncompress, TestArchivesAreStandardEncryptedZips) {
    for (int level : {0, 6}) {
        const std::string zip =
            build({{"dir/", ""}, {"dir/x.txt", "first text"}, {"y", "second"}}, "0123456789abcdef", level);
        const std::string command = std::string(GAME_TEST_PYTHON) +
                                    " -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                    "print(z.read('dir/x.txt', pwd=b'0123456789abcdef').decode() + '|' + "
                                    "z.read('y', pwd=b'0123456789abcdef').decode())\" " +
                                    zip;
        std::FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[256] = {};
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        ::pclose(pipe);
        ASSERT_TRUE(read) << command;
        EXPECT_STREQ(line, "first text|second\n") << "level " << level;
    }
}

TEST_F(Uncompress, ADirectoryOnlyArchiveMakesTheDirectory) {
    ASSERT_TRUE(uncompress(build({{"Update1/", ""}}), nullptr));
    EXPECT_TRUE(fs::is_directory(dirs.writable() + "Update1"));
}

TEST_F(Uncompress, FailuresToOpenTheArchiveAreLogged) {
    EXPECT_FALSE(uncompress(downloads.file("missing.zip"), nullptr));
    EXPECT_TRUE(log.hasLine("can not open downloaded zip file " + downloads.file("missing.zip")));

    const std::string junk = downloads.write("junk.zip", std::string(4096, 'J'));
    EXPECT_FALSE(uncompress(junk, nullptr));
    EXPECT_TRUE(log.hasLine("can not open downloaded zip file " + junk));
    EXPECT_TRUE(listing(dirs.writable()).empty());
}

TEST_F(Uncompress, AFailureMidwayKeepsWhatWasUnpackedBefore) {
    // A file inside a directory the archive never lists cannot be created.
    const std::string zip = build({{"first.txt", "1"}, {"nodir/second.txt", "2"}, {"third.txt", "3"}});
    EXPECT_FALSE(uncompress(zip, nullptr));
    EXPECT_TRUE(log.hasLine("can not open destination file " + dirs.writable() + "nodir/second.txt")) << log.dump();
    EXPECT_EQ(listing(dirs.writable()), (std::vector<std::string>{"first.txt"}));
}

struct CraftedCase {
    const char* what;
    std::string name;
};

class CraftedEntry : public Uncompress, public ::testing::WithParamInterface<CraftedCase> {};

TEST_P(CraftedEntry, RefusesTheWholeArchiveBeforeWritingAnything) {
    const CraftedCase& c = GetParam();
    // An absolute name points into the downloads directory, so that a fault would show there.
    const std::string name = c.name == "@absolute" ? downloads.file("abs") : c.name;
    // The good entries come first and must not be written either.
    const std::string zip = build({{"good/", ""}, {"good/a.txt", "a"}, {name, "evil"}, {"after.txt", "z"}});
    EXPECT_FALSE(uncompress(zip, nullptr)) << c.what;
    EXPECT_TRUE(listing(dirs.writable()).empty()) << c.what;
    EXPECT_TRUE(listing(downloads.path()) == std::vector<std::string>{"package.zip"}) << c.what;
    EXPECT_TRUE(log.contains("refusing zip file " + zip)) << c.what << "\n" << log.dump();
    EXPECT_FALSE(log.contains("start uncompressing")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(WholeDefine, CraftedEntry,
                         ::testing::Values(CraftedCase{"parent directory", "../x"},
                                           CraftedCase{"absolute", "@absolute"},
                                           CraftedCase{"climbs out through a directory", "a/../../x"},
                                           CraftedCase{"parent component at the end", "good/.."},
                                           CraftedCase{"backslash separator", "..\\x"},
                                           CraftedCase{"the password key's own name", kPasswordKeyFileName},
                                           CraftedCase{"name longer than 512 bytes", std::string(600, 'n')}));

TEST(ArchiveEntryName, AcceptsOrdinaryNamesOnly) {
    for (const char* ok : {"a", "a/b.png", "dir/", "..a", "a..", "a/..b/c", "./a", "a//b"})
        EXPECT_TRUE(isSafeArchiveEntryName(ok)) << ok;
    for (const char* bad : {"", "/", "/a", "..", "../", "a/..", "a/../b", "a\\b", "\\a"})
        EXPECT_FALSE(isSafeArchiveEntryName(bad)) << bad;
}

} // namespace
