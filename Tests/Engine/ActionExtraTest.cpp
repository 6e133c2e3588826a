/*
 * Plays actions on a node of a running scene with frame times chosen by hand, and checks the
 * node's scale, opacity or position after each step. The engine's own actions are read through the
 * node they change. For callbacks and for interval actions written outside the engine, small local
 * types record what the engine passes to them and how often. The fixture starts the scene first
 * and then adds the node, so actions begin to advance with the first frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Node.h"
#include "Engine/OrbitCamera.h"
#include "Engine/Scene.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

class ActionExtraTest : public ::testing::Test {
protected:
    // Declared before the scene because members are initialised in this order and the scene's
    // initialiser calls the driver.
    EngineDriver driver;
    Scene* scene = driver.runScene();
    Node* node = nullptr;
    void SetUp() override {
        node = Node::create();
        scene->addChild(node);
    }
};

TEST_F(ActionExtraTest, TheOrbitTurnIsAHorizontalFlipThroughEdgeOn) {
    node->setScale(0.8f);
    // The scale follows the cosine of the angle: 180 degrees in 0.5 s is 45 after 0.125 s, giving
    // 0.8 * 0.707, and at 180 the cosine of -1 leaves -0.8.
    node->runAction(OrbitCamera::create(0.5f, 1, 0, 0, 180, 0, 0));
    driver.frame(0.125);
    EXPECT_NEAR(node->getScaleX(), 0.8 * std::cos(M_PI / 4), 1e-5);
    driver.frame(0.125);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0); // edge-on half-way
    driver.frame(0.25);
    EXPECT_FLOAT_EQ(node->getScaleX(), -0.8f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.8f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionExtraTest, ScaleByMultipliesAndFadeToReachesItsOpacity) {
    node->setScale(0.5f);
    // The factor applies to the scale at the start, so the end is 0.5 * 1000 = 500. The fades run
    // beside it on their own time.
    node->runAction(ScaleBy::create(0.5f, 1000));
    node->runAction(Sequence::create(FadeTo::create(0.6f, 99), FadeTo::create(0.6f, 0), nullptr));
    driver.frame(0.25);
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f + (500 - 0.5f) * 0.5f);
    driver.frame(0.25);
    EXPECT_FLOAT_EQ(node->getScale(), 500);
    driver.frame(0.1);
    EXPECT_EQ(node->getOpacity(), 99);
    // Now 0.75 s in, 0.15 s into the second fade of 0.6 s: a quarter of 99 is gone, and 74.25 is
    // cut to 74.
    driver.frame(0.15);
    EXPECT_EQ(node->getOpacity(), 74);
    driver.frame(0.45);
    EXPECT_EQ(node->getOpacity(), 0);
}

struct Receiver : Node {
    std::vector<std::pair<Node*, void*>> calls;
    void withData(Node* n, void* data) { calls.emplace_back(n, data); }
};

TEST_F(ActionExtraTest, CallFuncNDPassesTheNodeAndTheData) {
    RefPtr<Receiver> receiver(new Receiver());
    receiver->release(); // the RefPtr holds the only reference
    // The test compares the address, not the value, so the callback must hand on this very
    // pointer.
    int payload = 7;
    node->runAction(Sequence::create(
        DelayTime::create(0.2f), CallFuncND::create(receiver.get(), callfuncNDSelector(&Receiver::withData), &payload),
        nullptr));
    driver.runFor(0.3);
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(receiver->calls[0].first, node);
    EXPECT_EQ(receiver->calls[0].second, &payload);
}

// An interval action of the game's own: a shake whose amplitude falls off, putting its target back at the end.
struct FallOff : ActionInterval {
    // Taken when the action starts; each update offsets from it, so offsets don't add up, and the
    // stop writes it back.
    Point start;
    std::vector<float> progress;
    int stops = 0;
    Node* startedOn = nullptr;

    static FallOff* create(float duration) {
        auto* a = new FallOff();
        a->initWithDuration(duration);
        a->autorelease();
        return a;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        startedOn = target;
        start = target->getPosition();
    }
    // The amplitude comes from the elapsed time, not from t. At 0.25 s of 1 s the rate is 0.75, so
    // x is 10 + 4 * 0.75 = 13. The lower bound of 0 keeps the shake from swinging to the other
    // side if the elapsed time passes the duration.
    void update(float t) override {
        progress.push_back(t);
        const float rate = std::max(0.0, (getDuration() - getElapsed()) / getDuration());
        getTarget()->setPosition(start + Point(4 * rate, 0));
    }
    void stop() override {
        ++stops;
        getTarget()->setPosition(start);
        ActionInterval::stop();
    }
};

TEST_F(ActionExtraTest, OwnIntervalActionsGetTheirHooksAndTheirTime) {
    node->setPosition(Point(10, 10));
    RefPtr<FallOff> shake(FallOff::create(1));
    shake->setTag(33);
    node->runAction(shake.get());
    EXPECT_EQ(shake->startedOn, node);
    driver.frame(0.25);
    EXPECT_EQ(node->getActionByTag(33), shake.get());
    EXPECT_FLOAT_EQ(node->getPositionX(), 13);
    EXPECT_FALSE(shake->isDone());
    // The third of these frames reaches the duration: update gets exactly 1, then the stop hook
    // runs once.
    driver.frames(3, 0.25);
    EXPECT_EQ(shake->progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_TRUE(shake->isDone());
    EXPECT_EQ(shake->stops, 1);
    EXPECT_EQ(node->getPosition(), Point(10, 10));
    EXPECT_EQ(node->getActionByTag(33), nullptr); // finished: the held reference still reads its state
    EXPECT_DOUBLE_EQ(shake->getElapsed(), 1);

    // Stopped early, the stop hook still runs once.
    RefPtr<FallOff> second(FallOff::create(1));
    node->runAction(second.get());
    driver.frame(0.5);
    node->stopAction(second.get());
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(node->getPosition(), Point(10, 10));
}

} // namespace
