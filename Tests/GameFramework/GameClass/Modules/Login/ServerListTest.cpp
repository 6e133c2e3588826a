/*
 * Feeds server list answers to the login module and checks what follows: the alert, the
 * maintenance notice, the calls on the login layer, the saved list, the chosen server and the
 * update address. Small builders put the JSON text together; the fixture lays it under the
 * request's address, sends the request and runs frames until it arrives. The request kind picks
 * the call after a plain good answer: 0 CheckVersionSuccess, 1 pressLogin, 2 showHostsView, 3
 * none. The check flag, the recorded calls and an open alert outlive an answer, so loops reset
 * those they depend on.
 */
#include "Tests/GameFramework/GameClass/Modules/Login/LoginTestSupport.h"

#include <climits>
#include <filesystem>

#include "BuildSecrets.h"
#include "Engine/PropertyList.h"
#include "GameFramework/GameLayer/LoginLayer/LoginMaintainView.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Tests/Support/TempDir.h"

using namespace login_test;
using testing_support::TempDir;

namespace {

// Server times around a fixed "now" of the answers.
const char* const kServerTime = "2024-05-01 12:00:00";

// A JSON text dictionary: "key":"value" pairs (values given already quoted or as objects).
std::string object(std::initializer_list<std::pair<const char*, std::string>> members) {
    std::string text = "{";
    for (const auto& member : members) {
        // A text longer than its opening brace already holds a member, so a comma has to come
        // first. Without members the result is "{}".
        if (text.size() > 1) text += ",";
        text += std::string("\"") + member.first + "\":" + member.second;
    }
    return text + "}";
}
// Escapes nothing, so a text with a quote or a backslash in it would break the JSON.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The defaults describe a usable server that is not in maintenance. The port is a text like the
// other values, so a case can pass "-80" or "http". The web name is built from the name, which is
// how "w.One" comes about.
std::string serverEntry(const char* id, const char* name, const char* ip, const char* port = "8000",
                        const char* isMaintain = "0", const char* start = "", const char* end = "") {
    return object({{"ID", quoted(id)},
                   {"Name", quoted(name)},
                   {"Ip", quoted(ip)},
                   {"Port", quoted(port)},
                   {"Web", quoted(std::string("w.") + name)},
                   {"Status", quoted("0")},
                   {"isMaintain", quoted(isMaintain)},
                   {"message", quoted("server works")},
                   {"startTime", quoted(start)},
                   {"endTime", quoted(end)},
                   {"serverTime", quoted(kServerTime)}});
}

// The order matters to callers: "Two" is the entry at index 1, which several tests choose to see
// whether the choice survives an answer.
std::string twoServers() {
    return object({{"server0", serverEntry("1", "One", "10.0.0.1")}, {"server1", serverEntry("2", "Two", "10.0.0.2")}});
}

// A good answer: the server list alone.
std::string listOnly() {
    return object({{"serverList", twoServers()}});
}

// An answer of the members and the two servers' list (an answer without a usable server fails the check).
std::string config(std::initializer_list<std::pair<const char*, std::string>> members) {
    std::string text = object(members);
    // The list goes in just before the closing brace: {"a":1} is 7 characters long, so it is
    // inserted at 6 and gives {"a":1,"serverList":...}. With no members the text is "{}" and the
    // comma is left out.
    text.insert(text.size() - 1, std::string(members.size() ? "," : "") + "\"serverList\":" + twoServers());
    return text;
}

// The message differs from the "server works" of a server entry, so a test can tell which of the
// two a notice is showing.
std::string announcement(const char* isMaintain, const char* start, const char* end) {
    return object({{"isMaintain", quoted(isMaintain)},
                   {"message", quoted("all servers rest")},
                   {"startTime", quoted(start)},
                   {"endTime", quoted(end)},
                   {"serverTime", quoted(kServerTime)}});
}

class ServerList : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // Attached after the base set-up, and anew for each test, so the recorded calls start out
        // empty.
        layer = RecordingLoginLayer::attach();
        // The test's own reference keeps the pointer good while frames run, even if the scene lets
        // go of the layer.
        layer->retain();
    }
    void TearDown() override {
        // Gives back the reference taken in SetUp, before the base class takes its part down.
        layer->release();
        LoginFixture::TearDown();
    }
    static std::string url() {
        return "http://" + MarketConfigData::GetSharedInstance()->getServerListAddr() + "/" +
               GAME_SECRET_WEB_PATH_TOKEN + "/krvphp/serverConfig.php";
    }
    // Answers the request of the kind with the body and lets the answer arrive.
    void answer(int kind, const std::string& body) {
        // The body has to be in place before the request goes out.
        http->answer(url(), body);
        module()->RequestServerList(kind);
        // The answer does not arrive inside RequestServerList; it takes a few frames, and checks
        // made earlier would see the waiting state.
        driver.frames(3);
    }
    // Null both when nothing is shown under the tag and when what is shown there is no maintenance
    // view.
    LoginMaintainView* notice() const { return dynamic_cast<LoginMaintainView*>(screen(LoginNetModule::kMaintainTag)); }

    RecordingLoginLayer* layer = nullptr;
};

