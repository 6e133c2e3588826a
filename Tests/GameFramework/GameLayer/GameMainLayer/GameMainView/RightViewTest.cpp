// The city's right panel: its layout, opening and closing (with the shell's chat window), the badges and the
// golden-egg slot by the new-item counts, the open tab's blink, and the seven entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RouletteRewardView.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldenEggView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewFixture.h"
#include "Tests/Support/ShellRecorder.h"

using namespace main_view_test;
using engine::Point;
using testing_support::ShellRecorder;

namespace {

// Ids of the new-item counts, not positions in the grid. A badge carries its id as its tag, while
// its button's tag is the grid index, so 10002 belongs to index 1, 10008 to index 3 and 10009 to
// index 5.
constexpr int kRoulette = 10002, kLiveness = 10008, kEgg = 10009;
// Grid positions for the button, title and badge getters. These two entries matter together
// because the "More" entry moves into the egg's cell whenever the egg is taken out.
constexpr int kEggIndex = ccGameMainRightView::kGoldenEgg, kMoreIndex = ccGameMainRightView::kMore;

// Drives one right panel, built alone by addPanel or taken from the entered city. The helpers use
// the panel pointer without checking it, so a test sets it first. Changes to the stores are
// followed by a call of Update before the badges, the egg or the blink are checked.
class RightPanel : public MainViewTest {
protected:
    // The base set-up comes first because it prepares the session and the stores used here. The
    // frames must be registered before a panel is created: the expected scales come from their
    // sizes, such as 36 / 48 = 0.75 for an entry.
    void SetUp() override {
        MainViewTest::SetUp();
        // Entry pictures of 48 × 48 points, the tabs 40 × 60.
        for (const char* frame : {"main_right_friend.png", "img_reward_interface.png", "vip.png", "activityBTN.png",
                                  "groupBuy.png", "main_r_egg.png", "main_r_sys.png"})
            screen_test::addFrame(frame, 48, 48);
        for (const char* frame :
             {"hero_info_page1.png", "hero_info_page2.png", "hero_info_page3.png", "hero_info_page4.png"})
            screen_test::addFrame(frame, 40, 60);
        screen_test::addFrame("main_right_all.png", 90, 200);
        screen_test::addFrame("rightType.png", 16, 16);
        // Every daily liveness task complete: the panel's own count stays 0.
        city(5231, 1);
    }
    // Leaves the panel closed and does not call Update, so a test first sees the state creation
    // gave it. It also fills the scene pointer, which the screen counting below relies on.
    ccGameMainRightView* addPanel() {
        scene = plainScene();
        scene->addChild(panel = ccGameMainRightView::create());
        return panel;
    }
    // The session's shared count store, which the panel reads and also writes: Update puts the
    // liveness count there itself. Tests therefore steer liveness through city property 5231 and
    // set just the other counts here.
    static CRightUINewTypeDataManage* counts() { return hub()->GetRightNewTypeData(); }
    int visibleBadges() const {
        int shown = 0;
        for (int i = 0; i < ccGameMainRightView::kEntryCount; ++i)
            shown += panel->getBadge(i)->isVisible();
        return shown;
    }
    // The three parts of the entry have to move as one. In both cells the title is 17 right of and
    // 6 above the button, and the badge 30 above it: button (62,68) gives title (79,74) and badge
    // (62,98).
    void expectMoreAt(const Point& button, const Point& title, const Point& badge) const {
        EXPECT_EQ(panel->getEntryButton(kMoreIndex)->getPosition(), button);
        EXPECT_EQ(panel->getTitle(kMoreIndex)->getPosition(), title);
        EXPECT_EQ(panel->getBadge(kMoreIndex)->getPosition(), badge);
    }
    // The egg's badge is left out on purpose. An egg that stays in the grid after its count
    // dropped to 0 is still shown but has no badge.
    void expectEggShown(bool shown) const {
        EXPECT_EQ(panel->getEntryButton(kEggIndex)->isVisible(), shown);
        EXPECT_EQ(panel->getTitle(kEggIndex)->isVisible(), shown);
    }
    // Runs the whole slide, so the panel is at rest before a tap position is computed from one of
    // its nodes. A tap aimed during the slide would use a place the entry is just passing through.
    void openFully() {
        panel->openView(nullptr);
        driver->runFor(ccGameMainRightView::kMoveDuration);
    }

