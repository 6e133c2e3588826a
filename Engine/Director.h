// Runs the game one frame at a time and owns the scheduler, the action manager and the running scene.
//
// One frame (`mainLoop`): dt is the clock's time since the previous frame (never negative); unless paused,
// the due timers run, then the actions; then a scene given to `replaceScene` takes over, unless
// `replaceSceneNow` let it take over earlier (the old tree gets onExit and clean-up, then is released; no
// transitions); then the running scene is visited; finally the autorelease pool is drained. Pausing stops timers
// and actions (no catch-up after `resume`).
//
// Sizes: the window size in points is the GL view's design size after its policy; in pixels it is that
// times the content scale factor. Without a GL view both are 0 × 0.
//
// Threads: everything runs on the rendering thread, the thread that last ran a frame, initialised the renderer
// (`recordRenderingThread`) or gave the director its GL view, except `isRenderingThread` and
// `runOnRenderingThread`, which any thread may call. Until a thread is recorded (and again once the GL view is
// taken away), no thread counts as the rendering thread: every task is handed over and the first frame runs it.
// A task handed over from another thread runs at the start of a later frame, before the timers, in the order
// handed over: each frame runs at most kPostedTasksPerFrame of them and the rest wait for the next, so a flood
// of calls cannot stop the frames. At most kMaxWaitingTasks wait; a task handed over beyond that is refused
// (destroyed on the calling thread without running), and the rendering thread logs how many were refused at its
// next frame. `end` drops the tasks still waiting (with a log line), also those of the frame whose task ended
// the director, so no task outlives the run it was meant for.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Engine/Geometry.h"

namespace engine {

class ActionManager;
class GLView;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    static Director* shared();

    // Also records the calling thread as the rendering thread; a null view forgets it.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }

    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return m_contentScale; }
    // Window points (origin top left) to GL points (origin bottom left), and back.
    Point convertToGL(const Point& windowPoint) const;
    Point convertToUI(const Point& glPoint) const;

    // The first scene starts at once (it enters before the call returns).
    void runWithScene(Scene* scene);
    // Takes effect in the next frame, after its timers and actions; with no running scene, at once.
    void replaceScene(Scene* scene);
    // The scene given to replaceScene takes over now, also in the middle of a frame: the old tree leaves at once
    // (onExit, clean-up), so none of its timers, actions or touch handlers runs again, and is released when the
    // autorelease pool drains, so that a handler still running on one of its nodes returns safely. Nothing when no
    // scene waits.
    void replaceSceneNow();
    Scene* getRunningScene() const { return m_runningScene; }
    Scene* getNextScene() const { return m_nextScene; }

    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // Stops everything: the running and next scenes leave (onExit, clean-up, release), every timer, action
    // and touch handler goes, fingers down are forgotten, the tasks waiting for the rendering thread are dropped,
    // the end listeners are called, the pool is drained. The director can run a scene again afterwards.
    void end();
    // Called by every `end`, in the order added, once the scenes have left; a listener added twice is kept once.
    using EndListener = void (*)();
    void addEndListener(EndListener listener);

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }

    void mainLoop();
    unsigned int getTotalFrames() const { return m_frames; }
    float getDeltaTime() const { return m_deltaTime; }
    bool isInFrame() const { return m_inFrame; }

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher; }

    // The tasks handed over from other threads that one frame runs, and the most that may wait.
    static constexpr std::size_t kPostedTasksPerFrame = 256;
    static constexpr std::size_t kMaxWaitingTasks = 8192;

    // The calling thread becomes the rendering thread (the renderer's initialisation, on every new surface).
    void recordRenderingThread();
    // Any thread: whether the caller is the rendering thread; false for every thread while none is recorded.
    bool isRenderingThread() const;
    // Any thread: runs the task at once on the rendering thread, else queues it for the start of a later frame.
    // False when the task is empty or refused because kMaxWaitingTasks wait already.
    bool runOnRenderingThread(std::function<void()> task);

private:
    struct Threads;

    Director();
    void setNextScene();
    void leaveScene(Scene*& scene);
    void runPostedTasks();

    GLView* m_view = nullptr;
    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    TouchDispatcher* m_touchDispatcher;
    Threads* m_threads;
    std::vector<EndListener> m_endListeners;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    float m_contentScale = 1;
    double m_animationInterval = 1.0 / 60;
    double m_lastFrameTime = 0;
    float m_deltaTime = 0;
    unsigned int m_frames = 0;
    bool m_paused = false;
    bool m_inFrame = false;
};

} // namespace engine
