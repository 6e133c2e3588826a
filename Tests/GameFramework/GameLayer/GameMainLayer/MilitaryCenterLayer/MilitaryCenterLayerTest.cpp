// The construction queue in the city: the queue button and the item popup, one row per running timer with its
// kind, name, levels and countdown, the table rebuilt when the set of timers changes, and the rows' timers held
// by key, so that a timer the model deleted is neither read nor cancelled; the screen closing once the town hall
// has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/TableView.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPPlayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// A button without a title, or with one that is not a label, gives an empty string; the button
// itself must not be null.
std::string titleOf(CCMenuItemButton* button) {
    auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
    return label ? label->getString() : "";
}

// Opens the queue screen on a city with the town hall 1001 on site 1 (level 4), 1003 on site 3
// (level 2) and 1004 on site 4 (level 1). Tests add timers to the model, mostly before opening,
// and then move the clock: the screen compares its rows with the model as game seconds pass, so a
// change in the model shows only after nextGameSecond().
class QueueScreen : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        hall = build(1, 1001, 4);
        build(3, 1003, 2);
        build(4, 1004, 1);
    }
    MilitaryCenterLayer* openScreen() { return open<MilitaryCenterLayer>(kTagMilitaryCenterLayer, hall); }
    MilitaryTableCell* row(MilitaryCenterLayer* layer, unsigned int i) {
        return dynamic_cast<MilitaryTableCell*>(layer->getTable()->cellAtIndex(i));
    }
    // The row as its labels show it: kind, name, current and target level, time.
    static std::string shown(MilitaryTableCell* cell) {
        // Lets a missing row fail as a readable text mismatch instead of a null dereference.
        if (!cell) return "no row";
        return cell->getKindLabel()->getString() + " | " + cell->getNameLabel()->getString() + " | " +
               cell->getLevelLabel()->getString() + " | " + cell->getTargetLabel()->getString() + " | " +
               cell->getTimeLabel()->getString();
    }
    void expectOnlySent(const char* name, const testing_support::BodyWriter& body) {
        const auto sent = sentCommands();
        // Fatal, so that sent[0] is not read from an empty list. The exact count also catches a
        // request sent twice.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), name);
        EXPECT_EQ(sent[0].body, bodyOf(body));
    }
    // The body of the research and wall defence cancellations: they carry the player alone, while
    // a construction also names its site.
    static void playerOnly(CommandMessage& m) { m.WriteInt(kPlayer); }

    BuildStruct* hall = nullptr;
};

TEST_F(QueueScreen, TheQueueButtonShowsTheSlotsAndOffersTheQueueItems) {
    MilitaryCenterLayer* layer = openScreen();
    EXPECT_EQ(screen(kTagMilitaryCenterLayer), layer);
    EXPECT_EQ(titleOf(layer->getQueueButton()), "排程数:3") << "a new city without VIP";
    EXPECT_EQ(layer->getTable()->getCellCount(), 0u);
    EXPECT_EQ(layer->getUpgradeLayer()->getOwnerId(), 1001);
    EXPECT_EQ(layer->getUpgradeLayer()->getBuildStruct(), hall);

    // VIP level 1 adds one slot.
    CVIPPlayer* vip = new CVIPPlayer();
    vip->playerId = kPlayer;
    vip->vipPoints = 150;
    vip->isVip = 1;
    hub->GetVIPDataManage()->AddVIPPlayer(vip);
    // The slot count on the button is refreshed with the game second, not when the VIP record is
    // added.
    nextGameSecond();
    EXPECT_EQ(titleOf(layer->getQueueButton()), "排程数:4");

    tap(layer->getQueueButton());
    auto* items = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getZOrder(), 99);
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    EXPECT_EQ(items->getItemIds(), (std::vector<int>{22101, 22106}));
    EXPECT_TRUE(items->isUseShown());
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

