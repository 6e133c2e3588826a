#include "Tests/Support/EngineDriver.h"

#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"

namespace testing_support {

using namespace engine;

EngineDriver::EngineDriver(float frameWidth, float frameHeight) {
    Director* director = Director::shared();
    director->end();
    Clock::shared().reset();
    GLView* view = GLView::shared();
    view->setFrameSize(frameWidth, frameHeight);
    const bool narrow = frameHeight > 0 && frameWidth / frameHeight < 1.5f;
    view->setDesignResolutionSize(480, 320, narrow ? ResolutionPolicy::FixedWidth : ResolutionPolicy::FixedHeight);
    director->setOpenGLView(view);
    director->setContentScaleFactor(2);
    director->setAnimationInterval(1.0 / 60);
    director->end(); // restarts the frame clock at the reset time
}

EngineDriver::~EngineDriver() {
    Director::shared()->end();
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
    while (seconds > 1e-9) {
        const double step = seconds < dt ? seconds : dt;
        frame(step);
        seconds -= step;
    }
}

} // namespace testing_support
