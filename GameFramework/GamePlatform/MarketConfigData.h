// The settings of the store channel the application is built for, read from "LocalPlist_General/MarketConfig.plist"
// (top-level keys: market types in decimal; values: that market's settings, some grouped in sub-dictionaries).
// Every setting is a text; an absent key or group reads as "". A market type without an entry is an
// inconsistent build and stops the program ("marketConfigData != NULL").
//
// Three values are printf formats, checked before use: "IconDownloadUpdayeRemoteDir" must hold exactly two
// %s conversions (the icon FTP credential, then the web-service host), "IconDownloadUpdayeRemoteDirHttp"
// exactly one %s (the host) and "GAME_Money_Unit" exactly one floating conversion; a format that does not is
// logged by its key and read as missing. The FTP credential is a build setting; neither it nor the icon FTP
// address built with it is ever logged. Rendering thread only.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class MarketConfigData {
public:
    // Number of store product ids of the "Pack" group ("1Dollar" … "100Dollar", "VipBuy").
    static constexpr int kPackCount = 7;

    // Made on first use, reading the settings file (logged "tmpPath = %s"); no market is selected yet.
    static MarketConfigData* GetSharedInstance();
    static void DestroyInstance();

    // Selects the market and reads its settings; called once at launch.
    void initConfigData(int marketType);
    std::string getValueWithType(const std::string& key);
    std::string getValueWithType(const std::string& group, const std::string& key);
    std::string getTalkingDataAppKey() const { return m_talkingDataKey; }
    std::string getTalkingDataChannel() const { return m_talkingDataChannel; }
    // Replaces the resource-update address (the settings file has none).
    void UpdateGameUrl(const std::string& url) { m_resourceUpdateUrl = url; }
    // Builds both icon addresses again from the current web-service host.
    void GetURLICONDOWN();

    virtual std::string getServerListAddr() const { return m_serverListAddr; }
    virtual void setServerListAddr(const std::string& value) { m_serverListAddr = value; }
    virtual std::string getResourceUpdateUrl() const { return m_resourceUpdateUrl; }
    virtual void setResourceUpdateUrl(const std::string& value) { m_resourceUpdateUrl = value; }
    virtual std::string getGameMoneyUnit() const { return m_moneyUnit; }
    virtual void setGameMoneyUnit(const std::string& value) { m_moneyUnit = value; }
    virtual std::string getGameDownloadUrl() const { return m_gameDownloadUrl; }
    virtual void setGameDownloadUrl(const std::string& value) { m_gameDownloadUrl = value; }

    int getMarketType() const { return m_marketType; }
    // Holds the FTP credential: never log it.
    std::string getIconDownloadFtpUrl() const { return m_iconFtpUrl; }
    std::string getIconDownloadHttpUrl() const { return m_iconHttpUrl; }
    std::string getAppID() const { return m_appId; }
    std::string getTapjoyKey() const { return m_tapjoyKey; }
    std::string getTapjoySecret() const { return m_tapjoySecret; }
    // "" for an index outside 0 … kPackCount - 1.
    std::string getPackID(int index) const;
    std::string getFlurryKey() const { return m_flurryKey; }
    std::string getChartBoostAppID() const { return m_chartBoostAppId; }
    std::string getChartBoostSignature() const { return m_chartBoostSignature; }
    std::string getConversionID() const { return m_conversionId; }
    std::string getConversionLabel() const { return m_conversionLabel; }
    std::string getConversionValue() const { return m_conversionValue; }
    std::string getFacebookID() const { return m_facebookId; }
    std::string getServiceArea() const { return m_serviceArea; }
    std::string getClientLanguage() const { return m_clientLanguage; }
    std::string getServiceAppID() const { return m_serviceAppId; }
    std::string getServiceAppKey() const { return m_serviceAppKey; }

    virtual ~MarketConfigData();

private:
    MarketConfigData();
    MarketConfigData(const MarketConfigData&) = delete;
    MarketConfigData& operator=(const MarketConfigData&) = delete;
    engine::Dictionary* marketEntry();

    engine::Dictionary* m_settings;
    int m_marketType;
    std::string m_serverListAddr;
    std::string m_resourceUpdateUrl;
    std::string m_moneyUnit;
    std::string m_gameDownloadUrl;
    std::string m_iconFtpUrl;
    std::string m_iconHttpUrl;
    std::string m_appId;
    std::string m_tapjoyKey;
    std::string m_tapjoySecret;
    std::string m_packIds[kPackCount];
    std::string m_flurryKey;
    std::string m_chartBoostAppId;
    std::string m_chartBoostSignature;
    std::string m_conversionId;
    std::string m_conversionLabel;
    std::string m_conversionValue;
    std::string m_facebookId;
    std::string m_serviceArea;
    std::string m_clientLanguage;
    std::string m_serviceAppId;
    std::string m_serviceAppKey;
    std::string m_talkingDataKey;
    std::string m_talkingDataChannel;
};
