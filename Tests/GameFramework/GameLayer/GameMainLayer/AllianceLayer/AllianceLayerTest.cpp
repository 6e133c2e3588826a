// The alliance window around its tabs: the tab buttons show and hide the information tab (reloading it when
// shown) and make the contribution and lottery tabs once, the window receives the cache's pushes from its
// making and leaves both cache slots when it goes, and it passes the limits and the level on from its
// information tab.
#include <gtest/gtest.h>

#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceBaseInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceContributeLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

// Adds nothing to the session fixture. The name only groups the tests below.
class Window : public AllianceScreenSession {};

TEST_F(Window, TheTabButtonsShowOneTabAndMakeTheLaterTabsOnce) {
    join(Alliance());
    AllianceLayer* window = openWindow();
    // Answers the war record that the information tab asks for on opening, so no request of the
    // opening is left waiting while the tabs are switched.
    warRecord(0, 0, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"}) << "the information tab chosen";
    clearSounds();
    AllianceBaseInfoLayer* info = window->getBaseInfoLayer();
    // The button of the shown tab is disabled, so a press can only ever lead to another tab.
    EXPECT_FALSE(window->getTabButton(AllianceLayer::Tab_Info)->isEnabled());
    EXPECT_EQ(window->getContributeLayer(), nullptr);
    EXPECT_EQ(window->GetCurContribute(), 0) << "no contribution tab yet";

    window->tabButtonCallBack(window->getTabButton(AllianceLayer::Tab_Contribute));
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(info->isTouchEnabled());
    AllianceContributeLayer* contribute = window->getContributeLayer();
    ASSERT_NE(contribute, nullptr);
    EXPECT_TRUE(contribute->isVisible());
    // The same query gave 0 a moment ago. The window reads the number through the contribution
    // tab, so it needs the tab to exist.
    EXPECT_EQ(window->GetCurContribute(), 30);

    // The detour through the lottery tab hides the contribution tab, so the next press has to show
    // it again. The pointer compared afterwards proves that this shows the first layer and does
    // not build a second one.
    window->tabButtonCallBack(window->getTabButton(AllianceLayer::Tab_Lottery));
    EXPECT_FALSE(contribute->isVisible());
    ASSERT_NE(window->getLotteryLayer(), nullptr);
    window->tabButtonCallBack(window->getTabButton(AllianceLayer::Tab_Contribute));
    EXPECT_EQ(window->getContributeLayer(), contribute) << "made once";

    // The name changes in the cache without a push, so the label can only show it if the press on
    // the tab button reloads the information tab.
    cache->mInfo.mInfo.mName = "Renamed";
    window->tabButtonCallBack(window->getTabButton(AllianceLayer::Tab_Info));
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->isTouchEnabled());
    EXPECT_EQ(info->getValueLabel(AllianceBaseInfoLayer::Value_Name)->getString(), "Renamed") << "reloaded";
    EXPECT_EQ(window->GetAllianceLevel(), 3);
    EXPECT_FALSE(window->isAllianceLimitedNum());
    EXPECT_FALSE(window->IsReachMaxNums());
}

TEST_F(Window, TheWindowHearsThePushesAndLeavesBothSlotsWhenItGoes) {
    join(Alliance());
    AllianceLayer* window = openWindow();
    EXPECT_EQ(cache->mNotifyDelegate, window);
    EXPECT_EQ(cache->mDelegate, window->getBaseInfoLayer()) << "waiting for the war record";
    // Answer 52 with the player's own id is the removal from the alliance. Only the number that
    // the window keeps of the push matters here; its alert and the slide are tested further down.
    answer(52, u32s({kSelf, kAID}));
    EXPECT_EQ(window->getLastNotification(), 5);
    // The removal has already started the window's way out, so this close comes on top of it. Both
    // slots must still end up empty.
    window->pressBTNClose(window);
    settle();
    EXPECT_EQ(screen(kTagAllianceLayer), nullptr);
    EXPECT_EQ(cache->mNotifyDelegate, nullptr);
    EXPECT_EQ(cache->mDelegate, nullptr);
    // No expectation follows these two answers. They arrive with both slots null, and the cache
    // must get through them without calling the window that has gone.
    answer(30, withResult(1, u32s({kAID, 1, 2, 3})));
    answer(48, u32s({kSelf, kAID}));
}

} // namespace