TEST_F(ServerList, TheRequestGoesToTheMarketsHostBehindThePathTokenAndNoLogShowsTheToken) {
    answer(2, object({{"serverList", twoServers()}}));
    // The address is written out instead of taken from url(), so the helper is checked along with
    // the module.
    EXPECT_EQ(http->requestedUrls(),
              std::vector<std::string>{"http://127.0.0.1/" GAME_SECRET_WEB_PATH_TOKEN "/krvphp/serverConfig.php"});
    // Makes the log search below meaningful: a much shorter text could turn up in a line by
    // chance.
    EXPECT_EQ(std::string(GAME_SECRET_WEB_PATH_TOKEN).size(), 30u);
    EXPECT_FALSE(log.contains(GAME_SECRET_WEB_PATH_TOKEN)) << log.dump();
    EXPECT_EQ(layer->calls, std::vector<std::string>{"showHostsView"});
}

// One answer and the state it must lead to. The body is passed on as it is, so it can also be
// empty or no JSON at all.
struct ResultCase {
    const char* what;
    int kind;
    std::string body;
    // Null when no alert may be open; the alert type is then not looked at.
    const char* alert;
    Alert_Type alertType;
    std::vector<std::string> calls;
    // Whether the check counts as passed. That can be so even with an alert open, as after an
    // optional update.
    bool checked;
};

TEST_F(ServerList, EachCheckResultHasItsAlertAndItsCallBack) {
    // In this fixture "2.0" is newer than the app while "1.0", used in the last case, is not.
    // Forced and optional differ only in the flag.
    const std::string forced = object({{"androidisForcedUpdate", quoted("1")}, {"androidversion", quoted("2.0")}});
    const std::string optional = object({{"androidisForcedUpdate", quoted("0")}, {"androidversion", quoted("2.0")}});
    // The server time of 12:00:00 lies inside this window, 10 seconds after its start and 100
    // seconds before its end.
    const std::string now = announcement("1", "2024-05-01 11:59:50", "2024-05-01 12:01:40");
    // The cases also fix which result wins: a forced update comes before a maintenance, and either
    // one before a failed check. A maintenance or an optional update calls CheckVersionSuccess
    // even for kind 1, where a plain good answer calls pressLogin.
    const ResultCase cases[] = {
        {"good, first answer", 0, listOnly(), nullptr, AlertTypeConfirm, {"CheckVersionSuccess"}, true},
        {"good, start button", 1, listOnly(), nullptr, AlertTypeConfirm, {"pressLogin"}, true},
        {"good, server button", 2, listOnly(), nullptr, AlertTypeConfirm, {"showHostsView"}, true},
        {"good, maintenance refresh", 3, listOnly(), nullptr, AlertTypeConfirm, {}, true},
        {"no data", 1, "", "版本检查失败,请重试", AlertTypeConfirm, {}, false},
        {"no JSON", 1, "<html>", "版本检查失败,请重试", AlertTypeConfirm, {}, false},
        {"an array", 1, "[1,2]", "版本检查失败,请重试", AlertTypeConfirm, {}, false},
        {"an empty object", 1, "{}", "版本检查失败,请重试", AlertTypeConfirm, {}, false},
        {"forced update",
         1,
         config({{"gameVersion", forced}}),
         "游戏版本过低,请下载最新版本",
         AlertTypeConfirm,
         {},
         false},
        {"optional update",
         1,
         config({{"gameVersion", optional}}),
         "游戏版本过低,请下载最新版本",
         AlertTypeConfirmCancel,
         {"CheckVersionSuccess"},
         true},
        {"maintenance now",
         1,
         config({{"announcement", now}}),
         nullptr,
         AlertTypeConfirm,
         {"CheckVersionSuccess"},
         true},
        {"forced update during maintenance",
         1,
         config({{"gameVersion", forced}, {"announcement", now}}),
         "游戏版本过低,请下载最新版本",
         AlertTypeConfirm,
         {},
         false},
        // A client too old to be listed, or a maintenance of all servers, gives no usable server: the update and the
        // maintenance still win over the failed check.
        {"forced update, empty server list",
         1,
         object({{"gameVersion", forced}, {"serverList", "{}"}}),
         "游戏版本过低,请下载最新版本",
         AlertTypeConfirm,
         {},
         false},
        {"optional update, no server list",
         1,
         object({{"gameVersion", optional}}),
         "游戏版本过低,请下载最新版本",
         AlertTypeConfirmCancel,
         {"CheckVersionSuccess"},
         true},
        {"maintenance now, empty server list",
         1,
         object({{"announcement", now}, {"serverList", "{}"}}),
         nullptr,
         AlertTypeConfirm,
         {"CheckVersionSuccess"},
         true},
        {"no update and a window that has ended, empty server list",
         1,
         object({{"gameVersion", object({{"androidversion", quoted("1.0")}})},
                 {"announcement", announcement("1", "2024-05-01 10:00:00", "2024-05-01 11:00:00")},
                 {"serverList", "{}"}}),
         "版本检查失败,请重试",
         AlertTypeConfirm,
         {},
         false},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes back the passed check of the case before; otherwise a failing answer could still
        // be seen as checked.
        module()->InitModule();
        layer->calls.clear();
        answer(c.kind, c.body);
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
            EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), c.alertType);
            // An alert left open would spoil the next case that expects "<no alert>".
            CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);
        } else {
            EXPECT_EQ(alertText(), "<no alert>");
        }
        EXPECT_EQ(layer->calls, c.calls);
        EXPECT_EQ(module()->isVersionChecked(), c.checked);
        // Holds for failures too: an indicator still running would leave the player waiting for an
        // answer that has already come.
        EXPECT_FALSE(indicatorRunning());
    }
}

