#include "GameFramework/GamePlatform/MarketConfigData.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "BuildSecrets.h"
#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"

namespace {

const char* const kSettingsFile = "LocalPlist_General/MarketConfig.plist";
const char* const kPackKeys[MarketConfigData::kPackCount] = {"1Dollar",  "5Dollar",   "20Dollar", "50Dollar",
                                                             "80Dollar", "100Dollar", "VipBuy"};

MarketConfigData* s_instance = nullptr;

// The conversion letters of a printf format in order ('s', 'f', …), or false for a format that holds a
// conversion taking other arguments than its letter alone (a '*' width or precision, a length modifier) or
// ends inside a conversion. "%%" is text.
bool conversionsOf(const std::string& format, std::string& letters) {
    letters.clear();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i < format.size() && format[i] == '%') continue;
        while (i < format.size() && std::strchr("-+ #0'", format[i]))
            ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9')
                ++i;
        }
        if (i >= format.size()) return false;
        const char letter = format[i];
        if (!std::strchr("diouxXeEfFgGaAcspn", letter)) return false;
        letters += letter;
    }
    return true;
}

// True when the format's conversions are exactly `expected`, where 's' stands for a text and 'f' for any
// floating conversion.
bool formatMatches(const std::string& format, const char* expected) {
    std::string letters;
    if (!conversionsOf(format, letters) || letters.size() != std::strlen(expected)) return false;
    for (size_t i = 0; i < letters.size(); ++i) {
        const bool ok = expected[i] == 'f' ? std::strchr("eEfFgGaA", letters[i]) != nullptr : letters[i] == expected[i];
        if (!ok) return false;
    }
    return true;
}

// The format value of a key, or "" (logged by key only) when its conversions are not the expected ones.
std::string checkedFormat(const std::string& value, const char* key, const char* expected, const char* what) {
    if (value.empty() || formatMatches(value, expected)) return value;
    engine::log("MarketConfig.plist: \"%s\" is not a format with %s; it is treated as missing", key, what);
    return std::string();
}

template <class... Args> std::string formatted(const std::string& format, Args... args) {
    if (format.empty()) return std::string();
    int n = std::snprintf(nullptr, 0, format.c_str(), args...);
    if (n <= 0) return std::string();
    std::vector<char> out(static_cast<size_t>(n) + 1);
    std::snprintf(out.data(), out.size(), format.c_str(), args...);
    return std::string(out.data(), static_cast<size_t>(n));
}

} // namespace

MarketConfigData::MarketConfigData() : m_settings(nullptr), m_marketType(0) {
    std::string path = engine::FileUtils::shared()->fullPathForFilename(kSettingsFile);
    engine::log("tmpPath = %s", path.c_str());
    m_settings = engine::dictionaryWithContentsOfFile(path);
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
    s_instance = nullptr;
}

engine::Dictionary* MarketConfigData::marketEntry() {
    engine::log("getValueWithType mMarketType = %d", m_marketType);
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
    engine::String* value = values ? values->get<engine::String>(key) : nullptr;
    return value ? value->str() : std::string();
}

std::string MarketConfigData::getPackID(int index) const {
    return index >= 0 && index < kPackCount ? m_packIds[index] : std::string();
}

void MarketConfigData::GetURLICONDOWN() {
    const char* const ftpKey = "IconDownloadUpdayeRemoteDir";
    const char* const httpKey = "IconDownloadUpdayeRemoteDirHttp";
    std::string ftp = checkedFormat(getValueWithType(ftpKey), ftpKey, "ss", "two %s conversions");
    m_iconFtpUrl = formatted(ftp, GAME_SECRET_ICON_FTP_CREDENTIAL, m_serverListAddr.c_str());
    std::string http = checkedFormat(getValueWithType(httpKey), httpKey, "s", "one %s conversion");
    m_iconHttpUrl = formatted(http, m_serverListAddr.c_str());
}

void MarketConfigData::initConfigData(int marketType) {
    engine::log("========MarketConfigData::initConfigData");
    m_marketType = marketType;
    engine::log("========11111");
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
    m_moneyUnit = checkedFormat(getValueWithType(moneyKey), moneyKey, "f", "one floating conversion");
}
