// The gold-mine screen: it asks for the state before anything, waits with its button disabled, shows the offered
// periods and amounts with the figures of the choice, offers the recharge screen when the gold is short, starts,
// shows the running investment and collects (only an accepted collection grants gold).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldFieldView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/VIP/GoldEventsFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

namespace vip_testing {
namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// Plays the server's side through the base fixture's answers and reads the result from the view's
// labels and buttons. Tests call open() first, since the helpers below dereference the view, and
// then offer() to give it something to choose.
class GoldFieldScreen : public GoldEventsTest {
protected:
    GoldFieldView* screen = nullptr;

    // The base is set up first, and the two frames are registered before open() creates the view.
    void SetUp() override {
        GoldEventsTest::SetUp();
        screen_test::addFrame("button.png", 60, 25);
        screen_test::addFrame("exp_trans.png", 22, 22);
    }
    GoldFieldView* open() {
        screen = GoldFieldView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagGoldFieldView);
        driver->runFor(0.35);
        return screen;
    }
    // The periods are given out of order on purpose: the view sorts them, so option 0 is 3 days at
    // 1.05 and option 1 is 7 days at 1.15. Each rate must move with its period.
    void offer() { mineState({{7, 1.15f}, {3, 1.05f}}, {100, 500}, idle()); }
    // "rate / income / period / daily".
    std::string figures() const {
        // Joining the four labels lets one comparison cover them all; with every label empty only
        // the separators remain.
        return screen->getRateLabel()->getString() + " / " + screen->getIncomeLabel()->getString() + " / " +
               screen->getPeriodLabel()->getString() + " / " + screen->getDailyLabel()->getString();
    }
    std::string title() const {
        // A title of another type yields "?", so a comparison fails with a readable value instead
        // of dereferencing null.
        auto* label = dynamic_cast<engine::LabelTTF*>(screen->getStartButton()->getTitle());
        return label ? label->getString() : "?";
    }
    // True only when every widget is visible, so a false result means at least one is hidden, not
    // necessarily all.
    bool statusShown() const {
        for (engine::Node* widget : screen->getStatusWidgets())
            if (!widget->isVisible()) return false;
        return true;
    }
    // Calls the OK handler directly, so no touch or finished alert animation is needed.
    static void pressAlertOK() { CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr); }
};

TEST_F(GoldFieldScreen, AsksFirstThenShowsTheOffersWithTheFiguresOfTheChoice) {
    open();
    EXPECT_EQ(screen->getZOrder(), 2);
    screen_test::expectTargetedHandler(screen, -128, true);
    const auto sent = sentCommands();
    // Opening sends exactly one request, and it has no body; the view stays busy until offer()
    // answers it.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4131/1");
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_TRUE(busy());
    EXPECT_FALSE(screen->getStartButton()->isEnabled()) << "disabled until the answer";
    EXPECT_EQ(figures(), " /  /  / ");
    EXPECT_FALSE(statusShown());

    offer();
    EXPECT_FALSE(busy());
    EXPECT_EQ(screen->getDaysLabel(0)->getString(), "3 天");
    EXPECT_EQ(screen->getDaysLabel(1)->getString(), "7 天");
    EXPECT_EQ(screen->getDaysLabel(2)->getString(), "") << "an unused option keeps its empty label";
    EXPECT_EQ(screen->getAmountLabel(0)->getString(), "100");
    EXPECT_EQ(screen->getAmountLabel(1)->getString(), "500");
    EXPECT_EQ(screen->getSelectedDays(), 3);
    EXPECT_EQ(screen->getSelectedAmount(), 100);
    EXPECT_TRUE(screen->getDaysButton(0)->isSelected());
    EXPECT_TRUE(screen->getAmountButton(0)->isSelected());
    // 100 × 1.05 = 105 in total, and 105 / 3 = 35 a day.
    EXPECT_EQ(figures(), "105% / 105 / 3 天 / 35");
    EXPECT_EQ(title(), "开始采矿");
    EXPECT_TRUE(screen->getStartButton()->isEnabled());
    EXPECT_TRUE(log->contains("STC_RequestGoldIncomeBack,day=3,rate=1.050000"));
    EXPECT_TRUE(log->contains("STC_RequestGoldIncomeBack,goldin=100"));

    // The handlers are given the pressed button and work out the option from it.
    screen->chooseDaysButtonCallBack(screen->getDaysButton(1));
    screen->chooseGoldAmountButtonCallBack(screen->getAmountButton(1));
    // 500 × 1.15 = 575 in total; 575 / 7 is about 82.14, shown as the whole number 82.
    EXPECT_EQ(figures(), "115% / 575 / 7 天 / 82");
    EXPECT_TRUE(screen->getDaysButton(1)->isSelected());
    EXPECT_FALSE(screen->getDaysButton(0)->isSelected());
    EXPECT_FALSE(screen->getAmountButton(0)->isSelected());
}