TEST_F(ServerList, TheUpdateAlertsConfirmOpensTheGameDownload) {
    answer(1, config({{"gameVersion",
                       object({{"androidisForcedUpdate", quoted("1")}, {"androidversion", quoted("2.0")}})}}));
    // Called after the answer has been dealt with, so that only what the button does is recorded.
    answerShell();
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    EXPECT_EQ(ShellRecorder::callsOf("downloadgame").size(), 1u);
    EXPECT_EQ(ShellRecorder::callsOf("downloadgame")[0].line, "downloadgame(\"http://127.0.0.1/download\")");

    answer(1, config({{"gameVersion",
                       object({{"androidisForcedUpdate", quoted("0")}, {"androidversion", quoted("2.0")}})}}));
    answerShell();
    // The optional update can be declined, and then no download may start.
    CustomAlertLayer::sharedInstance()->BtnCancelAction(nullptr);
    EXPECT_TRUE(ShellRecorder::callsOf("downloadgame").empty());
}

TEST_F(ServerList, VersionsCompareNumericallyComponentByComponent) {
    struct Case {
        const char* published;
        const char* app;
        bool asks;
    };
    // A text comparison would put "1.10" before "1.9"; here 10 is compared with 9 and the update
    // is asked for. A part that is absent or has no digits counts as 0, so "1.9.0" equals "1.9"; a
    // leading zero or a trailing letter changes nothing. The last pair is too big for a 64-bit
    // integer, so the parts cannot simply be converted to one.
    const Case cases[] = {
        {"1.10", "1.9", true},
        {"1.9", "1.10", false},
        {"1.9", "1.9", false},
        {"1.9.0", "1.9", false},
        {"1.9", "1.9.0", false},
        {"1.9.1", "1.9", true},
        {"2", "1.9.9", true},
        {"1.09", "1.9", false},
        {"1.9b", "1.9a", false},
        {"x", "0", false},
        {"", "0.1", false},
        {"0.1", "", true},
        {"100000000000000000000.1", "99999999999999999999.9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.published) + " against " + c.app);
        // The app's own version comes from the shell, so it is set before the answer that is
        // compared with it.
        ShellRecorder::answer("getAppVersionName", c.app);
        module()->InitModule();
        // The update is marked as forced, but the alert still has to wait for a newer version; it
        // is the sign that the comparison said yes.
        answer(1, config({{"gameVersion", object({{"androidisForcedUpdate", quoted("1")},
                                                  {"androidversion", quoted(c.published)}})}}));
        EXPECT_EQ(alertText() == "游戏版本过低,请下载最新版本", c.asks);
        // There is no instance when no alert was raised, which is what the cases without an update
        // expect.
        if (CustomAlertLayer::sharedInstance()) CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);
    }
}