    // Set by addPanel alone; a test that takes its panel from the entered city leaves this null.
    engine::Scene* scene = nullptr;
    ccGameMainRightView* panel = nullptr;
};

// Pins the layout as created, before any Update, in a window of 480 × 320 points.
TEST_F(RightPanel, StartsClosedBeyondTheRightEdgeWithItsGrid) {
    addPanel();
    EXPECT_EQ(panel->getContentSize(), engine::Size(110, 220));
    EXPECT_EQ(panel->getAnchorPoint(), Point(1, 0.5f));
    EXPECT_FALSE(panel->isIgnoreAnchorPointForPosition());
    // The anchor is the middle of the right edge, so x = 480 + 110 puts the left edge of the 110
    // wide panel exactly on the window's right edge.
    EXPECT_EQ(panel->getPosition(), Point(480 + 110, 160));
    EXPECT_TRUE(panel->getOpenTab()->isVisible());
    EXPECT_FALSE(panel->getCloseTab()->isVisible());
    EXPECT_EQ(panel->getOpenTab()->getPosition(), Point(3, 110));
    EXPECT_EQ(panel->getOpenTab()->getScaleX(), 0.5f);

    engine::ScrollView* view = panel->getScrollView();
    EXPECT_EQ(view->getViewSize(), engine::Size(110, 195));
    EXPECT_EQ(view->getPosition(), Point(0, 12));
    // The content is 240 high and the view 195, so the offset that shows the top is 195 - 240 =
    // -45. An offset of 0 would show the bottom row instead.
    EXPECT_EQ(view->getContentOffset(), Point(0, -45)) << "the top of the grid";
    EXPECT_EQ(view->getContainer(), panel->getContainer());
    EXPECT_EQ(view->getDirection(), engine::ScrollDirection::Vertical);
    screen_test::expectTargetedHandler(view, -130, false);
    EXPECT_EQ(panel->getContainer()->getContentSize(), engine::Size(110, 240));

    struct Place {
        const char* title;
        int type;
        Point button, badge, title_at;
    };
    // Two columns at x 15 and 62, with rows 60 apart going down from y 188 to 8. Seven entries
    // need four rows, hence the container height of 4 × 60 = 240, and the last entry stands alone
    // in the bottom row.
    const Place places[] = {
        {"好友", 10004, {15, 188}, {15, 218}, {32, 194}}, {"抽奖", 10002, {62, 188}, {62, 218}, {79, 194}},
        {"会员", 10001, {15, 128}, {15, 158}, {32, 134}}, {"活跃度", 10008, {62, 128}, {62, 158}, {79, 134}},
        {"团购", 10007, {15, 68}, {15, 98}, {32, 74}},    {"幸运彩蛋", 10009, {62, 68}, {62, 98}, {79, 74}},
        {"更多", 10006, {15, 8}, {15, 38}, {32, 14}},
    };
    for (int i = 0; i < ccGameMainRightView::kEntryCount; ++i) {
        SCOPED_TRACE(i);
        CCMenuItemButton* button = panel->getEntryButton(i);
        EXPECT_EQ(button->getTag(), i);
        EXPECT_EQ(button->getPosition(), places[i].button);
        EXPECT_EQ(button->getScaleX(), 0.75f) << "36 points of 48";
        EXPECT_EQ(button->getScaleY(), 0.75f);
        EXPECT_EQ(panel->getBadge(i)->getTag(), places[i].type);
        EXPECT_EQ(panel->getBadge(i)->getPosition(), places[i].badge);
        EXPECT_EQ(panel->getBadge(i)->getParent(), panel->getContainer());
        // Badges lie in the same container as the entries but above them: the entry in the dump
        // below has z 2.
        EXPECT_EQ(panel->getBadge(i)->getZOrder(), 3);
        EXPECT_EQ(panel->getTitle(i)->getString(), places[i].title);
        EXPECT_EQ(panel->getTitle(i)->getPosition(), places[i].title_at);
    }
    auto* entryMenu = dynamic_cast<engine::Menu*>(panel->getEntryButton(0)->getParent());
    ASSERT_NE(entryMenu, nullptr);
    // The smaller number is served first, so a press on an entry reaches the menu at -131 ahead of
    // the scroll view at -130.
    EXPECT_EQ(entryMenu->getHandlerPriority(), -131) << "before the scroll view";
    EXPECT_EQ(visibleBadges(), 0);
    EXPECT_FALSE(panel->isBlinking());
    const std::string tree = driver->dump();
    EXPECT_NE(tree.find("CCMenuItemButton tag=6 z=2 pos=(15,8)"), std::string::npos) << tree;
}

// Uses the entered city instead of a lone panel, and real taps, because the result is read from
// the commands the shell recorded.
TEST_F(RightPanel, OpeningSlidesItInAndHidesTheChatWindowUntilItCloses) {
    ccGameMainView* view = enterCity();
    ASSERT_NE(view, nullptr);
    panel = view->getRightView();
    // Drops what entering the city recorded, so the lines read below come from the opening alone.
    ShellRecorder::clear();
    tapNode(*driver, panel->getOpenTab());
    // The flag and the tabs switch with the tap itself, before a frame of the slide has run; the
    // position is checked after the slide.
    EXPECT_TRUE(CGamePlayer::GetInstance()->isHideChatWindow);
    EXPECT_FALSE(panel->getOpenTab()->isVisible());
    EXPECT_TRUE(panel->getCloseTab()->isVisible());
    driver->runFor(0.2, 1.0 / 15);
    EXPECT_EQ(panel->getPosition(), Point(480, 160)) << "its right edge at the window's";
    const std::vector<std::string> whileOpen = ShellRecorder::lines();
    EXPECT_NE(std::find(whileOpen.begin(), whileOpen.end(), "hideWebView()"), whileOpen.end());
    // Finding the hide command is not enough: a show command during the same opening would bring
    // the chat window back over the panel.
    EXPECT_EQ(std::find(whileOpen.begin(), whileOpen.end(), "showWebView()"), whileOpen.end());

    ShellRecorder::clear();
    tapNode(*driver, panel->getCloseTab());
    EXPECT_FALSE(CGamePlayer::GetInstance()->isHideChatWindow);
    driver->runFor(0.2, 1.0 / 15);
    EXPECT_EQ(panel->getPosition(), Point(590, 160));
    EXPECT_TRUE(panel->getOpenTab()->isVisible());
    EXPECT_FALSE(panel->getCloseTab()->isVisible());
    const std::vector<std::string> closed = ShellRecorder::lines();
    EXPECT_NE(std::find(closed.begin(), closed.end(), "showWebView()"), closed.end());
    // One click for the opening and one for the closing, counted over both taps.
    EXPECT_EQ(effectCount(kClickSound), 2);
}

// Three rules are at work. An egg count above 0 puts the egg in the grid, another count without an
// egg count takes it out, and no count at all leaves the grid as it was.
TEST_F(RightPanel, BadgesFollowTheCountsAndTheGoldenEggLeavesTheGridWithoutOne) {
    addPanel();
    struct Case {
        const char* what;
        int roulette, liveness, egg;
        bool eggShown;
        int badges;
    };
    // Each case builds on the one before: the egg's slot only changes when its visibility must.
    const Case cases[] = {
        {"the wheel's key", 1, 0, 0, false, 1},
        {"the egg comes back", 1, 0, 1, true, 2},
        {"every count gone: the egg stays", 0, 0, 0, true, 0},
        {"liveness alone takes the egg out", 0, 1, 0, false, 1},
        {"every count gone again: the egg stays out", 0, 0, 0, false, 0},
    };
    // The order of the cases matters. The third and the fifth have the same counts, all 0, yet
    // expect opposite results, because one follows a grid with the egg and the other a grid
    // without it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        counts()->setClientType(kRoulette, c.roulette);
        counts()->setClientType(kEgg, c.egg);
        // The property works the other way round: 1 means the daily tasks are complete and gives
        // count 0, while 0 gives count 1.
        city(5231, c.liveness ? 0 : 1);
        panel->Update();
        EXPECT_EQ(visibleBadges(), c.badges);
        EXPECT_EQ(panel->getBadge(1)->isVisible(), c.roulette == 1);
        EXPECT_EQ(panel->getBadge(3)->isVisible(), c.liveness == 1);
        expectEggShown(c.eggShown);
        if (c.eggShown)
            expectMoreAt(Point(15, 8), Point(32, 14), Point(15, 38));
        else
            expectMoreAt(Point(62, 68), Point(79, 74), Point(62, 98));
        // The blink follows the counts and not the egg's place: in the third case the egg is
        // shown, but nothing is new and the tab rests.
        EXPECT_EQ(panel->isBlinking(), c.badges > 0);
    }
    EXPECT_FALSE(panel->getBadge(kEggIndex)->isVisible());
}

