/*
 * Checks that uncompress installs an archive into the writable directory whole or not at all, and
 * that the log says what stopped it. The base fixture writes package.zip into a temporary
 * downloads directory, and the tests compare the writable directory's listing and contents before
 * and after a run; the derived fixtures add damaged bytes, budgets, commit steps and refused
 * names. Damaged archives are made by editing the bytes of a good one, so a failure can be put
 * down to that one change. The budget and commit tests steer the unpacker through unpackLimits(),
 * state shared by the whole process that their fixtures save and put back. The commit tests also
 * record into the static object behind watch(), which has to be reset before each case.
 */
#include <gtest/gtest.h>
#include "TestPaths.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/ZipArchiveWriter.h"

#include <unzip.h>

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::ResourceDirs;
using testing_support::TempDir;
using Entries = std::vector<assetbuilder::ZipEntry>;

namespace {

// The names of everything below a directory, relative to it, sorted.
std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> names;
    // The walk descends into subdirectories and yields directories as well as files, so an empty
    // directory left behind shows up too. A dir that does not exist throws here instead of giving
    // an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(entry.path(), dir).string());
    // Directory iteration has no set order; sorting lets the result be compared with a literal
    // list. The order is by byte, so capitals come before small letters: Image_General before
    // big.bin.
    std::sort(names.begin(), names.end());
    return names;
}

// gtest makes a new fixture object for each test, so every test starts with its own directories
// and log. The tests prepare old files through dirs, keep archives in downloads and read the
// unpacker's messages from log.
class Uncompress : public ::testing::Test {
protected:
    ResourceDirs dirs;
    TempDir downloads;
    LogCapture log;

    // Writes the archive with minizip's writer (entries encrypted when a password is given).
    std::string build(const Entries& entries, const char* password = nullptr, int level = -1) {
        // The path is the same on each call, so a later build takes the place of the archive
        // before it.
        const std::string path = downloads.file("package.zip");
        std::string error;
        // An ASSERT would not compile in a function that returns a value, so a failed write is
        // recorded here and the path is returned all the same.
        EXPECT_TRUE(assetbuilder::writeZipArchive(path, entries, password ? password : "", &error, level)) << error;
        return path;
    }
};

TEST_F(Uncompress, UnpacksDirectoriesAndFilesIntoTheWritableDirectory) {
    const std::string big(100000, 'x');
    // One entry of each kind: a directory (its name ends in a slash), a small file inside it, one
    // of 100000 bytes, and an empty file, which must still be created.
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
    // Drops the messages of the successful run, so the checks below see those of the wrong
    // password alone.
    log.clear();
    EXPECT_FALSE(uncompress(zip, "wrong-password!!"));
    // Zip's traditional encryption tests a password against very little data, so now and then a
    // wrong one gets past the opening and fails only when the contents are read. Either message is
    // therefore right.
    EXPECT_TRUE(log.contains("can not open file Battle_Data.sqlite") ||
                log.contains("can not read zip file Battle_Data.sqlite"))
        << log.dump();
}

TEST_F(Uncompress, StoredAndDeflatedEncryptedEntriesAreRead) {
    // Level 0 stores the data, 1 and 9 deflate it, so decryption is tried both with and without
    // inflating. The empty e.txt covers an encrypted entry with no contents.
    for (int level : {0, 1, 9}) {
        const std::string data = std::string(30000, 'a') + std::string(5000, 'b') + "end";
        const std::string zip = build({{"d.bin", data}, {"e.txt", ""}}, "pw", level);
        ASSERT_TRUE(uncompress(zip, "pw")) << "level " << level << "\n" << log.dump();
        EXPECT_EQ(TempDir::read(dirs.writable() + "d.bin"), data) << "level " << level;
        EXPECT_EQ(TempDir::read(dirs.writable() + "e.txt"), "");
        log.clear();
        // The archive is the one that has just unpacked; only the password is left out. The entry
        // is then refused on opening, not on reading, which the exact log line below pins down.
        EXPECT_FALSE(uncompress(zip, nullptr)) << "an encrypted entry needs a password";
        EXPECT_TRUE(log.hasLine("can not open file d.bin"));
    }
}

TEST_F(Uncompress, ADamagedEncryptedEntryFailsItsRead) {
    const std::string data(50000, 'z');
    const std::string zip = build({{"d.bin", data}}, "pw");
    std::string bytes = TempDir::read(zip);
    // The first match is the name in the local header. Behind its 5 letters come the 12 bytes of
    // the encryption header, and 20 more lead into the data. Changing one of the 12 instead could
    // upset the password check, and the entry would fail to open rather than to read.
    const size_t at = bytes.find("d.bin") + 5 + 12 + 20; // inside the enciphered deflate data
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    const std::string damaged = downloads.write("damaged.zip", bytes);
    EXPECT_FALSE(uncompress(damaged, "pw"));
    // Any negative code is accepted: the changed byte may surface as an invalid deflate stream or
    // as a CRC that does not match.
    EXPECT_TRUE(log.contains("can not read zip file d.bin, error code is -")) << log.dump();
}

