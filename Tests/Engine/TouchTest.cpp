#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/Set.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

using Journal = std::vector<std::string>;

// A layer that registers as a targeted handler and writes every callback into a journal.
struct Handler : Layer {
    std::string name;
    Journal* journal = nullptr;
    int priority = 0;
    bool swallows = false;
    bool claims = false;
    bool standard = false;
    bool removeSelfOnBegan = false;
    int* deaths = nullptr;
    Handler* toAdd = nullptr;

    static Handler* make(const std::string& name, Journal* journal, int priority, bool claims, bool swallows) {
        auto* h = new Handler();
        h->init();
        h->name = name;
        h->journal = journal;
        h->priority = priority;
        h->claims = claims;
        h->swallows = swallows;
        h->setTouchEnabled(true);
        h->autorelease();
        return h;
    }
    ~Handler() override {
        if (deaths) ++*deaths;
    }
    void registerWithTouchDispatcher() override {
        if (standard)
            Director::shared()->getTouchDispatcher()->addStandardDelegate(this, priority);
        else
            Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, priority, swallows);
    }
    void note(const std::string& what) { journal->push_back(name + "." + what); }
    bool ccTouchBegan(Touch*, Event*) override {
        note("began");
        if (toAdd) {
            Director::shared()->getTouchDispatcher()->addTargetedDelegate(toAdd, -10000, true);
            toAdd = nullptr;
        }
        if (removeSelfOnBegan) {
            Director::shared()->getTouchDispatcher()->removeDelegate(this);
            removeFromParentAndCleanup(true); // the last reference but the dispatcher's
        }
        return claims;
    }
    void ccTouchMoved(Touch*, Event*) override { note("moved"); }
    void ccTouchEnded(Touch*, Event*) override { note("ended"); }
    void ccTouchCancelled(Touch*, Event*) override { note("cancelled"); }
    void ccTouchesBegan(Set* touches, Event*) override { note("touchesBegan" + std::to_string(touches->count())); }
    void ccTouchesMoved(Set* touches, Event*) override { note("touchesMoved" + std::to_string(touches->count())); }
    void ccTouchesEnded(Set* touches, Event*) override { note("touchesEnded" + std::to_string(touches->count())); }
};

// A screen's button target.
struct Screen : Layer {
    Journal* journal = nullptr;
    bool ccTouchBegan(Touch*, Event*) override {
        journal->push_back("screen.began");
        return true;
    }
    void pressed(Object* sender) {
        journal->push_back("pressed" + std::to_string(static_cast<Node*>(sender)->getTag()));
    }
};

struct ProbeItem : MenuItemSprite {
    Journal* journal = nullptr;
    static ProbeItem* make(Journal* journal, Object* target, int tag, const Point& at) {
        auto* item = new ProbeItem();
        Node* image = Node::create();
        image->setContentSize(Size(40, 20));
        item->initWithNormalSprite(image, nullptr, nullptr, target, menuSelector(&Screen::pressed));
        item->journal = journal;
        item->setTag(tag);
        item->setPosition(at);
        item->autorelease();
        return item;
    }
    void selected() override {
        journal->push_back("selected" + std::to_string(getTag()));
        MenuItemSprite::selected();
    }
    void unselected() override {
        journal->push_back("unselected" + std::to_string(getTag()));
        MenuItemSprite::unselected();
    }
};

class TouchTest : public ::testing::Test {
protected:
    Journal journal; // outlives the driver, whose end() exits every handler
    EngineDriver driver;
    Scene* scene = driver.runScene();
    TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();

    Handler* add(const std::string& name, int priority, bool claims, bool swallows) {
        Handler* h = Handler::make(name, &journal, priority, claims, swallows);
        scene->addChild(h);
        return h;
    }
};

TEST_F(TouchTest, AscendingPriorityAndTheLaterRegistrationFirstAtEqualPriority) {
    add("zero", 0, false, false);
    add("first128", -128, false, false);
    add("second128", -128, false, false);
    add("minus129", -129, false, false);
    Handler* std0 = Handler::make("std", &journal, 0, false, false);
    std0->standard = true;
    scene->addChild(std0);
    driver.touchDown(Point(10, 10));
    EXPECT_EQ(journal,
              (Journal{"minus129.began", "second128.began", "first128.began", "zero.began", "std.touchesBegan1"}));
}

