#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Menu.h"
#include "Engine/MenuItem.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/BackgroundLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayerColor.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerExt.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UIScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/EngineDriver.h"

using namespace screen_test;
using engine::Point;

namespace {

// A 60 × 25 button with its lower left corner at the point.
CCMenuItemButton* button(TapCounter& counter, const Point& at) {
    CCMenuItemButton* b = CCMenuItemButton::itemFromFrame("button.png", "button2.png", nullptr, &counter,
                                                          engine::menuSelector(&TapCounter::tapped));
    b->setAnchorPoint(Point(0, 0));
    b->setPosition(at);
    return b;
}

// One row as large as the table's view.
struct OneRow : engine::TableViewDataSource {
    engine::Size size;
    explicit OneRow(const engine::Size& rowSize) : size(rowSize) {}
    engine::Size cellSizeForTable(engine::TableView*) override { return size; }
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return 1; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int) override {
        if (engine::TableViewCell* cell = table->dequeueCell()) return cell;
        auto* cell = new engine::TableViewCell("cell-identifier");
        cell->setContentSize(size);
        cell->autorelease();
        return cell;
    }
};

// A popup that blocks everything under it and hands its priority to its own menu from its registration.
class BlockingPopup : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(BlockingPopup)
    void registerWithTouchDispatcher() override {
        CCPRTLayer::registerWithTouchDispatcher();
        if (menu) menu->setMenuTouchPri(getMenuTouchPriorty(), false);
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    CCMenuManage* menu = nullptr;
};

class TouchLayersTest : public ScreenFixture {
protected:
    // A screen at -128 with one button at (100, 100).
    CCPRTLayer* addScreen() {
        CCPRTLayer* screen = CCPRTLayer::create();
        CCMenuManage* menu = CCMenuManage::menuWithItems(button(screenTaps, Point(100, 100)), nullptr);
        screen->addChild(menu);
        manager()->AddLayerToCurScene(screen, 2, 20);
        return screen;
    }

    TapCounter screenTaps;
    TapCounter popupTaps;
};

TEST_F(TouchLayersTest, APopupBlocksTheScreenUnderItWhileItsOwnMenuWorks) {
    addScreen();
    BlockingPopup* popup = BlockingPopup::create();
    popup->setMenuTouchPri(-138, true, true);
    popup->menu = CCMenuManage::menuWithItems(button(popupTaps, Point(300, 100)), nullptr);
    popup->addChild(popup->menu);
    manager()->AddLayerToCurScene(popup, 3, 67);

    expectTargeted(popup, -138, true);
    expectTargeted(popup->menu, -138, false);

    driver.tap(Point(110, 110));
    EXPECT_EQ(screenTaps.taps, 0);
    driver.tap(Point(310, 110));
    EXPECT_EQ(popupTaps.taps, 1);

    manager()->closeLayer(popup, true);
    driver.tap(Point(110, 110));
    EXPECT_EQ(screenTaps.taps, 1);
}

TEST_F(TouchLayersTest, ADefaultPRTLayerTakesPartButNeverBlocks) {
    CCPRTLayer* screen = addScreen();
    CCPRTLayer* plain = CCPRTLayer::create();
    // Inside the screen: on the scene, above it, it would be a window covering the screen (the window on top).
    screen->addChild(plain, 3);
    expectTargeted(plain, -128, false);
    driver.tap(Point(110, 110));
    EXPECT_EQ(screenTaps.taps, 1);
}

// Layers of classes marked for the rule of the window on top.
class OutsideLayer : public CCPRTLayer, public OutsideWindowRule {
public:
    ENGINE_CREATE_FUNC(OutsideLayer)
};
class CoversNothingLayer : public CCPRTLayer, public CoversNoWindow {
public:
    ENGINE_CREATE_FUNC(CoversNothingLayer)
};

