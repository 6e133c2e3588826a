// The member operations popup: its choices by the viewer's and the target's positions, the request OK sends
// for each choice, the elder limit, the answers' alerts with the window's reloads and the popup closed on
// success or kept on failure, and the popup without the alliance window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceMemberLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/MemberOperateLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

// Drives the popup in a live scene and judges it by the commands sent, the alert text and the
// cache's record. A test calls start to set up the alliance, then open, which hands the popup its
// target and both positions before adding it to the scene, and then choose and the OK. While a
// request waits for its answer the popup is the cache's mDelegate, so tests that deliver no answer
// have to mind that pointer. Requests pile up in one list, which is why clearSent stands before
// the step a test wants to judge.
constexpr unsigned int kTarget = 601;

class OperatePopup : public AllianceScreenSession {
protected:
    // The own alliance with the player as president (or elder), elders `elders` and ordinary member 601; the
    // window on its member tab when `withWindow`.
    void start(std::vector<unsigned int> elders, bool withWindow = true) {
        Alliance a;
        a.managers = elders;
        a.members = {kTarget, 602};
        join(a);
        // Leaves window null, the state in which the popup has no member tab to count elders on or
        // to reload.
        if (!withWindow) return;
        window = openWindow();
        warRecord(0, 0, 0);
        window->showTab(AllianceLayer::Tab_Members);
        // Drops what opening the window and showing the tab sent, so later checks see just the
        // popup's own requests.
        clearSent();
    }
    // The target and the positions are set before the popup joins the scene. The positions come
    // from the caller and are not looked up from the id, so a test can pair kTarget with a
    // position the member lists do not give him.
    MemberOperateLayer* open(Alliance_Job_Type viewer, Alliance_Job_Type target, unsigned int id = kTarget) {
        MemberOperateLayer* popup = MemberOperateLayer::create();
        popup->SetPlayerID(static_cast<int>(id));
        popup->SetPlayerJob(viewer, target);
        // The tag is -1, so the popup cannot be looked up by a tag of its own; shown() searches by
        // pointer instead. Z-order 7 is read back in the last test.
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 7, -1);
        settle();
        return popup;
    }
    // Compares addresses without touching what popup points to, so it may be asked after the popup
    // has left the scene and been destroyed.
    static bool shown(MemberOperateLayer* popup) {
        for (MemberOperateLayer* found : childrenOf<MemberOperateLayer>(engine::Director::shared()->getRunningScene()))
            if (found == popup) return true;
        return false;
    }
    // The popup's OK, the first item of its menu.
    static engine::Node* okButton(MemberOperateLayer* popup) {
        engine::Node* menu = popup->getChildByTag(MemberOperateLayer::kMenuTag);
        return menu && menu->getChildren() ? dynamic_cast<engine::Node*>(menu->getChildren()->objectAtIndex(0))
                                           : nullptr;
    }
    static void choose(MemberOperateLayer* popup, int tag) {
        // Choice 1 is already selected when the popup opens, so choosing 1 activates nothing and
        // tests the default selection.
        if (popup->getSelectedChoice() != tag) popup->getChoice(tag)->activate();
    }

    // Set by start when it opens a window and null otherwise. After pressBTNClose it must not be
    // used until the next start has replaced it.
    AllianceLayer* window = nullptr;
};

// One row of the title table. titles[i] belongs to the choice with tag i + 1, and third is the
// visibility of choice 3, which is independent of its title: a manager facing a member has an
// empty third title on a visible choice.
struct TitleCase {
    Alliance_Job_Type viewer, target;
    const char* titles[3];
    bool third;
};

TEST_F(OperatePopup, TheChoicesAreTitledByTheViewersAndTheTargetsPositions) {
    start({701});
    const TitleCase cases[] = {
        {Alliance_Job_President, Alliance_Job_Manager, {"禅让", "撤职", ""}, false},
        {Alliance_Job_President, Alliance_Job_Member, {"禅让", "长老", "移除"}, true},
        {Alliance_Job_Manager, Alliance_Job_Member, {"移除", "", ""}, true},
        {Alliance_Job_Member, Alliance_Job_Member, {"", "", ""}, true},
    };
    for (const TitleCase& c : cases) {
        MemberOperateLayer* popup = open(c.viewer, c.target);
        for (int tag = 1; tag <= 3; ++tag)
            EXPECT_EQ(popup->getChoice(tag)->getTitleString(), c.titles[tag - 1]) << c.viewer << c.target << tag;
        EXPECT_EQ(popup->getChoice(3)->isVisible(), c.third);
        EXPECT_EQ(popup->getSelectedChoice(), 1);
        EXPECT_TRUE(popup->getChoice(1)->isSelected());
        // Cancelling here keeps the popups of successive rows from stacking up in the scene.
        popup->BtnCancelAction(nullptr);
        settle();
        EXPECT_FALSE(shown(popup));
    }
}

