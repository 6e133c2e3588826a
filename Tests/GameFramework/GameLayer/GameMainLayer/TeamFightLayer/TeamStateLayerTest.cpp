// The team lobby: what it shows in each situation, the team list and its reused blocks, the create and join
// checks, the member blocks with their heads from the profile queue, the count-down, and the lobby's requests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/MemberDataBlockLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamDataBlockLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightDeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamMemberMenuLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightWindowSession.h"

namespace {

using team_fight_testing::Member;
using team_fight_testing::Team;
using testing_support::bodyOf;

// Feeds the lobby the server's answers through the shared modules and reads back its labels, lists
// and buttons. SetUp opens the window, so a test begins with a fresh lobby whose opening request
// has been forgotten. Team answers go through the team module to the lobby as its listener, and
// profile answers arrive by way of the immediate profile queue; what the lobby asks for in return
// is read from the shell's record. lobby() looks the window up anew at a call, so it stays right
// after a reopening. The team model outlives the window, so loops that start from different teams
// delete the old one first.
class TeamLobby : public team_fight_testing::TeamFightWindowSession {
protected:
    void SetUp() override {
        TeamFightWindowSession::SetUp();
        openWindow();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // lobby without a null check.
        ASSERT_NE(lobby(), nullptr);
    }
    // The player (captain or ordinary member of 600's team) with two others.
    static std::vector<Member> crew(bool captain) {
        if (captain)
            return {{kPlayer, MemberCate_Captain, "Aldric", 71, 900},
                    {502, MemberCate_ViceCaptain, "Bea", 60, 700},
                    {503, MemberCate_Normal, "Cid", 55, 500}};
        // This team is 600's, so callers give initialData 600 as the team id in place of its
        // default, the player.
        return {{600, MemberCate_Captain, "Dov", 80, 1000}, {kPlayer, MemberCate_Normal, "Aldric", 71, 900}};
    }
    static std::string text(const CCLabelTTFAutoResize* label) { return label->getString(); }
    // Which of refresh, create, leave and start are shown.
    std::vector<bool> buttons() {
        TeamStateLayer* l = lobby();
        return {l->getRefreshButton()->isVisible(), l->getCreateButton()->isVisible(), l->getLeaveButton()->isVisible(),
                l->getStartButton()->isVisible()};
    }
    static std::string head(MemberDataBlockLayer* block) {
        auto* sprite = dynamic_cast<engine::Sprite*>(block->getHeadButton()->getNormalImage());
        return sprite ? sprite->getResourceName() : "";
    }
    std::size_t shownBlocks() {
        std::size_t shown = 0;
        // Surplus blocks are hidden and kept, so the size of the list says how many were made and
        // this count how many are in use.
        for (TeamDataBlockLayer* block : lobby()->getTeamBlocks())
            shown += block->isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(TeamLobby, EachSituationShowsItsListsButtonsAndState) {
    enum Lists { None, Teams, Members };
    const struct {
        const char* situation;
        // Brings a newly opened lobby into the situation by the answers the server would send, in
        // their order.
        std::function<void()> reach;
        Lists lists;
        std::vector<bool> shown; // refresh, create, leave, start
        const char* state;       // null: hidden
    } cases[] = {
        {"just opened", [] {}, None, {true, true, false, false}, "未加入战斗"},
        {"opening state without a team", [] { initialData({}); }, None, {true, true, false, false}, "未加入战斗"},
        {"team fights not open yet", [] { initialData({}, 0, 10, 3661); }, None, {false, false, false, false}, nullptr},
        {"team list received",
         [] {
             initialData({});
             teamList({{600, 1, 3, "Wolves", 123}});
         },
         Teams,
         {true, true, false, false},
         "未加入战斗"},
        {"in a team", [] { initialData(crew(true)); }, Members, {false, false, true, false}, "在队伍当中"},
        {"team complete, captain",
         [] {
             initialData(crew(true));
             teamState(TeamState_Countdown, 5);
         },
         Members,
         {false, false, true, true},
         "组队完成"},
        {"team complete, other member",
         [] {
             // Same push as for the captain; just the start button is missing, as starting is the
             // captain's.
             initialData(crew(false), 0, 10, 0, 600);
             teamState(TeamState_Countdown, 5);
         },
         Members,
         {false, false, true, false},
         "组队完成"},
        {"searching",
         [] {
             initialData(crew(true));
             teamState(TeamState_Countdown, 5);
             // The search begins out of a running count-down, which it ends: the start button
             // goes.
             teamState(TeamState_Searching);
         },
         Members,
         {false, false, true, false},
         "搜索目标"},
        {"after leaving",
         [] {
             initialData(crew(true));
             // The leave answer names the player himself. The state text goes back to that of no
             // fight, while the member list and the leave button stay as they were.
             team(12, [](CommandMessage& m) {
                 m.WriteInt(50001);
                 m.WriteInt(80000);
                 m.WriteInt(kPlayer);
             });
         },
         Members,
         {false, false, true, false},
         "未加入战斗"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Closes the window of the round before, deletes its team and then opens anew, in this
        // order, so that the new lobby meets neither an old widget nor an old team in the model.
        GeneralLayerManager::getInstance()->closeLayer(screen(kTagTeamFightLayer), true);
        model->DelTeam();
        TeamFightLayer* window = openWindow();
        ASSERT_NE(window, nullptr);
        c.reach();
        TeamStateLayer* l = lobby();
        EXPECT_EQ(l->getTeamList()->isVisible(), c.lists == Teams);
        EXPECT_EQ(l->getMemberList()->isVisible(), c.lists == Members);
        EXPECT_EQ(buttons(), c.shown);
        EXPECT_EQ(l->getStateLabel()->isVisible(), c.state != nullptr);
        if (c.state) {
            EXPECT_EQ(text(l->getStateLabel()), c.state);
        }
    }
}

TEST_F(TeamLobby, TheOpeningStateShowsTheCountAndATimeToOpeningWrittenOnce) {
    // With a begin time of 0 the fights are open: the count is shown and the notice is hidden.
    initialData({}, 0, 10);
    EXPECT_EQ(text(lobby()->getCountLabel()), "次数:0/10");
    EXPECT_FALSE(lobby()->getNoticeLabel()->isVisible());
    initialData({}, 4, 10, 3661);
    EXPECT_EQ(text(lobby()->getCountLabel()), "次数:4/10");
    ASSERT_TRUE(lobby()->getNoticeLabel()->isVisible());
    // 3661 seconds are 1 hour, 1 minute and 1 second.
    EXPECT_EQ(text(lobby()->getNoticeLabel()), "距离下次团战开启还有: : 01:01:01 ");
    // Longer than two seconds, so a running clock would have changed the text at least once.
    passTime(2.1);
    EXPECT_EQ(text(lobby()->getNoticeLabel()), "距离下次团战开启还有: : 01:01:01 ") << "no count-down";
    // A list answer while closed brings back its buttons, then hides them again.
    teamList({});
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(lobby()->getStateLabel()->isVisible()) << "nothing shows the state again";
}

TEST_F(TeamLobby, SetStateNamesEachMemberState) {
    const struct {
        _MemberState state;
        const char* text;
        // Of the five states, the two without a team, which share one text, hide the count-down;
        // the others leave it and the start button up.
        bool hidesCountDown;
    } cases[] = {
        {MemberState_NotInFight, "未加入战斗", true}, {MemberState_SignedUp, "未加入战斗", true},
        {MemberState_InTeam, "在队伍当中", false},    {MemberState_Ready, "准备战斗", false},
        {MemberState_InBattle, "在战斗中", false},
    };
    initialData(crew(true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts the count-down anew for each state, because a state that hides it would leave
        // nothing for the next one to hide.
        teamState(TeamState_Countdown, 30);
        lobby()->SetState(c.state);
        EXPECT_EQ(text(lobby()->getStateLabel()), c.text);
        EXPECT_EQ(lobby()->getStartButton()->isVisible(), !c.hidesCountDown);
        EXPECT_EQ(lobby()->getCountDownLabel()->isVisible(), !c.hidesCountDown);
    }
    // 12345 is none of the states; the text of the last row has to stay.
    lobby()->SetState(static_cast<_MemberState>(12345));
    EXPECT_EQ(text(lobby()->getStateLabel()), "在战斗中") << "an unknown state changes nothing";
}

TEST_F(TeamLobby, TheTeamListFillsBlocksFromTheBottomAndReusesThem) {
    clearSounds();
    lobby()->btnActionRefreshTeam(lobby()->getRefreshButton());
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "20481/22");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(50001); }));
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});

    teamList({{600, 1, 3, "Wolves", 123}, {700, 2, 3, "Bears", 4567}});
    // A copy of the lobby's list, so the pointers can be compared after later answers have made
    // the lobby's own list longer.
    const std::vector<TeamDataBlockLayer*> made = lobby()->getTeamBlocks();
    ASSERT_EQ(made.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(made[i]->getPosition().x, 0);
        // The first team lies at the bottom at y = 1 and the second one block height higher at 31.
        EXPECT_EQ(made[i]->getPosition().y, 1 + 30 * static_cast<float>(i));
        EXPECT_EQ(made[i]->getCate(), TeamFightCate_33);
    }
    EXPECT_EQ(text(made[0]->getNameLabel()), "Wolves");
    EXPECT_EQ(text(made[0]->getCountLabel()), "1/3 人");
    EXPECT_EQ(text(made[0]->getPowerLabel()), "战力: 123");
    EXPECT_EQ(made[1]->getTeamID().playerID, 700);
    engine::ScrollView* view = lobby()->getTeamList();
    EXPECT_EQ(view->getContentSize().height, 61);
    // The view is 125 high, so 61 of content is raised by 64 to touch the top.
    EXPECT_EQ(view->getContentOffset().y, 125 - 61) << "short content sits at the top";

    // 3, then 1, then 2 teams: surplus blocks hide, the others are refilled in order.
    teamList({{1, 1, 3, "A", 1}, {2, 1, 3, "B", 2}, {3, 1, 3, "C", 3}});
    const std::vector<TeamDataBlockLayer*> three = lobby()->getTeamBlocks();
    ASSERT_EQ(three.size(), 3u);
    // The two old blocks are used again and one new block is added for the third team.
    EXPECT_EQ(three[0], made[0]);
    EXPECT_EQ(three[1], made[1]);
    EXPECT_EQ(text(three[2]->getNameLabel()), "C");
    teamList({{4, 3, 3, "D", 4}});
    EXPECT_EQ(shownBlocks(), 1u);
    EXPECT_EQ(text(three[0]->getNameLabel()), "D");
    EXPECT_EQ(text(three[0]->getCountLabel()), "3/3 人");
    // A reused block takes over name, count and team id alike; a stale id would make its join
    // button ask for the wrong team.
    EXPECT_EQ(three[0]->getTeamID().playerID, 4);
    teamList({{5, 1, 3, "E", 5}, {6, 1, 3, "F", 6}});
    EXPECT_EQ(lobby()->getTeamBlocks().size(), 3u) << "no block made while old ones last";
    EXPECT_EQ(shownBlocks(), 2u);
    EXPECT_EQ(text(three[1]->getNameLabel()), "F");
    EXPECT_FALSE(three[2]->isVisible());
    EXPECT_FALSE(lobby()->getNoticeLabel()->isVisible());

    teamList({});
    EXPECT_EQ(shownBlocks(), 0u);
    // An empty answer hides the three blocks and puts the notice in their place.
    ASSERT_TRUE(lobby()->getNoticeLabel()->isVisible());
    EXPECT_EQ(text(lobby()->getNoticeLabel()), "当前没有可加入的队伍,您可以自己创建一只队伍!");
}

