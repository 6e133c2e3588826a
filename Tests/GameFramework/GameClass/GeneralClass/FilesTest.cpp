/*
 * Checks the helpers that copy, find and load files in two places: the packaged resources and the
 * writable directory, where a packaged file is kept under its base name. Each test arranges files
 * in fresh directories, calls one helper and then reads the disk back, because a returned path
 * alone does not show whether a copy took place. The record loading test covers in one call the
 * copying and the setting aside that other tests check separately.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Tests/Support/ResourceDirs.h"
#include "Tests/Support/TempDir.h"

using testing_support::ResourceDirs;
using testing_support::TempDir;

namespace {

// True for anything stat can reach, a directory included; a failed stat counts as absent, whatever
// the reason.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

TEST(CopyFileToWriteablePath, CopiesUnderTheBaseNameAndNeverOverwritesWhenOff) {
    ResourceDirs dirs;
    dirs.addResource("LocalPlist_General/GameSetting.plist", "shipped");
    const std::string destination = dirs.writable() + "GameSetting.plist";

    EXPECT_EQ(copyFileToWriteablePath("LocalPlist_General/GameSetting.plist", false), destination);
    EXPECT_EQ(TempDir::read(destination), "shipped");

    // Different contents at the destination tell a kept file from a new copy, since the returned
    // path is the same either way.
    dirs.addWritable("GameSetting.plist", "player's");
    EXPECT_EQ(copyFileToWriteablePath("LocalPlist_General/GameSetting.plist", false), destination);
    EXPECT_EQ(TempDir::read(destination), "player's");

    EXPECT_EQ(copyFileToWriteablePath("LocalPlist_General/GameSetting.plist", true), destination);
    EXPECT_EQ(TempDir::read(destination), "shipped") << "overwrite on replaces the copy";
}

TEST(CopyFileToWriteablePath, AMissingOrEmptyPackagedFileCopiesNothing) {
    ResourceDirs dirs;
    // The destination path comes back even when nothing was copied, so callers cannot take it as
    // proof that the file exists.
    EXPECT_EQ(copyFileToWriteablePath("LocalPlist_General/Wizard_save.plist", true),
              dirs.writable() + "Wizard_save.plist");
    EXPECT_FALSE(exists(dirs.writable() + "Wizard_save.plist"));

    dirs.addResource("Empty.plist", "");
    copyFileToWriteablePath("Empty.plist", true);
    EXPECT_FALSE(exists(dirs.writable() + "Empty.plist"));
}

// A record of the writable directory: copied from the package at first use, the player's readable file read as it
// is, a damaged one kept aside (the latest damage only, one kept copy) and the packaged copy taken again; under the
// packaged name's base name or a name the caller gives.
TEST(LoadRecordFile, TheReadableFileIsReadAndADamagedOneKeptAsideForThePackagedCopy) {
    // Builds a property list whose single value names its origin, so the loaded dictionary tells
    // which of the two files was read.
    const auto record = [](const char* from) {
        return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>from</key>"
                           "<string>") +
               from + "</string></dict></plist>\n";
    };
    const std::string packaged = record("package"), players = record("player");
    // The player's record has 120 characters; its first 60 stop right behind the opening plist
    // tag, so no dictionary and no closing tag remain.
    const std::string damaged = players.substr(0, players.size() / 2), older = "an older damage";
    // Marks an absent file, which an empty string could not tell from a file without contents.
    const std::string none = "<none>";
    const struct {
        const char* what;
        const char* fileName; // "" for the packaged name's base name
        // These three describe the disk before the call; after and asideAfter describe the same
        // two writable files once it has returned.
        std::string before, asideBefore, package;
        std::string from, after, asideAfter; // from: "" for no dictionary
    } rows[] = {
        {"first use", "", none, none, packaged, "package", packaged, none},
        {"the player's file", "", players, none, packaged, "player", players, none},
        {"the player's file beside a kept damage", "", players, older, packaged, "player", players, older},
        {"a damaged file", "", damaged, none, packaged, "package", packaged, damaged},
        {"a damaged file, an older damage kept", "", damaged, older, packaged, "package", packaged, damaged},
        {"a damaged file and no package", "", damaged, none, none, "", none, damaged},
        {"no file and no package", "", none, none, none, "", none, none},
        {"a damaged file under the caller's name", "Wizard_save_501.plist", damaged, none, packaged, "package",
         packaged, damaged},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ResourceDirs dirs;
        const std::string name = *row.fileName ? row.fileName : "Wizard_save.plist";
        const std::string path = dirs.writable() + name;
        // The packaged file has the same name in each row; a caller's name changes only the
        // writable side.
        if (row.package != none) dirs.addResource("LocalPlist_General/Wizard_save.plist", row.package);
        if (row.before != none) dirs.addWritable(name, row.before);
        if (row.asideBefore != none) dirs.addWritable(name + ".unreadable", row.asideBefore);

        engine::Dictionary* loaded = loadRecordFile("LocalPlist_General/Wizard_save.plist", row.fileName);
        EXPECT_EQ(loaded ? loaded->valueForKey("from")->str() : "", row.from);
        EXPECT_EQ(exists(path) ? TempDir::read(path) : none, row.after);
        EXPECT_EQ(exists(path + ".unreadable") ? TempDir::read(path + ".unreadable") : none, row.asideAfter);
        if (*row.fileName) {
            EXPECT_FALSE(exists(dirs.writable() + "Wizard_save.plist")) << "only the caller's name";
        }
    }
}

TEST(KeepUnreadableAside, MovesTheFileBesideItselfOrSaysItCannot) {
    ResourceDirs dirs;
    const std::string path = dirs.addWritable("LoginInfoSet.plist", "damaged");
    EXPECT_TRUE(keepUnreadableAside(path));
    EXPECT_FALSE(exists(path));
    EXPECT_EQ(TempDir::read(path + ".unreadable"), "damaged");
    EXPECT_FALSE(keepUnreadableAside(path)) << "nothing left to move";
    // The failed second call must not cost the copy kept by the first.
    EXPECT_EQ(TempDir::read(path + ".unreadable"), "damaged");
}

TEST(GetFileFullPath, TheWritableCopyOfTheBaseNameWins) {
    ResourceDirs dirs;
    const std::string packaged = dirs.addResource("Image_General/UIImage/image2.plist", "packaged");
    EXPECT_EQ(GetFileFullPath("Image_General/UIImage/image2.plist"), packaged);

    dirs.addWritable("image2.plist", "unpacked");
    EXPECT_EQ(GetFileFullPath("Image_General/UIImage/image2.plist"), dirs.writable() + "image2.plist");
    // A bare name finds the same file, since only the base name counts in the writable directory.
    EXPECT_EQ(GetFileFullPath("image2.plist"), dirs.writable() + "image2.plist");
}

TEST(CreateDirectory, MakesWorldWritableDirectoriesAndAcceptsExistingOnes) {
    TempDir dir;
    const std::string path = dir.path() + "updates";
    // Under a mask of 022 a requested 0777 would become 0755, so the mode check below fails unless
    // the call clears the mask.
    const mode_t previous = ::umask(022);
    EXPECT_TRUE(createDirectory(path));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0777u) << "the creation mask is cleared for the call";
    // umask returns the old mask only while setting a new one, so this line reads what
    // createDirectory left behind and puts back the mask from before the test.
    EXPECT_EQ(::umask(previous), 022u) << "and restored afterwards";
    EXPECT_TRUE(createDirectory(path));
    // Parents are not made on the way: with "missing" absent, the call fails.
    EXPECT_FALSE(createDirectory(dir.path() + "missing/parent"));
}

} // namespace
