// The invitations and applications popup opened from the information tab, against the real alliance cache: the
// popup's touch and menu, the typed ids in their order of checks, the invitation limit and the already invited,
// the three tabs' tiles and confirmations, the answers and their alerts, refreshing, the saved pages, the
// profiles asked for in one request, and closing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/TouchDispatcher.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceBaseInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceInviteLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/SinglePlayerLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

// Plays a president's use of the invitations and applications popup, from typed ids and pressed
// tiles to the request sent, the answer and the list shown afterwards. InvitePopup opens the
// window, its information tab and the popup on top, and fills the alliance cache through server
// answers rather than directly. The plain tests call the popup's handlers themselves, while
// InviteAnswers runs a table of requests with real taps and so has to quiet the busy indicator
// first. What the popup checks and reloads comes from the cache, so the tests clear or refill it
// between cases.
std::string title(CCMenuItemButton* button) {
    auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
    return label ? label->getString() : "";
}

// Holds the window, its information tab and the popup as plain pointers that open() sets; they own
// nothing and are of no use once a test removes those layers.
class InvitePopup : public AllianceScreenSession {
protected:
    // A president's alliance of `people` (the president included) at level 1 (cap 10), the window open and the
    // popup opened by the invite (or approve) button.
    AllianceInviteLayer* open(int people = 3, bool approve = false) {
        Alliance a;
        a.level = 1;
        // Starts at 1 because the president is already one of the people: 3 people means members
        // 601 and 602.
        for (int i = 1; i < people; ++i)
            a.members.push_back(600 + static_cast<unsigned int>(i));
        join(a);
        window = openWindow();
        warRecord(1, 2, 3);
        tab = window->getBaseInfoLayer();
        if (approve)
            tab->pressBTNNominate(nullptr);
        else
            tab->pressBTNInvite(nullptr);
        // The information tab keeps the popup it opened, so it is fetched from there instead of
        // searched for in the scene.
        popup = tab->getInviteLayer();
        settle();
        return popup;
    }
    // The pending invitations cached through their answer.
    void invitations(const std::vector<unsigned int>& ids) {
        // Asking for the list is what sends the request that the answer below belongs to; the
        // vector's content is not used. Clearing the recorder afterwards hides that request from
        // the test.
        std::vector<unsigned int> scratch;
        cache->GetAInviteList(scratch);
        answer(20, idList(ids));
        clearSent();
    }
    void type(const std::string& text) {
        popup->getPlayerIdField()->setString(text);
        // The same button invites on the first tab and refreshes on the other two, so typing makes
        // sense only with the first tab shown.
        popup->pressBTNInviteOrRefesh(nullptr);
    }
    SentCommand lastSent() const {
        const auto commands = testing_support::sentCommands();
        // With nothing sent this is an empty command, so comparing its name fails instead of
        // reading past the list.
        return commands.empty() ? SentCommand() : commands.back();
    }
    // Whether an invitation went out since the recorder was cleared.
    static bool invited() {
        // Looks for the invitation by name and ignores other requests that may have gone out
        // beside it.
        for (const std::string& name : sent())
            if (name == "4108/115") return true;
        return false;
    }
    std::string okTitle() const { return title(CustomAlertLayer::sharedInstance()->getConfirmButton()); }
    std::string cancelTitle() const { return title(CustomAlertLayer::sharedInstance()->getCancelButton()); }

    AllianceLayer* window = nullptr;
    AllianceBaseInfoLayer* tab = nullptr;
    AllianceInviteLayer* popup = nullptr;
};

