/*
 * Checks what one call of schudleUpdates does for the player controller, with the clock and the
 * running scene set by the test. Work is requested through player methods or shared flags and
 * texts, then a tick picks it up. The effects are read back from recorded shell calls, the log,
 * sent commands and the layers GeneralLayerManager finds. The recorder accumulates calls, so a
 * test that compares one tick's recording clears it right before that tick. Waiting lets the
 * second mark fall behind the clock, and ticks that catch it up can skip the rest of their work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Scene.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/Modules/Login/CAutoLoginModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendInfoLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/GamePlayer/GamePlayerTestSupport.h"

using namespace testing_support;

namespace {

class ScheduleTest : public ControllerTest {
protected:
    // One tick; the number of times it ran the scene modules (in the world map each run hides the chat window,
    // beside the chat-window step's own call).
    int runsInTick() {
        ShellRecorder::clear();
        player->schudleUpdates(kTick);
        // Takes off the hide that the chat-window step records itself, so a tick without a module
        // run gives 0. This needs the world map on show: over a scene where the chat window is
        // shown instead, no hide is recorded and the result would be -1.
        return countOf("hideWebView()") - 1;
    }
};

TEST_F(ScheduleTest, TheGameSecondMovesOneSecondAtATimeAndCatchesUpAfterASuspension) {
    showWorldMap();
    const long mark = player->GetSecondMark();
    ASSERT_EQ(mark, static_cast<long>(kStart));
    // The clock one second past the mark does not move it.
    EXPECT_EQ(runsInTick(), 0);
    EXPECT_EQ(player->GetSecondMark(), mark);
    // Two seconds past: one run, the mark one second on.
    wait(1);
    // The mark moves only while it is at least two seconds behind: a gap of 2 becomes 1, and a gap
    // of 1 stays, so the second tick runs nothing.
    EXPECT_EQ(runsInTick(), 1);
    EXPECT_EQ(player->GetSecondMark(), mark + 1);
    EXPECT_EQ(runsInTick(), 0);
    // After ten seconds away, ten ticks in a row each run the modules, then they stop.
    wait(10);
    // The gap is 1 before the wait and 11 after it. Each tick takes one second off until 1 is
    // left, which gives ten runs and an eleventh tick without one; the mark ends at 1 + 10 seconds
    // past its start.
    std::vector<int> runs;
    for (int i = 0; i < 11; ++i)
        runs.push_back(runsInTick());
    EXPECT_EQ(runs, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(player->GetSecondMark(), mark + 11);
}

TEST_F(ScheduleTest, ATickThatMovesTheMarkWithoutAGameSceneCarriesOutNothingTheNextOneDoes) {
    driver->runScene();
    player->OpenOtherUserInfo(9);
    // The wait puts the mark behind, so the first tick is spent on moving it: nothing is recorded
    // and the requested profile does not open. The recorder is not cleared again, so the single
    // showWebView call counted below comes from the second tick.
    wait(2);
    ShellRecorder::clear();
    player->schudleUpdates(kTick);
    EXPECT_TRUE(ShellRecorder::lines().empty()); // not even the chat window
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendInfoLayer), nullptr);
    player->schudleUpdates(kTick);
    EXPECT_EQ(countOf("showWebView()"), 1);
}

TEST_F(ScheduleTest, TheOnlineEventGoesEveryThreeHundredSecondsAndItsClockRestartsAtZero) {
    // Expected counts are running totals. 299 + 1.5 passes 300 and sends the first event. The
    // clock then restarts at 0 instead of keeping the extra 0.5, which is why 299.9 sends nothing;
    // with 0.5 carried over it would reach 300.4. Adding 0.2 gives 300.1 and the second event, and
    // a dt of 0 adds none.
    const struct {
        float dt;
        int events;
    } steps[] = {{299, 0}, {1.5f, 1}, {299.9f, 1}, {0.2f, 2}, {0, 2}};
    for (const auto& step : steps) {
        player->schudleUpdates(step.dt);
        EXPECT_EQ(countOf("AfTracking_Online()"), step.events) << "after dt " << step.dt;
    }
}

TEST_F(ScheduleTest, TheChatWindowShowsOnlyOverTheMapTheMainScreenUntaggedNodesAndTheGuide) {
    engine::Scene* scene = driver->runScene();
    // All four children are present together and the window still shows, so none of these tags
    // blocks it.
    for (int tag : {0, 100, -1, 101})
        scene->addChild(engine::Node::create(), 0, tag);
    ShellRecorder::clear();
    player->schudleUpdates(kTick);
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"showWebView()"}));

    // The flag alone hides the window, with the children unchanged.
    player->isHideChatWindow = true;
    ShellRecorder::clear();
    player->schudleUpdates(kTick);
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"hideWebView()"}));

    // The flag is reset first, so the hide recorded next can come only from the added layer. One
    // child with a blocking tag is enough, even beside the four accepted ones.
    player->isHideChatWindow = false;
    scene->addChild(engine::Node::create(), 0, kTagWorldMainLayer);
    ShellRecorder::clear();
    player->schudleUpdates(kTick);
    EXPECT_EQ(ShellRecorder::lines(), (std::vector<std::string>{"hideWebView()"}));
}

TEST_F(ScheduleTest, AConnectionLostInTheGameStartsTheReconnectWhichGivesUpAfterTwoAttempts) {
    driver->runScene();
    // Sets the flag directly to show that a tick outside the game does not start the reconnect
    // even when the flag is up.
    isDisconnected = true;
    player->schudleUpdates(kTick);
    EXPECT_FALSE(CAutoLoginModule::GetInstance()->isAutoLogin()); // not in the game
    player->SetInGame();
    player->SetDisconnected();
    player->schudleUpdates(kTick);
    // The tick takes the flag down as it starts the reconnect, so one loss starts it once.
    EXPECT_FALSE(isDisconnected.load());
    EXPECT_TRUE(log->hasLine("开始自动连接....\n"));
    EXPECT_TRUE(CAutoLoginModule::GetInstance()->isAutoLogin());
    // Each wait lets the mark fall behind; the ticks that catch up carry out nothing.
    const auto tickUntilCaughtUp = [&] {
        // Forty ticks outnumber the 31 seconds of each wait. The mark moves one second per tick,
        // so some ticks are left over after it has caught up, and those do the reconnect's work.
        for (int i = 0; i < 40; ++i)
            player->schudleUpdates(kTick);
    };
    wait(31);
    tickUntilCaughtUp();
    EXPECT_TRUE(log->hasLine("重新连接中\n"));
    EXPECT_EQ(countOf("StopProgressBar()"), 0);
    // The first wait led to another attempt and left the progress bar alone. The second one ends
    // the reconnect: the bar is stopped once and auto login is off.
    wait(31);
    tickUntilCaughtUp();
    EXPECT_EQ(countOf("StopProgressBar()"), 1);
    EXPECT_FALSE(CAutoLoginModule::GetInstance()->isAutoLogin());
}

TEST_F(ScheduleTest, APlatformLoginNeedsAllThreeTextsAndKeepsTheLoginType) {
    driver->runScene();
    {
        // The lock is released at the end of the block, before the tick. A std::mutex cannot be
        // taken twice by one thread, so a tick that locks it would hang if the test still held it.
        std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
        AND_LoginType = "4";
    }
    player->schudleUpdates(kTick);
    // A login type without the user id and name starts nothing, so the login module still has no
    // user name.
    EXPECT_EQ(LoginNetModule::getSharedInstance()->getStrUserName(), "");
    {
        std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
        AND_UserID = "u";
        AND_UserName = "n";
    }
    player->schudleUpdates(kTick);
    EXPECT_EQ(LoginNetModule::getSharedInstance()->getStrUserName(), "u");
    EXPECT_EQ(LoginNetModule::getSharedInstance()->GetLoginType(), 4);
    std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
    // Id and name are used up by the login, so later ticks do not repeat it. The type stays as
    // text "4", while the login module received it as the number 4.
    EXPECT_EQ(AND_UserID, "");
    EXPECT_EQ(AND_UserName, "");
    EXPECT_EQ(AND_LoginType, "4");
}

TEST_F(ScheduleTest, AnAccountBindingIsSentOnceWithTheIdFirst) {
    driver->runScene();
    {
        std::lock_guard<std::mutex> lock(CGamePlayer::SharedValuesLock());
        ACCOUNT_BIND_USERID = "fb-1";
        ACCOUNT_BIND_USERNAME = "Ann";
    }
    player->schudleUpdates(kTick);
    // The second tick would send the binding again if the first had left the texts in place.
    player->schudleUpdates(kTick);
    const std::vector<SentCommand> sent = sentCommands();
    ASSERT_EQ(sentCommandNames(), (std::vector<std::string>{"4104/66"}));
    // The expected body is built with the same writer calls, so the id and the name must match in
    // order as well as in content.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteString("fb-1");
                  m.WriteString("Ann");
              }));
    EXPECT_TRUE(log->hasLine("account bind fb id=fb-1,username=Ann,"));
}

TEST_F(ScheduleTest, AProfileRequestOpensTheProfileScreenOnceAndHandsAnOpenOneTheNewPlayer) {
    driver->runScene();
    GeneralLayerManager::getInstance()->SetCurScene(engine::Director::shared()->getRunningScene());
    player->OpenOtherUserInfo(5);
    player->schudleUpdates(kTick);
    auto* profile =
        dynamic_cast<FriendInfoLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendInfoLayer));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetPlayerID(), 5);
    EXPECT_EQ(profile->getZOrder(), 2);
    player->OpenOtherUserInfo(6);
    player->schudleUpdates(kTick);
    // The same pointer, now with player 6, shows that the open screen was reused. The child count
    // of 1 below rules out a second screen added to the scene.
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendInfoLayer), profile);
    EXPECT_EQ(profile->GetPlayerID(), 6);
    EXPECT_EQ(engine::Director::shared()->getRunningScene()->getChildrenCount(), 1u);
}

TEST_F(ScheduleTest, LeavingTheGameShowsTheLoginSceneOnceAndKeepsTheInGameFlag) {
    showWorldMap();
    player->SetInGame();
    // Leaving is requested through a flag and carried out by the next tick, which also takes the
    // flag down.
    isLogoutGame = true;
    player->schudleUpdates(kTick);
    EXPECT_FALSE(isLogoutGame.load());
    engine::Scene* login = GeneralLayerManager::getInstance()->getCurrScene();
    ASSERT_NE(login->getChildByTag(kTagLoginManageScene), nullptr);
    EXPECT_FALSE(player->IsGameSceneShown());
    EXPECT_EQ(player->GetCurSceneType(), 0);
    // The in-game flag outlives the game scene, while the scene type returns to 0 and no socket
    // delegate stays registered.
    EXPECT_TRUE(player->IsInGame());
    EXPECT_TRUE(SocketManage::Instance()->getDelegates().empty());
    // A second call while the login scene is already up must change nothing: the scene pointer
    // stays the same and the log holds the leave line once.
    player->LeaveGameToLogin();
    EXPECT_EQ(GeneralLayerManager::getInstance()->getCurrScene(), login);
    EXPECT_EQ(log->count("====================CGamePlayer::LeaveGameView"), 1);
    // A connection lost at the login screen still starts the reconnect.
    player->SetDisconnected();
    EXPECT_TRUE(isDisconnected.load());
}

} // namespace
