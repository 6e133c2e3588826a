/*
 * Calls the static native methods of the Java class GameRenderer through JNI, as an Android host
 * would, and checks their effect on the engine's shared objects. The fixture looks the class up
 * once and offers helpers that make a call and fail the test if a Java exception is left behind.
 * An EngineDriver sets the frame size and runs a scene; touches then enter in frame pixels with y
 * down and arrive at recording layers in window points with y up. Director, Clock, FileUtils and
 * the touch dispatcher outlive a single test, so settings such as the paths are put back after
 * use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/IMEDispatcher.h"
#include "Engine/FileUtils.h"
#include "Engine/ImageInfo.h"
#include "Engine/Layer.h"
#include "Engine/LayerColor.h"
#include "Engine/Menu.h"
#include "Engine/MenuItem.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempDir.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::JvmFixture;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// Takes every touch and keeps what it saw.
struct Pad : Layer {
    // Each entry is the event followed by the finger's id, such as "began3", so one comparison
    // checks kind, finger and order together.
    std::vector<std::string> seen;
    // Written by began and moved only; after an end or a cancel it still holds the last position
    // before that.
    Point last;
    bool ccTouchBegan(Touch* t, Event*) override {
        seen.push_back("began" + std::to_string(t->getID()));
        last = t->getLocation();
        // Accepting the touch here is what makes the dispatcher send this layer the later events
        // of the same finger.
        return true;
    }
    void ccTouchMoved(Touch* t, Event*) override {
        seen.push_back("moved" + std::to_string(t->getID()));
        last = t->getLocation();
    }
    void ccTouchEnded(Touch* t, Event*) override { seen.push_back("ended" + std::to_string(t->getID())); }
    void ccTouchCancelled(Touch* t, Event*) override { seen.push_back("cancelled" + std::to_string(t->getID())); }
    void registerWithTouchDispatcher() override {
        // The last argument makes the layer keep the touches it accepts from delegates that come
        // after it.
        Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    }
};

// Sees every touch before anything else, without taking it from the others, and keeps what it saw.
struct Watcher : Pad {
    void registerWithTouchDispatcher() override {
        // The low priority number puts this delegate ahead of the scroll view and the menu, and
        // false lets the touches go on to them. The watcher thus records what was dispatched
        // without changing how the targets react.
        Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -1000, false);
    }
};

// The target of the menu item's callback; the count tells a completed press from one that was
// cancelled or left the item.
struct Presses : Object {
    int count = 0;
    void press(Object*) { ++count; }
};

// The first node under `node` (itself included) whose position is not finite, as "tag (x, y)"; "" when none.
std::string nonFinitePosition(Node* node) {
    // Positions are relative to the parent, so each node is tested by itself. The node comes
    // before its children, and the search stops at the first hit.
    const Point& p = node->getPosition();
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::to_string(node->getTag()) + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    // The array is used without a null test, so a node without children has to return an empty
    // one.
    Array* children = node->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        const std::string found = nonFinitePosition(static_cast<Node*>(children->objectAtIndex(i)));
        if (!found.empty()) return found;
    }
    return "";
}

class EngineJniTest : public JvmFixture {
protected:
    JNIEnv* e = nullptr;
    jclass renderer = nullptr;

    void SetUp() override {
        JvmFixture::SetUp();
        e = env();
        // A local reference that all calls of the test share and TearDown releases. If the lookup
        // fails, the assertion skips the test body but TearDown still runs, hence its null test.
        renderer = JniHelper::findClass(e, "com/quenbrok/tarnwickHD/GameRenderer");
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        if (renderer) e->DeleteLocalRef(renderer);
    }
    // The signature has to match the Java declaration exactly, since JNI finds a method by name
    // and signature together.
    jmethodID method(const char* name, const char* signature) {
        return JniHelper::getStaticMethodID(e, renderer, name, signature);
    }
    void call(const char* name) {
        e->CallStaticVoidMethod(renderer, method(name, "()V"));
        // A pending exception would make most later JNI calls invalid, so it is taken and reported
        // right after the call.
        EXPECT_FALSE(takeException(e)) << name;
    }
    void touch(const char* name, int id, float x, float y) {
        e->CallStaticVoidMethod(renderer, method(name, "(IFF)V"), id, x, y);
        EXPECT_FALSE(takeException(e)) << name;
    }
    void touches(const char* name, const std::vector<int>& ids, const std::vector<float>& xs,
                 const std::vector<float>& ys) {
        // Each array gets the length of its own vector, so a test can pass arrays of unequal
        // length or empty ones.
        jintArray i = e->NewIntArray(static_cast<jsize>(ids.size()));
        jfloatArray x = e->NewFloatArray(static_cast<jsize>(xs.size()));
        jfloatArray y = e->NewFloatArray(static_cast<jsize>(ys.size()));
        // An empty vector may return a null data pointer, so nothing is copied for it; the Java
        // array still exists with length zero.
        if (!ids.empty()) e->SetIntArrayRegion(i, 0, static_cast<jsize>(ids.size()), ids.data());
        if (!xs.empty()) e->SetFloatArrayRegion(x, 0, static_cast<jsize>(xs.size()), xs.data());
        if (!ys.empty()) e->SetFloatArrayRegion(y, 0, static_cast<jsize>(ys.size()), ys.data());
        e->CallStaticVoidMethod(renderer, method(name, "([I[F[F)V"), i, x, y);
        EXPECT_FALSE(takeException(e)) << name;
        // The scripts below call this many times inside one native frame, where local references
        // would otherwise pile up until the frame ends.
        e->DeleteLocalRef(i);
        e->DeleteLocalRef(x);
        e->DeleteLocalRef(y);
    }
};

TEST_F(EngineJniTest, FramesPauseResumeAndTheSceneDumpGoThroughTheRenderer) {
    EngineDriver driver(960, 640);
    e->CallStaticVoidMethod(renderer, method("nativeInit", "(II)V"), 960, 640);
    EXPECT_EQ(GLView::shared()->getFrameSize(), Size(960, 640));
    driver.runScene();
    // Read after runScene, so that frames drawn while the scene starts do not count towards the
    // single one expected from nativeRender.
    const unsigned int frames = Director::shared()->getTotalFrames();
    // The clock is moved by hand, which makes the next frame's delta exactly 0.5 whatever the
    // machine's speed.
    Clock::shared().advance(0.5);
    call("nativeRender");
    EXPECT_EQ(Director::shared()->getTotalFrames(), frames + 1);
    EXPECT_FLOAT_EQ(Director::shared()->getDeltaTime(), 0.5f);
    call("nativeOnPause");
    EXPECT_TRUE(Director::shared()->isPaused());
    call("nativeOnResume");
    EXPECT_FALSE(Director::shared()->isPaused());
    auto dump =
        static_cast<jstring>(e->CallStaticObjectMethod(renderer, method("nativeDumpScene", "()Ljava/lang/String;")));
    // The size is in points: 960 × 640 pixels at 2 pixels per point give 480 × 320.
    EXPECT_EQ(JniHelper::jstringToString(e, dump), "Scene tag=-1 z=0 pos=(0,0) size=(480,320) visible=1\n");
    e->DeleteLocalRef(dump);
}

TEST_F(EngineJniTest, TouchesInFramePixelsReachTheDispatcherInWindowPoints) {
    EngineDriver driver(800, 480); // fixed height: 1.5 pixels per point, 534 × 320 points
    Scene* scene = driver.runScene();
    auto* pad = new Pad();
    pad->init();
    pad->setTouchEnabled(true);
    pad->autorelease();
    scene->addChild(pad);
    // 534 points take 801 pixels, one more than the frame has, so half a pixel hangs over on each
    // side: x is (400.25 + 0.5) / 1.5 = 267.17. The y of 480 is the frame's bottom edge and
    // becomes 320 - 480 / 1.5 = 0.
    touch("nativeTouchesBegin", 3, 400.25f, 480);
    EXPECT_NEAR(pad->last.x, 267.17f, 0.01f);
    EXPECT_NEAR(pad->last.y, 0, 0.01f);
    touches("nativeTouchesMove", {3}, {400.25f}, {240});
    EXPECT_NEAR(pad->last.y, 160, 0.01f);
    // The x array has one entry, which limits the call to finger 3. Finger 4 must neither be read
    // past the end nor show up in the record.
    touches("nativeTouchesMove", {3, 4}, {1}, {1, 2}); // uneven arrays: only the first entry
    // With no ids nothing is cancelled: finger 3 is still down and its end is delivered on the
    // next line.
    touches("nativeTouchesCancel", {}, {}, {});
    touch("nativeTouchesEnd", 3, 400, 240);
    EXPECT_EQ(pad->seen, (std::vector<std::string>{"began3", "moved3", "moved3", "ended3"}));
    // Null arrays are a call without touches; it must return without raising a Java exception.
    e->CallStaticVoidMethod(renderer, method("nativeTouchesMove", "([I[F[F)V"), nullptr, nullptr, nullptr);
    EXPECT_FALSE(takeException(e));
}

// Scripts of fingers through the four touch exports, played on a scroll view and on a menu item, where one
// step holds a position that is not finite or is far beyond any surface.
TEST_F(EngineJniTest, TouchesAtNoPositionAreDroppedAndFarOnesHeldSoNoNodeLeavesTheFinitePlane) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The values index the exports array below, so both have to keep the same order.
    enum Export { Begin, Move, End, Cancel };
    struct Finger {
        int id;
        float dx, dy; // frame pixels from where the script starts
    };
    // Begin and End go through exports that carry one finger, so only the first entry of fingers
    // is used for them; Move and Cancel pass the whole list.
    struct Step {
        Export call;
        std::vector<Finger> fingers;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> seen; // by the watcher, on either target
        float offsetY;                 // the scroll view's content offset right after its script
        int presses;                   // of the menu item
        bool logged;                   // a line about the touch's position
    };
    // Finger 1 goes down, drags 40 pixels up (20 points: a drag for the scroll view, still on the menu item),
    // takes the step under test, and lifts where it was after the drag.
    auto drag = [](const Step& step) {
        // In points the scroll view's finger goes from y 50 to 70, which moves the offset from
        // -450 to -430. On the item it goes from 225 to 245, still below the item's top edge at
        // 250, so lifting there counts as a press.
        return std::vector<Step>{{Begin, {{1, 0, 0}}}, {Move, {{1, 0, -40}}}, step, {End, {{1, 0, -40}}}};
    };
    // A step without a finite position reaches the watcher as a cancel, whatever it was sent as.
    // The script's closing end then belongs to no active finger and adds nothing.
    const std::vector<std::string> cancelled{"began1", "moved1", "cancelled1"};
    const std::vector<std::string> ended{"began1", "moved1", "moved1", "ended1"};
    // The far moves follow from the clamp: y +1e38 is held at 320 - 8192 = -7872 points, so the
    // offset falls by 70 + 7872, and y -1e38 at 320 + 8192 = 8512, so it rises by 8512 - 70. A
    // began without a position is dropped with the rest of its finger's script, which leaves the
    // offset at -450.
    const Case cases[] = {
        {"a move back by 20 pixels", drag({Move, {{1, 0, -20}}}), ended, -440, 1, false},
        {"a move to x NaN", drag({Move, {{1, nan, -40}}}), cancelled, -430, 0, true},
        {"a move to y NaN", drag({Move, {{1, 0, nan}}}), cancelled, -430, 0, true},
        {"a move to y +Inf", drag({Move, {{1, 0, inf}}}), cancelled, -430, 0, true},
        {"a move to x -Inf", drag({Move, {{1, -inf, -40}}}), cancelled, -430, 0, true},
        // Held 16384 pixels off the surface: 8192 points below the window's top edge, 8512 above its bottom.
        {"a move to y +1e38", drag({Move, {{1, 0, 1e38f}}}), ended, -430 - (70 + 7872), 0, true},
        {"a move to y -1e38", drag({Move, {{1, 0, -1e38f}}}), ended, -430 + (8512 - 70), 0, true},
        {"an end at NaN", drag({End, {{1, nan, nan}}}), cancelled, -430, 0, true},
        {"a cancel at +Inf", drag({Cancel, {{1, inf, 0}}}), cancelled, -430, 0, true},
        {"a began at NaN", {{Begin, {{1, nan, 0}}}, {Move, {{1, 0, -40}}}, {End, {{1, 0, -40}}}}, {}, -450, 0, true},
        {"one of two fingers moved to NaN",
         {{Begin, {{1, 0, 0}}}, {Begin, {{2, 10, 0}}}, {Move, {{1, 0, -40}, {2, nan, 0}}}, {End, {{1, 0, -40}}}},
         {"began1", "began2", "moved1", "cancelled2", "ended1"},
         -430,
         1,
         true},
    };
    const char* const exports[] = {"nativeTouchesBegin", "nativeTouchesMove", "nativeTouchesEnd",
                                   "nativeTouchesCancel"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineDriver driver(960, 640); // 2 pixels a point
        // The game's rule of the window on top, set by the tests of the game's screens in this program, would have
        // the later of these layers cover the earlier ones; the scripts test the touch exports alone.
        struct NoTargetedFilter {
            // Members are initialised in the order they are declared, so the filter is saved
            // before the constructor body clears it. The object is declared after the driver and
            // so puts the filter back before the driver goes.
            TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();
            TouchDispatcher::TargetedFilter kept = dispatcher->targetedFilter();
            NoTargetedFilter() { dispatcher->setTargetedFilter(nullptr); }
            ~NoTargetedFilter() { dispatcher->setTargetedFilter(kept); }
        } noFilter;
        Scene* scene = driver.runScene();
        auto* watcher = new Watcher();
        watcher->init();
        watcher->setTouchEnabled(true);
        watcher->autorelease();
        scene->addChild(watcher);
        // A view of 200 × 100 points at the window's bottom left onto 1000 points of height, half-way down.
        ScrollView* view = ScrollView::create(Size(200, 100));
        view->setContentSize(Size(200, 1000));
        view->setDirection(ScrollDirection::Vertical);
        scene->addChild(view);
        // The content is 900 points taller than the view, so offsets from -900 to 0 keep it
        // covered. Starting in the middle leaves room for the 20-point drag in both directions.
        view->setContentOffset(Point(0, -450));
        // An item of 100 × 50 points centred on (350, 225).
        Presses presses;
        MenuItem* item = MenuItem::create(&presses, menuSelector(&Presses::press));
        item->setContentSize(Size(100, 50));
        item->setPosition(350, 225);
        scene->addChild(Menu::create(item, nullptr));
        // Created after the nodes are set up, so the check for "touch " sees only what the scripts
        // cause.
        LogCapture log;

        // At 2 pixels a point these are (100, 50), the middle of the view, and (350, 225), the
        // centre of the item.
        const Point starts[] = {Point(200, 540), Point(700, 190)}; // frame pixels: the view's and the item's
        for (const Point& start : starts) {
            // The same script runs once per start, and each run must give the same record by
            // itself.
            watcher->seen.clear();
            for (const Step& step : c.steps) {
                std::vector<int> ids;
                std::vector<float> xs, ys;
                for (const Finger& f : step.fingers) {
                    ids.push_back(f.id);
                    xs.push_back(start.x + f.dx);
                    // The offsets are added as floats: NaN and infinity stay what they are, while
                    // 1e38 is still finite and so tests the clamp and not the finite check.
                    ys.push_back(start.y + f.dy);
                }
                if (step.call == Begin || step.call == End)
                    touch(exports[step.call], ids[0], xs[0], ys[0]);
                else
                    touches(exports[step.call], ids, xs, ys);
            }
            EXPECT_EQ(watcher->seen, c.seen) << "from " << start.x << ", " << start.y;
            EXPECT_TRUE(std::isfinite(watcher->last.x) && std::isfinite(watcher->last.y));
            // No finger may stay registered, including one that was cancelled early and whose end
            // came afterwards.
            EXPECT_EQ(Director::shared()->getTouchDispatcher()->activeTouchCount(), 0u);
            EXPECT_EQ(nonFinitePosition(scene), "");
            // Compared after the view's own script and before any frame runs, so gliding has not
            // yet changed the offset. The far moves leave it well outside -900 to 0 here.
            if (start == starts[0]) {
                EXPECT_FLOAT_EQ(view->getContentOffset().y, c.offsetY);
            }
        }
        // Only the second start touches the item, so the total over both runs is 0 or 1.
        EXPECT_EQ(presses.count, c.presses);
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(log.contains("touch "), c.logged) << log.dump();
        driver.runFor(3); // the view glides and settles
        EXPECT_EQ(nonFinitePosition(scene), "");
        EXPECT_FALSE(view->isDragging());
    }
}

TEST_F(EngineJniTest, TheHostFindsTagsTypesAndTakesPictures) {
    EngineDriver driver(960, 640);
    Scene* scene = driver.runScene();
    LayerColor* box = LayerColor::create(Color4B(255, 0, 0, 255), 100, 50);
    box->setPosition(40, 200); // window points, y up: its centre is (90, 225), frame pixels (180, 190)
    scene->addChild(box, 0, 77);
    auto hasTag = [&](int tag) {
        const jboolean found = e->CallStaticBooleanMethod(renderer, method("nativeHasTag", "(I)Z"), tag);
        EXPECT_FALSE(takeException(e));
        // JNI returns a jboolean, which is compared with JNI_TRUE to give the checks a plain bool.
        return found == JNI_TRUE;
    };
    EXPECT_TRUE(hasTag(77));
    EXPECT_FALSE(hasTag(78));
    auto centre = static_cast<jfloatArray>(e->CallStaticObjectMethod(renderer, method("nativeNodeCenter", "(I)[F"), 77));
    ASSERT_NE(centre, nullptr);
    float at[2] = {};
    e->GetFloatArrayRegion(centre, 0, 2, at);
    // The centre comes back in frame pixels with y down, the units the touch exports take: x is 90
    // * 2 and y is (320 - 225) * 2.
    EXPECT_FLOAT_EQ(at[0], 180);
    EXPECT_FLOAT_EQ(at[1], 190);
    e->DeleteLocalRef(centre);
    // An unknown tag gives null, not an array with a made-up position.
    EXPECT_EQ(e->CallStaticObjectMethod(renderer, method("nativeNodeCenter", "(I)[F"), 78), nullptr);

    // Typed text and keys reach the field that has the keyboard.
    TextFieldTTF* field = TextFieldTTF::create("name", "Times New Roman", 12);
    scene->addChild(field);
    // The field has to hold the keyboard first, since the text export names no target.
    ASSERT_TRUE(field->attachWithIME());
    // The last character takes three bytes in UTF-8. The backspace below must remove it whole;
    // taking one byte would leave a broken text instead of "dev@".
    jstring typed = JniHelper::newJavaString(e, "dev@例");
    e->CallStaticVoidMethod(renderer, method("nativeInsertText", "(Ljava/lang/String;)V"), typed);
    e->DeleteLocalRef(typed);
    auto key = [&](const char* name) {
        jstring k = JniHelper::newJavaString(e, name);
        // The result says whether the key name is one the engine handles: "escape" is not, while
        // "backspace" and "return" are.
        const jboolean known = e->CallStaticBooleanMethod(renderer, method("nativeKeyPress", "(Ljava/lang/String;)Z"), k);
        e->DeleteLocalRef(k);
        return known == JNI_TRUE;
    };
    EXPECT_TRUE(key("backspace"));
    EXPECT_EQ(field->getString(), "dev@");
    EXPECT_FALSE(key("escape"));
    EXPECT_TRUE(key("return"));
    // The return key also ended the field's input, so the keyboard is no longer shown.
    EXPECT_FALSE(IMEDispatcher::shared()->isKeyboardShown());

    // The picture of the frame.
    TempDir dir;
    jstring path = JniHelper::newJavaString(e, dir.file("shot.png"));
    EXPECT_TRUE(e->CallStaticBooleanMethod(renderer, method("nativeScreenshot", "(Ljava/lang/String;)Z"), path));
    e->DeleteLocalRef(path);
    Size size;
    ASSERT_TRUE(readImageSize(dir.file("shot.png"), size));
    // The picture has the frame's size in pixels, not the 480 × 320 points of the window.
    EXPECT_EQ(size, Size(960, 640));
    // The parent directory does not exist, so the file cannot be written and the call has to
    // report that with false.
    jstring bad = JniHelper::newJavaString(e, dir.file("missing/dir/shot.png"));
    EXPECT_FALSE(e->CallStaticBooleanMethod(renderer, method("nativeScreenshot", "(Ljava/lang/String;)Z"), bad));
    e->DeleteLocalRef(bad);
}

// A NUL in a path would end it early for every file call: the screenshot would go to "shot", the player's
// files into one file named after the writable directory's first part.
TEST_F(EngineJniTest, APathHoldingANulIsRefusedAndKeepsTheSettingItWouldReplace) {
    EngineDriver driver(960, 640);
    driver.runScene();
    TempDir dir;
    // Both settings are shared by the whole process; the saved values serve for the comparison and
    // for putting them back.
    const std::string root = FileUtils::shared()->getResourceRoot(), writable = FileUtils::shared()->getWritablePath();
    // The explicit lengths keep the NUL inside the strings, where a plain literal would end at it.
    // The NUL stands in the middle, at the start of the file name, at its end and as the entire
    // path.
    const struct {
        std::string path;
        bool taken;
    } cases[] = {
        {dir.file("shot.png"), true},
        {dir.file(std::string("shot\0x.png", 10)), false},
        {dir.file(std::string("\0shot.png", 9)), false},
        {dir.file(std::string("shot.png\0", 9)), false},
        {std::string("\0", 1), false},
    };
    for (const auto& c : cases) {
        // A path without a slash makes rfind return npos, and npos + 1 wraps to 0, so the trace
        // then shows the path from its start.
        SCOPED_TRACE(c.path.substr(c.path.rfind('/') + 1));
        // What a C file call would take as the path. Without a NUL, find gives npos and the prefix
        // is the whole path.
        const std::string prefix = c.path.substr(0, c.path.find('\0'));
        LogCapture log;
        jstring path = JniHelper::newJavaString(e, c.path);
        const jboolean shot =
            e->CallStaticBooleanMethod(renderer, method("nativeScreenshot", "(Ljava/lang/String;)Z"), path);
        EXPECT_FALSE(takeException(e));
        EXPECT_EQ(shot == JNI_TRUE, c.taken);
        Size size;
        EXPECT_EQ(readImageSize(prefix, size), c.taken); // the picture, or nothing at the part before the NUL

        // The empty second text leaves its setting alone, so each of the two calls below tests one
        // argument at a time.
        jstring paths[2] = {JniHelper::newJavaString(e, c.path), JniHelper::newJavaString(e, "")};
        const jmethodID set = method("nativeSetResourcePaths", "(Ljava/lang/String;Ljava/lang/String;)V");
        e->CallStaticVoidMethod(renderer, set, paths[0], paths[1]);
        EXPECT_FALSE(takeException(e));
        // The root stays the same exactly when the path is refused. It is put back on the next
        // line so that the accepted row does not leave its path behind.
        EXPECT_EQ(FileUtils::shared()->getResourceRoot() == root, !c.taken);
        FileUtils::shared()->setResourceRoot(root);
        e->CallStaticVoidMethod(renderer, set, paths[1], paths[0]);
        EXPECT_FALSE(takeException(e));
        EXPECT_EQ(FileUtils::shared()->getWritablePath() == writable, !c.taken);
        FileUtils::shared()->setWritablePath(writable);
        // One refusal comes from the screenshot and one from each of the two calls that set the
        // paths, which makes three.
        EXPECT_EQ(log.count("a path holding a NUL character is refused"), c.taken ? 0 : 3) << log.dump();
        for (jstring s : {path, paths[0], paths[1]})
            e->DeleteLocalRef(s);
        // The accepted row's picture must go: the row whose NUL follows "shot.png" has the same
        // prefix, and an old picture there would look like one written through a refused path.
        std::remove(prefix.c_str());
    }
}

TEST_F(EngineJniTest, TheHostSetsPathsTheClockAndReadsTheFrameInterval) {
    EngineDriver driver(960, 640);
    const std::string root = FileUtils::shared()->getResourceRoot(), writable = FileUtils::shared()->getWritablePath();
    TempDir dir;
    // Passed without a closing slash, which the setter adds: the resource root must read back as
    // "res/".
    jstring r = JniHelper::newJavaString(e, dir.path() + "res");
    jstring w = JniHelper::newJavaString(e, "");
    e->CallStaticVoidMethod(renderer, method("nativeSetResourcePaths", "(Ljava/lang/String;Ljava/lang/String;)V"), r, w);
    EXPECT_EQ(FileUtils::shared()->getResourceRoot(), dir.path() + "res/");
    EXPECT_EQ(FileUtils::shared()->getWritablePath(), writable); // "" keeps it
    e->DeleteLocalRef(r);
    e->DeleteLocalRef(w);
    // Later tests in this process load their files through the shared root, so the old one returns
    // before the directory goes.
    FileUtils::shared()->setResourceRoot(root);

    e->CallStaticVoidMethod(renderer, method("nativeUseWallClock", "(Z)V"), JNI_TRUE);
    EXPECT_TRUE(Clock::shared().isWallClock());
    // Turning the wall clock off again gives the tests that move the clock by hand their fixed
    // time steps back.
    e->CallStaticVoidMethod(renderer, method("nativeUseWallClock", "(Z)V"), JNI_FALSE);
    EXPECT_FALSE(Clock::shared().isWallClock());
    Director::shared()->setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(e->CallStaticDoubleMethod(renderer, method("nativeGetAnimationInterval", "()D")), 1.0 / 30);
}

} // namespace
