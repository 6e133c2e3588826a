/*
 * Checks how FileUtils finds, reads and writes files, using real directories that ResourceDirs
 * sets up for each test. A relative name is looked for in the writable directory, then in the
 * search paths in their order, then in the resource root; an absolute name is used as it is.
 * Writes go to a temporary file beside the target, named after the target, the process and a
 * counter, which is then renamed over it. The later tests stop such writes in child processes to
 * see what remains and what the next write clears away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/FileUtils.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"
#include "Tests/Support/StorageFaults.h"

using engine::FileUtils;
using testing_support::LogCapture;
using testing_support::ResourceDirs;

namespace {

FileUtils* files() {
    return FileUtils::shared();
}

// Where a copy of the file is placed in a resolution case.
enum Place { Writable = 1, FirstSearch = 2, SecondSearch = 4, Root = 8 };

struct ResolutionCase {
    const char* what;
    // The values of Place are single bits, so a case combines them with |.
    int present;          // the places holding a copy
    const char* expected; // the contents that must be read: the name of the winning place
};

class Resolution : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(Resolution, FirstExistingPlaceWins) {
    const ResolutionCase& c = GetParam();
    ResourceDirs dirs;
    files()->setSearchPaths({"Image_General/stretchImage", "Image_General/Image"});
    // Each copy holds the name of its own place, so the contents read back tell which one won.
    const std::string name = "ui/button.png";
    if (c.present & Writable) dirs.addWritable(name, "writable");
    if (c.present & FirstSearch) dirs.addResource("Image_General/stretchImage/" + name, "first");
    if (c.present & SecondSearch) dirs.addResource("Image_General/Image/" + name, "second");
    if (c.present & Root) dirs.addResource(name, "root");

    EXPECT_EQ(files()->getFileData(name), c.expected) << c.what;
    EXPECT_TRUE(files()->isFileExist(name));
}

INSTANTIATE_TEST_SUITE_P(
    FileUtils, Resolution,
    ::testing::Values(ResolutionCase{"writable copy replaces all packaged ones",
                                     Writable | FirstSearch | SecondSearch | Root, "writable"},
                      ResolutionCase{"writable copy replaces the root file", Writable | Root, "writable"},
                      ResolutionCase{"first search path before the second", FirstSearch | SecondSearch | Root, "first"},
                      ResolutionCase{"second search path before the root", SecondSearch | Root, "second"},
                      ResolutionCase{"root last", Root, "root"},
                      ResolutionCase{"writable copy alone", Writable, "writable"}));

TEST(FileUtils, WritableCopyTakesThePlaceOfThePackagedFileWhileItExists) {
    ResourceDirs dirs;
    const std::string packaged = dirs.addResource("LocalPlist_General/GameSetting.plist", "shipped");
    EXPECT_EQ(files()->fullPathForFilename("LocalPlist_General/GameSetting.plist"), packaged);

    const std::string copy = dirs.addWritable("LocalPlist_General/GameSetting.plist", "player's");
    EXPECT_EQ(files()->fullPathForFilename("LocalPlist_General/GameSetting.plist"), copy);
    EXPECT_EQ(files()->getFileData("LocalPlist_General/GameSetting.plist"), "player's");

    // The lookup has to notice that the file is gone: the same name now gives the packaged file
    // again, with no call to reset anything.
    std::filesystem::remove(copy);
    EXPECT_EQ(files()->getFileData("LocalPlist_General/GameSetting.plist"), "shipped");
}

TEST(FileUtils, MissingFileResolvesToTheRootAndItsReadFailsWithALogLine) {
    ResourceDirs dirs;
    files()->addSearchPath("Image_General/stretchImage");
    LogCapture log;
    // A name found nowhere still gives a full path, the one in the root, and that is the path the
    // log line shows.
    EXPECT_EQ(files()->fullPathForFilename("none/such.png"), dirs.root() + "none/such.png");
    EXPECT_FALSE(files()->isFileExist("none/such.png"));
    // Starts with old contents to show that a failed read empties the string and does not leave
    // earlier data for the caller to mistake for the file's.
    std::string data = "stale";
    EXPECT_FALSE(files()->getFileData("none/such.png", data));
    EXPECT_EQ(data, "");
    EXPECT_EQ(files()->getFileData("none/such.png"), "");
    EXPECT_TRUE(log.contains(dirs.root() + "none/such.png")) << log.dump();
}

TEST(FileUtils, AbsoluteNamesAndAbsoluteSearchPathsAreTakenAsTheyAre) {
    ResourceDirs dirs;
    testing_support::TempDir elsewhere;
    const std::string outside = elsewhere.write("a.txt", "outside");
    // Places a file where the absolute name would lead if it were joined to the writable
    // directory; finding it would mean the name was treated as relative.
    dirs.addWritable(outside.substr(1), "must not be chosen");
    EXPECT_EQ(files()->fullPathForFilename(outside), outside);
    EXPECT_EQ(files()->getFileData(outside), "outside");

    files()->addSearchPath(elsewhere.path());
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), outside);
}

TEST(FileUtils, DirectoriesAreNoFiles) {
    ResourceDirs dirs;
    dirs.addResource("folder/inner.txt", "x");
    EXPECT_FALSE(files()->isFileExist("folder"));
    LogCapture log;
    // The full path skips the lookup, so this reaches the read itself, which must fail with a log
    // line and not return an empty file silently.
    EXPECT_EQ(files()->getFileData(dirs.root() + "folder"), "");
    EXPECT_TRUE(log.contains("folder")) << log.dump();
}

TEST(FileUtils, DirectoriesAndSearchPathsAreKeptEndingWithASeparator) {
    ResourceDirs dirs;
    files()->setWritablePath("/tmp/some/where");
    EXPECT_EQ(files()->getWritablePath(), "/tmp/some/where/");
    files()->setResourceRoot("/tmp/assets/");
    EXPECT_EQ(files()->getResourceRoot(), "/tmp/assets/");

    files()->addSearchPath("Image_General/stretchImage");
    // The separator is added before paths are compared, so both spellings are one path and the
    // list holds it once.
    files()->addSearchPath("Image_General/stretchImage/");
    files()->addSearchPath("Sound_Android");
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"Image_General/stretchImage/", "Sound_Android/"}));
    files()->setSearchPaths({"b", "a"});
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"b/", "a/"}));
    files()->removeAllSearchPaths();
    EXPECT_TRUE(files()->getSearchPaths().empty());
}

TEST(FileUtils, WritesBinaryDataBelowTheWritableDirectoryAndReadsItBackWhole) {
    ResourceDirs dirs;
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end. The line-end bytes would show any text conversion.
    std::string bytes("\0\x01\xff\r\n", 5);
    bytes += std::string(200000, 'z');
    ASSERT_TRUE(files()->writeFileData("saved.bin", bytes));
    EXPECT_EQ(testing_support::TempDir::read(dirs.writable() + "saved.bin"), bytes);
    std::string back;
    EXPECT_TRUE(files()->getFileData("saved.bin", back));
    EXPECT_EQ(back, bytes);
}

TEST(FileUtils, ReplacingAFileKeepsItsPermissionsAndLeavesNoTemporaryFile) {
    ResourceDirs dirs;
    const std::string path = dirs.addWritable("keys.dat", "old");
    // The rename puts a new file in place of the old one, so the old permissions stay only if the
    // write carries them over.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(files()->writeFileData(path, "new"));
    EXPECT_EQ(testing_support::TempDir::read(path), "new");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dirs.writable()))
        entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

TEST(FileUtils, FailedWriteLogsAndKeepsNothingBehind) {
    ResourceDirs dirs;
    LogCapture log;
    // Missing directories are not created; the write fails, and the log names the path.
    EXPECT_FALSE(files()->writeFileData("no/such/dir/file.plist", "x"));
    EXPECT_TRUE(log.contains("no/such/dir/file.plist")) << log.dump();
    EXPECT_FALSE(files()->writeFileData("", "x"));
    // Neither the failed write nor the one with an empty name may leave a file or a directory.
    EXPECT_TRUE(std::filesystem::is_empty(dirs.writable()));
}

// The write goes to a temporary file renamed over the target. Where the target is a directory the rename fails:
// the write fails, the log names the target, no temporary file stays and the directory keeps what it held.
TEST(FileUtils, AFailedRenameFailsTheWriteAndLeavesNoTemporaryFile) {
    const struct {
        const char* what;
        bool absolute;
        bool filled;
    } cases[] = {
        {"an empty directory, named below the writable directory", false, false},
        {"a directory holding a file, named by its full path", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceDirs dirs;
        LogCapture log;
        const std::string full = dirs.writable() + "GameSetting.plist";
        ASSERT_TRUE(std::filesystem::create_directory(full));
        if (c.filled) dirs.addWritable("GameSetting.plist/inner", "kept");
        EXPECT_FALSE(files()->writeFileData(c.absolute ? full : "GameSetting.plist", "<plist/>"));
        // The log shows the full path in both cases, also when the caller gave a name below the
        // writable directory.
        EXPECT_TRUE(log.contains("FileUtils: cannot write \"" + full + "\"")) << log.dump();
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dirs.writable()))
            names.push_back(std::filesystem::relative(e.path(), dirs.writable()).string());
        std::sort(names.begin(), names.end());
        // A leftover temporary file would appear as an extra name in this exact list.
        const std::vector<std::string> held =
            c.filled ? std::vector<std::string>{"GameSetting.plist", "GameSetting.plist/inner"}
                     : std::vector<std::string>{"GameSetting.plist"};
        EXPECT_EQ(names, held);
        if (c.filled) {
            EXPECT_EQ(testing_support::TempDir::read(full + "/inner"), "kept");
        }
    }
}

// The names of the regular files of a directory, sorted.
std::vector<std::string> fileNames(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A child process that writes `data` over `full` under a file-size limit of `limit` bytes, so that the system
// ends it (SIGXFSZ) in the middle of a write(). Its process id, reaped, once it has been ended so.
pid_t writerStoppedHalfWay(const std::string& full, const std::string& data, rlim_t limit) {
    pid_t child = -1;
    const int ending = testing_support::runInChild(
        [&] {
            // The limit is set inside the child, so the test process can go on writing large
            // files.
            testing_support::FileSizeLimit small(limit, testing_support::FileSizeLimit::Past::Ends);
            files()->writeFileData(full, data);
            return 0; // not reached: the write past the limit ends the process
        },
        &child);
    // A process ended by a signal is reported as 128 plus the signal's number.
    EXPECT_EQ(ending, 128 + SIGXFSZ);
    // A child that could not be run gives -1, which the callers' check for a number above 0 turns
    // into a stop.
    return ending < 0 ? -1 : child;
}

TEST(FileUtils, AWriteStoppedHalfWayKeepsTheOldFileAndItsTemporaryGoesAtTheNextWrite) {
    ResourceDirs dirs;
    const std::string full = dirs.addWritable("Battle_Data.zip", "the old archive");
    const std::string archive(300000, 'a');
    // The archive has 300000 bytes and the limit is 65536, so the child ends with only part of the
    // temporary file written and before any rename.
    const pid_t writer = writerStoppedHalfWay(full, archive, 65536);
    ASSERT_GT(writer, 0);
    EXPECT_EQ(testing_support::TempDir::read(full), "the old archive") << "the old file is whole";
    std::vector<std::string> names = fileNames(dirs.writable());
    ASSERT_EQ(names.size(), 2u);
    // The target's name is the beginning of the temporary's name and so sorts before it, which
    // makes the temporary the second of the two.
    const std::string temporary = names[1];
    EXPECT_EQ(names[0], "Battle_Data.zip");
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // the target, ".tmp." and the writer's process id.
    EXPECT_EQ(temporary.rfind("Battle_Data.zip.tmp." + std::to_string(writer) + ".", 0), 0u) << temporary;
    EXPECT_EQ(std::filesystem::file_size(dirs.writable() + temporary), 65536u) << "stopped half-way";

    LogCapture log;
    // A later write to the same target clears the leftover as well as replacing the file; the log
    // then says which process left it.
    ASSERT_TRUE(files()->writeFileData("Battle_Data.zip", archive));
    EXPECT_EQ(testing_support::TempDir::read(full), archive);
    EXPECT_EQ(fileNames(dirs.writable()), std::vector<std::string>{"Battle_Data.zip"});
    EXPECT_TRUE(log.contains("FileUtils: removed \"" + dirs.writable() + temporary +
                             "\", left by a write that process " + std::to_string(writer) + " did not finish"))
        << log.dump();
}

// Beside the file at its next write: which files that look like temporaries go and which stay.
TEST(FileUtils, OnlyTheTemporariesOfTheFileThatAProcessNoLongerRunningLeftAreRemoved) {
    ResourceDirs dirs;
    const std::string full = dirs.addWritable("GameSetting.plist", "old");
    // The child writes to another file, so its own leftover does not mix with the cases below; it
    // is needed for the number of a process that has ended.
    const pid_t dead = writerStoppedHalfWay(dirs.writable() + "scratch", std::string(4096, 's'), 1024);
    ASSERT_GT(dead, 0);
    // Signal 0 sends nothing and only asks whether the process exists. The child has been reaped,
    // so its number is free.
    ASSERT_EQ(::kill(dead, 0), -1) << "the writer has gone";
    const std::string of = "GameSetting.plist.tmp.";
    // A file goes only if its name is this target's, followed by the number of a process that has
    // ended and a counter, with nothing after it. A name that fails any of these stays, since it
    // may belong to a running write or to something else entirely.
    const struct {
        const char* what;
        std::string name;
        bool removed;
    } cases[] = {
        {"a writer no longer running", of + std::to_string(dead) + ".0", true},
        {"its later write", of + std::to_string(dead) + ".17", true},
        {"a live process (the test's parent)", of + std::to_string(::getppid()) + ".0", false},
        {"this process (a write in progress)", of + std::to_string(::getpid()) + ".4000000000", false},
        {"another file's", "ServerList.plist.tmp." + std::to_string(dead) + ".0", false},
        {"no counter", of + std::to_string(dead), false},
        {"something after the counter", of + std::to_string(dead) + ".0.bak", false},
        {"no process number", of + "x.0", false},
        {"process 0", of + "0.0", false},
        {"a number too large for a process", of + "99999999999999999999.0", false},
    };
    for (const auto& c : cases)
        dirs.addWritable(c.name, "partial");
    // A single write meets all the leftovers together, so a file kept by mistake cannot be hidden
    // by the removal of another.
    ASSERT_TRUE(files()->writeFileData("GameSetting.plist", "new"));
    EXPECT_EQ(testing_support::TempDir::read(full), "new");
    const std::vector<std::string> left = fileNames(dirs.writable());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(std::find(left.begin(), left.end(), c.name) == left.end(), c.removed) << c.name;
    }
}

// A file left by an earlier process that had this process's number, under the very name this process takes
// next: the write takes the next free name.
TEST(FileUtils, ATemporaryNameAlreadyTakenMovesTheWriteToTheNextOne) {
    ResourceDirs dirs;
    // A child stopped half-way carries the counter of this process: its temporary shows the next number.
    const pid_t child = writerStoppedHalfWay(dirs.writable() + "probe", std::string(4096, 'p'), 1024);
    ASSERT_GT(child, 0);
    const std::string prefix = "probe.tmp." + std::to_string(child) + ".";
    const std::vector<std::string> probe = fileNames(dirs.writable());
    // Only the temporary is there, because the child was ended before it could make "probe"
    // itself.
    ASSERT_EQ(probe.size(), 1u);
    ASSERT_EQ(probe[0].rfind(prefix, 0), 0u) << probe[0];
    // The child counted up in its own copy of the counter, so this process has not used that
    // number yet and would take it for its next write.
    const unsigned long next = std::stoul(probe[0].substr(prefix.size()));
    const std::string own = "b.plist.tmp." + std::to_string(::getpid()) + ".";
    // Four names in a row are taken, so the write has to step on repeatedly, not just once. With
    // next = 7, the names ending in 7 to 10 are occupied.
    for (unsigned long n = next; n < next + 4; ++n)
        dirs.addWritable(own + std::to_string(n), "left");
    ASSERT_TRUE(files()->writeFileData("b.plist", "new"));
    EXPECT_EQ(testing_support::TempDir::read(dirs.writable() + "b.plist"), "new");
    // The six are the probe's temporary, the four placed here and b.plist. The four carry the
    // number of this live process, so they are not removed as leftovers.
    EXPECT_EQ(fileNames(dirs.writable()).size(), 6u) << "the files of the same number stay";
}

} // namespace
