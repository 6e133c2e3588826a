// The city wall screen in the city: the five kinds with their counts, the slider's range (own count + free
// places), the change, limit, costs and time of a plan on either side, the refusal of an unchanged count, the
// build and demolish requests by their bytes, the resources only an accepted order pays, a running job's speed-up and
// cancel, and the reset when it ends; the cancel question under the answer that ends its job, and the screen closing
// once the wall has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LabelBMFont.h"
#include "Engine/Sprite.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityWallLayer/WallScreenFixture.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// kText is the capacity line's usual colour and kAmount an affordable cost. kGreen marks a change
// of zero or more, kRed a negative change, a cost above the stock or a full wall.
const engine::Color3B kText(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kAmount(230, 230, 180);

// Gives an empty text when the title is not a text label, so a comparison fails with a readable
// message instead of on a null pointer.
std::string titleOf(CCMenuItemButton* button) {
    auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
    return label ? label->getString() : "";
}

// A city with a wall, 15 of its 20 places taken, and enough of the three resources for any plan
// below unless a test lowers one. Kind i of the screen is property 5108 + i.
class WallScreen : public wall_testing::WallScreenSession {
protected:
    void SetUp() override {
        WallScreenSession::SetUp();
        enter();
        // Building 1002 on site 22. The record is handed to the screen on opening, and the screen
        // later closes when that site loses its building.
        record = build(22, 1002, 3);
        // Traps 4, logs 6, barriers 0, stones 5, bolts 0: 15 of 20 places.
        set(5108, 4);
        set(5109, 6);
        set(5111, 5);
        set(5206, 20);
        // Wood, metal and stone in this order.
        for (int resource : {5002, 5003, 5004})
            set(resource, 1000);
    }
    // The screen reads the counts and stocks when it opens, so a test changes them before this
    // call.
    CityWallLayer* openScreen() { return open<CityWallLayer>(kTagCityWallLayer, record); }
    // Drags the slider's thumb to the share of its width.
    void drag(CityWallLayer* layer, float share) {
        // Moves the thumb by real touches from where it stands, so the slider's own touch handling
        // is tested too.
        CCSlider* slider = layer->getSlider();
        const engine::Point from = centreOf(slider->getButton());
        const float left = slider->convertToWorldSpace(engine::Point(0, 0)).x;
        // The content size is unscaled, so the scale has to be multiplied in to get a screen
        // distance: 200 wide at scale 0.5 and share 1 ends 100 to the right of the left edge.
        const float to = left + slider->getContentSize().width * slider->getScaleX() * share;
        driver->touchDown(from);
        driver->touchMove(engine::Point(from.x + 1, from.y));
        driver->touchMove(engine::Point(to, from.y));
        driver->touchUp(engine::Point(to, from.y));
    }
    // Puts a whole plan into one text: change and limit, the two costs and the time, and the main
    // button's title. "+2 /5 | 60 40 00:01:36 | 建造" reads as two more of five possible, for 60 and
    // 40.
    static std::string plan(CityWallLayer* layer) {
        return layer->getChangeLabel()->getString() + " " + layer->getLimitLabel()->getString() + " | " +
               layer->getCostLabel(0)->getString() + " " + layer->getCostLabel(1)->getString() + " " +
               layer->getTimeLabel()->getString() + " | " + titleOf(layer->getMainButton());
    }
    void expectOnlySent(const char* name, int kind, int count) {
        const auto sent = sentCommands();
        // This ends the helper and not the calling test, which goes on with its next line after a
        // failure here.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), name);
        // Build and demolish orders share this body: the player, the kind as a 16-bit number, and
        // the amount of the change, not the new total.
        EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
                      m.WriteInt(kPlayer);
                      m.WriteShort(static_cast<short>(kind));
                      m.WriteInt(count);
                  }));
    }

    BuildStruct* record = nullptr;
};

