// The speed-up popup: the prices of its rows for each kind of timer, the silver of wall defences, the balance
// checks, the request of each kind, the quest screen's lists, and timers that end or move while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ScrollView.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityScreensFixture.h"

using main_view::localized;
using testing_support::bodyOf;

namespace city_screens {
namespace {

// The one id shared by the quest's definition, its running record, the time list and SetSpeedID.
constexpr int kQuest = 3007;

// Fixture for the speed-up popup. A test sets up a timer or a quest, opens the popup on it,
// chooses a row and a payment by tapping, then accelerates and looks at the request. Row 0
// finishes now and is priced from the time left; rows 1 to 3 take off 10 minutes, 1 hour and 6
// hours at fixed prices.
class SpeedUp : public CityScreensTest {
protected:
    // Adds the popup with no timer set. Accelerating or closing takes the popup away, so from then
    // on the tests ask for it by tag and not through this pointer.
    AccelerayedView* open() {
        popup = AccelerayedView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 99, kTagAccelerayedView);
        return popup;
    }
    // The timer is handed over only after the popup is in the scene.
    AccelerayedView* openFor(TimeStruct* timer) {
        open()->setDataForTimeStruct(timer);
        return popup;
    }
    // Looks the timer up again on each call, so a test gets the one now on that site and not one
    // that has been removed.
    TimeStruct* buildingTimer(int site) { return city->GetBuildTimeByTag(TimeType_Build, 0, site); }
    // Dwellings on site 2 being upgraded to level 2 with the seconds left; the city entered, the popup open on it
    // with 1000 gold in hand.
    AccelerayedView* openOnUpgrade(int remaining) {
        // The building at level 1 and its timer to level 2 are in place before the city is
        // entered. The 1000 gold covers the dearest row, 105.
        build(2, 1003, 1, 1);
        addBuildingTimer(1003, 2, 2, remaining);
        enterCity();
        money(1000, 0, 0);
        return openFor(buildingTimer(2));
    }
    // The label texts from row 0 to row 3, not the popup's current cost, which is getCostMoney.
    std::vector<std::string> goldPrices() const {
        std::vector<std::string> prices;
        for (int row = 0; row < AccelerayedView::kRowCount; ++row)
            prices.push_back(popup->getGoldPriceLabel(row)->getString());
        return prices;
    }
    // Sets the three balances together, so a test that passes 0 knows that payment cannot succeed.
    void money(double gold, double vouchers, double silver) {
        set(5006, gold);
        set(5027, vouchers);
        set(5005, silver);
    }
    void chooseRow(int row) { tap(popup->getRowButton(row)); }
    void pay(int kind) { tap(popup->getPaymentButton(kind)); }
    void accelerate() { tap(popup->getAccelerateButton()); }
    // Shares its name with the opener above but only asks whether a screen with this tag is up.
    static bool open(int tag) { return screen(tag) != nullptr; }
    // A running lord quest of `seconds` started at the game time.
    void runQuest(int seconds) {
        // A running quest takes three entries: the definition with its duration, the player's
        // record with start time and status, and the id in the time list. As it starts at the
        // present game time, all of its seconds are left.
        auto* definition = new MonarchQuest();
        definition->MID = kQuest;
        definition->NeedTime = seconds;
        LocalDataManage::GetIntance()->GetMonarchQuestManager()->AddMonarchQuest(kQuest, definition);
        auto* record = new PlayerMonarchQuest();
        record->MID = kQuest;
        std::snprintf(record->StartTime, sizeof record->StartTime, "%s", kGameTimeText);
        record->Status = MonarchQuestStatus_Running;
        CQuestManager* quests = hub->GetQuestDataManage();
        quests->AddMonarchQuest(record);
        quests->AddMonarchTimeList(kQuest);
    }

