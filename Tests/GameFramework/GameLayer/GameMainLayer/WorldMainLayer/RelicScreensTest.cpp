/*
 * Drives the relic window through its three tabs, the ruin information, the suit exchange and the
 * relic log, and the popup that trades a suit's relics for a unit. A test opens the window from
 * the HUD, lets a tab send its request, feeds the server's answer in and then reads labels,
 * arrows, sounds and sent commands. The order matters: a tab switch builds a new view, so an
 * answer has to follow the switch and earlier view pointers must not be used after it. Relic
 * counts, storage and the ruin panel's countdown live in shared objects that outlast a single
 * view, so some tests reset them on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/LabelTTF.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/ExchangeSaintView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/LogScrollView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/OneRowRuinMes.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinMesListView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintEquipInfoView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintScrollView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintreliceView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SingleExchange.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SingleLog.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SingleSaint.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldGotoCityBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/Support/CutOffPoints.h"
#include "Tests/Support/RelicSession.h"
#include "Tests/Support/ShellRecorder.h"

using namespace testing_support;

namespace {

// Finds a screen by its type among the direct children, as the relic window carries no tag to look
// it up by. With several matches the last child wins; a null parent or one without children gives
// null.
template <class Screen> Screen* openIn(engine::Node* parent) {
    engine::Array* children = parent ? parent->getChildren() : nullptr;
    Screen* found = nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (auto* screen = dynamic_cast<Screen*>(children->objectAtIndex(i))) found = screen;
    return found;
}

// Collects the direct children of a type in child order, without going deeper. Subclasses match
// too, so asking for LabelTTF also returns CCLabelTTFAutoResize labels.
template <class Row> std::vector<Row*> childrenOf(engine::Node* parent) {
    std::vector<Row*> rows;
    engine::Array* children = parent ? parent->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (auto* row = dynamic_cast<Row*>(children->objectAtIndex(i))) rows.push_back(row);
    return rows;
}

// The visibility of the up and down arrows as "up,down" ("-" without arrows).
std::string arrows(engine::Sprite* up, engine::Sprite* down) {
    // Lists too short to scroll may have no arrows at all, which reads differently from two hidden
    // ones ("0,0").
    if (!up || !down) return "-";
    return std::string(up->isVisible() ? "1" : "0") + "," + (down->isVisible() ? "1" : "0");
}

// One event of the ruin log with usable defaults, so a test names only the leading fields it cares
// about: {1002, 10, 11, kPlayer} keeps a fade of 100 seconds and the default time.
struct MapEvent {
    int ruinID = 1001, x = 30, y = 40, owner = 0, fade = 100;
    const char* time = "2026-12-28 10:11:12";
};

BodyWriter ruinEvents(const std::vector<MapEvent>& events) {
    // The events are captured by value, so the writer stays valid after the vector given to it has
    // gone.
    return [=](CommandMessage& m) {
        m.WriteShort(static_cast<short>(events.size()));
        for (const MapEvent& e : events) {
            m.WriteByte(1);
            m.WriteByte(1);
            // The order is the message's layout and must stay as it is: the ruin, its cell, its
            // owner and the seconds until it fades, between two fixed values.
            for (int v : {1, e.ruinID, e.x, e.y, e.owner, e.fade, 0})
                m.WriteInt(v);
            m.WriteString(e.time);
        }
    };
}

// The body of the player's ruin status: the attacks left today, then the cool-down in seconds.
BodyWriter playerStatus(int attacks, int coolDown) {
    return [=](CommandMessage& m) {
        m.WriteInt(attacks);
        m.WriteInt(coolDown);
        m.WriteByte(0);
    };
}

// Helpers to open the window, switch tabs, answer their requests and reach the rows. Window, tab
// and popup are looked up afresh at each call, because switching or closing replaces them.
class RelicScreensTest : public RelicSession {
protected:
    static engine::Node* scene() { return GeneralLayerManager::getInstance()->getCurrScene(); }
    static SaintreliceView* window() { return openIn<SaintreliceView>(scene()); }
    // Null when the window is closed or shows a tab of another type, so a comparison with null
    // also tells which tab is open.
    template <class Tab> static Tab* tab() { return window() ? dynamic_cast<Tab*>(window()->getTabView()) : nullptr; }
    static ExchangeSaintView* popup() { return openIn<ExchangeSaintView>(scene()); }
    static WorldMapRightRuinView* panel() { return WorldMapRightRuinView::GetSharedInstance(); }
    static std::vector<std::string> saintNames() {
        std::vector<std::string> names;
        for (const SentCommand& c : saintCommands())
            names.push_back(c.name());
        return names;
    }
    // Opens the window from the HUD's ruin button (no request left waiting).
    SaintreliceView* openWindow() {
        auto* hud =
            dynamic_cast<WorldMainLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWorldMainLayer));
        if (!hud) return nullptr;
        // The indicator is stopped before the tap and again after it, since the tab that opens
        // sends its own requests and starts it anew.
        answered();
        tap(hud->getGotoCityBtn()->getRuinButton());
        settle();
        answered();
        return window();
    }
    // A single frame of a whole second, enough for the once-a-second countdowns to run.
    void second() { driver->frame(1.0); }
    // The busy indicator, which the tab's requests start, stopped as their answers would.
    static void answered() { CustomIndicator::sharedInstance()->StopRunning(); }
    void pressTab(int index) {
        answered();
        tap(window()->getTabButton(index));
        settle();
    }
    // Tab 1 or 2 with its answer.
    SaintScrollView* exchangeTab(const std::vector<SuitInfo>& suits) {
        // The switch has to come first: it builds the view that the answer then fills.
        pressTab(1);
        saintAnswer(2, suitsBody(suits));
        return tab<SaintScrollView>();
    }
    LogScrollView* logTab(int events) {
        pressTab(2);
        std::vector<RelicEvent> list;
        // Each event gets its own relic, from 29000 upwards, so the rows differ.
        for (int i = 0; i < events; ++i)
            list.push_back(relicEvent(1, 29000 + i, 1001));
        saintAnswer(6, eventsBody(list));
        return tab<LogScrollView>();
    }
    // An offset of 0 shows the end of a list; its top lies at a negative offset, the view's height
    // less the content's.
    static void scrollTo(engine::ScrollView* view, float y) { view->setContentOffset(engine::Point(0, y)); }
    static std::vector<SingleSaint*> saintRows(SaintScrollView* t) {
        return childrenOf<SingleSaint>(t && t->getScrollView() ? t->getScrollView()->getContainer() : nullptr);
    }
    static std::vector<OneRowRuinMes*> ruinRows(RuinMesListView* t) {
        return childrenOf<OneRowRuinMes>(t && t->getScrollView() ? t->getScrollView()->getContainer() : nullptr);
    }
    ExchangeSaintView* openPopup(const SuitInfo& s) {
        // Opens the popup through the first row's handler instead of a tap. The window has to be
        // open already, and the result is null if no popup came up.
        SaintScrollView* t = exchangeTab({s});
        saintRows(t)[0]->exchangebtnclick(saintRows(t)[0]->getExchangeButton());
        settle();
        return popup();
    }
    // Switches the market in the middle of a test. Both singletons are dropped first, so that
    // initMarket() asks the shell again and gets the answer prepared here; clearing the recorder
    // then keeps that call out of later checks.
    static void useMarket(int market) {
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        ShellRecorder::answer("getMarketType", std::to_string(market));
        MarketAPI::GetSharedInstance()->initMarket();
        ShellRecorder::clear();
    }
    void fillStorage() {
        // 500 different goods, one of each, so that nothing stacks and the exchange finds the
        // storage full.
        for (int i = 0; i < 500; ++i)
            hub->GetPlayStorageDataPointer()->AddGood(20001 + i, 1);
    }
};

// ---- the window ----

TEST_F(RelicScreensTest, TheRuinButtonOpensTheWindowOnTheRuinTabWithItsTitleAndTabs) {
    SaintreliceView* relics = openWindow();
    ASSERT_NE(relics, nullptr);
    EXPECT_EQ(relics->getZOrder(), 10);
    EXPECT_EQ(relics->getTag(), engine::Node::kInvalidTag);
    EXPECT_NE(driver->dump().find("圣者遗物"), std::string::npos);
    const char* const titles[] = {"遗迹信息", "圣物兑换", "圣物日志"};
    for (int i = 0; i < SaintreliceView::kTabs; ++i) {
        CCMenuItemButton* button = relics->getTabButton(i);
        EXPECT_EQ(button->getTag(), i);
        EXPECT_EQ(button->getPosition(), engine::Point(71 + 80.0f * i, 230));
        EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(button->getTitle())->getString(), titles[i]);
        // The open tab's button is selected and disabled, so it can't be pressed again while its
        // view shows.
        EXPECT_EQ(button->isEnabled(), i != 0) << i;
        EXPECT_EQ(button->isSelected(), i == 0) << i;
    }
    EXPECT_NE(tab<RuinMesListView>(), nullptr);
    // The ruin tab asked for the player's ruin and the event log.
    std::vector<std::string> sent;
    for (const SentCommand& c : ruinCommands())
        sent.push_back(c.name());
    EXPECT_EQ(sent, (std::vector<std::string>{"4126/1", "4125/7"}));
    // The popup registers at -130, a lower number, and so gets touches ahead of this window.
    EXPECT_EQ(swallowingPriority(relics), "-128");
}

TEST_F(RelicScreensTest, EveryTabSwitchBuildsANewViewThatAsksAgain) {
    openWindow();
    ShellRecorder::clear();
    pressTab(2);
    EXPECT_NE(tab<LogScrollView>(), nullptr);
    EXPECT_FALSE(window()->getTabButton(2)->isEnabled());
    EXPECT_TRUE(window()->getTabButton(0)->isEnabled());
    pressTab(1);
    EXPECT_NE(tab<SaintScrollView>(), nullptr);
    pressTab(2);
    // The view of the tab left behind is removed, not hidden under the new one.
    EXPECT_EQ(window()->getContentLayer()->getChildrenCount(), 1u);
    // The log is asked for on both visits: a new view doesn't reuse the answer given to the one
    // before it.
    EXPECT_EQ(saintNames(), (std::vector<std::string>{"4124/5", "4124/1", "4124/5"}));
    EXPECT_TRUE(busy());
    // An unknown index leaves the content empty.
    window()->switchToTabByIndex(7);
    EXPECT_EQ(window()->getTabView(), nullptr);
}

TEST_F(RelicScreensTest, TheCloseNoticeSlidesTheWindowOutAndLaterDoesNothing) {
    openWindow();
    clearSounds();
    engine::NotificationCenter::shared()->postNotification("CLOSE_SATINT_RELICE_VIEW");
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    settle();
    EXPECT_EQ(window(), nullptr);
    // With the window gone the notice must find no listener: the count of sounds stays at the one
    // click of the first closing.
    engine::NotificationCenter::shared()->postNotification("CLOSE_SATINT_RELICE_VIEW");
    settle();
    EXPECT_EQ(sounds().size(), 1u);
}

TEST_F(RelicScreensTest, TheTabsListGetsItsTouchesBeforeTheWindowThatSwallowsTheRest) {
    openWindow();
    LogScrollView* log = logTab(9);
    ASSERT_NE(log->getScrollView(), nullptr);
    // The offset before the drag; moving the finger up by 60 points has to raise it.
    const float top = log->getScrollView()->getContentOffset().y;
    const engine::Point start = centreOf(log->getScrollView());
    driver->touchDown(start);
    // The finger moves in six steps of 10 points with a frame between them, as a real drag does,
    // instead of one jump.
    for (int step = 1; step <= 6; ++step) {
        driver->frame(1.0 / 30);
        driver->touchMove(engine::Point(start.x, start.y + 10 * step));
    }
    driver->touchUp(engine::Point(start.x, start.y + 60));
    EXPECT_GT(log->getScrollView()->getContentOffset().y, top);
    // The same number as the window's own, so the priority alone doesn't say who is asked first;
    // the drag above shows that the list gets the touch.
    EXPECT_EQ(log->getScrollView()->getTouchPriority(), -128);
}

// ---- the ruin information tab ----

TEST_F(RelicScreensTest, TheStatusStartsTheCoolDownWhichStopsAtZero) {
    openWindow();
    RuinMesListView* ruins = tab<RuinMesListView>();
    // Three attacks left and a cool-down of 2 seconds: the ticks show 1, then 0, and the third
    // stays at 0 instead of going below.
    playerRuinAnswer(2, playerStatus(3, 2));
    EXPECT_EQ(ruins->getAttacksLabel()->getString(), "今日还可攻打:3次");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        second();
        shown.push_back(ruins->getCoolDownLabel()->getString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:01", "00:00:00", "00:00:00"}));
}

TEST_F(RelicScreensTest, RuinArrowsShowForMoreThanFiveEventsAndFollowTheScroll) {
    openWindow();
    RuinMesListView* ruins = tab<RuinMesListView>();
    ruinAnswer(8, ruinEvents(std::vector<MapEvent>(5)));
    // Five events fit the list, so neither arrow shows, and scrolling must not bring one up.
    EXPECT_EQ(arrows(ruins->getUpArrow(), ruins->getDownArrow()), "0,0");
    scrollTo(ruins->getScrollView(), 0);
    EXPECT_EQ(arrows(ruins->getUpArrow(), ruins->getDownArrow()), "0,0");

    ruinAnswer(8, ruinEvents(std::vector<MapEvent>(6)));
    ASSERT_EQ(ruinRows(ruins).size(), 6u);
    EXPECT_EQ(arrows(ruins->getUpArrow(), ruins->getDownArrow()), "0,1");
    // Between the top at -45 and the end at 0 there is more in both directions, so both arrows
    // show.
    scrollTo(ruins->getScrollView(), -20);
    EXPECT_EQ(arrows(ruins->getUpArrow(), ruins->getDownArrow()), "1,1");
    scrollTo(ruins->getScrollView(), 0);
    EXPECT_EQ(arrows(ruins->getUpArrow(), ruins->getDownArrow()), "1,0");
    scrollTo(ruins->getScrollView(), -45);
    EXPECT_EQ(arrows(ruins->getUpArrow(), ruins->getDownArrow()), "0,1");
}

TEST_F(RelicScreensTest, TheOwnRuinIsTheLastEventHeldByThePlayerAndAnEmptyLogKeepsIt) {
    openWindow();
    RuinMesListView* ruins = tab<RuinMesListView>();
    playerRuinAnswer(2, playerStatus(1, 0));
    panel()->setfadetime(100);
    // Two of the player's ruins with a stranger's between them: the line has to name the later
    // one, 1004, and not the first found.
    MapEvent first{1002, 10, 11, kPlayer}, other{1003, 12, 13, 777}, later{1004, 14, 15, kPlayer};
    ruinAnswer(8, ruinEvents({first, other, later}));
    EXPECT_EQ(ruins->getOwnRuinLabel()->getString(), "您占领了遗迹【Ruin 1004】");
    EXPECT_TRUE(ruins->getJumpButton()->isVisible());
    second();
    EXPECT_EQ(ruins->getNextLabel()->getString(), "--:--:--");

    // An empty log empties the list and keeps the line; the next appearance counts the panel's countdown.
    ruinAnswer(8, ruinEvents({}));
    // Stops the panel's own update, so its countdown stays where it is between the tick that fills
    // the label and the comparison.
    panel()->unschedule(engine::scheduleSelector(&WorldMapRightRuinView::update));
    EXPECT_EQ(ruins->getListArea()->getChildrenCount(), 0u);
    EXPECT_EQ(ruins->getOwnRuinLabel()->getString(), "您占领了遗迹【Ruin 1004】");
    second();
    EXPECT_EQ(ruins->getNextLabel()->getString(), ConvertSecondToTime(panel()->getfadetime()));

    // Unlike an empty log, a list with events but none held by the player clears the line and
    // hides the jump button.
    ruinAnswer(8, ruinEvents({other}));
    EXPECT_EQ(ruins->getOwnRuinLabel()->getString(), "您未占领任何遗迹");
    EXPECT_FALSE(ruins->getJumpButton()->isVisible());
}

TEST_F(RelicScreensTest, ARowShowsItsTimeOfDayTextAndFadeCountdown) {
    openWindow();
    RuinMesListView* ruins = tab<RuinMesListView>();
    // The three cases of a row: a fade of 0 that has already run out, a fade of 5 still counting,
    // and a time text too short to hold a time of day, which leaves the time label empty.
    MapEvent gone{1001, 1, 2, 0, 0};
    MapEvent fading{1001, 1, 2, 0, 5, "2026-12-28 23:59:58"};
    MapEvent shortTime{1001, 1, 2, 0, 5, "10:11"};
    ruinAnswer(8, ruinEvents({gone, fading, shortTime}));
    std::vector<OneRowRuinMes*> rows = ruinRows(ruins);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getTimeLabel()->getString(), "10:11:12");
    EXPECT_EQ(rows[1]->getTimeLabel()->getString(), "23:59:58");
    EXPECT_EQ(rows[2]->getTimeLabel()->getString(), "");
    EXPECT_EQ(rows[1]->getTextLabel()->getString(), "L55 【Ruin 1001】");
    // The countdown text is first written by the tick, so a new row shows none yet.
    EXPECT_EQ(rows[0]->getCountdownLabel()->getString(), "");
    second();
    EXPECT_EQ(rows[0]->getCountdownLabel()->getString(), "已经消失");
    EXPECT_EQ(rows[0]->getCountdownLabel()->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_FALSE(rows[0]->getJumpButton()->isEnabled());
    // 5 seconds less the one tick.
    EXPECT_EQ(rows[1]->getCountdownLabel()->getString(), "消亡时间  00:00:04");
    EXPECT_TRUE(rows[1]->getJumpButton()->isEnabled());
}

TEST_F(RelicScreensTest, JumpsGoToTheHeldCellShowTheRuinAndCloseTheWindow) {
    // The ruin list places ruin 1002 at (299, 12), while the event further down says (305, 12).
    // The difference shows which of the two a jump uses: the held cell wins.
    ruinAnswer(2, [](CommandMessage& m) {
        m.WriteShort(1);
        m.WriteShort(1);
        for (int v : {21, 1002, 299, 12})
            m.WriteInt(v);
        m.WriteInt(600);
    });
    // The two ways to jump: the button of the own ruin's line clicks when pressed, a row's handler
    // makes no sound of its own.
    const struct {
        bool bar;
        std::vector<std::string> sounds;
    } cases[] = {{true, {"Sound_Android/click.ogg"}}, {false, {}}};
    for (const auto& c : cases) {
        // The panel is hidden and its way out played to the end before each turn, so that finding
        // it shown afterwards is the jump's doing.
        panel()->disappear();
        driver->runFor(0.7);
        openWindow();
        RuinMesListView* ruins = tab<RuinMesListView>();
        ASSERT_NE(ruins, nullptr) << c.bar;
        ruinAnswer(8, ruinEvents({MapEvent{1002, 305, 12, kPlayer}}));
        ASSERT_EQ(ruinRows(ruins).size(), 1u) << c.bar;
        ShellRecorder::clear();
        clearSounds();
        log->clear();
        if (c.bar)
            ruins->gotomyruinbtnclick(ruins->getJumpButton());
        else
            ruinRows(ruins)[0]->gotomyruinbtnclick(nullptr);
        EXPECT_EQ(world()->GetCameraTargetX(), 299) << c.bar;
        EXPECT_EQ(world()->GetCameraTargetY(), 12) << c.bar;
        EXPECT_TRUE(panel()->isShown()) << c.bar;
        std::vector<std::string> sent;
        for (const SentCommand& s : ruinCommands())
            sent.push_back(s.name());
        EXPECT_EQ(sent, std::vector<std::string>{"4125/5"}) << c.bar;
        // Only the jump from a row writes this line to the log.
        EXPECT_EQ(log->contains("=======x=299,y=12"), !c.bar);
        std::vector<std::string> played = sounds();
        // The window's slide-out clicks as well.
        ASSERT_FALSE(played.empty());
        // The last sound belongs to the closing window; what remains is the jump's own.
        played.pop_back();
        EXPECT_EQ(played, c.sounds) << c.bar;
        settle();
        EXPECT_EQ(window(), nullptr) << c.bar;
    }
}

TEST_F(RelicScreensTest, ARunOutRefreshAsksForTheRuinsEverySecondUntilANewCountdown) {
    openWindow();
    playerRuinAnswer(2, playerStatus(1, 0));
    // A countdown below 0 stands for a refresh that is due but has not been answered.
    panel()->setfadetime(-1);
    for (int i = 0; i < 2; ++i) {
        ShellRecorder::clear();
        second();
        std::vector<std::string> sent;
        for (const SentCommand& s : ruinCommands())
            sent.push_back(s.name());
        // The pair of requests goes out again in the second turn as well, since no answer has set
        // a new countdown.
        EXPECT_EQ(sent, (std::vector<std::string>{"4125/1", "4125/7"})) << i;
    }
    // No ruins, but 600 seconds until the next refresh: the new countdown alone is enough to end
    // the asking.
    ruinAnswer(2, [](CommandMessage& m) {
        m.WriteShort(0);
        m.WriteInt(600);
    });
    ShellRecorder::clear();
    second();
    EXPECT_TRUE(ruinCommands().empty());
}

// ---- the relic log ----

TEST_F(RelicScreensTest, AnEmptyLogShowsOnlyTheDisabledDeleteButton) {
    openWindow();
    LogScrollView* log = logTab(0);
    // The one child is the delete button: without events neither a list nor arrows are built.
    EXPECT_EQ(log->getContentLayer()->getChildrenCount(), 1u);
    ASSERT_NE(log->getDeleteButton(), nullptr);
    EXPECT_FALSE(log->getDeleteButton()->isEnabled());
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(log->getDeleteButton()->getTitle())->getString(), "删除全部");
}

TEST_F(RelicScreensTest, LogArrowsFollowTheScrollFromFourEventsOn) {
    openWindow();
    const struct {
        int events;
        const char* opened;
    } cases[] = {{3, "0,0"}, {4, "0,1"}, {5, "0,1"}, {9, "0,1"}};
    // The arrows go by the number of events: with three there is nothing to point at, and from
    // four on the list opens at its top with the down arrow showing.
    for (const auto& c : cases) {
        LogScrollView* log = logTab(c.events);
        EXPECT_EQ(arrows(log->getUpArrow(), log->getDownArrow()), c.opened) << c.events;
        EXPECT_EQ(childrenOf<SingleLog>(log->getScrollView()->getContainer()).size(),
                  static_cast<std::size_t>(c.events));
    }
    // The loop ended with nine events, and that tab is still open.
    LogScrollView* log = tab<LogScrollView>();
    scrollTo(log->getScrollView(), -70);
    EXPECT_EQ(arrows(log->getUpArrow(), log->getDownArrow()), "1,1");
    scrollTo(log->getScrollView(), 0);
    EXPECT_EQ(arrows(log->getUpArrow(), log->getDownArrow()), "1,0");
    // The list's top: a view of 175 points less nine rows of 35 gives -140.
    scrollTo(log->getScrollView(), 175 - 35 * 9);
    EXPECT_EQ(arrows(log->getUpArrow(), log->getDownArrow()), "0,1");
    // A short list stays without arrows even when its offset changes.
    LogScrollView* few = logTab(3);
    scrollTo(few->getScrollView(), 0);
    EXPECT_EQ(arrows(few->getUpArrow(), few->getDownArrow()), "0,0");
}

TEST_F(RelicScreensTest, LogRowsShowTimeAndTextAndASecondListReplacesThem) {
    openWindow();
    LogScrollView* log = logTab(2);
    // A single event after a list of two, so one remaining row proves that the list was replaced
    // and not added to. With a 0 in the third place the row names 遗迹守卫者 as the taker.
    saintAnswer(6, eventsBody({relicEvent(2, 29003, 0, "2026-05-06 07:08:09")}));
    std::vector<SingleLog*> rows = childrenOf<SingleLog>(log->getScrollView()->getContainer());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->getDateLabel()->getString(), "2026-05-06 07:08:09");
    EXPECT_EQ(rows[0]->getTextLabel()->getString(), "Relic 29003 taken by 遗迹守卫者");
    EXPECT_EQ(childrenOf<engine::ScrollView>(log->getContentLayer()).size(), 1u);
}

TEST_F(RelicScreensTest, DeletingTheLogAsksFirstAndTheAnswerEmptiesTheTab) {
    openWindow();
    LogScrollView* log = logTab(2);
    ShellRecorder::clear();
    tap(log->getDeleteButton());
    EXPECT_EQ(alertText(), "要删除所有记录吗?");
    // Cancelling sends nothing; the same button then has to ask again before OK sends the request.
    pressAlertCancel();
    EXPECT_TRUE(saintCommands().empty());
    tap(log->getDeleteButton());
    pressAlertOK();
    EXPECT_EQ(saintNames(), std::vector<std::string>{"4124/7"});
    saintAnswer(8);
    // The answer takes the delete button away as well, while an empty log received as a list keeps
    // it disabled.
    EXPECT_EQ(log->getContentLayer()->getChildrenCount(), 0u);
}

// ---- the exchange list ----

TEST_F(RelicScreensTest, ExchangeArrowsFromFourSuitsAndNoSuitsLeaveTheTabEmpty) {
    openWindow();
    // Tried first, before any suits have been stored, so the tab has nothing to draw.
    EXPECT_EQ(exchangeTab({})->getContentLayer()->getChildrenCount(), 0u);
    const struct {
        int suits;
        const char* opened;
    } cases[] = {{3, "0,0"}, {4, "0,1"}};
    for (const auto& c : cases) {
        // The suits are kept outside the view, so they are dropped before each case and only the
        // new ones are counted.
        RelicExchangeDataManage::DestroyInstance();
        std::vector<SuitInfo> suits;
        for (int i = 1; i <= c.suits; ++i)
            suits.push_back(suit(i, {{29001, 1}}));
        SaintScrollView* list = exchangeTab(suits);
        EXPECT_EQ(arrows(list->getUpArrow(), list->getDownArrow()), c.opened) << c.suits;
        scrollTo(list->getScrollView(), 0);
        EXPECT_EQ(arrows(list->getUpArrow(), list->getDownArrow()), c.suits >= 4 ? "1,0" : "0,0") << c.suits;
    }
}

TEST_F(RelicScreensTest, RowsAscendBySuitWithRelicSlotsAndCountsAndASecondListDoesNotStack) {
    openWindow();
    // The suits arrive as 5, then 2, so rows in ascending order can only come from sorting.
    SaintScrollView* list = exchangeTab({suit(5, {{29004, 2}, {29005, 0}}), suit(2, {{29001, 7}})});
    // An empty second answer doesn't forget the suits already known: both rows are still there
    // below, drawn once.
    saintAnswer(2, suitsBody({}));
    // The second answer replaced the list: one list, two arrows, no stacked rows.
    EXPECT_EQ(childrenOf<engine::ScrollView>(list->getContentLayer()).size(), 1u);
    // The two sprites are the arrows; a list built twice would leave four.
    EXPECT_EQ(childrenOf<engine::Sprite>(list->getContentLayer()).size(), 2u);
    std::vector<SingleSaint*> rows = saintRows(list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getSuitID(), 2);
    EXPECT_EQ(rows[1]->getSuitID(), 5);
    EXPECT_GT(rows[0]->getPositionY(), rows[1]->getPositionY());
    EXPECT_NE(driver->dump().find("Suit 5"), std::string::npos);
    ASSERT_EQ(rows[1]->getCountLabels().size(), 2u);
    EXPECT_EQ(rows[1]->getCountLabels()[0]->getString(), "2");
    EXPECT_EQ(rows[1]->getCountLabels()[1]->getString(), "0");
    std::vector<engine::Sprite*> slots;
    // A row has other sprites too, so the slots are picked by names beginning with "rel_"; a
    // result of 0 from rfind with position 0 means just that.
    for (engine::Sprite* sprite : childrenOf<engine::Sprite>(rows[1]))
        if (sprite->getResourceName().rfind("rel_", 0) == 0) slots.push_back(sprite);
    ASSERT_EQ(slots.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(slots[i]->getResourceName(), "rel_" + std::to_string(i + 1) + ".png");
        // The slots stand 65 points apart, the first at x = 55 and the second at 120.
        EXPECT_EQ(slots[i]->getPosition(), engine::Point(55 + 65.0f * i, 25));
    }
    std::vector<PopupActiveAreaView*> areas = childrenOf<PopupActiveAreaView>(rows[1]);
    ASSERT_EQ(areas.size(), 2u);
    // Name and description are joined by a line break, which the bubble turns into two lines.
    EXPECT_EQ(areas[1]->getMessage(), "Relic 29005\nAbout 29005");
    // Touching the second relic's picture shows its name over its description.
    tap(areas[1]);
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    EXPECT_NE(bubble->getParent(), nullptr);
    EXPECT_EQ(bubble->getLineLabel(0)->getString(), "Relic 29005");
    EXPECT_EQ(bubble->getLineLabel(1)->getString(), "About 29005");
}

TEST_F(RelicScreensTest, TheExchangeButtonOpensThePopupOnlyForAStillPressInView) {
    openWindow();
    std::vector<SuitInfo> suits;
    for (int i = 1; i <= 5; ++i)
        suits.push_back(suit(i, {{29001, 1}}));
    SaintScrollView* list = exchangeTab(suits);
    std::vector<SingleSaint*> rows = saintRows(list);
    // The fifth row lies below the window at the top of the list.
    rows[4]->exchangebtnclick(rows[4]->getExchangeButton());
    settle();
    EXPECT_EQ(popup(), nullptr);
    // A drag that ends on a button opens nothing.
    const engine::Point start = centreOf(rows[0]->getExchangeButton());
    driver->touchDown(start);
    // The finger goes 12 points up and comes back to where it started. The release lies exactly on
    // the button, so only the way in between tells this drag from a press.
    for (int step = 1; step <= 3; ++step) {
        driver->frame(1.0 / 30);
        driver->touchMove(engine::Point(start.x, start.y + 4 * step));
    }
    for (int step = 3; step >= 0; --step) {
        driver->frame(1.0 / 30);
        driver->touchMove(engine::Point(start.x, start.y + 4 * step));
    }
    driver->touchUp(start);
    settle();
    EXPECT_EQ(popup(), nullptr);
    // Back to the top after the drag: 200 points of view less five rows of 70 gives -150.
    list->getScrollView()->setContentOffset(engine::Point(0, 200 - 350));
    tap(rows[0]->getExchangeButton());
    settle();
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getZOrder(), 10);
    EXPECT_EQ(popup()->getSuitID(), 1);
}

// Six suits of two relics are more than the exchange list shows. At each place of the list (as it opens, in the
// middle, at the end, at the top again), a tap on a relic's picture where the list cuts it off, above or below it,
// explains nothing, and one on a shown part explains that relic; at the top again the first row's relics do.
TEST_F(RelicScreensTest, ARelicExplainsItselfOnlyWhereTheExchangeListShowsIt) {
    for (const char* picture : {"29001.png", "29006.png"}) // the relics' pictures, by fives
        engine::SpriteFrameCache::shared()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 40, 40)), picture);
    openWindow();
    std::vector<SuitInfo> suits;
    // Suit i holds relics 29000 + i and 29003 + i, so suit 1 has 29001 and 29004 and suit 2 has
    // 29002 and 29005. Neighbouring rows share none, and a bubble from the wrong one would be
    // noticed by its name.
    for (int i = 1; i <= 6; ++i)
        suits.push_back(suit(i, {{29000 + i, 1}, {29003 + i, 1}}));
    SaintScrollView* list = exchangeTab(suits);
    std::vector<engine::Node*> pictures;
    std::vector<std::string> names;
    // Pictures and names are filled side by side, so one index serves both, and the name is the
    // message up to its line break.
    for (SingleSaint* row : saintRows(list))
        for (PopupActiveAreaView* area : childrenOf<PopupActiveAreaView>(row)) {
            pictures.push_back(area);
            names.push_back(area->getMessage().substr(0, area->getMessage().find('\n')));
        }
    ASSERT_EQ(pictures.size(), 12u);
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    engine::ScrollView* view = list->getScrollView();
    // The rows touched at each place: where cut off (c) and where shown (s), in the list's order.
    std::string parts;
    for (const testing_support::ListPlace& place : testing_support::listPlaces(view)) {
        view->setContentOffset(place.offset);
        // The bubble is a shared object that stays up after a tap, so it is dismissed between
        // touches; otherwise an earlier explanation could pass for a new one. A touch counts only
        // if the bubble names the relic touched.
        const std::vector<testing_support::PartTouch> touches = testing_support::touchEachPart(
            pictures, [bubble] { bubble->dismissAlertView(); }, [this](const engine::Point& at) { driver->tap(at); },
            [bubble, &names](std::size_t relic) {
                return bubble->isShowing() && bubble->getLineLabel(0)->getString() == names[relic];
            });
        testing_support::expectOnlyShownPartsAct(touches, place.name);
        // Each row has two pictures, so half the index is the row: pictures 6 and 7 belong to row
        // 3.
        for (const testing_support::PartTouch& t : touches)
            parts += std::to_string(t.control / 2) + (t.cutOff ? "c" : "s");
        parts += "|";
    }
    // As it opens three rows show; in the middle the first is cut off above and the fifth across the lower edge; at
    // the end the second and third are cut off above (the first lies off the screen); the first shows again.
    EXPECT_EQ(parts, "0s0s1s1s2s2s|0c0c1s1s2s2s3s3s4c4s4c4s|1c1c2c2c3s3s4s4s5s5s|0s0s1s1s2s2s|");
}

TEST_F(RelicScreensTest, AnExchangeAnswerRecountsEveryRow) {
    openWindow();
    SaintScrollView* list = exchangeTab({suit(1, {{29001, 3}, {29002, 2}}), suit(2, {{29003, 2}, {29004, 0}})});
    // The answer names suit 1 and the unit received. Each relic of that suit goes down by one, 3
    // to 2 and 2 to 1, and the other suit keeps its counts.
    saintAnswer(4, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteInt(1);
        m.WriteInt(kUnitFirst);
    });
    std::vector<SingleSaint*> rows = saintRows(list);
    EXPECT_EQ(rows[0]->getCountLabels()[0]->getString(), "2");
    EXPECT_EQ(rows[0]->getCountLabels()[1]->getString(), "1");
    EXPECT_EQ(rows[1]->getCountLabels()[0]->getString(), "2");
    EXPECT_EQ(rows[1]->getCountLabels()[1]->getString(), "0");
}

// ---- the suit exchange popup ----

TEST_F(RelicScreensTest, FiveUnitsFillARowOfFourAndOneAboveAndPickingMovesTheHighlight) {
    openWindow();
    // Five units are one more than a row of four holds: the fifth cell starts the next row at (5,
    // 115), 70 points above the first at (5, 45).
    ExchangeSaintView* view = openPopup(suit(3, {{29001, 1}}, {9601, 9602, 9603, 9604, 9605}));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getCells().size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view->getCells()[i]->getPosition(), engine::Point((i % 4) * 68.0f + 5, (i / 4) * 70.0f + 45));
    // Nothing is picked when the popup opens, so there is no button to exchange with yet.
    EXPECT_EQ(view->getDetails()->getExchangeButton(), nullptr);
    EXPECT_EQ(swallowingPriority(view), "-130");
    tap(view->getCells()[1]->getButton());
    EXPECT_TRUE(view->getCells()[1]->getHighlight()->isVisible());
    EXPECT_EQ(view->getDetails()->getUnitID(), 9602);
    ASSERT_NE(view->getDetails()->getExchangeButton(), nullptr);
    tap(view->getCells()[4]->getButton());
    // Picking another unit takes the highlight off the one before, so two cells are not marked at
    // the same time.
    EXPECT_FALSE(view->getCells()[1]->getHighlight()->isVisible());
    EXPECT_TRUE(view->getCells()[4]->getHighlight()->isVisible());
    EXPECT_EQ(view->getDetails()->getUnitID(), 9605);
    EXPECT_EQ(view->getCountLabel()->getString(), "当前可兑换 1 件装备");
}

TEST_F(RelicScreensTest, TheDetailsShowNameRequirementAndAttributes) {
    openWindow();
    const struct {
        int market;
        engine::TextAlignment align;
        int peerage;
        engine::Color3B colour;
    } cases[] = {
        {519, engine::TextAlignment::Left, 0, engine::Color3B(197, 197, 146)},
        {509, engine::TextAlignment::Center, 0, engine::Color3B(197, 197, 146)},
    };
    // The market decides only how the name is aligned; requirement, colours and attributes have to
    // come out the same in both cases.
    for (const auto& c : cases) {
        useMarket(c.market);
        // Created after the market was switched, because the alignment depends on it, and used on
        // its own without popup or window.
        SaintEquipInfoView* details = SaintEquipInfoView::create();
        details->showequipinfo(kUnitFirst + 2, 1);
        EXPECT_EQ(details->getNameAlignment(), c.align) << c.market;
        EXPECT_EQ(details->getNameLabel()->getColor(), GetEquipNameColor(kUnitFirst + 2));
        EXPECT_EQ(details->getRequirementLabel()->getString(), "需要:Lv52,Peerage 0");
        EXPECT_EQ(details->getRequirementLabel()->getColor(), c.colour);
        // Joins the plain labels of the panel in child order, attribute names and values in turn.
        // The auto-resizing labels derive from LabelTTF and would be found as well, so they are
        // left out here.
        const std::string tree = [&] {
            std::string texts;
            for (engine::LabelTTF* label : childrenOf<engine::LabelTTF>(details->getPanel()))
                if (!dynamic_cast<CCLabelTTFAutoResize*>(label)) texts += label->getString() + "|";
            return texts;
        }();
        EXPECT_EQ(tree, "攻击:|12|防御:|22|智力:|32|体力:|42|") << c.market;
    }
    // A lord below the level reads the requirement in red.
    lord->SetPlayerProperty(OperateType_Set, 5301, 40);
    // A new view for the lord at level 40, below the 52 the unit needs, so the requirement turns
    // red while the attribute values stay green.
    SaintEquipInfoView* details = SaintEquipInfoView::create();
    details->showequipinfo(kUnitFirst + 2, 1);
    EXPECT_EQ(details->getRequirementLabel()->getColor(), engine::Color3B(255, 0, 0));
    for (engine::LabelTTF* label : childrenOf<engine::LabelTTF>(details->getPanel()))
        if (label->getString() == "12") {
            EXPECT_EQ(label->getColor(), engine::Color3B(0, 255, 0));
        }
}

TEST_F(RelicScreensTest, TheExchangeChecksCountThenStorageThenConfirms) {
    openWindow();
    // One of the first relic and four of the second allow a single exchange, as the scarcer relic
    // sets the limit.
    ExchangeSaintView* view = openPopup(suit(3, {{29001, 1}, {29002, 4}}, {9601, 9602}));
    tap(view->getCells()[1]->getButton());
    SaintEquipInfoView* details = view->getDetails();

    // Relics for one exchange are there, so the storage is what stops this attempt.
    fillStorage();
    ShellRecorder::clear();
    clearSounds();
    details->exchangebtnclick();
    EXPECT_EQ(alertText(), "背包容量不足,无法兑换,请及时清理或扩充背包容量.");
    EXPECT_EQ(alertType(), 0);
    const auto title = [](CCMenuItemButton* button) {
        return dynamic_cast<engine::LabelTTF*>(button->getTitle())->getString();
    };
    EXPECT_EQ(title(CustomAlertLayer::sharedInstance()->getConfirmButton()), "背包");
    EXPECT_EQ(title(CustomAlertLayer::sharedInstance()->getCancelButton()), "取消");
    pressAlertOK();
    const std::vector<std::string> played = sounds();
    // Other sounds are played along with it, so the list is searched and not compared as a whole.
    EXPECT_NE(std::find(played.begin(), played.end(), "Sound_Android/resource.ogg"), played.end());
    engine::Node* backpack = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagBackPackLayer);
    ASSERT_NE(dynamic_cast<BackPackLayer*>(backpack), nullptr);
    EXPECT_EQ(backpack->getZOrder(), 99);
    // The backpack is still open: going there again must not add a second one.
    details->exchangebtnclick();
    pressAlertOK();
    EXPECT_EQ(childrenOf<BackPackLayer>(scene()).size(), 1u);
    // The backpack goes and the storage is emptied, so the next attempt gets past the storage
    // check to the confirmation.
    backpack->removeFromParentAndCleanup(true);
    hub->GetPlayStorageDataPointer()->ClearData();

    details->exchangebtnclick();
    EXPECT_EQ(alertText(), "您确定要兑换一件" + LocalDataManage::GetIntance()->GetGoodsName(9602) + "吗?");
    // Cancelling sends nothing, so the single request further down comes from the OK alone.
    pressAlertCancel();
    EXPECT_TRUE(saintCommands().empty());
    details->exchangebtnclick();
    pressAlertOK();
    ASSERT_EQ(saintNames(), std::vector<std::string>{"4124/3"});
    // The request holds the suit first and the unit second, both as ints.
    EXPECT_EQ(saintCommands()[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(3);
                  m.WriteInt(9602);
              }));
    saintAnswer(4, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteInt(3);
        m.WriteInt(9602);
    });
    // The first relic went from 1 to 0, so no exchange is left although three of the second
    // remain.
    EXPECT_EQ(view->getCountLabel()->getString(), "当前可兑换 0 件装备");
    closeAlert();

    // No exchange left: the alert, also with a full storage, and nothing sent.
    fillStorage();
    ShellRecorder::clear();
    // Relics and space are both missing now. The alert about the relics shows that the count is
    // checked before the storage.
    details->exchangebtnclick();
    EXPECT_EQ(alertText(), "兑换条件不足,无法兑换");
    EXPECT_EQ(alertType(), 1);
    EXPECT_TRUE(saintCommands().empty());
}

// The relic window (untagged, z 10) under the backpack its exchange opened for a full storage (tag 14, z 99): a tap
// on the log tab switches nothing and asks for nothing. With the backpack closed, the same tap switches the tab and
// asks for the log.
TEST_F(RelicScreensTest, TheTabsTakeNoTapUnderTheBackpackTheExchangeOpened) {
    // The second turn is the counterpart: the same steps with the backpack removed, which shows
    // that the tap does hit the tab and that only the backpack kept it away.
    for (const bool backpackOpen : {true, false}) {
        SCOPED_TRACE(backpackOpen ? "under the backpack" : "with the backpack closed");
        openWindow();
        ExchangeSaintView* view = openPopup(suit(3, {{29001, 1}, {29002, 4}}, {9601, 9602}));
        ASSERT_NE(view, nullptr);
        tap(view->getCells()[1]->getButton());
        fillStorage();
        view->getDetails()->exchangebtnclick();
        pressAlertOK();
        engine::Node* backpack = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagBackPackLayer);
        ASSERT_NE(backpack, nullptr);
        // The popup lies above the window too and swallows touches, so it has to go before the
        // backpack is the only thing in the way.
        view->closeButtonCallBack();
        settle();
        if (!backpackOpen) backpack->removeFromParentAndCleanup(true);
        // Indicator and recorder are cleared right before the tap, so that a request seen
        // afterwards can only come from it.
        answered();
        ShellRecorder::clear();
        tap(window()->getTabButton(2));
        settle();
        EXPECT_EQ(tab<LogScrollView>() != nullptr, !backpackOpen);
        EXPECT_EQ(saintNames(), backpackOpen ? std::vector<std::string>{} : std::vector<std::string>{"4124/5"});
        // Clears up for the next turn: backpack, window, storage and indicator would otherwise
        // carry over, and the next exchange would start with a full storage.
        if (backpackOpen) backpack->removeFromParentAndCleanup(true);
        window()->removeFromParentAndCleanup(true);
        hub->GetPlayStorageDataPointer()->ClearData();
        answered();
    }
}

TEST_F(RelicScreensTest, ThePopupSwallowsTouchesAndItsCloseButtonSlidesItOut) {
    openWindow();
    ExchangeSaintView* view = openPopup(suit(3, {{29001, 1}}));
    ASSERT_NE(view, nullptr);
    // Drops the sounds made while opening, so the one click left is that of the close button.
    clearSounds();
    view->closeButtonCallBack();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    settle();
    EXPECT_EQ(popup(), nullptr);
    // Closing the popup takes only the popup away; the window below it stays open.
    EXPECT_NE(window(), nullptr);
}

} // namespace