TEST_F(WallScreen, OpensWithTheKindsTheirCountsAndKindZeroSelected) {
    CityWallLayer* layer = openScreen();
    EXPECT_EQ(screen(kTagCityWallLayer), layer);
    EXPECT_EQ(layer->getZOrder(), 2);
    EXPECT_EQ(layer->getPosition(), engine::Point(240, 160));
    EXPECT_EQ(layer->getUpgradeLayer()->getOwnerId(), 1002);
    EXPECT_EQ(layer->getUpgradeLayer()->getBuildStruct(), record);
    const char* counts[] = {"4", "6", "0", "5", "0"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(layer->getKindButton(i)->getTag(), i);
        // The five buttons stand 61 apart from x 55 on, so kind 2 is at 177.
        EXPECT_EQ(layer->getKindButton(i)->getPosition(), engine::Point(55 + 61 * i, 126)) << i;
        EXPECT_EQ(layer->getCountLabel(i)->getString(), counts[i]) << i;
        EXPECT_EQ(layer->getCountLabel(i)->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(layer->getKindButton(i)->isSelected(), i == 0) << i;
    }
    // 4 + 6 + 0 + 5 + 0 = 15.
    EXPECT_EQ(layer->getCapacityLabel()->getString(), "当前城防:15/20");
    EXPECT_EQ(layer->getCapacityLabel()->getColor(), kText);
    EXPECT_EQ(layer->getEffectLabel()->getString(), "防御效果:Trap strikes 10");
    EXPECT_EQ(layer->getKindNameLabel()->getString(), "陷阱");
    EXPECT_EQ(layer->getKindPicture()->getResourceName(), "cw_trap2.png");
    EXPECT_EQ(layer->getSlider()->getMaximum(), 4 + 5) << "own count + free places";
    EXPECT_EQ(layer->getSlider()->getValue(), 4);
    // An unchanged plan counts as the building side: the limit is the 5 free places, and costs and
    // time are zero.
    EXPECT_EQ(plan(layer), "+0 /5 | 0 0 00:00:00 | 建造");
    // "+0" already has the colour of a gain.
    EXPECT_EQ(layer->getChangeLabel()->getColor(), kGreen);
    EXPECT_EQ(layer->getCostIcon(0)->getResourceName(), "wood.png");
    EXPECT_EQ(layer->getCostIcon(1)->getResourceName(), "stone.png");
    EXPECT_FALSE(layer->getJobCountLabel()->isVisible());
    EXPECT_EQ(layer->getJobTimeLabel()->getString(), "00:00:00");
    EXPECT_TRUE(sounds().empty()) << "the first selection is silent";
}

TEST_F(WallScreen, AKindFillsTheCostPlacesWithTheResourcesItsRowNames) {
    CityWallLayer* layer = openScreen();
    const struct {
        int kind;
        const char *first, *second, *effect;
    } cases[] = {
        {1, "metal.png", "stone.png", "防御效果:Log strikes 15"}, // one resource: the second place keeps stone
        {2, "wood.png", "metal.png", "防御效果:Barrier strikes 20"},
        {3, "stone.png", "metal.png", "防御效果:Stone strikes 25"}, // keeps metal from the barrier
        {4, "wood.png", "stone.png", "防御效果:Bolt strikes 40"},   // wood first, then metal, then stone last
        {0, "wood.png", "stone.png", "防御效果:Trap strikes 10"},
    };
    const char* const kPictures[] = {"cw_trap2.png", "cw_bow2.png", "cw_barr2.png", "cw_stone2.png", "cw_cross2.png"};
    // The order of the cases matters, because a cost place that a kind does not fill keeps the
    // icon of the kind before it. Moving a row would change the icons expected after it.
    for (const auto& c : cases) {
        tap(layer->getKindButton(c.kind));
        EXPECT_EQ(layer->getSelectedKind(), c.kind);
        // A third resource overwrites the second place: for kind 4 metal is put there first and
        // stone replaces it.
        EXPECT_EQ(layer->getCostIcon(0)->getResourceName(), c.first) << c.kind;
        EXPECT_EQ(layer->getCostIcon(1)->getResourceName(), c.second) << c.kind;
        EXPECT_EQ(layer->getEffectLabel()->getString(), c.effect);
        // The pictures are indexed by kind, not by the position in the case table, which starts
        // with kind 1.
        EXPECT_EQ(layer->getKindPicture()->getResourceName(), kPictures[c.kind]);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(layer->getKindButton(i)->isSelected(), i == c.kind);
    }
    // One click for each kind picked by the player.
    EXPECT_EQ(sounds().size(), 5u);
}

TEST_F(WallScreen, PlusShowsTheCostsAndTheTimeOfTheDifference) {
    set(5257, 25); // build time × 100 / 125
    CityWallLayer* layer = openScreen();
    tap(layer->getPlusButton());
    tap(layer->getPlusButton());
    // Two traps: 60 wood, 40 stone, 2 × 60 ÷ 125 × 100 = 96 s.
    EXPECT_EQ(plan(layer), "+2 /5 | 60 40 00:01:36 | 建造");
    // Two above the own count is the building side, which decides the title, the costs and the
    // command.
    EXPECT_TRUE(layer->isBuildingMode());
    EXPECT_EQ(layer->getCostLabel(0)->getColor(), kAmount);

    // The bolts' second place is stone, the last of their three resources: 7 × 5.
    tap(layer->getKindButton(4));
    // The kind owns none and has 5 free places. Five bolts cost 5 × 8 = 40 wood and 5 × 7 = 35
    // stone; at 600 s each and 100 / 125 of the time they take 2400 s, that is 40 minutes.
    for (int i = 0; i < 5; ++i)
        tap(layer->getPlusButton());
    EXPECT_EQ(plan(layer), "+5 /5 | 40 35 00:40:00 | 建造");
    tap(layer->getPlusButton());
    EXPECT_EQ(layer->getSlider()->getValue(), 5) << "plus stops at own count + free places";
}

TEST_F(WallScreen, ACostAboveTheStockTurnsRedAndBlocksTheOrderUntilTheDemolitionSide) {
    set(5004, 79);
    CityWallLayer* layer = openScreen();
    // Four traps need 4 × 20 = 80 stone, one more than the 79 in stock, while the 120 wood are
    // covered.
    for (int i = 0; i < 4; ++i)
        tap(layer->getPlusButton());
    EXPECT_EQ(plan(layer), "+4 /5 | 120 80 00:04:00 | 建造");
    EXPECT_EQ(layer->getCostLabel(1)->getColor(), kRed);
    EXPECT_EQ(layer->getCostLabel(0)->getColor(), kAmount);
    // One short resource is enough to block the order, and the tap on the disabled button sends
    // nothing.
    EXPECT_FALSE(layer->getMainButton()->isEnabled());
    tap(layer->getMainButton());
    EXPECT_TRUE(sentCommands().empty());

    // From 8 down to 3, one below the own 4. The change turns to -1 and the limit to 4, the number
    // that could be taken down.
    for (int i = 0; i < 5; ++i)
        tap(layer->getMinusButton());
    EXPECT_EQ(plan(layer), "-1 /4 | 0 0 00:00:00 | 拆除");
    EXPECT_EQ(layer->getChangeLabel()->getColor(), kRed);
    // Demolishing costs nothing, so the short stone no longer matters and the button works again.
    EXPECT_TRUE(layer->getMainButton()->isEnabled()) << "the demolition side is always usable";
    EXPECT_FALSE(layer->isBuildingMode());
    // Three of these taps bring the value from 3 to 0; the other two change nothing.
    for (int i = 0; i < 5; ++i)
        tap(layer->getMinusButton());
    EXPECT_EQ(layer->getSlider()->getValue(), 0) << "minus stops at 0";
    EXPECT_EQ(plan(layer), "-4 /4 | 0 0 00:00:00 | 拆除");
}

TEST_F(WallScreen, DraggingPicksASideByTheWholeValue) {
    CityWallLayer* layer = openScreen();
    drag(layer, 1.0f);
    // The right end is the maximum, the own 4 plus the 5 free places.
    EXPECT_EQ(layer->getSlider()->getValue(), 9);
    // Five traps at 30 wood, 20 stone and 60 s each.
    EXPECT_EQ(plan(layer), "+5 /5 | 150 100 00:05:00 | 建造");

    // 4.5 of 9 with a count of 4 is the building side; 3.5 the demolition side with a change of "+0".
    layer->getSlider()->setValue(3.5);
    layer->sliderTouchedCallBack(layer->getSlider());
    // The side is chosen by the exact value and the change by its whole part: 3.5 is below 4, so
    // this is the demolition side, but the difference of -0.5 is cut to 0 and keeps its plus sign.
    EXPECT_EQ(plan(layer), "+0 /4 | 0 0 00:00:00 | 拆除");
    EXPECT_EQ(layer->getChangeLabel()->getColor(), kGreen);
    tap(layer->getMainButton());
    expectOnlySent("4104/26", 5108, 0);
}

TEST_F(WallScreen, TheMainButtonRefusesAnUnchangedCountAndOrdersTheDifference) {
    CityWallLayer* layer = openScreen();
    // The slider still stands on the own count, so the button asks the player to move it and sends
    // nothing.
    tap(layer->getMainButton());
    EXPECT_EQ(alertText(), "请滑动配置条");
    EXPECT_EQ(alertType(), AlertTypeConfirm);
    EXPECT_TRUE(sentCommands().empty());
    closeAlert();
    settle();

    tap(layer->getKindButton(3));
    // Two taps take the stones from 5 to 3, so the order below carries 2.
    tap(layer->getMinusButton());
    tap(layer->getMinusButton());
    tap(layer->getMainButton());
    expectOnlySent("4104/26", 5111, 2);
    EXPECT_TRUE(busy());
    // The answer repeats the kind and the number taken down. The count changes from 5 to 3 here,
    // not when the order is sent.
    reply(27, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(5111);
        m.WriteInt(2);
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(layer->getCountLabel(3)->getString(), "3");
    // expectOnlySent() wants a single command on record, so the demolition has to be removed
    // before the next order.
    testing_support::ShellRecorder::clear();

    tap(layer->getKindButton(1));
    tap(layer->getPlusButton());
    tap(layer->getPlusButton());
    tap(layer->getPlusButton());
    tap(layer->getMainButton());
    // Building uses another command than demolishing, with the same body: 9 logs planned, 6 there,
    // 3 ordered.
    expectOnlySent("4104/20", 5109, 3);
    EXPECT_TRUE(busy());
    // The screen counts the job as running from the moment the order is sent, before an answer has
    // come. Slider, plus and minus are locked with it, so the plan cannot move under the open
    // request.
    EXPECT_TRUE(layer->isJobRunning());
    EXPECT_FALSE(layer->getPlusButton()->isEnabled());
    EXPECT_FALSE(layer->getMinusButton()->isEnabled());
    EXPECT_FALSE(layer->getSlider()->isTouchEnabled());
}

TEST_F(WallScreen, ARunningJobOffersItsSpeedUpAndCancelAndTheScreenResetsWhenItEnds) {
    // A job for three more logs that lasts two seconds: the first game second below shows it
    // running with 1 s left, the second one ends it.
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 3, 2);
    CityWallLayer* layer = openScreen();
    // The running job appears on the screen with the next game second, so the checks have to wait
    // for it.
    nextGameSecond();
    EXPECT_TRUE(layer->isJobRunning());
    EXPECT_EQ(titleOf(layer->getMainButton()), "加速");
    EXPECT_TRUE(layer->getJobCountLabel()->isVisible());
    EXPECT_EQ(layer->getJobCountLabel()->getString(), "3");
    EXPECT_EQ(layer->getJobTimeLabel()->getString(), "00:00:01");
    // The controls of a plan have no use while a job runs. The casts give the different classes
    // one common type, which a braced list in a for loop needs.
    for (engine::Node* hidden :
         {static_cast<engine::Node*>(layer->getSlider()), static_cast<engine::Node*>(layer->getSliderBack()),
          static_cast<engine::Node*>(layer->getPlusButton()), static_cast<engine::Node*>(layer->getMinusButton()),
          static_cast<engine::Node*>(layer->getChangeLabel()), static_cast<engine::Node*>(layer->getLimitLabel())})
        EXPECT_FALSE(hidden->isVisible());

    // Another kind changes the effect line and the name, not the picture.
    tap(layer->getKindButton(2));
    EXPECT_EQ(layer->getKindNameLabel()->getString(), "拒马");
    EXPECT_EQ(layer->getKindPicture()->getResourceName(), "cw_trap2.png");

    // With a job running the same main button opens the speed-up view instead of placing an order.
    tap(layer->getMainButton());
    auto* speedUp = dynamic_cast<AccelerayedView*>(screen(kTagAccelerayedView));
    ASSERT_NE(speedUp, nullptr);
    EXPECT_EQ(speedUp->getZOrder(), 99);
    EXPECT_EQ(speedUp->getTimerKind(), TimeType_WallDefence);
    // The view lies above the wall screen and is removed here, so the next taps reach the cancel
    // button.
    GeneralLayerManager::getInstance()->closeLayer(speedUp, true);

    tap(layer->getCancelButton());
    EXPECT_EQ(alertText(), "取消建造?");
    EXPECT_EQ(alertType(), AlertTypeConfirmCancel);
    // Declining the question sends nothing and leaves the job alone, so it can be asked again
    // right after.
    pressAlertCancel();
    EXPECT_TRUE(sentCommands().empty());
    tap(layer->getCancelButton());
    pressAlertOK();
    ASSERT_EQ(sentCommands().size(), 1u);
    // The cancellation is a request of its own. No answer to it comes in this test, so the job
    // still ends by its time.
    EXPECT_EQ(sentCommands()[0].name(), "4104/24");

    // The job ends: three more logs, the plan controls back, kind 0 selected.
    nextGameSecond();
    // 6 logs and the 3 of the job.
    EXPECT_EQ(get(5109), 9);
    EXPECT_FALSE(layer->isJobRunning());
    EXPECT_EQ(titleOf(layer->getMainButton()), "建造");
    EXPECT_FALSE(layer->getJobCountLabel()->isVisible());
    EXPECT_EQ(layer->getCountLabel(1)->getString(), "9");
    EXPECT_EQ(layer->getCapacityLabel()->getString(), "当前城防:18/20");
    EXPECT_EQ(layer->getSelectedKind(), 0);
    // The wall now holds 18 of 20, so two places are free for the traps: 4 + 2 where it was 4 + 5
    // at the start.
    EXPECT_EQ(layer->getSlider()->getMaximum(), 4 + 2);
    EXPECT_TRUE(layer->getSlider()->isVisible());
    EXPECT_TRUE(layer->getSlider()->isTouchEnabled());
    EXPECT_TRUE(layer->getPlusButton()->isVisible());
    // Shown again and also enabled: both were taken away for the job, and giving back one alone
    // would leave the button useless.
    EXPECT_TRUE(layer->getPlusButton()->isEnabled());
}

TEST_F(WallScreen, AnOrderRefusedByTheServerLeavesTheScreenOrderedUntilItIsOpenedAgain) {
    CityWallLayer* layer = openScreen();
    tap(layer->getPlusButton());
    tap(layer->getMainButton());
    // A refusal is the zero byte alone; it brings an alert, and no timer is started.
    reply(21, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "城防建造失败!");
    closeAlert();
    settle();
    nextGameSecond();
    // The ordered state was set when the order was sent, and the refusal does not take it back,
    // even after a game second has passed.
    EXPECT_TRUE(layer->isJobRunning());
    testing_support::ShellRecorder::clear();
    // The main button is on its job side but finds no timer, so it neither opens the speed-up view
    // nor sends a second order.
    tap(layer->getMainButton());
    EXPECT_EQ(screen(kTagAccelerayedView), nullptr) << "no timer to speed up";
    EXPECT_TRUE(sentCommands().empty());
    tap(layer->getCancelButton());
    EXPECT_EQ(alertText(), "取消建造?");
}

// A bolt costs 8 wood, 9 metal and 7 stone: the accepted order pays them, the refused one nothing.
TEST_F(WallScreen, OnlyAnOrderTheServerAcceptsPaysItsResources) {
    // The refused order comes first with the stock unchanged; the accepted one shows what is paid,
    // for example 1000 - 8 = 992 wood.
    const struct {
        const char* answer;
        bool accepted;
        int wood, metal, stone;
    } answers[] = {{"refused", false, 1000, 1000, 1000}, {"accepted", true, 992, 991, 993}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        // Both passes start from the same stock, so the expected numbers do not depend on the
        // order of the passes.
        for (int resource : {5002, 5003, 5004})
            set(resource, 1000);
        // A new screen for each pass, because a refused order leaves the old one in its ordered
        // state.
        CityWallLayer* layer = openScreen();
        tap(layer->getKindButton(4));
        tap(layer->getPlusButton());
        testing_support::ShellRecorder::clear();
        tap(layer->getMainButton());
        expectOnlySent("4104/20", 5112, 1);
        reply(21, [&](CommandMessage& m) {
            m.WriteByte(a.accepted ? 1 : 0);
            // After a refusal nothing more is read, so the kind, the number, the date and the
            // duration are left out.
            if (!a.accepted) return;
            m.WriteShort(5112);
            m.WriteInt(1);
            m.WriteString("2014-03-05 10:00:00");
            m.WriteInt(600);
        });
        EXPECT_EQ(alertText(), a.accepted ? "" : "城防建造失败!");
        // Checked after the answer: the same order was sent in both passes, so a difference in the
        // stock can come from the answer alone.
        EXPECT_EQ(get(5002), a.wood);
        EXPECT_EQ(get(5003), a.metal);
        EXPECT_EQ(get(5004), a.stone);
        closeAlert();
        // Takes the screen down so the next pass finds no earlier screen under the same tag.
        GeneralLayerManager::getInstance()->closeLayer(layer, true);
        settle();
    }
}

TEST_F(WallScreen, AFullWallShowsItsCapacityRedAfterARefreshAndOnlyDemolishes) {
    set(5110, 5); // 20 of 20
    CityWallLayer* layer = openScreen();
    EXPECT_EQ(layer->getCapacityLabel()->getColor(), kText) << "the opening does not colour it";
    // No place is free, so the slider ends at the own 4 and the plus has nowhere to go.
    EXPECT_EQ(layer->getSlider()->getMaximum(), 4);
    tap(layer->getPlusButton());
    EXPECT_EQ(layer->getSlider()->getValue(), 4);

    tap(layer->getMinusButton());
    // The minus had moved the plan to 3. Without a job this button asks no question but reloads
    // the screen, which puts the slider back to 4 and colours the full wall red.
    tap(layer->getCancelButton()); // no job: the plan is thrown away
    EXPECT_EQ(layer->getCapacityLabel()->getString(), "当前城防:20/20");
    EXPECT_EQ(layer->getCapacityLabel()->getColor(), kRed);
    EXPECT_EQ(layer->getSlider()->getValue(), 4);
    // On the building side the limit is the free places, here none.
    EXPECT_EQ(plan(layer), "+0 /0 | 0 0 00:00:00 | 建造");
}

TEST_F(WallScreen, ADemolitionAnswerReloadsTheOpenScreen) {
    CityWallLayer* layer = openScreen();
    // No order was sent before this answer. The open screen reloads on the answer itself, whatever
    // led to it.
    reply(27, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(5108);
        m.WriteInt(3);
    });
    EXPECT_EQ(layer->getCountLabel(0)->getString(), "1");
    // Three traps less leave 1 and free 3 more places: 1 + 8, the same 9 as before by another sum.
    EXPECT_EQ(layer->getSlider()->getMaximum(), 1 + 8);
    EXPECT_EQ(layer->getCapacityLabel()->getString(), "当前城防:12/20");
}