// The tab changes its look every half second, so a full cycle lasts one second. The checks at
// 0.55, 1.05 and 1.55 s each fall 0.05 s after a change at 0.5, 1.0 and 1.5 s, which keeps them
// off the moment of the change itself.
TEST_F(RightPanel, TheOpenTabBlinksOnceASecondWhileSomethingIsNew) {
    addPanel();
    CCMenuItemButton* tab = panel->getOpenTab();
    city(5231, 0);
    panel->Update();
    // Nothing in the test set this count: Update derived it from property 5231 and stored it.
    EXPECT_EQ(counts()->getClientTypeCount(kLiveness), 1);
    ASSERT_TRUE(panel->isBlinking());
    EXPECT_EQ(tab->numberOfRunningActions(), 1u);
    driver->runFor(0.55);
    EXPECT_TRUE(tab->isSelected()) << "selected after half a second";
    driver->runFor(0.5);
    EXPECT_FALSE(tab->isSelected());
    driver->runFor(0.5);
    EXPECT_TRUE(tab->isSelected()) << "again a second after the first";
    // A refresh while the count is still 1 must not start a second action. Two blinks on one tab
    // would switch it out of step.
    panel->Update();
    EXPECT_EQ(tab->numberOfRunningActions(), 1u) << "one blink only";

    city(5231, 1);
    panel->Update();
    EXPECT_FALSE(panel->isBlinking());
    EXPECT_EQ(tab->numberOfRunningActions(), 0u);
    EXPECT_FALSE(panel->getBadge(3)->isVisible());
}

