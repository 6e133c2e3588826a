/*
 * Drives fake fingers through the touch dispatcher and compares the order of callbacks, written to
 * a shared journal, with the expected one. Targeted handlers are asked one by one and may claim a
 * finger; standard handlers then get the fingers as a set. The tests cover taking a touch over
 * from its other holders, claiming outside a began, and what an opening window does to fingers
 * already down. The last ones check that a layer's own visit runs each frame and what the shared
 * GL state records of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/GLState.h"
#include "Engine/Layer.h"
#include "Engine/Scene.h"
#include "Engine/Set.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

using Journal = std::vector<std::string>;

// A targeted handler that claims every touch and writes its callbacks (with the touch's time) into a journal.
struct Holder : Layer {
    std::string name;
    Journal* journal = nullptr;
    // Priority and swallowing are read at registration, so make() sets both before the layer can
    // enter a scene. Changing the fields later does not move a live registration.
    int priority = 0;
    bool swallows = false;

    static Holder* make(const std::string& name, Journal* journal, int priority, bool swallows) {
        auto* h = new Holder();
        h->init();
        h->name = name;
        h->journal = journal;
        h->priority = priority;
        h->swallows = swallows;
        h->setTouchEnabled(true);
        h->autorelease();
        return h;
    }
    void registerWithTouchDispatcher() override {
        Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, priority, swallows);
    }
    // An entry reads like "button.began@250": the handler's name, the phase, and the touch's time
    // in milliseconds.
    void note(const std::string& what, Touch* t) {
        journal->push_back(name + "." + what + "@" + std::to_string(t->getTimestamp()));
    }
    bool ccTouchBegan(Touch* t, Event*) override {
        note("began", t);
        return true;
    }
    void ccTouchMoved(Touch* t, Event*) override { note("moved", t); }
    void ccTouchEnded(Touch* t, Event*) override { note("ended", t); }
    void ccTouchCancelled(Touch* t, Event*) override { note("cancelled", t); }
};

// A page layer that takes the touch over once it has moved: cancels it for everyone, then claims it back,
// ignoring its own cancel meanwhile.
struct Stealer : Holder {
    // True only while cancelTouches() runs. The cancels are delivered inside that call, so the
    // flag is enough to tell the layer's own cancel from one that comes from elsewhere.
    bool stealing = false;
    // Limits the takeover to the first move; later moves are only written down.
    bool stolen = false;
    TouchDispatcher::ClaimResult firstClaim{};
    TouchDispatcher::ClaimResult secondClaim{};

    static Stealer* make(Journal* journal, int priority) {
        auto* s = new Stealer();
        s->init();
        s->name = "pages";
        s->journal = journal;
        s->priority = priority;
        s->setTouchEnabled(true);
        s->autorelease();
        return s;
    }
    // The move is noted before the takeover, so it stands in the journal ahead of the cancels it
    // causes.
    void ccTouchMoved(Touch* t, Event* e) override {
        Holder::ccTouchMoved(t, e);
        if (stolen) return;
        stolen = true;
        TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();
        RefPtr<Set> set(Set::create());
        set->addObject(t);
        stealing = true;
        dispatcher->cancelTouches(set.get());
        stealing = false;
        // The cancel has also taken the touch from this layer, so it must claim it again to get
        // the later phases. The claim therefore has to come after cancelTouches(), or it would be
        // cancelled with the others.
        firstClaim = dispatcher->claimTouch(this, t);
        // A repeated claim changes nothing and is answered with AlreadyClaimed.
        secondClaim = dispatcher->claimTouch(this, t);
    }
    void ccTouchCancelled(Touch* t, Event* e) override {
        if (stealing) {
            journal->push_back("pages.ignoredCancel");
            return;
        }
        Holder::ccTouchCancelled(t, e);
    }
};

struct MapLayer : Layer {
    Journal* journal = nullptr;
    // One entry for each move callback: the distance between two fingers, or -1 when the set holds
    // fewer than two.
    std::vector<float> pinch;
    void registerWithTouchDispatcher() override {
        Director::shared()->getTouchDispatcher()->addStandardDelegate(this, 0);
    }
    // The order of the two touches in the set does not matter, since the distance is the same both
    // ways. The count is tested first because the iterator is read twice.
    static float spread(Set* touches) {
        if (touches->count() < 2) return -1;
        auto it = touches->begin();
        auto* a = static_cast<Touch*>(*it++);
        auto* b = static_cast<Touch*>(*it);
        return a->getLocation().distance(b->getLocation());
    }
    void ccTouchesBegan(Set* t, Event*) override { journal->push_back("map.began" + std::to_string(t->count())); }
    void ccTouchesMoved(Set* t, Event*) override {
        journal->push_back("map.moved" + std::to_string(t->count()));
        pinch.push_back(spread(t));
    }
    void ccTouchesEnded(Set* t, Event*) override { journal->push_back("map.ended" + std::to_string(t->count())); }
    void ccTouchesCancelled(Set* t, Event*) override {
        journal->push_back("map.cancelled" + std::to_string(t->count()));
    }
};

class TouchClaimTest : public ::testing::Test {
protected:
    // Declared before the driver so that it is destroyed after it: handlers write through a raw
    // pointer to this journal. The scene and the dispatcher in turn need the driver to be built
    // before them.
    Journal journal;
    EngineDriver driver;
    Scene* scene = driver.runScene();
    TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();

    MapLayer* addMap() {
        auto* map = new MapLayer();
        map->init();
        map->journal = &journal;
        map->setTouchEnabled(true);
        map->autorelease();
        scene->addChild(map);
        return map;
    }
};

TEST_F(TouchClaimTest, CancelAndStealGivesEveryHolderItsCancelAndLeavesTheTouchWithTheStealer) {
    addMap();
    Stealer* pages = Stealer::make(&journal, -128);
    scene->addChild(pages);
    Holder* button = Holder::make("button", &journal, -128, false); // registered later: asked first
    scene->addChild(button);

    // The clock moves only with frames, so 0.25 s gives the stamp 250, and both moves below, with
    // no frame between them, carry 500.
    driver.frame(0.25);
    driver.touchDown(Point(10, 10)); // at 250 ms
    driver.frame(0.25);
    driver.touchMove(Point(40, 10)); // at 500 ms: the page layer steals
    driver.touchMove(Point(60, 10));
    driver.frame(0.25);
    driver.touchUp(Point(60, 10)); // at 750 ms
    // The map gets a cancel in place of the first move, because the takeover happens while the
    // targeted handlers are being served, before the standard ones. The second move and the end
    // reach only the page layer.
    EXPECT_EQ(journal, (Journal{"button.began@250", "pages.began@250", "map.began1", "button.moved@500",
                                "pages.moved@500", "button.cancelled@500", "pages.ignoredCancel", "map.cancelled1",
                                "pages.moved@500", "pages.ended@750"}));
    EXPECT_EQ(pages->firstClaim, TouchDispatcher::ClaimResult::Claimed);
    EXPECT_EQ(pages->secondClaim, TouchDispatcher::ClaimResult::AlreadyClaimed);
    EXPECT_EQ(dispatcher->activeTouchCount(), 0u);
}

TEST_F(TouchClaimTest, ClaimingNeedsARegisteredHandlerAndAFingerThatIsDown) {
    Holder* a = Holder::make("a", &journal, -10, false);
    scene->addChild(a);
    // Never added to the scene, so it never enters and never registers, although its touch is
    // enabled.
    Holder* unregistered = Holder::make("b", &journal, -5, false);
    driver.touchDown(Point(5, 5));
    Touch* touch = const_cast<Touch*>(dispatcher->activeTouch(0));
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(dispatcher->holdsTouch(a, touch));
    EXPECT_EQ(dispatcher->claimTouch(unregistered, touch), TouchDispatcher::ClaimResult::NotRegistered);
    // Keeps the touch object alive past the lift, so that the pointer can still be passed to the
    // dispatcher below.
    RefPtr<Touch> kept(touch);
    driver.touchUp(Point(5, 5));
    EXPECT_FALSE(dispatcher->holdsTouch(a, touch));
    EXPECT_EQ(dispatcher->claimTouch(a, touch), TouchDispatcher::ClaimResult::NotDown);
}

// Claiming does not depend on the answer to began: this handler refuses, claims the finger from
// outside a callback, and then gets its move and its end.
TEST_F(TouchClaimTest, AClaimedTouchReachesAHandlerThatRefusedItsBegan) {
    struct Refuser : Holder {
        bool ccTouchBegan(Touch* t, Event* e) override {
            Holder::ccTouchBegan(t, e);
            return false;
        }
    };
    auto* late = new Refuser();
    late->init();
    late->name = "late";
    late->journal = &journal;
    late->priority = -1;
    late->setTouchEnabled(true);
    late->autorelease();
    scene->addChild(late);
    driver.touchDown(Point(5, 5));
    EXPECT_EQ(dispatcher->claimTouch(late, const_cast<Touch*>(dispatcher->activeTouch(0))),
              TouchDispatcher::ClaimResult::Claimed);
    driver.touchMove(Point(9, 5));
    driver.touchUp(Point(9, 5));
    EXPECT_EQ(journal, (Journal{"late.began@0", "late.moved@0", "late.ended@0"}));
}

TEST_F(TouchClaimTest, TwoFingersPinchOnAStandardHandler) {
    MapLayer* map = addMap();
    driver.twoFingers(TouchPhase::Began, Point(100, 100), Point(200, 100));
    driver.twoFingers(TouchPhase::Moved, Point(80, 100), Point(220, 100));
    driver.touchMove(Point(60, 100), 0); // one finger of the two moves
    driver.twoFingers(TouchPhase::Ended, Point(60, 100), Point(220, 100));
    EXPECT_EQ(journal, (Journal{"map.began2", "map.moved2", "map.moved1", "map.ended2"}));
    // The first move puts the fingers at x 80 and 220, 140 apart. The second carries only the
    // finger that moved, so there is no distance and -1 is recorded.
    EXPECT_EQ(map->pinch, (std::vector<float>{140, -1}));
}

// The cover count these tests give the dispatcher: a window "opens" when it goes up.
unsigned long long g_opened = 0;
// A plain function, so that its address can be handed to setCoverCount(). The count is never set
// back between rows; an opening is a rise over the earlier value.
unsigned long long openedCount() {
    return g_opened;
}

// A registered targeted handler that claims nothing: what an opening window registers.
struct Quiet : Layer {
    void registerWithTouchDispatcher() override {
        // At -300 it is asked before the watcher at -200. It registers as swallowing but refuses
        // each began, so it hides no finger from the handlers after it.
        Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -300, true);
    }
    bool ccTouchBegan(Touch*, Event*) override { return false; }
    static Quiet* make() {
        auto* q = new Quiet();
        q->init();
        q->setTouchEnabled(true);
        q->autorelease();
        return q;
    }
};

// A swallowing button on the right of the window whose tap opens a window from its end, as a menu callback does.
struct OpenerButton : Holder {
    // A raw pointer that takes no reference of its own: the window must still be alive when the
    // tap ends and it is added to the scene.
    Layer* window = nullptr;
    static OpenerButton* make(Journal* journal) {
        auto* b = new OpenerButton();
        b->init();
        b->name = "button";
        b->journal = journal;
        b->priority = -400;
        b->swallows = true;
        b->setTouchEnabled(true);
        b->autorelease();
        return b;
    }
    // The position is tested first, so a finger at x 400 or less is refused without a journal
    // entry. That lets the button stay in the scene while the row's other fingers go down at x
    // 100.
    bool ccTouchBegan(Touch* t, Event* e) override { return t->getLocation().x > 400 && Holder::ccTouchBegan(t, e); }
    void ccTouchEnded(Touch* t, Event* e) override {
        Holder::ccTouchEnded(t, e);
        // The count goes up before the window is added, so that the registration that follows
        // already finds it raised.
        ++g_opened;
        getParent()->addChild(window); // registers when this dispatch ends
    }
};

// When a window opens (the cover count goes up), the fingers the standard handlers hold end for them with one
// cancel, at once when the window registers (from outside a dispatch, or at the end of the dispatch whose callback
// opened it) or else at the finger's next phase in place of that phase; they see nothing more of those fingers,
// which the targeted handler that claimed them keeps. A finger put down afterwards reaches them as before. Where
// nothing opens (a handler registers, the count stays) the drag goes on.
TEST_F(TouchClaimTest, AWindowThatOpensEndsTheFingersTheStandardHandlersHold) {
    enum How { Answer, AnotherFingersTap, NoRegistration, NoRegistrationAndLifted, Pinch, Nothing };
    // The watcher comes first in each phase because targeted handlers are served before standard
    // ones; it does not swallow, so the map sees the finger too.
    const Journal downAndMove{"watcher.began@0", "map.began1", "watcher.moved@0", "map.moved1"};
    // The old finger's move and end go to the watcher alone; the new finger's tap reaches both
    // again.
    const Journal later{"watcher.moved@0", "watcher.ended@0", "watcher.began@0",
                        "map.began1",      "watcher.ended@0", "map.ended1"};
    const struct {
        const char* what;
        How how;
        Journal opening; // from the opening to the finger's lift, then the next finger's tap
        Journal after;
    } rows[] = {
        {"an answer opens a window", Answer, {"map.cancelled1"}, later},
        {"another finger's tap opens a window",
         AnotherFingersTap,
         {"button.began@0", "button.ended@0", "map.cancelled1"},
         later},
        {"a window shows again without registering", NoRegistration, {"watcher.moved@0", "map.cancelled1"}, later},
        {"a window shows again and the finger lifts",
         NoRegistrationAndLifted,
         {"watcher.ended@0", "map.cancelled1"},
         {"watcher.began@0", "map.began1", "watcher.ended@0", "map.ended1"}},
        {"an answer opens a window over a pinch",
         Pinch,
         {"map.cancelled2"},
         {"watcher.moved@0", "watcher.moved@0", "watcher.ended@0", "watcher.ended@0", "watcher.began@0", "map.began1",
          "watcher.ended@0", "map.ended1"}},
        {"nothing opens",
         Nothing,
         {},
         {"watcher.moved@0", "map.moved1", "watcher.ended@0", "map.ended1", "watcher.began@0", "map.began1",
          "watcher.ended@0", "map.ended1"}},
    };
    // The dispatcher is shared, so its former count function is put back at the end. The loop uses
    // only EXPECT checks, which do not leave the test on a failure, so the restoring line is still
    // reached.
    const TouchDispatcher::CoverCount kept = dispatcher->coverCount();
    dispatcher->setCoverCount(&openedCount);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        journal.clear();
        addMap();
        scene->addChild(Holder::make("watcher", &journal, -200, false)); // claims without swallowing
        const bool pinch = row.how == Pinch;
        const Point a(100, 100), b(200, 100);
        if (pinch) {
            driver.twoFingers(TouchPhase::Began, a, b);
            driver.twoFingers(TouchPhase::Moved, a + Point(10, 0), b + Point(20, 0));
            EXPECT_EQ(journal, (Journal{"watcher.began@0", "watcher.began@0", "map.began2", "watcher.moved@0",
                                        "watcher.moved@0", "map.moved2"}));
        } else {
            driver.touchDown(a);
            driver.touchMove(a + Point(10, 0));
            EXPECT_EQ(journal, downAndMove);
        }
        journal.clear();

        bool lifted = false;
        switch (row.how) {
        case Answer:
        case Pinch:
            // Raised before the layer enters and registers. No dispatch is running here, so the
            // map's cancel arrives inside addChild(); with two fingers down it is one callback
            // with a set of 2.
            ++g_opened;
            scene->addChild(Quiet::make());
            break;
        case AnotherFingersTap: {
            OpenerButton* button = OpenerButton::make(&journal);
            button->window = Quiet::make();
            scene->addChild(button);
            // Finger 1 taps while finger 0 stays down. The button swallows it, so neither the
            // watcher nor the map has an entry for this tap.
            driver.tap(Point(450, 100), 1);
            break;
        }
        case NoRegistration:
            ++g_opened;
            // Nothing registers, so the rise is noticed only at this move: the watcher, which
            // claimed the finger, gets the move and the map a cancel in its place.
            driver.touchMove(a + Point(20, 0));
            break;
        case NoRegistrationAndLifted:
            ++g_opened;
            driver.touchUp(a + Point(20, 0));
            lifted = true;
            break;
        case Nothing:
            // The same registration as in the first row but with the count unchanged, which shows
            // that registering alone cancels nothing.
            scene->addChild(Quiet::make());
            break;
        }
        EXPECT_EQ(journal, row.opening);
        journal.clear();

        if (pinch) {
            driver.twoFingers(TouchPhase::Moved, a + Point(30, 0), b + Point(40, 0));
            driver.twoFingers(TouchPhase::Ended, a + Point(30, 0), b + Point(40, 0));
        } else if (!lifted) {
            driver.touchMove(a + Point(30, 0));
            driver.touchUp(a + Point(30, 0));
        }
        driver.tap(a, 2);
        EXPECT_EQ(journal, row.after);
        EXPECT_EQ(dispatcher->activeTouchCount(), 0u);
        // Each row starts with an empty scene; handlers left over from the row before would write
        // into the next journal.
        scene->removeAllChildrenWithCleanup(true);
    }
    dispatcher->setCoverCount(kept);
}

TEST_F(TouchClaimTest, ALayersTouchPriorityMovesItsLiveRegistration) {
    struct Prioritised : Layer {
        bool ccTouchBegan(Touch*, Event*) override { return false; }
    };
    auto* layer = new Prioritised();
    layer->init();
    // One-by-one mode makes the layer register as a targeted handler, which findTargeted() needs
    // to find it.
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    layer->autorelease();
    scene->addChild(layer);
    int priority = 0;
    ASSERT_TRUE(dispatcher->findTargeted(layer, &priority, nullptr));
    EXPECT_EQ(priority, 0);
    // Takes effect on the existing registration, without the layer leaving the scene or turning
    // touch off and on.
    layer->setTouchPriority(-201);
    ASSERT_TRUE(dispatcher->findTargeted(layer, &priority, nullptr));
    EXPECT_EQ(priority, -201);
}

// A layer whose visit() wraps its children in a scissor of its own, as the paged layers do, then draws dots.
struct ClippedLayer : Layer {
    int visits = 0;
    // Replaces the inherited visit entirely and does not test visibility, so a hidden layer still
    // counts a visit and draws.
    void visit() override {
        ++visits;
        GLState* gl = GLState::shared();
        gl->enableScissorInPixels(Rect(getPositionX() * 2, getPositionY() * 2, 200, 100));
        visitChildren();
        // The scissor goes off before the dots are drawn, so it clips the children and not the
        // dots.
        gl->disableScissor();
        // The state is shared with whatever draws next. Blending is switched off again only if it
        // was off before, and the point size goes back to 1.
        const bool blending = gl->isBlendEnabled();
        gl->setBlendEnabled(true);
        gl->setBlendFunc(BlendFunc{770, 771});
        gl->setPointSize(6);
        gl->drawPoints({Point(10, 10), Point(26, 10)}, Color4B(150, 150, 150, 255));
        gl->setPointSize(1);
        if (!blending) gl->setBlendEnabled(false);
    }
};

TEST_F(TouchClaimTest, VisitOverridesRunEveryFrameAndTheStateRecordKeepsWhatTheySet) {
    auto* layer = new ClippedLayer();
    layer->init();
    layer->setPosition(Point(20, 30));
    layer->autorelease();
    scene->addChild(layer);
    GLState* gl = GLState::shared();
    // Starts with blending off, so that the check after the frames proves the layer restored it.
    gl->setBlendEnabled(false);
    driver.frames(3);
    EXPECT_EQ(layer->visits, 3);
    // One scissor entry per frame. The layer at (20, 30) passes (40, 60, 200, 100) in pixels, and
    // the record holds half of each, (20, 30, 100, 50).
    const auto rects = gl->entries(GLState::Op::ScissorOn);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].rect, Rect(20, 30, 100, 50)); // pixels over the content scale
    // The last rectangle can still be read after the scissor has been disabled.
    EXPECT_EQ(gl->getScissorRectInPixels(), Rect(40, 60, 200, 100));
    const auto points = gl->entries(GLState::Op::Points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].size, 6);
    EXPECT_EQ(points[0].points.size(), 2u);
    EXPECT_TRUE(points[0].color == Color4B(150, 150, 150, 255));
    EXPECT_FALSE(gl->isScissorEnabled());
    EXPECT_FALSE(gl->isBlendEnabled());
    EXPECT_EQ(gl->getPointSize(), 1);

    layer->setVisible(false); // the scene still visits it; the override decides
    driver.frame();
    EXPECT_EQ(layer->visits, 4);
}

TEST(GLStateJournalTest, TheJournalIsBoundedAndResetClearsIt) {
    GLState* gl = GLState::shared();
    // The state object is shared by the tests, so entries from earlier ones are cleared first.
    gl->reset();
    for (std::size_t i = 0; i < GLState::kJournalLimit + 10; ++i)
        gl->setPointSize(static_cast<float>(i));
    EXPECT_LE(gl->journal().size(), GLState::kJournalLimit);
    // The newest entries are the ones kept: the last loop value is the limit plus 9. A journal
    // that simply stopped when full would end with an earlier value.
    EXPECT_EQ(gl->journal().back().size, static_cast<float>(GLState::kJournalLimit + 9));
    // Turned on so that the check after the reset shows that reset() disables the scissor and does
    // not merely empty the journal.
    gl->enableScissor(Rect(1, 2, 3, 4));
    gl->reset();
    EXPECT_TRUE(gl->journal().empty());
    EXPECT_FALSE(gl->isScissorEnabled());
    EXPECT_EQ(gl->getPointSize(), 1);
}

} // namespace