TEST_F(TouchTest, SwallowingHidesTheTouchFromLaterHandlersForItsWholeLife) {
    add("later", -100, true, false);
    Handler* std0 = Handler::make("std", &journal, 0, false, false);
    std0->standard = true;
    scene->addChild(std0);
    add("swallower", -128, true, true);
    add("watcher", -200, true, false); // claims without swallowing: the touch stays visible
    driver.touchDown(Point(10, 10));
    driver.touchMove(Point(12, 10));
    driver.touchUp(Point(12, 10));
    EXPECT_EQ(journal, (Journal{"watcher.began", "swallower.began", "watcher.moved", "swallower.moved", "watcher.ended",
                                "swallower.ended"}));
}

TEST_F(TouchTest, LaterPhasesGoOnlyToTheHandlersThatClaimed) {
    add("refuses", -200, false, false);
    add("claims", -100, true, false);
    Handler* std0 = Handler::make("std", &journal, 0, false, false);
    std0->standard = true;
    scene->addChild(std0);
    driver.touchDown(Point(1, 1));
    driver.touchUp(Point(1, 1));
    EXPECT_EQ(journal,
              (Journal{"refuses.began", "claims.began", "std.touchesBegan1", "claims.ended", "std.touchesEnded1"}));
}

// The filter is asked at each began: a handler it refuses is not asked, even before a swallower. It is asked again
// of a claimer at every later phase: refused then (its window was covered while the finger was down), the claimer
// gets a cancel in place of that phase and nothing more of the touch; a claimer still let through gets the phase.
TEST_F(TouchTest, TheFilterIsAskedAtABeganAndOfAClaimerAtEveryLaterPhase) {
    static TouchDelegate* refused;
    const struct {
        const char* what;
        int refusedFrom; // 0 at the began, 1 at the move, 2 at the end, 3 never
        Journal expected;
    } rows[] = {
        {"refused at the began", 0, {"second.began", "second.moved", "second.ended"}},
        {"refused at the move", 1, {"first.began", "first.cancelled"}},
        {"refused at the end", 2, {"first.began", "first.moved", "first.cancelled"}},
        {"never refused", 3, {"first.began", "first.moved", "first.ended"}},
    };
    Handler* first = add("first", -300, true, true);
    add("second", -100, true, false);
    const TouchDispatcher::TargetedFilter previous = dispatcher->targetedFilter();
    dispatcher->setTargetedFilter([](TouchDelegate* handler) { return handler != refused; });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        journal.clear();
        refused = nullptr;
        const auto refuseAt = [&](int phase) {
            if (row.refusedFrom == phase) refused = first;
        };
        refuseAt(0);
        driver.touchDown(Point(1, 1));
        refuseAt(1);
        driver.touchMove(Point(2, 1));
        refuseAt(2);
        driver.touchUp(Point(2, 1));
        EXPECT_EQ(journal, row.expected);
    }
    dispatcher->setTargetedFilter(previous);
}

