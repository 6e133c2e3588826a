// The quest screen: opening from the bottom bar and the tab refresh with its busy indicator, the rows of each kind
// and their pictures, the action button, the detail area (texts, layout, progress, prizes that explain themselves
// only where the detail shows them), the lord status line, selection with its bubble, the down arrow, the claims,
// starts and speed-ups with their answers and alerts, and closing and leaving the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Clock.h"
#include "Engine/LabelTTF.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/QuesTableViewCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityScreensFixture.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "Tests/Support/CutOffPoints.h"
#include "Tests/Support/QuestSession.h"
#include "Tests/Support/ShellRecorder.h"

using engine::Point;
using testing_support::bodyOf;
using testing_support::sentCommandNames;
using testing_support::sentCommands;
using testing_support::ShellRecorder;

namespace {

using city_screens::StepSpy;

// Opens the quest screen from the bottom bar over quest data the tests place with the hold
// functions. Showing a tab works in two stages: a refresh collects the rows, and the next game
// second rebuilds the list view from them; show() runs both. Server answers are fed in by hand,
// and a spy in place of the novice guide records the steps the screen offers.
class QuestScreen : public testing_support::QuestSession {
protected:
    void SetUp() override {
        QuestSession::SetUp();
        enter();
        quests = hub->GetQuestDataManage();
        // With no list marked as loading, a tab's refresh runs at the next frame and not after a
        // second, which show() relies on.
        quests->m_EventDataLoading = quests->m_QuestDataLoading = quests->m_MonarchDataLoading = false;
        // The reference from new belongs to the fixture until TearDown() releases it.
        spy = new StepSpy();
        spy->init();
        NoviceGuide::instance = spy;
    }
    void TearDown() override {
        // Takes the spy out of the shared pointer before releasing it, so the pointer is not left
        // on a freed object. If something else has taken its place, that stays.
        if (NoviceGuide::instance == spy) NoviceGuide::instance = nullptr;
        spy->release();
        QuestSession::TearDown();
    }
    bool offered(int step) const {
        for (int s : spy->steps)
            if (s == step) return true;
        return false;
    }
    // The bottom bar's quest button.
    DoQuestView* open() {
        auto* main = dynamic_cast<ccGameMainView*>(screen(kTagccGameMainView));
        EXPECT_NE(main, nullptr);
        main->getDownView()->buttonCallBack(main->getDownView()->getButton(2));
        view = dynamic_cast<DoQuestView*>(screen(kTagDoQuestView));
        return view;
    }
    // A tab shown with its refresh run and its list rebuilt at the next game second. The lord tab is shown at a
    // city level of 1, which unlocks no lord quest, so it does not ask for the lord list again.
    void show(int tab) {
        // Opens the screen only once; later calls switch the tab of the same view.
        if (!view) open();
        if (tab == 1) view->showTab1();
        if (tab == 2) view->showTab2();
        if (tab == 3) {
            set(5301, 1);
            view->showTab3();
            set(5301, 0);
        }
        // The frame runs the refresh that fills the rows, and the game second then rebuilds the
        // list view. In the other order the list would be built before its rows exist.
        driver->frame();
        nextGameSecond();
    }
    // Reads the row data and not the cells, so it also works between the refresh and the
    // rebuilding of the list view.
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (engine::Object* row : *view->getCurrentRows())
            names.push_back(DoQuestView::rowText(static_cast<engine::Array*>(row), DoQuestView::RowShortName));
        return names;
    }
    // Gives an empty string when the title is not a text label, so a comparison fails instead of
    // the cast being dereferenced.
    std::string buttonTitle() const {
        auto* title = dynamic_cast<engine::LabelTTF*>(view->getActionButton()->getTitle());
        return title ? title->getString() : "";
    }
    void select(int row) {
        engine::TableView* list = view->getTableView();
        // The row needs a cell on display. The fatal check leaves only this helper, so the calling
        // test goes on after it.
        ASSERT_NE(list->cellAtIndex(static_cast<unsigned>(row)), nullptr);
        view->tableCellTouched(list, list->cellAtIndex(static_cast<unsigned>(row)));
    }
    static float top(engine::Node* node) { return node->getPosition().y; }

