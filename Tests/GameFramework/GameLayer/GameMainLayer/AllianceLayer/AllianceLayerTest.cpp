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

class Window : public AllianceScreenSession {};

TEST_F(Window, TheTabButtonsShowOneTabAndMakeTheLaterTabsOnce) {
    join(Alliance());
    AllianceLayer* window = openWindow();
    warRecord(0, 0, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"}) << "the information tab chosen";
    clearSounds();
    AllianceBaseInfoLayer* info = window->getBaseInfoLayer();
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
    EXPECT_EQ(window->GetCurContribute(), 30);

    window->tabButtonCallBack(window->getTabButton(AllianceLayer::Tab_Lottery));
    EXPECT_FALSE(contribute->isVisible());
    ASSERT_NE(window->getLotteryLayer(), nullptr);
    window->tabButtonCallBack(window->getTabButton(AllianceLayer::Tab_Contribute));
    EXPECT_EQ(window->getContributeLayer(), contribute) << "made once";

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
    answer(52, u32s({kSelf, kAID}));
    EXPECT_EQ(window->getLastNotification(), 5);
    window->pressBTNClose(window);
    settle();
    EXPECT_EQ(screen(kTagAllianceLayer), nullptr);
    EXPECT_EQ(cache->mNotifyDelegate, nullptr);
    EXPECT_EQ(cache->mDelegate, nullptr);
    answer(30, withResult(1, u32s({kAID, 1, 2, 3})));
    answer(48, u32s({kSelf, kAID}));
}

} // namespace
