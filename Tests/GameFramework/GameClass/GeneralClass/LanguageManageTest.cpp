/*
 * Checks which resource directories the shared LanguageManage object picks for a market, a device
 * language and a stored manual choice. The fixture's language() launches the market with these
 * inputs before it fetches the shared object, so the object is asked only after they are in place.
 * In market 509 the directory suffix stays empty. In market 519 it comes from the stored choice if
 * that is usable, else from the table entry of the device language, else it is German.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/UserDefault.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "Tests/Support/MarketLaunch.h"

using testing_support::GameAssets;
using testing_support::MarketLaunch;

namespace {

class Language : public MarketLaunch {
protected:
    LanguageManage* language(int market, const char* device, const char* choice = "") {
        launch(market, device, choice);
        return LanguageManage::SharedIntance();
    }
};

TEST_F(Language, OtherMarketsUseThePlainDirectories) {
    // The call needs this-> because the new variable already hides the method of the same name
    // inside its own initializer. In market 519 both "fr" and "es" would give a suffix; here
    // neither has an effect.
    LanguageManage* language = this->language(509, "fr", "es");
    EXPECT_EQ(language->getLastStr(), "");
    EXPECT_EQ(language->localLanguageChangePlistPath("Localizable"), "LocalPlist/Localizable");
    EXPECT_EQ(language->localLanguageChangeImagePath("b.png"), "Image_MultiLanguage/b.png");
    EXPECT_EQ(language->getHandSetingLanguageType(), 4);
    EXPECT_EQ(language->getLanguageTypeDic(), nullptr) << "only market 519 reads the table";
}

struct ChoiceCase {
    const char* what;
    const char* device;
    const char* choice;
    const char* suffix;
    int languageNumber;
};

class LanguageChoice : public Language, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, PicksTheDirectoryOfMarket519) {
    const ChoiceCase& c = GetParam();
    LanguageManage* language = this->language(519, c.device, c.choice);
    EXPECT_EQ(language->getLastStr(), c.suffix) << c.what;
    EXPECT_EQ(language->localLanguageChangePlistPath("Localizable"),
              std::string("LocalPlist") + c.suffix + "/Localizable")
        << c.what;
    EXPECT_EQ(language->getHandSetingLanguageType(), c.languageNumber) << c.what;
}

// The expected numbers are positions in the code list of the LanguageNumbers test: fr is 2, de is
// 4 and es is 5. A well-formed choice without a table entry still forms its suffix, "_xx", while
// its number falls back to 4.
INSTANTIATE_TEST_SUITE_P(LanguageManage, LanguageChoice,
                         ::testing::Values(ChoiceCase{"device language in the table", "fr", "", "_fr", 2},
                                           ChoiceCase{"device language not in the table", "ja", "", "_de", 4},
                                           ChoiceCase{
                                               "an unlisted device language counts as English (0), not in the table",
                                               "sv", "", "_de", 4},
                                           ChoiceCase{"the stored choice wins", "fr", "es", "_es", 5},
                                           ChoiceCase{"a choice no table entry has", "fr", "xx", "_xx", 4},
                                           ChoiceCase{"a choice that would climb out of the directory is ignored", "fr",
                                                      "../../etc", "_fr", 2},
                                           ChoiceCase{"a choice with a separator is ignored", "ja", "es/x", "_de", 4}));

TEST_F(Language, AChangedChoiceAppliesToTheNextPath) {
    LanguageManage* language = this->language(519, "en");
    EXPECT_EQ(language->getLastStr(), "_de");
    // No new launch follows the setter: the same object has to store the choice and use it for the
    // very next suffix.
    language->SetLocalizedLanguageTypeWithHand("es");
    EXPECT_EQ(language->getLanguageTpeWithHand(), "es");
    EXPECT_EQ(engine::UserDefault::shared()->getStringForKey("tolvane_appLanguage_hand"), "es");
    EXPECT_EQ(language->getLastStr(), "_es");
}

TEST_F(Language, ATableEntryThatIsNoCodeOrAMissingTableGivesGerman) {
    assetbuilder::PlistValue table = assetbuilder::PlistValue::dictionary();
    // Key "2" is the number of "fr", so the lookup does find an entry; what leads to German is its
    // text, which is a path and not a language code.
    table.set("2", GameAssets::texts({{"language", "../LocalPlist_General"}}));
    assets.write("LanguageType.plist", table);
    EXPECT_EQ(this->language(519, "fr")->getLastStr(), "_de");
    EXPECT_TRUE(log.contains("holds no language code")) << log.dump();

    std::filesystem::remove(assets.root() + "LanguageType.plist");
    LanguageManage* language = this->language(519, "fr");
    EXPECT_EQ(language->getLastStr(), "_de");
    // In market 519 a missing table file leaves an empty dictionary, unlike market 509, where the
    // pointer is null.
    ASSERT_NE(language->getLanguageTypeDic(), nullptr);
    EXPECT_EQ(language->getLanguageTypeDic()->count(), 0u);
}

// The index in this list is the number itself. An unlisted code such as "nl" gives 0, the number
// of "en", so 0 alone does not tell the two apart.
TEST(LanguageNumbers, FollowTheDeviceCodes) {
    const char* codes[] = {"en", "zh", "fr", "it", "de", "es", "ru", "ko", "ja", "hu", "pt", "ar"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(LanguageManage::deviceLanguageNumber(codes[i]), i) << codes[i];
    EXPECT_EQ(LanguageManage::deviceLanguageNumber("nl"), 0);
}

} // namespace
