#include "Tests/Support/GameAssets.h"

namespace testing_support {

std::string GameAssets::document(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" +
           entries + "</dict></plist>\n";
}

std::string GameAssets::text(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

std::string GameAssets::boolean(const std::string& key, bool value) {
    return "<key>" + key + "</key>" + (value ? "<true/>" : "<false/>");
}

std::string GameAssets::dict(const std::string& key, const std::string& entries) {
    return "<key>" + key + "</key><dict>" + entries + "</dict>";
}

std::string GameAssets::marketConfig() {
    const std::string plain = text("ServerListAddr", "127.0.0.1:8080") +
                              text("IconDownloadUpdayeRemoteDir", "ftp://%s@%s/icon/") +
                              text("IconDownloadUpdayeRemoteDirHttp", "http://%s/icon/") +
                              text("GameDownloadAdd", "http://127.0.0.1/download") + text("GAME_Money_Unit", "$%.2f");
    const std::string full =
        text("ServerListAddr", "es.example.test") + text("IconDownloadUpdayeRemoteDir", "ftp://%s@%s/icons/") +
        text("IconDownloadUpdayeRemoteDirHttp", "http://%s/icons/") + text("APPID", "app-519") +
        text("GameDownloadAdd", "http://es.example.test/get") + text("FacebookID", "fb-519") +
        dict("Tapjoy", text("Key", "tj-key") + text("Secret", "tj-secret")) +
        dict("TalkingData", text("AppKey", "td-key") + text("Channel", "td-channel")) +
        dict("GoogleConversion", text("CID", "cid") + text("CLabel", "clabel") + text("CValue", "cvalue")) +
        dict("Pack", text("1Dollar", "p1") + text("5Dollar", "p5") + text("20Dollar", "p20") + text("50Dollar", "p50") +
                         text("80Dollar", "p80") + text("100Dollar", "p100") + text("VipBuy", "pvip")) +
        text("FlurryKey", "flurry") + dict("ChartBoost", text("AppID", "cb-id") + text("AppSignature", "cb-sig")) +
        dict("VonduLogic", text("ServiceArea", "eu") + text("ClientLanguage", "es") + text("Appid", "v-id") +
                               text("AppKey", "v-key")) +
        text("GAME_Money_Unit", "%.2f EUR");
    return dict("0", plain) + dict("509", plain) + dict("519", full);
}

GameAssets::GameAssets() {
    write("LocalPlist_General/GameSetting.plist", boolean("sound", true) + boolean("BGMusic", true));
    write("LocalPlist_General/LoginInfoSet.plist", "");
    write("LocalPlist_General/ServerList.plist",
          dict("server0", text("ID", "1") + text("Ip", "127.0.0.1") + text("Port", "9001") + text("Name", "One") +
                              text("Status", "1")) +
              dict("server1", text("ID", "2") + text("Ip", "127.0.0.2") + text("Port", "9002") + text("Name", "Two") +
                                  text("Status", "0")));
    write("LocalPlist_General/MarketConfig.plist", marketConfig());
    write("LocalPlist_General/UpdatePackage.plist", "");
    write("LocalPlist/LoginType.plist", dict("509", dict("0", text("ID", "1") + text("name", "Guest"))) +
                                            dict("0", dict("0", text("ID", "1") + text("name", "Guest"))));
    write("LocalPlist_es/LoginType.plist", dict("519", dict("0", text("ID", "4") + text("name", "Google")) +
                                                           dict("1", text("ID", "7") + text("name", "Facebook"))));
    write("LanguageType.plist", dict("2", text("language", "fr")) + dict("5", text("language", "es")));
}

std::string GameAssets::write(const std::string& relative, const std::string& entries) const {
    return m_dirs.addResource(relative, document(entries));
}

std::string GameAssets::writeWritable(const std::string& relative, const std::string& entries) const {
    return m_dirs.addWritable(relative, document(entries));
}

} // namespace testing_support