// The same choice number stands for different requests: choice 2 sends 4108/87 for a member but
// 4108/89 for a manager, and 4108/95 is choice 3 for the president but choice 1 for a manager.
struct SendCase {
    Alliance_Job_Type viewer, target;
    int choice;
    const char* request;
};

TEST_F(OperatePopup, OkSendsTheChosenOperationForTheTarget) {
    // A single elder keeps the appointment row under the limit; with two, choice 2 would raise an
    // alert and send nothing.
    start({701});
    const SendCase cases[] = {
        {Alliance_Job_President, Alliance_Job_Member, 1, "4108/85"},
        {Alliance_Job_President, Alliance_Job_Member, 2, "4108/87"},
        {Alliance_Job_President, Alliance_Job_Member, 3, "4108/95"},
        {Alliance_Job_President, Alliance_Job_Manager, 2, "4108/89"},
        {Alliance_Job_Manager, Alliance_Job_Member, 1, "4108/95"},
    };
    for (const SendCase& c : cases) {
        MemberOperateLayer* popup = open(c.viewer, c.target);
        choose(popup, c.choice);
        EXPECT_EQ(popup->getSelectedChoice(), c.choice);
        clearSent();
        popup->BtnOKAction(nullptr);
        const SentCommand request = only(testing_support::sentCommands());
        EXPECT_EQ(request.name(), c.request) << c.choice;
        // The body holds the acting player, the target and the alliance in that order. The target
        // is 601 even in the row for a manager, since the request follows the position given to
        // the popup.
        EXPECT_EQ(request.body, testing_support::bodyOf(u32s({kSelf, kTarget, kAID})));
        EXPECT_TRUE(busy());
        EXPECT_EQ(cache->mDelegate, popup);
        // No answer is delivered here, so the delegate is taken back by hand before the popup
        // closes; otherwise the cache could be left pointing at a popup that is gone.
        cache->setDelegate(nullptr);
        popup->BtnCancelAction(nullptr);
        settle();
    }
}

TEST_F(OperatePopup, TwoEldersRefuseAThirdOneIsAppointed) {
    start({701, 702});
    MemberOperateLayer* popup = open(Alliance_Job_President, Alliance_Job_Member);
    choose(popup, 2);
    popup->BtnOKAction(nullptr);
    EXPECT_EQ(alertText(), "长老数量已达上限");
    EXPECT_TRUE(sent().empty());
    closeAlert();
    popup->BtnCancelAction(nullptr);
    settle();
    window->pressBTNClose(nullptr);
    settle();

    // The same steps with one elder instead of two: now there is room for another, and the request
    // goes out.
    forgetAlliance();
    start({701});
    popup = open(Alliance_Job_President, Alliance_Job_Member);
    choose(popup, 2);
    popup->BtnOKAction(nullptr);
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/87"});
}

// answer is the action number of the server's reply, and the request is the number before it: 86
// answers 4108/85. The texts are the alerts for result 1 and for a refusal.
struct AnswerCase {
    int choice;
    Alliance_Job_Type target;
    unsigned short answer;
    const char* success;
    const char* failure;
};