namespace {

class WindowLayout : public AllianceScreenSession {};

TEST_F(WindowLayout, FiveTabsTheCloseButtonAndTheTitleLieWhereTheWindowPutsThem) {
    join(Alliance());
    AllianceLayer* window = openWindow();
    const char* const titles[] = {"联盟信息", "联盟福利", "联盟成员", "联盟贡献", "抽奖"};
    for (int tab = 0; tab < AllianceLayer::kTabs; ++tab) {
        CCMenuItemButton* button = window->getTabButton(tab);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), tab);
        // The buttons lie in one row, 80 points apart: tabs 0 to 4 at x 71, 151, 231, 311 and 391.
        EXPECT_EQ(button->getPosition(), engine::Point(71 + 80 * static_cast<float>(tab), 230));
        auto* title = dynamic_cast<engine::LabelTTF*>(button->getTitle());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), titles[tab]);
        EXPECT_EQ(button->isSelected(), tab == 0) << tab;
        EXPECT_EQ(button->isEnabled(), tab != 0) << tab;
    }
    engine::Node* menu = window->getTabButton(0)->getParent();
    EXPECT_EQ(menu->getZOrder(), 4);
    bool close = false;
    // The close button shares the tabs' menu and is known only by its tag, which lies outside 0 to
    // kTabs - 1. The flag is needed because the position check inside the loop would pass
    // unnoticed if no such item existed.
    for (engine::Node* item : childrenOf<engine::Node>(menu))
        if (item->getTag() < 0 || item->getTag() >= AllianceLayer::kTabs) {
            close = true;
            EXPECT_EQ(item->getPosition(), engine::Point(466, 264));
        }
    EXPECT_TRUE(close);
    bool title = false;
    // The title is found by its text among the window's labels, again with a flag so that a
    // missing title fails the test.
    for (CCLabelTTFAutoResize* label : childrenOf<CCLabelTTFAutoResize>(window))
            if (label->getString() == "联盟") {
                title = true;
                EXPECT_EQ(label->getPosition(), engine::Point(235, 266));
            }
    EXPECT_TRUE(title);
    EXPECT_EQ(window->getBaseInfoLayer()->getPosition(), engine::Point(0, 3));
    EXPECT_EQ(window->getBaseInfoLayer()->getZOrder(), 2);
}

TEST_F(WindowLayout, TheActivitiesViewOpensTheContributionTabBeforeTheWindowIsShown) {
    join(Alliance());
    AllianceLayer* window = AllianceLayer::create();
    // Creating the window already chooses the information tab with a click, so that sound is
    // dropped to leave the one from showTab4.
    clearSounds();
    window->showTab4();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    ASSERT_NE(window->getContributeLayer(), nullptr);
    EXPECT_TRUE(window->getTabButton(AllianceLayer::Tab_Contribute)->isSelected());
    EXPECT_FALSE(window->getTabButton(AllianceLayer::Tab_Contribute)->isEnabled());
    EXPECT_TRUE(window->getTabButton(AllianceLayer::Tab_Info)->isEnabled());
    EXPECT_FALSE(window->getBaseInfoLayer()->isVisible());
    EXPECT_FALSE(window->getBaseInfoLayer()->isTouchEnabled());
    // The window joins the screen only now. Entering must not bring back the information tab over
    // the one chosen beforehand.
    addScreen(window, kTagAllianceLayer);
    settle();
    EXPECT_TRUE(window->getContributeLayer()->isVisible());
}

TEST_F(WindowLayout, ATabPressWhileTheWindowTakesNoTouchDoesNothing) {
    join(Alliance());
    AllianceLayer* window = openWindow();
    clearSounds();
    window->setTouchEnabled(false);
    // The direct call goes around the touch handling, so the callback itself has to check whether
    // the window takes touches. The members tab would have been made by this press, hence the null
    // check on it.
    window->tabButtonCallBack(window->getTabButton(AllianceLayer::Tab_Members));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(window->getMemberLayer(), nullptr);
    EXPECT_TRUE(window->getBaseInfoLayer()->isVisible());
}

TEST_F(WindowLayout, TheQueriesWithoutTheirTabsAnswerTheirDefaults) {
    join(Alliance());
    AllianceLayer* window = openWindow();
    EXPECT_EQ(window->ManagerNuns(), 0);
    EXPECT_EQ(window->GetCurContribute(), 0);
    EXPECT_EQ(window->AllianceMaxNums(), 30) << "the information tab's level 3 row";
    EXPECT_TRUE(window->HaveAlliance());
    EXPECT_TRUE(window->CanJoinAlliance());
    EXPECT_FALSE(window->isInvited(kSelf));
    window->Update(); // no welfare tab: nothing

    // HaveAlliance is more than a query: with the id unknown it sends the request for it and
    // answers false until the reply comes. The sent list is emptied first so that only this
    // request is counted.
    forgetAlliance();
    clearSent();
    EXPECT_FALSE(window->HaveAlliance()) << "the id is being fetched";
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/1"});
}

TEST_F(WindowLayout, ARemovalAlertsAndTheWindowIsGoneAfterItsSlide) {
    join(Alliance());
    openWindow();
    clearSent();
    answer(52, u32s({kSelf, kAID}));
    EXPECT_EQ(alertText(), "您已经被联盟管理员移出联盟了.");
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    ASSERT_NE(screen(kTagAllianceLayer), nullptr) << "still sliding out";
    // The alert and the click come at once, but the window stays on the screen until its slide is
    // over, which 0.3 seconds covers.
    passTime(0.3);
    settle();
    EXPECT_EQ(screen(kTagAllianceLayer), nullptr);
}

TEST_F(WindowLayout, LeavingKeepsThePushSlotThatALaterScreenTook) {
    join(Alliance());
    AllianceLayer* window = openWindow();
    alliance_testing::Recorder later;
    // A later screen takes the slot while the window is still open. On leaving, the window may
    // clear the slot only if it still holds the window itself, or the later screen would stop
    // hearing pushes.
    cache->mNotifyDelegate = &later;
    window->pressBTNClose(nullptr);
    settle();
    EXPECT_EQ(screen(kTagAllianceLayer), nullptr);
    EXPECT_EQ(cache->mNotifyDelegate, &later);
    // The recorder is a local of this test and the cache outlives it, so the slot must not keep
    // its address.
    cache->mNotifyDelegate = nullptr;
}

} // namespace