    StepSpy* spy = nullptr;
    // Set by open() and not owned here; once the screen has slid out or the game has been left,
    // the tests no longer use it.
    DoQuestView* view = nullptr;
};

TEST_F(QuestScreen, TheBottomBarOpensTheGrowthTabAndALoadingListWaitsASecondWithTheIndicator) {
    holdGrowth(301, QuestStatus_InProgress);
    // Set before opening, because the tab decides between the one-second wait and the next frame
    // when it is shown.
    quests->m_QuestDataLoading = true;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(view->getZOrder(), 2);
    EXPECT_EQ(view->getShownTab(), 2);
    // Tab buttons count from 0 and tabs from 1, so button 1 belongs to tab 2.
    EXPECT_FALSE(view->getTabButton(1)->isEnabled()) << "the shown tab cannot be pressed";
    EXPECT_TRUE(view->getTabButton(0)->isEnabled());
    EXPECT_TRUE(offered(5));
    EXPECT_TRUE(busy());

    // At 0.9 seconds the rows are still missing and at 1.1 they are there, which brackets the wait
    // of one second.
    driver->runFor(0.9);
    EXPECT_EQ(view->getCurrentRows()->count(), 0u) << "the refresh waits a second";
    driver->runFor(0.2);
    EXPECT_EQ(rowNames(), std::vector<std::string>{"A"});
    EXPECT_FALSE(busy());
    EXPECT_TRUE(view->isReloadPending());
    EXPECT_EQ(view->getTableView()->getCellCount(), 0u) << "the list view is rebuilt at the next second";

    nextGameSecond();
    engine::TableView* list = view->getTableView();
    EXPECT_FALSE(view->isReloadPending());
    EXPECT_EQ(list->getCellCount(), 1u);
    EXPECT_EQ(list->getViewSize().width, GetViewFitLength(160));
    EXPECT_EQ(list->getViewSize().height, 193);
    EXPECT_EQ(list->getPosition(), Point(16, 21));
    EXPECT_EQ(list->getVerticalFillOrder(), engine::TableViewFillOrder::TopDown);
    EXPECT_EQ(list->getTouchPriority(), -128);

    // Without loading the refresh runs at the next frame.
    view->showTab1();
    // Added after showTab1() and still listed, because the rows are collected at the next frame
    // and not in the call.
    holdEvent(101);
    driver->frame();
    EXPECT_EQ(rowNames(), std::vector<std::string>{"Tokens"});
    EXPECT_EQ(view->getShownTab(), 1);
    EXPECT_TRUE(view->getTabButton(1)->isEnabled());
}

TEST_F(QuestScreen, TheLordTabAsksForTheLordListWhenTheLordUnlockedMoreThanItHolds) {
    holdLord(201, MonarchQuestStatus_CanDo);
    holdLord(202, MonarchQuestStatus_Unavailable);
    open();
    ShellRecorder::clear();
    view->showTab3();
    EXPECT_EQ(sentCommandNames(), std::vector<std::string>{"4109/5"}) << "level 10 unlocks three, one is held";
    // Asking empties the held list at once, so no old lord quest remains while the answer is
    // awaited.
    EXPECT_TRUE(quests->GetMonarchQuest().empty());
    EXPECT_TRUE(busy()) << "the list is loading";

    holdLord(201, MonarchQuestStatus_CanDo);
    holdLord(202, MonarchQuestStatus_CanDo);
    // A quest cooling down counts as executable like one that can be started; only the unavailable
    // one was left out before. With three of three held there is nothing to ask for.
    holdLord(204, MonarchQuestStatus_CoolDown);
    quests->InitMonarchDataFinish();
    ShellRecorder::clear();
    view->showTab3();
    EXPECT_TRUE(sentCommands().empty()) << "three executable";
}

TEST_F(QuestScreen, GrowthRowsWithAStatusStandFirstTheLastOnTop) {
    holdGrowth(301, QuestStatus_InProgress);
    holdGrowth(302, QuestStatus_Finished);
    holdGrowth(303, QuestStatus_InProgress);
    holdGrowth(304, QuestStatus_Claimed);
    holdGrowth(399, QuestStatus_Finished);
    show(2);
    // The finished 302 and the claimed 304 go to the front, the later one on top, which gives D,
    // B. The quests in progress follow in their own order, A, C. 399 is finished too but has no
    // texts, so it is skipped.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"D", "B", "A", "C"})) << "a quest without texts has no row";
}

