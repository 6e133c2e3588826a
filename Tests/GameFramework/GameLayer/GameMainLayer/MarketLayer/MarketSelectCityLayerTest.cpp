// The trade city choice: its rows from the alliance members, ticking up to the maximum with the running totals,
// the tick boxes, and saving into the market window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketSelectCityLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketSelectCityTableCell.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketScreensFixture.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using market_testing::textOf;

// Drives the choice screen by row on top of the fixture's session. Profiles are stored before a
// screen opens, so the rows are there at once; a test that needs another alliance calls alliance()
// again before openChoice(). Distances count from the player at (100, 100) as whole numbers: Bob
// is the root of 7*7 + 4*4 = 65, about 8.06, and shows 8.
class MarketSelectCityLayerTest : public market_testing::MarketScreensTest {
protected:
    // Head 600, the player an officer, members 601 and 602 (alliance level 2: two cities), all with profiles.
    void SetUp() override {
        MarketScreensTest::SetUp();
        alliance(9, 2, 600, {kPlayer}, {601, 602});
        profile(600, "Hal", 110, 100); // 10 apart
        profile(601, "Ann", 101, 101); // 1
        profile(602, "Bob", 107, 104); // 8
    }
    MarketSelectCityLayer* openChoice() {
        MarketSelectCityLayer* choice = MarketSelectCityLayer::create();
        addScreen(choice, MarketLayer::kCityChoiceTag);
        settle();
        return choice;
    }
    // The cast yields null for a cell that is absent or of another class, which tickRow turns into
    // a failure naming the row.
    static MarketSelectCityTableCell* cell(MarketSelectCityLayer* choice, unsigned int idx) {
        return dynamic_cast<MarketSelectCityTableCell*>(choice->getTableView()->cellAtIndex(idx));
    }
    static void tickRow(MarketSelectCityLayer* choice, unsigned int idx) {
        MarketSelectCityTableCell* row = cell(choice, idx);
        // A failed ASSERT leaves this helper, not the test that called it: the touch is skipped
        // and the later expectations still run.
        ASSERT_NE(row, nullptr) << idx;
        choice->tableCellTouched(choice->getTableView(), row);
    }
    static std::string summary(MarketSelectCityLayer* choice) {
        return textOf(choice->getCityCountLabel()) + " " + textOf(choice->getDistanceLabel()) + " " +
               textOf(choice->getTradeTimeLabel()) + " " + textOf(choice->getIncomeLabel());
    }
};

TEST_F(MarketSelectCityLayerTest, TheRowsAreTheMembersButThePlayerInMemberOrder) {
    MarketSelectCityLayer* choice = openChoice();
    EXPECT_EQ(swallowingPriority(choice), "-129");
    // The player (501) is an officer and is left out, while the head, set apart from the member
    // list, gets a row.
    EXPECT_EQ(choice->getCandidates(), (std::vector<int>{600, 601, 602}));
    EXPECT_EQ(choice->getMaxCities(), 2);
    // Fatal, because the lines below dereference cells 0 and 2.
    ASSERT_EQ(choice->getTableView()->getCellCount(), 3u);
    EXPECT_EQ(textOf(cell(choice, 0)->getNameLabel()), "Hal");
    EXPECT_EQ(textOf(cell(choice, 2)->getCoordinateLabel()), "X:107,Y:104");
    EXPECT_EQ(textOf(cell(choice, 2)->getDistanceLabel()), "8");
    EXPECT_EQ(summary(choice), "城市个数 总路程 贸易时间 收入") << "bare captions until the first tick";
    EXPECT_EQ(cell(choice, 0)->getTickBox()->getResourceName(), "dobu_select.png");
}

TEST_F(MarketSelectCityLayerTest, TickingStopsAtTheMaximumAndUntickingRestoresTheTotals) {
    MarketSelectCityLayer* choice = openChoice();
    tickRow(choice, 1);
    const std::string one = summary(choice);
    // A unit of distance takes three minutes and a city brings 1000: Ann's 1 gives 00:03:00, and
    // Bob's 8 makes 9 and 00:27:00. The whole distances are summed; the exact 1.41 and 8.06 would
    // come to more than 28 minutes.
    EXPECT_EQ(one, "城市个数:1/2 总路程:1 贸易时间:00:03:00 收入:1000");
    EXPECT_EQ(cell(choice, 1)->getTickBox()->getResourceName(), "dobu_select1.png");
    tickRow(choice, 2);
    EXPECT_EQ(summary(choice), "城市个数:2/2 总路程:9 贸易时间:00:27:00 收入:2000");
    // Two of two are ticked, so Hal is refused, and neither the count nor his box may change.
    tickRow(choice, 0);
    EXPECT_EQ(alertText(), "已达到城市上限");
    EXPECT_EQ(textOf(choice->getCityCountLabel()), "城市个数:2/2");
    EXPECT_EQ(cell(choice, 0)->getTickBox()->getResourceName(), "dobu_select.png");
    closeAlert();
    // The limit blocks additions only: a ticked row can still be unticked at the maximum, which
    // takes the totals back to Ann's alone.
    tickRow(choice, 2);
    EXPECT_EQ(summary(choice), one);
    EXPECT_EQ(cell(choice, 2)->getTickBox()->getResourceName(), "dobu_select.png");
    EXPECT_EQ(sounds().back(), "Sound_Android/click.ogg");
}

