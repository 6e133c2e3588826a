/*
 * Checks the lookup of translated texts in a "key" = "value" strings file. The table is a
 * singleton filled from the file, and a lookup returns either the stored text or the very pointer
 * it was given. A file found in the package is first copied to the writable directory, where an
 * earlier copy can serve if the package has none. A filled table is kept until DestoryIntance(),
 * so a change of file or language shows only after that call. The fixture therefore destroys the
 * instance before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "Engine/UserDefault.h"
#include "Tests/GameFramework/GameClass/GeneralClass/StoreChannelLaunch.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

class LocalizedStringTest : public StoreChannelLaunch {
protected:
    void SetUp() override {
        StoreChannelLaunch::SetUp();
        CCLocalizedString::DestoryIntance();
        // The development strings file is not this test's.
        std::remove((assets.root() + "LocalPlist/Localizable").c_str());
        // This market reads its texts from LocalPlist, without a language suffix.
        useMarket(509);
    }
    void TearDown() override {
        CCLocalizedString::DestoryIntance();
        StoreChannelLaunch::TearDown();
    }

    // The returned pointer matters as well as the text: on a miss it is the key itself, so tests
    // compare addresses to tell a miss from a hit.
    const char* text(const char* key) { return SHARED_LOCALIZEDSTRING->GetCCLocalizedString(key, "test"); }
};

TEST_F(LocalizedStringTest, ParsesTheFileForm) {
    // Covers blanks, tabs and both line endings around entries, escapes inside values, a repeated
    // key, and a last line without a line break. A line holding a comment is dropped whole, even
    // when an entry stands before the comment.
    addResource("LocalPlist/Localizable", "\"确定\" = \"OK\";\n"
                                          "\"取消\"=\"Cancel\";\r\n"
                                          "\t\"返回\"\t=\t\"Back\";  \r\n"
                                          "/* \"注释\" = \"comment\"; */\n"
                                          "\"隐藏\" = \"hidden\"; /* a comment on an entry line */\n"
                                          "\"确定\" = \"second\";\n"
                                          "\"空\" = \"\";\n"
                                          "\"两行\" = \"one\\ntwo\";\n"
                                          "\"引号\" = \"say \\\"hi\\\" now\";\n"
                                          "\"尾引号\" = \"say \\\"hi\\\"\";\n"
                                          "\"斜杠\" = \"a\\\\\\\"b\";\n"
                                          "no equals sign here\n"
                                          "\"末行\" = \"last\";");
    // The first entry of a repeated key wins, so "确定" gives "OK" and not "second". For "斜杠" the
    // file holds three backslashes and a quote between a and b; each replacement of
    // backslash-quote by a quote leaves a shorter pair, until only the quote remains.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"确定", "OK"},
        {"取消", "Cancel"},
        {"返回", "Back"},
        {"空", ""},
        {"两行", "one\ntwo"},
        {"引号", "say \"hi\" now"},
        {"尾引号", "say \"hi\\"}, // the escaped closing quote goes
                                  // with the trimmed ones
        {"斜杠", "a\"b"},         // a replacement that completes a new pair is replaced again
        {"末行", "last"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(text(c.key), c.value) << c.key;
    // Kept in a variable because the address is compared, and two equal literals need not share
    // one.
    const char* comment = "注释";
    EXPECT_EQ(text(comment), comment);
    const char* hidden = "隐藏";
    EXPECT_EQ(text(hidden), hidden);
    // Nine distinct keys are stored; the repeated key, the two lines with comments and the line
    // without an equals sign add nothing.
    EXPECT_EQ(SHARED_LOCALIZEDSTRING->size(), 9u);
}

TEST_F(LocalizedStringTest, AMissReturnsThePointerPassedIn) {
    addResource("LocalPlist/Localizable", "\"确定\" = \"OK\";\n");
    const char* key = "没有";
    EXPECT_EQ(text(key), key);
    // A null key is a miss like any other and comes back as null.
    EXPECT_EQ(SHARED_LOCALIZEDSTRING->GetCCLocalizedString(nullptr, nullptr), nullptr);
    // Found texts stay put between lookups.
    EXPECT_EQ(text("确定"), text("确定"));
}

TEST_F(LocalizedStringTest, AMissingFileIsReadOnTheNextLookup) {
    LogCapture log;
    const char* key = "确定";
    // The failed read leaves the table empty, and an empty table is read again at the next lookup.
    // That lets the file added below take effect without destroying the instance.
    EXPECT_EQ(text(key), key);
    EXPECT_TRUE(log.hasLine("=====================1CCLocalizedString::init() open localizable file failed"));
    EXPECT_TRUE(log.hasLine("=====================1CCLocalizedString::init(),filename=LocalPlist/Localizable"));

    addResource("LocalPlist/Localizable", "\"确定\" = \"OK\";\n");
    // Cleared so that the lines checked next belong to the second lookup.
    log.clear();
    EXPECT_STREQ(text(key), "OK");
    EXPECT_TRUE(log.hasLine("=====================1CCLocalizedString::GetCCLocalizedString() reinit"));
    EXPECT_TRUE(log.hasLine("=====================1CCLocalizedString::init() open localizable file success"));

    // A filled table is not read again.
    log.clear();
    SHARED_LOCALIZEDSTRING->InitModule();
    EXPECT_TRUE(log.hasLine("=====================1CCLocalizedString::InitModule()"));
    EXPECT_FALSE(log.contains("reinit"));
}

TEST_F(LocalizedStringTest, ThePackagedFileReplacesTheWritableCopy) {
    addWritable("Localizable", "\"确定\" = \"old\";\n");
    addResource("LocalPlist/Localizable", "\"确定\" = \"new\";\n");
    EXPECT_STREQ(text("确定"), "new");
    // The copy is overwritten on disk too, so the packaged text is also what a later run would
    // find there.
    EXPECT_EQ(TempDir::read(assets.writable() + "Localizable"), "\"确定\" = \"new\";\n");
}

TEST_F(LocalizedStringTest, AnEarlierCopyServesWhenThePackageLacksTheFile) {
    // SetUp removed the packaged file, so nothing replaces this copy.
    addWritable("Localizable", "\"确定\" = \"kept\";\n");
    EXPECT_STREQ(text("确定"), "kept");
}

TEST_F(LocalizedStringTest, FollowsTheLanguageAfterDestroy) {
    addResource("LocalPlist_fr/Localizable", "\"确定\" = \"D'accord\";\n");
    addResource("LocalPlist_es/Localizable", "\"确定\" = \"Vale\";\n");
    // Destroyed before the launch so that the table is filled from the new market's language
    // directory.
    CCLocalizedString::DestoryIntance();
    useMarket(519, "en", "fr");
    EXPECT_STREQ(text("确定"), "D'accord");

    // The stored choice "es" takes precedence over the "fr" of the launch, but only when the table
    // is next filled.
    engine::UserDefault::shared()->setStringForKey("tolvane_appLanguage_hand", "es");
    EXPECT_STREQ(text("确定"), "D'accord") << "texts keep their language until they are read again";
    CCLocalizedString::DestoryIntance();
    EXPECT_STREQ(text("确定"), "Vale");
    // UserDefault is shared, so the Spanish choice is taken back to keep it out of later tests.
    engine::UserDefault::shared()->setStringForKey("tolvane_appLanguage_hand", "");
}

} // namespace