TEST_F(TouchTest, AHandlerThatRemovesAndFreesItselfInBeganGetsNothingMore) {
    // It claims, yet gets no ended. Not swallowing, it leaves the touch to the handlers after it; swallowing, it
    // hides the touch from them as any swallowing claim does (a popup that closes at the first touch takes that
    // touch).
    const struct {
        bool swallows;
        Journal seen;
    } cases[] = {
        {false, {"quitter.began", "after.began", "after.ended"}},
        {true, {"quitter.began"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.swallows ? "swallowing" : "not swallowing");
        journal.clear();
        int deaths = 0;
        Handler* after = add("after", -100, true, true);
        Handler* quitter = add("quitter", -200, true, c.swallows);
        quitter->removeSelfOnBegan = true;
        quitter->deaths = &deaths;
        driver.frame(); // the pool lets go: the scene and the dispatcher hold it
        driver.touchDown(Point(5, 5));
        EXPECT_EQ(deaths, 1); // freed once the dispatch ended, not during it
        driver.touchUp(Point(5, 5));
        EXPECT_EQ(journal, c.seen);
        after->removeFromParentAndCleanup(true);
    }
}

TEST_F(TouchTest, AHandlerAddedDuringADispatchIsAskedFromTheNextEvent) {
    Handler* adder = add("adder", -100, false, false);
    RefPtr<Handler> late(Handler::make("late", &journal, 0, true, true));
    adder->toAdd = late.get();
    driver.touchDown(Point(5, 5));
    EXPECT_EQ(journal, (Journal{"adder.began"}));
    EXPECT_TRUE(dispatcher->isRegistered(late.get()));
    driver.touchUp(Point(5, 5));
    driver.touchDown(Point(5, 5), 1);
    EXPECT_EQ(journal.back(), "late.began"); // at -10000, first and swallowing
    dispatcher->removeDelegate(late.get());
}

TEST_F(TouchTest, ALayerRegisteredAndFreedWithinOneDispatchIsNeverAsked) {
    struct Opener : Handler {
        void openAndClose() {
            auto* popup = new Handler(); // not in the pool: freed as soon as the scene lets go
            popup->init();
            popup->name = "popup";
            popup->journal = journal;
            popup->priority = -1000;
            popup->claims = popup->swallows = true;
            popup->setTouchEnabled(true);
            getParent()->addChild(popup); // registers when this dispatch ends
            popup->release();
            popup->removeFromParentAndCleanup(true); // and leaves at once
        }
        bool ccTouchBegan(Touch* t, Event* e) override {
            openAndClose();
            return Handler::ccTouchBegan(t, e);
        }
    };
    auto* opener = new Opener();
    opener->init();
    opener->name = "opener";
    opener->journal = &journal;
    opener->setTouchEnabled(true);
    opener->autorelease();
    scene->addChild(opener);
    driver.frame();
    driver.touchDown(Point(5, 5));
    driver.touchUp(Point(5, 5));
    driver.frame();
    driver.touchDown(Point(5, 5));
    EXPECT_EQ(journal, (Journal{"opener.began", "opener.began"}));
    EXPECT_EQ(dispatcher->targetedOrder().size(), 1u);
}

TEST_F(TouchTest, PriorityChangesAndRegisteringAgainTakeTheLastValues) {
    Handler* a = add("a", -128, false, false);
    Handler* b = add("b", -128, false, false);
    EXPECT_EQ(dispatcher->targetedOrder(), (std::vector<TouchDelegate*>{b, a}));
    dispatcher->setPriority(-201, a);
    EXPECT_EQ(dispatcher->targetedOrder(), (std::vector<TouchDelegate*>{a, b}));
    dispatcher->addTargetedDelegate(b, -300, true);
    int priority = 0;
    bool swallows = false;
    ASSERT_TRUE(dispatcher->findTargeted(b, &priority, &swallows));
    EXPECT_EQ(priority, -300);
    EXPECT_TRUE(swallows);
    EXPECT_EQ(dispatcher->targetedOrder().size(), 2u);
}

TEST_F(TouchTest, StandardHandlersGetBothFingersInOneSet) {
    Handler* map = Handler::make("map", &journal, 0, false, false);
    map->standard = true;
    scene->addChild(map);
    driver.twoFingers(TouchPhase::Began, Point(10, 10), Point(100, 100));
    driver.twoFingers(TouchPhase::Moved, Point(20, 10), Point(90, 100));
    EXPECT_EQ(journal, (Journal{"map.touchesBegan2", "map.touchesMoved2"}));
    EXPECT_EQ(dispatcher->activeTouchCount(), 2u);
    driver.twoFingers(TouchPhase::Ended, Point(20, 10), Point(90, 100));
    EXPECT_EQ(dispatcher->activeTouchCount(), 0u);
}

// A list (x 50 … 250, y 80 … 200) inside a strip that clips it (x 0 … 200, y 100 … 150): only the part inside both is
// shown. What the list holds (a handler that claims wherever it is asked, a standard handler) and the list's own drag
// are offered a finger only where it begins on that part, and one that began there goes on outside the views; the
// handler after them, outside the views, is asked of every finger.
TEST_F(TouchTest, WhatAListHoldsIsOfferedOnlyTheFingersThatBeginWhereEveryClippingViewShowsIt) {
    ScrollView* strip = ScrollView::create(Size(200, 50));
    strip->setPosition(Point(0, 100));
    strip->setTouchEnabled(false); // its drags would move the list
    scene->addChild(strip);
    ScrollView* list = ScrollView::create(Size(200, 120));
    list->setPosition(Point(50, -20)); // in the strip's container, which stands at the strip's origin
    strip->getContainer()->addChild(list);
    Handler* row = Handler::make("row", &journal, -200, true, false);
    list->getContainer()->addChild(row);
    Handler* map = Handler::make("map", &journal, 0, false, false);
    map->standard = true;
    list->getContainer()->addChild(map);
    add("after", -100, false, false);
    const struct {
        const char* what;
        Point at;
        bool shown;
    } cases[] = {
        {"inside both views", Point(100, 120), true},
        {"in the list, below the strip", Point(100, 90), false},
        {"in the list, above the strip", Point(100, 180), false},
        {"in the list, right of the strip", Point(225, 120), false},
        {"in the strip, left of the list", Point(25, 120), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        driver.touchDown(c.at);
        const Touch* touch = dispatcher->activeTouch(0);
        EXPECT_EQ(dispatcher->holdsTouch(row, touch), c.shown);
        EXPECT_EQ(dispatcher->holdsTouch(list, touch), c.shown) << "the list's drag";
        driver.touchMove(Point(c.at.x, 20)); // below both views
        driver.touchUp(Point(c.at.x, 20));
        EXPECT_EQ(journal, c.shown ? (Journal{"row.began", "after.began", "map.touchesBegan1", "row.moved",
                                              "map.touchesMoved1", "row.ended", "map.touchesEnded1"})
                                   : (Journal{"after.began"}));
        list->setContentOffset(Point(0, 0));
    }
    // Two fingers, one on the shown part: the standard handler follows that one alone.
    journal.clear();
    driver.twoFingers(TouchPhase::Began, Point(100, 120), Point(100, 90));
    driver.twoFingers(TouchPhase::Moved, Point(101, 120), Point(101, 90));
    driver.twoFingers(TouchPhase::Ended, Point(101, 120), Point(101, 90));
    EXPECT_EQ(journal, (Journal{"row.began", "after.began", "after.began", "map.touchesBegan1", "row.moved",
                                "map.touchesMoved1", "row.ended", "map.touchesEnded1"}));
}

// A handler that clips its own children is asked of fingers outside its clip: only its ancestors' clips count.
TEST_F(TouchTest, AClippingHandlerIsAskedOutsideItsOwnClip) {
    struct Clipping : Handler {
        std::optional<Rect> childrenClip() const override { return Rect(0, 0, 50, 50); }
    };
    auto* view = new Clipping();
    view->init();
    view->name = "view";
    view->journal = &journal;
    view->priority = -50;
    view->claims = true;
    view->setTouchEnabled(true);
    view->autorelease();
    scene->addChild(view);
    Handler* inside = Handler::make("inside", &journal, -60, false, false);
    view->addChild(inside);
    driver.tap(Point(100, 100));
    driver.tap(Point(10, 10));
    EXPECT_EQ(journal, (Journal{"view.began", "view.ended", "inside.began", "view.began", "view.ended"}));
}

TEST_F(TouchTest, TouchKeepsItsIdentityAndPositions) {
    struct Tracker : Layer {
        std::vector<Touch*> seen;
        Point previous;
        bool ccTouchBegan(Touch* t, Event*) override {
            seen.push_back(t);
            return true;
        }
        void ccTouchMoved(Touch* t, Event*) override {
            seen.push_back(t);
            previous = t->getPreviousLocation();
        }
        void registerWithTouchDispatcher() override {
            Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
        }
    };
    auto* tracker = new Tracker();
    tracker->init();
    tracker->setTouchEnabled(true);
    tracker->autorelease();
    scene->addChild(tracker);
    driver.touchDown(Point(10, 300));
    driver.frame(0.5);
    driver.touchMove(Point(30, 280));
    ASSERT_EQ(tracker->seen.size(), 2u);
    EXPECT_EQ(tracker->seen[0], tracker->seen[1]);
    EXPECT_EQ(tracker->previous, Point(10, 300));
    EXPECT_EQ(tracker->seen[1]->getLocationInView(), Point(30, 40));
    EXPECT_EQ(tracker->seen[1]->getDelta(), Point(20, -20));
    EXPECT_EQ(tracker->seen[1]->getTimestamp(), 500);
    driver.touchUp(Point(30, 280));
}

TEST_F(TouchTest, TheInjectorIgnoresRepeatedDownsUnknownFingersAndTooManyFingers) {
    Handler* h = add("h", 0, true, false);
    (void)h;
    driver.touchDown(Point(1, 1));
    driver.touchDown(Point(2, 2)); // the same finger again
    driver.touchMove(Point(3, 3), 7);
    driver.touchUp(Point(3, 3), 7);
    EXPECT_EQ(journal, (Journal{"h.began"}));
    for (int id = 1; id < 20; ++id)
        driver.touchDown(Point(1, 1), id);
    EXPECT_EQ(dispatcher->activeTouchCount(), TouchDispatcher::kMaxTouches);
}

TEST_F(TouchTest, ALayerRegistersOnEnterGoesOnExitAndRegistersAgainWhenReAdded) {
    RefPtr<Handler> h(Handler::make("h", &journal, -128, true, true));
    EXPECT_FALSE(dispatcher->isRegistered(h.get()));
    scene->addChild(h.get());
    EXPECT_TRUE(dispatcher->isRegistered(h.get()));
    h->removeFromParentAndCleanup(true);
    EXPECT_FALSE(dispatcher->isRegistered(h.get()));
    scene->addChild(h.get());
    EXPECT_TRUE(dispatcher->isRegistered(h.get()));
    h->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher->isRegistered(h.get()));
    h->setTouchEnabled(true);
    EXPECT_TRUE(dispatcher->isRegistered(h.get()));
}

TEST_F(TouchTest, ALayerWhoseRegistrationTurnsTouchOffStillLeavesOnExit) {
    struct Quiet : Handler {
        void registerWithTouchDispatcher() override {
            Handler::registerWithTouchDispatcher();
            setTouchEnabled(false); // the game's layers copy a flag of their own at this point
        }
    };
    RefPtr<Quiet> q(new Quiet());
    q->release();
    q->init();
    q->name = "q";
    q->journal = &journal;
    q->setTouchEnabled(true);
    scene->addChild(q.get());
    EXPECT_TRUE(dispatcher->isRegistered(q.get()));
    q->removeFromParentAndCleanup(true);
    EXPECT_FALSE(dispatcher->isRegistered(q.get()));
    EXPECT_EQ(q->retainCount(), 1u);
}

class MenuTest : public TouchTest {
protected:
    Screen* screen = nullptr;
    Menu* menu = nullptr;
    ProbeItem* item = nullptr;
    void SetUp() override {
        // A screen swallowing at -128 whose own menu, also at -128, registers later and is asked first.
        screen = new Screen();
        screen->init();
        screen->journal = &journal;
        screen->setTouchEnabled(true);
        screen->setTouchMode(TouchMode::OneByOne);
        screen->setTouchPriority(-128);
        screen->autorelease();
        item = ProbeItem::make(&journal, screen, 1, Point(100, 100)); // 80..120 × 90..110
        menu = Menu::create(item, nullptr);
        screen->addChild(menu);
        scene->addChild(screen);
    }
};

TEST_F(MenuTest, TheChildMenuTakesTapsOnItsItemsBeforeItsSwallowingLayer) {
    EXPECT_EQ(dispatcher->targetedOrder(), (std::vector<TouchDelegate*>{menu, screen}));
    driver.tap(Point(100, 100));
    EXPECT_EQ(journal, (Journal{"selected1", "unselected1", "pressed1"}));
    journal.clear();
    driver.tap(Point(300, 300)); // no item: the layer claims and swallows
    EXPECT_EQ(journal, (Journal{"screen.began"}));
    EXPECT_EQ(menu->getPosition(), Point(0, 0));
}

TEST_F(MenuTest, MovingOffTheItemUnselectsItAndReleasingThereDoesNotPress) {
    driver.touchDown(Point(100, 100));
    driver.touchMove(Point(200, 200));
    driver.touchUp(Point(200, 200));
    EXPECT_EQ(journal, (Journal{"selected1", "unselected1"}));
    journal.clear();
    driver.touchDown(Point(100, 100));
    driver.touchCancel();
    EXPECT_EQ(journal, (Journal{"selected1", "unselected1"}));
}

// A finger that went down on the shown part of an item its view cuts off (the view's top edge at y 200, the item
// spanning 190 … 210) and slides onto the hidden part of that same item unselects it, and lifting there presses
// nothing; slid back onto the shown part it selects it again and lifting presses it.
TEST_F(MenuTest, AFingerSlidOntoTheCutOffPartOfItsItemPressesNothing) {
    ScrollView* view = ScrollView::create(Size(300, 100));
    view->setPosition(Point(0, 100));
    view->setTouchEnabled(false); // it clips, and no drag moves the item under the finger
    ProbeItem* row = ProbeItem::make(&journal, screen, 2, Point(100, 100));
    view->getContainer()->addChild(Menu::create(row, nullptr));
    screen->addChild(view);
    driver.touchDown(Point(100, 195));
    driver.touchMove(Point(100, 205));
    driver.touchUp(Point(100, 205));
    EXPECT_EQ(journal, (Journal{"selected2", "unselected2"}));
    journal.clear();
    driver.touchDown(Point(100, 195));
    driver.touchMove(Point(100, 205));
    driver.touchMove(Point(100, 196));
    driver.touchUp(Point(100, 196));
    EXPECT_EQ(journal, (Journal{"selected2", "unselected2", "selected2", "unselected2", "pressed2"}));
}

TEST_F(MenuTest, DisabledItemsAndHiddenAncestorsTakeNoTouch) {
    item->setEnabled(false);
    driver.tap(Point(100, 100));
    item->setEnabled(true);
    screen->setVisible(false);
    driver.tap(Point(100, 100));
    EXPECT_EQ(journal, (Journal{"screen.began", "screen.began"})); // the dispatcher does not test visibility
    screen->setVisible(true);
    driver.tap(Point(100, 100));
    EXPECT_EQ(journal.back(), "pressed1");
}

TEST_F(MenuTest, ACallbackMayCloseTheWholeScreen) {
    struct Closer : Layer {
        void close(Object*) { removeFromParentAndCleanup(true); }
    };
    auto* closer = new Closer();
    closer->init();
    closer->autorelease();
    Node* image = Node::create();
    image->setContentSize(Size(40, 20));
    auto* button = MenuItemSprite::create(image, nullptr, closer, menuSelector(&Closer::close));
    button->setPosition(300, 50);
    closer->addChild(Menu::create(button, nullptr));
    scene->addChild(closer);
    driver.frame();
    const unsigned int before = scene->getChildrenCount();
    driver.tap(Point(300, 50)); // the screen, its menu and the item are freed from inside the menu's callback
    EXPECT_EQ(scene->getChildrenCount(), before - 1);
    driver.frame();
}

TEST_F(MenuTest, HandlerPriorityCanChangeWhileRegistered) {
    menu->setHandlerPriority(-201);
    int priority = 0;
    ASSERT_TRUE(dispatcher->findTargeted(menu, &priority, nullptr));
    EXPECT_EQ(priority, -201);
}

TEST_F(MenuTest, SpriteItemShowsTheImageOfItsState) {
    Node* normal = Node::create();
    normal->setContentSize(Size(30, 30));
    Node* pressed = Node::create();
    Node* disabled = Node::create();
    auto* sprite = MenuItemSprite::create(normal, pressed, disabled, screen, menuSelector(&Screen::pressed));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    sprite->selected();
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    sprite->unselected();
    sprite->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    sprite->activate(); // disabled: no call
    EXPECT_TRUE(journal.empty());
    sprite->setOpacity(100);
    EXPECT_EQ(normal->getOpacity(), 100);
}

} // namespace
