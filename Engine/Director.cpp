#include "Engine/Director.h"

#include "Engine/ActionManager.h"
#include "Engine/Clock.h"
#include "Engine/GLView.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Engine/TouchDispatcher.h"

namespace engine {

Director* Director::shared() {
    // Never destroyed: nodes released during static destruction still reach their scheduler.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(new Scheduler()), m_actionManager(new ActionManager()), m_touchDispatcher(new TouchDispatcher()),
      m_lastFrameTime(Clock::shared().now()) {}

void Director::setOpenGLView(GLView* view) {
    m_view = view;
}

Size Director::getWinSize() const {
    return m_view ? m_view->getDesignResolutionSize() : Size();
}

Size Director::getWinSizeInPixels() const {
    const Size s = getWinSize();
    return Size(s.width * m_contentScale, s.height * m_contentScale);
}

Size Director::getVisibleSize() const {
    return m_view ? m_view->getVisibleSize() : Size();
}

Point Director::getVisibleOrigin() const {
    return m_view ? m_view->getVisibleOrigin() : Point();
}

void Director::setContentScaleFactor(float scale) {
    if (scale > 0) m_contentScale = scale;
}

Point Director::convertToGL(const Point& p) const {
    return Point(p.x, getWinSize().height - p.y);
}

Point Director::convertToUI(const Point& p) const {
    return Point(p.x, getWinSize().height - p.y);
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("runWithScene: null scene");
        return;
    }
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    m_runningScene = scene;
    m_lastFrameTime = Clock::shared().now();
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("replaceScene: null scene");
        return;
    }
    if (!m_runningScene) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    if (m_nextScene) m_nextScene->release();
    m_nextScene = scene;
}

void Director::leaveScene(Scene*& scene) {
    Scene* old = scene;
    scene = nullptr;
    if (!old) return;
    if (old->isRunning()) old->onExit();
    old->cleanup();
    old->release();
}

void Director::setNextScene() {
    Scene* next = m_nextScene;
    m_nextScene = nullptr;
    leaveScene(m_runningScene);
    m_runningScene = next;
    if (next) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::pause() {
    m_paused = true;
}

void Director::resume() {
    if (!m_paused) return;
    m_paused = false;
    m_lastFrameTime = Clock::shared().now();
}

void Director::end() {
    leaveScene(m_nextScene);
    leaveScene(m_runningScene);
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_touchDispatcher->removeAllDelegates();
    m_touchDispatcher->cancelAllTouches();
    AutoreleasePool::shared().drain();
    m_paused = false;
    m_lastFrameTime = Clock::shared().now();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) m_animationInterval = seconds;
}

void Director::mainLoop() {
    const double now = Clock::shared().now();
    const double dt = now > m_lastFrameTime ? now - m_lastFrameTime : 0;
    m_lastFrameTime = now;
    m_deltaTime = static_cast<float>(dt);
    ++m_frames;
    m_inFrame = true;
    m_actionManager->beginFrame();
    if (!m_paused) {
        m_scheduler->update(m_deltaTime);
        m_actionManager->update(m_deltaTime);
    }
    m_actionManager->endFrame();
    if (m_nextScene) setNextScene();
    if (m_runningScene) m_runningScene->visit();
    m_inFrame = false;
    AutoreleasePool::shared().drain();
}

} // namespace engine