TEST_F(InvitePopup, ItSwallowsEveryTouchAtMinus128WithItsMenuAtMinus138AndKeepsTheTabFromTouches) {
    open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), screen(kTagAllianceLayer)->getParent());
    EXPECT_EQ(popup->getZOrder(), 8);
    EXPECT_EQ(popup->getTag(), -1);
    engine::TouchDispatcher* touches = engine::Director::shared()->getTouchDispatcher();
    int priority = 0;
    bool swallows = false;
    ASSERT_TRUE(touches->findTargeted(popup, &priority, &swallows));
    EXPECT_EQ(priority, -128);
    EXPECT_TRUE(swallows);
    auto* menu = dynamic_cast<CCMenuManage*>(popup->getChildByTag(AllianceInviteLayer::kMenuTag));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(touches->findTargeted(menu, &priority, &swallows));
    // Ten below the popup's own priority, so its buttons get a touch before the popup swallows it.
    EXPECT_EQ(priority, -138);
    // The information tab underneath stays switched off until the popup closes.
    EXPECT_FALSE(tab->isTouchEnabled());
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(popup->getTabButton(t)->getTag(), t);
    EXPECT_EQ(title(popup->getTabButton(1)), "邀请入盟");
    EXPECT_EQ(title(popup->getTabButton(2)), "批准入盟");
    EXPECT_EQ(title(popup->getTabButton(3)), "取消邀请");
    // The invite button opens the first tab, the approve button the second.
    EXPECT_EQ(popup->getCurTab(), 1);
    EXPECT_EQ(title(popup->getActionButton()), "邀请");
    EXPECT_EQ(popup->getCurList()->getPLAYER_LIST_TYPE(), PlayerListLayer::NEIGHBOR);
    EXPECT_EQ(popup->getCurList()->getLoadCount(), 1);
    EXPECT_EQ(popup->getCurList()->getNumAPage(), 5);
}

struct TypedCase {
    const char* typed;
    // The text expected when the id is refused. It is shown before anything is sent.
    const char* alert; // null: the invitation goes out
};

TEST_F(InvitePopup, TypedIdsAreCheckedInOrderAndTheValidOnesInvited) {
    open();
    // An empty but cached list, so a valid id sends the invitation alone, without a request for
    // the list before it.
    invitations({});
    // 501 is the player's own id and also lies below the valid range, so its alert proves that the
    // own id is checked first. Both ends of the range are excluded: 1000000 and 9999999 are
    // refused, 1000001 and 9999998 accepted.
    const TypedCase cases[] = {{"501", "你输入的是自己的ID!"},
                               {"1000000", "输入的玩家ID有误!"},
                               {"9999999", "输入的玩家ID有误!"},
                               {"abc", "输入的玩家ID有误!"},
                               {"1000001", nullptr},
                               {"9999998", nullptr}};
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
            EXPECT_TRUE(sent().empty());
            closeAlert();
        } else {
            const SentCommand invite = only(testing_support::sentCommands());
            EXPECT_EQ(invite.name(), "4108/115");
            // The invited player comes first, then the alliance; the president's own id is not in
            // the body.
            EXPECT_EQ(invite.body,
                      testing_support::bodyOf(u32s({static_cast<unsigned int>(std::stoul(c.typed)), kAID})));
            EXPECT_EQ(cache->mDelegate, popup);
            EXPECT_TRUE(busy());
        }
        EXPECT_EQ(popup->getPlayerIdField()->getString(), c.typed) << "the field keeps its text";
        // The invitation is left unanswered. The next id still goes out, since type() calls the
        // handler and the indicator stops only touches.
        clearSent();
    }
    // An empty field is not treated as a wrong id: no alert and no request.
    type("");
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(sent().empty());
}

TEST_F(InvitePopup, AFullAllianceRefusesEveryTypedIdFirst) {
    // Ten people at a cap of 10 leave no place.
    open(10);
    invitations({});
    // The player's own id would have its own alert, so seeing the cap's text shows that the member
    // count is checked before the id.
    type("501");
    EXPECT_EQ(alertText(), "联盟人数已达上限!");
    EXPECT_TRUE(sent().empty());
}

TEST_F(InvitePopup, TenPendingInvitationsRefuseEveryInvitationAndFewerRefuseTheInvitedOnly) {
    open();
    std::vector<unsigned int> ten;
    for (unsigned int i = 0; i < 10; ++i)
        ten.push_back(2000000 + i);
    // 2000000 to 2000009 are pending, so the first id typed is already invited and the second is
    // not. Both get the limit's text, which puts the limit before the search for the id.
    invitations(ten);
    for (const char* typed : {"2000003", "3000000"}) {
        SCOPED_TRACE(typed);
        type(typed);
        EXPECT_EQ(alertText(), "联盟邀请已达上限10人!");
        EXPECT_FALSE(invited());
        closeAlert();
    }
    // Forgotten first, so that invitations() asks again and leaves a single entry. One pending is
    // under the limit of 10, and the check for an id already invited gets its turn.
    cache->ClearAInviteList();
    invitations({2000003});
    type("2000003");
    EXPECT_EQ(alertText(), "该玩家已被你的联盟邀请!");
    EXPECT_FALSE(invited());
}

