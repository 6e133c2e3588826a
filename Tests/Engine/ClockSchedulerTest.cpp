/*
 * Steps a manually driven clock through frames of known length and checks when scheduled callbacks
 * run and which dt they get. The Ticker node notes its own ticks; the SchedulerTest fixture
 * supplies a driver and a running scene to put it in. A timer gathers frame time until its
 * interval is reached, fires at most once in a frame, and waits while its node or the director is
 * paused. The two ClockTest cases use the shared clock alone and reset it first, since its time
 * carries over between tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

// Records every tick of its selectors with the clock time and the dt it was given.
struct Ticker : Node {
    struct Tick {
        double at;
        float dt;
    };
    std::vector<Tick> ticks;
    std::vector<Tick> others;
    std::vector<float> updates;
    // Points to a list that several tickers may share, so that the order of their callbacks can be
    // compared. Null means that nothing is noted.
    std::vector<std::string>* order = nullptr;
    std::string name;
    // Number of ticks after which the ticker unschedules itself; a negative value means it never
    // does.
    int stopAfter = -1;
    // A counter outside the node, which can still be read once the node has been freed.
    int* calls = nullptr;

    // The new ticker belongs to the autorelease pool. A scene or an explicit retain must hold it
    // before the pool drains at a frame's end, or the pointer dangles.
    static Ticker* make(const std::string& name = "") {
        auto* t = new Ticker();
        t->name = name;
        t->autorelease();
        return t;
    }
    void tick(float dt) {
        ticks.push_back({Clock::shared().now(), dt});
        if (calls) ++*calls;
        if (order) order->push_back(name);
        // The tick has already been stored at this point, so with stopAfter = 2 the second call is
        // the one that unschedules.
        if (stopAfter >= 0 && static_cast<int>(ticks.size()) >= stopAfter) unschedule(scheduleSelector(&Ticker::tick));
    }
    void other(float dt) { others.push_back({Clock::shared().now(), dt}); }
    void update(float dt) override {
        updates.push_back(dt);
        if (order) order->push_back(name + ".update");
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    // Declared before the scene because members are initialised in declaration order and
    // runScene() needs the driver.
    EngineDriver driver;
    Scene* scene = driver.runScene();
};

TEST(ClockTest, ManualClockMovesOnlyWhenAdvancedAndCarriesTheCalendar) {
    Clock& clock = Clock::shared();
    clock.reset();
    clock.setCalendarSeconds(1000000);
    EXPECT_EQ(clock.now(), 0);
    clock.advance(0.5);
    clock.advance(-3); // ignored
    EXPECT_DOUBLE_EQ(clock.now(), 0.5);
    EXPECT_DOUBLE_EQ(clock.calendarSeconds(), 1000000.5);
    // time() gives whole seconds and drops the fraction: 1000000.5 reads as 1000000, and another
    // half second makes it 1000001.
    EXPECT_EQ(clock.time(), 1000000);
    clock.advance(0.5);
    EXPECT_EQ(clock.time(), 1000001);
}

TEST(ClockTest, SwitchingToTheWallClockNeverGoesBack) {
    Clock& clock = Clock::shared();
    clock.reset();
    clock.advance(100);
    clock.useWallClock(true);
    EXPECT_GE(clock.now(), 100);
    clock.advance(50); // no effect on the wall clock
    // Had the advance by 50 counted, now() would be at least 150. The bound of 149 leaves 49
    // seconds for real time to pass during the test.
    EXPECT_LT(clock.now(), 149);
    clock.useWallClock(false);
    EXPECT_GE(clock.now(), 100);
    clock.reset();
    EXPECT_FALSE(clock.isWallClock());
}

TEST_F(SchedulerTest, HalfSecondSelectorFiresOncePerHalfSecondAndAtMostOncePerFrame) {
    Ticker* t = Ticker::make();
    scene->addChild(t);
    t->schedule(scheduleSelector(&Ticker::tick), 0.5f);
    driver.runFor(1.0, 0.1); // frames at 0.1 … 1.0
    ASSERT_EQ(t->ticks.size(), 2u);
    EXPECT_NEAR(t->ticks[0].at, 0.5, 1e-9);
    EXPECT_NEAR(t->ticks[1].at, 1.0, 1e-9);
    // The dt is the time gathered since the last tick, here five frames of 0.1, not the length of
    // the last frame.
    EXPECT_NEAR(t->ticks[0].dt, 0.5f, 1e-5);
    // A long frame gives one tick, not four, and no catch-up afterwards.
    driver.frame(2.0);
    EXPECT_EQ(t->ticks.size(), 3u);
    EXPECT_NEAR(t->ticks[2].dt, 2.0f, 1e-5);
    // The long frame left nothing over: the count restarts at 0, so 0.25 is too early and the
    // second 0.25 completes the next half second.
    driver.frame(0.25);
    EXPECT_EQ(t->ticks.size(), 3u);
    driver.frame(0.25);
    EXPECT_EQ(t->ticks.size(), 4u);
}

TEST_F(SchedulerTest, FramesOfAThirtiethReachTheIntervalDespiteFloatSums) {
    Ticker* t = Ticker::make();
    scene->addChild(t);
    t->schedule(scheduleSelector(&Ticker::tick), 1.0f / 15);
    // Thirty frames make one second, and an interval of 1/15 is due at every second frame, hence
    // 15 ticks. If a sum a hair below the interval did not count as reached, ticks would slip to
    // the next frame and fewer would fit.
    driver.frames(30, 1.0 / 30);
    EXPECT_EQ(t->ticks.size(), 15u);
}

TEST_F(SchedulerTest, IntervalZeroRunsEveryFrameAndUpdateGetsTheFrameDt) {
    Ticker* t = Ticker::make();
    scene->addChild(t);
    // Without an interval the selector runs in each frame. It is a separate entry from
    // scheduleUpdate(), so unscheduling the update later leaves this one in place.
    t->schedule(scheduleSelector(&Ticker::tick));
    t->scheduleUpdate();
    driver.frame(0.1);
    driver.frame(0.2);
    EXPECT_EQ(t->ticks.size(), 2u);
    ASSERT_EQ(t->updates.size(), 2u);
    EXPECT_FLOAT_EQ(t->updates[1], 0.2f);
    t->unscheduleUpdate();
    driver.frame(0.1);
    EXPECT_EQ(t->updates.size(), 2u);
}

TEST_F(SchedulerTest, OnceAfterADelayThenGone) {
    Ticker* t = Ticker::make();
    scene->addChild(t);
    t->scheduleOnce(scheduleSelector(&Ticker::tick), 1.0f);
    // Twelve frames of 0.25: the fourth reaches the delay of 1.0, and the eight that follow must
    // not fire it again.
    driver.runFor(3.0, 0.25);
    ASSERT_EQ(t->ticks.size(), 1u);
    EXPECT_NEAR(t->ticks[0].at, 1.0, 1e-9);
    EXPECT_FALSE(t->isScheduled(scheduleSelector(&Ticker::tick)));
}

TEST_F(SchedulerTest, UnscheduleFromInsideItsOwnCallback) {
    Ticker* t = Ticker::make();
    t->stopAfter = 2;
    scene->addChild(t);
    t->schedule(scheduleSelector(&Ticker::tick), 0.1f);
    // Ten frames would give a repeating 0.1 timer many more ticks; the second tick removes the
    // entry while the scheduler is still calling it.
    driver.frames(10, 0.1);
    EXPECT_EQ(t->ticks.size(), 2u);
}

TEST_F(SchedulerTest, SchedulingAgainOnlyChangesTheInterval) {
    Ticker* t = Ticker::make();
    scene->addChild(t);
    t->schedule(scheduleSelector(&Ticker::tick), 1.0f);
    driver.frame(0.6);
    t->schedule(scheduleSelector(&Ticker::tick), 0.8f); // elapsed 0.6 is kept
    // 0.6 + 0.2 reaches the new interval of 0.8. Had scheduling again restarted the count, only
    // 0.2 would have passed and no tick would come.
    driver.frame(0.2);
    ASSERT_EQ(t->ticks.size(), 1u);
    EXPECT_NEAR(t->ticks[0].at, 0.8, 1e-9);
    EXPECT_EQ(Director::shared()->getScheduler()->entryCount(), 1u);
}

TEST_F(SchedulerTest, TimersDueInOneFrameRunInSchedulingOrderAfterUpdates) {
    std::vector<std::string> order;
    Ticker* b = Ticker::make("b");
    Ticker* a = Ticker::make("a");
    // The order b, a differs from the alphabetical one, and b also gets the longer interval, so
    // neither names nor intervals can produce the expected result by chance.
    for (Ticker* t : {b, a}) {
        t->order = &order;
        scene->addChild(t);
    }
    b->schedule(scheduleSelector(&Ticker::tick), 0.5f);
    a->schedule(scheduleSelector(&Ticker::tick), 0.2f);
    a->scheduleUpdate();
    // One frame of 0.5 makes both timers due. The update of a runs first although it was scheduled
    // last; then b fires before a, as they were scheduled, though the 0.2 timer was due earlier in
    // time.
    driver.frame(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"a.update", "b", "a"}));
}

TEST_F(SchedulerTest, NodeSchedulesWaitWhileNotRunningWithoutCatchUp) {
    Ticker* t = Ticker::make();
    // No scene holds the node yet and frames drain the autorelease pool, so the test needs a
    // reference of its own, given back at the end.
    t->retain();
    t->schedule(scheduleSelector(&Ticker::tick), 0.5f); // not in a scene yet
    // Two seconds pass while the node is outside the scene. They are not counted: after it is
    // added, a single frame of 0.5 gives one tick, not five.
    driver.frames(4, 0.5);
    EXPECT_TRUE(t->ticks.empty());
    scene->addChild(t);
    driver.frame(0.5);
    EXPECT_EQ(t->ticks.size(), 1u);
    t->removeFromParentAndCleanup(false); // paused, still scheduled
    driver.frames(4, 0.5);
    EXPECT_EQ(t->ticks.size(), 1u);
    scene->addChild(t);
    driver.frame(0.5);
    EXPECT_EQ(t->ticks.size(), 2u);
    t->release();
}

TEST_F(SchedulerTest, GlobalScheduleOfAnObjectOutsideAnySceneRuns) {
    Ticker* t = Ticker::make();
    t->retain();
    // Going to the scheduler directly avoids the node's own schedule(), which waits until the node
    // is running. This node never enters a scene and still ticks.
    Director::shared()->getScheduler()->scheduleSelector(scheduleSelector(&Ticker::tick), t, 1.0f / 15, false);
    driver.frames(2, 1.0 / 15);
    EXPECT_EQ(t->ticks.size(), 2u);
    // The entry is removed before the last reference goes, so the scheduler is not left with a
    // target that has been freed.
    Director::shared()->getScheduler()->unscheduleAllForTarget(t);
    t->release();
}

TEST_F(SchedulerTest, PausedDirectorStopsTimersAndResumesWithoutCatchUp) {
    Ticker* t = Ticker::make();
    scene->addChild(t);
    t->schedule(scheduleSelector(&Ticker::tick), 0.5f);
    // 0.4 of the 0.5 interval is gathered before the pause. The five paused frames and the 100
    // seconds add nothing, so after resuming 0.05 gives 0.45 and no tick, and the next 0.05
    // completes the interval.
    driver.frame(0.4);
    Director::shared()->pause();
    driver.frames(5, 1.0);
    EXPECT_TRUE(t->ticks.empty());
    Clock::shared().advance(100); // time away in the background
    Director::shared()->resume();
    driver.frame(0.05);
    EXPECT_TRUE(t->ticks.empty());
    driver.frame(0.05);
    EXPECT_EQ(t->ticks.size(), 1u);
}

TEST_F(SchedulerTest, CleanupAndDestructionRemoveEveryEntryOfTheNode) {
    Scheduler* scheduler = Director::shared()->getScheduler();
    // The RefPtr keeps the node alive after the scene lets it go, so its ticks can still be read
    // at the end.
    RefPtr<Ticker> t(Ticker::make());
    scene->addChild(t.get());
    t->schedule(scheduleSelector(&Ticker::tick), 0.5f);
    t->schedule(scheduleSelector(&Ticker::other), 0.1f);
    t->scheduleUpdate();
    // The two selectors count as one entry each, and the update as a third.
    EXPECT_EQ(scheduler->entryCount(), 3u);
    t->removeFromParentAndCleanup(true);
    EXPECT_EQ(scheduler->entryCount(), 0u);
    driver.frame(1);
    EXPECT_TRUE(t->ticks.empty());
}

TEST_F(SchedulerTest, ACallbackMayFreeAnotherTargetScheduledInTheSameFrame) {
    struct Killer : Node {
        Node* victim = nullptr;
        void kill(float) {
            if (victim) victim->removeFromParentAndCleanup(true);
            // Cleared after the first removal, since the killer's timer fires again in later
            // frames and must not touch a node that is gone.
            victim = nullptr;
        }
    };
    auto* killer = new Killer();
    killer->autorelease();
    Ticker* victim = Ticker::make();
    int victimCalls = 0;
    victim->calls = &victimCalls;
    scene->addChild(killer);
    scene->addChild(victim);
    killer->victim = victim;
    // The killer is scheduled first and has the same interval, so in the first frame its callback
    // runs ahead of the victim's, while both are due.
    killer->schedule(scheduleSelector(&Killer::kill), 0.1f);
    victim->schedule(scheduleSelector(&Ticker::tick), 0.1f);
    driver.frames(3, 0.1); // the victim is freed before its timer's turn
    EXPECT_EQ(victimCalls, 0);
}

} // namespace
