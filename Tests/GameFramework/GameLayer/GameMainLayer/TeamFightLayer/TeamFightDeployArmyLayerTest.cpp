// The team-fight deployment popup: the rows and the cap on opening, plus and drags held to the cap, minus
// emptying its row, the colours that say a limit is reached, the 30 % threshold of the deploy button, and the
// deployment stored, priced and sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LabelBMFont.h"
#include "Engine/ScrollView.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightDeployArmyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightScreenSession.h"

namespace {

using testing_support::bodyOf;

// The colour of a label whose limit is not reached.
const engine::Color3B kText(204, 205, 153);
// Says a limit is reached: on a row's count that all owned troops are chosen, on the maximum that
// the rows together fill the cap. The notice is red from the start.
const engine::Color3B kRed(255, 0, 0);
// Home troops by row, for the classes 5102 to 5106. With a cap of 1000 they cover rows above the
// cap, one exactly at the 30 % threshold, one a single troop short of it, and an empty one.
const int kOwned[5] = {2000, 2000, 300, 0, 299};

// Opens the popup over a lord and home troops with known numbers, and works its rows through the
// same callbacks the buttons and sliders use.
class TeamFightDeploy : public team_fight_testing::TeamFightScreenSession {
protected:
    // The session is set up first, then the cap and the troops are written over it, so a test
    // starts with a cap of 1000 and the counts of `kOwned`.
    void SetUp() override {
        TeamFightScreenSession::SetUp();
        capOf(1000);
        home(std::vector<int>(kOwned, kOwned + 5));
    }
    // A cap of the lord's 5212 (with a fraction that is dropped) plus the war post's 25.
    void capOf(int cap) {
        // For a cap of 1000 the lord gets 975.6, which makes 1000.6 with the bonus; rounding
        // instead of truncating would show 1001.
        lord->SetPlayerProperty(OperateType_Set, 5212, cap - 25 + 0.6);
        set(5237, 25);
    }
    // Sets the counts rather than adding to them, and reads five entries, so `counts` must hold at
    // least five.
    void home(const std::vector<int>& counts) {
        for (int i = 0; i < 5; ++i)
            troops->AddArmsPower(5102 + i, counts[static_cast<std::size_t>(i)], ArmsType_Home, OperateType_Set);
    }
    // The popup takes the troops and the cap when it opens, so `capOf` and `home` go before this
    // call, or `update` after it. A popup left over from an earlier round is removed first, which
    // keeps one layer under the tag.
    TeamFightDeployArmyLayer* openDeploy() {
        if (engine::Node* old = screen(kTagTeamFightDeployArmyLayer)) old->removeFromParentAndCleanup(true);
        TeamFightDeployArmyLayer* layer = TeamFightDeployArmyLayer::create();
        addScreen(layer, kTagTeamFightDeployArmyLayer);
        settle();
        return layer;
    }
    // The callback learns its row from the button it is given, so the row's own button must be
    // passed.
    static void plus(TeamFightDeployArmyLayer* d, int row) { d->plusButtonCallBack(d->getPlusButton(row)); }
    static void minus(TeamFightDeployArmyLayer* d, int row) { d->minusButtonCallBack(d->getMinusButton(row)); }
    // The value is set before the callback runs, because the callback works from the slider's
    // position. The value may lie beyond what the row allows; the callback has to bring it back.
    static void drag(TeamFightDeployArmyLayer* d, int row, double value) {
        d->getSlider(row)->setValue(value);
        d->sliderTouchedCallBack(d->getSlider(row));
    }
    static std::string count(TeamFightDeployArmyLayer* d, int row) { return d->getCountLabel(row)->getString(); }
};

TEST_F(TeamFightDeploy, OpensWithEmptyRowsTheCapTheNoticeAndADisabledButton) {
    TeamFightDeployArmyLayer* d = openDeploy();
    EXPECT_EQ(d->getZOrder(), 2);
    EXPECT_EQ(swallowingPriority(d), "-128");
    EXPECT_EQ(d->getCap(), 1000) << "the lord's cap truncated plus the war post's bonus";
    EXPECT_EQ(d->getMaximumLabel()->getString(), "最大派兵:1000");
    EXPECT_TRUE(d->getMaximumLabel()->getColor() == kText);
    EXPECT_EQ(d->getNoticeLabel()->getString(), "需达到最大派兵数的30%");
    EXPECT_TRUE(d->getNoticeLabel()->isVisible());
    EXPECT_TRUE(d->getNoticeLabel()->getColor() == kRed);
    // Nothing is chosen yet, and 0 is under the 300 that a cap of 1000 asks for.
    EXPECT_FALSE(d->getDeployButton()->isEnabled());
    const std::vector<std::string> counts = {"0/2000", "0/2000", "0/300", "0/0", "0/299"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(count(d, row), counts[static_cast<std::size_t>(row)]);
        // Row 3 is plain as well, although its 0 chosen equals its 0 owned: an empty row does not
        // count as a limit reached.
        EXPECT_TRUE(d->getCountLabel(row)->getColor() == kText);
        // The slider runs to the owned troops, not to the cap. Row 0 can be pulled to 2000 with a
        // cap of 1000, so holding it to the cap is left to the callbacks.
        EXPECT_EQ(d->getSlider(row)->getMaximum(), troops->GetArmsCountByClass(5102 + row, ArmsType_Home));
        EXPECT_EQ(d->getSlider(row)->getMinimum(), 0);
    }
    EXPECT_EQ(d->getOwnedLabel(0)->getString(), "军队上限:2000");
    EXPECT_FALSE(d->getList()->isBounceable());
}

// The expected value is the smaller of the row's owned troops and the cap less the other rows. Row
// 4 with 800 taken elsewhere gets min(299, 1000 - 800) = 200.
TEST_F(TeamFightDeploy, PlusAndDragsAreHeldToTheCapLessTheOtherRows) {
    const struct {
        const char* what;
        int cap;
        int row;          // the row changed
        int others;       // row 1 dragged there first (row 0 when the changed row is 1)
        bool byDrag;      // a drag to 5000 instead of plus
        int value;
        // The count is red when the row's owned troops are used up, the maximum when the total
        // equals the cap. A row of 299 with nothing else chosen reddens only the count, and at 299
        // of 1000 the button stays off.
        bool countRed, maximumRed, enabled;
    } cases[] = {
        {"plus, cap below the owned", 1000, 0, 0, false, 1000, false, true, true},
        {"plus, others take part of the cap", 1000, 0, 400, false, 600, false, true, true},
        {"plus, owned below the cap", 1000, 4, 0, false, 299, true, false, false},
        {"plus, owned below, others leave less", 1000, 4, 800, false, 200, false, true, true},
        {"plus, exactly 30 %", 1000, 2, 0, false, 300, true, false, true},
        {"plus, a small cap", 100, 2, 0, false, 100, false, true, true},
        {"plus, the others fill the cap", 100, 0, 100, false, 0, false, true, true},
        {"drag past the cap", 1000, 0, 0, true, 1000, false, true, true},
        {"drag past the cap less the others", 1000, 0, 400, true, 600, false, true, true},
        {"drag past the owned", 1000, 4, 0, true, 299, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before opening, since the popup reads the cap at that point.
        capOf(c.cap);
        TeamFightDeployArmyLayer* d = openDeploy();
        const int otherRow = c.row == 1 ? 0 : 1;
        // A zero leaves the other row untouched, as on opening.
        if (c.others) drag(d, otherRow, c.others);
        if (c.byDrag)
            drag(d, c.row, 5000);
        else
            plus(d, c.row);
        // The slider itself must move back to the allowed value, in step with the stored choice
        // and the label.
        EXPECT_EQ(d->getSlider(c.row)->getValue(), c.value);
        EXPECT_EQ(d->getChosen(c.row), c.value);
        EXPECT_EQ(count(d, c.row), std::to_string(c.value) + "/" + std::to_string(kOwned[c.row]));
        EXPECT_EQ(d->getCountLabel(c.row)->getColor() == kRed, c.countRed);
        EXPECT_EQ(d->getMaximumLabel()->getColor() == kRed, c.maximumRed);
        EXPECT_EQ(d->getDeployButton()->isEnabled(), c.enabled);
        // The notice and the button are opposites: one explains why the other is off.
        EXPECT_EQ(d->getNoticeLabel()->isVisible(), !c.enabled);
    }
}

TEST_F(TeamFightDeploy, TheButtonNeedsThirtyPercentOfTheCap) {
    TeamFightDeployArmyLayer* d = openDeploy();
    drag(d, 0, 300);
    EXPECT_TRUE(d->getDeployButton()->isEnabled()) << "exactly 30 %";
    EXPECT_FALSE(d->getNoticeLabel()->isVisible());
    // Counts as 299 troops; rounding to 300 would keep the button on.
    drag(d, 0, 299.9);
    EXPECT_FALSE(d->getDeployButton()->isEnabled()) << "one below, the fraction dropped";
    EXPECT_TRUE(d->getNoticeLabel()->isVisible());
    // The first row alone is under the threshold, and the second brings the total to exactly 300.
    drag(d, 0, 200);
    drag(d, 1, 100);
    EXPECT_TRUE(d->getDeployButton()->isEnabled()) << "the rows count together";
    // Minus empties the whole row rather than taking one troop, so the total falls from 300 to
    // 200.
    minus(d, 1);
    EXPECT_EQ(d->getChosen(1), 0);
    EXPECT_FALSE(d->getDeployButton()->isEnabled()) << "emptying a row brings the total under 30 %";
    EXPECT_TRUE(d->getNoticeLabel()->isVisible());
    plus(d, 4);
    EXPECT_TRUE(d->getDeployButton()->isEnabled()) << "200 + 299";
}

TEST_F(TeamFightDeploy, MinusAtTheOwnedMaximumTurnsTheLabelsBackToNormal) {
    TeamFightDeployArmyLayer* d = openDeploy();
    // Leaves exactly 299 under the cap, the number owned in row 4, so the plus that follows
    // reaches both limits at once.
    drag(d, 0, 701);
    plus(d, 4);
    EXPECT_EQ(count(d, 4), "299/299");
    EXPECT_TRUE(d->getCountLabel(4)->getColor() == kRed);
    EXPECT_TRUE(d->getMaximumLabel()->getColor() == kRed) << "701 + 299 is the cap";
    // Both labels must lose their red: the row is no longer full, and the total is down to 701.
    minus(d, 4);
    EXPECT_EQ(count(d, 4), "0/299");
    EXPECT_TRUE(d->getCountLabel(4)->getColor() == kText);
    EXPECT_TRUE(d->getMaximumLabel()->getColor() == kText);
    EXPECT_TRUE(d->getDeployButton()->isEnabled()) << "701 is still over 30 %";
    // The log was not cleared after opening, so the opening must add no sound either.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg", "Sound_Android/click.ogg"}))
        << "plus and minus click, drags play nothing";
}

TEST_F(TeamFightDeploy, DeployingStoresAllFiveRowsPricesThemSendsAndCloses) {
    // Starts from zero so that the fight power read later comes from this deployment alone.
    hub->SetFightPower(0);
    TeamFightDeployArmyLayer* d = openDeploy();
    drag(d, 0, 100);
    plus(d, 4);
    // Drops the click of the plus above, so the check further down sees the deploy button's click
    // only.
    clearSounds();
    d->deployArmyButtonCallBack(d->getDeployButton());
    std::vector<std::pair<int, int>> stored;
    // The stored ids are the row numbers 0 to 4, not the class numbers from 5102 on.
    for (const Single& s : TeamFightDataModule::GetsharedInstance()->GetDeployArmy()) stored.emplace_back(s.id, s.count);
    // Rows with nothing chosen are stored with a 0, not left out.
    EXPECT_EQ(stored, (std::vector<std::pair<int, int>>{{0, 100}, {1, 0}, {2, 0}, {3, 0}, {4, 299}}));
    // 100 × 500 / 25,000 = 2; the 299 troops of row 4 add nothing at level 0.
    EXPECT_EQ(hub->GetFightPower(), 2) << "100 troops of 500 over 25,000; class 5106 is at level 0";
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    // Stops the test here if the count is wrong, because the next checks index the first command.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "20483/3");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  // The body starts with the number of rows as a short, followed by the row and
                  // its count as two ints each, in row order and with the empty rows included.
                  m.WriteShort(5);
                  for (const auto& [row, n] : std::vector<std::pair<int, int>>{{0, 100}, {1, 0}, {2, 0}, {3, 0}, {4, 299}}) {
                      m.WriteInt(row);
                      m.WriteInt(n);
                  }
              }));
    EXPECT_TRUE(busy());
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    // Time has to pass before the popup is gone from the scene.
    passTime(1);
    EXPECT_EQ(screen(kTagTeamFightDeployArmyLayer), nullptr);
}