TEST_F(InvitePopup, WithTheListNotCachedTheListRequestAndTheInvitationGoOutOneAfterTheOther) {
    open();
    clearSent();
    type("1000001");
    // With no list to compare against, neither the limit nor a repeated id can be checked, and the
    // invitation does not wait for the list.
    EXPECT_EQ(sent(), (std::vector<std::string>{"4108/19", "4108/115"}));
    answer(20, idList({1000001}));
    // The late answer still reaches the popup and fills the ids that later checks use.
    EXPECT_EQ(popup->getInvitedIds(), std::vector<int>{1000001});
}

struct InviteAnswer {
    // Here 0 marks the success case and the answer is built with result 1; other values are sent
    // as the error of a failed answer.
    int error; // 0: success
    const char* alert;
};

TEST_F(InvitePopup, EachInviteAnswerHasItsAlertAndOnlyAShownInvitationTabReloads) {
    open();
    invitations({});
    const InviteAnswer cases[] = {{0, "成功发送邀请!"},
                                  {7, "该玩家已经加入联盟!"},
                                  {8, "该玩家已经申请联盟!"},
                                  {9, "该玩家已被联盟邀请!"},
                                  {15, "该玩家退出联盟未满一天,现在不能邀请!"},
                                  {3, "邀请失败!"}};
    for (const InviteAnswer& c : cases) {
        SCOPED_TRACE(c.error);
        type("1000001");
        if (c.error == 0)
            answer(116, withResult(1, u32s({1000001, kAID})));
        else
            answer(116, failed(static_cast<unsigned char>(c.error), u32s({1000001, kAID})));
        EXPECT_EQ(alertText(), c.alert);
        // An answer ends the waiting whether it succeeds or fails, so the popup stops being the
        // cache's delegate.
        EXPECT_EQ(cache->mDelegate, nullptr);
        EXPECT_FALSE(busy());
        // The invitation is still the last request, so no list was asked for after its answer.
        EXPECT_TRUE(lastSent().name() == "4108/115") << "no reload without the invitation tab";
        closeAlert();
        // A success adds the player to the cached invitations. Without forgetting them, the next
        // case would be refused as already invited before anything was sent.
        cache->ClearAInviteList();
        invitations({});
    }
    popup->btnTabCallBack(popup->getTabButton(3));
    ASSERT_NE(popup->getList(3), nullptr);
    // Called directly because the button refreshes on this tab and the tiles here withdraw
    // invitations.
    popup->InvitePlayer(1000009);
    answer(116, withResult(1, u32s({1000009, kAID})));
    // No list answer is delivered here, so the new entry comes from the cache.
    EXPECT_EQ(popup->getList(3)->getPlayerList(), std::vector<int>{1000009}) << "the shown invitations reload";
}

TEST_F(InvitePopup, ANeighbourTileInvitesByNameOrAsPlayerAndId) {
    // Nine people, one below the cap of 10, is the fullest alliance that may still invite.
    open(9);
    invitations({});
    // Only the first neighbour has a cached profile; the second is shown as player followed by his
    // id.
    profile(1000002, "Hale");
    std::vector<int> ids{1000002, 1000003};
    popup->getList(1)->setPlayerList(ids);
    ASSERT_TRUE(popup->getList(1)->pressPlayer(1000002));
    EXPECT_EQ(alertText(), "邀请 Hale 加入联盟.");
    EXPECT_EQ(alertType(), 0);
    EXPECT_EQ(okTitle(), "邀请");
    // Closing the question sends nothing, or the single request expected further down would not be
    // the only one.
    closeAlert();
    ASSERT_TRUE(popup->getList(1)->pressPlayer(1000003));
    EXPECT_EQ(alertText(), "邀请 player1000003 加入联盟.");
    pressAlertOK();
    const SentCommand invite = only(testing_support::sentCommands());
    EXPECT_EQ(invite.name(), "4108/115");
    EXPECT_EQ(invite.body, testing_support::bodyOf(u32s({1000003, kAID})));
}

// A player's name from the server holding printf conversions is shown in the tile's question as it is.
TEST_F(InvitePopup, ANameHoldingConversionsIsAskedAboutAsItIs) {
    open(9);
    invitations({});
    std::vector<int> ids{1000002};
    popup->getList(1)->setPlayerList(ids);
    // The first name holds no conversion: the control every other name must match the same way.
    for (const char* name : {"Hale", "%%", "100%% %d%s%p", "%1$s%*d", "%s%n%x"}) {
        SCOPED_TRACE(name);
        // Replaces the same player's name on each pass, so his tile stays and only the text
        // changes.
        profile(1000002, name);
        ASSERT_TRUE(popup->getList(1)->pressPlayer(1000002));
        // The expected text is joined, not formatted. A name of %% put through a format would come
        // out as a single % and fail here.
        EXPECT_EQ(alertText(), std::string("邀请 ") + name + " 加入联盟.");
        closeAlert();
    }
}