TEST_F(GoldFieldScreen, ShortGoldOffersTheRechargeScreenOtherwiseTheInvestmentGoesOut) {
    open();
    offer();
    // The boundary is the amount itself: exactly 500 is enough for 500, while 499.5 is refused, so
    // the balance is not rounded up before the comparison. The last case shows that 400 is refused
    // only for the larger amount.
    struct Case {
        double gold;
        int option; // 0 offers 100, 1 offers 500
        bool refused;
    } const cases[] = {
        {400, 1, true}, {499.5, 1, true}, {500, 1, false}, {501, 1, false}, {400, 0, false},
    };
    for (const Case& c : cases) {
        const int amount = c.option == 0 ? 100 : 500;
        SCOPED_TRACE(testing::Message() << c.gold << " gold, " << amount << " chosen");
        set(5006, c.gold);
        screen->chooseGoldAmountButtonCallBack(screen->getAmountButton(c.option));
        // Cleared after the choice and before the press, so the commands counted below come from
        // the press alone.
        testing_support::ShellRecorder::clear();
        screen->StarButtonCallBack();
        if (c.refused) {
            EXPECT_EQ(alertText(), "金币不足,请充值!");
            EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirmCancel);
            EXPECT_TRUE(sentCommands().empty());
            // Confirming opens the recharge screen under its own tag. It is closed again, and the
            // alert given time to go, so that the next case starts with neither.
            pressAlertOK();
            engine::Node* recharge = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagRechargeLayer);
            ASSERT_NE(dynamic_cast<RechargeLayer*>(recharge), nullptr);
            EXPECT_EQ(recharge->getZOrder(), 2);
            GeneralLayerManager::getInstance()->closeLayer(recharge, true);
            driver->runFor(0.35); // the alert shrinks away
            EXPECT_EQ(alertText(), "");
            continue;
        }
        EXPECT_EQ(alertText(), "");
        ASSERT_EQ(sentCommands().size(), 1u);
        EXPECT_EQ(sentCommands()[0].name(), "4131/3");
        // The body is the period and then the amount, both as integers; the period stays 3 because
        // the cases change only the amount. No answer is played, so the view stays idle and the
        // next case can start again.
        EXPECT_EQ(sentCommands()[0].body, bodyOf([amount](CommandMessage& b) {
                      b.WriteInt(3);
                      b.WriteInt(amount);
                  }));
    }
}

