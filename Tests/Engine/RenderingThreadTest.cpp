/*
 * Hands tasks to the director from other threads and checks when, in what order and on which
 * thread they run. Tasks and a probe node's update append to one shared record, so the order
 * within a frame can be read from it. The fixture runs a first frame so that the test's own thread
 * is the rendering thread before a test starts. The helpers join their posting thread before they
 * return, so what was posted is waiting, or refused, by the time the test runs a frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::LogCapture;

namespace {

// Shared by the tests and not guarded by a lock: a thread that writes here is joined before the
// test's thread reads the record again.
std::vector<std::string> ran;

// A node whose per-frame update is recorded, to place the tasks within the frame.
class FrameProbe : public Node {
public:
    ENGINE_CREATE_FUNC(FrameProbe)
    void update(float) override { ran.push_back("update"); }
};

// Hands the tasks to the rendering thread from a thread of their own, and waits for that thread.
void postFromAnotherThread(const std::vector<std::function<void()>>& tasks, bool* wasRenderingThread = nullptr) {
    // Capturing by reference holds because the join comes before the return, while the caller's
    // list and flag still exist.
    std::thread other([&] {
        if (wasRenderingThread) *wasRenderingThread = Director::shared()->isRenderingThread();
        for (const auto& task : tasks)
            Director::shared()->runOnRenderingThread(task);
    });
    other.join();
}

// The task keeps the pointer and not a copy of the text, so the name must live until the task has
// run; the callers pass string literals.
std::function<void()> record(const char* name) {
    return [name] { ran.push_back(name); };
}

// The task that records its number.
std::function<void()> numbered(std::size_t number) {
    // The number is captured by value, since the caller's loop variable has moved on or gone by
    // the time the task runs.
    return [number] { ran.push_back(std::to_string(number)); };
}

// Hands over tasks numbered from `first` from a thread of their own, and waits for it; how many were taken.
std::size_t postNumbered(std::size_t first, std::size_t count) {
    // A plain integer is enough: the other thread writes it, and it is read only after the join.
    std::size_t taken = 0;
    std::thread other([&] {
        // A refused number is not tried again, so when the queue fills, the tasks taken are the
        // lowest numbers without a gap.
        for (std::size_t i = first; i < first + count; ++i)
            if (Director::shared()->runOnRenderingThread(numbered(i))) ++taken;
    });
    other.join();
    return taken;
}

// What one frame is expected to record: the numbers [first, first + count), then the probe's update.
std::vector<std::string> frameOf(std::size_t first, std::size_t count) {
    std::vector<std::string> expected;
    for (std::size_t i = first; i < first + count; ++i)
        expected.push_back(std::to_string(i));
    // With a count of 0 this is the whole record, so frameOf(0, 0) stands for a frame that ran no
    // task.
    expected.push_back("update");
    return expected;
}

class RenderingThreadTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the driver is ready here. The record is
    // cleared first because it outlives a single test, and again at the end to drop the probe's
    // update from the first frame.
    RenderingThreadTest() {
        ran.clear();
        Scene* scene = driver.runScene();
        FrameProbe* probe = FrameProbe::create();
        scene->addChild(probe);
        probe->scheduleUpdate();
        driver.frame(); // this thread runs the frames
        ran.clear();
    }

    // The lines whose text is exactly `text`.
    int lineCount(const std::string& text) const {
        int count = 0;
        for (const LogLine& line : log.lines())
            if (line.text == text) ++count;
        return count;
    }

    // Runs one frame and gives what it recorded.
    std::vector<std::string> frameRecord() {
        // Cleared before the frame, so the result holds nothing from earlier frames or from tasks
        // run at once.
        ran.clear();
        driver.frame();
        return ran;
    }

    // Declared before the driver, so it is built first and destroyed last, and is there for the
    // driver's whole life.
    LogCapture log;
    EngineDriver driver;
};

TEST_F(RenderingThreadTest, TasksFromAnotherThreadRunInOrderAtTheStartOfTheNextFrame) {
    // Starts as true, so that a false afterwards proves the other thread stored its answer.
    bool otherIsRendering = true;
    postFromAnotherThread({record("a"), record("b")}, &otherIsRendering);
    EXPECT_FALSE(otherIsRendering);
    EXPECT_TRUE(Director::shared()->isRenderingThread());
    // The posting thread has ended, yet nothing ran: handing a task over from elsewhere only
    // queues it.
    EXPECT_TRUE(ran.empty());
    driver.frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "update"}));
    driver.frame();
    // The second frame adds its update alone, so a task that has run is not kept for another
    // frame.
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
    // Not even the probe's update is here: ending the director also leaves no running scene.
    EXPECT_TRUE(ran.empty());
}

// Four tasks wait. The first runs, the second ends the director, and the two behind it are counted
// as dropped; the ending task itself is not in that count.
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

// Each case lists what successive frames should run. The last posts 3 * share + 5 tasks, so three
// frames run a full share, the fourth runs 5 and the fifth none.
TEST_F(RenderingThreadTest, EachFrameRunsAtMostItsShareOfTheWaitingTasksInOrderAndTheFramesGoOn) {
    const std::size_t share = Director::kPostedTasksPerFrame;
    const struct {
        std::size_t posted;
        std::vector<std::size_t> perFrame; // the tasks each frame runs, then one frame with none
    } cases[] = {{1, {1}},
                 {share - 1, {share - 1}},
                 {share, {share}},
                 {share + 1, {share, 1}},
                 {3 * share + 5, {share, share, share, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posted);
        ASSERT_EQ(postNumbered(0, c.posted), c.posted);
        const unsigned int frames = Director::shared()->getTotalFrames();
        std::size_t first = 0;
        for (const std::size_t count : c.perFrame) {
            EXPECT_EQ(frameRecord(), frameOf(first, count)) << "from " << first;
            first += count;
        }
        EXPECT_EQ(frameRecord(), frameOf(0, 0));
        // The extra one is the frame without tasks: the last case has four entries and so moves
        // the counter by 5.
        EXPECT_EQ(Director::shared()->getTotalFrames(), frames + c.perFrame.size() + 1);
    }
    EXPECT_FALSE(log.contains("refused"));
}

TEST_F(RenderingThreadTest, ATaskHandedOverBeyondTheWaitingBoundIsRefusedAndCountedAtTheNextFrame) {
    // The loop below expects a full share in each frame until the queue is empty, so the bound
    // must be a multiple of the share.
    const std::size_t bound = Director::kMaxWaitingTasks, share = Director::kPostedTasksPerFrame;
    const struct {
        std::size_t posted;
        std::size_t refused;
    } cases[] = {{bound, 0}, {bound + 3, 3}, {bound + 1, 1}};
    // The case with 3 refusals comes before the one with 1, so a count carried over from the
    // earlier run would show as 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posted);
        log.clear();
        EXPECT_EQ(postNumbered(0, c.posted), bound);
        const std::string line =
            std::to_string(c.refused) + " task(s) for the rendering thread refused: the queue was full";
        // The first frame logs the count (each run of refusals its own), and only the tasks taken run.
        EXPECT_EQ(frameRecord(), frameOf(0, share));
        EXPECT_EQ(lineCount(line), c.refused > 0 ? 1 : 0);
        for (std::size_t first = share; first < bound; first += share)
            ASSERT_EQ(frameRecord(), frameOf(first, share)) << "from " << first;
        EXPECT_EQ(frameRecord(), frameOf(0, 0));
        // Checked after the queue has drained, so a later frame that logged the refusals again
        // would be caught.
        EXPECT_EQ(log.count("refused"), c.refused > 0 ? 1 : 0);
    }
}

TEST_F(RenderingThreadTest, EndingTheDirectorDropsTheTasksBeyondTheFramesShareAndCountsTheRefused) {
    const std::size_t bound = Director::kMaxWaitingTasks, share = Director::kPostedTasksPerFrame;
    // The frame takes one share, which leaves 44 tasks for the end to drop.
    EXPECT_EQ(postNumbered(0, share + 44), share + 44);
    EXPECT_EQ(frameRecord(), frameOf(0, share));
    Director::shared()->end();
    EXPECT_TRUE(log.hasLine("the director ended: 44 task(s) for the rendering thread dropped"));

    // The queue takes its full bound again, which shows that the end above emptied it.
    EXPECT_EQ(postNumbered(0, bound + 2), bound);
    Director::shared()->end();
    EXPECT_TRUE(log.hasLine("2 task(s) for the rendering thread refused: the queue was full"));
    EXPECT_TRUE(
        log.hasLine("the director ended: " + std::to_string(bound) + " task(s) for the rendering thread dropped"));
    ran.clear();
    driver.frame();
    EXPECT_TRUE(ran.empty());
    // One line in the whole test: the end that logged the refusals also reset their count, so the
    // frame after it has none to report.
    EXPECT_EQ(log.count("refused"), 1);
}

TEST_F(RenderingThreadTest, WithNoThreadRecordedEveryTaskWaitsForTheFirstFrame) {
    Director* director = Director::shared();
    // Taking the view away also forgets the rendering thread, so a task from this thread has to
    // wait like one from any other.
    director->setOpenGLView(nullptr);
    bool otherIsRendering = true;
    postFromAnotherThread({record("there")}, &otherIsRendering);
    EXPECT_FALSE(otherIsRendering);
    EXPECT_FALSE(director->isRenderingThread());
    // True means the task was taken, not that it has run.
    EXPECT_TRUE(director->runOnRenderingThread(record("here")));
    EXPECT_TRUE(ran.empty());
    driver.frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"there", "here", "update"}));
    EXPECT_TRUE(director->isRenderingThread());
    director->setOpenGLView(GLView::shared());
}

TEST_F(RenderingThreadTest, TheThreadThatRunsAFrameInitialisesOrGetsTheViewBecomesTheRenderingThread) {
    Director* director = Director::shared();
    const struct {
        const char* name;
        std::function<void()> become;
    } cases[] = {{"frame", [] { Director::shared()->mainLoop(); }},
                 {"renderer initialisation", [] { Director::shared()->recordRenderingThread(); }},
                 {"GL view", [] { Director::shared()->setOpenGLView(GLView::shared()); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags start with the opposite of what is expected, so each check needs the other
        // thread to have written it.
        bool before = true, after = false;
        std::thread other([&] {
            before = director->isRenderingThread();
            c.become();
            after = director->isRenderingThread();
            ran.clear(); // the frame's own update
            director->runOnRenderingThread(record("at once"));
        });
        other.join();
        EXPECT_FALSE(before);
        EXPECT_TRUE(after);
        EXPECT_EQ(ran, std::vector<std::string>{"at once"});
        // This thread is another thread now, until its next frame.
        EXPECT_FALSE(director->isRenderingThread());
        ran.clear();
        director->runOnRenderingThread(record("waits"));
        EXPECT_TRUE(ran.empty());
        // Besides running the waiting task, this frame makes the test's thread the rendering
        // thread again, so the next case starts from the same state.
        driver.frame();
        EXPECT_EQ(ran, (std::vector<std::string>{"waits", "update"}));
        EXPECT_TRUE(director->isRenderingThread());
        ran.clear();
    }
}

// A thread hands over numbered tasks, each again after a yield while the queue is full, while this thread runs
// the frames: every number runs once, in order.
TEST_F(RenderingThreadTest, AHundredThousandTasksFromAnotherThreadRunOnceEachInOrder) {
    constexpr std::size_t kTasks = 100000;
    // Only the tasks append here, and they run in the frames of this thread, so the vector needs
    // no lock although another thread creates the tasks.
    std::vector<std::size_t> numbers;
    numbers.reserve(kTasks);
    std::atomic<bool> allHandedOver{false};
    std::thread poster([&] {
        for (std::size_t i = 0; i < kTasks; ++i)
            while (!Director::shared()->runOnRenderingThread([&numbers, i] { numbers.push_back(i); }))
                std::this_thread::yield();
        allHandedOver.store(true);
    });
    // Once every task was handed over before a frame, a frame that runs none has run them all.
    for (;;) {
        // Read before the frame. Read after it, the flag could turn true for tasks posted just
        // after a frame that found nothing, and the loop would stop with them still waiting.
        const bool handedOver = allHandedOver.load();
        const std::size_t before = numbers.size();
        driver.frame();
        EXPECT_LE(numbers.size() - before, Director::kPostedTasksPerFrame);
        if (handedOver && numbers.size() == before) break;
    }
    poster.join();
    ASSERT_EQ(numbers.size(), kTasks);
    // kTasks stands for no wrong entry, and the loop stops at the first mismatch.
    std::size_t firstWrong = kTasks;
    for (std::size_t i = 0; i < kTasks && firstWrong == kTasks; ++i)
        if (numbers[i] != i) firstWrong = i;
    // The message is built only when the check fails, so numbers[firstWrong] is not read with the
    // index kTasks, one past the end.
    EXPECT_EQ(firstWrong, kTasks) << "task " << firstWrong << " ran " << numbers[firstWrong];
}

// A global because the listener is a plain function and can carry no state of its own.
int endCalls = 0;

void countEnd() {
    ++endCalls;
}

TEST_F(RenderingThreadTest, EndListenersHearEveryEndOnce) {
    Director::shared()->addEndListener(&countEnd);
    Director::shared()->addEndListener(&countEnd);
    // The listener is not removed by this test, so the checks compare with the count at this point
    // and not with zero.
    const int before = endCalls;
    Director::shared()->end();
    // Up by one although the function was added twice: adding the same listener again has no
    // effect.
    EXPECT_EQ(endCalls, before + 1);
    EXPECT_EQ(Director::shared()->getRunningScene(), nullptr);
    Director::shared()->end();
    // Heard again although no scene was running any more.
    EXPECT_EQ(endCalls, before + 2);
}

} // namespace