TEST_F(InvitePopup, ANeighbourTileIsRefusedOnlyWhenTheMembersEqualTheCap) {
    for (int people : {10, 11}) {
        SCOPED_TRACE(people);
        // The test opens everything twice, so the alliance of the previous pass has to be
        // forgotten before another is joined.
        forgetAlliance();
        open(people);
        std::vector<int> ids{1000002};
        popup->getList(1)->setPlayerList(ids);
        ASSERT_TRUE(popup->getList(1)->pressPlayer(1000002));
        EXPECT_EQ(alertText(), people == 10 ? "联盟成员已达上限!" : "邀请 player1000002 加入联盟.");
        closeAlert();
        // Popup and window are both taken down, so the next pass does not find the old ones still
        // in the scene.
        popup->removeFromParentAndCleanup(true);
        window->removeFromParentAndCleanup(true);
        clearSent();
    }
}

TEST_F(InvitePopup, AnApplicantIsApprovedOrRejectedAndASuccessReloadsTheApplications) {
    open(3, true);
    EXPECT_EQ(popup->getCurTab(), 2);
    EXPECT_EQ(title(popup->getActionButton()), "刷新");
    // On this tab the button refreshes, so there is no id to type.
    EXPECT_FALSE(popup->getPlayerIdField()->isVisible());
    const auto requests = sent();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), "4108/15");
    // The names are cached before the list arrives, so the tiles can show them and no profile has
    // to be asked for.
    profile(1000005, "Ives");
    profile(1000006, "Jora");
    answer(16, idList({1000005, 1000006}));
    PlayerListLayer* list = popup->getList(2);
    EXPECT_EQ(list->getPlayerList(), (std::vector<int>{1000005, 1000006}));
    clearSent();

    ASSERT_TRUE(list->pressPlayer(1000005));
    EXPECT_EQ(alertText(), "审核 Ives 的入盟申请.");
    EXPECT_EQ(okTitle(), "同意");
    EXPECT_EQ(cancelTitle(), "拒绝");
    pressAlertOK();
    EXPECT_EQ(only(testing_support::sentCommands()).name(), "4108/91");
    answer(92, failed(0, u32s({kSelf, 1000005, kAID})));
    EXPECT_EQ(alertText(), "") << "a failure is silent";
    EXPECT_EQ(list->getPlayerList().size(), 2u);
    // The applicant is still listed after the failure, and pressing his tile asks the same
    // question again.
    ASSERT_TRUE(list->pressPlayer(1000005));
    pressAlertOK();
    answer(92, withResult(1, u32s({kSelf, 1000005, kAID})));
    // No new list was delivered: the cache drops the approved applicant and the tab shows what is
    // left.
    EXPECT_EQ(list->getPlayerList(), std::vector<int>{1000006});
    clearSent();

    ASSERT_TRUE(list->pressPlayer(1000006));
    // Cancel is an answer of its own in this question. It rejects the applicant and sends a
    // request, so it must not be used just to dismiss the alert.
    pressAlertCancel();
    EXPECT_EQ(only(testing_support::sentCommands()).name(), "4108/93");
    answer(94, withResult(1, u32s({kSelf, 1000006, kAID})));
    EXPECT_TRUE(list->getPlayerList().empty());
}

TEST_F(InvitePopup, AFullAllianceRefusesAnApplicantAtOrAboveTheCap) {
    open(10, true);
    // The applications are still listed with the alliance full; the cap matters only once a tile
    // is pressed.
    answer(16, idList({1000005}));
    ASSERT_TRUE(popup->getList(2)->pressPlayer(1000005));
    EXPECT_EQ(alertText(), "联盟人数已达上限!");
}

