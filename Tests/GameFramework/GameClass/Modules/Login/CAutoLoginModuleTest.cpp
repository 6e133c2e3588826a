#include "Tests/GameFramework/GameClass/Modules/Login/LoginTestSupport.h"

#include <functional>

#include "Engine/Clock.h"

using namespace login_test;

namespace {

// The reconnect driven as the controller's schedule drives it: Update at every 1/15 s tick.
class AutoLogin : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        module()->SelectServer(serverOne());
        // Whole calendar seconds at the start, so the 30 s steps fall on known ticks.
        engine::Clock::shared().setCalendarSeconds(1000000.0);
    }
    static CAutoLoginModule* reconnect() { return CAutoLoginModule::GetInstance(); }
    // Runs 1/15 s ticks for `seconds`, recording the calendar second of each connect to the login server and
    // of each give-up.
    void run(double seconds) {
        const int ticks = static_cast<int>(seconds * 15 + 0.5);
        for (int i = 0; i < ticks; ++i) {
            const std::size_t before = connects().size();
            driver.frame(1.0 / 15);
            const long now = static_cast<long>(engine::Clock::shared().time()) - 1000000;
            if (reconnect()->Update()) gaveUp.push_back(now);
            if (connects().size() > before) tries.push_back(now);
        }
    }
    std::vector<long> tries;
    std::vector<long> gaveUp;
};

TEST_F(AutoLogin, WithoutAConnectionItTriesTwiceThenGivesUpOnce) {
    answerShell();
    reconnect()->StartAutoLogin();
    EXPECT_EQ(connects(), std::vector<std::string>{"connect(\"10.0.0.1\", 8000)"});
    EXPECT_TRUE(reconnect()->isAutoLogin());
    EXPECT_TRUE(log.hasLine("开始自动连接....\n"));
    EXPECT_TRUE(log.hasLine("开始第1次自动连接\n"));
    EXPECT_EQ(indicatorText(), "登录中,请稍等...");

    run(100);
    // The second try at the first tick more than 30 whole seconds after the first, the give-up more than 30
    // whole seconds after the second.
    EXPECT_EQ(tries, std::vector<long>{31});
    EXPECT_EQ(gaveUp, std::vector<long>{62});
    EXPECT_EQ(connects().size(), 2u);
    EXPECT_TRUE(log.hasLine("重新连接中\n"));
    EXPECT_TRUE(log.hasLine("开始第2次自动连接\n"));
    EXPECT_TRUE(log.hasLine("关闭自动连接\n"));
    EXPECT_FALSE(reconnect()->isAutoLogin());
}

TEST_F(AutoLogin, TheLoginServersConnectionEndsTheReconnect) {
    reconnect()->StartAutoLogin();
    run(10);
    connected();
    EXPECT_FALSE(reconnect()->isAutoLogin());
    EXPECT_EQ(lastSent(4097, 1).name(), "4097/1");
    run(100);
    EXPECT_TRUE(tries.empty());
    EXPECT_TRUE(gaveUp.empty());

    // A refused login then makes no further try.
    receive(4097, 2, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteByte(3);
    });
    run(100);
    EXPECT_TRUE(tries.empty());
}

TEST_F(AutoLogin, AGatewaysConnectionDoesNotEndIt) {
    reconnect()->StartAutoLogin();
    // A report of another port (type 1) and a disconnection leave the count.
    SocketManage::Instance()->newSocket("gw", 9001, 0, false);
    connected();
    EXPECT_TRUE(reconnect()->isAutoLogin());
    disconnected();
    EXPECT_TRUE(reconnect()->isAutoLogin());
}

// The reconnect logs the account in again as it is: the answer to each of its tries is read as a plain answer, so a
// merged server's characters open no role choice and the first one's gateway is taken. A login of the player's own
// is read whole again: once the reconnect has given up, and also while a try still waits.
TEST_F(AutoLogin, ItsTriesReadAMergedAnswerAsAPlainOneAndThePlayersOwnLoginReadsItWhole) {
    const struct {
        const char* what;
        // Up to the login request sent on the login server's connection.
        std::function<void()> sendLogin;
        bool plain;
    } rows[] = {
        {"the reconnect's first try",
         [this] {
             reconnect()->StartAutoLogin();
             connected();
         },
         true},
        {"its second try",
         [this] {
             reconnect()->StartAutoLogin();
             run(31);
             ASSERT_EQ(tries.size(), 1u);
             connected();
         },
         true},
        {"a registration after the reconnect gave up",
         [this] {
             reconnect()->StartAutoLogin();
             run(70);
             ASSERT_EQ(gaveUp.size(), 1u);
             startRegistration();
             connected();
             receive(4098, 2, [](CommandMessage& m) { m.WriteByte(1); });
         },
         false},
        {"the player's own login while a try waits",
         [this] {
             reconnect()->StartAutoLogin();
             module()->ClickLogin("a@b.c", "pw", 3);
             connected();
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        tries.clear();
        gaveUp.clear();
        row.sendLogin();
        ASSERT_EQ(lastSent(4097, 1).name(), "4097/1");
        answerShell();
        receive(4097, 2, [](CommandMessage& m) {
            for (int player : {21, 22}) {
                m.WriteByte(1);
                m.WriteInt(player);
                m.WriteString(("gw" + std::to_string(player)).c_str());
                m.WriteInt(9000 + player);
                m.WriteInt(40 + player);
                m.WriteString("");
                m.WriteString("");
                m.WriteInt(player - 20);
                m.WriteString("Old");
            }
        });
        EXPECT_EQ(connects(),
                  row.plain ? std::vector<std::string>{"connect(\"gw21\", 9021)"} : std::vector<std::string>{});
        EXPECT_EQ(screen(LoginNetModule::kRoleChoiceTag) != nullptr, !row.plain);
        if (engine::Node* choice = screen(LoginNetModule::kRoleChoiceTag)) choice->removeFromParent();
        reconnect()->stopAutoLogin();
    }
}

TEST_F(AutoLogin, AnIdleReconnectDoesNothing) {
    run(100);
    EXPECT_FALSE(reconnect()->isAutoLogin());
    EXPECT_TRUE(tries.empty());
    EXPECT_TRUE(gaveUp.empty());
    EXPECT_TRUE(connects().empty());
}

} // namespace