TEST_F(WallScreen, ClosingSlidesOutAndLeavesTheScene) {
    openScreen();
    // A touch at a plain screen position, so the close control is found by the dispatcher and not
    // called directly.
    driver->tap(engine::Point(466, 264));
    settle();
    EXPECT_EQ(screen(kTagCityWallLayer), nullptr);
    // The opening is silent, so the one click belongs to the close.
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

TEST_F(WallScreen, TheCancelQuestionSendsNothingWhenItsJobHasEndedMeanwhile) {
    // 300 s are far more than the test lets pass, so the job can end through the cancellation's
    // answer and not by its time.
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 3, 300);
    CityWallLayer* layer = openScreen();
    nextGameSecond();
    ASSERT_TRUE(layer->isJobRunning());
    // A road puts a question on the screen, checks its text, lets something happen underneath,
    // then presses a button and looks at what was sent. The empty list means that OK must send
    // nothing.
    const std::vector<testing_support::QuestionRoad> roads = {
        {"wall screen, a second cancel question while the first cancellation's answer lands",
         [&] {
             // The first question is confirmed while the job runs, so its cancellation is already
             // on the way when the second question opens.
             tap(layer->getCancelButton());
             pressAlertOK();
             ASSERT_EQ(sentCommands().size(), 1u) << "the job runs: the first cancellation goes";
             CustomIndicator::sharedInstance()->StopRunning(); // another answer stops the shared indicator
             settle();
             // This question stays open. It was asked while the job was still running, which is no
             // longer true when it is answered.
             tap(layer->getCancelButton());
         },
         "取消建造?",
         [&] {
             // The accepted cancellation ends the job under the open question, and the tick lets
             // the screen notice it.
             deliver(4104, 25, [](CommandMessage& m) { m.WriteByte(1); });
             tick();
         },
         testing_support::QuestionRoad::Tap::Ok, {},
         [&] {
             // The confirmation looks for the job again at the moment of the press. Without that
             // second look it would send a cancellation for a job that has ended.
             EXPECT_TRUE(log->hasLine(
                 "CityWallLayer::cancelConsButtonConfirm: the wall-defence job of kind 5109 has ended, nothing sent"));
         }},
    };
    for (const auto& road : roads)
        testing_support::runQuestionRoad(road, *driver);
}

TEST_F(WallScreen, TheScreenClosesOnceTheWallHasGone) {
    CityWallLayer* layer = openScreen();
    // One second with the wall in place comes first, to show that the check of each second does
    // not close a screen whose building still stands.
    nextGameSecond();
    ASSERT_EQ(screen(kTagCityWallLayer), layer) << "the wall stands: the screen stays";
    siteAnswerLands(8, 22); // a demolition answer naming the wall's site
    // Makes sure the site is really empty, or the closing below could have another cause. The
    // fixture's record is not used after this point.
    ASSERT_EQ(city->GetCityBuildInfo(0, 22), nullptr);
    // The screen finds the missing building with the next game second and closes itself; the log
    // line names the building and the site it was opened for.
    nextGameSecond();
    EXPECT_EQ(screen(kTagCityWallLayer), nullptr);
    EXPECT_TRUE(log->hasLine("CityWallLayer: building 1002 on site 22 is gone, the screen closes"));
}

} // namespace