// Presses each entry twice. The first press adds one screen; the second finds that screen still
// open under its tag and adds none, but the panel closes both times.
TEST_F(RightPanel, EachEntryOpensItsScreenOnceAndThePanelClosesEitherWay) {
    addPanel();
    struct Entry {
        int tag;
        std::function<bool(engine::Node*)> is;
    };
    // In the order of the grid indices, since the loop uses one index for the button, the tag and
    // this row. The type check is false for a null node, so a missing screen fails the assertion
    // instead of being dereferenced.
    const Entry entries[] = {
        {15, [](engine::Node* n) { return dynamic_cast<FriendLayer*>(n) != nullptr; }},
        {22, [](engine::Node* n) { return dynamic_cast<RouletteRewardView*>(n) != nullptr; }},
        {25, [](engine::Node* n) { return dynamic_cast<VIPLayer*>(n) != nullptr; }},
        {77, [](engine::Node* n) { return dynamic_cast<ActivityView*>(n) != nullptr; }},
        {29, [](engine::Node* n) { return dynamic_cast<GroupBuyLayer*>(n) != nullptr; }},
        {76, [](engine::Node* n) { return dynamic_cast<GoldenEggView*>(n) != nullptr; }},
        {53, [](engine::Node* n) { return dynamic_cast<SystemSetLayer*>(n) != nullptr; }},
    };
    for (int i = 0; i < ccGameMainRightView::kEntryCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ccGameMainRightView::kEntryScreenTags[i], entries[i].tag);
        for (int press = 0; press < 2; ++press) {
            openFully();
            // The busy indicator some screens start on creation is not counted.
            auto screens = [this] {
                return scene->getChildrenCount() - (scene->getChildByTag(CustomIndicator::kTag) ? 1u : 0u);
            };
            // Taken anew for each press, because the screens opened by earlier entries stay in the
            // scene and the number of children keeps growing.
            const unsigned before = screens();
            // Calls the handler directly, which leaves touch routing out of this test; the
            // tapped-entry test covers that path.
            panel->buttonCallBack(panel->getEntryButton(i));
            EXPECT_EQ(screens(), before + (press == 0 ? 1u : 0u));
            ASSERT_TRUE(entries[i].is(screen(entries[i].tag)));
            EXPECT_EQ(screen(entries[i].tag)->getZOrder(), 2);
            EXPECT_TRUE(panel->getOpenTab()->isVisible()) << "closed";
            EXPECT_FALSE(CGamePlayer::GetInstance()->isHideChatWindow);
            // Lets the closing slide finish, so the next press starts from a panel at rest outside
            // the window.
            driver->runFor(ccGameMainRightView::kMoveDuration);
            EXPECT_EQ(panel->getPosition(), Point(590, 160));
        }
    }
}

