#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::LogCapture;

namespace {

std::vector<std::string> ran;

// A node whose per-frame update is recorded, to place the tasks within the frame.
class FrameProbe : public Node {
public:
    ENGINE_CREATE_FUNC(FrameProbe)
    void update(float) override { ran.push_back("update"); }
};

// Hands the tasks to the rendering thread from a thread of their own, and waits for that thread.
void postFromAnotherThread(const std::vector<std::function<void()>>& tasks, bool* wasRenderingThread = nullptr) {
    std::thread other([&] {
        if (wasRenderingThread) *wasRenderingThread = Director::shared()->isRenderingThread();
        for (const auto& task : tasks)
            Director::shared()->runOnRenderingThread(task);
    });
    other.join();
}

std::function<void()> record(const char* name) {
    return [name] { ran.push_back(name); };
}

class RenderingThreadTest : public ::testing::Test {
protected:
    RenderingThreadTest() {
        ran.clear();
        Scene* scene = driver.runScene();
        FrameProbe* probe = FrameProbe::create();
        scene->addChild(probe);
        probe->scheduleUpdate();
        driver.frame(); // this thread runs the frames
        ran.clear();
    }

    LogCapture log;
    EngineDriver driver;
};

TEST_F(RenderingThreadTest, TasksFromAnotherThreadRunInOrderAtTheStartOfTheNextFrame) {
    bool otherIsRendering = true;
    postFromAnotherThread({record("a"), record("b")}, &otherIsRendering);
    EXPECT_FALSE(otherIsRendering);
    EXPECT_TRUE(Director::shared()->isRenderingThread());
    EXPECT_TRUE(ran.empty());
    driver.frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "update"}));
    driver.frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "update", "update"}));
}

TEST_F(RenderingThreadTest, OnTheRenderingThreadATaskRunsAtOnce) {
    Director::shared()->runOnRenderingThread(record("now"));
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    driver.frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "update"}));
}

TEST_F(RenderingThreadTest, EndingTheDirectorDropsTheWaitingTasks) {
    postFromAnotherThread({record("a"), record("b")});
    Director::shared()->end();
    EXPECT_TRUE(log.hasLine("the director ended: 2 task(s) for the rendering thread dropped"));
    driver.frame();
    EXPECT_TRUE(ran.empty());
}

TEST_F(RenderingThreadTest, ATaskThatEndsTheDirectorDropsTheRestOfItsFrame) {
    postFromAnotherThread({record("a"), [] { Director::shared()->end(); }, record("late"), record("later")});
    driver.frame();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_TRUE(log.hasLine("the director ended: 2 task(s) for the rendering thread dropped"));
    // Tasks handed over after the end run as usual.
    postFromAnotherThread({record("next")});
    driver.frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "next"}));
}

int endCalls = 0;

void countEnd() {
    ++endCalls;
}

TEST_F(RenderingThreadTest, EndListenersHearEveryEndOnce) {
    Director::shared()->addEndListener(&countEnd);
    Director::shared()->addEndListener(&countEnd);
    const int before = endCalls;
    Director::shared()->end();
    EXPECT_EQ(endCalls, before + 1);
    EXPECT_EQ(Director::shared()->getRunningScene(), nullptr);
    Director::shared()->end();
    EXPECT_EQ(endCalls, before + 2);
}

} // namespace