TEST_F(QueueScreen, EachRunningTimerHasARowOfItsKindNameAndLevels) {
    // The arguments are building, site, current level and seconds. The target level is the current
    // one plus one, so level 2 shows as 2 and 3, and 3600 seconds as 01:00:00.
    addBuildingTimer(1003, 3, 2, 3600);
    addTimer(TimeType_Research, 5102, 11101, 0, 1, 0, 600);
    addTimer(TimeType_Research, 11100, 11003, 0, 2, 0, 65);
    // A wall defence timer has no levels to show, so both level columns hold a dash.
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 20, 30);
    MilitaryCenterLayer* layer = openScreen();
    ASSERT_EQ(layer->getTable()->getCellCount(), 4u);
    EXPECT_EQ(shown(row(layer, 0)), "建造 | Dwellings | 2 | 3 | 01:00:00");
    EXPECT_EQ(shown(row(layer, 1)), "研究 | Infantry drill | 1 | 2 | 00:10:00") << "an arms class and its technic";
    EXPECT_EQ(shown(row(layer, 2)), "研究 | Masonry | 2 | 3 | 00:01:05");
    EXPECT_EQ(shown(row(layer, 3)), "守备 | Arrow tower | - | - | 00:00:30");
    EXPECT_EQ(row(layer, 3)->getChildByTag(MilitaryTableCell::kTimeLabelTag), row(layer, 3)->getTimeLabel());
    // Rows follow the order in which the timers were added, and y grows upwards, so row 0 with the
    // smaller y lies at the bottom.
    EXPECT_LT(row(layer, 0)->getPositionY(), row(layer, 1)->getPositionY()) << "the oldest timer is the lowest row";
    EXPECT_EQ(titleOf(row(layer, 0)->getSpeedUpButton()), "加速");
}

TEST_F(QueueScreen, EachRowCountsItsTimeDownOnItsOwnSecond) {
    addBuildingTimer(1003, 3, 2, 3600);
    MilitaryCenterLayer* layer = openScreen();
    nextGameSecond();
    nextGameSecond();
    passTime(1.05); // the row's own second after the model's
    // Read from the model after the clock has moved, so the test does not depend on how many
    // seconds were counted. The check against 3600 keeps it from passing when neither the model
    // nor the label has moved.
    const int left = city->GetBuildTime(0)->remaining;
    EXPECT_LT(left, 3600);
    EXPECT_EQ(row(layer, 0)->getTimeLabel()->getString(), ConvertSecondToTime(left));
}

TEST_F(QueueScreen, TheTableIsRebuiltWithinASecondWhenTheSetOfTimersChanges) {
    addBuildingTimer(1003, 3, 2, 3600);
    MilitaryCenterLayer* layer = openScreen();
    // Kept, so that a new table cannot take its address.
    engine::RefPtr<engine::TableView> first(layer->getTable());
    EXPECT_EQ(first->getViewSize(), engine::Size(440, 120));
    EXPECT_EQ(first->getTouchPriority(), -128);
    nextGameSecond();
    // An unchanged set must keep the very same table; rebuilding each second would replace the
    // rows under the player's finger.
    EXPECT_EQ(layer->getTable(), first.get()) << "the same timers";

    // One timer ends and another starts within the same second: the count stays, the set changes.
    city->RemoveBuildTime(city->GetBuildTime(0));
    addBuildingTimer(1004, 4, 1, 90);
    nextGameSecond();
    ASSERT_NE(layer->getTable(), first.get());
    // Both tables hold one row, yet the rebuilt one is 3 higher and its touch priority is one
    // lower. The differences come with the rebuild, not with the number of rows.
    EXPECT_EQ(layer->getTable()->getViewSize(), engine::Size(440, 123));
    EXPECT_EQ(layer->getTable()->getTouchPriority(), -129);
    EXPECT_EQ(layer->getTable()->getCellCount(), 1u);
    // rfind from position 0 tests for a prefix. The countdown is left out because some of the 90
    // seconds have already run.
    EXPECT_EQ(shown(row(layer, 0)).rfind("建造 | Barracks | 1 | 2 | ", 0), 0u);

    // A construction started through the protocol shows within a second.
    reply(6, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteByte(0);
        m.WriteByte(3);
        m.WriteString("2014-03-05 10:00:00");
        m.WriteInt(300);
    });
    nextGameSecond();
    EXPECT_EQ(layer->getTable()->getCellCount(), 2u);
}