TEST_F(InvitePopup, AnInvitationIsWithdrawnAndAFailureAlerted) {
    open();
    popup->btnTabCallBack(popup->getTabButton(3));
    // Switching to the tab asks for the invitations, and its list has no tile to press before this
    // answer.
    answer(20, idList({1000007}));
    PlayerListLayer* list = popup->getList(3);
    ASSERT_NE(list, nullptr);
    clearSent();
    ASSERT_TRUE(list->pressPlayer(1000007));
    EXPECT_EQ(alertText(), "取消 player1000007 的入盟邀请.");
    pressAlertOK();
    const SentCommand cancel = only(testing_support::sentCommands());
    EXPECT_EQ(cancel.name(), "4108/117");
    // The failure leaves the invitation in place, which is why the same tile can be pressed again
    // below.
    answer(118, failed(0, u32s({1000007, kAID})));
    EXPECT_EQ(alertText(), "取消邀请失败!");
    closeAlert();
    ASSERT_TRUE(list->pressPlayer(1000007));
    pressAlertOK();
    answer(118, withResult(1, u32s({1000007, kAID})));
    EXPECT_TRUE(list->getPlayerList().empty());
}

TEST_F(InvitePopup, RefreshForgetsTheListAndAsksAnew) {
    open(3, true);
    // An empty answer still counts as a cached list. The refresh has to forget it, or there would
    // be no reason to ask again.
    answer(16, idList({}));
    clearSent();
    popup->pressBTNInviteOrRefesh(nullptr);
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/15"});
    popup->btnTabCallBack(popup->getTabButton(3));
    answer(20, idList({}));
    // Drops the request that switching the tab sent, so the one below can only come from the
    // refresh.
    clearSent();
    popup->pressBTNInviteOrRefesh(nullptr);
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/19"});
}

TEST_F(InvitePopup, ATabKeepsItsPageAcrossTabSwitches) {
    open(3, true);
    std::vector<unsigned int> many;
    for (unsigned int i = 0; i < 12; ++i) {
        many.push_back(1000100 + i);
        // Cached names keep profile requests and the rebuild on their arrival out of this test.
        profile(static_cast<int>(1000100 + i), "P");
    }
    answer(16, idList(many));
    popup->getList(2)->setCurPage(2);
    popup->btnTabCallBack(popup->getTabButton(1));
    // Leaving a tab destroys its list, so the page has to be remembered outside it.
    EXPECT_EQ(popup->getList(2), nullptr) << "one list at a time";
    ASSERT_NE(popup->getList(1), nullptr);
    popup->btnTabCallBack(popup->getTabButton(2));
    ASSERT_NE(popup->getList(2), nullptr);
    // A new list takes the remembered page, filled from the cached applications without another
    // answer.
    EXPECT_EQ(popup->getList(2)->getCurPage(), 2);
    EXPECT_TRUE(popup->getList(2)->isVisible());
    // The button of the tab shown is disabled, so it cannot be switched to again.
    EXPECT_FALSE(popup->getTabButton(2)->isEnabled());
    EXPECT_TRUE(popup->getTabButton(1)->isEnabled());
}

TEST_F(InvitePopup, UncachedPlayersAreAskedForInOneRequestAndTheirArrivalRebuildsThePages) {
    open(3, true);
    // One of the three applicants is known beforehand, so the request must leave him out.
    profile(1000005, "Ives");
    clearSent();
    answer(16, idList({1000005, 1000006, 1000008}));
    const auto commands = testing_support::sentCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].name(), "4114/20");
    EXPECT_EQ(commands[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  // The number of ids comes first and has to match the ids that follow: here 2,
                  // for 1000006 and 1000008.
                  m.WriteInt(2);
                  m.WriteInt(1000006);
                  m.WriteInt(1000008);
              }));
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // The popup waits on this queue as well as on the alliance cache; the two delegates are
    // separate.
    EXPECT_EQ(queue->getDelegate(), popup);
    const int rebuilds = popup->getList(2)->getRebuildCount();
    profile(1000006, "Kest");
    profile(1000008, "Lune");
    queue->PlayerInfoDataInitComplete();
    // One rebuild for the whole batch, not one for each of the two profiles.
    EXPECT_EQ(popup->getList(2)->getRebuildCount(), rebuilds + 1);
}

