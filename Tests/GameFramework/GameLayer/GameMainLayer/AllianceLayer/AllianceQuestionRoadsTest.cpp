// The alliance window's questions against an answer that lands while they are shown: the invitations popup's
// approval (OK approves, cancel rejects) and withdrawal after the list was reloaded without the player, and the
// information tab's resignation and leaving after the first one was answered. Each answer then sends nothing.
#include <gtest/gtest.h>

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceBaseInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceInviteLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"
#include "Tests/Support/QuestionRoad.h"

using namespace alliance_screen_testing;
using testing_support::QuestionRoad;

namespace {

constexpr unsigned int kIves = 1000005;
constexpr unsigned int kJora = 1000006;

// Gives the roads their starting points: a fresh window on its information tab, the popup on one
// of its lists, or a request already confirmed once and still unanswered.
class AllianceQuestions : public AllianceScreenSession {
protected:
    // The window of a fresh alliance open on its information tab, the war record answered.
    AllianceBaseInfoLayer* openTab(const Alliance& a) {
        // The roads share one test, so whatever the last one left open is removed first. The popup
        // hangs on the scene and not on the window, so removing the window alone would leave it.
        for (AllianceInviteLayer* shown : childrenOf<AllianceInviteLayer>(engine::Director::shared()->getRunningScene()))
            shown->removeFromParentAndCleanup(true);
        if (engine::Node* open = screen(kTagAllianceLayer)) open->removeFromParentAndCleanup(true);
        closeAlert();
        settle();
        forgetAlliance();
        // The applications and invitations have caches of their own, cleared apart from the
        // alliance so that the last road's names don't show up again.
        cache->ClearAAppedList();
        cache->ClearAInviteList();
        join(a);
        window = openWindow();
        warRecord(1, 2, 3);
        clearSent();
        return window->getBaseInfoLayer();
    }

    // The president's popup on its applications (Ives and Jora) or its invitations (Ives) tab.
    PlayerListLayer* openList(int tab) {
        Alliance a;
        a.level = 1;
        a.members = {601, 602};
        AllianceBaseInfoLayer* info = openTab(a);
        profile(kIves, "Ives");
        profile(kJora, "Jora");
        // List 2 holds the applications and comes from the nominate button with answer 16. List 3
        // holds the invitations and needs the invite button, a change of tab and answer 20.
        if (tab == 2) {
            info->pressBTNNominate(nullptr);
            settle();
            answer(16, idList({kIves, kJora}));
        } else {
            info->pressBTNInvite(nullptr);
            settle();
            // The tab is pressed before its answer is played, in the order a player's actions
            // would produce.
            popup()->btnTabCallBack(popup()->getTabButton(3));
            answer(20, idList({kIves}));
        }
        clearSent();
        return popup()->getList(tab);
    }

    AllianceInviteLayer* popup() const { return window->getBaseInfoLayer()->getInviteLayer(); }

    // The player taps the tile and confirms; the request is out and another answer stops the indicator.
    void confirmOnce(PlayerListLayer* list, unsigned int id, const char* request) {
        // True means the id is in the list and its question is now shown; otherwise the helper
        // stops here, as there is nothing to confirm.
        ASSERT_TRUE(list->pressPlayer(static_cast<int>(id)));
        pressAlertOK();
        EXPECT_EQ(sent(), std::vector<std::string>{request});
        // The request's own answer is held back, and stopping the indicator lets the player ask
        // the same question a second time meanwhile.
        CustomIndicator::sharedInstance()->StopRunning();
        settle();
    }

    // The tab's exit button pressed and confirmed once in the alliance; the indicator stopped by another answer.
    AllianceBaseInfoLayer* leaveOnce(const Alliance& a, const char* request) {
        AllianceBaseInfoLayer* info = openTab(a);
        // One button serves three positions: it sends 4108/83 for the president, 4108/121 for an
        // elder and 4108/119 for an ordinary member, so the alliance passed in decides which
        // request is expected.
        tap(info->getExitButton());
        pressAlertOK();
        EXPECT_EQ(sent(), std::vector<std::string>{request});
        CustomIndicator::sharedInstance()->StopRunning();
        settle();
        return info;
    }

