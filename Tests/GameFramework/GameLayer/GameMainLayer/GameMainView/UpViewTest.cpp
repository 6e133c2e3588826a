// The city's top bar: figures and their tooltips as the stores change, the silver income with its bonuses, the
// population, the action-point bar, the lord level-up announcement, the head picture and the screens its
// buttons and the action-point area open.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/SQLiteDatabase.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPPlayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "Engine/Array.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewFixture.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/AssetBuilder.h"

using namespace main_view_test;
using engine::Point;

namespace {

// Checks one top bar against the stores. Values set before addBar test what creation reads; values
// set afterwards reach the labels and tooltips through Update. Several tests go both ways, because
// the two paths must give the same texts.
class TopBar : public MainViewTest {
protected:
    // Starts a new plain scene at each call, so a test calls it once and makes further bars
    // directly with create.
    ccGameMainUpView* addBar() {
        plainScene()->addChild(bar = ccGameMainUpView::create());
        return bar;
    }
    // Takes the property's name from the configuration, so the expected tooltips hold whatever
    // name is configured there.
    static std::string name(int property) { return LocalDataManage::GetIntance()->GetPropertyName(property); }
    // Whether the image shows the named frame.
    static bool shows(engine::Node* image, const char* frame) {
        // A null node or one that is not a sprite gives false rather than a crash, so a button
        // without a picture simply fails the expectation.
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::shared()->spriteFrameByName(frame));
    }
    // Makes the player a VIP of level 2 whose row gives the silver bonus.
    void vipSilverBonus(float percent) {
        std::string error;
        // The assertions here leave just this helper when they fail, not the calling test, which
        // then goes on without the bonus and fails at its own checks.
        ASSERT_TRUE(assetbuilder::writeDevelopmentDatabase(scratch.file("vip.sqlite"), 0, &error)) << error;
        SQLiteDatabase db;
        ASSERT_TRUE(db.open(scratch.file("vip.sqlite")));
        // The VIP rows live in a shared instance. Dropping it first makes the next access build a
        // new one, filled from this database alone.
        CVIPLocalDataManage::DestoryIntance();
        CVIPLocalDataManage::GetIntance()->InitVIPLocalData(&db);
        LocalDataManage::GetIntance()->InitVIPDataList(2, {{5012, percent}});
        auto* member = new CVIPPlayer();
        member->playerId = kPlayer;
        // The points have to match level 2, the level whose row was just given the bonus; with
        // points of another level the percentage would not apply.
        member->vipPoints = 600;
        member->isVip = 1;
        hub()->GetVIPDataManage()->AddVIPPlayer(member);
    }
    // Runs after each test, also those without a VIP, so that no bonus rows in the shared instance
    // reach the next test. It comes before the base tear-down, which ends the session.
    void TearDown() override {
        CVIPLocalDataManage::DestoryIntance();
        MainViewTest::TearDown();
    }

    ccGameMainUpView* bar = nullptr;
    testing_support::TempDir scratch;
};

// The limit lies between 99999, written out in full, and 100000, written as 100K. The tooltip
// keeps each digit in both cases.
TEST_F(TopBar, StocksAbove99999AreShownInThousandsWithTheFullValueInTheTooltip) {
    struct Case {
        int property;
        CCLabelTTFAutoResize* (ccGameMainUpView::*label)() const;
        PopupActiveAreaView* (ccGameMainUpView::*area)() const;
    };
    // Ties each stock to its own label and area through member pointers, so a label wired to the
    // wrong property shows up as a mismatch in its row.
    const Case cases[] = {
        {5003, &ccGameMainUpView::getMetalLabel, &ccGameMainUpView::getMetalArea},
        {5004, &ccGameMainUpView::getStoneLabel, &ccGameMainUpView::getStoneArea},
        {5002, &ccGameMainUpView::getWoodLabel, &ccGameMainUpView::getWoodArea},
        {5001, &ccGameMainUpView::getFoodLabel, &ccGameMainUpView::getFoodArea},
    };
    // Set before the bar exists, so this value tests creation; the loop below tests the refresh.
    city(5003, 99999);
    addBar();
    EXPECT_EQ(bar->getMetalLabel()->getString(), "99999");
    EXPECT_EQ(bar->getMetalArea()->getMessage(), name(5003) + ":99,999");
    for (const Case& c : cases) {
        city(c.property, 100000);
        bar->Update();
        EXPECT_EQ(engine::invokeSelector(bar, c.label)->getString(), "100K") << c.property;
        EXPECT_EQ(engine::invokeSelector(bar, c.area)->getMessage(), name(c.property) + ":100,000") << c.property;
        // The tooltip area has to name the bar as its host, since the message bubble is attached
        // to the host when the area is tapped.
        EXPECT_EQ(engine::invokeSelector(bar, c.area)->getHost(), bar);
    }
    EXPECT_EQ(bar->getMetalArea()->getPosition(), Point(145, 7));
    EXPECT_EQ(bar->getMetalArea()->getContentSize(), engine::Size(55, 25));
    EXPECT_EQ(bar->getMetalArea()->getZOrder(), 1);
    EXPECT_EQ(bar->getFoodArea()->getPosition(), Point(310, 7));
}

