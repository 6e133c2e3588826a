/*
 * Plays the shell and the servers against the login module and compares the recorded shell calls,
 * alerts and request bytes. A login sends 4097/1 to the login server, follows the gateway named in
 * the 4097/2 answer, sends the check 4100/1 there and, once that passes, enters the game and sends
 * 4097/13. A registration puts 4098/1 and its answer before the login on the same connection. The
 * tests share the module, the game settings and the shell record, so the exact lists expected
 * after answerShell hold what was recorded since that call. The last tests cover cut and random
 * answers and an update that runs between the check and the game.
 */
#include "Tests/GameFramework/GameClass/Modules/Login/LoginTestSupport.h"

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Framework/NetworkOperation/CCDownloadFiles.h"
#include "Tests/Support/HttpTestServer.h"
#include "Tests/Support/TestWait.h"
#include "Tools/AssetBuilder/ZipArchiveWriter.h"

using namespace login_test;

namespace {

class LoginRoad : public LoginFixture {};

TEST_F(LoginRoad, SelectingAServerSetsTheLoginServerAndRefusesAnEmptyOne) {
    ASSERT_TRUE(module()->SelectServer(serverOne()));
    EXPECT_EQ(LOGIN_HOSTNAME, "10.0.0.1");
    EXPECT_EQ(LOGIN_PORT, 8000);
    EXPECT_EQ(LOGIN_WEBNAME, "w.one");
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "One");

    // A refused choice, be it null or an empty dictionary, must leave the earlier one whole. Host
    // name and chosen server are therefore read again after both refusals.
    EXPECT_FALSE(module()->SelectServer(nullptr));
    EXPECT_FALSE(module()->SelectServer(engine::Dictionary::create()));
    EXPECT_EQ(LOGIN_HOSTNAME, "10.0.0.1");
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "One");
}

TEST_F(LoginRoad, MailLoginRunsFromTheLoginServerThroughTheGatewayIntoTheGame) {
    // 1-2. the server is chosen and the login pressed: busy indicator, a fresh connection to the login server
    module()->SelectServer(serverOne());
    answerShell();
    module()->ClickLogin("a@b.c", "pw", 3);
    EXPECT_TRUE(indicatorRunning());
    EXPECT_EQ(indicatorText(), "登录中,请稍等...");
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"DisconnectSocket()", "connect(\"10.0.0.1\", 8000)"}));
    // Asking for a connection doesn't count as having one: the flag stays at CONN_NONE, and the
    // login request goes out only after the shell reports the connection in the next step.
    EXPECT_EQ(SocketManage::Instance()->getConnFlag(), SocketManage::CONN_NONE);

    // 3. the login server's connection: the login request, byte for byte
    answerShell();
    connected();
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4097/1"});
    // The package is for group 4097, action 1 and target player 0. Its body is the login type 3 in
    // two bytes, a zero in four, the account name, and the password in its wire form rather than
    // as typed.
    EXPECT_EQ(sent()[0].package, requestPackage(4097, 1, 0, le16(3) + le32(0) + str("a@b.c") + str(wireForm("pw"))));
    EXPECT_TRUE(log.contains("登陆服务器连上"));

    // 4. the answer names the gateway: the login server is left for it
    answerShell();
    // Each value of this answer comes back later: 77 becomes the play id, gw and 9001 the next
    // connect, and 77 with 1234 the body of the gateway's check.
    answerLogin(77, "gw", 9001, 1234);
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"DisconnectSocket()", "connect(\"gw\", 9001)"}));
    EXPECT_EQ(GeneralDataManage::GetIntance()->GetPlayID(), 77);
    EXPECT_TRUE(indicatorRunning());

    // 5. the gateway's connection (a port other than the login port): the check
    answerShell();
    connected();
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4100/1"});
    EXPECT_EQ(sent()[0].package, requestPackage(4100, 1, 0, le32(77) + le32(1234)));

    // 6. the check passes: saved, updated, platform and version sent, the login screen is back
    answerShell();
    passCheck();
    EXPECT_EQ(loginInfo()->valueForKey("lastKey")->str(), "1--10.0.0.1");
    engine::Dictionary* entry = loginInfo()->get<engine::Dictionary>("1--10.0.0.1");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->valueForKey("Name")->str(), "One");
    EXPECT_EQ(settings()->valueForKey("lastLoginType")->str(), "3");
    engine::Dictionary* last = settings()->get<engine::Dictionary>("LastloginInfo");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->valueForKey("ID")->str(), "1");
    EXPECT_EQ(last->valueForKey("Ip")->str(), "10.0.0.1");
    EXPECT_EQ(last->valueForKey("UserName")->str(), "a@b.c");
    EXPECT_EQ(last->valueForKey("LoginType")->str(), "3");
    // Fresh settings: the start-up server id is 0.
    EXPECT_EQ(GameRecordModule::SharedIntance()->GetLastLoginPlayerID(3, 0, "10.0.0.1", "a@b.c"), 77);
    EXPECT_TRUE(log.contains("======客户端资源版本=0.0，服务器资源版本=0.0"));
    // No update was due: the game is entered (the controller asks for the city) before the platform and
    // version go out.
    EXPECT_TRUE(log.hasLine("LOGIN SUCCESS"));
    EXPECT_TRUE(CGamePlayer::GetInstance()->IsInGame());
    const std::vector<std::string> names = sentNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "4104/1");
    EXPECT_EQ(names.back(), "4097/13");
    // This request is addressed to player 77, whereas the login request and the check had target
    // 0. The body repeats the id, followed by 1 and the app version.
    EXPECT_EQ(lastSent(4097, 13).package, requestPackage(4097, 13, 77, le32(77) + le32(1) + str(kAppVersion)));
    EXPECT_GE(shellCalls("StopProgressBar"), 1);
    EXPECT_NE(dynamic_cast<LoginLayer*>(screen(LoginNetModule::kLoginLayerTag)), nullptr);
    EXPECT_EQ(screen(LoginNetModule::kLoginLayerTag)->getZOrder(), LoginNetModule::kLoginLayerZ);
}