TEST_F(InvitePopup, ClosingGivesTheTabItsTouchesBackAndLeavesNoReceiver) {
    open(3, true);
    EXPECT_EQ(cache->mDelegate, popup) << "waiting for the applications";
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    answer(16, idList({1000005}));
    ASSERT_EQ(queue->getDelegate(), popup) << "waiting for a profile";
    // The refresh starts a second wait while the profile is still out, so at closing the popup is
    // registered with both the cache and the queue.
    popup->pressBTNInviteOrRefesh(nullptr);
    ASSERT_EQ(cache->mDelegate, popup) << "waiting for the applications again";
    popup->pressBTNClose(nullptr);
    // Lets the removal finish before the pointers and delegates are looked at.
    settle();
    EXPECT_EQ(tab->getInviteLayer(), nullptr);
    EXPECT_TRUE(tab->isTouchEnabled());
    EXPECT_TRUE(window->isTouchEnabled());
    EXPECT_EQ(cache->mDelegate, nullptr);
    // Both receivers must be cleared; one left behind would point at the closed popup when its
    // answer comes.
    EXPECT_EQ(queue->getDelegate(), nullptr);
    window->STC_loadNeighorBack(1); // dropped
    // A late answer to the refresh finds no receiver and shows nothing.
    answer(16, idList({1000006}));
    EXPECT_EQ(alertText(), "");
}

TEST_F(InvitePopup, ANeighboursReplyReachesTheOpenPopupsList) {
    open();
    // The reply is given to the window, which has to pass it on to the popup's first list.
    window->STC_loadNeighorBack(1);
    EXPECT_EQ(popup->getList(1)->getNeighbourReplies(), 1);
}

// The popup's answers that read the result themselves, each from a fresh popup: every result but 1, with the
// errors the server names and with the unnamed results 2 and 255, is a refusal that shows its text (or none),
// stops the indicator and leaves the list shown as it was, reloading no list; the success then does what it names.
class InviteAnswers : public InvitePopup, public ::testing::WithParamInterface<size_t> {
public:
    // One request with everything needed to provoke it, refuse it and grant it. The two functions
    // receive the running test, so the static table holds no state of a fixture.
    struct Row {
        const char* name;
        std::function<void(InviteAnswers&)> open; // the popup on its tab, its list answered
        int tab;                                  // the tab whose list the answer concerns
        std::function<void(InviteAnswers&)> ask;  // the taps that send the request
        const char* request;
        unsigned short answer;
        BodyWriter rest; // the answer's fields after the result (and the error)
        std::vector<std::pair<Refusal, const char*>> refusals;
        std::vector<int> granted;              // the list shown after the success
        std::vector<std::string> afterRefusal; // what a refusal sends: the cache's own requests only
    };
    static const std::vector<Row>& rows();

protected:
    // A tap on the tile of the player on the tab's list, then on the question's OK or Cancel.
    void answerTile(int tab, int player, bool ok) {
        // The list or the tile may be missing, and either case fails at the assertion. That
        // assertion leaves only this helper, so the calling test has to check for a fatal failure
        // itself.
        PlayerListLayer* list = popup->getList(tab);
        SinglePlayerLayer* tile = list ? list->tileOf(player) : nullptr;
        ASSERT_NE(tile, nullptr);
        tap(tile->getFrameItem());
        // The question must be up and settled before its button can be tapped.
        settle();
        CustomAlertLayer* question = CustomAlertLayer::sharedInstance();
        ASSERT_NE(question, nullptr);
        tap(ok ? question->getConfirmButton() : question->getCancelButton());
    }
    // The neighbours' list the invitation tab asks for first, answered empty: the indicator, which takes every
    // touch, stops.
    void noNeighbours() {
        // A result of 1 and then a count of 0 neighbours.
        deliver(4102, 12, [](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUShort(0);
        });
        tick();
        ASSERT_FALSE(busy());
    }
    void applicants() {
        open(3, true);
        // With both names cached the list's answer leaves no profile request behind that would
        // keep the popup waiting.
        profile(1000005, "Ives");
        profile(1000006, "Jora");
        answer(16, idList({1000005, 1000006}));
    }
};

