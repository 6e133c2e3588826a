// A second account on the same device: after account A's session and a return to the login screen, account B's
// session holds nothing of A's. For every module of the seed table, B's session dumps what a fresh process's session
// of B dumps, after A's session delivered every row of the module and left one more of them queued; B's chat pages
// are those of a fresh session. And the road of one player's private lines, march, war declaration and wheel of
// fortune's list, one line still queued, followed by another account's city: nothing of it reaches the other account,
// then or 900 s later.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Friend/ChatData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"
#include "Tests/Support/AnswerHarness.h"
#include "Tests/Support/LogCapture.h"

namespace {

using testing_support::AnswerModule;
using testing_support::AnswerScene;
using testing_support::AnswerSeed;
using testing_support::AnswerSession;
using testing_support::AnswerShape;

constexpr int kOtherAccount = 502;

// The chat window's pages of the private channel and of all channels.
std::string chatPages() {
    GameChatView* view = GameChatView::GetsharedInstance();
    std::string pages;
    for (int channel : {ChatType_Private, ChatType_All}) {
        view->SelectChatType(channel);
        view->LoadChatInfo();
        pages += std::to_string(channel) + ":" + view->GetHtml() + "\n";
    }
    return pages;
}

// What the other account's session holds of a module: its dump after one dispatch tick, and the chat pages.
struct Held {
    std::string dump;
    std::string pages;
};

Held heldAfterATick(AnswerSession& session, const AnswerModule& m) {
    session.frames(1, SocketManage::kTickInterval);
    return {session.dumpUnprepared(m), chatPages()};
}

class AccountSwitch : public ::testing::TestWithParam<std::string> {
protected:
    const AnswerModule& module() const { return *testing_support::findAnswerModule(GetParam()); }
};

TEST_P(AccountSwitch, AnotherAccountsSessionHoldsWhatAFreshOneHolds) {
    const AnswerModule& m = module();
    Held fresh;
    {
        AnswerSession session(m.scene, kOtherAccount);
        ASSERT_TRUE(session.ready()) << session.error();
        fresh = heldAfterATick(session, m);
    }
    AnswerSession session(m.scene);
    ASSERT_TRUE(session.ready()) << session.error();
    session.playRows(m);
    // One row more, received and not yet handed out when the game is left.
    const AnswerSeed* queued = nullptr;
    for (const AnswerSeed& seed : m.seeds)
        if (!queued && seed.kind != AnswerSeed::Refusal) queued = &seed;
    if (queued) AnswerSession::queue(queued->cmd, queued->action, AnswerShape(queued->body).body());
    session.logOutAndIn(m.scene, kOtherAccount);
    EXPECT_EQ(SocketManage::Instance()->cmdVectorSize(), 0) << "the received queue outlived the session";
    const Held after = heldAfterATick(session, m);
    EXPECT_EQ(after.dump, fresh.dump) << m.name;
    EXPECT_EQ(after.pages, fresh.pages) << m.name;
}

INSTANTIATE_TEST_SUITE_P(Modules, AccountSwitch, ::testing::ValuesIn(testing_support::answerModuleNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A private line from player 601 to the first account.
std::vector<uint8_t> privateLine(const std::string& text) {
    return AnswerShape("b=1 b=3 i#=601 t=Other i#=501 t='" + text + "' t=10:00:00 h=1").body();
}

// Account 501 is told a private line, a march and a war declaration; another private line waits in the received
// queue; 501 leaves the game and 502 enters its city.
class AccountSwitchRoad : public ::testing::Test {
protected:
    void SetUp() override {
        session.reset(new AnswerSession(AnswerScene::City));
        ASSERT_TRUE(session->ready()) << session->error();
        AnswerSession::deliver(4107, 2, privateLine("hello from 601"));
        AnswerSession::deliver(4110, 14, AnswerShape("b=1 i#=601 b=1 t='2014-03-05 10:00:00'").body());
        AnswerSession::deliver(4110, 12, AnswerShape("b=1 i#=601").body());
        // The wheel of fortune asked for and holding the first account's list.
        RouletteRewardDataManage::GetInstance()->sendCTS(1);
        AnswerSession::deliver(4123, 2, AnswerShape("b=0 i=3600 in=4 h*[i#=26001 in=2 b=0 i#=0] in=2 | i=600").body());
        // What the rows check is there before the switch.
        ASSERT_FALSE(RouletteRewardDataManage::m_RouletteRewardDataIsNull);
        GeneralDataManage* own = GeneralDataManage::GetIntance();
        ASSERT_EQ(own->GetPlayChatDataManage()->GetChatDataSize(ChatType_Private), 1);
        ASSERT_EQ(own->GetBattleDataManagePointer()->GetBattleCount(), 1);
        ASSERT_TRUE(own->GetPlayMilitaryRelationPointer()->CheckPlayInBeginBattle(601));
        AnswerSession::queue(4107, 2, privateLine("queued for 501"));
        session->logOutAndIn(AnswerScene::City, kOtherAccount);
        queuedAfterLogout = SocketManage::Instance()->cmdVectorSize();
        ASSERT_EQ(GeneralDataManage::GetIntance()->GetPlayID(), kOtherAccount);
    }
    void TearDown() override { session.reset(); }

    std::unique_ptr<AnswerSession> session;
    int queuedAfterLogout = -1;
};

TEST_F(AccountSwitchRoad, NothingOfTheFirstAccountReachesTheSecond) {
    const auto own = [] { return GeneralDataManage::GetIntance(); };
    const struct {
        const char* what;
        std::function<bool()> holds;
    } rows[] = {
        {"the received queue is empty once the game is left", [&] { return queuedAfterLogout == 0; }},
        {"no chat line is stored",
         [&] {
             CCPlayerChatDataManager* chat = own()->GetPlayChatDataManage();
             for (int channel = ChatType_World; channel <= ChatType_All; ++channel)
                 if (chat->GetChatDataSize(channel) != 0) return false;
             return true;
         }},
        {"no march is held", [&] { return own()->GetBattleDataManagePointer()->GetBattleCount() == 0; }},
        {"no declaration is held", [&] { return own()->GetPlayMilitaryRelationPointer()->GetBeginBattleCount() == 0; }},
        {"the first account's profile is not cached",
         [&] { return own()->GetPlayerInfoDataPointer()->GetPlayInfo(AnswerSession::kOwnPlayer) == nullptr; }},
        {"the wheel of fortune asks for the second account's own list",
         [&] {
             testing_support::LogCapture sent;
             RouletteRewardDataManage::GetInstance()->sendCTS(1);
             return sent.contains("javasocket Send Message: cmd=101b, action=1");
         }},
        {"the queued line reaches no one",
         [&] {
             session->frames(4, SocketManage::kTickInterval);
             return own()->GetPlayChatDataManage()->GetChatDataSize(ChatType_All) == 0;
         }},
        {"the private chat page shows none of the first account's lines",
         [&] {
             const std::string pages = chatPages();
             return pages.find("hello from 601") == std::string::npos &&
                    pages.find("queued for 501") == std::string::npos;
         }},
        {"no war after 900 s",
         [&] {
             session->frames(905, 1.0);
             CPlayMilitaryRelation* relations = own()->GetPlayMilitaryRelationPointer();
             return relations->GetBattleCount() == 0 && !relations->CheckPlayInBattle(601) &&
                    relations->GetBeginBattleCount() == 0;
         }},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(row.holds()) << row.what;
}

// A role chosen among the characters of a merged server logs its player in as the login answer does.
TEST(AccountSwitchMergedServer, ARoleChosenAfterAnotherAccountsSessionFindsNothingOfIt) {
    AnswerSession session(AnswerScene::City);
    ASSERT_TRUE(session.ready()) << session.error();
    AnswerSession::deliver(4107, 2, privateLine("hello from 601"));
    ASSERT_EQ(GeneralDataManage::GetIntance()->GetPlayChatDataManage()->GetChatDataSize(ChatType_Private), 1);
    CGamePlayer::GetInstance()->LeaveGameToLogin();
    LoginNetModule::getSharedInstance()->CmbSvrLoginSuccessPostProcess(kOtherAccount, "127.0.0.1", 8001, 1234, "");
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    ASSERT_EQ(own->GetPlayID(), kOtherAccount);
    EXPECT_EQ(own->GetPlayChatDataManage()->GetChatDataSize(ChatType_All), 0);
    EXPECT_EQ(own->GetPlayerInfoDataPointer()->GetPlayInfo(AnswerSession::kOwnPlayer), nullptr);
}

// Player ids are numbered per game server: the same id after a login on another server is another account, and
// only a return to the same server keeps what the player was told.
TEST(AccountSwitchServer, TheSameIdOnAnotherServerIsAnotherAccount) {
    const struct {
        const char* what;
        bool otherServer;
        int linesKept;
    } rows[] = {
        {"the same player on the same server", false, 1},
        {"the same id on another server", true, 0},
    };
    for (const auto& row : rows) {
        AnswerSession session(AnswerScene::City);
        ASSERT_TRUE(session.ready()) << session.error();
        AnswerSession::deliver(4107, 2, privateLine("hello from 601"));
        ASSERT_EQ(GeneralDataManage::GetIntance()->GetPlayChatDataManage()->GetChatDataSize(ChatType_Private), 1);
        CGamePlayer::GetInstance()->LeaveGameToLogin();
        LoginNetModule* login = LoginNetModule::getSharedInstance();
        if (row.otherServer) {
            engine::Dictionary* server = engine::Dictionary::create();
            server->setObject(engine::String::create("7"), "ID");
            server->setObject(engine::String::create("127.0.0.2"), "Ip");
            server->setObject(engine::String::create("8001"), "Port");
            ASSERT_TRUE(login->SelectServer(server));
        }
        login->CmbSvrLoginSuccessPostProcess(AnswerSession::kOwnPlayer, "127.0.0.1", 8001, 1234, "");
        GeneralDataManage* own = GeneralDataManage::GetIntance();
        ASSERT_EQ(own->GetPlayID(), AnswerSession::kOwnPlayer) << row.what;
        EXPECT_EQ(own->GetPlayChatDataManage()->GetChatDataSize(ChatType_Private), row.linesKept) << row.what;
    }
}

} // namespace
