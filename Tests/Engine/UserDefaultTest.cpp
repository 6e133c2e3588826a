#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/PropertyList.h"
#include "Engine/UserDefault.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::ResourceDirs;

namespace {

UserDefault* settings() {
    return UserDefault::shared();
}

// A directory in the settings file's place: every save fails with a log line naming it and leaves no temporary
// file; once it is gone, the settings are saved again.
TEST(UserDefault, ASaveOntoADirectoryFailsUntilTheDirectoryGoes) {
    ResourceDirs dirs;
    LogCapture log;
    const std::string path = dirs.writable() + UserDefault::kFileName;
    ASSERT_TRUE(std::filesystem::create_directory(path));
    settings()->setStringForKey("tolvane_appLanguage_hand", "es");
    EXPECT_FALSE(settings()->flush());
    EXPECT_TRUE(log.contains("FileUtils: cannot write \"" + path + "\"")) << log.dump();
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dirs.writable()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{UserDefault::kFileName});

    std::filesystem::remove(path);
    EXPECT_TRUE(settings()->flush());
    Dictionary* file = dictionaryWithContentsOfFile(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->get<String>("tolvane_appLanguage_hand")->getCString(), std::string("es"));
    AutoreleasePool::shared().drain();
}

TEST(UserDefault, ValuesPersistInTheWritableDirectoryWithTheirTypes) {
    ResourceDirs dirs;
    settings()->setStringForKey("tolvane_appLanguage_hand", "es");
    settings()->setIntegerForKey("launches", -3);
    settings()->setBoolForKey("rated", true);
    settings()->setFloatForKey("volume", 0.25f);

    Dictionary* file = dictionaryWithContentsOfFile(dirs.writable() + UserDefault::kFileName);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->keys(), (std::vector<std::string>{"tolvane_appLanguage_hand", "launches", "rated", "volume"}));
    EXPECT_EQ(file->get<String>("launches")->kind(), String::Kind::Integer);
    EXPECT_EQ(file->get<String>("rated")->kind(), String::Kind::Boolean);
    EXPECT_EQ(file->get<String>("volume")->kind(), String::Kind::Real);

    settings()->reload();
    EXPECT_EQ(settings()->getStringForKey("tolvane_appLanguage_hand"), "es");
    EXPECT_EQ(settings()->getIntegerForKey("launches"), -3);
    EXPECT_TRUE(settings()->getBoolForKey("rated"));
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("volume"), 0.25f);
    AutoreleasePool::shared().drain();
}

TEST(UserDefault, FollowsTheWritableDirectory) {
    ResourceDirs first;
    settings()->setStringForKey("tolvane_appLanguage_hand", "fr");
    {
        ResourceDirs second;
        EXPECT_EQ(settings()->getStringForKey("tolvane_appLanguage_hand"), "");
        settings()->setStringForKey("tolvane_appLanguage_hand", "de");
    }
    EXPECT_EQ(settings()->getStringForKey("tolvane_appLanguage_hand"), "fr");
    AutoreleasePool::shared().drain();
}

TEST(UserDefault, MissingKeysGiveTheDefaultAndOtherTypesConvert) {
    ResourceDirs dirs;
    EXPECT_EQ(settings()->getStringForKey("none", "fallback"), "fallback");
    EXPECT_EQ(settings()->getIntegerForKey("none", 9), 9);
    EXPECT_TRUE(settings()->getBoolForKey("none", true));
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("none", 1.5f), 1.5f);
    settings()->setStringForKey("count", "12");
    EXPECT_EQ(settings()->getIntegerForKey("count"), 12);
    settings()->setIntegerForKey("count", 0);
    EXPECT_FALSE(settings()->getBoolForKey("count", true));
    EXPECT_EQ(settings()->getStringForKey("count"), "0");
    AutoreleasePool::shared().drain();
}

TEST(UserDefault, ReadsAFileWrittenByAnotherHandAndReplacesAnUnreadableOne) {
    ResourceDirs dirs;
    dirs.addWritable(UserDefault::kFileName,
                     "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>tolvane_appLanguage_hand</key>"
                     "<string>ko</string></dict></plist>");
    EXPECT_EQ(settings()->getStringForKey("tolvane_appLanguage_hand"), "ko");

    ResourceDirs broken;
    broken.addWritable(UserDefault::kFileName, "<plist><dict><key>a</ke");
    LogCapture log;
    EXPECT_EQ(settings()->getStringForKey("tolvane_appLanguage_hand"), "");
    EXPECT_TRUE(log.contains(UserDefault::kFileName)) << log.dump();
    settings()->setBoolForKey("rated", false);
    settings()->reload();
    EXPECT_FALSE(settings()->getBoolForKey("rated", true));
    AutoreleasePool::shared().drain();
}

} // namespace