TEST_F(TeamLobby, CreateAndJoinCheckTheFightsLeftAndTheTeamBeforeDeployment) {
    enum Press { Create, Join };
    const struct {
        const char* name;
        Press press;
        // Against the default maximum of 10: 9 fought still leaves one fight, 10 leaves none, and
        // 11 has to be refused as well.
        int fought;
        bool inTeam;
        bool opens;
    } cases[] = {
        {"create, no fight left", Create, 10, false, false},
        {"join, no fight left", Join, 11, false, false},
        {"create, in a team", Create, 3, true, false},
        {"join, in a team", Join, 3, true, false},
        {"create", Create, 9, false, true},
        {"join", Join, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop shares one window, so a popup or alert left by the round before would count as
        // this round's.
        if (engine::Node* popup = screen(kTagTeamFightDeployArmyLayer)) popup->removeFromParentAndCleanup(true);
        closeAlert();
        log->clear();
        // The wishes kept in the shared model are reset too; the checks for a refused press need
        // AfterAction_None as the starting point.
        model->DelTeam();
        model->SetAfterAction(AfterAction_None);
        model->SetApplyForTeam(_MemberID());
        model->SetFightCate(TeamFightCate_None);
        if (c.inTeam)
            initialData(crew(true), c.fought);
        else
            initialData({}, c.fought);
        // Joining goes through a block of the list, so one team has to be listed, and it is listed
        // in the other rounds as well.
        teamList({{700, 1, 3, "Bears", 10}});
        testing_support::ShellRecorder::clear();
        if (c.press == Create)
            lobby()->btnActionCreateTeam(lobby()->getCreateButton());
        else
            lobby()->getTeamBlocks()[0]->pdButtonPressed(nullptr);
        EXPECT_EQ(dynamic_cast<TeamFightDeployArmyLayer*>(screen(kTagTeamFightDeployArmyLayer)) != nullptr, c.opens);
        // The two refusals differ: no fight left raises an alert, being in a team already writes a
        // log line and shows nothing.
        EXPECT_EQ(alertText(), c.fought >= 10 ? "您今天的挑战次数不足,请明日再来!" : "");
        EXPECT_EQ(log->count("already in a team:501\n"), c.inTeam ? 1 : 0);
        if (!c.opens) {
            // A refused press must leave no action behind for a later deployment to carry out.
            EXPECT_EQ(model->GetAfterAction(), AfterAction_None);
            continue;
        }
        EXPECT_EQ(screen(kTagTeamFightDeployArmyLayer)->getZOrder(), 2);
        EXPECT_EQ(model->GetAfterAction(), c.press == Create ? AfterAction_CreateTeam : AfterAction_ApplyForTeam);
        EXPECT_EQ(model->GetFightCate(), TeamFightCate_33);
        // Joining stores the block's team, 700; creating leaves the id at 0.
        EXPECT_EQ(model->GetApplyForTeam().playerID, c.press == Join ? 700 : 0);
        EXPECT_TRUE(testing_support::sentCommands().empty()) << "nothing is sent before the deployment";
    }
}

TEST_F(TeamLobby, MemberBlocksShowRanksAndHeadsAndAskForProfilesInOneBatch) {
    // Cid's profile is cached beforehand, to show that a new block asks for it all the same.
    PlayerInfo cid;
    cid.playerID = 503;
    cid.headIcon = 127;
    hub->GetPlayerInfoDataPointer()->AddPlayInfo(&cid);
    initialData(crew(true));
    const std::vector<MemberDataBlockLayer*> blocks = lobby()->getMemberBlocks();
    ASSERT_EQ(blocks.size(), 3u);
    // Aldric and Bea start with EP0; Cid's cached head 127 is drawn as EP5 by the new block.
    const struct {
        const char* name;
        const char* level;
        const char* power;
        const char* mark; // null: hidden
        const char* head;
    } want[] = {
        {"Aldric", "等级:71", "战力:900", "stateCaptain.png", "EP0.jpg"},
        {"Bea", "等级:60", "战力:700", "stateViceCaptain.png", "EP0.jpg"},
        {"Cid", "等级:55", "战力:500", nullptr, "EP5.jpg"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MemberDataBlockLayer* b = blocks[i];
        EXPECT_EQ(b->getTag(), 20000 + static_cast<int>(i));
        EXPECT_EQ(b->getPosition().y, 1 + 44 * static_cast<float>(i));
        EXPECT_EQ(text(b->getNameLabel()), want[i].name);
        EXPECT_EQ(text(b->getLevelLabel()), want[i].level);
        EXPECT_EQ(text(b->getPowerLabel()), want[i].power);
        EXPECT_EQ(b->getStateIcon()->isVisible(), want[i].mark != nullptr);
        if (want[i].mark) {
            EXPECT_EQ(b->getStateIcon()->getResourceName(), want[i].mark);
        }
        EXPECT_EQ(head(b), want[i].head);
    }
    // A new block always waits for its profile: one batch of all three through the immediate queue.
    std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/20");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  for (int v : {3, kPlayer, 502, 503})
                      m.WriteInt(v);
              }));
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    EXPECT_EQ(queue->getDelegate(), static_cast<PlayerInfoQueueInitDelegate*>(lobby()));
    EXPECT_TRUE(lobby()->isProfileRequestOutstanding());

    // The answer brings just 502, and with it the request counts as done and the heads are drawn
    // again, Cid's included.
    profiles({{502, 4}});
    EXPECT_FALSE(lobby()->isProfileRequestOutstanding());
    EXPECT_EQ(head(blocks[1]), "EP4.jpg");
    EXPECT_EQ(head(blocks[2]), "EP0.jpg") << "a refreshed head takes the head number's picture, 127 too";

    // Shown again: only the members still not cached are asked for.
    testing_support::ShellRecorder::clear();
    initialData(crew(true));
    EXPECT_TRUE(testing_support::sentCommands().empty()) << "every profile cached";
    EXPECT_FALSE(lobby()->isProfileRequestOutstanding());
    std::vector<Member> changed = crew(true);
    changed[2].id = 504;
    // An opening state without a team comes between, so the changed crew arrives as a new list.
    // 504 is the one member without a cached profile.
    initialData({});
    initialData(changed);
    sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(1);
                  m.WriteInt(504);
              }));
    EXPECT_EQ(head(blocks[2]), "EP0.jpg");
}