// Silver passes the limit of 99999 and is shortened, while gold at 1500 and coupons at 7 stay in
// full. Gold and coupons share a single tooltip of two lines.
TEST_F(TopBar, MoneyLabelsAndTheirTooltips) {
    city(5005, 123456);
    city(5006, 1500);
    city(5027, 7);
    addBar();
    EXPECT_EQ(bar->getSilverLabel()->getString(), "123K");
    EXPECT_EQ(bar->getGoldLabel()->getString(), "1500");
    EXPECT_EQ(bar->getCouponsLabel()->getString(), "7");
    EXPECT_EQ(bar->getGoldArea()->getMessage(), name(5006) + ":1,500\n" + name(5027) + ":7");
    EXPECT_EQ(bar->getSilverArea()->getMessage(), "银币:123,456\n每小时增加0银币");

    // Changes the coupons alone. The shared tooltip has to be rebuilt all the same, with its gold
    // line unchanged.
    city(5027, 8);
    bar->Update();
    EXPECT_EQ(bar->getCouponsLabel()->getString(), "8");
    EXPECT_EQ(bar->getGoldArea()->getMessage(), name(5006) + ":1,500\n" + name(5027) + ":8");
}

// Amounts past the int range (a purchase or promotion answer with a cost of -2^31 adds 2^31) are shown at the
// int's limit, never through an undefined conversion.
TEST_F(TopBar, AmountsPastTheIntRangeAreShownAtItsLimit) {
    // 35000 + 2^31 is 2147518648, which is above the int limit of 2147483647. The held value
    // divided by 1000 and cut gives the label 2147483K.
    city(5005, 35000.0 + 2147483648.0);
    city(5001, 12500.0 + 2147483648.0);
    // The same rule at the lower end: -2^31 - 12500 is held at -2147483648.
    city(5003, -2147483648.0 - 12500.0);
    addBar();
    EXPECT_EQ(bar->getSilverLabel()->getString(), "2147483K");
    EXPECT_EQ(bar->getSilverArea()->getMessage(), "银币:2,147,483,647\n每小时增加0银币");
    EXPECT_EQ(bar->getFoodLabel()->getString(), "2147483K");
    EXPECT_EQ(bar->getFoodArea()->getMessage(), name(5001) + ":2,147,483,647");
    EXPECT_EQ(bar->getMetalArea()->getMessage(), name(5003) + ":-2,147,483,648");
}

TEST_F(TopBar, TheSilverIncomeTakesTheBonusAndTheVipBonusFromTheFirstUpdate) {
    city(5012, 12345);
    city(5265, 10);
    vipSilverBonus(5);
    addBar();
    // Creation takes the plain base from the store; the percentages come in with Update.
    EXPECT_EQ(bar->getIncome(), 12345) << "the bonus waits for the first update";
    EXPECT_EQ(bar->getIncomeLabel()->getString(), "12K/h");
    bar->Update();
    EXPECT_EQ(bar->getIncome(), 14196);
    EXPECT_EQ(bar->getIncomeLabel()->getString(), "14K/h");
    EXPECT_EQ(bar->getSilverArea()->getMessage(), "银币:0\n每小时增加14,196银币");
}

