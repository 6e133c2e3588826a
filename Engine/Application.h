// The base of the game's application object: the engine calls `applicationDidFinishLaunching` once when the
// application runs, and the background / foreground hooks when the activity pauses and resumes.
// One application exists at a time; `shared()` is it (null before one is made).
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* shared();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Runs the launch (once); returns its result, or false when launch ran already.
    bool run();
    bool hasLaunched() const { return m_launched; }
    // The frame interval the host should keep (forwarded to the director).
    virtual void setAnimationInterval(double seconds);

private:
    bool m_launched = false;
};

} // namespace engine
