// A login answer heard while the game is shown, from a real login into the city through the shell's socket: the
// automatic reconnect's answer (a merged server's two characters are read as a plain answer, so no role choice
// opens over the city), a second answer while the login module still waits for the platform answer, and a role
// chosen by a tap in the role choice such an answer opens over the city. The account's own player goes on in the
// city shown, with what it held; another player's login leaves the game for the login scene before the held
// player's data is forgotten (the city's screens go with their scene: in the sanitized tree no game second reads
// what was freed), and the login goes on from there into that player's city.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Menu.h"
#include "Engine/Scene.h"
#include "Engine/String.h"
#include "Engine/TableView.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/RC4Encrypt.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "Framework/NetworkOperation/CCURLRequestManager.h"
#include "Framework/NetworkOperation/NetworkOperationQueue.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/CombSvrLoginAccount.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/CmbSvrBtn.h"
#include "GameFramework/GameLayer/LoginLayer/CmbSvrSltView.h"
#include "GameFramework/GameLayer/LoginLayer/SingleSvrCell.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/CityStateAnswers.h"
#include "Tests/Support/FakeHttpTransport.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/ScriptedGameServer.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/ShellSocketThread.h"
#include "Tests/Support/TestWait.h"
#include "Tools/AssetBuilder/PlistValue.h"

using namespace testing_support;

