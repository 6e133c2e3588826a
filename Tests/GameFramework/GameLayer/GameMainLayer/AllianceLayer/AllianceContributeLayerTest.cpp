// The contribution tab against the real alliance cache and the city's stores: whole points sent and the slider
// set to them, the pending press, the buttons by stock, the value labels and the preview line, the answer's
// deduction and the contribution shown without a request, a failure, and a rate of 0 from the configuration.
#include <gtest/gtest.h>

#include "Engine/LabelBMFont.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceContributeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

// Drives the contribution tab through its own handlers with a real alliance cache behind it, and
// checks both the requests it sends and what it shows afterwards. Each test opens the window
// through open() or a variant of it, moves a slider, presses a row's button and then feeds in the
// server's answer by hand. Stocks have to be set before the tab is shown, and the recorder is
// cleared at a point that decides which requests a test sees. The expected texts are joined by
// line() from the two constants here and the figures a test names.
const char* const kDescribe = "每天贡献足够的资源给联盟,可以领取联盟福利一次.";
const char* const kCurrent = "当前贡献/领取联盟福利所需贡献:";
enum Row { Metal = 0, Stone = 1, Wood = 2, Food = 3 };

class ContributeTab : public AllianceScreenSession {
protected:
    // Stocks of metal, stone, wood and food; the alliance at level 3 (CntrCost 50) with a contribution of 30.
    AllianceContributeLayer* open(int metal, int stone, int wood, int food) {
        set(5003, metal);
        set(5004, stone);
        set(5002, wood);
        set(5001, food);
        join(Alliance());
        window = openWindow();
        warRecord(1, 1, 1);
        window->showTab(AllianceLayer::Tab_Contribute);
        // Whatever opening the window and the tab sent is dropped here, so a test counts only the
        // requests of its own presses.
        clearSent();
        return window->getContributeLayer();
    }
    // Setting the value and telling the tab are two steps: the handler is called directly, with no
    // touch dispatched.
    void slide(AllianceContributeLayer* tab, int row, double value) {
        tab->getSlider(row)->setValue(value);
        tab->sliderTouched(tab->getSlider(row));
    }
    // Calls the handler itself, so neither a disabled button nor the busy indicator stops the
    // press. The tests of a second press and of a rate of 0 depend on this to reach the tab's own
    // checks.
    void press(AllianceContributeLayer* tab, int row) { tab->pressBTNContribute(tab->getButton(row)); }
    static std::string description(AllianceContributeLayer* tab) { return tab->getDescription()->getString(); }
    static std::string line(const std::string& figures) { return std::string(kDescribe) + "\n" + kCurrent + figures; }

    AllianceLayer* window = nullptr;
};

TEST_F(ContributeTab, APressSendsTheWholePointsAndTheAnswerDeductsTheStock) {
    AllianceContributeLayer* tab = open(1000, 500, 500, 500);
    EXPECT_EQ(description(tab), line("30/50"));
    slide(tab, Metal, 250);
    // At 100 a point, 250 gives 2 whole points out of the 1000 / 100 = 10 the stock allows.
    EXPECT_EQ(tab->getValueLabel(Metal)->getString(), "2/10");
    press(tab, Metal);
    const SentCommand contribute = only(testing_support::sentCommands());
    EXPECT_EQ(contribute.name(), "4108/107");
    // 200 is the amount cut down to whole points, the odd 50 staying in the city. The closing 2
    // stands for metal and only happens to equal the points; wood ends in 1 below.
    EXPECT_EQ(contribute.body, testing_support::bodyOf(u32s({kSelf, kAID, 200, 2})));
    EXPECT_EQ(tab->getSlider(Metal)->getValue(), 200);
    EXPECT_TRUE(busy());
    EXPECT_EQ(cache->mDelegate, tab);

    press(tab, Stone);
    EXPECT_EQ(testing_support::sentCommands().size(), 1u) << "a press while one is pending is ignored";
    clearSent();
    answer(108, withResult(1, u32s({kSelf, kAID, 200, 2})));
    EXPECT_EQ(get(5003), 800);
    EXPECT_EQ(get(5004), 500);
    // 30 held plus the 2 points just given.
    EXPECT_EQ(description(tab), line("32/50")) << "the cache's contribution, asked of nobody";
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(tab->isPending());
    EXPECT_FALSE(busy());
    EXPECT_EQ(tab->getSlider(Metal)->getMaximum(), 800);
    // The slider is back at 0, and the 800 left are worth 8 points.
    EXPECT_EQ(tab->getValueLabel(Metal)->getString(), "0/8");
}