TEST_F(TeamLobby, AMemberListLongerThanATeamShowsItsFirstThree) {
    std::vector<_MemberData> four(4);
    for (std::size_t i = 0; i < four.size(); ++i) {
        // Ids 601 to 604 are unknown to the profile store, so those shown have to be asked for.
        four[i].id = _MemberID(601 + static_cast<int>(i), 0);
        four[i].name = "M" + std::to_string(i);
    }
    // Called directly, past the team model, to hand over more members than a team of three has.
    lobby()->ShowTeamMemberView(four);
    const std::vector<MemberDataBlockLayer*> blocks = lobby()->getMemberBlocks();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(text(blocks[2]->getNameLabel()), "M2");
    EXPECT_EQ(lobby()->getMemberList()->getContentSize().height, 3 * 44 + 1);
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    // The batch stops at the shown members too; 604 is not in it.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  for (int v : {3, 601, 602, 603})
                      m.WriteInt(v);
              }));
    profiles({{601, 1}, {602, 2}, {603, 3}});
    EXPECT_EQ(head(blocks[2]), "EP3.jpg");
}

TEST_F(TeamLobby, HeadsOpenTheMemberMenuForOthersOnly) {
    initialData(crew(true));
    const std::vector<MemberDataBlockLayer*> blocks = lobby()->getMemberBlocks();
    blocks[0]->btnAction_Avatar(nullptr);
    EXPECT_EQ(screen(kTagTeamMemberMenuLayer), nullptr) << "the player's own head";
    blocks[2]->btnAction_Avatar(nullptr);
    auto* menu = dynamic_cast<TeamMemberMenuLayer*>(screen(kTagTeamMemberMenuLayer));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getZOrder(), 2);
    // The menu gets the record of the block that was pressed, so id and name are those of block 2.
    EXPECT_EQ(menu->getMember().id.playerID, 503);
    EXPECT_EQ(menu->getMember().name, "Cid");
}

