// The member tab: its first show reads the alliance through the cache (the missing parts asked under the busy
// indicator), the rows read president, elders, members from the top with profiles or ids, the contributions in
// thousands, the operate button by the viewer's and the row's positions, the own row refused, the refresh,
// and the profiles' arrival making the table again.
#include <gtest/gtest.h>

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceMemberLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/MemberOperateLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"
#include "Tests/Support/BanishmentNotice.h"

using namespace alliance_screen_testing;

namespace {

class MemberTab : public AllianceScreenSession {
protected:
    // Showing the tab is what makes it read the alliance, so a test must prepare the cache and
    // clear the sent commands before calling this.
    AllianceMemberLayer* show(AllianceLayer* w) {
        w->showTab(AllianceLayer::Tab_Members);
        return w->getMemberLayer();
    }
    // The cell of the table's row (0 the lowest).
    static AllianceMemberTableCell* row(AllianceMemberLayer* tab, unsigned int idx) {
        // The table returns a cell just for rows in view, so the result can be null and callers
        // outside the visible part must allow for it.
        return dynamic_cast<AllianceMemberTableCell*>(tab->getTableView()->cellAtIndex(idx));
    }
    // The rows from the top: player id, name, level, cell, position, contribution, operable.
    static std::vector<std::string> rows(AllianceMemberLayer* tab) {
        std::vector<std::string> out;
        const unsigned int n = tab->numberOfCellsInTableView(tab->getTableView());
        // The highest index is the top row, so the loop runs down from n - 1 to 0. Testing before
        // the decrement keeps the unsigned counter from wrapping within the body, also for an
        // empty table.
        for (unsigned int i = n; i-- > 0;) {
            // Rows scrolled out of the view are filled as the table would fill them.
            AllianceMemberTableCell* cell = row(tab, i);
            if (!cell) cell = dynamic_cast<AllianceMemberTableCell*>(tab->tableCellAtIndex(tab->getTableView(), i));
            // Joins the labels to one line, for example "701 Ada 12 40,41 长老 1/10 on", so that a
            // whole table compares as a list of strings.
            out.push_back(std::to_string(cell->getPlayerID()) + " " + cell->getNameLabel()->getString() + " " +
                          cell->getLevelLabel()->getString() + " " + cell->getCoordinateLabel()->getString() + " " +
                          cell->getJobLabel()->getString() + " " + cell->getContributionLabel()->getString() +
                          (cell->getOperateButton()->isEnabled() ? " on" : " off"));
        }
        return out;
    }
    // One president, two elders and three ordinary members make six rows. The contribution lists
    // run parallel to the id lists: the second elder, 702, has 2 and 20.
    static Alliance fivePeople(unsigned int head) {
        Alliance a;
        a.head = head;
        a.managers = {701, 702};
        a.members = {601, 602, 603};
        a.people.headCntr = 2000;
        // 999 stays below a thousand and is shown in full, whereas 2000 above is shown as 2K and
        // 12345 below as 12K.
        a.people.headAcc = 999;
        a.people.managerCntr = {1, 2};
        a.people.managerAcc = {10, 20};
        a.people.memberCntr = {3, 4, 5};
        a.people.memberAcc = {30, 40, 12345};
        return a;
    }
};

TEST_F(MemberTab, TheFirstShowAsksTheMissingPartsAndTheAnswersFillTheTable) {
    join(Alliance());
    AllianceLayer* window = openWindow();
    warRecord(0, 0, 0);
    // Marks the record, the rank and the member list as not yet asked; together with the cleared
    // member state this gives the tab four parts to request.
    cache->mInfo.mInfoReqState = 0;
    cache->mInfo.mRankReqState = 0;
    cache->mInfo.mMembersReqState = 0;
    cache->ClearAMState();
    clearSent();
    AllianceMemberLayer* tab = show(window);
    ASSERT_NE(tab, nullptr);
    const auto commands = testing_support::sentCommands();
    ASSERT_EQ(commands.size(), 4u);
    const char* names[] = {"4108/7", "4108/9", "4108/13", "4108/25"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(commands[i].name(), names[i]);
    EXPECT_EQ(commands[0].body, testing_support::bodyOf(u32s({kAID})));
    EXPECT_EQ(commands[1].body, testing_support::bodyOf(u32s({kAID})));
    EXPECT_EQ(commands[2].body, testing_support::bodyOf(u32s({kAID})));
    // The member state is a question about one player, so it carries the player's id ahead of the
    // alliance's.
    EXPECT_EQ(commands[3].body, testing_support::bodyOf(u32s({kSelf, kAID})));
    EXPECT_TRUE(busy());
    // The tab registers as the cache's delegate to learn when the parts are there, and it makes no
    // table before that.
    EXPECT_EQ(cache->mDelegate, tab);
    EXPECT_EQ(tab->getTableView(), nullptr);

    const Alliance a = fivePeople(kSelf);
    answer(8, alliance_testing::recordBody(kAID, kSelf, "Iron", 6, 3, 500));
    answer(10, withResult(1, u32s({kAID, 4})));
    // membersBody takes ids and contributions in one People, while fivePeople keeps the ids in the
    // Alliance, so both are put together here.
    People people = a.people;
    people.managers = a.managers;
    people.members = a.members;
    answer(14, alliance_testing::membersBody(kAID, people));
    // The answers 8, 10 and 14 are enough to end the waiting and give up the delegate; the member
    // state of request 25 hasn't been answered.
    EXPECT_FALSE(busy());
    EXPECT_EQ(cache->mDelegate, nullptr);
    ASSERT_NE(tab->getTableView(), nullptr);
    EXPECT_EQ(tab->getTableView()->getViewSize(), engine::Size(460, 173));
    EXPECT_EQ(tab->getTableView()->getPosition(), engine::Point(0, 22));
    EXPECT_EQ(tab->cellSizeForTable(tab->getTableView()), engine::Size(460, 35));
    EXPECT_EQ(tab->ManagerNuns(), 2);
    EXPECT_EQ(window->ManagerNuns(), 2);
}

TEST_F(MemberTab, RowsReadPresidentEldersMembersFromTheTopWithProfilesOrIds) {
    profile(701, "Ada");
    // Points into the player store, so these writes change what the row will show. The other five
    // people have no profile and appear with their id as name, level 0 and cell 0,0.
    PlayerInfo* ada = hub->GetPlayerInfoDataPointer()->GetPlayInfo(701);
    ada->level = 12;
    ada->cellX = 40;
    ada->cellY = 41;
    join(fivePeople(kSelf));
    AllianceLayer* window = openWindow();
    warRecord(0, 0, 0);
    clearSent();
    AllianceMemberLayer* tab = show(window);
    EXPECT_EQ(rows(tab), (std::vector<std::string>{"501 501 0 0,0 盟主 2K/999 off", "701 Ada 12 40,41 长老 1/10 on",
                                                   "702 702 0 0,0 长老 2/20 on", "601 601 0 0,0 成员 3/30 on",
                                                   "602 602 0 0,0 成员 4/40 on", "603 603 0 0,0 成员 5/12K on"}));
    const auto commands = testing_support::sentCommands();
    ASSERT_EQ(commands.size(), 1u) << "the missing profiles in one request";
    EXPECT_EQ(commands[0].name(), "4114/20");
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // The tab listens to the immediate queue so that it can remake its table when the profiles
    // arrive.
    EXPECT_EQ(queue->getDelegate(), tab);

    engine::RefPtr<engine::TableView> before(tab->getTableView()); // kept alive so its address cannot come back
    profile(702, "Bo");
    // Signals the end of the profile request directly; the new name is already in the store by
    // then.
    queue->PlayerInfoDataInitComplete();
    EXPECT_NE(tab->getTableView(), before.get()) << "made again";
    EXPECT_EQ(rows(tab)[2], "702 Bo 0 0,0 长老 2/20 on");

    // Rows 0 to 5 exist, so 6 is the first index past them. The data source must still return a
    // cell there, one without children.
    EXPECT_EQ(tab->tableCellAtIndex(tab->getTableView(), 6)->getChildrenCount(), 0u) << "past the list: empty";
    window->pressBTNClose(nullptr);
    settle();
    // Closing must take the tab off the queue, or a later arrival would call a destroyed layer.
    EXPECT_EQ(queue->getDelegate(), nullptr);
}

// One viewer's view of the same six rows. The viewer value picks whose place the player takes, so
// 701 means that the player stands in for that elder.
struct OperateCase {
    unsigned int viewer; // the player's own id in the alliance (501 is the player)
    std::vector<bool> operable; // rows from the top: president, elders 701 702, members 601 602 603
};

// A position may operate on those below it: the president on five rows, an elder on the three
// members but not on the other elder, a member on nobody.
TEST_F(MemberTab, TheOperateButtonFollowsTheViewersAndTheRowsPositions) {
    const OperateCase cases[] = {
        {kSelf, {false, true, true, true, true, true}}, // the president
        {701, {false, false, false, true, true, true}}, // an elder
        {601, {false, false, false, false, false, false}}, // an ordinary member
    };
    for (const OperateCase& c : cases) {
        // Someone else, 900, is president unless the first case puts the player there.
        Alliance a = fivePeople(900);
        if (c.viewer == 701) a.managers = {kSelf, 702};
        if (c.viewer == 601) a.members = {kSelf, 602, 603};
        if (c.viewer == kSelf) a.head = kSelf;
        forgetAlliance();
        join(a);
        AllianceLayer* window = openWindow();
        warRecord(0, 0, 0);
        AllianceMemberLayer* tab = show(window);
        const std::vector<std::string> shown = rows(tab);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // row.
        ASSERT_EQ(shown.size(), c.operable.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i].substr(shown[i].size() - 3) == " on", c.operable[i]) << c.viewer << " row " << i;
        window->pressBTNClose(nullptr);
        settle();
    }
}

TEST_F(MemberTab, TheOwnRowIsRefusedAndAnotherOpensTheOperationsPopup) {
    join(fivePeople(kSelf));
    AllianceLayer* window = openWindow();
    warRecord(0, 0, 0);
    AllianceMemberLayer* tab = show(window);
    // With six rows the president, here the player, is at index 5, the top.
    AllianceMemberTableCell* own = row(tab, 5);
    ASSERT_EQ(own->getPlayerID(), static_cast<int>(kSelf));
    clearSounds();
    // Called directly because the own row's button is disabled; the handler has its own check and
    // refuses too.
    own->pressBTNOperate(nullptr);
    EXPECT_EQ(alertText(), "不能对自己操作");
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    closeAlert();

    row(tab, 4)->pressBTNOperate(nullptr); // elder 701
    settle();
    MemberOperateLayer* popup = nullptr;
    // The popup has no tag to look it up by, so it is found by type among the scene's children.
    for (MemberOperateLayer* found : childrenOf<MemberOperateLayer>(engine::Director::shared()->getRunningScene()))
        popup = found;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 7);
    EXPECT_EQ(popup->getTag(), -1);
    EXPECT_FALSE(popup->getChoice(3)->isVisible()) << "president on an elder: two choices";
}