// A tap reaches only the window on top: a screen's button at -230 under a later window of the same or a higher
// z-order gets nothing, whatever its priority; tagged or not, a direct child of the scene that takes touches is a
// window. Each row's twin covers nothing and the button gets the tap: the later window hidden or below, a layer
// that holds no handler, a window of a class that covers nothing (the sky city's floor popup, whose tag 91 the
// login scene's e-mail form also carries), one of a class outside the rule (the novice guide).
TEST_F(TouchLayersTest, OnlyTheWindowOnTopTakesTaps) {
    enum Kind { Plain, Decorative, CoversNothing, Outside };
    struct Layer {
        int z, tag;
        bool visible;
        Kind kind;
    };
    const struct {
        const char* what;
        Layer cover, twin;
    } rows[] = {
        {"a later screen at the same z-order, and hidden", {2, 13, true, Plain}, {2, 13, false, Plain}},
        {"a later screen above, and below", {99, 14, true, Plain}, {1, 14, true, Plain}},
        {"an untagged popup, and a decorative layer", {4, -1, true, Plain}, {4, -1, true, Decorative}},
        {"a window under tag 91, and the floor popup's class", {5, 91, true, Plain}, {99, 91, true, CoversNothing}},
        {"the alert, and the novice guide", {105, 55, true, Plain}, {106, 101, true, Outside}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CCPRTLayer* screen = CCPRTLayer::create();
        CCMenuManage* menu = CCMenuManage::menuWithItems(button(screenTaps, Point(100, 100)), nullptr);
        menu->setMenuTouchPri(-230, true);
        screen->addChild(menu);
        manager()->AddLayerToCurScene(screen, 2, 20);
        for (const bool covers : {true, false}) {
            const Layer& layer = covers ? row.cover : row.twin;
            engine::Layer* other = nullptr;
            switch (layer.kind) {
            case Plain:
                other = CCPRTLayer::create();
                break;
            case Decorative:
                other = engine::Layer::create();
                break;
            case CoversNothing:
                other = CoversNothingLayer::create();
                break;
            case Outside:
                other = OutsideLayer::create();
                break;
            }
            other->setVisible(layer.visible);
            manager()->AddLayerToCurScene(other, layer.z, layer.tag);
            EXPECT_EQ(GeneralLayerManager::isScreenCovered(screen), covers);
            screenTaps.taps = 0;
            driver.tap(Point(110, 110));
            EXPECT_EQ(screenTaps.taps, covers ? 0 : 1) << (covers ? "covered" : "not covered");
            manager()->closeLayer(other, true);
        }
        manager()->closeLayer(screen, true);
    }
}

// What is drawn above takes the tap, whichever of the two windows arrived first: a screen that arrives later at a
// lower z-order is drawn under the window open before it, is covered by it and takes no tap, while the window drawn
// above takes it. Both have a button on one spot, in menus that do not swallow.
TEST_F(TouchLayersTest, WhatIsDrawnAboveTakesTheTapWhicheverArrivedFirst) {
    const struct {
        const char* what;
        int earlierZ, laterZ;
        bool earlierOnTop;
    } rows[] = {
        {"the later screen at a lower z-order", 99, 2, true},
        {"the later screen at the same z-order", 2, 2, false},
        {"the later screen at a higher z-order", 1, 2, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TapCounter earlierTaps, laterTaps;
        CCPRTLayer* earlier = CCPRTLayer::create();
        earlier->addChild(CCMenuManage::menuWithItems(button(earlierTaps, Point(100, 100)), nullptr));
        manager()->AddLayerToCurScene(earlier, row.earlierZ, 67);
        CCPRTLayer* later = CCPRTLayer::create();
        later->addChild(CCMenuManage::menuWithItems(button(laterTaps, Point(100, 100)), nullptr));
        manager()->AddLayerToCurScene(later, row.laterZ, 20);

        EXPECT_EQ(GeneralLayerManager::isScreenCovered(later), row.earlierOnTop);
        EXPECT_EQ(GeneralLayerManager::isScreenCovered(earlier), !row.earlierOnTop);
        driver.tap(Point(110, 110));
        EXPECT_EQ(earlierTaps.taps, row.earlierOnTop ? 1 : 0);
        EXPECT_EQ(laterTaps.taps, row.earlierOnTop ? 0 : 1);
        manager()->closeLayer(later, true);
        manager()->closeLayer(earlier, true);
    }
}

// A screen layer that counts the touches offered to it, claiming none.
class CountingScreen : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(CountingScreen)
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return false;
    }
    int began = 0;
};

// A handler outside every window, asked before the screens, whose began runs an action.
class BeganAction : public engine::Layer, public OutsideWindowRule {
public:
    ENGINE_CREATE_FUNC(BeganAction)
    void registerWithTouchDispatcher() override {
        engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -300, false);
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        if (action) action();
        action = nullptr;
        return false;
    }
    std::function<void()> action;
};

