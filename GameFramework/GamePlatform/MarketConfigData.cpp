/*
 * Loads the settings property list once into a retained dictionary, then copies one market's
 * values into string members that the getters return. initConfigData must run before those getters
 * are useful, since it stores the market type through which marketEntry finds the dictionary for
 * both lookup overloads. Values that are printf formats pass through a conversion check first and
 * become empty if they do not match. The icon addresses are derived from the server address, so a
 * change made through setServerListAddr reaches them only when GetURLICONDOWN is called again.
 */
#include "GameFramework/GamePlatform/MarketConfigData.h"

#include <cstring>
#include <vector>

#include "BuildSecrets.h"
#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"

namespace {

const char* const kSettingsFile = "LocalPlist_General/MarketConfig.plist";
// The order is the index contract of getPackID: index 2 reads "20Dollar" and index 6 "VipBuy".
const char* const kPackKeys[MarketConfigData::kPackCount] = {"1Dollar",  "5Dollar",   "20Dollar", "50Dollar",
                                                             "80Dollar", "100Dollar", "VipBuy"};

MarketConfigData* s_instance = nullptr;

// The longest icon address built from the settings.
const std::size_t kUrlLimit = 2048;

// True when the format's conversions are exactly `expected` and carry no length modifier, where 's' stands for
// a text and 'f' for any floating conversion; a format the scanner refuses never matches.
bool formatMatches(const std::string& format, const char* expected) {
    std::vector<FormatConversion> conversions;
    // The counts must agree before the loop, which indexes both sequences with the same i: a
    // format with two %s against "s" is refused here, 2 against 1.
    if (!ScanFormatConversions(format, conversions) || conversions.size() != std::strlen(expected)) return false;
    for (size_t i = 0; i < conversions.size(); ++i) {
        const char letter = conversions[i].letter;
        // An expected 'f' takes any of the eight floating letters, so "%.2f" and "%g" both pass,
        // while "%d" fails; any other expected letter must be equal.
        const bool ok = expected[i] == 'f' ? std::strchr("eEfFgGaA", letter) != nullptr : letter == expected[i];
        if (!ok || conversions[i].lengthModifier) return false;
    }
    return true;
}

// The format value of a key, or "" (logged by key only) when its conversions are not the expected ones.
std::string settingFormat(const std::string& value, const char* key, const char* expected, const char* what) {
    // An empty value goes back without a log line, because an absent setting also reads as empty
    // and is not a malformed format.
    if (value.empty() || formatMatches(value, expected)) return value;
    engine::log("MarketConfig.plist: \"%s\" is not a format with %s; it is treated as missing", key, what);
    return std::string();
}

} // namespace

MarketConfigData::MarketConfigData() : m_settings(nullptr), m_marketType(0) {
    std::string path = engine::FileUtils::shared()->fullPathForFilename(kSettingsFile);
    engine::log("tmpPath = %s", path.c_str());
    m_settings = engine::dictionaryWithContentsOfFile(path);
    // A file that yields no dictionary is replaced by an empty one, so m_settings is never null
    // for the lookups or for the destructor's release, which balances the retain below.
    if (!m_settings) m_settings = engine::Dictionary::create();
    m_settings->retain();
}

MarketConfigData::~MarketConfigData() {
    m_settings->release();
}

MarketConfigData* MarketConfigData::GetSharedInstance() {
    if (!s_instance) s_instance = new MarketConfigData();
    return s_instance;
}

void MarketConfigData::DestroyInstance() {
    delete s_instance;
    // Clearing the pointer lets the next GetSharedInstance build a fresh object, with market type
    // 0 and empty strings until initConfigData runs again; pointers obtained earlier are dangling.
    s_instance = nullptr;
}

engine::Dictionary* MarketConfigData::marketEntry() {
    engine::log("getValueWithType mMarketType = %d", m_marketType);
    // The number is turned into its decimal text to form the key: type 3 looks up "3".
    engine::Dictionary* marketConfigData = m_settings->get<engine::Dictionary>(std::to_string(m_marketType));
    ENGINE_ASSERT(marketConfigData != NULL);
    return marketConfigData;
}

