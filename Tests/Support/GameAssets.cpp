/*
 * Builds the property lists that tests run against and writes them into the fixture's temporary
 * directories. The constructor first lays down the development lists and then writes the market,
 * server and login lists, so a path present in both ends up with the fixture's content. The static
 * builders only assemble values in memory. The write methods turn a value into XML, or take raw
 * bytes, and hand it to the shared ResourceDirs member, which supplies the returned path.
 */
#include "Tests/Support/GameAssets.h"

#include <stdexcept>

#include "Tools/AssetBuilder/AssetBuilder.h"
#include "Tools/AssetBuilder/DevelopmentPlists.h"

using assetbuilder::PlistValue;

namespace testing_support {

PlistValue GameAssets::texts(std::initializer_list<std::pair<const char*, const char*>> entries) {
    PlistValue dict = PlistValue::dictionary();
    for (const auto& entry : entries)
        dict.set(entry.first, entry.second);
    return dict;
}

// The development market file is looked up by its path in the list of development plists. If no
// entry has that path, the result holds "519" alone.
PlistValue GameAssets::marketConfig() {
    PlistValue markets = PlistValue::dictionary();
    for (const auto& file : assetbuilder::developmentGeneralPlists())
        if (file.first == "LocalPlist_General/MarketConfig.plist") markets = file.second;
    PlistValue full = PlistValue::dictionary();
    full.set("ServerListAddr", "es.example.test");
    full.set("IconDownloadUpdayeRemoteDir", "ftp://%s@%s/icons/");
    full.set("IconDownloadUpdayeRemoteDirHttp", "http://%s/icons/");
    full.set("APPID", "app-519");
    full.set("GameDownloadAdd", "http://es.example.test/get");
    full.set("FacebookID", "fb-519");
    // Nested groups are dictionaries of their own, so a reader has to descend one level, for
    // example "Tapjoy" and then "Key" for "tj-key".
    full.set("Tapjoy", texts({{"Key", "tj-key"}, {"Secret", "tj-secret"}}));
    full.set("TalkingData", texts({{"AppKey", "td-key"}, {"Channel", "td-channel"}}));
    full.set("GoogleConversion", texts({{"CID", "cid"}, {"CLabel", "clabel"}, {"CValue", "cvalue"}}));
    full.set("Pack", texts({{"1Dollar", "p1"},
                            {"5Dollar", "p5"},
                            {"20Dollar", "p20"},
                            {"50Dollar", "p50"},
                            {"80Dollar", "p80"},
                            {"100Dollar", "p100"},
                            {"VipBuy", "pvip"}}));
    full.set("FlurryKey", "flurry");
    full.set("ChartBoost", texts({{"AppID", "cb-id"}, {"AppSignature", "cb-sig"}}));
    full.set("VonduLogic",
             texts({{"ServiceArea", "eu"}, {"ClientLanguage", "es"}, {"Appid", "v-id"}, {"AppKey", "v-key"}}));
    full.set("GAME_Money_Unit", "%.2f EUR");
    markets.set("519", full);
    return markets;
}

GameAssets::GameAssets() {
    std::string error;
    // A failure here throws, so no GameAssets object exists with only part of its files. This call
    // must stay ahead of the writes below, which are meant to win over the development lists.
    if (!assetbuilder::writeDevelopmentPlists(root(), &error)) throw std::runtime_error(error);
    write("LocalPlist_General/MarketConfig.plist", marketConfig());
    PlistValue servers = PlistValue::dictionary();
    // The two servers differ in every field, Status included ("1" and "0"), so a test can tell
    // which one was picked.
    servers.set("server0",
                texts({{"ID", "1"}, {"Ip", "127.0.0.1"}, {"Port", "9001"}, {"Name", "One"}, {"Status", "1"}}));
    servers.set("server1",
                texts({{"ID", "2"}, {"Ip", "127.0.0.2"}, {"Port", "9002"}, {"Name", "Two"}, {"Status", "0"}}));
    write("LocalPlist_General/ServerList.plist", servers);
    // The login list has three levels: market id, position of the choice, then its fields.
    // Position "0" of market 519 holds ID "4", so position and ID must not be mixed up.
    PlistValue choices = PlistValue::dictionary();
    choices.set("0", texts({{"ID", "4"}, {"name", "Google"}}));
    choices.set("1", texts({{"ID", "7"}, {"name", "Facebook"}}));
    PlistValue loginTypes = PlistValue::dictionary();
    loginTypes.set("519", choices);
    write("LocalPlist_es/LoginType.plist", loginTypes);
}

std::string GameAssets::write(const std::string& relative, const PlistValue& value) const {
    return m_dirs.addResource(relative, value.toXml());
}

std::string GameAssets::writeWritable(const std::string& relative, const PlistValue& value) const {
    return m_dirs.addWritable(relative, value.toXml());
}

std::string GameAssets::writeFile(const std::string& relative, const std::string& contents) const {
    return m_dirs.addResource(relative, contents);
}

std::string GameAssets::writeGuideScript(const std::string& pointerFrames) const {
    constexpr int kSteps = 43;
    PlistValue steps = PlistValue::array();
    for (int i = 0; i < kSteps; ++i) {
        // Step numbers count from 1 while tips and titles count from 0: i = 0 gives step "1" with
        // "tip 0", and i = 42 gives step "43" with "tip 42".
        PlistValue step = PlistValue::dictionary()
                              .set("step", PlistValue::string(std::to_string(i + 1)))
                              .set("stepType", "0")
                              .set("frameRect", "100,50,80,40")
                              .set("tipsPosBesideFrameRect", "1")
                              .set("tipsAngle", "0")
                              .set("TipsPos", "0,0,0,0")
                              .set("needMirror", "0")
                              .set("Tips", PlistValue::string("tip " + std::to_string(i)))
                              .set("Tips_title", PlistValue::string("title " + std::to_string(i)));
        // Without pointer frames the key is left out altogether instead of being written as an
        // empty text.
        if (i == kSteps - 1 && !pointerFrames.empty()) step.set("animationFrame", PlistValue::string(pointerFrames));
        steps.append(step);
    }
    return write("LocalPlist/Wizard_new.plist", steps);
}

} // namespace testing_support