TEST_F(ServerList, TheStoreChannelChoosesTheKeysOfTheVersionParts) {
    // Both sets of keys stand in one answer and say opposite things: the android ones force an
    // update to 3.0, the plain ones name 1.0 and ask for none. The alert therefore shows which set
    // was read.
    const std::string game = object({{"androidisForcedUpdate", quoted("1")},
                                     {"androidversion", quoted("3.0")},
                                     {"isForcedUpdate", quoted("0")},
                                     {"version", quoted("1.0")}});
    // Address and version differ between the sets as well, so 4 and 2 can only come from the
    // android keys, 5 and 3 only from the plain ones.
    const std::string update = object({{"androidurl", quoted("http://a.test/")},
                                       {"androidversion", quoted("4.2")},
                                       {"url", quoted("http://plain.test/")},
                                       {"version", quoted("5.3")}});
    answer(1, config({{"gameVersion", game}, {"updateVersion", update}}));
    EXPECT_TRUE(log.hasLine("11111111markettype = 509"));
    EXPECT_EQ(alertText(), "游戏版本过低,请下载最新版本");
    EXPECT_EQ(module()->getUpdateResourceUrl(), "http://a.test/");
    EXPECT_EQ(module()->getRemoteUpdateVersion(), 4);
    EXPECT_EQ(module()->getRemoteUpdateVersionPoint(), 2);
    CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);

    // A channel outside the table reads the plain keys.
    launch(519);
    answerShell();
    module()->InitModule();
    layer->calls.clear();
    answer(1, config({{"gameVersion", game}, {"updateVersion", update}}));
    EXPECT_TRUE(log.hasLine("11111111markettype = 519"));
    EXPECT_EQ(alertText(), "<no alert>");
    EXPECT_EQ(layer->calls, std::vector<std::string>{"pressLogin"});
    EXPECT_EQ(module()->getUpdateResourceUrl(), "http://plain.test/");
    // The address is passed on to the market data too, and both places must agree.
    EXPECT_EQ(MarketConfigData::GetSharedInstance()->getResourceUpdateUrl(), "http://plain.test/");
    EXPECT_EQ(module()->getRemoteUpdateVersion(), 5);
    EXPECT_EQ(module()->getRemoteUpdateVersionPoint(), 3);
}