namespace {

constexpr int kOwn = 501;
constexpr int kOther = 502;
const char kNow[] = "2026-12-26 10:00:00";

// A character of the account: its gateway and check code, and its former server on a merged one.
struct Character {
    int player;
    const char* host;
    int port;
    int checkCode;
    int server;
    const char* serverName;
};
const Character kOwnCharacter = {kOwn, "gw1", 9001, 41, 1, "Old One"};
const Character kOtherCharacter = {kOther, "gw2", 9002, 42, 2, "Old Two"};

const Character& characterOf(int player) {
    return player == kOwn ? kOwnCharacter : kOtherCharacter;
}

// The food each player's city holds, as the top bar shows it.
int foodOf(int player) {
    return 1000 + player;
}

// The plain login answer naming the character, or the merged form's record of it (with its former server).
void writeCharacter(CommandMessage& m, const Character& c, bool merged) {
    m.WriteByte(1);
    m.WriteInt(c.player);
    m.WriteString(c.host);
    m.WriteInt(c.port);
    m.WriteInt(c.checkCode);
    m.WriteString("");
    m.WriteString("");
    if (!merged) return;
    m.WriteInt(c.server);
    m.WriteString(c.serverName);
}

engine::Scene* running() {
    return engine::Director::shared()->getRunningScene();
}

class LoginInTheGame;

struct Road {
    const char* what;
    // From the city of kOwn, the answer (and the tap) that names `player`.
    void (*answer)(LoginInTheGame&);
    int player;
};

class LoginInTheGame : public GameSession, public ::testing::WithParamInterface<Road> {
public:
    // --- the roads ---
    // The connection is lost in the city; the reconnect's try reaches the login server and sends the login.
    void reconnect() {
        ShellRecorder::clear();
        ShellSocketThread::socketDisconnected();
        tick();
        tick();
        ASSERT_EQ(connects(), std::vector<std::string>{"connect(\"10.0.0.1\", 8000)"}) << "the reconnect's try";
        connected();
        ASSERT_EQ(lastSentName(), "4097/1");
        lastLoginBody = sentCommands().back().body;
        ShellRecorder::clear();
    }
    // The answer lists the account's characters, in this order.
    void answerMerged(const std::vector<Character>& characters) {
        deliver(4097, 2, [&](CommandMessage& m) {
            for (const Character& c : characters)
                writeCharacter(m, c, true);
        });
        tick();
    }
    // The reconnect's login answered by a merged server: its answer is read as a plain one.
    void reconnectAnsweredByMerged(const std::vector<Character>& characters) {
        ASSERT_NO_FATAL_FAILURE(reconnect());
        answerMerged(characters);
        EXPECT_FALSE(roleChoiceShown()) << "no role choice over the city";
    }
    void answerPlain(const Character& c) {
        deliver(4097, 2, [&](CommandMessage& m) { writeCharacter(m, c, false); });
        tick();
    }
    // The login module still listens in the city: the platform and version answer has not come.
    void expectLoginModuleListening() {
        bool listening = false;
        for (CmdHandleDelegate* listed : SocketManage::Instance()->getDelegates())
            listening = listening || listed == LoginNetModule::getSharedInstance();
        ASSERT_TRUE(listening);
    }
    // A merged answer heard in the city opens the role choice over it; the character's button is tapped.
    void chooseByTap(const Character& chosen) {
        expectLoginModuleListening();
        answerMerged({kOwnCharacter, kOtherCharacter});
        auto* choice = dynamic_cast<CmbSvrSltView*>(running()->getChildByTag(kTagCmbSvrSltView));
        ASSERT_NE(choice, nullptr) << "the role choice opens over the city";
        driver->runFor(0.4);
        auto* cell = dynamic_cast<SingleSvrCell*>(choice->getTable()->cellAtIndex(0));
        ASSERT_NE(cell, nullptr);
        CmbSvrBtn* button = nullptr;
        for (unsigned int i = 0; i < cell->getMenu()->getChildrenCount(); ++i) {
            auto* shown = cell->getMenu()->getChildren()->at<CmbSvrBtn>(i);
            if (shown && shown->getCmbSvrAccount()->playerId == chosen.player) button = shown;
        }
        ASSERT_NE(button, nullptr);
        ShellRecorder::clear();
        driver->tap(screen_test::centreOf(button));
    }
    static bool roleChoiceShown() { return running() && running()->getChildByTag(kTagCmbSvrSltView); }

protected:
    void SetUp() override {
        GameSession::SetUp();
        installConfigArchive();
        // The login screen's server list finds no server; the city's announcements come from the web host.
        http = FakeHttpTransport::install();
        assets->writeWritable(WizardSaveFile::fileName(), guideDone());
        for (const char* frame : {"button.png", "button2.png", "close.png", "close2.png"})
            screen_test::addFrame(frame, 60, 25);
        screen_test::addFrame("g_popupv.png", 340, 220);
        server.on(4104, 1, 2, [](const SentCommand& request, CommandMessage& m) {
            writeCitySnapshot(m, kNow,
                              {{5230, 1}, {5001, static_cast<float>(foodOf(static_cast<int>(request.target)))}});
        });
        server.on(4114, 20, 21, [](const SentCommand& request, CommandMessage& m) {
            writeProfileAnswer(request, m, kOwn, 37, 142, 7, 12);
        });
        enterCity(kOwnCharacter);
    }
    void TearDown() override {
        NetworkOperationQueue* queue = CCURLRequestManager::SharedInstance()->getQueue();
        EXPECT_TRUE(waitUntil([queue] { return queue->runningCount() + queue->waitingCount() == 0; },
                              [this] { driver->frame(0.1); }));
        engine::HttpClient::getInstance()->setTransport(nullptr);
        GameSession::TearDown();
        LOGIN_HOSTNAME.clear();
        LOGIN_PORT = 0;
        LOGIN_WEBNAME.clear();
    }

    static assetbuilder::PlistValue guideDone() {
        assetbuilder::PlistValue record = assetbuilder::PlistValue::dictionary();
        for (int step = 0; step < 43; ++step)
            record.set(std::to_string(step), assetbuilder::PlistValue::string("1"));
        return record;
    }
    engine::Dictionary* serverOne() {
        engine::Dictionary* server = engine::Dictionary::create();
        const std::pair<const char*, std::string> entries[] = {
            {"ID", "1"},
            {"Name", "One"},
            {"Ip", "10.0.0.1"},
            {"Port", "8000"},
            {"Web", "127.0.0.1:" + std::to_string(web.port()) + "/files"},
            {"Status", "0"}};
        for (const auto& entry : entries)
            server->setObject(engine::String::create(entry.second), entry.first);
        return server;
    }