// With the grid at its top, an entry's y in the panel is 12 + y - 45. The VIP entry at 128 comes
// out at 95, inside the view, while "More" at 8 comes out at -25, below the view's lower edge at
// 12.
TEST_F(RightPanel, ATappedEntryOpensItsScreenButOneScrolledOutOfTheWindowDoesNot) {
    addPanel();
    openFully();
    tapNode(*driver, panel->getEntryButton(ccGameMainRightView::kVIP));
    EXPECT_NE(dynamic_cast<VIPLayer*>(screen(kTagVIPLayer)), nullptr);
    openFully();
    // "More" lies just below the window while the grid shows its top.
    tapNode(*driver, panel->getEntryButton(kMoreIndex));
    EXPECT_EQ(screen(kTagSystemSetLayer), nullptr);
    // A tap that misses every entry must not count as a choice, since choosing one closes the
    // panel.
    EXPECT_TRUE(panel->getCloseTab()->isVisible()) << "still open";
}

// Counts click sounds alone, so no frames are run for the slides. The choice of group buying is
// remembered by the panel and still holds at the next opening and closing.
TEST_F(RightPanel, AfterGroupBuyingWasChosenClosingNoLongerClicks) {
    addPanel();
    engine::AudioEngine::shared()->clearCalls();
    panel->openView(nullptr);
    panel->buttonCallBack(panel->getEntryButton(ccGameMainRightView::kFriend));
    EXPECT_EQ(effectCount(kClickSound), 2) << "the entry itself plays none; the close does";
    engine::AudioEngine::shared()->clearCalls();
    panel->openView(nullptr);
    panel->buttonCallBack(panel->getEntryButton(ccGameMainRightView::kGroupBuy));
    EXPECT_TRUE(panel->isGroupBuyChosen());
    // The opening, and the special-offers window pressing its first tab as it is built.
    EXPECT_EQ(effectCount(kClickSound), 2) << "the opening only";
    panel->openView(nullptr);
    panel->closeView(nullptr);
    // The calls were not cleared since the group buying choice, so the count goes on from 2: the
    // new opening adds one and the closing adds none.
    EXPECT_EQ(effectCount(kClickSound), 3);
}

} // namespace
