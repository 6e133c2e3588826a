// A worker thread with three overridable steps: Initialise (0 to go on), Execute (the thread's work) and
// CleanUp (always runs, even when Initialise gave up). The running flag falls before CleanUp, so CleanUp
// may destroy its own object. The thread is created detached: nothing joins it, and its resources go when it
// ends.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

class ThreadBase {
public:
    ThreadBase();
    // Waits until Execute has ended.
    virtual ~ThreadBase();
    ThreadBase(const ThreadBase&) = delete;
    ThreadBase& operator=(const ThreadBase&) = delete;

    // Starts the thread; throws ThreadException code 5 when it cannot be created.
    void LaunchThread();
    // Returns once Execute has ended (or Initialise has given up); CleanUp may still be running.
    void WaitThread();
    bool IsRunning() const { return m_running.load(); }

    // The thread's entry: Initialise, Execute when that gave 0, SignalThreadDead, CleanUp. The result of
    // the last step run is the thread's exit value.
    static void* ThreadMain(void* object);

protected:
    virtual int Initialise() { return 0; }
    virtual int Execute() { return 0; }
    virtual void CleanUp() {}
    void SignalThreadDead();

private:
    std::atomic<bool> m_running{false};
    std::mutex m_deathMutex;
    std::condition_variable m_death;
};