TEST_F(ContributeTab, BelowOnePointNothingIsSentAndTheTabStaysReady) {
    AllianceContributeLayer* tab = open(1000, 500, 500, 500);
    // One unit short of a point: 99 / 100 truncates to 0, so the press also pulls the slider back
    // to 0.
    slide(tab, Wood, 99);
    press(tab, Wood);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tab->getSlider(Wood)->getValue(), 0);
    EXPECT_FALSE(tab->isPending());
    // The earlier press must not have left the tab pending, or this one would be ignored.
    slide(tab, Wood, 300);
    press(tab, Wood);
    EXPECT_EQ(only(testing_support::sentCommands()).body, testing_support::bodyOf(u32s({kSelf, kAID, 300, 1})));
}

TEST_F(ContributeTab, AStockOfTheRateKeepsItsButtonAndOneLessDisablesIt) {
    // Metal sits exactly on the rate and stone one below it, which fixes the comparison as
    // inclusive.
    AllianceContributeLayer* tab = open(100, 99, 20000000, 0);
    EXPECT_TRUE(tab->getButton(Metal)->isEnabled());
    EXPECT_FALSE(tab->getButton(Stone)->isEnabled());
    EXPECT_TRUE(tab->getButton(Wood)->isEnabled());
    EXPECT_FALSE(tab->getButton(Food)->isEnabled());
    EXPECT_EQ(tab->getValueLabel(Metal)->getString(), "0/1");
    // 20000000 / 100 = 200000 points, shortened to 200K in the label.
    EXPECT_EQ(tab->getValueLabel(Wood)->getString(), "0/200K");
}

TEST_F(ContributeTab, ThePreviewAddsTheSlidersFractionsBeforeTruncating) {
    AllianceContributeLayer* tab = open(1000, 1000, 1000, 1000);
    slide(tab, Metal, 50);
    EXPECT_EQ(tab->getPreview(), 0);
    EXPECT_EQ(description(tab), line("30/50"));
    // 50 / 100 in two rows makes 0.5 + 0.5 = 1. Truncating each row first would give 0 and leave
    // the line without its preview.
    slide(tab, Food, 50);
    EXPECT_EQ(tab->getPreview(), 1);
    EXPECT_EQ(description(tab), line("30+1/50"));
}

TEST_F(ContributeTab, AFailedAnswerChangesNothingAndShowsNothing) {
    AllianceContributeLayer* tab = open(1000, 500, 500, 500);
    slide(tab, Metal, 250);
    press(tab, Metal);
    // Taken after the press, because the press itself moves the slider from 250 to 200.
    const std::string shown = description(tab);
    answer(108, failed(4, u32s({kSelf, kAID, 200, 2})));
    EXPECT_EQ(get(5003), 1000);
    EXPECT_EQ(alertText(), "");
    EXPECT_FALSE(tab->isPending());
    EXPECT_FALSE(busy());
    EXPECT_EQ(description(tab), shown);
    EXPECT_EQ(tab->getSlider(Metal)->getMaximum(), 1000);
    EXPECT_EQ(cache->mDelegate, nullptr);
}

TEST_F(ContributeTab, AMemberStateNotCachedIsAskedForAndShownOnItsArrival) {
    set(5003, 1000);
    join(Alliance());
    // The contribution has to be forgotten after joining and before the tab is shown; with it
    // cached the tab would have nothing to ask for.
    cache->ClearAMState();
    window = openWindow();
    warRecord(1, 1, 1);
    // Cleared before the tab is shown, unlike in open(), since the request that showing it sends
    // is the one under test.
    clearSent();
    window->showTab(AllianceLayer::Tab_Contribute);
    AllianceContributeLayer* tab = window->getContributeLayer();
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/25"});
    EXPECT_EQ(cache->mDelegate, tab);
    answer(26, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(kSelf);
               m.WriteUInt(kAID);
               m.WriteInt(44);
               m.WriteInt(1);
           }));
    EXPECT_EQ(tab->GetCurContribute(), 44);
    // The window reports the same figure as the tab, so the arrival has to reach both.
    EXPECT_EQ(window->GetCurContribute(), 44);
    EXPECT_EQ(description(tab), line("44/50"));
    EXPECT_FALSE(busy());
}

class ContributeAtRateZero : public ContributeTab {
protected:
    // open() and its stocks stay as they are; only the rate differs from the other tests.
    int rate() const override { return 0; }
};

TEST_F(ContributeAtRateZero, EveryButtonIsDisabledNothingIsSentAndThePointsShowZero) {
    AllianceContributeLayer* tab = open(1000, 1000, 1000, 1000);
    for (int row = 0; row < AllianceContributeLayer::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(tab->getButton(row)->isEnabled());
        slide(tab, row, 500);
        EXPECT_EQ(tab->getValueLabel(row)->getString(), "0/0");
        press(tab, row);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tab->getPreview(), 0);
    // Points are an amount divided by the rate, so a rate of 0 needs an answer of its own: 0
    // points for any amount.
    EXPECT_EQ(tab->CalculateContribute(500), 0);
    EXPECT_EQ(description(tab), line("30/50"));
}

} // namespace