TEST_F(ServerList, TheUpdateVersionIsReadAsVersionAndPoint) {
    struct Case {
        const char* text;
        int version;
        int point;
        bool malformed; // a point that is not one digit asks for no update (0.0)
    };
    // A text with no point gives 0.1 and is not malformed, so "3" does not become 3.0. With a
    // point, the part after it must be a single digit: "2.7.5" gives 2 and 7 and ignores the rest,
    // while "2.10" and "2.07" give 0.0.
    const Case cases[] = {
        {"3", 0, 1, false},         {"2.7", 2, 7, false},   {"2.7.5", 2, 7, false},
        {"", 0, 1, false},          {"0.9", 0, 9, false},   {"2147483647.9", INT_MAX, 9, false},
        {"x.y", 0, 0, true},        {"2.10", 0, 0, true},   {"2.07", 0, 0, true},
        {"2.", 0, 0, true},         {"2.-1", 0, 0, true},   {"2147483647.2147483647", 0, 0, true},
        {"1.99.3", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.clear();
        // No case expects 7 for both numbers, so a version that was never set cannot pass
        // unnoticed.
        module()->setRemoteUpdate("", 7, 7);
        answer(0, config({{"updateVersion",
                           object({{"androidurl", quoted("http://u.test/")}, {"androidversion", quoted(c.text)}})}}));
        EXPECT_EQ(module()->getRemoteUpdateVersion(), c.version);
        EXPECT_EQ(module()->getRemoteUpdateVersionPoint(), c.point);
        EXPECT_TRUE(log.hasLine(std::string("================更新包下载地址=http://u.test/=====资源版本号=") + c.text));
        // Compared with the flag, so the line must appear for a malformed version and must be
        // absent for a good one.
        EXPECT_EQ(log.hasLine(std::string("LoginNetModule: the update version ") + c.text +
                              " is malformed (its point is not one digit); no update is asked for"),
                  c.malformed);
    }
}

// A huge address (or version) from the web goes into the log as its size and a short prefix.
TEST_F(ServerList, TheUpdateAddressIsLoggedAsItsSizeAndAPrefix) {
    const std::string url = "http://u.test/" + std::string(100000, 'a');
    answer(0, config({{"updateVersion", object({{"androidurl", quoted(url)}, {"androidversion", quoted("2.1")}})}}));
    // Only the log is shortened; the address itself is kept whole.
    EXPECT_EQ(module()->getUpdateResourceUrl(), url);
    EXPECT_TRUE(log.hasLine("================更新包下载地址=" + url.substr(0, 96) + "...(100014 bytes)=====资源版本号=2.1"))
        << log.dump().substr(0, 2000);
    // Bounds the log as a whole, so the long address cannot slip in through some other line.
    EXPECT_LT(log.dump().size(), 4000u);
}

TEST_F(ServerList, TheListIsKeptAndTheLastUsedServerWinsOverTheNameMatch) {
    // The chosen server is "Two" by name; the saved last key names "One". The test holds the record across the
    // frames that drain the autorelease pool.
    engine::RefPtr<engine::Dictionary> two(serverOne());
    // Only the name is changed: id and host are still those of server One. A match with the list's
    // second entry can therefore rest on nothing but the name.
    two->setObject(engine::String::create("Two"), "Name");
    module()->SelectServer(two.get());
    loginInfo()->setObject(engine::String::create("1--10.0.0.1"), "lastKey");

    answer(0, object({{"serverList", twoServers()}}));
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "One");
    // The global host and web name must follow the chosen server, not only the record.
    EXPECT_EQ(LOGIN_HOSTNAME, "10.0.0.1");
    EXPECT_EQ(LOGIN_WEBNAME, "w.One");
    EXPECT_EQ(GameRecordModule::SharedIntance()->GetServerCount(), 2);
    engine::Dictionary* written = engine::dictionaryWithContentsOfFile(assets.writable() + "ServerList.plist");
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->get<engine::Dictionary>("server1")->valueForKey("Ip")->str(), "10.0.0.2");

    // With kind 3 the last-used server is not searched: the name match stands.
    module()->SelectServer(two.get());
    answer(3, object({{"serverList", twoServers()}}));
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "Two");
    EXPECT_EQ(LOGIN_HOSTNAME, "10.0.0.2");

    // A key of a server no longer listed changes nothing; the name match stays.
    loginInfo()->setObject(engine::String::create("9--10.0.0.9"), "lastKey");
    module()->SelectServer(two.get());
    answer(0, object({{"serverList", twoServers()}}));
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "Two");

    // A key whose id does not match its host's entry is no match either.
    loginInfo()->setObject(engine::String::create("2--10.0.0.1"), "lastKey");
    answer(0, object({{"serverList", twoServers()}}));
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "Two");
}