TEST_F(GoldFieldScreen, WhileMiningItShowsTheInvestmentAndCollects) {
    open();
    offer();
    // Read against the labels below, the second value is the period, the third the amount, the
    // fourth the gold collected so far and the fifth the days left. The last one turns to 1 once
    // today's gold is taken.
    started({1, 3, 100, 0, 3, 0, 0});
    EXPECT_EQ(title(), "领取");
    EXPECT_TRUE(screen->getStartButton()->isEnabled());
    // While mining, the first period button stands for the running investment whatever its option
    // was, and the others are hidden.
    CCMenuItemButton* running = screen->getDaysButton(0);
    EXPECT_TRUE(running->isVisible());
    EXPECT_TRUE(running->isSelected());
    EXPECT_FLOAT_EQ(running->getScale(), 1.1f);
    for (int i = 1; i < GoldFieldView::kOptions; ++i)
        EXPECT_FALSE(screen->getDaysButton(i)->isVisible()) << i;
    // Both rows are disabled, the enlarged and selected button included, so the running choice is
    // displayed but cannot be changed.
    for (int i = 0; i < GoldFieldView::kOptions; ++i) {
        EXPECT_FALSE(screen->getDaysButton(i)->isEnabled()) << i;
        EXPECT_FALSE(screen->getAmountButton(i)->isEnabled()) << i;
    }
    EXPECT_TRUE(screen->getAmountButton(0)->isSelected());
    EXPECT_TRUE(statusShown());
    EXPECT_EQ(screen->getCollectedLabel()->getString(), "0");
    EXPECT_EQ(screen->getDaysLeftLabel()->getString(), "3/3");

    engine::AudioEngine::shared()->clearCalls();
    // Calling the handler directly bypasses the disabled button, so this proves that the handler
    // itself refuses while mining, before any sound is played.
    screen->chooseDaysButtonCallBack(screen->getDaysButton(1));
    EXPECT_EQ(screen->getSelectedDays(), 3) << "a period tap while mining does nothing";
    EXPECT_TRUE(sounds().empty());

    testing_support::ShellRecorder::clear();
    set(5006, 10);
    // The same button handler now sends the collect command instead of the start command. The
    // balance of 10 is far below the invested 100, yet no recharge alert stands in the way.
    screen->StarButtonCallBack();
    ASSERT_EQ(sentCommands().size(), 1u);
    EXPECT_EQ(sentCommands()[0].name(), "4131/5");
    EXPECT_TRUE(sentCommands()[0].body.empty());
    collected(500, {1, 3, 100, 500, 2, 0, 1});
    // The 500 named in the answer is added to the 10 already held.
    EXPECT_EQ(get(5006), 510);
    EXPECT_EQ(alertText(), "恭喜你成功领取 500 金币");
    closeAlert();
    EXPECT_FALSE(screen->getStartButton()->isEnabled()) << "today's gold is taken";
    EXPECT_EQ(screen->getCollectedLabel()->getString(), "500");
    EXPECT_EQ(screen->getDaysLeftLabel()->getString(), "2/3");

    // An idle state undoes the mining display and enables the button again, although the
    // collection had just disabled it.
    started(idle());
    EXPECT_FALSE(statusShown());
    EXPECT_EQ(title(), "开始采矿");
    EXPECT_TRUE(screen->getStartButton()->isEnabled());

    failed(2, 0, 4131);
    EXPECT_EQ(screen->getDaysLabel(0)->getString(), "3 天") << "a failed state answer refreshes nothing";
}

// A collection the server refuses grants no gold, whatever its error; the accepted one grants what it names.
TEST_F(GoldFieldScreen, OnlyAnAcceptedCollectionGrantsGold) {
    open();
    offer();
    started({1, 3, 100, 0, 3, 0, 0});
    set(5006, 10);
    // The refusals come first because they leave the button usable and the balance at 10. The
    // accepted answer must be last, as it disables the button and raises the balance to 510.
    const struct {
        int error; // 0: accepted
        const char* alert;
    } answers[] = {{5, "采矿工期已结束"}, {6, "今天已经领取过了"}, {0, "恭喜你成功领取 500 金币"}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.alert);
        testing_support::ShellRecorder::clear();
        // A real tap, unlike the direct handler calls above, so it also needs the button enabled
        // and nothing covering it.
        driver->tap(screen_test::centreOf(screen->getStartButton()));
        ASSERT_EQ(sentCommands().size(), 1u);
        EXPECT_EQ(sentCommands()[0].name(), "4131/5");
        if (a.error)
            failed(6, a.error, 4131);
        else
            collected(500, {1, 3, 100, 500, 2, 0, 1});
        EXPECT_EQ(alertText(), a.alert);
        EXPECT_EQ(get(5006), a.error ? 10 : 510);
        closeAlert();
        // Lets the closed alert shrink away before the next round's tap.
        driver->runFor(0.35);
    }
}

TEST_F(GoldFieldScreen, ClosingSlidesOutAndRemovesTheScreen) {
    open();
    // Removal drops the scene's hold on the view; this reference keeps the object alive so that
    // the dispatcher can still be asked about it.
    engine::RefPtr<GoldFieldView> held(screen);
    screen->removeView();
    driver->runFor(0.4);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagGoldFieldView), nullptr);
    int priority = 0;
    bool swallows = false;
    // The priority and swallow outputs are required by the call but not checked; what counts is
    // that the closed view no longer receives touches.
    EXPECT_FALSE(engine::Director::shared()->getTouchDispatcher()->findTargeted(held.get(), &priority, &swallows));
    // The view may be freed once the local reference goes, so the fixture's raw pointer is
    // cleared.
    screen = nullptr;
}

} // namespace
} // namespace vip_testing