    AccelerayedView* popup = nullptr;
};

TEST_F(SpeedUp, ABuildingTimerIsPricedByItsRemainingTimeAndTheThreePricePoints) {
    openOnUpgrade(600);
    // 600 seconds is exactly the 10-minute price point, so finishing now costs the same 5 as row
    // 1. 1 hour costs 25 and 6 hours 105.
    EXPECT_EQ(goldPrices(), (std::vector<std::string>{"5", "5", "25", "105"}));
    EXPECT_EQ(popup->getCostMoney(), 5);
    EXPECT_EQ(popup->getRowButton(0)->getTitleString(), localized("现在完成"));
    EXPECT_EQ(popup->getRowButton(1)->getTitleString(), "加速10分钟");
    EXPECT_EQ(popup->getRowButton(2)->getTitleString(), "加速1小时");
    EXPECT_EQ(popup->getRowButton(3)->getTitleString(), "加速6小时");
    EXPECT_EQ(popup->getRemainingLabel()->getString(), std::string(localized("剩余时间")) + ":00:10:00");
    // A building timer can be paid with gold or vouchers; silver is hidden, button and prices
    // alike.
    EXPECT_TRUE(popup->getPaymentButton(AccelerayedView::kPayVouchers)->isVisible());
    EXPECT_FALSE(popup->getPaymentButton(AccelerayedView::kPaySilver)->isVisible());
    EXPECT_FALSE(popup->getSilverPriceLabel(1)->isVisible());
    EXPECT_TRUE(popup->getRowButton(0)->isSelected());
    EXPECT_TRUE(popup->getPaymentButton(AccelerayedView::kPayGold)->isSelected());
    screen_test::expectTargetedHandler(popup, -128, true);
}

// The price does not run down to nothing with the time: at 0 seconds it is still 2.
TEST_F(SpeedUp, ATimerWithNoTimeLeftCostsTheLeastPrice) {
    openOnUpgrade(0);
    EXPECT_EQ(goldPrices()[0], "2");
    EXPECT_EQ(popup->getCostMoney(), 2);
}

// The prices are three times those of a building with the same 600 seconds: 5, 25 and 105 become
// 15, 75 and 315. The quest is named by its id instead of a timer.
TEST_F(SpeedUp, ALordQuestIsPricedThreefoldWithoutVouchersAndSpedUpThroughTheQuestManager) {
    enterCity();
    runQuest(600);
    money(100, 100, 0);
    open()->SetSpeedID(kQuest);
    EXPECT_EQ(goldPrices(), (std::vector<std::string>{"15", "15", "75", "315"}));
    EXPECT_EQ(popup->getCostMoney(), 15);
    SelectedButton* vouchers = popup->getPaymentButton(AccelerayedView::kPayVouchers);
    EXPECT_FALSE(vouchers->isVisible());
    // Besides being hidden, the voucher button is put far off the screen.
    EXPECT_EQ(vouchers->getPosition(), engine::Point(-9520, 10000));
    chooseRow(2);
    EXPECT_EQ(popup->getCostMoney(), 75);
    accelerate();
    const std::vector<testing_support::SentCommand> commands = testing_support::sentCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].name(), "4109/16");
    // The quest's id, then row 2. The last byte is 6 when paying with gold, here as in the
    // research test; the voucher request ends in 1 and the silver one in 0.
    EXPECT_EQ(commands[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kQuest);
                  m.WriteByte(2);
                  m.WriteByte(6);
              }));
    EXPECT_TRUE(busy()) << "the quest module's answer stops it";
    EXPECT_FALSE(open(kTagAccelerayedView));
}

// No quest is started here, so the id given to SetSpeedID has nothing running behind it. The popup
// must close and also end the busy indicator, because no answer will come to do it.
TEST_F(SpeedUp, ALordQuestThatIsNoLongerRunningSendsNothingAndStopsTheIndicator) {
    enterCity();
    money(100, 0, 0);
    open()->SetSpeedID(kQuest);
    accelerate();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(busy());
    EXPECT_FALSE(open(kTagAccelerayedView));
}

// Silver needs a learnt research whose property row carries the bonus: 25 in property 5268 gives
// the factor 1.25. The prices expected are 12000 times the gold prices of a 10-minute timer, so 5
// gives 60000 and 105 gives 1260000.
TEST_F(SpeedUp, AWallDefenceOffersSilverOnceItsResearchIsLearnt) {
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 4, 600);
    research(11100, 11006, 2);
    auto* row = new BuildKey();
    // Id and level must be those of the research added above, 11006 at level 2, for the bonus to
    // be found.
    row->id = 11006;
    row->level = 2;
    LocalDataManage::GetIntance()->AddProperty(row, {{5268, 25}});
    enterCity();
    openFor(city->GetBuildTimeByTag(TimeType_WallDefence, 0, 0));
    EXPECT_FLOAT_EQ(popup->getSilverFactor(), 1.25f);
    EXPECT_TRUE(popup->getPaymentButton(AccelerayedView::kPaySilver)->isVisible());
    const char* silver[4] = {"60000", "60000", "300000", "1260000"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(popup->getSilverPriceLabel(i)->getString(), silver[i]) << i;
        EXPECT_TRUE(popup->getSilverPriceLabel(i)->isVisible());
    }
    EXPECT_FLOAT_EQ(popup->getSilverCost(), 60000);
    // The silver cost follows the chosen row just as the gold cost does.
    chooseRow(2);
    EXPECT_FLOAT_EQ(popup->getSilverCost(), 300000);

    // Paying silver: the silver cost against the silver balance; equal is enough.
    money(0, 0, 299999);
    pay(AccelerayedView::kPaySilver);
    accelerate();
    EXPECT_EQ(alertText(), "银币不足");
    closeAlert();
    set(5005, 300000);
    // Row and payment are still chosen after the alert, so topping up by the one missing silver is
    // enough to go on.
    accelerate();
    const testing_support::SentCommand command = onlySent();
    EXPECT_EQ(command.action, 22u);
    EXPECT_EQ(command.body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kPlayer);
                  m.WriteByte(2);
                  m.WriteByte(0);
              }));
}

