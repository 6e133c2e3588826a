/*
 * Prepares the surroundings that login screens need before a test and takes them apart afterwards.
 * Setup clears leftover global state, installs a fake HTTP transport, registers sprite frames and
 * writes the plist texts before a scene starts running. A test then picks a store channel with
 * launch(), which must come before answerServerList(), because the answer is filed under the
 * address of the current channel. The remaining helpers build dictionaries and JSON, read back
 * alerts and sound effects, and turn touches into driver calls. Teardown lets pending answers
 * arrive before it destroys the singletons they may reach.
 */
#include "Tests/GameFramework/GameLayer/LoginLayer/LoginScreenFixture.h"

#include "BuildSecrets.h"
#include "Engine/Dictionary.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/HttpClient.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tools/AssetBuilder/PlistValue.h"

namespace login_test {

namespace {

using assetbuilder::PlistValue;
using testing_support::GameAssets;

// Runs at both ends of a test, so neither the globals nor the singletons carry a port, host,
// keyboard or alert from one test into the next. The alert is looked up first because there may be
// none to destroy.
void forgetScreens() {
    LOGIN_PORT = 0;
    LOGIN_HOSTNAME.clear();
    LOGIN_WEBNAME.clear();
    login_type = 0;
    engine::FakeKeyboard::shared()->close();
    if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->DestroyInstance();
    CustomIndicator::destoryInstance();
    LocalDataManage::DestoryIntance();
    CLeachKeyWord::DestoryIntance();
    CCLocalizedString::DestoryIntance();
    PlayerInfoModule::DestroyInstance();
    MarketConfigData::DestroyInstance();
    LanguageManage::DestoryIntance();
}

// One row of a channel's login methods; the ID is kept as text, like the other plist values here.
PlistValue method(const char* id, const char* name) {
    return GameAssets::texts({{"ID", id}, {"name", name}});
}

} // namespace

engine::Dictionary* textDictionary(std::initializer_list<std::pair<const char*, std::string>> entries) {
    engine::Dictionary* dict = engine::Dictionary::create();
    for (const auto& entry : entries)
        dict->setObject(engine::String::create(entry.second), entry.first);
    return dict;
}

engine::Dictionary* serverRecord(const char* id, const char* name, const char* ip, const char* port,
                                 const char* status) {
    return textDictionary({{"ID", id},
                           {"Name", name},
                           {"Ip", ip},
                           {"Port", port},
                           {"Web", "web.test"},
                           {"Status", status},
                           {"isMaintain", "0"}});
}

// Member values go in as they are, so a nested object or an already quoted text works, while a
// plain text must pass through jsonText() first. A size above 1 means that something follows the
// opening brace and a comma is due: members a = 1 and b = 2 give {"a":1,"b":2}, and no members
// give {}.
std::string jsonObject(std::initializer_list<std::pair<const char*, std::string>> members) {
    std::string text = "{";
    for (const auto& member : members) {
        if (text.size() > 1) text += ",";
        text += jsonText(member.first) + ":" + member.second;
    }
    return text + "}";
}

// Adds the quotes but escapes nothing, so the text must hold no quotes, backslashes or control
// characters.
std::string jsonText(const std::string& text) {
    return "\"" + text + "\"";
}

void LoginScreenFixture::SetUp() {
    GameSession::SetUp();
    // A fatal assertion in the base setup only returns from that function, so it has to be asked
    // for here; going on would use assets and a driver that may not exist.
    if (HasFatalFailure()) return;
    forgetScreens();
    http = testing_support::FakeHttpTransport::install();
    testing_support::ShellRecorder::answer("getAppVersionName", kAppVersion);
    struct Frame {
        const char* name;
        float width, height;
    };
    // Layout and touch tests work with these sizes, so changing one can move the centre that a
    // press aims at.
    const Frame frames[] = {
        {"button.png", 60, 25},
        {"button2.png", 60, 25},
        {"al_alert.png", 255, 115},
        {"close.png", 30, 30},
        {"close2.png", 30, 30},
        {"g_popupv.png", 300, 200},
        {"lg_button.png", 90, 24},
        {"lg_buttonS.png", 90, 24},
        {"login_lgButton.png", 120, 40},
        {"login_lgButton2.png", 120, 40},
        {"login_downN.png", 24, 24},
        {"login_downS.png", 24, 24},
        {"login_logo.png", 347.5f, 173},
        {"login_button.png", 200, 30},
        {"login_button2.png", 200, 30},
        {"login_loginBack.png", 157, 94},
        {"login_user.png", 15, 21},
        {"login_pwd.png", 16, 9},
        {"login_textfield.png", 99, 13},
        {"login_rmp.png", 20, 20},
        {"login_rmp2.png", 20, 20},
        {"page_up_1.png", 20, 30},
        {"page_up_2.png", 20, 30},
        {"page_down_1.png", 20, 30},
        {"page_down_2.png", 20, 30},
        {"main_head_new.png", 70, 70},
        {"tanlent_attack.png", 40, 40},
        {"tanlent_defend.png", 40, 40},
        {"tanlent_intelligence.png", 40, 40},
        {"tanlent_balance.png", 40, 40},
        {"knight1.png", 100, 120},
        {"knight2.png", 100, 120},
        {"dragon1.png", 150, 90},
        {"logo1.png", 200, 100},
        {"logo2.png", 200, 100},
        {"logo3.png", 200, 100},
        {"loading0.png", 40, 40},
        {"loading1.png", 40, 40},
        {"loading2.png", 40, 40},
    };
    for (const Frame& f : frames)
        addFrame(f.name, f.width, f.height);
    // Player heads EP1.jpg to EP18.jpg, all of one size.
    for (int head = 1; head <= 18; ++head)
        addFrame("EP" + std::to_string(head) + ".jpg", 60, 60);

    // The outer key is the channel number and the inner keys count the methods from "0", so "0" in
    // channel 0 is method 3, named A.
    PlistValue types = PlistValue::dictionary();
    PlistValue three = PlistValue::dictionary();
    three.set("0", method("3", "A")).set("1", method("5", "B")).set("2", method("8", "C"));
    types.set(std::to_string(kThreeMethods), three);
    types.set(std::to_string(kOneMethod), PlistValue::dictionary().set("0", method("3", "Mail")));
    for (const char* market : {"503", "522", "524"})
        types.set(market, PlistValue::dictionary().set("0", method("5", "B")).set("1", method("8", "C")));
    assets->write("LocalPlist/LoginType.plist", types);
    // Starts from the general market configuration and adds the three extra channels, which would
    // otherwise have login methods but no server list address set here.
    PlistValue markets = GameAssets::marketConfig();
    for (const char* market : {"503", "522", "524"})
        markets.set(market, GameAssets::texts({{"ServerListAddr", "127.0.0.1"}, {"GAME_Money_Unit", "$%.2f"}}));
    assets->write("LocalPlist_General/MarketConfig.plist", markets);

    PlistValue countries = PlistValue::dictionary();
    const char* const names[] = {"Ironhold", "Stonewall", "Sagegate", "Evenfield"};
    // Talents count from 1 and the names from 0, hence talent - 1: talent 3 reads "Sagegate".
    for (int talent = 1; talent <= 4; ++talent)
        countries.set(std::to_string(talent),
                      GameAssets::texts({{"Name", names[talent - 1]}, {"Describe", names[talent - 1]}}));
    assets->write("LocalPlist/Country.plist", countries);
    PlistValue words = PlistValue::dictionary();
    // Player names have a single forbidden word, and chat has none.
    words.set("PlayName", GameAssets::texts({{"1", "badword"}}));
    words.set("Chat", PlistValue::dictionary());
    assets->write("LocalPlist/LeachKeyWord.plist", words);

    win = engine::Director::shared()->getWinSize();
    scene = driver->runScene();
    // Layers added through the screen manager go to this scene, so it must be set before a test
    // shows a dialog.
    screens()->SetCurScene(scene);
    // Drops whatever the setup played, so effects() starts from nothing in the test itself.
    engine::AudioEngine::shared()->clearCalls();
}

void LoginScreenFixture::TearDown() {
    // Answers still on their way reach the login module before it goes.
    if (driver) driver->frames(2);
    // The client lets go of the transport before the fixture gives up its own pointer to it.
    engine::HttpClient::getInstance()->setTransport(nullptr);
    http.reset();
    forgetScreens();
    GameSession::TearDown();
}

// The singletons are destroyed first so that they are built again under the new channel, and the
// shell's answer must be in place before initMarket() asks for it. Clearing the recorder keeps the
// launch's own calls out of the test's record; the version is answered again after that.
void LoginScreenFixture::launch(int market) {
    MarketAPI::DestroyInstance();
    MarketConfigData::DestroyInstance();
    LanguageManage::DestoryIntance();
    testing_support::ShellRecorder::answer("getMarketType", std::to_string(market));
    MarketAPI::GetSharedInstance()->initMarket();
    testing_support::ShellRecorder::clear();
    testing_support::ShellRecorder::answer("getAppVersionName", kAppVersion);
}

// Depends on the channel launched last, whose configuration supplies the host. The path token must
// be a string literal, since it is joined to its neighbours at compile time.
std::string LoginScreenFixture::serverListUrl() {
    return "http://" + MarketConfigData::GetSharedInstance()->getServerListAddr() +
           "/" GAME_SECRET_WEB_PATH_TOKEN "/krvphp/serverConfig.php";
}

void LoginScreenFixture::answerServerList(const std::string& body) {
    http->answer(serverListUrl(), body);
}

// Both servers share port and web name and differ in status: server 1 has "1" and server 2 has
// "0".
std::string LoginScreenFixture::goodServerList() {
    auto server = [](const char* id, const char* name, const char* ip, const char* status) {
        return jsonObject({{"ID", jsonText(id)},
                           {"Name", jsonText(name)},
                           {"Ip", jsonText(ip)},
                           {"Port", jsonText("8000")},
                           {"Web", jsonText("web.test")},
                           {"Status", jsonText(status)},
                           {"isMaintain", jsonText("0")}});
    };
    return jsonObject({{"serverList", jsonObject({{"server0", server("1", "One", "10.0.0.1", "1")},
                                                  {"server1", server("2", "Two", "10.0.0.2", "0")}})}});
}

void LoginScreenFixture::saveLastServer(engine::Dictionary* server, int loginType) {
    engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    engine::Dictionary* logins = engine::Dictionary::create();
    const std::string key = server->valueForKey("ID")->str() + "--" + server->valueForKey("Ip")->str();
    logins->setObject(engine::String::create(key), "lastKey");
    logins->setObject(server, key);
    // Replaces the whole "loginInfo" entry, so logins saved earlier in the test are gone.
    settings->setObject(logins, "loginInfo");
    settings->setObject(engine::String::create(std::to_string(loginType)), "lastLoginType");
}

std::string LoginScreenFixture::alertText() const {
    CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
    // An alert object can exist without being on screen; only one with a parent counts as shown.
    if (!alert || !alert->getParent()) return "";
    return alert->getMessageLabel()->getString();
}

std::vector<std::string> LoginScreenFixture::effects() const {
    std::vector<std::string> played;
    for (const engine::AudioEngine::Record& call : engine::AudioEngine::shared()->calls())
        if (call.call == engine::AudioEngine::Call::PlayEffect) played.push_back(call.path);
    return played;
}

void LoginScreenFixture::press(engine::Node* button) {
    driver->tap(centreOf(button));
}

// The start is an absolute point and the offsets are relative to it; the finger makes one move and
// lifts at the same spot.
void LoginScreenFixture::touchAndMove(const engine::Point& from, float dx, float dy) {
    driver->touchDown(from);
    driver->touchMove(engine::Point(from.x + dx, from.y + dy));
    driver->touchUp(engine::Point(from.x + dx, from.y + dy));
}

} // namespace login_test