// A silver income bonus from the server far past any real one (3.4e38 percent, held at the int's limit) gives an
// hourly income held at the int's limit, never an undefined conversion or an overflowing sum with the VIP bonus.
TEST_F(TopBar, AnIncomeBonusPastTheIntRangeGivesAnIncomeAtItsLimit) {
    city(5012, 240);
    // Just under the largest float, so it stays finite even when held as one. Held at the int
    // limit, the bonus still makes 240 × (1 + 2147483652 / 100), about 5.15 billion, so the income
    // itself has to be held a second time.
    city(5265, 3.4e38);
    vipSilverBonus(5);
    addBar();
    bar->Update();
    EXPECT_EQ(bar->getIncome(), INT_MAX);
    EXPECT_EQ(bar->getIncomeLabel()->getString(), "2147483K/h");
    // The mirrored case: adding the VIP's 5 percent to the lowest int is harmless, but the
    // product, about -5.15 billion, again leaves the range.
    city(5265, -3.4e38);
    bar->Update();
    EXPECT_EQ(bar->getIncome(), INT_MIN);
}

TEST_F(TopBar, HourlyFiguresAbove999AreShownInThousands) {
    struct Case {
        double base;  // 5012
        double bonus; // 5265, percent
        const char* label;
    };
    const Case cases[] = {
        {999, 0, "999/h"},   {1000, 0, "1K/h"},
        {25999, 0, "25K/h"}, {10.5, 100, "21/h"}, // the half of the base counts before the product is cut
        {0.5, 100, "1/h"},
    };
    addBar();
    // One bar serves all the cases, so each sets both properties and leaves nothing over from the
    // case before.
    for (const Case& c : cases) {
        city(5012, c.base);
        city(5265, c.bonus);
        bar->Update();
        EXPECT_EQ(bar->getIncomeLabel()->getString(), c.label) << c.base << " with " << c.bonus << "%";
    }
}

// With 150 busy of 100 in total the difference is -50, shown as 0. The label reads free, total and
// cap.
TEST_F(TopBar, PopulationFreeNeverBelowZeroAndGrowthRedrawsTheWholeTooltip) {
    city(5007, 100);
    city(5009, 150);
    city(5201, 2000);
    city(5250, 1200);
    addBar();
    EXPECT_EQ(bar->getFreePopulation(), 0);
    EXPECT_EQ(bar->getPopulationLabel()->getString(), "0/100/2K");
    // Growth is written with a thousands separator here, not shortened to 1K like the silver
    // income.
    EXPECT_EQ(bar->getGrowthLabel()->getString(), "1,200/h");
    EXPECT_EQ(bar->getPopulationArea()->getMessage(), "空闲人口0/总人口100\n人口上限2000\n每小时增加1200人口");

    // Growth is the single change. The population label stays as it was, but the tooltip holds all
    // the figures in one text and has to be written again as a whole.
    city(5250, 30);
    bar->Update();
    EXPECT_EQ(bar->getGrowthLabel()->getString(), "30/h");
    EXPECT_EQ(bar->getPopulationLabel()->getString(), "0/100/2K");
    EXPECT_EQ(bar->getPopulationArea()->getMessage(), "空闲人口0/总人口100\n人口上限2000\n每小时增加30人口");

    // Now 100 - 40 = 60 are free, which shows that the 0 before was a limit and not a fixed text.
    city(5009, 40);
    bar->Update();
    EXPECT_EQ(bar->getPopulationLabel()->getString(), "60/100/2K");
}

