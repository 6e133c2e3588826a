#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Engine/FileUtils.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Tests/Support/ResourceDirs.h"
#include "Tests/Support/TempDir.h"

using testing_support::ResourceDirs;
using testing_support::TempDir;

namespace {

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

    dirs.addWritable("GameSetting.plist", "player's");
    EXPECT_EQ(copyFileToWriteablePath("LocalPlist_General/GameSetting.plist", false), destination);
    EXPECT_EQ(TempDir::read(destination), "player's");

    EXPECT_EQ(copyFileToWriteablePath("LocalPlist_General/GameSetting.plist", true), destination);
    EXPECT_EQ(TempDir::read(destination), "shipped") << "overwrite on replaces the copy";
}

TEST(CopyFileToWriteablePath, AMissingOrEmptyPackagedFileCopiesNothing) {
    ResourceDirs dirs;
    EXPECT_EQ(copyFileToWriteablePath("LocalPlist_General/Wizard_save.plist", true),
              dirs.writable() + "Wizard_save.plist");
    EXPECT_FALSE(exists(dirs.writable() + "Wizard_save.plist"));

    dirs.addResource("Empty.plist", "");
    copyFileToWriteablePath("Empty.plist", true);
    EXPECT_FALSE(exists(dirs.writable() + "Empty.plist"));
}

TEST(GetFileFullPath, TheWritableCopyOfTheBaseNameWins) {
    ResourceDirs dirs;
    const std::string packaged = dirs.addResource("Image_General/UIImage/image2.plist", "packaged");
    EXPECT_EQ(GetFileFullPath("Image_General/UIImage/image2.plist"), packaged);

    dirs.addWritable("image2.plist", "unpacked");
    EXPECT_EQ(GetFileFullPath("Image_General/UIImage/image2.plist"), dirs.writable() + "image2.plist");
    EXPECT_EQ(GetFileFullPath("image2.plist"), dirs.writable() + "image2.plist");
}

TEST(CreateDirectory, MakesWorldWritableDirectoriesAndAcceptsExistingOnes) {
    TempDir dir;
    const std::string path = dir.path() + "updates";
    const mode_t previous = ::umask(022);
    EXPECT_TRUE(createDirectory(path));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0777u) << "the creation mask is cleared for the call";
    EXPECT_EQ(::umask(previous), 022u) << "and restored afterwards";
    EXPECT_TRUE(createDirectory(path));
    EXPECT_FALSE(createDirectory(dir.path() + "missing/parent"));
}

} // namespace