    // The e-mail login of the account through the login server and the character's gateway, into its city.
    void enterCity(const Character& c) {
        LoginNetModule* login = LoginNetModule::getSharedInstance();
        ASSERT_TRUE(login->SelectServer(serverOne()));
        login->ClickLogin("a@b.c", "pw", 3);
        connected();
        ASSERT_EQ(lastSentName(), "4097/1");
        answerPlain(c);
        ASSERT_NO_FATAL_FAILURE(passGatewayIntoCity(c));
        // The login screen the passed check put up asked for the server list, which finds none here: its alert
        // came over the city, and the player taps it away.
        driver->frames(3);
        ASSERT_EQ(alertText(), "版本检查失败,请重试");
        driver->runFor(0.3);
        driver->tap(screen_test::centreOf(CustomAlertLayer::sharedInstance()->getConfirmButton()));
        ASSERT_TRUE(waitUntil([] { return alertText().empty(); }, [this] { driver->frame(1.0 / 15); }));
    }
    // The gateway's connection sends the character's check; the check passes and the city's state arrives.
    void passGatewayIntoCity(const Character& c) {
        ShellRecorder::clear();
        connected();
        const std::vector<SentCommand> sent = sentCommands();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().name(), "4100/1");
        EXPECT_EQ(sent.back().body, bodyOf([&](CommandMessage& m) {
                      m.WriteInt(c.player);
                      m.WriteInt(c.checkCode);
                  }));
        deliver(4100, 2, [](CommandMessage& m) { m.WriteUByte(1); });
        tick();
        exchange();
        ASSERT_TRUE(CGamePlayer::GetInstance()->IsGameSceneShown());
        driver->frame(0);
        ASSERT_NE(cityMainView(), nullptr);
        bool cityAsked = false;
        for (const SentCommand& request : server.requests())
            cityAsked = cityAsked || (request.name() == "4104/1" && request.target == static_cast<unsigned>(c.player));
        EXPECT_TRUE(cityAsked) << "the city of " << c.player;
    }
    // Lets the server answer and runs dispatch ticks until nothing is queued.
    void exchange() {
        for (int round = 0; round < 3; ++round) {
            server.serve();
            for (int i = 0; i < 20 && SocketManage::Instance()->cmdVectorSize() > 0; ++i)
                tick();
            tick();
        }
    }
    void connected() {
        ShellSocketThread::socketConnected();
        tick();
    }
    static std::vector<std::string> connects() {
        std::vector<std::string> lines;
        for (const std::string& line : ShellRecorder::lines())
            if (line.rfind("connect(", 0) == 0) lines.push_back(line);
        return lines;
    }
    static std::string lastSentName() {
        const std::vector<SentCommand> sent = sentCommands();
        return sent.empty() ? "" : sent.back().name();
    }
    // The city's main screen of the running scene, when the running scene is the city.
    static ccGameMainView* cityMainView() {
        engine::Scene* scene = running();
        if (!scene || !dynamic_cast<CityMapLayer*>(scene->getChildByTag(0))) return nullptr;
        return dynamic_cast<ccGameMainView*>(scene->getChildByTag(kTagccGameMainView));
    }
    static std::string foodShown() {
        ccGameMainView* city = cityMainView();
        return city ? city->getUpView()->getFoodLabel()->getString() : "<no city>";
    }
    static bool atLoginScene() { return running() && running()->getChildByTag(kTagLoginManageScene); }
    // The busy indicator runs in the running scene.
    static bool busyShown() {
        CustomIndicator* busy = CustomIndicator::sharedInstance();
        return busy->getIndicator() && busy->getIndicator()->isRunningIndicator() &&
               busy->getIndicator()->getParent() == running();
    }
    static GeneralDataManage* hub() { return GeneralDataManage::GetIntance(); }

    std::shared_ptr<FakeHttpTransport> http;
    // The body of the login request of the reconnect's last try.
    std::vector<unsigned char> lastLoginBody;
    HttpTestServer web;
    ScriptedGameServer server;
};