TEST_F(TeamLobby, LeaveSendsWithATeamAndOnlyLogsWithout) {
    lobby()->btnActionLeaveTeam(nullptr);
    EXPECT_TRUE(testing_support::sentCommands().empty());
    EXPECT_EQ(log->count("not found team!!"), 1);
    initialData(crew(true));
    // Showing the crew has sent a profile request, which would otherwise be counted below.
    testing_support::ShellRecorder::clear();
    lobby()->btnActionLeaveTeam(nullptr);
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "20481/11");
    // The player's id stands twice, as the team he leads goes by his id.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  for (int v : {50001, kPlayer, kPlayer})
                      m.WriteInt(v);
              }));
}

TEST_F(TeamLobby, TheCountDownRunsForTheCompleteTeamAndOnlyTheCaptainMayStart) {
    const struct {
        bool captain;
        int state;
    } cases[] = {
        {true, TeamState_Countdown},  {false, TeamState_Countdown}, {true, TeamState_Searching},
        {false, TeamState_Searching}, {true, TeamState_Forming},    {false, TeamState_Forming},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.captain ? "captain " : "member ") + std::to_string(c.state));
        // The captain's and the member's teams alternate, so the old one must go before the next
        // state arrives.
        model->DelTeam();
        if (c.captain)
            initialData(crew(true));
        else
            initialData(crew(false), 0, 10, 0, 600);
        // A count-down of 3 is started in all rounds, so the rounds for searching and forming test
        // how a running timer is stopped.
        teamState(TeamState_Countdown, 3);
        TeamStateLayer* l = lobby();
        EXPECT_EQ(text(l->getStateLabel()), "组队完成");
        EXPECT_EQ(text(l->getCountDownLabel()), "倒计时:00:00:03");
        EXPECT_TRUE(l->getCountDownLabel()->isVisible());
        EXPECT_EQ(l->getStartButton()->isVisible(), c.captain);
        EXPECT_TRUE(l->isTimerRunning());
        if (c.state != TeamState_Countdown) {
            teamState(c.state);
            EXPECT_EQ(text(l->getStateLabel()), c.state == TeamState_Searching ? "搜索目标" : "在队伍当中");
            EXPECT_FALSE(l->isTimerRunning());
            EXPECT_FALSE(l->getStartButton()->isVisible());
            EXPECT_FALSE(l->getCountDownLabel()->isVisible());
            passTime(1.2);
            EXPECT_EQ(l->getSecondsLeft(), 3) << "the stopped timer does not tick";
            continue;
        }
        for (int left : {2, 1}) {
            passTime(1.0);
            EXPECT_EQ(l->getSecondsLeft(), left);
            // After a tick the text has a space behind the colon that the first text, set by the
            // push, does not have; the added 0 works for one digit only.
            EXPECT_EQ(text(l->getCountDownLabel()), "倒计时: 00:00:0" + std::to_string(left));
            EXPECT_TRUE(l->getCountDownLabel()->isVisible());
        }
        if (c.captain) {
            testing_support::ShellRecorder::clear();
            // Pressed with 1 second left: the start goes out as a request and the count-down runs
            // on to 0 by itself.
            l->btnActionStart(l->getStartButton());
            const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].name(), "20481/30");
            EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                          m.WriteInt(50001);
                          m.WriteInt(kPlayer);
                      }));
        }
        passTime(1.0);
        EXPECT_EQ(l->getSecondsLeft(), 0);
        EXPECT_FALSE(l->getStartButton()->isVisible());
        EXPECT_FALSE(l->getCountDownLabel()->isVisible());
        EXPECT_FALSE(l->isTimerRunning());
        // One more tick's time, to catch a counter going below 0.
        passTime(1.2);
        EXPECT_EQ(l->getSecondsLeft(), 0) << "stopped at 0";
        EXPECT_EQ(text(l->getStateLabel()), "组队完成") << "unchanged when the count-down runs out";
    }
}

} // namespace
