/*
 * Drives the frames, the scene changes and the shutdown, and carries tasks from other threads to
 * the rendering thread. mainLoop runs a batch of posted tasks, advances timers and actions by the
 * measured time, lets a waiting scene take over and visits the running one. While a scene runs,
 * replaceScene only parks the new one in m_nextScene; setNextScene makes the change, called from
 * the frame or from replaceSceneNow. The task queue is shared under a lock, and end empties it and
 * raises a counter that stops a batch in progress.
 */
#include "Engine/Director.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>

#include "Engine/ActionManager.h"
#include "Engine/Clock.h"
#include "Engine/GLView.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Engine/TouchDispatcher.h"

namespace engine {

// The rendering thread (none while it holds the empty id) and the tasks handed to it. `posted` and `refused`
// (the posts refused since the rendering thread last logged them) are shared with other threads under `lock`;
// `ends` (the number of ends so far) is the rendering thread's own.
struct Director::Threads {
    // Atomic because isRenderingThread reads it from other threads without taking the lock.
    std::atomic<std::thread::id> rendering{std::thread::id()};
    std::mutex lock;
    std::deque<std::function<void()>> posted;
    std::size_t refused = 0;
    unsigned long ends = 0;
};

namespace {

void logDropped(std::size_t count) {
    if (count > 0) log("the director ended: %zu task(s) for the rendering thread dropped", count);
}

void logRefused(std::size_t count) {
    if (count > 0) log("%zu task(s) for the rendering thread refused: the queue was full", count);
}

} // namespace

Director* Director::shared() {
    // Never destroyed: nodes released during static destruction still reach their scheduler.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(new Scheduler()), m_actionManager(new ActionManager()), m_touchDispatcher(new TouchDispatcher()),
      m_threads(new Threads()), m_lastFrameTime(Clock::shared().now()) {}

void Director::setOpenGLView(GLView* view) {
    if (view)
        recordRenderingThread();
    else
        m_threads->rendering.store(std::thread::id());
    m_view = view;
}

void Director::recordRenderingThread() {
    m_threads->rendering.store(std::this_thread::get_id());
}

bool Director::isRenderingThread() const {
    const std::thread::id rendering = m_threads->rendering.load();
    return rendering != std::thread::id() && rendering == std::this_thread::get_id();
}

bool Director::runOnRenderingThread(std::function<void()> task) {
    if (!task) return false;
    // A task given on the rendering thread itself runs before the call returns, so it overtakes
    // tasks still in the queue.
    if (isRenderingThread()) {
        task();
        return true;
    }
    {
        // The size check and the push share one lock, so the limit holds even when several threads
        // post at once.
        std::lock_guard<std::mutex> guard(m_threads->lock);
        if (m_threads->posted.size() < kMaxWaitingTasks) {
            m_threads->posted.push_back(std::move(task));
            return true;
        }
        ++m_threads->refused;
    }
    return false; // the task goes here, outside the lock
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> batch;
    std::size_t refused = 0;
    {
        // Tasks are moved out under the lock but run after it is released: a task may call end,
        // which takes the same mutex, and that mutex is not recursive.
        std::lock_guard<std::mutex> guard(m_threads->lock);
        std::deque<std::function<void()>>& posted = m_threads->posted;
        // With 300 tasks waiting, this frame takes 256 and leaves 44 at the front of the queue.
        const std::size_t count = std::min(posted.size(), kPostedTasksPerFrame);
        batch.reserve(count);
        std::move(posted.begin(), posted.begin() + static_cast<std::ptrdiff_t>(count), std::back_inserter(batch));
        posted.erase(posted.begin(), posted.begin() + static_cast<std::ptrdiff_t>(count));
        refused = std::exchange(m_threads->refused, 0);
    }
    logRefused(refused);
    // A task that calls end changes this counter. The rest of the batch has already left the
    // queue, where end cannot reach it, so it is dropped here: if the third of 10 tasks ends the
    // director, the check at i = 3 logs 7 dropped.
    const unsigned long ends = m_threads->ends;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (m_threads->ends != ends) {
            logDropped(batch.size() - i);
            return;
        }
        batch[i]();
    }
}

void Director::addEndListener(EndListener listener) {
    if (listener && std::find(m_endListeners.begin(), m_endListeners.end(), listener) == m_endListeners.end())
        m_endListeners.push_back(listener);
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
    // Mirrors y in the window height: at height 320, y = 20 becomes 300, and the same sum turns
    // 300 back into 20.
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
    // The director's own reference, given up in leaveScene.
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
    // Retained before the waiting scene is released, so that giving the same scene twice cannot
    // destroy it in between.
    scene->retain();
    if (m_nextScene) m_nextScene->release();
    m_nextScene = scene;
}

void Director::replaceSceneNow() {
    if (!m_nextScene) return;
    if (m_runningScene) {
        // This extra reference belongs to the autorelease pool and outlasts the release in
        // leaveScene.
        m_runningScene->retain();
        m_runningScene->autorelease();
    }
    setNextScene();
}

// Clears the caller's pointer before any callback, so code run from onExit or cleanup no longer
// finds the scene there. A scene that is not running, such as one still waiting, gets cleanup
// without onExit.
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
    // The reference taken by replaceScene moves over with the pointer, so nothing is retained
    // here.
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
    // Without a pause the clock must stay as it is, or the time since the last frame would be lost
    // from the next dt.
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
    // Swapped out under the lock and destroyed after it, so that destructors of whatever the tasks
    // captured do not run while the lock is held.
    std::deque<std::function<void()>> waiting;
    std::size_t refused = 0;
    {
        std::lock_guard<std::mutex> guard(m_threads->lock);
        waiting.swap(m_threads->posted);
        refused = std::exchange(m_threads->refused, 0);
    }
    ++m_threads->ends;
    logRefused(refused);
    logDropped(waiting.size());
    waiting.clear();
    // A copy: a listener may add another.
    const std::vector<EndListener> listeners = m_endListeners;
    for (EndListener listener : listeners)
        listener();
    // Drained after the listeners, so objects they autorelease go as well.
    AutoreleasePool::shared().drain();
    m_paused = false;
    m_lastFrameTime = Clock::shared().now();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) m_animationInterval = seconds;
}

void Director::mainLoop() {
    // Recorded before the posted tasks run, so a task that calls runOnRenderingThread has its own
    // task run directly.
    recordRenderingThread();
    runPostedTasks();
    const double now = Clock::shared().now();
    // A clock that went back gives 0: from 10.0 to 9.5, dt is 0 and the next frame counts from
    // 9.5.
    const double dt = now > m_lastFrameTime ? now - m_lastFrameTime : 0;
    m_lastFrameTime = now;
    m_deltaTime = static_cast<float>(dt);
    ++m_frames;
    m_inFrame = true;
    // beginFrame and endFrame are called in a paused frame too; only the two updates between them
    // are skipped.
    m_actionManager->beginFrame();
    if (!m_paused) {
        m_scheduler->update(m_deltaTime);
        m_actionManager->update(m_deltaTime);
    }
    m_actionManager->endFrame();
    // The change comes before the visit, so a new scene is visited in the frame it enters.
    if (m_nextScene) setNextScene();
    if (m_runningScene) m_runningScene->visit();
    m_inFrame = false;
    AutoreleasePool::shared().drain();
}

} // namespace engine