TEST_F(ServerList, TheAnnouncementsWindowCountsOnlyWhenNowIsInsideIt) {
    struct Case {
        const char* what;
        const char* isMaintain;
        const char* start;
        const char* end;
        bool inMaintenance;
        int seconds;
    };
    // Both ends are excluded: a window that starts or ends exactly at the server time does not
    // count. One second inside at either end does, and the seconds left run from the server time
    // to the end, here 1.
    const Case cases[] = {
        {"inside", "1", "2024-05-01 11:59:59", "2024-05-01 12:00:01", true, 1},
        {"starting now", "1", kServerTime, "2024-05-01 13:00:00", false, 0},
        {"ending now", "1", "2024-05-01 11:00:00", kServerTime, false, 0},
        {"ended", "1", "2024-05-01 10:00:00", "2024-05-01 11:00:00", false, 0},
        {"not announced", "0", "2024-05-01 11:00:00", "2024-05-01 13:00:00", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed because an answer with "isMaintain" 0 leaves the flag as it finds it, so the last
        // case would otherwise depend on the earlier ones.
        module()->setIsMainTain(false);
        // A notice left from an earlier case would be taken for one raised by this answer.
        if (LoginMaintainView* open = notice()) open->removeFromParent();
        layer->calls.clear();
        answer(1, config({{"announcement", announcement(c.isMaintain, c.start, c.end)}}));
        EXPECT_EQ(module()->IsMaintain(), c.inMaintenance);
        EXPECT_EQ(notice() != nullptr, c.inMaintenance);
        if (c.inMaintenance) {
            // Kind 0 marks the notice for all servers; a single server's notice has kind 3.
            EXPECT_EQ(notice()->getKind(), 0);
            EXPECT_EQ(notice()->getSeconds(), c.seconds);
            EXPECT_EQ(notice()->getMessage(), "all servers rest");
            EXPECT_EQ(notice()->getZOrder(), LoginNetModule::kMaintainZ);
            EXPECT_EQ(layer->calls, std::vector<std::string>{"CheckVersionSuccess"});
        } else {
            EXPECT_EQ(layer->calls, std::vector<std::string>{"pressLogin"});
        }
    }
    // An announced window keeps a flag set by an earlier answer only while "isMaintain" is not 1.
    module()->setIsMainTain(true);
    answer(1, config({{"announcement", announcement("0", "", "")}}));
    EXPECT_TRUE(module()->IsMaintain());
    answer(1, config({{"announcement", announcement("1", "2024-05-01 10:00:00", "2024-05-01 11:00:00")}}));
    EXPECT_FALSE(module()->IsMaintain());
}

TEST_F(ServerList, AServerInItsOwnMaintenanceIsRefusedAndRefreshedWithKindThree) {
    // The record's own window runs from 11:00:00 to 12:30:00 with the server time at 12:00:00, so
    // the server is resting now.
    engine::Dictionary* resting = serverOne();
    resting->setObject(engine::String::create("1"), "isMaintain");
    resting->setObject(engine::String::create("server rests"), "message");
    resting->setObject(engine::String::create("2024-05-01 11:00:00"), "startTime");
    resting->setObject(engine::String::create("2024-05-01 12:30:00"), "endTime");
    resting->setObject(engine::String::create(kServerTime), "serverTime");

    // This answer ends the window at 12:20:00 instead of 12:30:00, which lets the test tell the
    // fresh data from the old. It is laid down first because IsServerAllRight sends the refresh
    // request itself.
    http->answer(url(), object({{"serverList",
                                 object({{"server0", serverEntry("1", "One", "10.0.0.1", "8000", "1",
                                                                 "2024-05-01 11:00:00", "2024-05-01 12:20:00")}})}}));
    module()->SelectServer(resting);
    // Refusing does three things at once, checked below: it shows the notice, starts the indicator
    // and sends one request.
    EXPECT_FALSE(module()->IsServerAllRight(resting));
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->getKind(), 3);
    EXPECT_EQ(notice()->getMessage(), "server rests");
    EXPECT_TRUE(indicatorRunning());
    EXPECT_EQ(http->requestedUrls().size(), 1u);

    // The refresh answers with the server's fresh window: the seconds left come from it.
    driver.frames(3);
    EXPECT_FALSE(indicatorRunning());
    EXPECT_EQ(notice()->getKind(), 3);
    // From 12:00:00 to 12:20:00 are 1200 seconds; the window of the old record would give 1800.
    EXPECT_EQ(notice()->getSeconds(), 20 * 60);
    EXPECT_EQ(notice()->getMessage(), "server works");
    EXPECT_FALSE(module()->isServerUsable());
    // The refresh only renews the notice; it neither logs in nor opens the server list.
    EXPECT_TRUE(layer->calls.empty());

    // A window that has not begun (serverTime not after startTime) lets the login go on.
    resting->setObject(engine::String::create(kServerTime), "startTime");
    // "isMaintain" is still 1 here, so the flag alone does not refuse a server.
    EXPECT_TRUE(module()->IsServerAllRight(resting));
    resting->setObject(engine::String::create("0"), "isMaintain");
    EXPECT_TRUE(module()->IsServerAllRight(resting));
}

TEST_F(ServerList, CheckingTheVersionAsksOnlyUntilAnAnswerPassed) {
    http->answer(url(), listOnly());
    // False tells the caller to wait: the login goes on later, through the call on the layer.
    EXPECT_FALSE(module()->checkVersion());
    EXPECT_TRUE(indicatorRunning());
    EXPECT_EQ(indicatorText(), "检查游戏版本");
    driver.frames(3);
    EXPECT_EQ(layer->calls, std::vector<std::string>{"pressLogin"});
    EXPECT_TRUE(module()->checkVersion());
    EXPECT_TRUE(module()->CheckServerList());
    // Both checks above were answered from the passed one without a second request.
    EXPECT_EQ(http->requestedUrls().size(), 1u);

    // After InitModule the check no longer counts as passed, so the next call asks again.
    // CheckServerList then leads to showHostsView, where checkVersion led to pressLogin.
    module()->InitModule();
    EXPECT_FALSE(module()->CheckServerList());
    driver.frames(3);
    EXPECT_EQ(layer->calls, (std::vector<std::string>{"pressLogin", "showHostsView"}));
}