const std::vector<InviteAnswers::Row>& InviteAnswers::rows() {
    // Built on the first call and kept, so the generator, the test names and the test bodies share
    // one table whichever of them asks first.
    static const std::vector<Row> table = {
        {"ApprovingAnApplicant",
         [](InviteAnswers& t) { t.applicants(); },
         2,
         [](InviteAnswers& t) { t.answerTile(2, 1000005, true); },
         "4108/91",
         92,
         u32s({kSelf, 1000005, kAID}),
         {{{0, 0}, ""}, {{0, 13}, ""}, {{2, 0}, ""}, {{255, 255}, ""}},
         {1000006},
         {"4108/13"}},
        {"RejectingAnApplicant",
         [](InviteAnswers& t) { t.applicants(); },
         2,
         [](InviteAnswers& t) { t.answerTile(2, 1000005, false); },
         "4108/93",
         94,
         u32s({kSelf, 1000005, kAID}),
         {{{0, 0}, ""}, {{2, 0}, ""}, {{255, 255}, ""}},
         {1000006},
         {}},
        {"Inviting",
         [](InviteAnswers& t) {
             t.open();
             // Comes before the taps of this row, which would not get through while the
             // neighbours' list is awaited.
             t.noNeighbours();
             t.invitations({});
         },
         1,
         [](InviteAnswers& t) {
             t.popup->getPlayerIdField()->setString("1000001");
             t.tap(t.popup->getActionButton());
         },
         "4108/115",
         116,
         u32s({1000001, kAID}),
         {{{0, 7}, "该玩家已经加入联盟!"},
          {{0, 15}, "该玩家退出联盟未满一天,现在不能邀请!"},
          {{0, 3}, "邀请失败!"},
          {{2, 8}, "该玩家已经申请联盟!"},
          {{2, 0}, "邀请失败!"},
          {{255, 255}, "邀请失败!"}},
         {},
         {}},
        {"WithdrawingAnInvitation",
         [](InviteAnswers& t) {
             t.open();
             t.noNeighbours();
             // Has to follow the empty neighbours' answer, because this is a real tap on the tab's
             // button.
             t.tap(t.popup->getTabButton(3));
             t.answer(20, idList({1000007}));
         },
         3,
         [](InviteAnswers& t) { t.answerTile(3, 1000007, true); },
         "4108/117",
         118,
         u32s({1000007, kAID}),
         {{{0, 0}, "取消邀请失败!"}, {{2, 0}, "取消邀请失败!"}, {{255, 255}, "取消邀请失败!"}},
         {},
         {}},
    };
    return table;
}

TEST_P(InviteAnswers, EveryResultButOneRefusesAndOnlyTheSuccessActs) {
    const Row& row = rows()[GetParam()];
    row.open(*this);
    PlayerListLayer* list = popup->getList(row.tab);
    ASSERT_NE(list, nullptr);
    // Taken once, before the first refusal, so later refusals are compared with the original list
    // and small changes cannot add up unseen.
    const std::vector<int> shown = list->getPlayerList();
    for (const auto& [refusal, text] : row.refusals) {
        SCOPED_TRACE(refusal.name());
        // The alert of the previous refusal would lie over the tile or button about to be tapped.
        closeAlert();
        settle();
        // Looked up again for each refusal, and before the request, so that the count covers the
        // asking as well as the answer.
        const int rebuilds = popup->getList(row.tab)->getRebuildCount();
        refuseRequest([&] { row.ask(*this); }, row.request, row.answer, refusal, row.rest, text);
        // A fatal failure inside the helpers only returns from them; without this the loop would
        // go on with a popup in an unknown state.
        if (HasFatalFailure()) return;
        EXPECT_EQ(cache->mDelegate, nullptr);
        // Approving is the one row that expects a request after a refusal; the others expect none.
        EXPECT_EQ(sent(), row.afterRefusal) << "no list reloaded";
        EXPECT_EQ(popup->getList(row.tab)->getPlayerList(), shown);
        EXPECT_EQ(popup->getList(row.tab)->getRebuildCount(), rebuilds);
    }
    closeAlert();
    settle();
    clearSent();
    // After all the refusals the same request must still be possible, and this time it is granted.
    row.ask(*this);
    ASSERT_EQ(sent(), std::vector<std::string>{row.request});
    answer(row.answer, withResult(1, row.rest));
    EXPECT_FALSE(busy());
    // A success on the first tab changes no list there, so the alert is what shows it. The other
    // rows show their list without the player: approving 1000005 leaves 1000006, withdrawing
    // 1000007 leaves nothing.
    if (row.answer == 116) {
        EXPECT_EQ(alertText(), "成功发送邀请!");
    } else {
        EXPECT_EQ(popup->getList(row.tab)->getPlayerList(), row.granted);
    }
}

// The range ends at the table's size, so a new row is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Answers, InviteAnswers, ::testing::Range<size_t>(0, InviteAnswers::rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // The row's name becomes part of the test's name, so it has to be
                             // unique and made of letters, digits or underscores.
                             return std::string(InviteAnswers::rows()[info.param].name);
                         });

} // namespace
