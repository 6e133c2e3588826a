/*
 * Runs the Director with its view, scenes and graphics state, one frame at a time. The first part
 * covers how a frame size becomes a window in points and pixels, then comes the order of events
 * when scenes change, the release of pooled objects and the shutdown. Scene tests have nodes write
 * to a shared journal, so a single list shows the order of enter, exit and timer calls. GLState is
 * only a record of what was set, which its test reads back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/GLState.h"
#include "Engine/GLView.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

struct ResolutionCase {
    float frameW, frameH;
    ResolutionPolicy policy;
    Size winSize;
    Size winSizeInPixels;
};

class DesignResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

// The game's rule: fixed width below a 3 : 2 frame, fixed height from it; content scale 2.
TEST_P(DesignResolutionTest, WindowSizeInPointsAndPixels) {
    const ResolutionCase& c = GetParam();
    EngineDriver driver(c.frameW, c.frameH);
    GLView* view = Director::shared()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getResolutionPolicy(), c.policy);
    EXPECT_EQ(Director::shared()->getContentScaleFactor(), 2);
    EXPECT_EQ(Director::shared()->getWinSize(), c.winSize);
    EXPECT_EQ(Director::shared()->getWinSizeInPixels(), c.winSizeInPixels);
    // The frame's bottom-right pixel is the window's bottom-right point.
    Point corner = view->frameToWindow(Point(c.frameW, c.frameH));
    // A rounded-up window can be a little wider than the frame, and half of the excess falls
    // outside on each side. For 800 x 480 the scale is 480 / 320 = 1.5 and the width 533.33
    // becomes 534, or 801 pixels. The excess of 1 pixel puts 0.5 pixel, 0.333 point, beyond the
    // right edge, so the corner lies at 533.667.
    EXPECT_NEAR(corner.x, c.winSize.width - (c.winSize.width * view->getScaleX() - c.frameW) / 2 / view->getScaleX(),
                1e-3);
    EXPECT_NEAR(corner.y, c.winSize.height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DesignResolutionTest,
    ::testing::Values(ResolutionCase{800, 480, ResolutionPolicy::FixedHeight, {534, 320}, {1068, 640}},
                      ResolutionCase{1024, 768, ResolutionPolicy::FixedWidth, {480, 360}, {960, 720}},
                      ResolutionCase{960, 640, ResolutionPolicy::FixedHeight, {480, 320}, {960, 640}},
                      ResolutionCase{1136, 640, ResolutionPolicy::FixedHeight, {568, 320}, {1136, 640}}));

TEST(GLViewTest, OtherPoliciesAndNoFrame) {
    GLView view;
    view.setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
    EXPECT_EQ(view.getDesignResolutionSize(), Size(480, 320)); // no frame yet
    view.setFrameSize(1024, 768);
    // The two ratios are 1024 / 480 = 2.133 and 768 / 320 = 2.4. ShowAll takes the smaller, which
    // fills the width and leaves about 42.67 pixels above and below; NoBorder takes the larger, so
    // only 426.67 of the 480 points of width can be seen.
    EXPECT_FLOAT_EQ(view.getScaleX(), 1024.0f / 480);
    EXPECT_NEAR(view.getViewPortRect().origin.y, (768 - 320 * 1024.0f / 480) / 2, 1e-3);
    view.setDesignResolutionSize(480, 320, ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(view.getScaleX(), 768.0f / 320);
    EXPECT_NEAR(view.getVisibleSize().width, 1024 / 2.4f, 1e-3);
    // A width of zero has no usable scale; the call changes nothing and the earlier policy stays.
    view.setDesignResolutionSize(0, 320, ResolutionPolicy::ExactFit); // refused
    EXPECT_EQ(view.getResolutionPolicy(), ResolutionPolicy::NoBorder);
}

TEST(DirectorTest, ConvertsWindowPointsToGLPoints) {
    EngineDriver driver;
    // Window points count y from the top and GL points from the bottom, so y becomes 320 - 20 =
    // 300 and x is unchanged. The second conversion is the same step back.
    EXPECT_EQ(Director::shared()->convertToGL(Point(10, 20)), Point(10, 300));
    EXPECT_EQ(Director::shared()->convertToUI(Point(10, 300)), Point(10, 20));
}

TEST(DirectorTest, TheAutoreleasePoolFreesAnUnretainedObjectAtFrameEnd) {
    EngineDriver driver;
    driver.runScene();
    int deaths = 0;
    struct Mortal : Node {
        int* deaths = nullptr;
        ~Mortal() override { ++*deaths; }
    };
    auto* loose = new Mortal();
    loose->deaths = &deaths;
    loose->autorelease();
    auto* kept = new Mortal();
    kept->deaths = &deaths;
    kept->autorelease();
    // The scene takes a reference to kept, so the pool's release at the frame's end leaves it
    // alive, while loose has nothing else holding it.
    Director::shared()->getRunningScene()->addChild(kept);
    EXPECT_EQ(deaths, 0);
    driver.frame();
    EXPECT_EQ(deaths, 1);
    // The scene's reference was the last one, so the node goes during this call without waiting
    // for another frame.
    Director::shared()->getRunningScene()->removeChild(kept, true);
    EXPECT_EQ(deaths, 2);
}

struct Journal : Node {
    std::string name;
    std::vector<std::string>* journal = nullptr;
    static Journal* make(const std::string& name, std::vector<std::string>* journal) {
        auto* j = new Journal();
        j->name = name;
        j->journal = journal;
        j->autorelease();
        return j;
    }
    // The line is written before the base call, so it marks the moment the node is told to enter,
    // ahead of what Node::onEnter() then does. The exit below works the same way.
    void onEnter() override {
        journal->push_back(name + ".enter");
        Node::onEnter();
    }
    void onExit() override {
        journal->push_back(name + ".exit");
        Node::onExit();
    }
};

TEST(DirectorTest, ReplacingTheSceneExitsAndCleansTheOldTreeInTheNextFrame) {
    std::vector<std::string> journal; // outlives the driver, whose end() exits the scene
    EngineDriver driver;
    Scene* first = Scene::create();
    Journal* screen = Journal::make("screen", &journal);
    Journal* kept = Journal::make("kept", &journal); // retained elsewhere, like a shared indicator
    kept->retain();
    first->addChild(screen);
    first->addChild(kept);
    Director::shared()->runWithScene(first);
    EXPECT_EQ(Director::shared()->getRunningScene(), first);
    // Gives the node a long action, so that the check after the change can tell a cleaned-up node
    // from one that merely left the scene.
    kept->runAction(MoveBy::create(10, Point(10, 0)));

    Scene* second = Scene::create();
    second->addChild(Journal::make("next", &journal));
    // This only notes the next scene; the running one stays until the frame below. There the old
    // tree exits completely before the new one enters.
    Director::shared()->replaceScene(second);
    EXPECT_EQ(Director::shared()->getRunningScene(), first);
    driver.frame();
    EXPECT_EQ(Director::shared()->getRunningScene(), second);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"screen.enter", "kept.enter", "screen.exit", "kept.exit", "next.enter"}));
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(kept->numberOfRunningActions(), 0u); // cleaned up with the old tree
    // The pool and the old scene have both given up their references, leaving the one taken by the
    // test.
    EXPECT_EQ(kept->retainCount(), 1u);            // the old scene is gone
    // The scene is already running, so adding the node makes it run at once, even after its
    // earlier cleanup.
    second->addChild(kept);
    EXPECT_TRUE(kept->isRunning());
    kept->release();
}

// A node of the old scene whose timer gives the director the next scene, as a command handled in the socket's
// dispatch does, and reads itself after the call; a second node's timer comes later in the same frame.
struct Switching : Journal {
    // Null for the node that does not change scenes; its callback stops after writing that it
    // fired.
    Scene* next = nullptr;
    // Chooses whether the scene is also changed within the callback or left to the end of the
    // frame.
    bool now = false;
    int* deaths = nullptr;
    ~Switching() override { ++*deaths; }
    void fire(float) {
        journal->push_back(name + ".fired");
        if (!next) return;
        Director::shared()->replaceScene(next);
        if (now) Director::shared()->replaceSceneNow();
        // Reads the node's own members after the change, so the node must outlive
        // replaceSceneNow(), even though its tree has by then left the stage.
        journal->push_back(name + (isRunning() ? ".running" : ".left"));
    }
};

// In the first row both timers fire and the change follows them. In the second, the exits and the
// entry happen inside first's callback, so "first.left" comes last, and second never fires because
// its timer went with the old tree.
TEST(DirectorTest, ASceneReplacedNowTakesOverBeforeTheRestOfTheFrame) {
    const struct {
        const char* what;
        bool now;
        std::vector<std::string> journal;
    } rows[] = {
        {"replaced at the frame's end",
         false,
         {"first.fired", "first.running", "second.fired", "first.exit", "second.exit", "next.enter"}},
        {"replaced now", true, {"first.fired", "first.exit", "second.exit", "next.enter", "first.left"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The journal and the counter are declared before the driver, so they still exist when the
        // driver is destroyed and the nodes of its scene exit.
        std::vector<std::string> journal;
        int deaths = 0;
        EngineDriver driver;
        Scene* old = driver.runScene();
        Switching* nodes[2] = {new Switching(), new Switching()};
        const char* names[2] = {"first", "second"};
        for (int i = 0; i < 2; ++i) {
            nodes[i]->name = names[i];
            nodes[i]->journal = &journal;
            nodes[i]->deaths = &deaths;
            nodes[i]->autorelease();
            old->addChild(nodes[i]);
            nodes[i]->schedule(scheduleSelector(&Switching::fire), 0.5f);
        }
        Scene* next = Scene::create();
        next->addChild(Journal::make("next", &journal));
        nodes[0]->next = next;
        nodes[0]->now = row.now;
        // The two nodes entered the running scene when they were added and wrote that down; the
        // comparison should start with the frame.
        journal.clear();
        driver.frame(0.5);
        EXPECT_EQ(journal, row.journal);
        EXPECT_EQ(Director::shared()->getRunningScene(), next);
        EXPECT_EQ(deaths, 2) << "the old tree is released by the frame's end";
    }
    // With no scene waiting nothing changes.
    EngineDriver driver;
    Scene* running = driver.runScene();
    Director::shared()->replaceSceneNow();
    EXPECT_EQ(Director::shared()->getRunningScene(), running);
    EXPECT_TRUE(running->isRunning());
}

TEST(DirectorTest, FrameDtIsTheClockAdvanceAndEndStopsEverything) {
    EngineDriver driver;
    Scene* scene = driver.runScene();
    unsigned int frames = Director::shared()->getTotalFrames();
    driver.frame(0.5);
    EXPECT_FLOAT_EQ(Director::shared()->getDeltaTime(), 0.5f);
    driver.frame(0);
    EXPECT_FLOAT_EQ(Director::shared()->getDeltaTime(), 0);
    // A frame of zero length still counts as a frame.
    EXPECT_EQ(Director::shared()->getTotalFrames(), frames + 2);
    EXPECT_TRUE(scene->isRunning());
    // end() lets go of the scene, so the test holds it to be able to ask it afterwards whether it
    // is running.
    scene->retain();
    Director::shared()->end();
    EXPECT_EQ(Director::shared()->getRunningScene(), nullptr);
    EXPECT_FALSE(scene->isRunning());
    scene->release();
}

} // namespace

namespace {

TEST(GLStateTest, ScissorsAndBlendingAreRecorded) {
    GLState* gl = GLState::shared();
    gl->reset();
    GLView::shared()->setScissorInPoints(10, 20, 100, 50);
    EXPECT_TRUE(gl->isScissorEnabled());
    EXPECT_EQ(gl->getScissorRect(), Rect(10, 20, 100, 50));
    gl->disableScissor();
    EXPECT_FALSE(gl->isScissorEnabled());
    // The count goes up when a scissor is set and stays when it is disabled, so one rectangle
    // gives 1.
    EXPECT_EQ(gl->scissorCount(), 1u);
    gl->setBlendFunc(BlendFunc{770, 1});
    EXPECT_EQ(gl->getBlendFunc().dst, 1u);
    gl->reset();
    // reset() brings the blend function back to its starting source value, not just the scissor.
    EXPECT_EQ(gl->getBlendFunc().src, 1u);
}

} // namespace