TEST_F(LoginRoad, TheStartUpServerIdComesFromTheSavedLastKey) {
    engine::Dictionary* saved = serverOne();
    engine::Dictionary* logins = engine::Dictionary::create();
    logins->setObject(saved, "1--10.0.0.1");
    logins->setObject(engine::String::create("1--10.0.0.1"), "lastKey");
    settings()->setObject(logins, "loginInfo");
    module()->InitModule();
    EXPECT_EQ(module()->getStartServerId(), 1);
    EXPECT_EQ(LOGIN_HOSTNAME, "10.0.0.1");
    EXPECT_EQ(LOGIN_PORT, 8000);

    loginThroughGateway();
    // The player is recorded under the start-up server id, not under the id of the server chosen
    // for the login. The mail login above also chose server 1, but from fresh settings, and its
    // player is found under 0.
    EXPECT_EQ(GameRecordModule::SharedIntance()->GetLastLoginPlayerID(3, 1, "10.0.0.1", "a@b.c"), 77);
    EXPECT_EQ(module()->GetTXPackageHeader()->serverId, 1);
}

TEST_F(LoginRoad, TheLoginScreenIsNotAddedTwice) {
    LoginLayer* existing = LoginLayer::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(existing, 2, LoginNetModule::kLoginLayerTag);
    loginThroughGateway();
    EXPECT_EQ(screen(LoginNetModule::kLoginLayerTag), existing);
    // The lookup by tag yields a single layer, so a second login screen could stay hidden behind
    // the first. Counting the scene's children by type would reveal it.
    int loginScreens = 0;
    for (engine::Object* child : *scene->getChildren())
        if (dynamic_cast<LoginLayer*>(child)) ++loginScreens;
    EXPECT_EQ(loginScreens, 1) << driver.dump();
}

// A reason code sent behind the refused flag, and the alert text it must lead to. Logins and
// registrations read the codes differently: 2 is a wrong user name for a login and a system error
// for a registration.
struct RefusalCase {
    int code;
    const char* text;
};