TEST_P(LoginInTheGame, AnotherPlayersLoginLeavesTheGameBeforeItsDataIsForgotten) {
    const Road& road = GetParam();
    SCOPED_TRACE(road.what);
    const Character& named = characterOf(road.player);
    const bool another = road.player != kOwn;
    ASSERT_EQ(foodShown(), std::to_string(foodOf(kOwn)));
    ASSERT_NE(hub()->GetPlayerInfoDataPointer()->GetPlayInfo(kOwn), nullptr);

    road.answer(*this);
    if (HasFatalFailure()) return;
    EXPECT_EQ(atLoginScene(), another) << "the game is left for the login scene";
    EXPECT_EQ(cityMainView() != nullptr, !another) << "the city stays for the own player";
    EXPECT_EQ(hub()->GetPlayID(), road.player);
    EXPECT_EQ(hub()->GetPlayerInfoDataPointer()->GetPlayInfo(kOwn) != nullptr, !another)
        << "the held player's data is forgotten for another player only";
    EXPECT_EQ(connects(), std::vector<std::string>{"connect(\"" + std::string(named.host) + "\", " +
                                                   std::to_string(named.port) + ")"})
        << "the login goes on at the character's gateway";
    EXPECT_TRUE(busyShown()) << "the login's busy indicator runs in the scene shown";

    // Game seconds pass: the screens shown read their own data (the sanitized tree sees any read of freed memory).
    driver->runFor(3, 0.5);
    EXPECT_EQ(atLoginScene(), another);
    if (!another) {
        EXPECT_EQ(foodShown(), std::to_string(foodOf(kOwn)));
    }
    EXPECT_FALSE(roleChoiceShown());

    // The login goes on into the named player's city.
    ASSERT_NO_FATAL_FAILURE(passGatewayIntoCity(named));
    EXPECT_EQ(hub()->GetPlayID(), road.player);
    EXPECT_EQ(foodShown(), std::to_string(foodOf(road.player)));
    EXPECT_EQ(hub()->GetPlayerInfoDataPointer()->GetPlayInfo(kOwn) != nullptr, !another);

    // The account logging in was kept through the login screen's set-up: the saved login names it, and a later
    // reconnect sends its credentials.
    engine::Dictionary* last =
        GameRecordModule::SharedIntance()->getGameSettings()->get<engine::Dictionary>("LastloginInfo");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->valueForKey("UserName")->str(), "a@b.c");
    ASSERT_NO_FATAL_FAILURE(reconnect());
    char* wire = RC4Encrypt::Encrypt("pw");
    const std::string sealed = wire ? wire : "";
    delete[] wire;
    EXPECT_EQ(lastLoginBody, bodyOf([&](CommandMessage& m) {
                  m.WriteShort(3);
                  m.WriteInt(0);
                  m.WriteString("a@b.c");
                  m.WriteString(sealed.c_str());
              }));
}

const Road kRoads[] = {
    {"a reconnect answered by a merged server with the other character first",
     [](LoginInTheGame& t) {
         t.reconnectAnsweredByMerged({kOtherCharacter, kOwnCharacter});
     },
     kOther},
    {"a reconnect answered by a merged server with the own character first",
     [](LoginInTheGame& t) {
         t.reconnectAnsweredByMerged({kOwnCharacter, kOtherCharacter});
     },
     kOwn},
    {"a reconnect answered by a plain answer naming another player",
     [](LoginInTheGame& t) {
         ASSERT_NO_FATAL_FAILURE(t.reconnect());
         t.answerPlain(kOtherCharacter);
     },
     kOther},
    {"a second answer naming another player while the platform answer is awaited",
     [](LoginInTheGame& t) {
         ASSERT_NO_FATAL_FAILURE(t.expectLoginModuleListening());
         ShellRecorder::clear();
         t.answerPlain(kOtherCharacter);
     },
     kOther},
    {"the other character tapped in a role choice opened over the city",
     [](LoginInTheGame& t) { t.chooseByTap(kOtherCharacter); }, kOther},
    {"the own character tapped in a role choice opened over the city",
     [](LoginInTheGame& t) { t.chooseByTap(kOwnCharacter); }, kOwn},
};

INSTANTIATE_TEST_SUITE_P(Roads, LoginInTheGame, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return "Road" + std::to_string(info.index);
                         });

} // namespace