// The member operations popup (untagged, z 7) swallows every touch at -158. The server's banishment notice, pushed
// above it, is the window on top: its OK asks to relocate the city, as it does with the popup closed.
TEST_F(MemberTab, TheBanishmentNoticeAboveTheOperationsPopupTakesItsTap) {
    for (const bool popupOpen : {true, false}) {
        SCOPED_TRACE(popupOpen ? "over the popup" : "without the popup");
        // The requests sent by the notice in the first round may have left the indicator running,
        // which would be in the way of the second.
        CustomIndicator::sharedInstance()->StopRunning();
        join(fivePeople(kSelf));
        AllianceLayer* window = openWindow();
        warRecord(0, 0, 0);
        AllianceMemberLayer* tab = show(window);
        settle();
        // A real touch and not a direct call, so the popup is opened the way a player opens it.
        tap(row(tab, 4)->getOperateButton());
        settle();
        std::vector<MemberOperateLayer*> popups =
            childrenOf<MemberOperateLayer>(engine::Director::shared()->getRunningScene());
        ASSERT_EQ(popups.size(), 1u);
        // The second round goes through the same steps and then drops the popup, so the popup's
        // presence is the one difference between them.
        if (!popupOpen) popups[0]->removeFromParentAndCleanup(true);
        EXPECT_EQ(testing_support::tapBanishmentNoticeOk(*driver), (std::vector<std::string>{"4113/11", "4110/50"}));
        // In the first round the popup is still in the scene and would outlive the window. The
        // loop runs over a returned vector, so removing nodes doesn't disturb it.
        for (MemberOperateLayer* popup : childrenOf<MemberOperateLayer>(engine::Director::shared()->getRunningScene()))
            popup->removeFromParentAndCleanup(true);
        window->pressBTNClose(nullptr);
        settle();
    }
}

TEST_F(MemberTab, RefreshAsksTheMemberListUnderTheIndicator) {
    join(fivePeople(kSelf));
    AllianceLayer* window = openWindow();
    warRecord(0, 0, 0);
    AllianceMemberLayer* tab = show(window);
    clearSent();
    tab->PressBTNRefeshFriendList(nullptr);
    const SentCommand refresh = only(testing_support::sentCommands());
    EXPECT_EQ(refresh.name(), "4108/13");
    EXPECT_EQ(refresh.body, testing_support::bodyOf(u32s({kAID})));
    EXPECT_TRUE(busy());
    EXPECT_EQ(cache->mDelegate, tab);
    People people;
    // The new list has a single elder and no members, so with the president the table shrinks from
    // six rows to two: the answer replaces the old list and isn't added to it.
    people.managers = {701};
    people.managerCntr = {1};
    people.managerAcc = {1};
    answer(14, alliance_testing::membersBody(kAID, people));
    EXPECT_FALSE(busy());
    EXPECT_EQ(rows(tab).size(), 2u);
}

} // namespace