// The server's busy population (a push of 4104/33) and the total and cap of the city snapshot are any int32: the
// free population is total less busy, never below 0 and never past the int range, whatever the three are, both
// when the bar is made and when a refresh finds them changed.
TEST_F(TopBar, TheFreePopulationOfAnyThreeServerValuesIsZeroOrMore) {
    // Both ends of the int range and the values around zero, combined in all 4 × 4 × 4 = 64 ways.
    const int values[] = {INT_MIN, -1, 0, INT_MAX};
    engine::Scene* scene = plainScene();
    for (int busy : values)
        for (int total : values)
            for (int cap : values) {
                SCOPED_TRACE(testing::Message() << "busy " << busy << ", total " << total << ", cap " << cap);
                // Worked out in 64 bits, because the difference can leave the int range: INT_MAX
                // less INT_MIN is 4294967295, held at 2147483647, and -1 less INT_MAX is
                // -2147483648, held at 0.
                const long long expected = std::clamp<long long>(static_cast<long long>(total) - busy, 0, INT_MAX);
                // For these inputs the result is 0, 1 or INT_MAX, so two ways of writing it are
                // enough and no other shortened form can occur.
                const std::string shown = expected == INT_MAX ? "2147483K" : std::to_string(expected);
                const std::string tip = "空闲人口" + std::to_string(expected) + "/总人口" + std::to_string(total);

                city(5007, total);
                city(5009, busy);
                city(5201, cap);
                ccGameMainUpView* made = ccGameMainUpView::create();
                scene->addChild(made);
                EXPECT_EQ(made->getFreePopulation(), expected) << "when made";
                // Compares the start of the label up to and including the slash. Without the
                // slash, an expected 0 or 1 would also match a longer number beginning with that
                // digit.
                EXPECT_EQ(made->getPopulationLabel()->getString().substr(0, shown.size() + 1), shown + "/");
                EXPECT_EQ(made->getPopulationArea()->getMessage().substr(0, tip.size()), tip);

                // A resting state between the two halves. The value 7 is not among those tested,
                // so all three properties differ again at the next refresh, and the free
                // population starts from 0 instead of already holding the expected number.
                city(5007, 7);
                city(5009, 7);
                city(5201, 7);
                made->Update();
                ASSERT_EQ(made->getFreePopulation(), 0);
                city(5007, total);
                city(5009, busy);
                city(5201, cap);
                made->Update();
                EXPECT_EQ(made->getFreePopulation(), expected) << "after a refresh";
                EXPECT_EQ(made->getPopulationLabel()->getString().substr(0, shown.size() + 1), shown + "/");
                EXPECT_EQ(made->getPopulationArea()->getMessage().substr(0, tip.size()), tip);
                // Takes the bar away before the next combination, so the scene does not collect 64
                // of them.
                made->removeFromParentAndCleanup(true);
            }
}

// The fill's full width is a scale of 21.2, so 3 points of 10 give 0.3 × 21.2 = 6.36. The height
// scale does not depend on the points.
TEST_F(TopBar, TheActionBarScalesByPointsOverCapAndItsTooltipCountsToTheNextPoint) {
    lord(5309, 3);
    lord(5215, 10);
    addBar();
    EXPECT_NEAR(bar->getActionFill()->getScaleX(), 6.36f, 1e-4);
    EXPECT_FLOAT_EQ(bar->getActionFill()->getScaleY(), 2.9f);
    EXPECT_EQ(bar->getActionLabel()->getString(), "3/10");
    EXPECT_EQ(bar->getActionArea()->getMessage(), "行动力3/行动力上限10") << "before the first update";

    // Points may be fractions. The figure shows the whole part, 3, and the missing quarter of a
    // point becomes the time left: 0.25 of an hour is 15 minutes.
    lord(5309, 3.75);
    bar->Update();
    EXPECT_EQ(bar->getActionArea()->getMessage(), "行动力3/行动力上限10\\n恢复体力时间:00:15:00");

    // At the cap nothing is left to recover, so the line with the time disappears and the bar is
    // full.
    lord(5309, 10);
    bar->Update();
    EXPECT_EQ(bar->getActionArea()->getMessage(), "行动力10/行动力上限10");
    EXPECT_NEAR(bar->getActionFill()->getScaleX(), 21.2f, 1e-4);

    lord(5215, 0);
    bar->Update();
    EXPECT_EQ(bar->getActionFill()->getScaleX(), 0) << "no cap: an empty bar, not a division by zero";
    EXPECT_EQ(bar->getActionLabel()->getString(), "10/0");
}