// The same timer without the research: its kind alone does not bring up silver.
TEST_F(SpeedUp, AWallDefenceWithoutItsResearchShowsNoSilver) {
    addTimer(TimeType_WallDefence, 5109, 0, 0, 0, 4, 600);
    enterCity();
    openFor(city->GetBuildTimeByTag(TimeType_WallDefence, 0, 0));
    EXPECT_FALSE(popup->getPaymentButton(AccelerayedView::kPaySilver)->isVisible());
    EXPECT_FALSE(popup->getSilverPriceLabel(0)->isVisible());
}

// Each payment is checked against its own balance. The price is 5 and both balances are 4, so gold
// and vouchers are refused in turn, each with its own alert and nothing sent.
TEST_F(SpeedUp, TheChosenBalanceMustCoverThePrice) {
    openOnUpgrade(600);
    chooseRow(1); // 5
    money(4, 4, 0);
    accelerate();
    EXPECT_EQ(alertText(), "金币不足,请充值.");
    closeAlert();
    pay(AccelerayedView::kPayVouchers);
    EXPECT_EQ(popup->getPaymentKind(), AccelerayedView::kPayVouchers);
    // Payments exclude each other: choosing vouchers takes the mark off gold.
    EXPECT_FALSE(popup->getPaymentButton(AccelerayedView::kPayGold)->isSelected());
    accelerate();
    EXPECT_EQ(alertText(), "点券不足");
    closeAlert();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(open(kTagAccelerayedView)) << "the popup stays with its choices";

    set(5027, 5);
    // 5 vouchers against a price of 5: an equal balance is enough, and gold, still at 4, does not
    // matter.
    accelerate();
    const testing_support::SentCommand command = onlySent();
    EXPECT_EQ(command.action, 11u);
    // After the player come 0, site 2, row 1 and the voucher payment.
    EXPECT_EQ(command.body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kPlayer);
                  m.WriteByte(0);
                  m.WriteByte(2);
                  m.WriteByte(1);
                  m.WriteByte(1);
              }));
    EXPECT_TRUE(offered({19, 29}));
    EXPECT_FALSE(open(kTagAccelerayedView));
}

// Research has a request of its own, action 16. Its body goes from the player straight to row and
// payment, with no site as a building has.
TEST_F(SpeedUp, ResearchIsSpedUpWithGold) {
    addTimer(TimeType_Research, 11100, 11003, 0, 1, 0, 300);
    enterCity();
    money(10, 0, 0);
    openFor(city->GetBuildTimeByTag(TimeType_Research, 0, 0));
    accelerate();
    const testing_support::SentCommand command = onlySent();
    EXPECT_EQ(command.action, 16u);
    EXPECT_EQ(command.body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(kPlayer);
                  m.WriteByte(0);
                  m.WriteByte(6);
              }));
}

// The popup works with the seconds it read last. Choosing a fixed row does not read the timer
// again, so 3600 stays until row 0 is chosen; then 1200 is read and the cost falls from 25 to 9,
// while the row's text keeps 25.
TEST_F(SpeedUp, FinishNowChosenAgainIsPricedFromTheTimeLeftThen) {
    openOnUpgrade(3600);
    EXPECT_EQ(popup->getCostMoney(), 25);
    chooseRow(2);
    EXPECT_EQ(popup->getRemainingSeconds(), 3600);
    // Changes the timer directly, so the popup is not told and can only find out by reading it.
    buildingTimer(2)->remaining = 1200;
    chooseRow(0);
    EXPECT_EQ(popup->getRemainingSeconds(), 1200);
    EXPECT_EQ(popup->getCostMoney(), 9); // 20 minutes: 5 + 0.4 × 10
    EXPECT_FALSE(popup->getRowButton(2)->isSelected());
    EXPECT_EQ(goldPrices()[0], "25") << "the texts are those of the opening";
    EXPECT_EQ(clicks(), 2);
}