    AllianceLayer* window = nullptr;
};

// In each road the first request is out, the same question is shown again, and then the first
// answer lands. The code must look at the present state when the button is pressed, not at the
// state when the question was opened.
TEST_F(AllianceQuestions, AnAnswerThatChangedWhatTheQuestionIsAboutLeavesItSendingNothing) {
    // Set by a road's opening step and read by its closing check. Both lambdas capture by
    // reference, so these must be declared outside the list and live as long as it does.
    PlayerListLayer* list = nullptr;
    AllianceBaseInfoLayer* info = nullptr;
    Alliance manager;
    manager.head = 900;
    manager.managers = {kSelf};
    Alliance member;
    member.head = 900;
    member.members = {kSelf};
    // The member list after the resignation: the player is now an ordinary member and no elder is
    // left.
    const auto onlyMember = [] {
        People p;
        p.members = {kSelf};
        p.memberCntr = {0};
        p.memberAcc = {0};
        return p;
    };
    // A road gives its opening steps, the question's text, the answer that lands while it is
    // shown, the button then pressed and a final check.
    const std::vector<QuestionRoad> roads = {
        {"an approval asked again before the first one's answer",
         [&] {
             list = openList(2);
             confirmOnce(list, kIves, "4108/91");
             ASSERT_TRUE(list->pressPlayer(static_cast<int>(kIves)));
         },
         "审核 Ives 的入盟申请.",
         [&] { answer(92, withResult(1, u32s({kSelf, kIves, kAID}))); },
         QuestionRoad::Tap::Ok,
         {},
         [&] {
             // Answer 92 took Ives off the list and left Jora, so just the answered application is
             // gone.
             EXPECT_EQ(list->getPlayerList(), std::vector<int>{static_cast<int>(kJora)});
             // The log line shows that the press reached the handler and was turned down there; an
             // empty list of requests alone would also fit a press that missed.
             EXPECT_TRUE(log->contains("AllianceInviteLayer::pressBtnApprove: player 1000005 is no longer listed"));
         }},
        {"a rejection asked after the approval's answer",
         [&] {
             // Cancel on this question is itself a decision, a rejection, and not a mere closing,
             // so it needs the same check as OK.
             list = openList(2);
             confirmOnce(list, kIves, "4108/91");
             ASSERT_TRUE(list->pressPlayer(static_cast<int>(kIves)));
         },
         "审核 Ives 的入盟申请.",
         [&] { answer(92, withResult(1, u32s({kSelf, kIves, kAID}))); },
         QuestionRoad::Tap::Cancel,
         {},
         [&] { EXPECT_TRUE(log->contains("AllianceInviteLayer::pressBtnReject: player 1000005 is no longer listed")); }},
        {"a withdrawal asked again before the first one's answer",
         [&] {
             // The invitations list starts with Ives alone, so answer 118 leaves it empty.
             list = openList(3);
             confirmOnce(list, kIves, "4108/117");
             ASSERT_TRUE(list->pressPlayer(static_cast<int>(kIves)));
         },
         "取消 Ives 的入盟邀请.",
         [&] { answer(118, withResult(1, u32s({kIves, kAID}))); },
         QuestionRoad::Tap::Ok,
         {},
         [&] { EXPECT_TRUE(list->getPlayerList().empty()); }},
        {"a resignation asked again before the first one's answer",
         [&] {
             info = leaveOnce(manager, "4108/121");
             tap(info->getExitButton());
         },
         "你要辞去长老的职位吗?",
         [&] {
             // Two answers land here: the resignation's result, then a member list in which the
             // player is no longer an elder, the change the second OK has to notice.
             answer(122, withResult(1, u32s({kSelf, kAID})));
             answer(14, alliance_testing::membersBody(kAID, onlyMember()));
         },
         QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_EQ(info->getJob(), AllianceBaseInfoLayer::Job_Member);
             EXPECT_TRUE(log->contains("AllianceBaseInfoLayer::ManagerResign: the player's standing in alliance 7"));
         }},
        {"leaving asked again before the first one's answer",
         [&] {
             // The player is an ordinary member here, and answer 120 clears the cached alliance id
             // while the question is still up.
             info = leaveOnce(member, "4108/119");
             tap(info->getExitButton());
         },
         "你要退出联盟吗?",
         [&] { answer(120, withResult(1, u32s({kSelf, kAID}))); },
         QuestionRoad::Tap::Ok,
         {},
         [&] { EXPECT_EQ(cache->CachedAID(), 0u) << "the player has left"; }},
        {"a dismissal asked again before the first one's answer",
         [&] {
             // A default Alliance has the player as president, so the same button asks about
             // dissolving it.
             info = leaveOnce(Alliance(), "4108/83");
             tap(info->getExitButton());
         },
         "你要解散联盟吗?",
         [&] { answer(84, withResult(1, u32s({kSelf, kAID}))); },
         QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_EQ(cache->CachedAID(), 0u) << "the alliance is dissolved";
             // The position must go along with the id; a president's position kept without an
             // alliance would leave the cache contradicting itself.
             EXPECT_EQ(cache->GetAPos(), 0);
         }},
    };
    for (const QuestionRoad& road : roads) {
        testing_support::runQuestionRoad(road, *driver);
        // Ends an indicator still running from this road, so that it can't block the touches of
        // the next one.
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

} // namespace