TEST_F(OperatePopup, AnswersAlertReloadTheMemberTabAndCloseOnSuccessOnly) {
    const AnswerCase cases[] = {
        {1, Alliance_Job_Member, 86, "禅让成功!", "禅让失败!"},
        {2, Alliance_Job_Member, 88, "任命长老成功!", "任命长老失败!"},
        {2, Alliance_Job_Manager, 90, "撤职成功!", "操作失败!"},
        {3, Alliance_Job_Member, 96, "移除成功!", "操作失败!"},
    };
    for (const AnswerCase& c : cases) {
        forgetAlliance();
        // Starting without elders keeps the limit out of the way of the appointment row; the
        // manager row adds 701 afterwards, with one entry in each of the three manager lists.
        start({});
        const unsigned int target = c.target == Alliance_Job_Manager ? 701 : kTarget;
        if (c.target == Alliance_Job_Manager) {
            cache->mInfo.mInfo.mManagerIDs = {701};
            cache->mInfo.mInfo.mManagerCntr = {0};
            cache->mInfo.mInfo.mManagerCntrAcc = {0};
        }
        MemberOperateLayer* popup = open(Alliance_Job_President, c.target, target);
        choose(popup, c.choice);
        // Copies taken before the refusals, to prove that a refused operation changes neither
        // list.
        const std::vector<unsigned int> managers = cache->mInfo.mInfo.mManagerIDs;
        const std::vector<unsigned int> members = cache->mInfo.mInfo.mMemberIDs;
        // Every result but 1 is a refusal: the record and the tabs stay as they were.
        for (const Refusal& r : refusalsOf({4})) {
            SCOPED_TRACE(std::to_string(c.answer) + " " + r.name());
            const std::string request = "4108/" + std::to_string(c.answer - 1);
            refuseRequest([&] { tap(okButton(popup)); }, request, c.answer, r, u32s({kSelf, target, kAID}), c.failure);
            // A fatal assertion inside a helper leaves just that helper, so the test has to stop
            // itself here.
            if (HasFatalFailure()) return;
            ASSERT_TRUE(shown(popup)) << "kept for another try";
            EXPECT_EQ(cache->mDelegate, nullptr);
            // The cache asks the list again after every answer but a refused hand-over; no tab is reloaded.
            EXPECT_EQ(sent(), c.answer == 86 ? std::vector<std::string>{} : std::vector<std::string>{"4108/13"});
            EXPECT_EQ(cache->mInfo.mInfo.mHeadPID, kSelf);
            EXPECT_EQ(cache->mInfo.mInfo.mManagerIDs, managers);
            EXPECT_EQ(cache->mInfo.mInfo.mMemberIDs, members);
            closeAlert();
        }

        // The popup that went through the refusals is used again, which shows that OK still works
        // after them. clearSent then removes the request, leaving what the success answer sets
        // off.
        popup->BtnOKAction(nullptr);
        clearSent();
        answer(c.answer, withResult(1, u32s({kSelf, target, kAID})));
        EXPECT_EQ(alertText(), c.success);
        settle();
        EXPECT_FALSE(shown(popup));
        // The cache asks the list again; the member tab, reloaded twice, rebuilds from the changed record and
        // each time asks the profiles still missing.
        EXPECT_EQ(sent(), (std::vector<std::string>{"4108/13", "4114/20", "4114/20"}));
        closeAlert();
        window->pressBTNClose(nullptr);
        settle();
    }
}

// The member lists answered again while the popup is open, without the target: none of the choices is sent for
// him and the popup closes.
TEST_F(OperatePopup, AChoiceConfirmedAfterTheTargetLeftTheListsSendsNothing) {
    const struct {
        Alliance_Job_Type viewer;
        int choice;
    } cases[] = {{Alliance_Job_President, 1}, {Alliance_Job_President, 2}, {Alliance_Job_President, 3},
                 {Alliance_Job_Manager, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewer) + "/" + std::to_string(c.choice));
        forgetAlliance();
        start({701});
        MemberOperateLayer* popup = open(c.viewer, Alliance_Job_Member);
        choose(popup, c.choice);
        // The new lists hold elder 701 and member 602, so 601, whom the open popup still targets,
        // is in neither.
        answer(14, alliance_testing::membersBody(kAID, [] {
                   People p;
                   p.managers = {701};
                   p.managerCntr = {0};
                   p.managerAcc = {0};
                   p.members = {602};
                   p.memberCntr = {0};
                   p.memberAcc = {0};
                   return p;
               }()));
        // Whatever the list answer itself sent is dropped, so the empty list below speaks for the
        // OK press alone.
        clearSent();
        tap(popup->getChildByTag(MemberOperateLayer::kMenuTag)->getChildren()->at<engine::Node>(0));
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(log->contains("MemberOperateLayer::BtnOKAction: player 601 is no longer a member, nothing sent"));
        settle();
        EXPECT_FALSE(shown(popup));
        if (engine::Node* open = screen(kTagAllianceLayer)) open->removeFromParentAndCleanup(true);
        closeAlert();
    }
}

// Two elders would be refused with the window open; with window null the appointment is sent, and
// its answer still alerts, closes the popup and releases the delegate.
TEST_F(OperatePopup, WithoutTheWindowNeitherTheLimitNorTheReloadsApply) {
    start({701, 702}, false);
    MemberOperateLayer* popup = open(Alliance_Job_President, Alliance_Job_Member);
    choose(popup, 2);
    popup->BtnOKAction(nullptr);
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/87"});
    answer(88, withResult(1, u32s({kSelf, kTarget, kAID})));
    EXPECT_EQ(alertText(), "任命长老成功!");
    settle();
    EXPECT_FALSE(shown(popup));
    EXPECT_EQ(cache->mDelegate, nullptr);
}

TEST_F(OperatePopup, ThePopupSwallowsTouchesAtItsPriority) {
    start({701});
    MemberOperateLayer* popup = open(Alliance_Job_President, Alliance_Job_Member);
    EXPECT_EQ(popup->getMenuTouchPriorty(), -158);
    EXPECT_TRUE(popup->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(popup->getZOrder(), 7);
}

} // namespace