TEST_F(QueueScreen, ARowsSpeedUpOpensThePopupOverTheQueueWithItsTimer) {
    addBuildingTimer(1003, 3, 2, 3600);
    MilitaryCenterLayer* layer = openScreen();
    // Calls the handler directly, which tests the popup's content and depth apart from the touch
    // handling; the next test goes through a real tap.
    row(layer, 0)->accButtonCallBack(nullptr);
    auto* popup = dynamic_cast<AccelerayedView*>(screen(kTagAccelerayedView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 98);
    EXPECT_EQ(popup->getTimerKind(), TimeType_Build);
    EXPECT_EQ(popup->getRemainingSeconds(), 3600);
}

TEST_F(QueueScreen, ATapOnARowsSpeedUpOpensThePopupForThatRowsTimer) {
    addBuildingTimer(1003, 3, 2, 3600);
    addTimer(TimeType_Research, 5102, 11101, 0, 1, 0, 600);
    MilitaryCenterLayer* layer = openScreen();
    // The second row is tapped on purpose: a popup that simply took the first timer would show a
    // construction with 3600 seconds. The tap also has to reach the button through the table and
    // play one click.
    tap(row(layer, 1)->getSpeedUpButton());
    auto* popup = dynamic_cast<AccelerayedView*>(screen(kTagAccelerayedView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTimerKind(), TimeType_Research);
    EXPECT_EQ(popup->getRemainingSeconds(), 600);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

TEST_F(QueueScreen, ARowWhoseTimerWasDeletedShowsNothingNewAndOpensNothing) {
    addBuildingTimer(1003, 3, 2, 3600);
    MilitaryCenterLayer* layer = openScreen();
    MilitaryTableCell* cell = row(layer, 0);
    // The test goes on using the cell after its timer has gone, so it holds its own reference in
    // case the table drops the row; release() at the end balances it.
    cell->retain();
    // The cancel reply deletes the record between two refreshes of the screen.
    reply(10, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteByte(0);
        m.WriteByte(3);
    });
    // Precondition for the rest: the model no longer has the record, while the cell still exists
    // and has not been refreshed.
    ASSERT_EQ(city->GetCurTimeCount(), 0);
    // With no record found under its key, the cell leaves the last time standing, neither counting
    // on nor clearing it.
    cell->Update(1);
    EXPECT_EQ(cell->getTimeLabel()->getString(), "01:00:00");
    cell->accButtonCallBack(nullptr);
    EXPECT_EQ(screen(kTagAccelerayedView), nullptr);
    // The question may still be asked, but OK finds no timer under the key and must send nothing.
    cell->cancelButtonCallBack(nullptr);
    pressAlertOK();
    EXPECT_TRUE(sentCommands().empty());
    cell->release();
}

// Each kind of timer has its own cancel request. No reply is played, so the timers stay in the
// model and the row numbers 0 to 2 hold through the whole loop.
TEST_F(QueueScreen, CancelAsksAndOKSendsTheCancellationOfTheRowsKind) {
    addBuildingTimer(1003, 3, 2, 3600);
    addTimer(TimeType_Research, 5102, 11101, 0, 1, 0, 600);
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 20, 300);
    MilitaryCenterLayer* layer = openScreen();
    const struct {
        unsigned int row;
        const char* request;
        testing_support::BodyWriter body;
    } cases[] = {
        {0, "4104/9",
         [](CommandMessage& m) {
             m.WriteInt(kPlayer);
             m.WriteByte(0);
             m.WriteByte(3);
         }},
        {1, "4104/18", &QueueScreen::playerOnly},
        {2, "4104/24", &QueueScreen::playerOnly},
    };
    for (const auto& c : cases) {
        // First pass: a tap on the button, answered with Cancel, must send nothing. The second
        // pass calls the handler and answers with OK, so the one request counted can only come
        // from the confirmation.
        tap(row(layer, c.row)->getCancelButton());
        EXPECT_EQ(alertText(), "确定要取消吗?");
        EXPECT_EQ(alertType(), AlertTypeConfirmCancel);
        pressAlertCancel();
        EXPECT_TRUE(sentCommands().empty()) << c.request;
        row(layer, c.row)->cancelButtonCallBack(nullptr);
        pressAlertOK();
        expectOnlySent(c.request, c.body);
        EXPECT_TRUE(busy());
        // What the reply would do: the busy indicator covers the screen until then.
        CustomIndicator::sharedInstance()->StopRunning();
        // Without clearing, the next case would find this request as well, and expectOnlySent
        // would count two.
        testing_support::ShellRecorder::clear();
        settle();
    }
}

TEST_F(QueueScreen, TheCancelQuestionOutlivesARebuildOfTheTable) {
    addBuildingTimer(1003, 3, 2, 3600);
    // Two seconds are enough to open the question first and still have the timer end within the
    // loop below.
    addBuildingTimer(1004, 4, 1, 2);
    MilitaryCenterLayer* layer = openScreen();
    row(layer, 0)->cancelButtonCallBack(nullptr);
    // The barracks' timer ends while the question is open; the table is rebuilt under it.
    engine::RefPtr<engine::TableView> before(layer->getTable());
    // Stops at the first rebuild and gives up after four seconds; the assertion that follows then
    // fails instead of the loop running on.
    for (int second = 0; second < 4 && layer->getTable() == before.get(); ++second)
        nextGameSecond();
    ASSERT_NE(layer->getTable(), before.get());
    ASSERT_EQ(alertText(), "确定要取消吗?");
    pressAlertOK();
    // The request must still name site 3, the timer that was asked about, although the row now
    // belongs to a table that has been replaced.
    expectOnlySent("4104/9", [](CommandMessage& m) {
        m.WriteInt(kPlayer);
        m.WriteByte(0);
        m.WriteByte(3);
    });
}

TEST_F(QueueScreen, ClosingSlidesOutAndRemovesTheScreen) {
    MilitaryCenterLayer* layer = openScreen();
    driver->tap(engine::Point(466, 264));
    // The tap only starts the slide; the screen stays registered under its tag until the movement
    // is over, hence the second check after settle().
    EXPECT_EQ(screen(kTagMilitaryCenterLayer), layer);
    settle();
    EXPECT_EQ(screen(kTagMilitaryCenterLayer), nullptr);
}

TEST_F(QueueScreen, TheQueueQuestionOpensTheScreenOnTheTownHallOnceBuilt) {
    CityBuildingNetModule::GetsharedInstance()->openCityHallOKPressed();
    auto* layer = dynamic_cast<MilitaryCenterLayer*>(screen(kTagMilitaryCenterLayer));
    ASSERT_NE(layer, nullptr);
    const unsigned int children = layer->getChildrenCount();
    // A second confirmation must find the open screen and reuse it. Were it built again, its
    // children would be added twice, which the unchanged count rules out.
    CityBuildingNetModule::GetsharedInstance()->openCityHallOKPressed();
    EXPECT_EQ(screen(kTagMilitaryCenterLayer), layer);
    EXPECT_EQ(layer->getChildrenCount(), children) << "built once";
    EXPECT_EQ(layer->getBuildStruct(), hall);
}

TEST_F(QueueScreen, TheScreenClosesOnceTheTownHallHasGone) {
    MilitaryCenterLayer* layer = openScreen();
    // A second with the town hall standing comes first, to show that the refresh alone does not
    // close the screen.
    nextGameSecond();
    ASSERT_EQ(screen(kTagMilitaryCenterLayer), layer) << "the town hall stands: the screen stays";
    siteAnswerLands(8, 1); // a demolition answer naming the town hall's site
    ASSERT_EQ(city->GetCityBuildInfo(0, 1), nullptr);
    // The site is already empty, but the screen notices only at its next refresh. The log line has
    // to name building and site after the record has left the city.
    nextGameSecond();
    EXPECT_EQ(screen(kTagMilitaryCenterLayer), nullptr);
    EXPECT_TRUE(log->hasLine("MilitaryCenterLayer: building 1001 on site 1 is gone, the screen closes"));
}

} // namespace