TEST_F(LoginRoad, EveryRefusedLoginShowsTheAlertOfItsCode) {
    // Codes 2 to 9 are the known reasons. 0 and 200 lie outside them and must fall back to the
    // text that code 4 has.
    const RefusalCase cases[] = {
        {2, "用户名错误"},
        {3, "密码错误"},
        {4, "账号异常,请联系管理员."},
        {5, "您的账号被禁止登陆,请联系管理员."},
        {6, "创建账号失败,请联系管理员."},
        {7, "服务器维护中."},
        {8, "用户名已存在."},
        {9, "该服在线人数已达到上限."},
        {0, "账号异常,请联系管理员."},
        {200, "账号异常,请联系管理员."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Each code needs a login of its own, because a refusal disconnects the socket, as the
        // shell lines below show.
        loginAtLoginServer();
        answerShell();
        receive(4097, 2, [&](CommandMessage& m) {
            m.WriteByte(2);
            // 200 doesn't fit a signed char. Where char is signed it becomes -56, but the byte on
            // the wire is the same, and it must still reach the fallback text.
            m.WriteByte(static_cast<char>(c.code));
        });
        EXPECT_EQ(alertText(), c.text);
        EXPECT_FALSE(indicatorRunning());
        EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"StopProgressBar()", "DisconnectSocket()"}));
        // The alert is one shared instance, so it is closed before the next code is tried.
        CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);
    }
}

TEST_F(LoginRoad, ASuccessThatEndsBeforeItsGatewayIsRefusedInsteadOfFollowed) {
    loginAtLoginServer();
    answerShell();
    // The body stops after the host name: the success flag, player 77 and gw are there, but port
    // and check code are not.
    receive(4097, 2, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(77);
        m.WriteString("gw");
    });
    EXPECT_TRUE(connects().empty());
    EXPECT_EQ(alertText(), "账号异常,请联系管理员.");
    // The player id had arrived complete, yet it must not be taken over when the rest of the
    // answer is unusable.
    EXPECT_NE(GeneralDataManage::GetIntance()->GetPlayID(), 77);
    EXPECT_TRUE(log.contains("the login answer ends before its gateway"));
}

TEST_F(LoginRoad, ARegistrationIsFollowedByTheLoginOnTheSameConnection) {
    startRegistration();
    answerShell();
    connected();
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4098/1"});
    // The registration body is the login type, the account and the password's wire form. It lacks
    // the four-byte zero that the login request below carries between type and account.
    EXPECT_EQ(sent()[0].package, requestPackage(4098, 1, 0, le16(3) + str("new@b.c") + str(wireForm("pw2"))));

    answerShell();
    receive(4098, 2, [](CommandMessage& m) { m.WriteByte(1); });
    // A success flag alone triggers the login, with the account and password just registered. The
    // empty connect list below shows that the open connection is used again.
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4097/1"});
    EXPECT_EQ(sent()[0].package, requestPackage(4097, 1, 0, le16(3) + le32(0) + str("new@b.c") + str(wireForm("pw2"))));
    EXPECT_TRUE(connects().empty());
    EXPECT_TRUE(log.contains("正在注册..."));
}

TEST_F(LoginRoad, EveryRefusedRegistrationShowsItsAlertAndKeepsTheConnection) {
    const RefusalCase cases[] = {
        {1, "用户名已存在."},
        {8, "用户名已存在."},
        {9, "该服在线人数已达到上限。"},
        {2, "系统异常,请联系管理员。"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.code);
        startRegistration();
        connected();
        answerShell();
        receive(4098, 2, [&](CommandMessage& m) {
            // A refused registration is flagged with 0, while a refused login is flagged with 2.
            // The reason code follows in both.
            m.WriteByte(0);
            m.WriteByte(static_cast<char>(c.code));
        });
        EXPECT_EQ(alertText(), c.text);
        EXPECT_FALSE(indicatorRunning());
        // The list is exact: a refused login would also record DisconnectSocket() here.
        EXPECT_EQ(ShellRecorder::lines(), std::vector<std::string>{"StopProgressBar()"});
        CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);
    }
}

TEST_F(LoginRoad, AfterARegistrationAReconnectLogsIn) {
    // The login scene's screen is there, so entering the game builds no new one.
    GeneralLayerManager::getInstance()->AddLayerToCurScene(RecordingLoginLayer::attach(), 2,
                                                           LoginNetModule::kLoginLayerTag);
    registerThroughGateway();
    // The purpose decides what a new connection sends. If it stayed at registration, the reconnect
    // below would send 4098/1 for an account that already exists instead of 4097/1.
    EXPECT_EQ(module()->getConnectPurpose(), LoginNetModule::PURPOSE_LOGIN);

    answerShell();
    CAutoLoginModule::GetInstance()->StartAutoLogin();
    connected();
    EXPECT_EQ(sentNames(), std::vector<std::string>{"4097/1"});
}

