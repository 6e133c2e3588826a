/*
 * Checks how the login module handles a 4097/2 answer whose body may hold several records, with or
 * without a server in them. Record values become body bytes in write(); tryRead hands those bytes
 * straight to the module's parser, while answerRecords sends them through the fake shell socket
 * and a tick, so the steps after parsing run too. Results are read from the module's account list,
 * the alert text, the scene and the recorded shell calls. Where shell calls are compared, the
 * login comes first, then answerShell drops what the login recorded, and then the answer arrives.
 */
#include "Tests/GameFramework/GameClass/Modules/Login/LoginTestSupport.h"

#include "Engine/Array.h"
#include "GameFramework/GameClass/Modules/Login/CombSvrLoginAccount.h"
#include "GameFramework/GameLayer/LoginLayer/CmbSvrSltView.h"
#include "Tests/Framework/NetworkFramework/SocketConn/RecordingDelegate.h"

using namespace login_test;

namespace {

// One record of the merged form's login answer.
struct Record {
    // Selects the layout in write(): 1 gives the character layout, any other value the error
    // layout. It goes out as a single byte.
    int result;
    // Written for result 1 in any case, but for a refusal only together with the server fields.
    int playerId;
    std::string host;
    int port;
    int checkCode;
    // Written only when `withServer`.
    int serverId;
    std::string serverName;
    // False cuts the record down to the plain login answer, without server id and name.
    bool withServer;
    // For a record of another result.
    int errorCode;
};

// The check code is derived from the server so that a test can tell which record was used: server
// 1 gives 41, server 3 gives 43.
Record character(int playerId, int serverId, const std::string& name, const std::string& host = "gw", int port = 9001) {
    return {1, playerId, host, port, 40 + serverId, serverId, name, true, 0};
}
// A refusal that still names its character and server. A playerId of 0 stands for a refusal
// without a character.
Record refused(int errorCode, int playerId, int serverId, const std::string& name) {
    return {2, playerId, "", 0, 0, serverId, name, true, errorCode};
}
// The shortest record: on the wire it is two bytes, the result 2 and the error code.
Record refusedAlone(int errorCode) {
    return {2, 0, "", 0, 0, 0, "", false, errorCode};
}

// Appends the records back to back with no count and no separator, so a reader can find the end
// only by running out of body. The field order is the wire order and must match what the module
// reads; the two extra strings come before the server fields.
void write(CommandMessage& m, const std::vector<Record>& records) {
    for (const Record& r : records) {
        m.WriteByte(static_cast<char>(r.result));
        if (r.result == 1) {
            m.WriteInt(r.playerId);
            m.WriteString(r.host.c_str());
            m.WriteInt(r.port);
            m.WriteInt(r.checkCode);
            m.WriteString("x1");
            m.WriteString("x2");
            if (r.withServer) {
                m.WriteInt(r.serverId);
                m.WriteString(r.serverName.c_str());
            }
        } else {
            m.WriteByte(static_cast<char>(r.errorCode));
            if (r.withServer) {
                m.WriteInt(r.playerId);
                m.WriteInt(r.serverId);
                m.WriteString(r.serverName.c_str());
            }
        }
    }
}

class MergedServer : public LoginFixture {
protected:
    void answerRecords(const std::vector<Record>& records) {
        receive(4097, 2, [&](CommandMessage& m) { write(m, records); });
    }
    // Reads an answer with TryReadCmbSvrLgbkCmd alone.
    static bool tryRead(const std::vector<Record>& records, CommandMessage& message) {
        // The command is built in one message and its bytes copied into the caller's, so the test
        // can go on reading from wherever the parser left the position.
        CommandMessage built(4097);
        built.PutAction(2);
        write(built, records);
        message.Copy(built.GetCmd(), built.CmdSize());
        return module()->TryReadCmbSvrLgbkCmd(&message);
    }
    static std::vector<std::string> accounts() {
        std::vector<std::string> lines;
        for (engine::Object* object : *module()->GetCmbSvrAccounts()) {
            CombSvrLoginAccount* a = static_cast<CombSvrLoginAccount*>(object);
            // One line per account: error code, player id, host:port, check code, server id,
            // server name. A refusal has no gateway, so refused(5, 12, 2, "Old Two") reads "5 12
            // :0 0 2 Old Two".
            lines.push_back(std::to_string(a->errorCode) + " " + std::to_string(a->playerId) + " " + a->gatewayHost +
                            ":" + std::to_string(a->gatewayPort) + " " + std::to_string(a->checkCode) + " " +
                            std::to_string(a->serverId) + " " + a->serverName);
        }
        return lines;
    }
};

TEST_F(MergedServer, RecordsAreReadToTheEndOfTheBodyWithAndWithoutTheirServer) {
    CommandMessage message;
    ASSERT_TRUE(
        tryRead({character(11, 1, "Old One"), refused(5, 12, 2, "Old Two"), character(13, 3, "Old Three")}, message));
    EXPECT_TRUE(module()->IsCmbSvrAnswer());
    EXPECT_EQ(accounts(), (std::vector<std::string>{"0 11 gw:9001 41 1 Old One", "5 12 :0 0 2 Old Two",
                                                    "0 13 gw:9001 43 3 Old Three"}));
    CombSvrLoginAccount* first = module()->GetCmbSvrAccounts()->at<CombSvrLoginAccount>(0);
    EXPECT_EQ(first->extraText1, "x1");
    EXPECT_EQ(first->extraText2, "x2");
}

// The parser must put the reading position back when it returns false, since the plain login path
// reads the same message from its result byte. CheckError staying 0 shows that the attempt left no
// read error behind.
TEST_F(MergedServer, APlainAnswerIsNotMergedAndIsReadAgainFromItsFirstByte) {
    CommandMessage message;
    Record plain = character(77, 0, "");
    plain.withServer = false;
    EXPECT_FALSE(tryRead({plain}, message));
    EXPECT_EQ(message.ReadByte(), 1);
    EXPECT_EQ(message.ReadInt(), 77);
    EXPECT_EQ(message.ReadString(), "gw");
    EXPECT_EQ(message.CheckError(), 0);

    CommandMessage refusal;
    EXPECT_FALSE(tryRead({refusedAlone(3)}, refusal));
    EXPECT_EQ(refusal.ReadByte(), 2);
    EXPECT_EQ(refusal.ReadByte(), 3);
}

TEST_F(MergedServer, TheLastRecordWithAServerDecides) {
    CommandMessage message;
    // Server id -1 counts as no merged server. The records end with -1 here, so the answer is not
    // merged although the first one names server 1; with the order turned round, below, it is.
    EXPECT_FALSE(tryRead({character(11, 1, "A"), character(12, -1, "B")}, message));
    CommandMessage again;
    EXPECT_TRUE(tryRead({character(11, -1, "A"), character(12, 2, "B")}, again));
    // A record without a server leaves the decision of the one before.
    Record plain = character(13, 0, "");
    plain.withServer = false;
    CommandMessage third;
    EXPECT_TRUE(tryRead({character(11, 1, "A"), plain}, third));
}

TEST_F(MergedServer, AnAnswerEndingInsideARecordStopsTheReadingThere) {
    CommandMessage message(4097);
    message.PutAction(2);
    write(message, {character(11, 1, "A")});
    // A second record that breaks off: result, player id 12, then a host cut short. The complete
    // first record must survive, the partial one must not appear in the list, and the read error
    // must be cleared.
    message.WriteByte(1);
    message.WriteInt(12);
    message.WriteUShort(40); // a host string announced longer than the bytes left
    message.WriteByte('g');
    CommandMessage received;
    received.Copy(message.GetCmd(), message.CmdSize());
    EXPECT_TRUE(module()->TryReadCmbSvrLgbkCmd(&received));
    EXPECT_EQ(accounts(), std::vector<std::string>{"0 11 gw:9001 41 1 A"});
    EXPECT_EQ(received.CheckError(), 0);
}

TEST_F(MergedServer, ASingleRecordWithoutACharacterEndsTheLoginWithItsAlert) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {{0, "用户名错误"},
                          {2, "用户名错误"},
                          {3, "密码错误"},
                          {5, "您的账号被禁止登陆,请联系管理员"},
                          {6, "创建账号失败,请联系管理员"},
                          {7, "服务器维护中"},
                          {8, "用户名已存在."},
                          {9, "该服在线人数已达到上限"},
                          {4, "账号异常,请联系管理员。"}};
    // All cases run on the same module and scene, so every pass logs in anew and has to close its
    // alert at the end; otherwise the next pass could read the old text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        loginAtLoginServer();
        std::vector<std::string> journal;
        RecordingDelegate other("other", journal);
        other.IntoDealNetCommand();
        // Drops the connect made by the login, so that connects() below can show only a connection
        // caused by the answer.
        answerShell();
        answerRecords({refused(c.code, 0, 3, "Three")});
        EXPECT_EQ(alertText(), c.text);
        EXPECT_FALSE(indicatorRunning());
        EXPECT_TRUE(connects().empty());
        // Every module has left the socket manager.
        receive(4104, 2, [](CommandMessage&) {});
        EXPECT_TRUE(journal.empty());
        CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);
    }
}