TEST_F(MarketSelectCityLayerTest, SavingHandsTheTickedIdsInOrderToTheMarket) {
    // Level 1 allows three cities, so every row can be ticked. The head has the highest id here
    // and comes last, as the rows run by ascending id.
    alliance(9, 1, 905, {kPlayer}, {12, 300});
    profile(905, "Zed", 100, 110);
    profile(12, "Al", 100, 101);
    profile(300, "Cy", 100, 102);
    // The market has to be open before the choice is saved, since saving fills its totals and
    // replaces its table.
    MarketLayer* market = openMarket();
    engine::RefPtr<engine::TableView> before(market->getTableView()); // kept alive so its address cannot come back
    MarketSelectCityLayer* choice = openChoice();
    choice->saveButtonCallBack(nullptr);
    EXPECT_EQ(alertText(), "请选择城市");
    EXPECT_EQ(screen(MarketLayer::kCityChoiceTag), choice) << "stays open";
    closeAlert();
    for (unsigned int i = 0; i < 3; ++i)
        tickRow(choice, i);
    choice->saveButtonCallBack(nullptr);
    EXPECT_EQ(screen(MarketLayer::kCityChoiceTag), nullptr);
    EXPECT_EQ(market->getChosenCities(), (std::vector<int>{12, 300, 905}));
    // Distances 1, 2 and 10 make 13, and three minutes for each make 39. The market groups the
    // thousands of the income, which the choice screen does not.
    EXPECT_EQ(textOf(market->getCityCountLabel()), "城市个数:3/3");
    EXPECT_EQ(textOf(market->getIncomeLabel()), "收入:3,000");
    EXPECT_EQ(textOf(market->getTradeTimeLabel()), "贸易时间:00:39:00");
    EXPECT_NE(market->getTableView(), before.get()) << "rebuilt";
    EXPECT_EQ(before->getParent(), nullptr) << "the old table left the window";
    EXPECT_EQ(market->getTableView()->getCellCount(), 3u);
    EXPECT_TRUE(market->getRunButton()->isEnabled());
}

TEST_F(MarketSelectCityLayerTest, AMemberWhoseProfileCannotBeHadIsNotOffered) {
    alliance(9, 2, 600, {kPlayer}, {601, 700});
    // Cleared so that the comparison below sees just what opening the screen sends: one request,
    // caused by 700 having no profile.
    testing_support::ShellRecorder::clear();
    MarketSelectCityLayer* choice = openChoice();
    EXPECT_TRUE(busy());
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4114/20"});
    // Nothing is listed while the answer is awaited, not even Hal and Ann, whose profiles are
    // already known.
    EXPECT_EQ(choice->getTableView()->getCellCount(), 0u);
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    ASSERT_EQ(queue->getDelegate(), choice);
    queue->PlayerInfoDataInitComplete(); // 700 did not come
    EXPECT_FALSE(busy());
    EXPECT_EQ(choice->getCandidates(), (std::vector<int>{600, 601}));
    EXPECT_EQ(choice->getTableView()->getCellCount(), 2u);
    choice->removeView(nullptr);
    settle();
    EXPECT_EQ(screen(MarketLayer::kCityChoiceTag), nullptr);
    // The queue is shared and outlives the screen, so a delegate left set would point at a
    // destroyed object.
    EXPECT_EQ(queue->getDelegate(), nullptr);
}

TEST_F(MarketSelectCityLayerTest, WithoutTheRecordOrWithLevelZeroNothingCanBeTicked) {
    // The fixture configures trade cities for levels 1 and 2 alone. Level 0 gives a maximum of 0,
    // so the very first tick already meets the limit.
    alliance(9, 0, 600, {kPlayer}, {601});
    MarketSelectCityLayer* choice = openChoice();
    EXPECT_EQ(choice->getMaxCities(), 0);
    tickRow(choice, 0);
    EXPECT_EQ(alertText(), "已达到城市上限");
}

} // namespace