// An answer that names no server to log in to fails the check as a failed request does, and nothing of it is
// applied: the saved list, the chosen server and the update address stay.
TEST_F(ServerList, AnAnswerWithoutAUsableServerAsksToTryAgainAndChangesNothing) {
    // A new address and version that must not be applied. This part alone does not rescue a failed
    // check, unlike a newer game version or a running maintenance.
    const std::string update =
        object({{"updateVersion", object({{"androidurl", quoted("http://new.test/")}, {"androidversion", quoted("9.9")}})}});
    // An empty list text leaves the member out altogether, while "{}" sends a list with nothing in
    // it; both have to fail.
    auto withUpdate = [&update](const std::string& list) {
        std::string text = update;
        if (!list.empty()) text.insert(text.size() - 1, ",\"serverList\":" + list);
        return text;
    };
    auto one = [](const std::string& entry) { return object({{"server0", entry}}); };
    const struct {
        const char* what;
        // Empty is a mark for the error status case, which makes up its body below.
        std::string body;
    } cases[] = {
        {"no server list", withUpdate("")},
        {"an empty server list", withUpdate("{}")},
        {"a server list that is no object", withUpdate(quoted("One"))},
        {"an entry that is no object", withUpdate(one(quoted("10.0.0.5")))},
        {"an entry without a host", withUpdate(one(object({{"ID", quoted("5")}, {"Name", quoted("Five")}, {"Port", quoted("8000")}})))},
        {"an entry with an empty host", withUpdate(one(serverEntry("5", "Five", "")))},
        {"an entry without a port", withUpdate(one(object({{"ID", quoted("5")}, {"Name", quoted("Five")}, {"Ip", quoted("10.0.0.5")}})))},
        {"port 0", withUpdate(one(serverEntry("5", "Five", "10.0.0.5", "0")))},
        {"port 65536", withUpdate(one(serverEntry("5", "Five", "10.0.0.5", "65536")))},
        {"a negative port", withUpdate(one(serverEntry("5", "Five", "10.0.0.5", "-80")))},
        {"a port that is no number", withUpdate(one(serverEntry("5", "Five", "10.0.0.5", "http")))},
        {"only unusable entries", withUpdate(object({{"server0", serverEntry("5", "Five", "", "8000")},
                                                      {"server1", serverEntry("6", "Six", "10.0.0.6", "99999")}}))},
        {"an error status with a good body", ""},
    };
    // A good answer comes first, so there is a saved list for the failing ones to leave alone.
    answer(0, listOnly());
    // Neither the values of the good answer nor those of the bad ones, so any write to them would
    // show.
    module()->setRemoteUpdate("http://old.test/", 1, 2);
    const std::string saved = TempDir::read(assets.writable() + "ServerList.plist");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        module()->InitModule();
        layer->calls.clear();
        // Chosen anew for each case, and not the first entry, so a fall back to the start of the
        // list would be noticed.
        module()->SelectServer(GameRecordModule::SharedIntance()->GetServerInfoByIndex(1));
        if (c.body.empty())
            http->answer(url(), config({}), 500);
        else
            http->answer(url(), c.body);
        module()->checkVersion();
        driver.frames(3);
        EXPECT_EQ(alertText(), "版本检查失败,请重试");
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->closeButtonCallBack(nullptr);
        EXPECT_FALSE(module()->isVersionChecked());
        EXPECT_TRUE(layer->calls.empty());
        EXPECT_FALSE(indicatorRunning());
        // Compared as file text, so even a rewrite with other contents but the same number of
        // servers is caught.
        EXPECT_EQ(TempDir::read(assets.writable() + "ServerList.plist"), saved);
        EXPECT_EQ(GameRecordModule::SharedIntance()->GetServerCount(), 2);
        EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "Two");
        EXPECT_EQ(module()->getUpdateResourceUrl(), "http://old.test/");
        EXPECT_EQ(module()->getRemoteUpdateVersion(), 1);
    }
}