TEST_F(QuestScreen, RowPicturesFollowTheKindAndStatusAndTheMarkerIsOnlyOne) {
    hub->GetPlayStorageDataPointer()->AddGood(26001, 5);
    holdEvent(101);
    // A second record of the same event, now claimed. It replaces the first in the row and does
    // not add one, so four records give three rows.
    holdEvent(101, 1);
    holdEvent(103);
    holdEvent(102);
    // Fills a fresh cell from the row data, so the picture is checked without the list view or its
    // scrolling.
    auto picture = [](engine::Array* row) {
        QuesTableViewCell* cell = QuesTableViewCell::create();
        cell->setContentByStruct(row);
        return cell->getStateIcon()->getResourceName();
    };
    show(1);
    engine::Array* rows = view->getCurrentRows();
    ASSERT_EQ(rows->count(), 3u) << "one row per event id";
    EXPECT_EQ(picture(rows->at<engine::Array>(0)), "Dq_State_Doing.png") << "the last record of 101: claimed";
    EXPECT_EQ(picture(rows->at<engine::Array>(1)), "Dq_State_Undo.png") << "outside its window";
    EXPECT_EQ(picture(rows->at<engine::Array>(2)), "Dq_State_Done.png") << "running, no target to reach";
    // Leaves 4 of the 5 tokens the event asks for. The picture is the same as for a claimed event,
    // but here the reason is the unmet target.
    hub->GetPlayStorageDataPointer()->UseGood(26001, 1);
    quests->ClearData();
    holdEvent(101);
    show(1);
    EXPECT_EQ(picture(view->getCurrentRows()->at<engine::Array>(0)), "Dq_State_Doing.png") << "targets unmet";

    holdLord(201, MonarchQuestStatus_Unavailable);
    holdLord(202, MonarchQuestStatus_CanDo);
    holdLord(203, MonarchQuestStatus_Running);
    holdLord(204, MonarchQuestStatus_CoolDown);
    show(3);
    const char* const lordPictures[] = {"Dq_State_Undo.png", "Dq_State_CanDo.png", "Dq_State_Doing.png",
                                        "Dq_State_CDing.png"};
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(picture(view->getCurrentRows()->at<engine::Array>(i)), lordPictures[i]) << i;

    QuesTableViewCell* cell = QuesTableViewCell::create();
    // Marks the cell twice and later unmarks it twice: the second mark must not add another
    // sprite, and the second unmark must cope with there being none.
    cell->iSelected(true);
    cell->iSelected(true);
    int markers = 0;
    for (engine::Object* child : *cell->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            markers += sprite->getResourceName() == "dq_selected.png";
    EXPECT_EQ(markers, 1);
    cell->iSelected(false);
    cell->iSelected(false);
    EXPECT_EQ(cell->getMarker(), nullptr);
}

TEST_F(QuestScreen, TheActionButtonFollowsTheSelectedRow) {
    struct Case {
        const char* what;
        int tab;
        // Puts in the data of one case just before its tab is shown; the captured storage and
        // fixture outlive the table.
        std::function<void()> arrange;
        const char* title;
        bool enabled;
    };
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    const Case cases[] = {
        {"event claimable", 1, [&] { holdEvent(101); storage->AddGood(26001, 5); }, "领取奖励", true},
        {"event unreached", 1, [&] { holdEvent(101); }, "领取奖励", false},
        {"event claimed", 1, [&] { holdEvent(102, 1); }, "已领取", false},
        {"growth in progress", 2, [&] { holdGrowth(301, QuestStatus_InProgress); }, "领取奖励", false},
        {"growth finished", 2, [&] { holdGrowth(301, QuestStatus_Finished); }, "领取奖励", true},
        {"growth taken", 2, [&] { holdGrowth(301, QuestStatus_Claimed); }, "已领取", false},
        {"lord unavailable", 3, [&] { holdLord(201, MonarchQuestStatus_Unavailable); }, "执行", false},
        {"lord startable", 3, [&] { holdLord(201, MonarchQuestStatus_CanDo); }, "执行", true},
        {"lord level short", 3, [&] { holdLord(203, MonarchQuestStatus_CanDo); }, "执行", false},
        {"lord running", 3, [&] { holdLord(201, MonarchQuestStatus_Running); }, "加速", true},
        {"lord cooling", 3, [&] { holdLord(201, MonarchQuestStatus_CoolDown); }, "冷却中", false},
    };
    for (const Case& c : cases) {
        // Both stores are emptied for each case. Otherwise the 5 tokens of the first would make
        // the "event unreached" case claimable, and older quests would keep the first row.
        quests->ClearData();
        storage->ClearData();
        c.arrange();
        show(c.tab);
        EXPECT_TRUE(view->getActionButton()->isVisible()) << c.what;
        EXPECT_EQ(buttonTitle(), c.title) << c.what;
        EXPECT_EQ(view->getActionButton()->isEnabled(), c.enabled) << c.what;
    }
    // With no quest left there is no selected row, so the button and the texts must vanish instead
    // of keeping those of the last case.
    quests->ClearData();
    show(2);
    EXPECT_FALSE(view->getActionButton()->isVisible()) << "no row: no button";
    EXPECT_FALSE(view->getDescriptionLabel()->isVisible());
}

TEST_F(QuestScreen, AnEventsDetailFillsItsFormatsAndPutsItsGoodsInTheSecondSlot) {
    holdEvent(101);
    show(1);
    EXPECT_EQ(view->getDescriptionLabel()->getString(), "Hand tokens in\n2014-03-01 00:00:00到2014-03-10 23:59:59");
    EXPECT_EQ(view->getGuideLabel()->getString(), "Once a day");
    EXPECT_EQ(view->getTargetLine(0)->getString(), "Hand in 5 tokens");
    EXPECT_EQ(view->getTargetLine(1)->getString(), "While it lasts");
    EXPECT_TRUE(view->getTargetLine(1)->isVisible());
    EXPECT_FALSE(view->getProgressPair(0)->isVisible()) << "events show no progress";

    // The heights are measured with the view's own function at width 200 and size 12, so the
    // expected places follow the wrapping of the text and not a fixed height.
    const int h1 = DoQuestView::StringTextByLabWidth(view->getDescriptionLabel()->getString(), 200, 12);
    const int h2 = DoQuestView::StringTextByLabWidth("Once a day", 200, 12);
    // D is the drop to the second title and G the drop to the third. With heights of 30 and 15
    // they would be 40 and 55, which puts the titles at 270 and 255, the second target line at
    // 237, the prize title at 195 and the prize layer at 190.
    const float D = static_cast<float>(h1 + 10);
    const float G = D + static_cast<float>(h2);
    EXPECT_EQ(top(view->getSectionTitle(0)), 310);
    EXPECT_EQ(top(view->getDescriptionLabel()), 306);
    EXPECT_EQ(top(view->getSectionTitle(1)), 310 - D);
    EXPECT_EQ(top(view->getSectionTitle(2)), 310 - G);
    EXPECT_EQ(top(view->getTargetLine(1)), 310 - G - 18);
    EXPECT_EQ(top(view->getSectionTitle(3)), 310 - G - 60);
    EXPECT_EQ(view->getPrizeLayer()->getPosition(), Point(2, 310 - G - 65));

    EXPECT_EQ(view->getRewardLabel()->getString(), "300 silver and more ");
    EXPECT_TRUE(view->getRewardLabel()->isVisible());
    EXPECT_FALSE(view->getSlotBackground(0)->isVisible()) << "the goods stand at index 1";
    ASSERT_TRUE(view->getSlotBackground(1)->isVisible());
    EXPECT_EQ(view->getSlotBackground(1)->getResourceName(), "goods_bg.png");
    EXPECT_EQ(view->getSlotIcon(1)->getResourceName(), "26001.png");
    EXPECT_EQ(view->getSlotBackground(1)->getPosition(), Point(174, 75)) << "15 lower under the reward text";
    EXPECT_EQ(view->getSlotCount(1)->getString(), "x5");
    EXPECT_EQ(view->getSlotCount(1)->getPosition(), Point(239, 45));
}

// The detail is taller than its view. At each place of it (as it opens, in the middle, at the end, at the top
// again), a tap on the prize picture where the detail cuts it off explains nothing, and one on a shown part explains
// that prize.
TEST_F(QuestScreen, APrizeExplainsItselfOnlyWhereTheDetailShowsIt) {
    holdEvent(101);
    show(1);
    engine::ScrollView* detail = view->getScrollView();
    ASSERT_TRUE(view->getSlotTip(1)->isVisible());
    // Remembered so that the check accepts only the popup of this prize and not just any popup.
    const int prize = view->getSlotTip(1)->getItemID();
    // One shared popup serves every tap, so it is dismissed between touches; one left open would
    // pass for the answer to the next.
    PopupItemView* popup = PopupItemView::GetsharedInstance();
    std::string parts;
    for (const testing_support::ListPlace& place : testing_support::listPlaces(detail)) {
        detail->setContentOffset(place.offset);
        const std::vector<testing_support::PartTouch> touches = testing_support::touchEachPart(
            {view->getSlotTip(1)}, [popup] { popup->dismissAlertView(); }, [this](const Point& at) { driver->tap(at); },
            [popup, prize](std::size_t) { return popup->isShowing() && popup->getItemID() == prize; });
        testing_support::expectOnlyShownPartsAct(touches, place.name);
        // Notes for each place whether the part was cut off (c) or shown (s), with a bar after the
        // place. Comparing the string proves that both kinds occurred, since the check above would
        // also pass if nothing had been cut off.
        for (const testing_support::PartTouch& t : touches)
            parts += t.cutOff ? "c" : "s";
        parts += "|";
    }
    EXPECT_EQ(parts, "c|s|s|c|") << "cut off below the view as it opens, shown from the middle on";
}

TEST_F(QuestScreen, GrowthProgressHidesKindSixAndTheWorkersAndALordRowLaysOutLower) {
    set(5001, 40);
    holdGrowth(302, QuestStatus_InProgress);
    holdGrowth(303, QuestStatus_InProgress);
    show(2);
    // The stock of 40 in 5001 against the 100 that quest 302 asks for.
    EXPECT_EQ(view->getProgressLabel(0)->getString(), "40/100");
    EXPECT_TRUE(view->getProgressPair(0)->isVisible());
    EXPECT_FALSE(view->getProgressPair(1)->isVisible()) << "kind 6";
    EXPECT_EQ(view->getTargetLine(1)->getString(), "Workers");
    EXPECT_TRUE(view->getTargetLine(1)->isVisible());
    EXPECT_EQ(view->getRewardLabel()->getString(), "Tokens") << "a growth quest's text is no format";
    // Row 1 is 303. Its one target would read 0/5009, which is no progress worth showing, and its
    // missing second target must also hide the line the row before had used.
    view->SetCellImgStateByRow(1);
    EXPECT_FALSE(view->getProgressPair(0)->isVisible()) << "0/5009";
    EXPECT_FALSE(view->getTargetLine(1)->isVisible()) << "one target text";

    holdLord(201, MonarchQuestStatus_CanDo);
    show(3);
    EXPECT_EQ(view->getTargetLine(0)->getString(), "Come back");
    EXPECT_FALSE(view->getTargetLine(1)->isVisible());
    EXPECT_EQ(view->getRewardLabel()->getString(), "1000 silver");
    const std::string description = "Ride out\n消耗行动力:10\n任务时间:10 min\n冷却时间:5 min";
    EXPECT_EQ(view->getDescriptionLabel()->getString(), description);
    // A lord quest leaves 30 below its description where an event leaves 10, so the titles stand
    // 20 lower for a text of the same height.
    const float D = static_cast<float>(DoQuestView::StringTextByLabWidth(description, 200, 12) + 30);
    EXPECT_EQ(top(view->getSectionTitle(1)), 310 - D);
}

TEST_F(QuestScreen, TheStatusLineCountsTheRunningLordQuestOnlyOnTheLordTab) {
    holdLord(201, MonarchQuestStatus_Running, kGameTimeText, 595);
    quests->InitMonarchDataFinish();
    show(3);
    // Read after show(), which lets a game second pass, so that it matches the label just drawn.
    const int left = quests->GetMonarchQuestTime(201);
    ASSERT_GT(left, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(view->getStatusLabel(i)->isVisible()) << i;
    EXPECT_EQ(view->getStatusLabel(0)->getString(), "当前正在:");
    EXPECT_EQ(view->getStatusLabel(1)->getString(), "Patrol");
    EXPECT_EQ(view->getStatusLabel(3)->getString(), ConvertSecondToTime(left));

    view->showTab2();
    driver->frame();
    nextGameSecond();
    EXPECT_FALSE(view->getStatusLabel(1)->isVisible()) << "not on the growth tab";

    show(3);
    // Also ends when the line disappears, so a line hidden too early cannot keep the loop going.
    // The extra second after it is needed because the line goes only at the first update after the
    // time has run out.
    while (quests->GetMonarchQuestTime(201) > 0 && view->getStatusLabel(1)->isVisible())
        nextGameSecond();
    nextGameSecond();
    EXPECT_EQ(quests->GetMonarchQuestTime(201), 0);
    EXPECT_FALSE(view->getStatusLabel(3)->isVisible()) << "hidden the first second after the end";
}

TEST_F(QuestScreen, SelectionPlacesTheBubbleAndTheSelectedRowOnlyScrollsTheDetailBack) {
    for (int TID : {301, 302, 303, 304, 305})
        holdGrowth(TID, QuestStatus_InProgress);
    show(2);
    engine::TableView* list = view->getTableView();
    // Scrolls the list before selecting, so the bubble's place has to take the offset into
    // account.
    list->setContentOffset(Point(0, -40));
    select(2);
    EXPECT_EQ(view->getSelectedRow(), 2);
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    EXPECT_EQ(bubble->getParent(), view);
    EXPECT_EQ(bubble->getPosition(), Point(160, 62));
    EXPECT_EQ(view->getGuideLabel()->getString(), "C guide");

    // Another row takes over the marker: the new cell gains it and the old one must lose it.
    select(3);
    auto* marked = dynamic_cast<QuesTableViewCell*>(list->cellAtIndex(3));
    ASSERT_NE(marked, nullptr);
    EXPECT_NE(marked->getMarker(), nullptr);
    EXPECT_EQ(dynamic_cast<QuesTableViewCell*>(list->cellAtIndex(2))->getMarker(), nullptr);
    // Removing the bubble and scrolling the detail makes both effects of a second touch visible:
    // the detail returns to its top, 148 - 310 = -162, while the bubble stays away.
    bubble->removeFromParentAndCleanup(false);
    view->getScrollView()->setContentOffset(Point(0, -20));
    select(3);
    EXPECT_EQ(view->getScrollView()->getContentOffset().y, 148 - 310) << "back to the top";
    EXPECT_EQ(bubble->getParent(), nullptr) << "nothing more";

    // The down arrow hides only at the bottom end or beyond.
    for (float y : {-162.0f, -10.0f, 0.0f, 5.0f}) {
        view->getScrollView()->setContentOffset(Point(0, y));
        view->scrollViewDidScroll(view->getScrollView());
        EXPECT_EQ(view->getDownArrow()->isVisible(), y < 0) << y;
    }
}

TEST_F(QuestScreen, LocalRefusalsAndEventAnswersAreAlerted) {
    holdEvent(101);
    holdEvent(102);
    show(1);
    // Row 0, event 101, is selected, so a claim for 102 is refused before its targets are looked
    // at.
    view->Quest_Cam_AcctptReward(102);
    EXPECT_EQ(alertText(), "执行出错了") << "not the selected row";
    closeAlert();
    view->finishButtonPressed(nullptr);
    EXPECT_TRUE(sentCommands().empty()) << "the button does nothing for an unreached event";
    // Calls the claim directly, past the button that does nothing here, to reach the alert for
    // unmet targets.
    view->Quest_Cam_AcctptReward(101);
    EXPECT_EQ(alertText(), "活动领取奖励失败--条件未达到");
    closeAlert();

    // Row 1 is event 102, which has no target to reach, so the same button now sends the claim.
    view->SetCellImgStateByRow(1);
    view->finishButtonPressed(nullptr);
    EXPECT_TRUE(busy());
    EXPECT_EQ(sentCommandNames(), std::vector<std::string>{"4109/7"});
    handle(8, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(102);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(alertText(), "活动领取奖励成功");
    // An accepted claim puts the selection back on the first row, which is why the row is selected
    // again before the failed answer.
    EXPECT_EQ(view->getSelectedRow(), 0);
    closeAlert();
    view->SetCellImgStateByRow(1);
    handle(8, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "领取出错了");
    closeAlert();

    holdGrowth(301, QuestStatus_InProgress);
    show(2);
    view->Quest_Groth_AcctptReward(301);
    EXPECT_EQ(alertText(), "成长任务领取奖励失败--条件未达到");
    // The guide's step 6 is offered although the claim was refused.
    EXPECT_TRUE(offered(6));
    closeAlert();

    holdLord(203, MonarchQuestStatus_CanDo);
    show(3);
    // The status says startable, but the level is too low for 203. The button would be disabled;
    // calling its handler directly shows that the handler checks the level too.
    view->finishButtonPressed(nullptr);
    EXPECT_EQ(alertText(), "君主任务领取奖励失败--条件未达到");
}

TEST_F(QuestScreen, AGrowthClaimAsksForTheListAgainAndAFullStorageStopsTheIndicator) {
    holdGrowth(305, QuestStatus_Finished);
    show(2);
    // Every one of the 500 places taken: one place a goods id.
    for (int id = 30000; id < 30500; ++id)
        hub->GetPlayStorageDataPointer()->AddGood(id, 1);
    view->finishButtonPressed(nullptr);
    EXPECT_EQ(alertText(), "背包容量不足,请及时清理或扩充背包容量.");
    EXPECT_FALSE(busy()) << "nothing was sent";
    EXPECT_TRUE(sentCommands().empty());
    closeAlert();

    // Frees the places again and presses the same button: the refusal left the quest finished, so
    // it can still be claimed.
    hub->GetPlayStorageDataPointer()->ClearData();
    view->finishButtonPressed(nullptr);
    EXPECT_TRUE(busy());
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4109/10"});
    // Forgets the claim itself, so the commands compared below are only those the answer causes.
    ShellRecorder::clear();
    clearSounds();
    answer(11, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(305);
    });
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/buy.ogg"});
    EXPECT_EQ(quests->GetQuest(305), nullptr);
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4109/3"});
    // The request for the growth list carries no body; the claimed quest has already left the
    // local data before the new list arrives.
    EXPECT_TRUE(sentCommands()[0].body.empty());
    EXPECT_TRUE(quests->IsQuestDataLoading());
    EXPECT_FALSE(busy()) << "the growth rows were shown as they are";
}

TEST_F(QuestScreen, ALordQuestStartsAndItsSpeedUpGoesThroughThePopup) {
    set(5006, 100);
    holdLord(201, MonarchQuestStatus_CanDo);
    show(3);
    view->finishButtonPressed(nullptr);
    EXPECT_TRUE(busy()) << "the protocol module starts it";
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4109/12"});
    handle(13, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(201);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(buttonTitle(), "加速");
    EXPECT_TRUE(view->getStatusLabel(0)->isVisible());

    ShellRecorder::clear();
    view->finishButtonPressed(nullptr);
    auto* popup = dynamic_cast<AccelerayedView*>(screen(kTagAccelerayedView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->getTimerKind(), TimeType_MonarchQuest);
    // While the popup is open, neither the list nor the detail behind it may react to touches.
    EXPECT_FALSE(view->getTableView()->isTouchEnabled());
    EXPECT_FALSE(view->getScrollView()->isTouchEnabled());
    // Forces the pending rebuild under the popup. A new list view would accept touches by default,
    // so the lock has to be applied to it as well.
    nextGameSecond();
    EXPECT_FALSE(view->getTableView()->isTouchEnabled()) << "a rebuilt list takes none either";

    popup->accelerayButtonPressed(nullptr);
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4109/16"});
    EXPECT_EQ(sentCommands()[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(201);
                  m.WriteByte(0);
                  m.WriteByte(6);
              }));
    // Read right before the answer, because the time runs down with the game seconds; only then is
    // the difference exactly the 300 seconds granted. The gold falls by the answer's 45, from 100
    // to 55.
    const int before = quests->GetMonarchQuestTime(201);
    handle(17, speedUpAnswer(201, 300, 45, 6));
    EXPECT_EQ(quests->GetMonarchQuestTime(201), before - 300);
    EXPECT_EQ(get(5006), 55);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(view->isReloadPending()) << "the lord tab refreshed";
}

// A lord quest's two paid steps through the action button: the start pays its 10 action points, the speed-up
// the gold its answer names; each is refused first, which pays nothing, then accepted.
TEST_F(QuestScreen, ALordQuestsStartAndSpeedUpPayOnlyWhatTheServerAccepts) {
    set(5006, 100);
    holdLord(201, MonarchQuestStatus_CanDo);
    show(3);
    // Goes through the button and the popup with real taps; the popup has to settle before its own
    // button is tapped.
    const auto speedUp = [&] {
        tap(view->getActionButton());
        auto* popup = dynamic_cast<AccelerayedView*>(screen(kTagAccelerayedView));
        ASSERT_NE(popup, nullptr);
        settle();
        tap(popup->getAccelerateButton());
    };
    const struct {
        const char* step;
        std::function<void()> ask;
        const char* request;
        unsigned short answer;
        testing_support::BodyWriter accepted;
        double actionPoints, gold; // what the accepted answer takes
    } steps[] = {
        {"the start", [&] { tap(view->getActionButton()); }, "4109/12", 13,
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteInt(201);
         },
         10, 0},
        {"the speed-up", speedUp, "4109/16", 17, speedUpAnswer(201, 300, 45, 6), 0, 45},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        for (const bool accepted : {false, true}) {
            SCOPED_TRACE(accepted ? "accepted" : "refused");
            // Taken before each request, so the refused round must leave both values alone and the
            // accepted one take only its own price: 10 points for the start, then 45 gold for the
            // speed-up.
            const double points = lord(5309), gold = get(5006);
            ShellRecorder::clear();
            step.ask();
            ASSERT_EQ(sentCommandNames(), std::vector<std::string>{step.request});
            handle(
                step.answer, accepted ? step.accepted : [](CommandMessage& m) { m.WriteByte(0); });
            EXPECT_FALSE(busy());
            EXPECT_EQ(lord(5309), accepted ? points - step.actionPoints : points);
            EXPECT_EQ(get(5006), accepted ? gold - step.gold : gold);
            // Clears the alert and lets the list be rebuilt, so that the next round's tap reaches
            // the action button.
            closeAlert();
            settle();
            nextGameSecond();
        }
    }
}

TEST_F(QuestScreen, ClosingSlidesOutOffersStepSevenAndLeavingTheGameLeavesNoSharedScreen) {
    open();
    EXPECT_EQ(DoQuestView::GetsharedInstance(), view) << "the open screen";
    // Drops the shared instance only; the view on screen has its own hold and goes on working.
    view->DestroyInstance();
    EXPECT_FALSE(DoQuestView::HasInstance());
    EXPECT_EQ(screen(kTagDoQuestView), view) << "the open screen stays";

    view->removeView();
    EXPECT_EQ(sounds().back(), "Sound_Android/click.ogg");
    // The screen is still there until the slide has run, hence settle() before the next check.
    EXPECT_EQ(screen(kTagDoQuestView), view) << "sliding out";
    settle();
    EXPECT_EQ(screen(kTagDoQuestView), nullptr);
    EXPECT_TRUE(offered(7));

    // With no screen open this creates a view that belongs to no parent, so only DestroyInstance()
    // lets go of it again.
    DoQuestView* unshown = DoQuestView::GetsharedInstance();
    ASSERT_NE(unshown, nullptr);
    EXPECT_EQ(unshown->getParent(), nullptr);
    unshown->DestroyInstance();
    EXPECT_FALSE(DoQuestView::HasInstance());
}

TEST_F(QuestScreen, LeavingTheGameTakesTheSharedScreenAndDropsIt) {
    open();
    // Makes the open screen the shared instance, so that leaving has one to drop.
    DoQuestView::GetsharedInstance();
    ASSERT_TRUE(DoQuestView::HasInstance());
    player->LeaveGameToLogin();
    EXPECT_FALSE(DoQuestView::HasInstance());
    EXPECT_EQ(screen(kTagDoQuestView), nullptr) << "the login scene is shown";
}

} // namespace
