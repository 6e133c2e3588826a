/*
 * Writes or reuses a property list of market settings, selects a market by number and checks what
 * the getters of MarketConfigData return and what goes to the log. The settings object is one
 * shared instance, so the fixture destroys it before and after each test, and a test that needs
 * its own file writes it before asking for the instance. The parameterised tests feed printf
 * formats through the same path to show which of them are refused. The death tests cover a market
 * number without an entry, which ends the process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "BuildSecrets.h"
#include "Engine/Log.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

using testing_support::GameAssets;
using testing_support::LogCapture;

namespace {

// The log capture is a member, so it listens before the shared instance is first created and also
// hears the lines written during creation.
class MarketSettings : public ::testing::Test {
protected:
    GameAssets assets;
    LogCapture log;

    void SetUp() override { MarketConfigData::DestroyInstance(); }
    void TearDown() override { MarketConfigData::DestroyInstance(); }

    // Replaces the settings file with one market entry.
    void market(const std::string& type, const assetbuilder::PlistValue& entry) {
        // The outer key is the market number as decimal text: an entry written under "509" is the
        // one that selected(509) finds. Other markets are gone from the file after this call.
        assetbuilder::PlistValue markets = assetbuilder::PlistValue::dictionary();
        markets.set(type, entry);
        assets.write("LocalPlist_General/MarketConfig.plist", markets);
    }
    // Call this after market(): the instance is created here if there is none, and a file written
    // later is not what the test means to read.
    static MarketConfigData* selected(int type) {
        MarketConfigData* config = MarketConfigData::GetSharedInstance();
        config->initConfigData(type);
        return config;
    }
};

TEST_F(MarketSettings, ReadsEveryKeyOfTheSelectedMarket) {
    MarketConfigData* config = MarketConfigData::GetSharedInstance();
    // Checked before initConfigData, so the path is already worked out when the instance is
    // created. The root is joined without a separator and therefore has to end in a slash.
    EXPECT_TRUE(log.hasLine("tmpPath = " + assets.root() + "LocalPlist_General/MarketConfig.plist")) << log.dump();
    config->initConfigData(519);
    EXPECT_EQ(config->getMarketType(), 519);
    EXPECT_EQ(config->getServerListAddr(), "es.example.test");
    EXPECT_EQ(config->getIconDownloadHttpUrl(), "http://es.example.test/icons/");
    EXPECT_EQ(config->getAppID(), "app-519");
    EXPECT_EQ(config->getGameDownloadUrl(), "http://es.example.test/get");
    EXPECT_EQ(config->getFacebookID(), "fb-519");
    EXPECT_EQ(config->getTapjoyKey(), "tj-key");
    EXPECT_EQ(config->getTapjoySecret(), "tj-secret");
    EXPECT_EQ(config->getTalkingDataAppKey(), "td-key");
    EXPECT_EQ(config->getTalkingDataChannel(), "td-channel");
    EXPECT_EQ(config->getConversionID() + config->getConversionLabel() + config->getConversionValue(),
              "cidclabelcvalue");
    // The position in this array is the pack index that getPackID takes, so the order matters:
    // index 0 is "p1" and index 6 is "pvip". The loop runs to kPackCount, which must not exceed
    // these seven texts.
    const char* packs[] = {"p1", "p5", "p20", "p50", "p80", "p100", "pvip"};
    for (int i = 0; i < MarketConfigData::kPackCount; ++i)
        EXPECT_EQ(config->getPackID(i), packs[i]);
    // One past the last index gives an empty text instead of a read beyond the packs.
    EXPECT_EQ(config->getPackID(MarketConfigData::kPackCount), "");
    EXPECT_EQ(config->getFlurryKey(), "flurry");
    EXPECT_EQ(config->getChartBoostAppID() + config->getChartBoostSignature(), "cb-idcb-sig");
    EXPECT_EQ(config->getServiceArea() + config->getClientLanguage(), "eues");
    EXPECT_EQ(config->getServiceAppID() + config->getServiceAppKey(), "v-idv-key");
    EXPECT_EQ(config->getGameMoneyUnit(), "%.2f EUR");
    // The group exists here but the key does not, and the result is an empty text. The next check
    // names a group alone, whose value is a dictionary and cannot be returned as text.
    EXPECT_EQ(config->getValueWithType("VonduLogic", "Missing"), "");
    EXPECT_EQ(config->getValueWithType("Tapjoy"), "") << "a group is no text";
    EXPECT_TRUE(log.hasLine("getValueWithType mMarketType = 519"));
    EXPECT_TRUE(log.hasLine("========MarketConfigData::initConfigData"));
    EXPECT_TRUE(log.hasLine("========11111"));
}

TEST_F(MarketSettings, TheIconFtpAddressHoldsTheBuildCredentialAndIsNeverLogged) {
    MarketConfigData* config = selected(519);
    EXPECT_EQ(config->getIconDownloadFtpUrl(),
              std::string("ftp://") + GAME_SECRET_ICON_FTP_CREDENTIAL + "@es.example.test/icons/");
    const std::string credential = GAME_SECRET_ICON_FTP_CREDENTIAL;
    // The part after the first colon is searched for by itself, so a log line that shows only the
    // password is caught too. Without a colon, find gives npos, npos + 1 wraps to 0 and the whole
    // credential is searched for.
    const std::string password = credential.substr(credential.find(':') + 1);
    // The address was already there after selected(). Building it once more puts the lines of a
    // direct call under the two log checks as well.
    config->GetURLICONDOWN();
    EXPECT_FALSE(log.contains(password)) << log.dump();
    EXPECT_FALSE(log.contains("ftp://"));
}

TEST_F(MarketSettings, AMissingGroupReadsEmptyAndLaterKeysStillRead) {
    // The entry has no Tapjoy group and no address formats, and its Pack group holds a single key.
    // Each absent value has to read as empty without stopping the keys that are present.
    assetbuilder::PlistValue entry = GameAssets::texts({{"APPID", "a"}, {"FlurryKey", "f"}});
    entry.set("Pack", GameAssets::texts({{"VipBuy", "v"}}));
    market("509", entry);
    MarketConfigData* config = selected(509);
    EXPECT_EQ(config->getTapjoyKey(), "");
    EXPECT_EQ(config->getTapjoySecret(), "");
    EXPECT_EQ(config->getAppID(), "a");
    EXPECT_EQ(config->getFlurryKey(), "f");
    // VipBuy is the last pack, index 6, and is found although the six packs before it are absent.
    EXPECT_EQ(config->getPackID(6), "v");
    EXPECT_EQ(config->getIconDownloadFtpUrl(), "");
    EXPECT_EQ(config->getIconDownloadHttpUrl(), "") << "no format, no address";
}

TEST_F(MarketSettings, TextsAreEmptyBeforeAMarketIsSelectedAndTheUpdateAddressIsOnlySetByTheLogin) {
    MarketConfigData* config = MarketConfigData::GetSharedInstance();
    EXPECT_EQ(config->getServerListAddr(), "");
    EXPECT_EQ(config->getResourceUpdateUrl(), "");
    EXPECT_EQ(config->getGameMoneyUnit(), "");
    EXPECT_EQ(config->getIconDownloadHttpUrl(), "");
    config->initConfigData(519);
    EXPECT_EQ(config->getResourceUpdateUrl(), "") << "the settings file has no such key";
    // Only the resource update address changes. The download address and the server list address,
    // checked below, keep the values from the settings file.
    config->UpdateGameUrl("http://update.example.test/pkg/");
    EXPECT_EQ(config->getResourceUpdateUrl(), "http://update.example.test/pkg/");
    EXPECT_EQ(config->getGameDownloadUrl(), "http://es.example.test/get");
    EXPECT_EQ(config->getServerListAddr(), "es.example.test");
    config->setServerListAddr("other.example.test");
    // Setting the server address is followed by this call, which puts the icon address together
    // again from the stored format and the new host: "es.example.test" gives way to
    // "other.example.test".
    config->GetURLICONDOWN();
    EXPECT_EQ(config->getIconDownloadHttpUrl(), "http://other.example.test/icons/");
}

// One settings key with a candidate format for it. When accepted is true the getter must return a
// text and the log stay silent about the key; when false, the reverse.
struct FormatCase {
    const char* key;
    const char* format;
    bool accepted;
};

class MarketFormats : public MarketSettings, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(MarketFormats, OnlyTheExpectedConversionsAreUsed) {
    const FormatCase& c = GetParam();
    // The host "h" is there so that an accepted address format has something to fill in; an empty
    // result then comes from the format alone.
    market("0", GameAssets::texts({{"ServerListAddr", "h"}, {c.key, c.format}}));
    MarketConfigData* config = selected(0);
    const std::string key = c.key;
    // Each key is read back through its own getter. A key that is neither of the two named here
    // falls through to the FTP address, so a new key in the table needs a branch of its own.
    const std::string value = key == "GAME_Money_Unit"                   ? config->getGameMoneyUnit()
                              : key == "IconDownloadUpdayeRemoteDirHttp" ? config->getIconDownloadHttpUrl()
                                                                         : config->getIconDownloadFtpUrl();
    EXPECT_EQ(!value.empty(), c.accepted) << c.key << " = " << c.format;
    EXPECT_EQ(log.contains(std::string("\"") + c.key + "\" is not a format"), !c.accepted) << log.dump();
}

// The FTP format must take exactly two strings, the HTTP format one string and the money format
// one double. "%%" consumes no argument and "%-20.5s" still takes one string, so both pass. "%*s"
// would take an extra int, "%n" writes through a pointer, "%ls" expects wide text and "%Lf" a long
// double: with the arguments given, each would be undefined behaviour. A lone "%" at the end is
// incomplete.
INSTANTIATE_TEST_SUITE_P(
    MarketConfigData, MarketFormats,
    ::testing::Values(FormatCase{"IconDownloadUpdayeRemoteDir", "ftp://%s@%s/", true},
                      FormatCase{"IconDownloadUpdayeRemoteDir", "ftp://%s/", false},
                      FormatCase{"IconDownloadUpdayeRemoteDir", "ftp://%s@%s/%s", false},
                      FormatCase{"IconDownloadUpdayeRemoteDir", "ftp://%d@%s/", false},
                      FormatCase{"IconDownloadUpdayeRemoteDir", "ftp://%*s@%s/", false},
                      FormatCase{"IconDownloadUpdayeRemoteDir", "ftp://%s@%s/%n", false},
                      FormatCase{"IconDownloadUpdayeRemoteDir", "ftp://%s@%s/%", false},
                      FormatCase{"IconDownloadUpdayeRemoteDirHttp", "http://%s/100%%", true},
                      FormatCase{"IconDownloadUpdayeRemoteDirHttp", "http://%-20.5s/", true},
                      FormatCase{"IconDownloadUpdayeRemoteDirHttp", "http://%s/%s", false},
                      FormatCase{"IconDownloadUpdayeRemoteDirHttp", "http://%ls/", false},
                      FormatCase{"IconDownloadUpdayeRemoteDirHttp", "http://host/", false},
                      FormatCase{"GAME_Money_Unit", "$%.2f", true}, FormatCase{"GAME_Money_Unit", "%g USD", true},
                      FormatCase{"GAME_Money_Unit", "%d USD", false}, FormatCase{"GAME_Money_Unit", "%s", false},
                      FormatCase{"GAME_Money_Unit", "%f %f", false}, FormatCase{"GAME_Money_Unit", "%Lf", false}));

// A death test's child runs the test again from its start in a new process and dies before its clean-up runs: the
// temporary directories it makes go inside one of this process, which goes when the test ends.
class MarketSettingsDeathTest : public MarketSettings {
protected:
    testing_support::TempDir childTemporaries;
    // Empty means that TMPDIR was not set at all, in which case TearDown removes the variable
    // instead of setting it to an empty text.
    std::optional<std::string> formerTemporaries;

    void SetUp() override {
        MarketSettings::SetUp();
        // The text is copied before setenv runs, because the pointer from getenv may no longer be
        // valid once the variable is changed.
        if (const char* former = std::getenv("TMPDIR")) formerTemporaries = former;
        setenv("TMPDIR", childTemporaries.path().c_str(), 1);
    }
    // The variable is put back while childTemporaries still exists. The directory goes later, with
    // the fixture, so TMPDIR does not name a removed directory.
    void TearDown() override {
        if (formerTemporaries)
            setenv("TMPDIR", formerTemporaries->c_str(), 1);
        else
            unsetenv("TMPDIR");
        MarketSettings::TearDown();
    }
};

TEST_F(MarketSettingsDeathTest, AMarketWithoutAnEntryStopsTheProgram) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The failed condition is what the program says on its way out (standard error, which the capture silences).
    EXPECT_DEATH(
        {
            engine::setLogToStderr(true);
            selected(522);
        },
        "Assert failed: marketConfigData != NULL");
    // The threadsafe child of the second check starts the test over, skips the first EXPECT_DEATH
    // and comes through this line, so it writes the empty list into its own assets before market 0
    // is selected.
    assets.write("LocalPlist_General/MarketConfig.plist", assetbuilder::PlistValue::dictionary());
    MarketConfigData::DestroyInstance();
    EXPECT_DEATH(
        {
            engine::setLogToStderr(true);
            selected(0);
        },
        "Assert failed: marketConfigData != NULL")
        << "an empty settings file has no entry \"0\"";
}

} // namespace