// What counts is a change from the level the bar already shows. The level present at creation is
// taken over silently, so the first Update announces nothing.
TEST_F(TopBar, ALordLevelChangePlaysTheSoundOnceAndFillsOneLevelUpPopup) {
    lord(5301, 4);
    city(5010, 3);
    addBar();
    bar->Update();
    EXPECT_EQ(effectCount(kLevelUpSound), 0);
    EXPECT_EQ(screen(kTagLevelUpView), nullptr);

    lord(5301, 5);
    bar->Update();
    // The second refresh finds the new level already shown and must neither play the sound nor
    // open another popup.
    bar->Update();
    EXPECT_EQ(effectCount(kLevelUpSound), 1);
    EXPECT_EQ(bar->getLevelLabel()->getString(), "5");
    auto* popup = dynamic_cast<LevelUpView*>(screen(kTagLevelUpView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->getMessage(), "你升到了5级,城堡等级为3级!");
    EXPECT_EQ(popup->getTitle(), "恭喜你升级了!");
    EXPECT_EQ(popup->getType(), 1);

    // Rising again while the popup is open changes its text in place. The same pointer and the
    // unchanged number of children prove that no second popup was added.
    lord(5301, 6);
    bar->Update();
    EXPECT_EQ(screen(kTagLevelUpView), popup) << "the open popup is reused";
    EXPECT_EQ(popup->getMessage(), "你升到了6级,城堡等级为3级!");
    EXPECT_EQ(popup->getParent()->getChildrenCount(), 2u) << "the bar and one popup";
}

// The format is looked up under the Chinese text and filled with two ints. This entry asks for a
// string and a write through a pointer instead, which would be undefined behaviour with those
// arguments, so the text is shown without filling it.
TEST_F(TopBar, ALocalizedFormatThatDoesNotTakeItsNumbersIsShownAsItStands) {
    std::filesystem::create_directories(assets->root() + "LocalPlist");
    std::ofstream(assets->root() + "LocalPlist/Localizable")
        << "\"你升到了%d级,城堡等级为%d级!\" = \"Level %s now %n\";\n";
    // Drops the shared string table, so that the next lookup loads the file just written.
    CCLocalizedString::DestoryIntance();
    lord(5301, 1);
    addBar();
    lord(5301, 2);
    bar->Update();
    auto* popup = dynamic_cast<LevelUpView*>(screen(kTagLevelUpView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getMessage(), "Level %s now %n");
}

// A bar looks up the player's profile when it is created and keeps that result. Whether a profile
// was stored before or after creation therefore decides which picture SetHeadImg shows.
TEST_F(TopBar, TheHeadShowsTheProfilesPicture) {
    struct Case {
        int icon;
        const char* frame;
    };
    const Case cases[] = {{127, "EP0.jpg"}, {5, "EP5.jpg"}, {20, "EP14002.jpg"}, {0, "EP0.jpg"}};
    for (const char* frame : {"EP5.jpg", "EP14002.jpg"})
        screen_test::addFrame(frame, 40, 40);
    addBar();
    EXPECT_TRUE(shows(bar->getHeadButton()->getNormalImage(), "EP0.jpg")) << "no profile";
    PlayerInfo own;
    own.playerID = kPlayer;
    own.headIcon = 5;
    // Stored after the bar was made, so the bar goes on without a profile and keeps the default
    // picture.
    hub()->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
    bar->SetHeadImg();
    EXPECT_TRUE(shows(bar->getHeadButton()->getNormalImage(), "EP0.jpg")) << "the profile held since creation";

    for (const Case& c : cases) {
        own.headIcon = c.icon;
        hub()->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
        // A new bar for each icon, since just a bar created after the profile was stored picks it
        // up. It needs no scene, because the pictures are set on creation.
        ccGameMainUpView* fresh = ccGameMainUpView::create();
        EXPECT_TRUE(shows(fresh->getHeadButton()->getNormalImage(), c.frame)) << c.icon;
        EXPECT_TRUE(shows(fresh->getHeadButton()->getSelectedImage(), c.frame)) << c.icon;
        // A bar made before the profile was cached holds none.
        bar->SetHeadImg();
        EXPECT_TRUE(shows(bar->getHeadButton()->getNormalImage(), "EP0.jpg"));
    }
}

// Presses the recharge and head buttons twice and counts the screens by type among the bar's
// siblings. The first press is a real tap; the second calls the button, as the open screen would
// take the touch.
TEST_F(TopBar, ButtonsOpenTheirScreensOnce) {
    addBar();
    tapNode(*driver, bar->getRechargeButton());
    // The open recharge screen is modal and takes the taps: the second press reaches the button directly.
    bar->getRechargeButton()->activate();
    // Stops the test when the screen is missing, which also protects the calls through the pointer
    // further down.
    ASSERT_NE(dynamic_cast<RechargeLayer*>(screen(kTagRechargeLayer)), nullptr);
    EXPECT_EQ(screen(kTagRechargeLayer)->getZOrder(), 2);
    int rechargeScreens = 0;
    for (engine::Object* child : *bar->getParent()->getChildren())
        rechargeScreens += dynamic_cast<RechargeLayer*>(child) != nullptr;
    EXPECT_EQ(rechargeScreens, 1);
    // Closed, so that the bar takes the next taps.
    dynamic_cast<RechargeLayer*>(screen(kTagRechargeLayer))->removeview();
    // The busy indicator may still be running after the screen is closed. It is stopped, and a
    // frame is run, before the next tap is aimed at the bar.
    CustomIndicator::sharedInstance()->StopRunning();
    driver->frame();

    tapNode(*driver, bar->getHeadButton());
    ASSERT_NE(dynamic_cast<CCLord*>(screen(kTagCCLord)), nullptr);
    EXPECT_EQ(screen(kTagCCLord)->getZOrder(), 2);
    // The lord screen is modal too: the second press reaches the button directly and opens no second one.
    bar->getHeadButton()->activate();
    int lordScreens = 0;
    for (engine::Object* child : *bar->getParent()->getChildren())
        lordScreens += dynamic_cast<CCLord*>(child) != nullptr;
    EXPECT_EQ(lordScreens, 1);
    // Closed, and the busy indicator of its pending alliance row stopped.
    screen(kTagCCLord)->removeFromParentAndCleanup(true);
    CustomIndicator::sharedInstance()->StopRunning();
    driver->frame();

    tapNode(*driver, bar->getActionBall());
    auto* items = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getZOrder(), 99);
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    EXPECT_TRUE(items->isMenuTouchSwallow());
    EXPECT_EQ(items->getItemIds(), (std::vector<int>{20102, 20103}));
    EXPECT_FALSE(items->isUseShown());
    // Five presses, five clicks: two for recharge, two for the head and one for the action ball. A
    // second press that opens nothing still sounds.
    EXPECT_EQ(effectCount(kClickSound), 5);
    // the use item popup and the bar itself (the lord screen was closed)
    EXPECT_EQ(bar->getParent()->getChildrenCount(), 2u);
}

// The tooltip appears at each tap on the area; the item popup joins it just when no point is left.
// With 1 point the tap shows the tooltip alone.
TEST_F(TopBar, WithNoPointsTheActionAreaAlsoOpensTheItemPopupWithItsUsePart) {
    lord(5309, 1);
    lord(5215, 10);
    addBar();
    // A point inside the 65 × 10 area, turned into window coordinates once and used for both taps,
    // as the area does not move in between.
    const Point areaPoint = bar->getActionArea()->convertToWorldSpace(Point(30, 5));
    driver->tap(areaPoint);
    EXPECT_TRUE(PopupMessageView::GetsharedInstance()->isShowing());
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr) << "one point left";

    lord(5309, 0);
    bar->Update();
    driver->tap(areaPoint);
    auto* items = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    // Opened from the area, the popup lies at 100 and shows its use part; opened from the ball, it
    // lies at 99 without that part.
    EXPECT_EQ(items->getZOrder(), 100);
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    EXPECT_TRUE(items->isUseShown());
    EXPECT_EQ(items->getItemIds(), (std::vector<int>{20102, 20103}));
    EXPECT_EQ(PopupMessageView::GetsharedInstance()->getParent(), bar);
    EXPECT_EQ(bar->getActionArea()->getCGPoint(), Point(47, 10));
}

