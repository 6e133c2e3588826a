/*
 * Checks the timing rules of the engine's actions by stepping a hand-driven clock and reading the
 * node's properties and the times at which callbacks arrive. A recording node notes the clock at
 * each callback, so a test can tell the exact frame in which a sequence reached it. Expected
 * values follow from the frame steps: a callback comes in the first frame at or after its due
 * time, and time left over in a frame goes to the next action. Other tests cover starting,
 * stopping, pausing and removing nodes while actions are under way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/ActionEase.h"
#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/ActionManager.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

// Records the clock time of each call.
struct Recorder : Node {
    // Clock times in call order; its size doubles as the number of callbacks.
    std::vector<double> calls;
    std::vector<Node*> nodes;
    RefPtr<Action> toStart; // kept across frames (the pool lets go at frame end)
    static Recorder* make() {
        auto* r = new Recorder();
        r->autorelease();
        return r;
    }
    void called() { calls.push_back(Clock::shared().now()); }
    void calledWith(Node* n) {
        calls.push_back(Clock::shared().now());
        nodes.push_back(n);
    }
    // Records first, since the removal may drop the last references to this node.
    void closeSelf() {
        calls.push_back(Clock::shared().now());
        removeFromParentAndCleanup(true);
    }
    // The unused float fits the scheduler's selector. The action is let go after its start, so a
    // second call starts nothing.
    void startNext(float) {
        if (toStart) runAction(toStart.get());
        toStart.reset();
    }
    // The same start without a parameter, as a CallFunc selector needs it.
    void startNextNow() { startNext(0); }
};

class ActionTest : public ::testing::Test {
protected:
    EngineDriver driver;
    // Needs the driver above it to be constructed already, so the order of these members matters.
    Scene* scene = driver.runScene();
    Recorder* node = nullptr;
    void SetUp() override {
        node = Recorder::make();
        scene->addChild(node);
    }
};

TEST_F(ActionTest, SequenceOfMoveAndCallCallsBackExactlyOnceAtItsTime) {
    // The move covers 540 points in 0.3 s, so after 0.1 s x is -300 + 180 = -120.
    node->setPosition(-300, 160);
    node->runAction(Sequence::create(MoveTo::create(0.3f, Point(240, 160)),
                                     CallFunc::create(node, callfuncSelector(&Recorder::called)), nullptr));
    driver.frame(0.1);
    EXPECT_NEAR(node->getPositionX(), -120, 1e-3);
    driver.frame(0.1);
    EXPECT_TRUE(node->calls.empty());
    driver.frame(0.1);
    ASSERT_EQ(node->calls.size(), 1u);
    EXPECT_NEAR(node->calls[0], 0.3, 1e-9);
    EXPECT_EQ(node->getPosition(), Point(240, 160));
    // A further second of frames shows that the finished sequence neither calls again nor stays
    // registered.
    driver.frames(10, 0.1);
    EXPECT_EQ(node->calls.size(), 1u);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, LeftOverTimePassesToTheNextActionInTheSameFrame) {
    node->runAction(Sequence::create(MoveBy::create(0.2f, Point(100, 0)),
                                     CallFunc::create(node, callfuncSelector(&Recorder::called)),
                                     MoveBy::create(0.2f, Point(0, 100)), nullptr));
    // The first move takes 0.2 s of this frame and the callback none; the remaining 0.05 s is a
    // quarter of the second move, hence y = 25.
    driver.frame(0.25);
    EXPECT_EQ(node->calls.size(), 1u);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 25, 1e-3);
    driver.frame(1.0); // a long frame ends the sequence at its end values
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnRunsTogetherAndLastsAsItsLongestPart) {
    // The parts last 1, 0.5 and 0.25 s. At 0.5 s the scale and the fade have already ended, but
    // the callback waits for the move.
    node->runAction(Sequence::create(
        Spawn::create(MoveBy::create(1, Point(100, 0)), ScaleTo::create(0.5f, 2.0f), FadeOut::create(0.25f), nullptr),
        CallFunc::create(node, callfuncSelector(&Recorder::called)), nullptr));
    driver.frame(0.5);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_TRUE(node->calls.empty());
    driver.frame(0.5);
    ASSERT_EQ(node->calls.size(), 1u);
    EXPECT_NEAR(node->calls[0], 1.0, 1e-9);
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    // One pass lasts 0.06 s and seven last 0.42 s, so the one-second run leaves ample time for an
    // eighth call to show up if the count were not kept. Each pass turns 10 degrees and back, so
    // the rotation ends at 0.
    node->runAction(
        Repeat::create(Sequence::create(RotateBy::create(0.03f, 10), RotateBy::create(0.03f, -10),
                                        CallFunc::create(node, callfuncSelector(&Recorder::called)), nullptr),
                       7));
    driver.runFor(1.0, 1.0 / 30);
    EXPECT_EQ(node->calls.size(), 7u);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
}

TEST_F(ActionTest, RepeatWithTheLargestCountDoesNotOverflow) {
    // The count is the largest 32-bit unsigned value; at 0.5 s a pass the total is about 2.147e9
    // s, which must stay a large positive duration. In the first 2 s only four passes end, and the
    // action is still running.
    auto* repeat = Repeat::create(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create(node, callfuncSelector(&Recorder::called)), nullptr),
        4294967295u);
    EXPECT_GT(repeat->getDuration(), 2.0e9f);
    node->runAction(repeat);
    driver.runFor(2.0, 0.1);
    EXPECT_EQ(node->calls.size(), 4u);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatForeverBlinksWithExactPeriods) {
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f),
                                                           CallFunc::create(node, callfuncSelector(&Recorder::called)),
                                                           DelayTime::create(0.5f), nullptr)));
    // Frames fall on multiples of 0.3 s while the calls are due at 0.5, 1.5 and 2.5. Each period
    // counts from the due time, not from the late frame that served it; otherwise the delay of 0.1
    // s in the first call would push the later ones back.
    driver.runFor(3.0, 0.3);
    ASSERT_EQ(node->calls.size(), 3u);
    EXPECT_NEAR(node->calls[0], 0.6, 1e-9); // the first frame at or after 0.5
    EXPECT_NEAR(node->calls[1], 1.5, 1e-9);
    EXPECT_NEAR(node->calls[2], 2.7, 1e-9); // due at 2.5
    // The action was given no tag, so it is found under the default of -1.
    EXPECT_FALSE(node->getActionByTag(-1) == nullptr);
}

TEST_F(ActionTest, CallFuncNPassesTheNodeItRunsOn) {
    node->runAction(CallFuncN::create(node, callfuncNSelector(&Recorder::calledWith)));
    driver.frame(0.1);
    ASSERT_EQ(node->nodes.size(), 1u);
    EXPECT_EQ(node->nodes[0], node);
}

// Angles in degrees: the start, the target, and the rotation expected after half of the one-second
// turn.
struct RotateCase {
    float from, to, halfway;
};
class RotateToTest : public ::testing::TestWithParam<RotateCase> {};

// The rotation is not wrapped during the turn. From 350 to 10 it climbs 20 degrees and reads 360
// half-way, not 0; from 10 to 350 it falls 20 degrees and reads 0.
TEST_P(RotateToTest, TurnsTheShorterWay) {
    EngineDriver driver;
    Scene* scene = driver.runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->setRotation(GetParam().from);
    n->runAction(RotateTo::create(1, GetParam().to));
    driver.frame(0.5);
    EXPECT_NEAR(n->getRotation(), GetParam().halfway, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateToTest,
                         ::testing::Values(RotateCase{0, 90, 45}, RotateCase{350, 10, 360}, RotateCase{10, 350, 0},
                                           RotateCase{0, -90, -45}));

TEST_F(ActionTest, FadesAndEasesFollowTheirCurves) {
    // The fade is linear, so half-way is 127.5, and the tolerance of 1 allows either rounding. The
    // ease with rate 3 raises the time to the power 1/3: 0.5 becomes about 0.794, putting x near
    // 79.4.
    node->setOpacity(0);
    node->runAction(FadeIn::create(1));
    node->runAction(EaseOut::create(MoveBy::create(1, Point(100, 0)), 3));
    driver.frame(0.5);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    EXPECT_NEAR(node->getPositionX(), 100 * std::pow(0.5, 1.0 / 3), 1e-2);
    driver.frame(0.5);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_FLOAT_EQ(EaseBounceOut::bounce(0), 0);
    EXPECT_FLOAT_EQ(EaseBounceOut::bounce(1), 1);
    EXPECT_NEAR(EaseBounceOut::bounce(1 / 2.75f), 1, 1e-5); // the first touch of the end
    // Past the first touch at about 0.364 the curve falls back below 1 before it settles at the
    // end.
    EXPECT_LT(EaseBounceOut::bounce(0.5f), 1);
}

TEST_F(ActionTest, MoveByReverseComesBack) {
    // The reverse is a separate move by (0, -10), so the same object can be the first part and the
    // source of the second.
    auto* up = MoveBy::create(0.5f, Point(0, 10));
    node->runAction(Sequence::create(up, up->reverse(), nullptr));
    driver.frame(0.5);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-4);
    driver.frame(0.5);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
}

TEST_F(ActionTest, ActionsWaitUntilTheirNodeRuns) {
    // Outside the running scene the action is held but does not advance. The 0.5 s spent waiting
    // is not made up later: after the next half second x is 50, not 100.
    Node* n = Node::create();
    n->runAction(MoveBy::create(1, Point(100, 0)));
    driver.frame(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    scene->addChild(n);
    driver.frame(0.5);
    EXPECT_FLOAT_EQ(n->getPositionX(), 50);
}

TEST_F(ActionTest, AnActionStartedInsideAFrameCountsFromThatFrame) {
    node->toStart =
        Sequence::create(DelayTime::create(0.3f), CallFunc::create(node, callfuncSelector(&Recorder::called)), nullptr);
    // The timer fires at 0.2 s and the 0.3 s delay starts there, so the call is due at 0.5. If the
    // frame that started the action also counted towards it, the call would come one frame early,
    // at 0.4.
    node->scheduleOnce(scheduleSelector(&Recorder::startNext), 0.2f);
    driver.runFor(1.0, 0.1);
    ASSERT_EQ(node->calls.size(), 1u);
    EXPECT_NEAR(node->calls[0], 0.5, 1e-9);
    // The same from an action's own callback: started at 1.2, it calls at 1.5.
    Recorder* other = Recorder::make();
    scene->addChild(other);
    other->toStart = Sequence::create(DelayTime::create(0.3f),
                                      CallFunc::create(other, callfuncSelector(&Recorder::called)), nullptr);
    // The clock stands at 1.0 here. The delay ends at 1.2, where the new sequence is started and
    // this one records its own call in the same frame; the new one then records 1.5.
    other->runAction(Sequence::create(DelayTime::create(0.2f),
                                      CallFunc::create(other, callfuncSelector(&Recorder::startNextNow)),
                                      CallFunc::create(other, callfuncSelector(&Recorder::called)), nullptr));
    driver.runFor(1.0, 0.1);
    ASSERT_EQ(other->calls.size(), 2u);
    EXPECT_NEAR(other->calls[0], 1.2, 1e-9);
    EXPECT_NEAR(other->calls[1], 1.5, 1e-9);
}

TEST_F(ActionTest, ACallbackThatRemovesItsNodeWithCleanupEndsEverything) {
    int deaths = 0;
    // Counts its destructions in the test's local variable, which outlives the node.
    struct Mortal : Recorder {
        int* deaths = nullptr;
        ~Mortal() override { ++*deaths; }
    };
    auto* m = new Mortal();
    m->deaths = &deaths;
    m->autorelease();
    scene->addChild(m);
    // The callback removes the node while the endless action that made the call is still being
    // stepped. Cleanup must end that action and the unrelated move too, and leave nothing holding
    // the node: one destruction and no running actions.
    m->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.1f), CallFunc::create(m, callfuncSelector(&Recorder::closeSelf)), nullptr)));
    m->runAction(MoveBy::create(1, Point(1, 1)));
    driver.frames(3, 0.1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Director::shared()->getActionManager()->runningActionCount(), 0u);
}

TEST_F(ActionTest, StopActionAndTagsAndThePausedDirector) {
    auto* move = MoveBy::create(1, Point(100, 0));
    move->setTag(4);
    node->runAction(move);
    node->runAction(RotateBy::create(1, 90));
    EXPECT_EQ(node->getActionByTag(4), move);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    // The paused half second must not count: after the resumed one x is 50, whereas counting both
    // would give 100.
    Director::shared()->pause();
    driver.frame(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    Director::shared()->resume();
    driver.frame(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    // Stopping leaves a node where it is, without jumping to the end value. The move stays at 50
    // and the rotation at 45, half of its 90 degrees, through the last frame.
    node->stopActionByTag(4);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    driver.frame(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
}

} // namespace