TEST_F(LoginRoad, APlatformLoginSendsTheWireFormOfItsUserIdAsItsPassword) {
    // For this login type the second argument has no effect. Both strings in the request come from
    // the user id fb-1234, once as it is and once in wire form.
    loginAtLoginServer("fb-1234", "ignored name", 7);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4097/1"});
    EXPECT_EQ(sent()[0].package,
              requestPackage(4097, 1, 0, le16(7) + le32(0) + str("fb-1234") + str(wireForm("fb-1234"))));
    EXPECT_TRUE(log.hasLine("=================SetLoginInfoWithType,logintype=7"));
}

TEST_F(LoginRoad, TheLoginRequestCarriesPlayerIdZeroAlsoAfterALogin) {
    loginThroughGateway();
    answerShell();
    module()->ClickLogin("a@b.c", "pw", 3);
    connected();
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4097/1"});
    // The first login already made player 77 known, but a new login must not reuse that id,
    // neither as the target nor in the zero field of the body.
    EXPECT_EQ(sent()[0].target, 0u);
    EXPECT_EQ(sent()[0].package, requestPackage(4097, 1, 0, le16(3) + le32(0) + str("a@b.c") + str(wireForm("pw"))));
}

TEST_F(LoginRoad, AFailedCheckChangesNothing) {
    loginAtLoginServer();
    answerLogin();
    connected();
    answerShell();
    // A check byte of 0 means not passed. The module then makes no shell call and saves no server,
    // and the busy indicator started by the login goes on running.
    receive(4100, 2, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_TRUE(ShellRecorder::lines().empty());
    EXPECT_EQ(loginInfo()->objectForKey("lastKey"), nullptr);
    EXPECT_TRUE(indicatorRunning());
}

TEST_F(LoginRoad, OtherReportsAndOtherCommandsAreLeftAlone) {
    loginAtLoginServer();
    answerShell();
    // Four events that must cause neither a request nor a connect: a lost connection, a foreign
    // group, and two known groups with actions the module doesn't act on here. Matching the group
    // alone would not be enough, as 4097/4 and 4098/3 show.
    disconnected();
    receive(4104, 2, [](CommandMessage& m) { m.WriteByte(1); });
    receive(4097, 4, [](CommandMessage&) {});
    receive(4098, 3, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(connects().empty());
}

TEST_F(LoginRoad, TheReconnectLoginFlagReadsAMergedAnswerAsAPlainOne) {
    loginAtLoginServer();
    // The flag holds for one answer. It is set after the login request has gone out and is used up
    // by the next 4097/2.
    module()->SetReConnectLoginFlag(true);
    answerShell();
    // A record of the merged form: plain fields, then a server id and name.
    const auto mergedRecord = [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(88);
        m.WriteString("gw8");
        m.WriteInt(9008);
        m.WriteInt(5);
        m.WriteString("");
        m.WriteString("");
        m.WriteInt(3);
        m.WriteString("Three");
    };
    receive(4097, 2, mergedRecord);
    EXPECT_EQ(connects(), std::vector<std::string>{"connect(\"gw8\", 9008)"});
    EXPECT_EQ(screen(LoginNetModule::kRoleChoiceTag), nullptr);

    // The flag was cleared: the same answer is now a merged one.
    loginAtLoginServer();
    answerShell();
    receive(4097, 2, mergedRecord);
    // Even a merged answer with a single character opens the role choice, and no gateway is
    // contacted until a character is picked.
    EXPECT_TRUE(connects().empty());
    EXPECT_NE(screen(LoginNetModule::kRoleChoiceTag), nullptr);
}

TEST_F(LoginRoad, ThePlatformAnswerLeavesTheSocketManager) {
    module()->IntoDealNetCommand();
    receive(4097, 14, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_TRUE(log.hasLine("send platform success"));
    // The same answer again must leave the count at 1, because the module stopped listening after
    // the first. IntoDealNetCommand has to be called again before another answer can be heard.
    receive(4097, 14, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_EQ(log.count("send platform success"), 1);

    module()->IntoDealNetCommand();
    receive(4097, 14, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_TRUE(log.hasLine("send platform faild"));
}

TEST_F(LoginRoad, AReconnectAfterAGameAndANewLoginScreenStillSendsTheAccountsCredentials) {
    loginThroughGateway();
    ASSERT_NE(screen(LoginNetModule::kLoginLayerTag), nullptr);
    // In the game: the login screen is gone; the next completed login builds a new one.
    screen(LoginNetModule::kLoginLayerTag)->removeFromParent();

    // This reconnect goes the full way, from login server to gateway to passed check, because only
    // a completed login puts up the new login screen.
    CAutoLoginModule::GetInstance()->StartAutoLogin();
    connected();
    answerLogin();
    connected();
    passCheck();
    ASSERT_NE(dynamic_cast<LoginLayer*>(screen(LoginNetModule::kLoginLayerTag)), nullptr);
    // The account name must outlive the building of the new screen. If it were emptied there, this
    // login would still succeed but the next reconnect would have no credentials to send.
    EXPECT_EQ(module()->getStrUserName(), "a@b.c");

    // A second reconnect in the same run logs in with the same account.
    screen(LoginNetModule::kLoginLayerTag)->removeFromParent();
    answerShell();
    CAutoLoginModule::GetInstance()->StartAutoLogin();
    connected();
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4097/1"});
    EXPECT_EQ(sent()[0].package, requestPackage(4097, 1, 0, le16(3) + le32(0) + str("a@b.c") + str(wireForm("pw"))));
}

TEST_F(LoginRoad, AReconnectStillCountingWhenTheUpdateEndsDoesNotEnterTheGameAgain) {
    CAutoLoginModule::GetInstance()->StartAutoLogin();
    answerShell();
    // The update's end meets an automatic login that is still counting. It stops that login and
    // returns before the steps of entering the game, so neither a login screen nor a
    // StopProgressBar call appears.
    module()->UpdateResourceComplete();
    EXPECT_FALSE(CAutoLoginModule::GetInstance()->isAutoLogin());
    EXPECT_EQ(screen(LoginNetModule::kLoginLayerTag), nullptr);
    EXPECT_EQ(shellCalls("StopProgressBar"), 0);
}

TEST_F(LoginRoad, InitModuleReadsTheSavedStateAndForgetsTheAccount) {
    engine::Dictionary* saved = serverOne();
    // The remembered-password mark belongs to the server's own entry, while lastLoginType is
    // stored directly in the settings.
    saved->setObject(engine::String::create("1"), "SavePasswd");
    engine::Dictionary* logins = engine::Dictionary::create();
    logins->setObject(saved, "1--10.0.0.1");
    logins->setObject(engine::String::create("1--10.0.0.1"), "lastKey");
    settings()->setObject(logins, "loginInfo");
    settings()->setObject(engine::String::create("7"), "lastLoginType");
    // Account, type 3 and the registration purpose are set first so that their loss can be seen:
    // afterwards the name is empty, the purpose is login again, and the type is the saved 7.
    module()->SetLoginInfoWithType("a@b.c", "pw", 3);
    module()->SetRegisteInfoFlag();

    module()->InitModule();
    EXPECT_EQ(module()->GetLoginType(), 7);
    EXPECT_TRUE(module()->GetRememberPassword());
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "One");
    EXPECT_EQ(module()->getStrUserName(), "");
    EXPECT_EQ(module()->getConnectPurpose(), LoginNetModule::PURPOSE_LOGIN);
    EXPECT_FALSE(module()->isVersionChecked());

    // Without a saved server nothing of it changes; the login type reads 0.
    settings()->removeObjectForKey("loginInfo");
    settings()->removeObjectForKey("lastLoginType");
    module()->InitModule();
    EXPECT_EQ(module()->GetLoginType(), 0);
    EXPECT_TRUE(module()->GetRememberPassword());
    EXPECT_EQ(module()->GetTempSelectServer()->valueForKey("Name")->str(), "One");
}

} // namespace

namespace {

// Every answer the module reads, cut short at every length and replaced by random bytes: each is read within
// its own bytes (the message's fallbacks), and the module stays usable.
TEST_F(LoginRoad, EveryAnswerIsReadWithinItsOwnBytes) {
    // One answer by group and action, with a writer for its complete body. The shortened bodies
    // are cut from what the writer produces.
    struct Answer {
        uint16_t group;
        uint16_t action;
        std::function<void(CommandMessage&)> write;
    };
    const Answer answers[] = {
        {4097, 2,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(77);
             m.WriteString("gw");
             m.WriteInt(9001);
             m.WriteInt(1234);
             m.WriteString("a");
             m.WriteString("b");
             m.WriteInt(3);
             m.WriteString("Three");
             // The second record is a refused one: flag 2 and reason 5 stand where the first has
             // its flag and gateway fields, followed by player 78 and the former server. Cuts
             // inside it end a merged answer after one good record.
             m.WriteByte(2);
             m.WriteByte(5);
             m.WriteInt(78);
             m.WriteInt(4);
             m.WriteString("Four");
         }},
        {4098, 2, [](CommandMessage& m) { m.WriteByte(0), m.WriteByte(9); }},
        {4097, 6, [](CommandMessage& m) { m.WriteByte(1), m.WriteInt(5), m.WriteString("bound@b.c"); }},
        {4097, 8, [](CommandMessage& m) { m.WriteByte(1), m.WriteInt(5), m.WriteString("bound@b.c"); }},
        {4097, 10, [](CommandMessage& m) { m.WriteByte(0), m.WriteByte(6); }},
        {4097, 12, [](CommandMessage& m) { m.WriteByte(1); }},
        {4097, 14, [](CommandMessage& m) { m.WriteByte(1); }},
    };
    module()->SelectServer(serverOne());
    module()->SetLoginInfoWithType("a@b.c", "pw", 3);
    // The fixed seed makes the random bodies repeat from run to run, so a failure can be
    // reproduced.
    unsigned int seed = 7;
    for (const Answer& answer : answers) {
        SCOPED_TRACE(std::to_string(answer.group) + "/" + std::to_string(answer.action));
        CommandMessage full(answer.group);
        full.PutAction(answer.action);
        answer.write(full);
        const Bytes whole = wireOf(full);
        std::vector<Bytes> bodies;
        // The header takes 24 bytes, so the cuts run from an empty body up to the whole one. The
        // one-byte body of 4097/12 makes a message of 25 bytes and gives two bodies: empty at cut
        // 24 and complete at cut 25.
        for (std::size_t cut = 24; cut <= whole.size(); ++cut)
            bodies.push_back(Bytes(whole.begin() + 24, whole.begin() + static_cast<long>(cut)));
        for (int i = 0; i < 40; ++i) {
            // Lengths run from 0 to 63 bytes, so empty bodies can occur here too.
            Bytes garbage(static_cast<std::size_t>(rand_r(&seed) % 64));
            for (unsigned char& byte : garbage)
                byte = static_cast<unsigned char>(rand_r(&seed));
            bodies.push_back(garbage);
        }
        for (const Bytes& body : bodies) {
            CommandMessage message;
            // The header is built anew with the size of each body. The message is therefore
            // consistent in itself, and what is tested is the reading of fields that aren't there.
            loadInto(message, commandHeader(answer.group, answer.action, 0, static_cast<uint32_t>(body.size())) + body);
            // The module is called directly and not through the socket manager, so an answer that
            // makes it stop listening, such as 4097/14, doesn't keep later bodies from reaching
            // it.
            module()->cmdHandle(&message);
            if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->closeButtonCallBack(nullptr);
        }
    }
    // Still a working login module.
    answerShell();
    loginAtLoginServer();
    // Whatever the broken answers left behind, the next login request must again be right byte for
    // byte.
    EXPECT_EQ(lastSent(4097, 1).package,
              requestPackage(4097, 1, 0, le16(3) + le32(0) + str("a@b.c") + str(wireForm("pw"))));
}

} // namespace

namespace {

TEST_F(LoginRoad, ADueUpdateRunsBeforeTheGameIsEntered) {
    HttpTestServer server;
    std::string error;
    const std::string zip = assets.writable() + "built.zip";
    ASSERT_TRUE(assetbuilder::writeZipArchive(zip, {{"fresh.txt", "fresh"}}, "", &error)) << error;
    server.setFile("Update0.1.zip", testing_support::TempDir::read(zip));
    // The client's version is 0.0, so a remote version of 0 and 1 makes an update due. The package
    // name is formed from the same two numbers: Update0.1.zip.
    module()->setRemoteUpdate(server.url("/files/"), 0, 1);

    loginThroughGateway();
    EXPECT_FALSE(log.contains("LOGIN SUCCESS"));
    EXPECT_EQ(screen(LoginNetModule::kLoginLayerTag), nullptr);
    // Platform and version go out without waiting for the update. Only entering the game and
    // putting up the login screen are held back until the package is unpacked.
    EXPECT_EQ(lastSent(4097, 13).name(), "4097/13");

    ASSERT_TRUE(waitUntil([this] { return log.contains("LOGIN SUCCESS"); }, [this] { driver.frame(0.2); }))
        << log.dump();
    EXPECT_EQ(testing_support::TempDir::read(assets.writable() + "fresh.txt"), "fresh");
    EXPECT_NE(screen(LoginNetModule::kLoginLayerTag), nullptr);
    // The downloader is a shared instance, so it is freed here to keep this update's state from
    // the tests that follow.
    CCDownloadFiles::FreeInstance();
}

} // namespace

namespace {

// A package that is no archive: the update stops with failure 2, which the controller's schedule shows on its
// first tick that goes past the game second (while no game scene is shown, a tick that advances it ends there).
TEST_F(LoginRoad, AnUpdateThatCannotBeUnpackedEndsInTheControllersAlert) {
    HttpTestServer server;
    server.setFile("Update0.1.zip", "this is no zip archive");
    module()->setRemoteUpdate(server.url("/files/"), 0, 1);
    // The controller's schedule is driven by hand here, tick by tick.
    CGamePlayer* player = CGamePlayer::GetInstance();
    // Were the controller still scheduled, the frames run while waiting would tick it too, and it
    // could show the alert and clear the error before the loop below gets to watch.
    engine::Director::shared()->getScheduler()->unscheduleAllForTarget(player);
    loginThroughGateway();
    ASSERT_TRUE(waitUntil([] { return isUpdateError.load(); }, [this] { driver.frame(0.2); })) << log.dump();
    EXPECT_EQ(intUpdateErrorID.load(), 2);
    EXPECT_FALSE(log.contains("LOGIN SUCCESS"));
    EXPECT_TRUE(indicatorRunning());

    ASSERT_FALSE(player->IsGameSceneShown());
    // Time has to pass so that a tick driven by hand meets a new game second. The count checked at
    // the end needs at least one such tick.
    driver.runFor(3);
    bool shown = false;
    int endedAtTheGameSecond = 0;
    // Thirty ticks of a fifteenth of a second cover two seconds, which bounds the loop if the
    // alert never comes. Otherwise the first alert ends it.
    for (int tick = 0; tick < 30 && !shown; ++tick) {
        const long mark = player->GetSecondMark();
        player->schudleUpdates(1.0f / 15);
        // A changed mark means this tick advanced the game second and stopped there, so the error
        // must still be pending for a later tick. An unchanged mark means the tick went on to the
        // update's state and has to show the alert.
        if (player->GetSecondMark() != mark) {
            ++endedAtTheGameSecond;
            EXPECT_EQ(alertText(), "<no alert>") << "tick " << tick;
            EXPECT_TRUE(isUpdateError.load());
        } else {
            EXPECT_EQ(alertText(), "更新失败,重新登陆!") << "tick " << tick;
            shown = true;
        }
    }
    EXPECT_TRUE(shown);
    EXPECT_GE(endedAtTheGameSecond, 1);
    EXPECT_FALSE(indicatorRunning());
    // Showing the alert takes the error back, so one failed update is reported once.
    EXPECT_FALSE(isUpdateError.load());
    // The package that could not be unpacked stays in the writable folder with its content
    // unchanged.
    EXPECT_TRUE(testing_support::TempDir::read(assets.writable() + "Update0.1.zip") == "this is no zip archive");
    CCDownloadFiles::FreeInstance();
}

} // namespace