// The anchor is the middle of the top edge, placed at (240, 320) in a window of 480 × 320, so the
// bar covers the full width from y 284.8 up to the top.
TEST_F(TopBar, TheBarHangsFromTheTopOfTheWindow) {
    addBar();
    EXPECT_EQ(bar->getContentSize(), engine::Size(480, 35.2f));
    EXPECT_EQ(bar->getAnchorPoint(), Point(0.5f, 1));
    EXPECT_FALSE(bar->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(bar->getPosition(), Point(240, 320));
    // A negative y is below the bar's lower edge, so the action frame hangs out of the bar: 284.8
    // - 14 = 270.8 in the window.
    EXPECT_EQ(bar->getActionFrame()->getPosition(), Point(45, -14));
    EXPECT_EQ(bar->getActionBall()->getPosition(), Point(120, -6));
    EXPECT_EQ(bar->getLevelArea()->getMessage(), "君主等级");
    EXPECT_EQ(bar->getPopulationArea()->getPosition(), Point(55, 7));
    EXPECT_EQ(bar->getActionArea()->getContentSize(), engine::Size(65, 10));
    EXPECT_EQ(bar->getGoldLabel()->getPosition(), Point(445, 19));
    EXPECT_EQ(bar->getMetalLabel()->getColor(), engine::Color3B(204, 205, 153));
    EXPECT_EQ(bar->getActionLabel()->getOutlineOffset(), 0.3f);
}

} // namespace