std::string MarketConfigData::getValueWithType(const std::string& key) {
    engine::String* value = marketEntry()->get<engine::String>(key);
    return value ? value->str() : std::string();
}

std::string MarketConfigData::getValueWithType(const std::string& group, const std::string& key) {
    engine::Dictionary* values = marketEntry()->get<engine::Dictionary>(group);
    // A missing group skips the inner lookup, so it gives the same empty text as a missing key.
    engine::String* value = values ? values->get<engine::String>(key) : nullptr;
    return value ? value->str() : std::string();
}

std::string MarketConfigData::getPackID(int index) const {
    return index >= 0 && index < kPackCount ? m_packIds[index] : std::string();
}

void MarketConfigData::GetURLICONDOWN() {
    const char* const ftpKey = "IconDownloadUpdayeRemoteDir";
    const char* const httpKey = "IconDownloadUpdayeRemoteDirHttp";
    std::string ftp = settingFormat(getValueWithType(ftpKey), ftpKey, "ss", "two %s conversions");
    // The argument order must follow the format's conversions: credential first, host second. An
    // empty format is passed on as an empty address instead of being formatted.
    m_iconFtpUrl =
        ftp.empty() ? ftp : CheckedFormat(ftp, {GAME_SECRET_ICON_FTP_CREDENTIAL, m_serverListAddr}, kUrlLimit);
    std::string http = settingFormat(getValueWithType(httpKey), httpKey, "s", "one %s conversion");
    m_iconHttpUrl = http.empty() ? http : CheckedFormat(http, {m_serverListAddr}, kUrlLimit);
}

void MarketConfigData::initConfigData(int marketType) {
    engine::log("========MarketConfigData::initConfigData");
    // Has to be set before the first getValueWithType call, which selects the entry by this
    // member.
    m_marketType = marketType;
    engine::log("========11111");
    // Read ahead of GetURLICONDOWN, which inserts this host into both icon addresses; in the other
    // order they would be built from the previous or empty host.
    m_serverListAddr = getValueWithType("ServerListAddr");
    GetURLICONDOWN();
    m_appId = getValueWithType("APPID");
    m_gameDownloadUrl = getValueWithType("GameDownloadAdd");
    m_facebookId = getValueWithType("FacebookID");
    m_tapjoyKey = getValueWithType("Tapjoy", "Key");
    m_tapjoySecret = getValueWithType("Tapjoy", "Secret");
    m_talkingDataKey = getValueWithType("TalkingData", "AppKey");
    m_talkingDataChannel = getValueWithType("TalkingData", "Channel");
    m_conversionId = getValueWithType("GoogleConversion", "CID");
    m_conversionLabel = getValueWithType("GoogleConversion", "CLabel");
    m_conversionValue = getValueWithType("GoogleConversion", "CValue");
    for (int i = 0; i < kPackCount; ++i)
        m_packIds[i] = getValueWithType("Pack", kPackKeys[i]);
    m_flurryKey = getValueWithType("FlurryKey");
    m_chartBoostAppId = getValueWithType("ChartBoost", "AppID");
    m_chartBoostSignature = getValueWithType("ChartBoost", "AppSignature");
    m_serviceArea = getValueWithType("VonduLogic", "ServiceArea");
    m_clientLanguage = getValueWithType("VonduLogic", "ClientLanguage");
    m_serviceAppId = getValueWithType("VonduLogic", "Appid");
    m_serviceAppKey = getValueWithType("VonduLogic", "AppKey");
    const char* const moneyKey = "GAME_Money_Unit";
    // Stored still as a format, not as finished text: the check ensures that it consumes exactly
    // one floating argument.
    m_moneyUnit = settingFormat(getValueWithType(moneyKey), moneyKey, "f", "one floating conversion");
}