// An update or a maintenance announced with no usable server applies the rest of the answer, but keeps the saved
// list and the chosen server.
TEST_F(ServerList, AMaintenanceWithoutAUsableServerIsShownAndTheSavedListStays) {
    answer(0, listOnly());
    const std::string saved = TempDir::read(assets.writable() + "ServerList.plist");
    module()->SelectServer(GameRecordModule::SharedIntance()->GetServerInfoByIndex(1));
    module()->setIsMainTain(false);
    layer->calls.clear();
    // The one entry has no host, so the list cannot be used, but the running maintenance lets the
    // answer count. That is why the update address beside it is applied here, though it is not in
    // the test above.
    answer(1, object({{"updateVersion",
                       object({{"androidurl", quoted("http://new.test/")}, {"androidversion", quoted("2.7")}})},
                      {"announcement", announcement("1", "2024-05-01 11:59:50", "2024-05-01 12:01:40")},
                      {"serverList", object({{"server0", serverEntry("5", "Five", "")}})}}));
    EXPECT_EQ(alertText(), "<no alert>");
    EXPECT_EQ(layer->calls, std::vector<std::string>{"CheckVersionSuccess"});
    EXPECT_TRUE(module()->IsMaintain());
    ASSERT_NE(notice(), nullptr);
    // From 12:00:00 to the end of the window at 12:01:40.
    EXPECT_EQ(notice()->getSeconds(), 100);
    EXPECT_EQ(notice()->getMessage(), "all servers rest");
    EXPECT_EQ(module()->getUpdateResourceUrl(), "http://new.test/");
    EXPECT_EQ(module()->getRemoteUpdateVersion(), 2);
    EXPECT_EQ(TempDir::read(assets.writable() + "ServerList.plist"), saved);
    EXPECT_EQ(GameRecordModule::SharedIntance()->GetServerCount(), 2);
    // The choice stays on the saved server, since the answer offers none to match it with.
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "Two");
}

// Unusable entries are left out of a list that has usable ones; the rest keep their order, numbered again.
TEST_F(ServerList, UnusableEntriesAreLeftOutOfTheKeptList) {
    // The first entry fails by its empty host and the third by port 70000. Ports 1 and 65535 are
    // the ends of the accepted range and both stay.
    answer(2, object({{"serverList", object({{"server0", serverEntry("1", "One", "", "8000")},
                                             {"server1", serverEntry("2", "Two", "10.0.0.2", "1")},
                                             {"server2", serverEntry("3", "Three", "10.0.0.3", "70000")},
                                             {"server3", serverEntry("4", "Four", "10.0.0.4", "65535")}})}}));
    EXPECT_EQ(alertText(), "<no alert>");
    EXPECT_EQ(layer->calls, std::vector<std::string>{"showHostsView"});
    GameRecordModule* records = GameRecordModule::SharedIntance();
    ASSERT_EQ(records->GetServerCount(), 2);
    EXPECT_EQ(records->GetServerInfoByIndex(0)->valueForKey("Name")->str(), "Two");
    EXPECT_EQ(records->GetServerInfoByIndex(1)->valueForKey("Name")->str(), "Four");
    engine::Dictionary* written = engine::dictionaryWithContentsOfFile(assets.writable() + "ServerList.plist");
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->count(), 2u);
    // "Four" came as server3 and is written as server1: the keys are numbered without gaps, so an
    // index up to the count finds an entry.
    EXPECT_EQ(written->get<engine::Dictionary>("server1")->valueForKey("Ip")->str(), "10.0.0.4");
    // The log names the key used in the answer, not the new number, so the entry can be found in
    // what the server sent.
    EXPECT_TRUE(log.hasLine("LoginNetModule: server list entry server0 has no usable host and port; it is left out"));
    EXPECT_TRUE(log.hasLine("LoginNetModule: server list entry server2 has no usable host and port; it is left out"));
}

TEST_F(ServerList, AFailedRequestAsksToTryAgain) {
    // Here no answer arrives at all, unlike the error status above, yet the player gets the same
    // alert and nothing is called on the layer.
    http->fail(url(), "refused");
    module()->RequestServerList(1);
    driver.frames(3);
    EXPECT_EQ(alertText(), "版本检查失败,请重试");
    EXPECT_FALSE(module()->isVersionChecked());
    EXPECT_TRUE(layer->calls.empty());
}

} // namespace