// A window opened inside a touch's began (its handlers not yet registered) covers the screen under it for the rest of
// that dispatch: the screen's own handler, asked later in it, gets no began. One opened under the screen does not
// cover it, and a window closed inside the began covers nothing from then on.
TEST_F(TouchLayersTest, AWindowOpenedOrClosedInsideABeganCountsForTheRestOfThatDispatch) {
    enum Change { OpenAbove, OpenBelow, CloseAbove };
    const struct {
        const char* what;
        Change change;
        bool covered;
    } rows[] = {
        {"a window opened at z 99 above the screen", OpenAbove, true},
        {"a window opened at z 1 under the screen", OpenBelow, false},
        {"the window above the screen closed", CloseAbove, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CountingScreen* screen = CountingScreen::create();
        manager()->AddLayerToCurScene(screen, 2, 20);
        engine::RefPtr<CCPRTLayer> window(CCPRTLayer::create());
        if (row.change == CloseAbove) manager()->AddLayerToCurScene(window.get(), 99, 67);
        BeganAction* opener = BeganAction::create();
        opener->setTouchEnabled(true);
        scene->addChild(opener);
        bool coveredInside = !row.covered;
        opener->action = [&] {
            if (row.change == CloseAbove)
                manager()->closeLayer(window.get(), true);
            else
                manager()->AddLayerToCurScene(window.get(), row.change == OpenAbove ? 99 : 1, 67);
            coveredInside = GeneralLayerManager::isScreenCovered(screen);
        };
        driver.tap(Point(400, 50));
        EXPECT_EQ(coveredInside, row.covered);
        EXPECT_EQ(screen->began, row.covered ? 0 : 1);
        manager()->closeLayer(window.get(), true);
        manager()->closeLayer(opener, true);
        manager()->closeLayer(screen, true);
    }
}

// A standard handler outside every window, as the maps are, counting what reaches it.
class MapProbe : public engine::Layer, public OutsideWindowRule {
public:
    ENGINE_CREATE_FUNC(MapProbe)
    void registerWithTouchDispatcher() override {
        engine::Director::shared()->getTouchDispatcher()->addStandardDelegate(this, 0);
    }
    void ccTouchesBegan(engine::Set*, engine::Event*) override { ++began; }
    void ccTouchesMoved(engine::Set*, engine::Event*) override { ++moved; }
    void ccTouchesEnded(engine::Set*, engine::Event*) override { ++ended; }
    void ccTouchesCancelled(engine::Set*, engine::Event*) override { ++cancelled; }
    int began = 0, moved = 0, ended = 0, cancelled = 0;
};

// A window that takes touches and covers, opened or shown while a finger drags on a map, ends that drag for the
// map: one cancel and nothing more of the finger. What opens no such window leaves the drag going: a layer without
// a handler, a hidden window, a menu added to the open screen, a window that covers nothing, one outside the rule.
TEST_F(TouchLayersTest, AWindowThatOpensDuringADragEndsItForTheMaps) {
    enum Kind { Popup, Decorative, HiddenPopup, ShownPopup, ScreenMenu, CoversNothing, Outside };
    const struct {
        const char* what;
        Kind kind;
        bool ends;
    } rows[] = {
        {"a popup at z 99", Popup, true},
        {"a hidden popup shown", ShownPopup, true},
        {"a decorative layer", Decorative, false},
        {"a hidden popup", HiddenPopup, false},
        {"a menu added to the open screen", ScreenMenu, false},
        {"the floor popup's class", CoversNothing, false},
        {"the novice guide's class", Outside, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CCPRTLayer* screen = addScreen();
        MapProbe* map = MapProbe::create();
        map->setTouchEnabled(true);
        scene->addChild(map, 0);
        driver.touchDown(Point(400, 50));
        driver.touchMove(Point(410, 50));
        ASSERT_EQ(map->began, 1);
        ASSERT_EQ(map->moved, 1);

        engine::Node* added = nullptr;
        switch (row.kind) {
        case Popup:
        case HiddenPopup:
        case ShownPopup:
            added = CCPRTLayer::create();
            added->setVisible(row.kind == Popup);
            break;
        case Decorative:
            added = engine::Layer::create();
            break;
        case ScreenMenu:
            screen->addChild(CCMenuManage::menuWithItems(button(screenTaps, Point(200, 200)), nullptr));
            break;
        case CoversNothing:
            added = CoversNothingLayer::create();
            break;
        case Outside:
            added = OutsideLayer::create();
            break;
        }
        if (added) manager()->AddLayerToCurScene(added, 99, -1);
        driver.touchMove(Point(420, 50));
        if (row.kind == ShownPopup) {
            EXPECT_EQ(map->moved, 2) << "hidden, it ends nothing";
            added->setVisible(true);
            driver.touchMove(Point(430, 50));
        }
        driver.touchMove(Point(440, 50));
        driver.touchUp(Point(440, 50));

        const int movesBefore = row.kind == ShownPopup ? 2 : 1;
        EXPECT_EQ(map->cancelled, row.ends ? 1 : 0);
        EXPECT_EQ(map->moved, row.ends ? movesBefore : movesBefore + 2);
        EXPECT_EQ(map->ended, row.ends ? 0 : 1);
        // The next finger reaches the map as before.
        driver.tap(Point(400, 50));
        EXPECT_EQ(map->began, 2);
        EXPECT_EQ(map->ended, row.ends ? 1 : 2);
        if (added) manager()->closeLayer(added, true);
        manager()->closeLayer(map, true);
        manager()->closeLayer(screen, true);
    }
}

TEST_F(TouchLayersTest, APRTLayerSetNotToTakeTouchesHoldsNoHandler) {
    for (bool colour : {false, true}) {
        engine::Layer* layer = nullptr;
        if (colour) {
            CCPRTLayerColor* c = CCPRTLayerColor::node();
            c->setMenuTouchPri(-138, false, true);
            layer = c;
        } else {
            CCPRTLayer* p = CCPRTLayer::create();
            p->setMenuTouchPri(-138, false, true);
            layer = p;
        }
        scene->addChild(layer);
        EXPECT_FALSE(dispatcher()->isRegistered(layer)) << colour;
        EXPECT_FALSE(layer->isTouchEnabled()) << colour;
        layer->removeFromParent();
    }
}

TEST_F(TouchLayersTest, AColourPRTLayerRegistersLikeThePlainOne) {
    CCPRTLayerColor* layer = CCPRTLayerColor::node();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    layer->setMenuTouchPri(-1025, true, true);
    scene->addChild(layer);
    expectTargeted(layer, -1025, true);
    EXPECT_FALSE(layer->ccTouchBegan(nullptr, nullptr));
}

TEST_F(TouchLayersTest, MenuManageDefaultsAndItemList) {
    TapCounter counter;
    CCMenuItemButton* a = button(counter, Point(0, 0));
    CCMenuItemButton* b = button(counter, Point(100, 0));
    CCMenuItemButton* c = button(counter, Point(200, 0));
    CCMenuManage* menu = CCMenuManage::menuWithItems(a, b, nullptr, c);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    EXPECT_EQ(menu->getChildren()->objectAtIndex(0), a);
    EXPECT_EQ(menu->getChildren()->objectAtIndex(1), b);
    EXPECT_EQ(CCMenuManage::menuWithItems(nullptr, a)->getChildrenCount(), 0u);
    EXPECT_EQ(CCMenuManage::create()->getChildrenCount(), 0u);

    scene->addChild(menu);
    expectTargeted(menu, -128, false);
    // A menu that does not swallow leaves its taps to later handlers too.
    TouchProbe* probe = TouchProbe::create(0, true);
    scene->addChild(probe);
    driver.tap(Point(10, 10));
    EXPECT_EQ(counter.taps, 1);
    EXPECT_EQ(probe->began, 1);
}

// A registered menu takes a new priority and swallowing at once; one out of the scene at its registration.
TEST_F(TouchLayersTest, MenuManagePriorityTakesEffectAtOnceOrAtTheNextRegistration) {
    CCMenuManage* menu = CCMenuManage::create();
    scene->addChild(menu);
    menu->setMenuTouchPri(-1025, true);
    expectTargeted(menu, -1025, true);
    menu->removeFromParentAndCleanup(false);
    menu->setMenuTouchPri(-130, false);
    EXPECT_FALSE(dispatcher()->isRegistered(menu));
    scene->addChild(menu);
    expectTargeted(menu, -130, false);
}

// Sets a window's priority from a button's callback, while the dispatcher hands that tap out.
class PrioritySetter : public engine::Object {
public:
    void set(engine::Object*) {
        if (window) window->setMenuTouchPri(-158, true, true);
    }
    CCPRTLayer* window = nullptr;
};

// An opener sets its window's priority and swallowing before the window enters, once it is in the scene, or from a
// button's callback during a dispatch. Each way the window holds -158, swallowing, from then on: the menu its
// registration hands the priority to and the menu that follows it come to -158 too and are still asked before it
// (their buttons act), and a tap anywhere else on the window no longer reaches a handler between -158 and -128. Until
// the set, the window at -128 without swallowing lets such a tap through.
TEST_F(TouchLayersTest, APrioritySetOnARegisteredLayerTakesEffectAtOnce) {
    enum When { BeforeEntering, InTheScene, DuringADispatch };
    const struct {
        const char* what;
        When when;
    } rows[] = {
        {"before it enters", BeforeEntering},
        {"once it is in the scene", InTheScene},
        {"from a callback during a dispatch", DuringADispatch},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TapCounter handedTaps, followerTaps;
        PrioritySetter setter;
        BlockingPopup* window = BlockingPopup::create();
        window->menu = CCMenuManage::menuWithItems(button(handedTaps, Point(300, 100)), nullptr);
        window->addChild(window->menu);
        CCMenuManage* follower = CCMenuManage::menuWithItems(button(followerTaps, Point(300, 200)), nullptr);
        follower->followMenuTouchPri(0, false);
        window->addChild(follower);
        setter.window = window;
        CCMenuItemButton* set = CCMenuItemButton::itemFromFrame("button.png", nullptr, nullptr, &setter,
                                                                engine::menuSelector(&PrioritySetter::set));
        set->setAnchorPoint(Point(0, 0));
        set->setPosition(Point(100, 250));
        window->addChild(CCMenuManage::menuWithItems(set, nullptr));
        TouchProbe* between = TouchProbe::create(-140, false);
        scene->addChild(between);

        if (row.when == BeforeEntering) window->setMenuTouchPri(-158, true, true);
        manager()->AddLayerToCurScene(window, 99, -1);
        if (row.when == InTheScene) window->setMenuTouchPri(-158, true, true);
        if (row.when == DuringADispatch) {
            driver.tap(Point(20, 20));
            EXPECT_EQ(between->began, 1) << "asked before the window at -128";
            driver.tap(Point(110, 260));
        }

        expectTargeted(window, -158, true);
        expectTargeted(window->menu, -158, false);
        expectTargeted(follower, -158, false);
        between->began = 0;
        driver.tap(Point(20, 20));
        driver.tap(Point(310, 110));
        driver.tap(Point(310, 210));
        EXPECT_EQ(between->began, 0) << "the window swallows";
        EXPECT_EQ(handedTaps.taps, 1);
        EXPECT_EQ(followerTaps.taps, 1);
        manager()->closeLayer(window, true);
        between->removeFromParentAndCleanup(true);
    }
}

// What a window builds with its priority follows the window: the opener sets the window's priority after the
// build, and the menu (or a page inside a page) registers at the window's priority then, plus its offset, so a tap
// on the button of a swallowing window still acts. A menu given its own priority keeps it.
TEST_F(TouchLayersTest, AMenuBuiltWithItsWindowsPriorityFollowsTheWindow) {
    struct Row {
        const char* what;
        int offset;
        bool page;       // the menu sits in a page of the window that follows it too
        int ownPriority; // 0: the menu follows; else it is given this one after it followed
        int expected;
    };
    const Row rows[] = {
        {"a menu", 0, false, 0, -138},
        {"a menu one before its window", -1, false, 0, -139},
        {"a menu in a page", 0, true, 0, -138},
        {"a menu given its own priority", 0, false, -1025, -1025},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        popupTaps.taps = 0;
        BlockingPopup* window = BlockingPopup::create();
        CCMenuManage* menu = CCMenuManage::menuWithItems(button(popupTaps, Point(300, 100)), nullptr);
        menu->followMenuTouchPri(row.offset, false);
        if (row.ownPriority) menu->setMenuTouchPri(row.ownPriority, false);
        if (row.page) {
            CCPRTLayer* page = CCPRTLayer::create();
            page->followMenuTouchPri(0, true, false);
            page->addChild(menu);
            window->addChild(page);
        } else {
            window->addChild(menu);
        }
        window->setMenuTouchPri(-138, true, true);
        manager()->AddLayerToCurScene(window, 99, -1);
        expectTargeted(menu, row.expected, false);
        driver.tap(Point(310, 110));
        EXPECT_EQ(popupTaps.taps, 1);
        manager()->closeLayer(window, true);
    }
}

// Two menus of one window whose buttons overlap. The upper button (drawn over the lower one) stands 3 points higher:
// a tap where both lie acts on the upper one alone, whichever menu swallows and whichever registered first (and is
// therefore asked later), as the upper one alone would take it; a tap where only one lies acts on that one. What the menus did not hide from other
// handlers before they still do not: a handler after them sees the taps of menus that do not swallow, and every tap
// off the buttons.
TEST_F(TouchLayersTest, WhereTwoButtonsOverlapOnlyTheOneDrawnOnTopActs) {
    enum Kind { Engine, Manage }; // the engine's menu swallows; the game's does not
    struct Side {
        Kind kind;
        bool first; // added (and registered) before the other
    };
    // The upper menu is shown and enabled, or it is disabled, or it lies in a hidden node: then it takes nothing and
    // the lower button acts wherever it lies, the lower menu asked first included.
    enum Upper { Shown, Disabled, Hidden };
    const struct {
        const char* what;
        Side upper, lower;
        bool seenAfter; // a tap on the overlap reaches a handler after the menus
        Upper state = Shown;
    } rows[] = {
        {"a swallowing tab row over a body's menu built after it", {Engine, true}, {Manage, false}, false},
        {"a menu over a swallowing menu that registered first", {Manage, false}, {Engine, true}, false},
        {"two menus that do not swallow, the upper one first", {Manage, true}, {Manage, false}, true},
        {"two menus that do not swallow, the upper one last", {Manage, false}, {Manage, true}, true},
        // Asked first, the swallowing lower menu leaves the touch to the upper one, which hides what it hides alone.
        {"a swallowing menu under a menu that does not swallow and registered first", {Manage, true}, {Engine, false},
         true},
        {"a swallowing menu under a swallowing menu that registered first", {Engine, true}, {Engine, false}, false},
        {"a swallowing menu added last under a disabled menu", {Manage, true}, {Engine, false}, false, Disabled},
        {"a menu added last under a disabled one, no swallowing", {Manage, true}, {Manage, false}, true, Disabled},
        {"a swallowing menu added last under a menu in a hidden node", {Engine, true}, {Engine, false}, false, Hidden},
        {"a menu added last under one in a hidden node, no swallowing", {Manage, true}, {Manage, false}, true, Hidden},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TapCounter upperTaps, lowerTaps;
        CCPRTLayer* window = CCPRTLayer::create();
        manager()->AddLayerToCurScene(window, 2, 20);
        TouchProbe* after = TouchProbe::create(0, false);
        scene->addChild(after);
        auto add = [&](const Side& side, TapCounter& counter, float y, int z, engine::Node* parent) {
            CCMenuItemButton* b = button(counter, Point(100, y));
            engine::Menu* menu = side.kind == Engine ? engine::Menu::create(b, nullptr)
                                                     : static_cast<engine::Menu*>(CCMenuManage::menuWithItems(b, nullptr));
            parent->addChild(menu, z);
            return menu;
        };
        // A hidden holder stands where the upper menu would: it is drawn over the lower one.
        engine::Node* upperParent = window;
        if (row.state == Hidden) {
            upperParent = engine::Node::create();
            upperParent->setVisible(false);
            window->addChild(upperParent, 3);
        }
        for (const bool first : {true, false}) {
            if (row.upper.first == first) {
                engine::Menu* upper = add(row.upper, upperTaps, 103, 3, upperParent);
                upper->setEnabled(row.state != Disabled);
            }
            if (row.lower.first == first) add(row.lower, lowerTaps, 100, 1, window);
        }
        const bool upperActs = row.state == Shown;
        // The upper button spans y 103 to 128, the lower one 100 to 125.
        driver.tap(Point(130, 114));
        EXPECT_EQ(upperTaps.taps, upperActs ? 1 : 0) << "on both";
        EXPECT_EQ(lowerTaps.taps, upperActs ? 0 : 1) << "on both";
        EXPECT_EQ(after->began, row.seenAfter ? 1 : 0) << "on both";
        driver.tap(Point(130, 101));
        EXPECT_EQ(lowerTaps.taps, upperActs ? 1 : 2) << "on the lower one alone";
        driver.tap(Point(130, 127));
        EXPECT_EQ(upperTaps.taps, upperActs ? 2 : 0) << "on the upper one alone";
        after->began = 0;
        driver.tap(Point(300, 250));
        EXPECT_EQ(after->began, 1) << "off the buttons";
        EXPECT_EQ(upperTaps.taps + lowerTaps.taps, upperActs ? 3 : 2) << "off the buttons";
        manager()->closeLayer(window, true);
        after->removeFromParentAndCleanup(true);
    }
}

// The lists that clip their children: the engine's scroll and table views, the game's paged, inertial and dragged
// layers, each placed with its clip on the view.
struct ClippingList {
    const char* what;
    std::function<engine::Node*()> make;
    std::function<engine::Node*(engine::Node*)> content; // where its rows go
};

std::vector<ClippingList> clippingLists(const engine::Rect& view, OneRow& oneRow) {
    return {
        {"scroll view",
         [view] {
             engine::ScrollView* v = engine::ScrollView::create(view.size);
             v->setContentSize(view.size);
             v->setPosition(view.origin);
             return v;
         },
         [](engine::Node* list) { return static_cast<engine::ScrollView*>(list)->getContainer(); }},
        {"table view",
         [view, &oneRow] {
             engine::TableView* table = engine::TableView::create(&oneRow, view.size);
             table->setPosition(view.origin);
             return table;
         },
         [](engine::Node* list) {
             return static_cast<engine::Node*>(static_cast<engine::TableView*>(list)->cellAtIndex(0));
         }},
        {"paged layer",
         [view] {
             engine::Array* pages = engine::Array::create();
             for (int k = 0; k < 2; ++k)
                 pages->addObject(CCPRTLayer::create());
             CCScrollLayer* paged = CCScrollLayer::nodeWithLayers(pages, 0, kScrollModeHorizontal, view.size);
             paged->setPosition(view.origin);
             return paged;
         },
         [](engine::Node* list) { return static_cast<CCScrollLayer*>(list)->getPages()->at<engine::Node>(0); }},
        {"inertial layer",
         [view] {
             engine::Layer* scrolled = engine::Layer::create();
             scrolled->setContentSize(view.size);
             UIScrollLayer* inertial = UIScrollLayer::layerWithSizeAndScrollLayer(view.size, scrolled);
             inertial->setPosition(view.origin);
             return inertial;
         },
         [](engine::Node* list) { return static_cast<UIScrollLayer*>(list)->getScrollLayer(); }},
        {"dragged layer", [view] { return CCScrollLayerExt::create(view); },
         [](engine::Node* list) { return static_cast<CCScrollLayerExt*>(list)->getContentLayer(); }},
    };
}

// A window's button (x 100 to 160, y 100 to 125) with a list drawn over it whose view (x 90 to 290, y 110 to 190) cuts
// off the lower part of a row lying on the button. Below the view the button acts and the row takes nothing, whichever
// menu is asked first and of whichever class; inside the view the row is shown over the button and acts alone.
TEST_F(TouchLayersTest, ARowItsListCutsOffTakesNoTapFromTheButtonShownThere) {
    enum Kind { Engine, Manage }; // the engine's menu swallows; the game's does not
    const engine::Rect view(90, 110, 200, 80);
    OneRow oneRow(view.size); // outlives the tables
    const std::vector<ClippingList> lists = clippingLists(view, oneRow);
    const struct {
        const char* what;
        Kind kind;     // of both menus
        bool rowFirst; // the row's menu is asked before the button's
    } setups[] = {
        {"engine menus, the row's asked first", Engine, true},
        {"engine menus, the button's asked first", Engine, false},
        {"game menus, the row's asked first", Manage, true},
        {"game menus, the button's asked first", Manage, false},
    };
    for (const ClippingList& list : lists) {
        for (const auto& setup : setups) {
            SCOPED_TRACE(std::string(list.what) + ": " + setup.what);
            TapCounter buttonTaps, rowTaps;
            CCPRTLayer* window = CCPRTLayer::create();
            manager()->AddLayerToCurScene(window, 2, 20);
            // Both menus are asked before the lists' own handlers.
            auto menuOf = [&](CCMenuItemButton* item, int priority) {
                if (setup.kind == Engine) {
                    engine::Menu* menu = engine::Menu::create(item, nullptr);
                    menu->setHandlerPriority(priority);
                    return menu;
                }
                CCMenuManage* menu = CCMenuManage::menuWithItems(item, nullptr);
                menu->setMenuTouchPri(priority, false);
                return static_cast<engine::Menu*>(menu);
            };
            const int rowPriority = setup.rowFirst ? -131 : -130, buttonPriority = setup.rowFirst ? -130 : -131;
            window->addChild(menuOf(button(buttonTaps, Point(100, 100)), buttonPriority), 1);
            engine::Node* shown = list.make();
            window->addChild(shown, 2);
            ASSERT_TRUE(shown->childrenClip().has_value());
            EXPECT_EQ(*shown->childrenClip(), view);
            engine::Node* content = list.content(shown);
            ASSERT_NE(content, nullptr);
            CCMenuItemButton* row = button(rowTaps, content->convertToNodeSpace(Point(100, 100)));
            content->addChild(menuOf(row, rowPriority));

            driver.tap(Point(130, 104));
            EXPECT_EQ(buttonTaps.taps, 1) << "below the view";
            EXPECT_EQ(rowTaps.taps, 0) << "below the view";
            driver.tap(Point(130, 118));
            EXPECT_EQ(rowTaps.taps, 1) << "inside the view";
            EXPECT_EQ(buttonTaps.taps, 1) << "inside the view";
            manager()->closeLayer(window, true);
        }
    }
}

// A layer that claims touches on its own rectangle, counting its claims.
class ClaimingLayer : public UILayer {
public:
    static ClaimingLayer* make(const engine::Size& size, TapCounter* claims) {
        auto* layer = new ClaimingLayer();
        layer->init();
        layer->setContentSize(size);
        layer->m_claims = claims;
        layer->autorelease();
        return layer;
    }
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override {
        testing::internal::CaptureStdout(); // its own line
        const bool claimed = UILayer::ccTouchBegan(touch, event);
        testing::internal::GetCapturedStdout();
        if (claimed) m_claims->tapped(this);
        return claimed;
    }

private:
    TapCounter* m_claims = nullptr;
};

// The controls that take touches themselves rather than through a menu: a slider's thumb, an item button, an area that
// explains itself, an option and a layer that claims on its rectangle. Each lies across the bottom edge of a list's
// view (x 90 to 290, y 110 to 190), over a window's button below the view (x 100 to 160, y 85 to 110) that is asked
// after it. A finger that goes down on the control's cut-off part and slides works nothing of it and presses the
// button; one on its shown part works the control alone.
TEST_F(TouchLayersTest, AControlItsListCutsOffTakesNoTouchWhereItIsHidden) {
    constexpr const char* kTrack = "Image_General/stretchImage/g_notice.png";
    addFrame("exp_sword_s.png", 20, 20);
    dirs.addResource(kTrack, png(96, 32));
    const engine::Rect view(90, 110, 200, 80);
    OneRow oneRow(view.size);
    // Each spans y 100 to 120 about x 130 (the slider's thumb, at its left end, x 120 to 140; the others x 110 to 150).
    const struct {
        const char* what;
        std::function<engine::Node*(engine::Node* content, TapCounter& acts)> add;
    } controls[] = {
        {"slider",
         [kTrack](engine::Node* content, TapCounter& acts) -> engine::Node* {
             CCSlider* slider =
                 CCSlider::sliderFromFrame("exp_sword_s.png", kTrack, 30, &acts,
                                           engine::menuSelector(&TapCounter::tapped), engine::Size(100, 20));
             slider->setPosition(content->convertToNodeSpace(Point(180, 110)));
             return slider;
         }},
        {"item button",
         [](engine::Node* content, TapCounter& acts) -> engine::Node* {
             PopupItemButton* tip =
                 PopupItemButton::buttonWithFrame(content->convertToNodeSpace(Point(130, 110)), engine::Size(40, 20));
             tip->setDelegate(&acts, engine::callfuncOSelector(&TapCounter::tapped));
             return tip;
         }},
        {"explaining area",
         [](engine::Node* content, TapCounter& acts) -> engine::Node* {
             PopupActiveAreaView* area =
                 PopupActiveAreaView::areaWithFrame(content->convertToNodeSpace(Point(110, 100)), engine::Size(40, 20));
             area->setDelegate(&acts, engine::callfuncOSelector(&TapCounter::tapped));
             return area;
         }},
        {"option",
         [](engine::Node* content, TapCounter& acts) -> engine::Node* {
             SelectedButton* option = SelectedButton::buttonWithTitle(engine::Size(40, 20), "A", 10, &acts,
                                                                      engine::menuSelector(&TapCounter::tapped),
                                                                      engine::Color3B(0, 0, 0), "Arial");
             option->setPosition(content->convertToNodeSpace(Point(130, 110)));
             return option;
         }},
        {"layer claiming on its rectangle",
         [](engine::Node* content, TapCounter& acts) -> engine::Node* {
             ClaimingLayer* layer = ClaimingLayer::make(engine::Size(40, 20), &acts);
             layer->setPosition(content->convertToNodeSpace(Point(110, 100)));
             return layer;
         }},
    };
    for (const ClippingList& list : clippingLists(view, oneRow)) {
        for (const auto& control : controls) {
            SCOPED_TRACE(std::string(list.what) + ": " + control.what);
            TapCounter buttonTaps, acts;
            CCPRTLayer* window = CCPRTLayer::create();
            manager()->AddLayerToCurScene(window, 2, 20);
            engine::Menu* menu = engine::Menu::create(button(buttonTaps, Point(100, 85)), nullptr);
            menu->setHandlerPriority(-127);
            window->addChild(menu, 1);
            engine::Node* shown = list.make();
            auto* layer = dynamic_cast<engine::Layer*>(shown);
            ASSERT_NE(layer, nullptr);
            layer->setTouchEnabled(false); // no drag of the list moves the control under the finger
            window->addChild(shown, 2);
            engine::Node* content = list.content(shown);
            ASSERT_NE(content, nullptr);
            content->addChild(control.add(content, acts), 1);

            const auto slide = [&](float y) {
                driver.touchDown(Point(130, y));
                driver.touchMove(Point(145, y));
                driver.touchUp(Point(145, y));
            };
            slide(104);
            EXPECT_EQ(acts.taps, 0) << "on its cut-off part";
            EXPECT_EQ(buttonTaps.taps, 1) << "on its cut-off part";
            slide(116);
            EXPECT_EQ(acts.taps, 1) << "on its shown part";
            EXPECT_EQ(buttonTaps.taps, 1) << "on its shown part";
            manager()->closeLayer(window, true);
        }
    }
}

// A menu that let a finger go to a button drawn over its own takes the next finger on its button, and the first
// finger's lift presses nothing of it.
TEST_F(TouchLayersTest, AMenuThatLetAFingerGoFollowsItsNextFingerAlone) {
    TapCounter upperTaps, lowerTaps;
    CCPRTLayer* window = CCPRTLayer::create();
    manager()->AddLayerToCurScene(window, 2, 20);
    // The lower menu registers last: it is asked first, takes the first finger, then lets it go to the upper one.
    window->addChild(CCMenuManage::menuWithItems(button(upperTaps, Point(100, 103)), nullptr), 3);
    window->addChild(CCMenuManage::menuWithItems(button(lowerTaps, Point(100, 100)), nullptr), 1);
    driver.touchDown(Point(130, 114), 0);
    driver.touchDown(Point(130, 101), 1);
    driver.touchUp(Point(130, 114), 0);
    EXPECT_EQ(upperTaps.taps, 1);
    EXPECT_EQ(lowerTaps.taps, 0) << "the first finger's lift";
    driver.touchUp(Point(130, 101), 1);
    EXPECT_EQ(lowerTaps.taps, 1) << "the second finger's lift";
    EXPECT_EQ(upperTaps.taps, 1);
}

TEST_F(TouchLayersTest, UILayerClaimsTouchesInsideItsRectangle) {
    UILayer* layer = UILayer::layerWithSize(engine::Size(100, 50));
    layer->setPosition(50, 60);
    scene->addChild(layer);
    TouchProbe* later = TouchProbe::create(0, true);
    scene->addChild(later);

    struct Case {
        Point local;
        bool claimed;
    };
    const Case cases[] = {{{99, 49}, true}, {{0, 0}, true}, {{101, 10}, false}, {{50, -1}, false}};
    for (const Case& c : cases) {
        const int before = later->began;
        testing::internal::CaptureStdout();
        driver.tap(Point(50 + c.local.x, 60 + c.local.y));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(later->began - before, c.claimed ? 0 : 1) << c.local.x << "," << c.local.y;
        EXPECT_EQ(out, c.claimed ? "UILayer::ccTouchBegan\n" : "") << c.local.x << "," << c.local.y;
    }
}

TEST_F(TouchLayersTest, UILayerLetsClaimedTouchesThroughWhenSet) {
    UILayer* layer = UILayer::layerWithSize(engine::Size(100, 50));
    scene->addChild(layer);
    TouchProbe* later = TouchProbe::create(0, true);
    scene->addChild(later);
    layer->setIsTouchThrough(true);
    EXPECT_TRUE(layer->getIsTouchThrough());
    expectTargeted(layer, -128, false);
    testing::internal::CaptureStdout();
    driver.tap(Point(10, 10));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "UILayer::ccTouchBegan\n");
    EXPECT_EQ(later->began, 1);
}

TEST_F(TouchLayersTest, BackgroundLayerSwallowsEveryTouch) {
    BackgroundLayer* blocker = BackgroundLayer::create();
    scene->addChild(blocker);
    EXPECT_EQ(blocker->getContentSize(), engine::Size(480, 320));
    EXPECT_FALSE(blocker->isIgnoreAnchorPointForPosition());
    TouchProbe* later = TouchProbe::create(-127, true);
    scene->addChild(later);
    driver.tap(Point(470, 5));
    EXPECT_EQ(later->began, 0);
}

TEST(CBackImageLayerTest, ShowsTheBackdropCentredOnTheDesignScreenWhateverTheWindow) {
    for (float frameWidth : {960.f, 1136.f}) {
        testing_support::EngineDriver driver(frameWidth, 640);
        addFrame("background.png", 480, 320);
        engine::Scene* scene = driver.runScene();
        CBackImageLayer* back = CBackImageLayer::create();
        scene->addChild(back);
        ASSERT_EQ(back->getChildrenCount(), 1u);
        auto* picture = static_cast<engine::Sprite*>(back->getChildren()->objectAtIndex(0));
        EXPECT_EQ(picture->getResourceName(), "background.png");
        EXPECT_EQ(picture->getPosition(), Point(240, 160));
        EXPECT_EQ(picture->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_EQ(back->getContentSize(), engine::Director::shared()->getWinSize());
        EXPECT_EQ(back->getPosition(), Point(0, 0));
        // It claims nothing: a handler after it still sees the touch.
        TouchProbe* later = TouchProbe::create(0, true);
        scene->addChild(later);
        driver.tap(Point(100, 100));
        EXPECT_EQ(later->began, 1);
    }
}

} // namespace