// Opening the popup is enough to switch off the lists of the quest screen beneath, even with no
// timer set, and the close button must switch both on again or the quest screen would stay stuck.
TEST_F(SpeedUp, TheQuestScreensListsTakeNoTouchesWhileThePopupIsOpen) {
    enterCity();
    auto* quests = DoQuestView::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(quests, 2, kTagDoQuestView);
    open();
    EXPECT_FALSE(quests->getTableView()->isTouchEnabled());
    EXPECT_FALSE(quests->getScrollView()->isTouchEnabled());
    tap(popup->getCloseButton());
    EXPECT_FALSE(open(kTagAccelerayedView));
    EXPECT_TRUE(quests->getTableView()->isTouchEnabled());
    EXPECT_TRUE(quests->getScrollView()->isTouchEnabled());
    EXPECT_EQ(clicks(), 1);
}

TEST_F(SpeedUp, TheQuestScreenOpensThePopupForTheFirstRunningLordQuest) {
    enterCity();
    runQuest(120);
    auto* quests = DoQuestView::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(quests, 2, kTagDoQuestView);
    // Position 0 is the first running quest; its 120 seconds must arrive in the popup with the
    // quest kind.
    quests->Quest_King_StateSpeed(0);
    auto* opened = screenAs<AccelerayedView>(kTagAccelerayedView);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getZOrder(), 99);
    EXPECT_EQ(opened->getTimerKind(), TimeType_MonarchQuest);
    EXPECT_EQ(opened->getRemainingSeconds(), 120);
}

// The panel is given the building on site 2 and has to find that site's timer by itself; kind and
// the 600 seconds show that it did.
TEST_F(SpeedUp, TheHeaderPanelOpensItForTheBuildingsRunningUpgrade) {
    build(2, 1003, 1, 1);
    addBuildingTimer(1003, 2, 2, 600);
    enterCity();
    UpgradeDestructLayer* panel = UpgradeDestructLayer::create();
    panel->setDataForId(1003, nullptr);
    // The structure on site 2 is what ties the panel to one building; the id 1003 alone does not
    // name a site.
    panel->setBuildStruct(city->GetCityBuildInfo(0, 2));
    panel->popupAcceView();
    auto* opened = screenAs<AccelerayedView>(kTagAccelerayedView);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getZOrder(), 99);
    EXPECT_EQ(opened->getTimerKind(), TimeType_Build);
    EXPECT_EQ(opened->getRemainingSeconds(), 600);
}

// ---- timers that end or move while the popup is open ----

TEST_F(SpeedUp, ATimerThatEndedClosesThePopupWithoutARequest) {
    openOnUpgrade(600);
    // Takes the timer away behind the open popup, which must find that out when accelerate is
    // tapped and not use what it was opened with.
    city->RemoveBuildTime(buildingTimer(2));
    // Forgets what was sent so far, so the empty list below speaks for the tap alone.
    forgetSent();
    accelerate();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(open(kTagAccelerayedView));
    EXPECT_TRUE(log->contains("AccelerayedView: the timer has ended; nothing is sent"));

    // Choosing finish now again reads the timer: gone, the popup closes.
    addBuildingTimer(1003, 2, 2, 600);
    openFor(buildingTimer(2));
    // Row 0 is chosen on opening, so another row is taken first to make the later tap a fresh
    // choice of finish now.
    chooseRow(1);
    city->RemoveBuildTime(buildingTimer(2));
    chooseRow(0);
    EXPECT_FALSE(open(kTagAccelerayedView));
    EXPECT_TRUE(sent().empty());
}

// Kind, site, building and seconds are the same as before and only the target level differs, 3 for
// 2. Looking for a timer on the site is therefore not enough; the popup has to see that it is
// another one.
TEST_F(SpeedUp, ANewTimerInTheOldOnesPlaceIsNotSpedUp) {
    openOnUpgrade(600);
    city->RemoveBuildTime(buildingTimer(2));
    addBuildingTimer(1003, 2, 3, 600); // the next level's upgrade on the same site
    accelerate();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(open(kTagAccelerayedView));
}

// The move takes the timer along from site 2 to site 9. It still runs there, but the popup was
// opened for site 2, and a request naming that site would no longer fit, so it closes without
// sending.
TEST_F(SpeedUp, ABuildingMovedAwayWhileOpenIsNotSpedUp) {
    build(2, 1003, 1, 1);
    // Site 9 is taken by another building, so the move is onto an occupied site.
    build(9, 1004, 1);
    addBuildingTimer(1003, 2, 2, 600);
    enterCity();
    money(1000, 0, 0);
    openFor(buildingTimer(2));
    // The move arrives as a server reply with the two sites, 2 and then 9, while the popup is
    // open.
    reply(86, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(2);
        m.WriteInt(9);
    });
    ASSERT_NE(city->GetBuildTimeByTag(TimeType_Build, 0, 9), nullptr) << "the timer went with its building";
    forgetSent();
    accelerate();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(open(kTagAccelerayedView));
}

} // namespace
} // namespace city_screens