TEST_F(TeamFightDeploy, AnUpdateReadsTheTroopsAndTheCapAgainAndKeepsTheChoice) {
    TeamFightDeployArmyLayer* d = openDeploy();
    drag(d, 0, 400);
    // Row 0 still has more than the 400 chosen, and so does the new cap of 800, so the choice
    // stays valid under both.
    home({1500, 10, 300, 0, 299});
    capOf(800);
    // The open popup takes up the new numbers through this call, without being built again.
    d->update();
    EXPECT_EQ(count(d, 0), "400/1500");
    EXPECT_EQ(count(d, 1), "0/10");
    EXPECT_EQ(d->getOwnedLabel(1)->getString(), "军队上限:10");
    EXPECT_EQ(d->getMaximumLabel()->getString(), "最大派兵:800");
    EXPECT_EQ(d->getCap(), 800);
    EXPECT_EQ(d->getChosen(0), 400);
}

TEST_F(TeamFightDeploy, ClosingSendsNothingAndKeepsTheAfterAction) {
    // Set before opening, so the check at the end covers the opening as well as the closing.
    model->SetAfterAction(AfterAction_CreateTeam);
    TeamFightDeployArmyLayer* d = openDeploy();
    // A choice well over the threshold, so that closing has something to discard.
    drag(d, 0, 500);
    d->removeView();
    passTime(1);
    EXPECT_EQ(screen(kTagTeamFightDeployArmyLayer), nullptr);
    EXPECT_TRUE(testing_support::sentCommands().empty());
    EXPECT_EQ(model->GetAfterAction(), AfterAction_CreateTeam);
    // The module is a shared instance, so this check also relies on the list being empty when the
    // test starts, whatever the deploying test stored in it.
    EXPECT_TRUE(TeamFightDataModule::GetsharedInstance()->GetDeployArmy().empty());
}

} // namespace