TEST_F(MergedServer, TheRememberedCharacterIsPickedSilently) {
    module()->SaveKeepMindUserSelectForCmbSvrLogin(true);
    loginAtLoginServer();
    answerShell();
    // Server 1 was chosen, and the first three records each fail one condition: 21 is refused, the
    // next has player id 0, and 22 is on server 2. That leaves 23, with its own gateway gw1:9011.
    answerRecords({refused(5, 21, 1, "Old One"), character(0, 1, "Old One"), character(22, 2, "Old Two", "gw2", 9002),
                   character(23, 1, "Old One", "gw1", 9011)});
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"DisconnectSocket()", "connect(\"gw1\", 9011)"}));
    EXPECT_EQ(GeneralDataManage::GetIntance()->GetPlayID(), 23);
    EXPECT_EQ(screen(LoginNetModule::kRoleChoiceTag), nullptr);

    // The gateway's connection sends the character's check.
    answerShell();
    // The check goes out only once the gateway reports its connection. Its body is player id 23
    // followed by check code 41, which is 40 plus server 1.
    connected();
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4100/1"});
    EXPECT_EQ(sent()[0].package, requestPackage(4100, 1, 0, le32(23) + le32(41)));
}

TEST_F(MergedServer, WithoutARememberedCharacterOnTheChosenServerTheRoleChoiceOpens) {
    module()->SaveKeepMindUserSelectForCmbSvrLogin(true);
    loginAtLoginServer();
    answerShell();
    // The characters are on servers 2 and 4 while server 1 was chosen, so nothing can be picked
    // silently even though remembering is switched on.
    answerRecords({character(22, 2, "Old Two"), character(24, 4, "Old Four")});
    EXPECT_TRUE(connects().empty());
    engine::Node* choice = screen(LoginNetModule::kRoleChoiceTag);
    ASSERT_NE(dynamic_cast<CmbSvrSltView*>(choice), nullptr);
    EXPECT_EQ(choice->getZOrder(), LoginNetModule::kRoleChoiceZ);
    EXPECT_FALSE(indicatorRunning());

    // A second answer reuses the open choice.
    answerRecords({character(22, 2, "Old Two"), character(24, 4, "Old Four")});
    int choices = 0;
    // Counted by type over all children, because a lookup by tag would return one view even if a
    // second had been added.
    for (engine::Object* child : *scene->getChildren())
        if (dynamic_cast<CmbSvrSltView*>(child)) ++choices;
    EXPECT_EQ(choices, 1);

    // The choice goes on with a character's gateway.
    answerShell();
    // Calls what follows a choice directly instead of pressing a button in the view. The old
    // connection is dropped before the new gateway is dialled.
    module()->CmbSvrLoginSuccessPostProcess(24, "gw4", 9004, 44, "x2");
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"DisconnectSocket()", "connect(\"gw4\", 9004)"}));
    module()->CmbSvrLoginFailedPostProcess(9);
    EXPECT_EQ(alertText(), "该服在线人数已达到上限");
}

TEST_F(MergedServer, TheOfferedPlayerIdsAreStoredWithoutTheEmptyOnes) {
    loginAtLoginServer();
    // Being refused does not keep a character out of the stored list: 25 stays in spite of its
    // error code, and only the record with player id 0 is left out.
    answerRecords({character(22, 2, "Old Two"), refused(5, 0, 3, "Old Three"), refused(5, 25, 5, "Old Five")});
    // The key must match the login just made: id and address of the chosen server, then the login
    // type and user name that loginAtLoginServer uses by default.
    engine::Array* stored = module()->GetCmbPlayers("1", "10.0.0.1", 3, "a@b.c");
    ASSERT_NE(stored, nullptr);
    std::vector<std::string> ids;
    for (engine::Object* id : *stored)
        ids.push_back(static_cast<engine::String*>(id)->str());
    EXPECT_EQ(ids, (std::vector<std::string>{"22", "25"}));
}

} // namespace