// The encrypted archives of these tests follow the zip format, stored and deflated, as an independent reader
// (Python's zipfile) reads them with the password, so the reader under test is checked against the standard.
TEST_F(Uncompress, TestArchivesAreStandardEncryptedZips) {
    for (int level : {0, 6}) {
        const std::string zip =
            build({{"dir/", ""}, {"dir/x.txt", "first text"}, {"y", "second"}}, "0123456789abcdef", level);
        // Python gets the archive's path as sys.argv[1] and prints both decrypted texts on one
        // line, joined by a bar, so a single fgets can fetch them.
        const std::string command = std::string(GAME_TEST_PYTHON) +
                                    " -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                    "print(z.read('dir/x.txt', pwd=b'0123456789abcdef').decode() + '|' + "
                                    "z.read('y', pwd=b'0123456789abcdef').decode())\" " +
                                    zip;
        // The pipe carries standard output alone. If zipfile raises, its message goes to standard
        // error, no line arrives and fgets returns null.
        std::FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[256] = {};
        // The result is kept in a variable so that the pipe is closed before the assertion, which
        // may leave the test.
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        ::pclose(pipe);
        ASSERT_TRUE(read) << command;
        // Python's print ends the line with a newline and fgets keeps it, hence the \n in the
        // expected text.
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

    // A file of 4096 J's exists and can be read but has no zip structure, so it must be reported
    // in the same words as a file that is not there.
    const std::string junk = downloads.write("junk.zip", std::string(4096, 'J'));
    EXPECT_FALSE(uncompress(junk, nullptr));
    EXPECT_TRUE(log.hasLine("can not open downloaded zip file " + junk));
    EXPECT_TRUE(listing(dirs.writable()).empty());
}

// A failure after some entries were read leaves nothing of the archive: no file, no directory it made, and the
// files it would have replaced as they were.
TEST_F(Uncompress, AFailureMidwayLeavesNothingOfTheArchive) {
    // The old first.txt shows whether the archive's own first.txt, which comes before the failing
    // entry, has already replaced it.
    dirs.addWritable("first.txt", "old first");
    // A file inside a directory the archive never lists cannot be created.
    const std::string zip =
        build({{"made/", ""}, {"made/inner.txt", "i"}, {"first.txt", "1"}, {"nodir/second.txt", "2"}, {"third.txt", "3"}});
    EXPECT_FALSE(uncompress(zip, nullptr));
    EXPECT_TRUE(log.hasLine("can not open destination file " + dirs.writable() + "nodir/second.txt")) << log.dump();
    // The directory made/ and its inner.txt came from entries ahead of the failure, so their
    // absence shows that finished work is taken back as well.
    EXPECT_EQ(listing(dirs.writable()), (std::vector<std::string>{"first.txt"}));
    EXPECT_EQ(TempDir::read(dirs.writable() + "first.txt"), "old first");
    EXPECT_FALSE(log.contains("end uncompressing"));
}

// The moves into place are all or nothing: when one fails, the files moved before it are taken out again and the
// ones they replaced are back, byte for byte. The archive makes a directory where one of its files is to go, which
// no move can replace (not even root's).
TEST_F(Uncompress, AMoveIntoPlaceThatFailsPutsBackTheFilesMovedBeforeIt) {
    // The explicit length of 12 keeps the zero byte and all behind it; without it the string would
    // end after "old". Together with \xff and the \r\n this shows up a restore that treats the
    // file as text.
    const std::string oldFirst("old\0first\xff\r\n", 12);
    const std::string oldSheet = std::string(300, '\x7f') + "end";
    dirs.addWritable("first.txt", oldFirst);
    dirs.addWritable("Image_General/image2.plist", oldSheet);
    // The entries before clash cover both kinds of undo: first.txt and image2.plist replace old
    // files, which must come back, while added.txt has no old file and must be removed. last.txt
    // stands behind the failing move.
    const std::string zip = build({{"first.txt", "new first"},
                                   {"Image_General/image2.plist", "new sheet"},
                                   {"added.txt", "added"},
                                   {"clash", "a file"},
                                   {"clash/", ""},
                                   {"clash/inner.txt", "inner"},
                                   {"last.txt", "last"}});
    EXPECT_FALSE(uncompress(zip, nullptr));
    EXPECT_TRUE(log.hasLine("can not move the unpacked file into place: " + dirs.writable() + "clash")) << log.dump();
    EXPECT_FALSE(log.contains("end uncompressing"));
    // Neither added.txt nor clash may be listed; only the two old files and their directory
    // remain.
    EXPECT_EQ(listing(dirs.writable()),
              (std::vector<std::string>{"Image_General", "Image_General/image2.plist", "first.txt"}));
    EXPECT_EQ(TempDir::read(dirs.writable() + "first.txt"), oldFirst);
    EXPECT_EQ(TempDir::read(dirs.writable() + "Image_General/image2.plist"), oldSheet);

    // The same archive without the clash installs whole, and the staging directory goes.
    ASSERT_TRUE(uncompress(
        build({{"first.txt", "new first"}, {"Image_General/image2.plist", "new sheet"}, {"added.txt", "added"}}),
        nullptr))
        << log.dump();
    EXPECT_EQ(listing(dirs.writable()),
              (std::vector<std::string>{"Image_General", "Image_General/image2.plist", "added.txt", "first.txt"}));
    EXPECT_EQ(TempDir::read(dirs.writable() + "first.txt"), "new first");
    EXPECT_EQ(TempDir::read(dirs.writable() + "Image_General/image2.plist"), "new sheet");
}

TEST_F(Uncompress, AFileInPlaceOfADirectoryFailsBeforeAnythingIsMoved) {
    dirs.addWritable("Image_General/image2.plist", "old");
    const std::string zip = build({{"first.txt", "1"}, {"Image_General", "a file"}});
    EXPECT_FALSE(uncompress(zip, nullptr));
    // The complaint is about opening the destination, not about moving a file into place, so the
    // clash with the existing directory is found before the commit begins. That is why first.txt,
    // a good entry, is not in the listing either.
    EXPECT_TRUE(log.hasLine("can not open destination file " + dirs.writable() + "Image_General")) << log.dump();
    EXPECT_EQ(listing(dirs.writable()), (std::vector<std::string>{"Image_General", "Image_General/image2.plist"}));
}

TEST_F(Uncompress, AFileMayGoIntoADirectoryAlreadyThereAndReplacesTheOldFile) {
    dirs.addWritable("Image_General/image2.plist", "old");
    // The archive has no entry for Image_General/, which is fine here because the directory
    // already exists in the writable directory. The leading ./ is dropped: ./top.txt arrives as
    // top.txt.
    ASSERT_TRUE(uncompress(build({{"Image_General/image2.plist", "new"}, {"./top.txt", "t"}}), nullptr)) << log.dump();
    EXPECT_EQ(TempDir::read(dirs.writable() + "Image_General/image2.plist"), "new");
    EXPECT_EQ(listing(dirs.writable()), (std::vector<std::string>{"Image_General", "Image_General/image2.plist", "top.txt"}));
}

// ---- damaged archives: every entry's CRC and size are checked ----

void putLe32(std::string& bytes, size_t at, uint32_t value) {
    // Zip stores numbers with the lowest byte first: 0x12345678 is written as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}
uint32_t le32At(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    // Starts at the highest byte and shifts down to the lowest, undoing putLe32. The cast to
    // unsigned char keeps a byte of 0x80 or more from being sign-extended into the bits above it.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}
uint16_t le16At(const std::string& bytes, size_t at) {
    // Both bytes go through unsigned char for the same reason as in le32At: the bytes 2c 01 must
    // read as 0x012c, which is 300.
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Selects which pair of offsets withField edits: 16 in the central header and 14 in the local one
// for the CRC, 24 and 22 for the uncompressed size.
enum class Field { Crc, Size };

// Sets the CRC or the uncompressed size of every entry (or of the one at `only`) to what `change` makes of it, in the
// central directory and in the local header (unless the entry keeps them in a data descriptor), as an archive that
// lies consistently would.
std::string withField(std::string bytes, Field field, const std::function<uint32_t(uint32_t)>& change, long only = -1) {
    // The end record closes the archive, so the search runs from the back; the same four bytes
    // could also turn up earlier, inside an entry's data.
    const size_t end = bytes.rfind(std::string("PK\x05\x06", 4));
    // The end record holds the number of entries at offset 10 and the start of the central
    // directory at offset 16. The loop walks the directory from there.
    const size_t count = le16At(bytes, end + 10);
    size_t at = le32At(bytes, end + 16);
    for (size_t i = 0; i < count; ++i) {
        // Each central header stores at offset 42 where the entry's local header begins, which
        // gives access to the second copy of the field.
        const size_t local = le32At(bytes, at + 42);
        // The index counts entries in the order of the central directory, from 0; a negative value
        // selects them all.
        if (only < 0 || static_cast<size_t>(only) == i) {
            const size_t central = at + (field == Field::Crc ? 16 : 24);
            // The callback receives the present value, so a caller can either alter it or ignore
            // it and set a new one.
            const uint32_t value = change(le32At(bytes, central));
            putLe32(bytes, central, value);
            // Bit 3 of the flags (value 8) says that the CRC and sizes follow the data in a
            // descriptor. The local header does not carry them then, so it is left alone.
            if ((le16At(bytes, local + 6) & 8) == 0) putLe32(bytes, local + (field == Field::Crc ? 14 : 22), value);
        }
        // A central header is 46 bytes plus its name, extra field and comment, whose lengths stand
        // at 28, 30 and 32. An entry named d.bin with neither of the other two takes 51 bytes.
        at += 46 + le16At(bytes, at + 28) + le16At(bytes, at + 30) + le16At(bytes, at + 32);
    }
    return bytes;
}
// Sets the field to one value whatever it was before, by way of a callback that ignores its
// argument.
std::string withField(std::string bytes, Field field, uint32_t value, long only = -1) {
    return withField(
        std::move(bytes), field, [value](uint32_t) { return value; }, only);
}

// Changes the low three bytes of every entry's CRC: the high byte, which an encrypted entry's password check
// compares, stays.
std::string withCrcLowBytesChanged(const std::string& bytes) {
    // XOR with a5 changes each of the three low bytes whatever they hold, so the result always
    // differs from the true CRC: 0x12345678 becomes 0x1291f3dd, with 12 still on top.
    return withField(bytes, Field::Crc, [](uint32_t crc) { return crc ^ 0x00a5a5a5u; });
}

// Flips one byte of the entry data, which starts behind the first local header.
std::string withDataByteFlipped(std::string bytes, size_t into) {
    // A local header is 30 bytes plus the name and extra lengths at 26 and 28. For fresh.txt
    // without an extra field the data starts at 39, so into = 2 turns the e of a stored "fresh"
    // into E. The size stays right and only the CRC can tell.
    const size_t data = 30 + le16At(bytes, 26) + le16At(bytes, 28);
    bytes[data + into] = static_cast<char>(bytes[data + into] ^ 0x20);
    return bytes;
}

// One way to spoil a good archive: how to build it, what to do to its bytes, and the error code
// the read must then report.
struct DamageCase {
    const char* what;
    const char* password; // null: a plain archive
    int level;            // 0 stored
    std::function<std::string(const std::string&)> damage;
    long errorCode; // the read's error in the log line
};

// gtest finds this by its name and the argument's type and prints the description in a failure
// message, where it would otherwise dump the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.what;
}

// Runs the same unpacking test on each DamageCase, with the directories, log and build() of the
// base fixture.
class DamagedArchive : public Uncompress, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedArchive, FailsTheUnpackAndKeepsTheOldFiles) {
    const DamageCase& c = GetParam();
    dirs.addWritable("image2.plist", "the installed sheet");
    std::string text;
    // The text comes to 38890 bytes, while fresh.txt holds 5. A declared size of 3 is therefore
    // below both files and one of 70000 above both, as the cases further down need.
    for (int i = 0; i < 4000; ++i)
        text += "line " + std::to_string(i) + "\n";
    // fresh.txt is new and image2.plist replaces an installed file, so the listing at the end
    // checks both that nothing is added and that nothing old is lost.
    const std::string zip =
        build({{"fresh.txt", "fresh"}, {"image2.plist", text}, {"after/", ""}}, c.password, c.level);
    const std::string intact = TempDir::read(zip);
    // The archive as built unpacks.
    ASSERT_TRUE(uncompress(zip, c.password)) << log.dump();
    // Shows that the archive works before it is damaged; otherwise a failure later could come from
    // the way it was built.
    ASSERT_EQ(TempDir::read(dirs.writable() + "image2.plist"), text);
    // Takes the directory back to its state before the first run, with only the old sheet in it,
    // so that the damaged run is judged alone. fs::remove also deletes a directory, provided it is
    // empty, as after is.
    fs::remove(dirs.writable() + "fresh.txt");
    fs::remove(dirs.writable() + "after");
    dirs.addWritable("image2.plist", "the installed sheet");
    log.clear();

    const std::string damaged = downloads.write("damaged.zip", c.damage(intact));
    EXPECT_FALSE(uncompress(damaged, c.password)) << c.what;
    // The entry's name is left open because which entry fails first depends on the damage; the
    // error code is what each case fixes.
    EXPECT_TRUE(log.contains("can not read zip file ") &&
                log.contains(", error code is " + std::to_string(c.errorCode)))
        << c.what << "\n" << log.dump();
    EXPECT_EQ(listing(dirs.writable()), std::vector<std::string>{"image2.plist"}) << c.what;
    EXPECT_EQ(TempDir::read(dirs.writable() + "image2.plist"), "the installed sheet") << c.what;
}

// The code minizip gives for a wrong CRC. The cases below expect it for a wrong size too, so
// callers see one code for both. It is a long to match errorCode.
constexpr long kCrcError = UNZ_CRCERROR;

// Plain and encrypted entries are both covered, stored as well as deflated. The cases are named by
// index because gtest allows only letters, digits and underscores in a test name, and the
// descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P(
    WholeDefine, DamagedArchive,
    ::testing::Values(
        DamageCase{"a stored entry with a changed byte", nullptr, 0,
                   [](const std::string& b) { return withDataByteFlipped(b, 2); }, kCrcError},
        DamageCase{"entries whose CRC is not their data's", nullptr, 9,
                   [](const std::string& b) { return withField(b, Field::Crc, 0x12345678); }, kCrcError},
        DamageCase{"entries declaring more bytes than they hold", nullptr, 9,
                   [](const std::string& b) { return withField(b, Field::Size, 70000); }, kCrcError},
        DamageCase{"entries declaring fewer bytes than they hold", nullptr, 9,
                   [](const std::string& b) { return withField(b, Field::Size, 3); }, kCrcError},
        DamageCase{"stored entries declaring fewer bytes than they hold", nullptr, 0,
                   [](const std::string& b) { return withField(b, Field::Size, 3); }, kCrcError},
        DamageCase{"encrypted entries declaring more bytes than they hold", "pw", 9,
                   [](const std::string& b) { return withField(b, Field::Size, 70000); }, kCrcError},
        // minizip checks no CRC of an encrypted entry, which is read raw: the reader's own check must catch it.
        DamageCase{"encrypted entries whose CRC is not their data's", "pw", 9, withCrcLowBytesChanged, kCrcError},
        DamageCase{"stored encrypted entries whose CRC is not their data's", "pw", 0, withCrcLowBytesChanged,
                   kCrcError}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return "Case" + std::to_string(info.index); });

// ---- the budget of one unpack ----

class UnpackBudget : public Uncompress {
protected:
    // unpackLimits() returns a reference to settings that outlive the test. The whole struct is
    // copied and later put back, so a limit or hook set here cannot reach the next test, even when
    // an assertion ends this one early.
    void SetUp() override { saved = unpackLimits(); }
    void TearDown() override { unpackLimits() = saved; }
    UnpackLimits saved;
};

// Gives the same answer for every path, so the tests know the free space to the byte whatever the
// real disk has.
unsigned long long fiftyThousandBytesFree(const std::string&) {
    return 50000;
}

TEST_F(UnpackBudget, AnArchiveMayUnpackToItsBudgetAndNotAByteMore) {
    // The two entries of the first archive add up to exactly this, 60000 + 40000, and must pass;
    // the second archive has 40001 in place of 40000 and must not.
    unpackLimits().maxBytes = 100000;
    // Highly compressible entries keep the archives small.
    const std::string atTheBudget = build({{"a.bin", std::string(60000, '\0')}, {"b.bin", std::string(40000, '\0')}});
    ASSERT_TRUE(uncompress(atTheBudget, nullptr)) << log.dump();
    EXPECT_EQ(fs::file_size(dirs.writable() + "a.bin") + fs::file_size(dirs.writable() + "b.bin"), 100000u);
    // Empties the directory again, so that the empty listing at the end speaks for the refused
    // archive.
    fs::remove(dirs.writable() + "a.bin");
    fs::remove(dirs.writable() + "b.bin");

    const std::string past = build({{"a.bin", std::string(60000, '\0')}, {"b.bin", std::string(40001, '\0')}});
    // The file itself is far below the budget, so the refusal must come from the unpacked sizes
    // and not from the size of the archive.
    EXPECT_LT(fs::file_size(past), 2000u);
    EXPECT_FALSE(uncompress(past, nullptr));
    EXPECT_TRUE(log.contains("refusing zip file " + past + ": its entries declare more than the 100000 bytes"))
        << log.dump();
    EXPECT_TRUE(listing(dirs.writable()).empty());
}

// The sizes the entries declare may lie low: what counts is what is written.
TEST_F(UnpackBudget, TheBytesWrittenCountNotTheDeclaredSizes) {
    unpackLimits().maxBytes = 100000;
    // An encrypted entry is inflated to its end whatever it declares.
    const std::string zip = build({{"first.txt", "f"}, {"zeros.bin", std::string(300000, '\0')}}, "pw");
    // Index 1 is zeros.bin, which now declares 10 bytes but still inflates to 300000. The declared
    // sum is 1 + 10 = 11, so a check of the declared sizes lets the archive through and only
    // counting during the write can stop it.
    const std::string lying = downloads.write("lying.zip", withField(TempDir::read(zip), Field::Size, 10, 1));
    EXPECT_FALSE(uncompress(lying, "pw"));
    // The wording differs from the refusal for declared sizes: it names the entry being written
    // when the budget ran out.
    EXPECT_TRUE(log.contains("can not unpack zeros.bin: the archive unpacks to more than the 100000 bytes it may take"))
        << log.dump();
    EXPECT_TRUE(listing(dirs.writable()).empty());
}

// The sum of the sizes an archive's entries declare is checked against the budget without wrapping: zip64 sizes
// reach 2^64 (minizip reads them whole where its zip64 support is complete).
TEST(DeclaredSizes, AddUpToTheBoundAndNeverWrapPastIt) {
    // With declared = 10 and size = kMax - 9 the true sum is 2^64, which wraps to 0 in 64 bits and
    // would seem to lie within the bound of 100000. The rows with kMax as the bound show that the
    // check must hold there too: 10 + (kMax - 10) just fits, 10 + kMax does not.
    const unsigned long long kMax = ULLONG_MAX;
    const struct {
        const char* what;
        unsigned long long declared, size, bound;
        bool fits;
    } cases[] = {
        {"up to the bound", 60000, 40000, 100000, true},
        {"one byte past it", 60000, 40001, 100000, false},
        {"a first size at the bound", 0, 100000, 100000, true},
        {"a sum of 2^64", 10, kMax - 9, 100000, false},
        {"a sum of 2^64 + 1", 10, kMax - 8, 100000, false},
        {"the largest size", 10, kMax, 100000, false},
        {"the largest size, with no bound", 10, kMax, kMax, false},
        {"up to the largest sum, with no bound", 10, kMax - 10, kMax, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The function updates its first argument, so it works on a copy and the row keeps the
        // starting value for the check below.
        unsigned long long declared = c.declared;
        EXPECT_EQ(addDeclaredSize(declared, c.size, c.bound), c.fits);
        // The running sum grows only when the size fits; after a refusal it is unchanged.
        EXPECT_EQ(declared, c.fits ? c.declared + c.size : c.declared);
    }
}

TEST_F(UnpackBudget, TheFreeSpaceOfTheWritableDirectoryBoundsIt) {
    // maxBytes keeps its default here, so the free space is the smaller bound and the one the
    // message must quote.
    unpackLimits().freeSpace = &fiftyThousandBytesFree;
    dirs.addWritable("kept.txt", "kept");
    const std::string zip = build({{"zeros.bin", std::string(50001, '\0')}});
    EXPECT_FALSE(uncompress(zip, nullptr));
    EXPECT_TRUE(log.contains("more than the 50000 bytes")) << log.dump();
    EXPECT_EQ(listing(dirs.writable()), std::vector<std::string>{"kept.txt"});

    // Exactly as many bytes as are free must still unpack: the bound is inclusive, as it is for
    // maxBytes.
    ASSERT_TRUE(uncompress(build({{"zeros.bin", std::string(50000, '\0')}}), nullptr)) << log.dump();
    EXPECT_EQ(fs::file_size(dirs.writable() + "zeros.bin"), 50000u);
}

// Whether an archive reads whole, without writing anything: each fault of its own bytes that fails an unpack fails
// it too, while an archive whose unpack fails for the storage alone (no room) reads whole.
TEST_F(UnpackBudget, AnArchiveReadsWholeOnlyWhenItsOwnBytesDo) {
    const std::string data(60000, 'z');
    // build() uses one path for all archives, so each is copied under a name of its own before the
    // next is built.
    const auto keep = [&](const char* name, const std::string& bytes) { return downloads.write(name, bytes); };
    const std::string good =
        keep("good.zip", TempDir::read(build({{"dir/", ""}, {"dir/d.bin", data}, {"e", "e"}}, "pw")));
    const std::string plain = keep("plain.zip", TempDir::read(build({{"d.bin", data}})));
    std::string bytes = TempDir::read(good);
    // The central directory stands at the end of a zip file, so the first half alone has no list
    // of entries.
    const std::string cut = keep("cut.zip", bytes.substr(0, bytes.size() / 2));
    // The same reckoning as for the damaged entry above, with a name of 9 letters: past the name,
    // past the 12 bytes of the encryption header, then 20 bytes into the data.
    const size_t at = bytes.find("dir/d.bin") + 9 + 12 + 20; // inside the enciphered deflate data
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    const std::string flipped = keep("flipped.zip", bytes);
    const std::string notAZip = keep("not.zip", "not a zip");
    const std::string outside = keep("outside.zip", TempDir::read(build({{"../x", "x"}})));
    const std::string record = keep("record.zip", TempDir::read(build({{"GameSetting.plist", "x"}})));
    // whole is the answer expected of archiveReadsWhole, unpacks the one expected of uncompress.
    // They differ in the last row alone, where the 60000 bytes are sound but only 50000 are free.
    // In the row before it the same archive exceeds maxBytes, which counts against the archive
    // itself.
    const struct {
        const char* what;
        std::string path;
        const char* password;
        unsigned long long maxBytes;
        unsigned long long (*freeSpace)(const std::string&);
        bool whole, unpacks;
    } rows[] = {
        {"an encrypted archive with its password", good, "pw", 1000000, nullptr, true, true},
        {"a plain archive", plain, nullptr, 1000000, nullptr, true, true},
        {"a wrong password", good, "wrong", 1000000, nullptr, false, false},
        {"no password", good, nullptr, 1000000, nullptr, false, false},
        {"cut short", cut, "pw", 1000000, nullptr, false, false},
        {"a byte of its data changed", flipped, "pw", 1000000, nullptr, false, false},
        {"not an archive", notAZip, "pw", 1000000, nullptr, false, false},
        {"no file", downloads.file("missing.zip"), "pw", 1000000, nullptr, false, false},
        {"a name outside the writable directory", outside, nullptr, 1000000, nullptr, false, false},
        {"a record's name", record, nullptr, 1000000, nullptr, false, false},
        {"more than it may unpack to", plain, nullptr, 50000, nullptr, false, false},
        {"no room on the storage", plain, nullptr, 1000000, &fiftyThousandBytesFree, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Both limits are set for each row, so none carries over from the row before.
        unpackLimits().maxBytes = row.maxBytes;
        unpackLimits().freeSpace = row.freeSpace;
        EXPECT_EQ(archiveReadsWhole(row.path, row.password), row.whole);
        // Must come before uncompress runs, while an empty directory still proves that the check
        // alone wrote nothing.
        EXPECT_TRUE(listing(dirs.writable()).empty()) << "nothing written";
        EXPECT_EQ(uncompress(row.path, row.password), row.unpacks);
        // The listing is complete before the first removal, so nothing is deleted under a running
        // iterator. It puts dir ahead of dir/d.bin; removing dir takes the file along, and
        // remove_all on a path already gone is no error.
        for (const std::string& name : listing(dirs.writable()))
            fs::remove_all(dirs.writable() + name);
    }
}

TEST_F(UnpackBudget, TheDefaultIsHalfAGibibyte) {
    // This holds only as long as each test that changes the limits puts them back, since the value
    // read is the shared one.
    EXPECT_EQ(unpackLimits().maxBytes, 512ull * 1024 * 1024);
}

// ---- the steps of the commit ----

// What the steps of a commit saw: the files that must be there at every step (each holding its old or its new
// contents), the step to fail, and one line per step: its target's name, then any such file found otherwise.
struct StepWatch {
    // Pairs of a path and its two permitted contents, the old first and the new second.
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> present;
    // Counted from 1. At 0 no step fails, because steps already holds at least one line when the
    // two are compared.
    int failAt = 0;
    std::vector<std::string> steps;
};

// watchStep is handed a target path and nothing else, so it reaches the running test's
// expectations through this one static object.
StepWatch& watch() {
    static StepWatch watched;
    return watched;
}

bool watchStep(const std::string& target) {
    StepWatch& w = watch();
    // When all is well the line is just the file's name, so comparing steps with a plain list of
    // names checks the order and the contents together. A lost file would read "b.txt, a.txt holds
    // nothing".
    std::string seen = fs::path(target).filename().string();
    for (const auto& [path, contents] : w.present) {
        const std::string now = fs::exists(path) ? TempDir::read(path) : "nothing";
        // Both contents are permitted because a step may come before or after the replacement of
        // that file; what may not be seen is a gap or a partly written file.
        if (now != contents.first && now != contents.second)
            seen += ", " + fs::path(path).filename().string() + " holds " + now;
    }
    w.steps.push_back(seen);
    // The line has just been added, so the size is the number of this step. Returning false makes
    // the commit treat the step as failed.
    return static_cast<int>(w.steps.size()) != w.failAt;
}

// Behaves like a link call that the file system does not permit: -1 with errno set, which the
// unpacker's message then puts into words.
int refuseLink(const char*, const char*) {
    errno = EPERM;
    return -1;
}

class CommitSteps : public Uncompress {
protected:
    void SetUp() override { saved = unpackLimits(); }
    // The watch record is static and would outlive the fixture just as the limits would, so both
    // are reset.
    void TearDown() override {
        unpackLimits() = saved;
        watch() = StepWatch();
    }
    UnpackLimits saved;
};

// An archive replacing a.txt and c.txt and adding b.txt commits in five steps: a kept, a replaced, b put in place,
// c kept, c replaced. At every step both old targets are there, holding their old or their new file, whether the
// old file is kept as a link or, where links are refused, as a copy; a fault after any step puts back the old
// files and leaves nothing of the archive.
TEST_F(CommitSteps, EveryTargetIsThereAtEveryStepAndAFaultAfterAnyStepPutsTheOldFilesBack) {
    const struct {
        const char* what;
        bool linksRefused;
        int failAt; // 0: none
        // The target of the failing step, which the log has to name: step 3 is the one for b.txt,
        // steps 4 and 5 are for c.txt.
        const char* failed;
    } cases[] = {
        {"linked", false, 0, ""},
        {"linked, a fault once a is kept", false, 1, "a.txt"},
        {"linked, a fault once a is replaced", false, 2, "a.txt"},
        {"linked, a fault once b is in place", false, 3, "b.txt"},
        {"linked, a fault once c is kept", false, 4, "c.txt"},
        {"linked, a fault once c is replaced", false, 5, "c.txt"},
        {"copied", true, 0, ""},
        {"copied, a fault once a is kept", true, 1, "a.txt"},
        {"copied, a fault once c is replaced", true, 5, "c.txt"},
    };
    const std::string zip = build({{"a.txt", "new a"}, {"b.txt", "new b"}, {"c.txt", "new c"}});
    // a.txt and c.txt appear twice because an old file is first kept and then replaced; b.txt has
    // no old file and takes one step.
    const std::vector<std::string> allSteps = {"a.txt", "a.txt", "b.txt", "c.txt", "c.txt"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that installed leaves b.txt behind. With it in place b would no longer be a new
        // file, and the count of five steps would not hold. Removing a file that is not there is
        // no error.
        fs::remove(dirs.writable() + "b.txt");
        watch() = StepWatch();
        // addWritable writes the old file again and returns its path, so this one statement both
        // resets the directory and tells the watcher what to look for.
        watch().present = {{dirs.addWritable("a.txt", "old a"), {"old a", "new a"}},
                           {dirs.addWritable("c.txt", "old c"), {"old c", "new c"}}};
        watch().failAt = c.failAt;
        unpackLimits().afterCommitStep = &watchStep;
        unpackLimits().link = c.linksRefused ? &refuseLink : nullptr;
        log.clear();
        const bool installed = uncompress(zip, nullptr);
        unpackLimits().afterCommitStep = nullptr;

        // A commit that fails stops at that step, so only the first failAt names are expected:
        // failAt = 3 gives a.txt, a.txt, b.txt. Putting the old files back must not report further
        // steps.
        const size_t taken = c.failAt ? static_cast<size_t>(c.failAt) : allSteps.size();
        EXPECT_EQ(watch().steps, std::vector<std::string>(allSteps.begin(), allSteps.begin() + taken));
        // The message must appear exactly when links are refused. It can be asked for a.txt in all
        // the cases, since keeping a is the first step and so comes before the earliest fault.
        EXPECT_EQ(log.contains("can not link " + dirs.writable() + "a.txt to keep it (" + std::strerror(EPERM) +
                               "): it is copied"),
                  c.linksRefused)
            << log.dump();
        EXPECT_EQ(installed, c.failAt == 0) << log.dump();
        if (installed) {
            EXPECT_EQ(listing(dirs.writable()), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
            for (const char* name : {"a", "b", "c"})
                EXPECT_EQ(TempDir::read(dirs.writable() + name + ".txt"), std::string("new ") + name);
        } else {
            EXPECT_TRUE(log.hasLine("can not move the unpacked file into place: " + dirs.writable() + c.failed))
                << log.dump();
            // b.txt must be gone even when the fault came after it was put in place.
            EXPECT_EQ(listing(dirs.writable()), (std::vector<std::string>{"a.txt", "c.txt"}));
            EXPECT_EQ(TempDir::read(dirs.writable() + "a.txt"), "old a");
            EXPECT_EQ(TempDir::read(dirs.writable() + "c.txt"), "old c");
        }
    }
}

// ---- the player's records ----

class RecordEntry : public Uncompress, public ::testing::WithParamInterface<const char*> {};

// The parameter is an entry name that leads to a record in some spelling. It stands between
// harmless entries, so the test also shows that those are not installed on their own.
TEST_P(RecordEntry, RefusesTheWholeArchiveAndTheRecordsStay) {
    const std::string name = GetParam();
    const std::vector<std::string> records = {"GameSetting.plist",   "LoginInfoSet.plist",     "ServerList.plist",
                                              "Wizard_save.plist",   "RecentChatID.plist",     "UserDefault.plist",
                                              "UpdatePackage.plist", "Wizard_save_3_501.plist"};
    for (const std::string& record : records)
        dirs.addWritable(record, "the player's " + record);
    // The archive lists sub/ itself, so a name such as sub/loginInfoSet.PLIST has its directory
    // and can be refused for its name alone.
    const std::string zip = build({{"good/", ""}, {"good/a.txt", "a"}, {"sub/", ""}, {name, "replaced"}, {"z.txt", "z"}});
    EXPECT_FALSE(uncompress(zip, nullptr)) << name;
    EXPECT_TRUE(log.contains("refusing zip file " + zip + ": entry " + name + " names one of the player's records"))
        << log.dump();
    // The refusal comes from looking over the names, before unpacking starts.
    EXPECT_FALSE(log.contains("start uncompressing"));
    std::vector<std::string> sorted = records;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listing(dirs.writable()), sorted);
    for (const std::string& record : records)
        EXPECT_EQ(TempDir::read(dirs.writable() + record), "the player's " + record);
}

// The names vary the directory, the case of letters, a leading ./ and a trailing slash, none of
// which may hide a record. Wizard_save followed by two numbers counts as a record as well, for
// other numbers than those in the installed file.
INSTANTIATE_TEST_SUITE_P(WholeDefine, RecordEntry,
                         ::testing::Values("GameSetting.plist", "LoginInfoSet.plist", "ServerList.plist",
                                           "Wizard_save.plist", "RecentChatID.plist", "UserDefault.plist",
                                           "UpdatePackage.plist", "./GameSetting.plist", "sub/loginInfoSet.PLIST",
                                           "ServerList.plist/", "Wizard_save_3_501.plist",
                                           "sub/WIZARD_SAVE_0_7.PLIST"));

// A refused entry name with a description for the messages. The name @absolute is a marker that
// the test swaps for a real path, because the temporary directory is not known when the cases are
// listed.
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
    // The archive must still be the only file here; an absolute name that was followed would have
    // left abs beside it.
    EXPECT_TRUE(listing(downloads.path()) == std::vector<std::string>{"package.zip"}) << c.what;
    // Only the start of the message is checked, since the reason behind it depends on the case.
    EXPECT_TRUE(log.contains("refusing zip file " + zip)) << c.what << "\n" << log.dump();
    EXPECT_FALSE(log.contains("start uncompressing")) << c.what;
}

// The cases show that looking at the start of a name is not enough: a/../../x begins with an
// ordinary directory yet ends one level above the writable directory, and good/.. has its parent
// component last.
INSTANTIATE_TEST_SUITE_P(WholeDefine, CraftedEntry,
                         ::testing::Values(CraftedCase{"parent directory", "../x"},
                                           CraftedCase{"absolute", "@absolute"},
                                           CraftedCase{"climbs out through a directory", "a/../../x"},
                                           CraftedCase{"parent component at the end", "good/.."},
                                           CraftedCase{"backslash separator", "..\\x"},
                                           CraftedCase{"the password key's own name", kPasswordKeyFileName},
                                           CraftedCase{"the unpacking's own directory", ".unpacking/x"},
                                           CraftedCase{"the unpacking's own directory itself", "./.unpacking"},
                                           CraftedCase{"name longer than 512 bytes", std::string(600, 'n')}));

TEST(ArchiveEntryName, AcceptsOrdinaryNamesOnly) {
    // Dots matter only when a whole component is "..": ..a, a.. and ..b are ordinary names. A
    // leading ./, a doubled slash and the trailing slash of a directory are accepted too.
    for (const char* ok : {"a", "a/b.png", "dir/", "..a", "a..", "a/..b/c", "./a", "a//b"})
        EXPECT_TRUE(isSafeArchiveEntryName(ok)) << ok;
    // A parent component is refused even where the path would stay inside, as in a/../b, and a
    // backslash is refused wherever it stands. The empty name and a bare slash name nothing to
    // unpack.
    for (const char* bad : {"", "/", "/a", "..", "../", "a/..", "a/../b", "a\\b", "\\a"})
        EXPECT_FALSE(isSafeArchiveEntryName(bad)) << bad;
}

} // namespace
