/*
 * Runs the engine's shared director, clock and touch dispatcher by hand, so that time moves in
 * steps the test chooses. The constructor and destructor both end the director and empty the
 * caches, which keeps one test's scene and textures out of the next. Frames advance the clock
 * before running the main loop, while touches go straight to the dispatcher, stamped with the
 * clock's current time.
 */
#include "Tests/Support/EngineDriver.h"

#include "Engine/Array.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/GLState.h"
#include "Engine/GLView.h"
#include "Engine/NodeDump.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"

namespace testing_support {

using namespace engine;

namespace {

void clearCaches() {
    SpriteFrameCache::shared()->removeSpriteFrames();
    TextureCache::shared()->removeAllTextures();
    GLState::shared()->reset();
}

} // namespace

EngineDriver::EngineDriver(float frameWidth, float frameHeight) {
    Director* director = Director::shared();
    director->end();
    clearCaches();
    Clock::shared().reset();
    GLView* view = GLView::shared();
    view->setFrameSize(frameWidth, frameHeight);
    // The default 960 × 640 is exactly 1.5 and so takes the fixed height; 1024 × 768 is about 1.33
    // and takes the fixed width. The height test comes first to keep a zero height out of the
    // division.
    const bool narrow = frameHeight > 0 && frameWidth / frameHeight < 1.5f;
    view->setDesignResolutionSize(480, 320, narrow ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight);
    director->setOpenGLView(view);
    director->setContentScaleFactor(2);
    director->setAnimationInterval(1.0 / 60);
    director->end(); // restarts the frame clock at the reset time
}

EngineDriver::~EngineDriver() {
    Director::shared()->end();
    clearCaches();
}

std::string EngineDriver::dump(unsigned extraFields) const {
    return NodeDump::dump(Director::shared()->getRunningScene(), extraFields);
}

int EngineDriver::nodeCount(const Node* root) {
    // The null check lets callers pass a running scene that may not exist; a leaf may have no
    // child array.
    if (!root) return 0;
    int count = 1;
    if (Array* children = root->getChildren())
        for (unsigned int i = 0; i < children->count(); ++i)
            count += nodeCount(children->at<Node>(i));
    return count;
}

int EngineDriver::sceneNodeCount() {
    return nodeCount(Director::shared()->getRunningScene());
}

Scene* EngineDriver::runScene() {
    Scene* scene = Scene::create();
    Director::shared()->runWithScene(scene);
    return scene;
}

void EngineDriver::frame(double dt) {
    Clock::shared().advance(dt);
    Director::shared()->mainLoop();
}

void EngineDriver::frames(int count, double dt) {
    for (int i = 0; i < count; ++i)
        frame(dt);
}

void EngineDriver::runFor(double seconds, double dt) {
    // The tolerance absorbs rounding left by the repeated subtraction, which could otherwise add a
    // tiny extra frame. With dt 1/30, 0.05 s gives one full frame and one of about 0.0167 s. dt
    // must be above zero, or the remaining time would not shrink.
    while (seconds > 1e-9) {
        const double step = seconds < dt ? seconds : dt;
        frame(step);
        seconds -= step;
    }
}

namespace {

void inject(TouchPhase phase, const std::vector<std::pair<int, Point>>& fingers) {
    // The fraction is cut off, so a clock at 1/30 s stamps 33 ms.
    const long long ms = static_cast<long long>(Clock::shared().now() * 1000);
    std::vector<TouchInput> inputs;
    for (const auto& f : fingers)
        inputs.push_back(TouchInput{f.first, Director::shared()->convertToUI(f.second), ms});
    Director::shared()->getTouchDispatcher()->injectTouches(phase, inputs);
}

} // namespace

void EngineDriver::touchDown(const Point& p, int id) {
    inject(TouchPhase::Began, {{id, p}});
}

void EngineDriver::touchMove(const Point& p, int id) {
    inject(TouchPhase::Moved, {{id, p}});
}

void EngineDriver::touchUp(const Point& p, int id) {
    inject(TouchPhase::Ended, {{id, p}});
}

void EngineDriver::touchCancel(int id) {
    // A cancel carries no point of its own, so it reuses the finger's last known location. An id
    // without an active touch sends nothing.
    const Touch* touch = Director::shared()->getTouchDispatcher()->activeTouch(id);
    if (touch) inject(TouchPhase::Cancelled, {{id, touch->getLocation()}});
}

void EngineDriver::tap(const Point& p, int id) {
    touchDown(p, id);
    touchUp(p, id);
}

void EngineDriver::twoFingers(TouchPhase phase, const Point& first, const Point& second) {
    inject(phase, {{0, first}, {1, second}});
}

} // namespace testing_support
