// A POSIX mutex of a kind fixed at construction. Lock, Unlock and TryLock throw ThreadException when the
// system call fails: an error-checking mutex reports a second lock by its owner (code 1) and an unlock by
// a thread that does not hold it (code 2; it keeps its holder, so such an unlock is refused before it reaches
// the system). Destruction waits for a holder to let go: the mutex is taken and let go first, so it is never
// destroyed while locked.
#pragma once

#include <pthread.h>

#include <atomic>
#include <thread>

class MutualExclusion {
public:
    // The numbers are the mutex attribute's types; any other value keeps the default attributes.
    enum MutExType { MUTEX_NORMAL = 0, MUTEX_RECURSIVE = 1, MUTEX_ERRORCHECK = 2 };

    explicit MutualExclusion(MutExType kind = MUTEX_NORMAL);
    virtual ~MutualExclusion();
    MutualExclusion(const MutualExclusion&) = delete;
    MutualExclusion& operator=(const MutualExclusion&) = delete;

    void Lock();
    void Unlock();
    // True when the mutex was taken, false when another holder has it.
    bool TryLock();

    // Holds a mutex for a scope, so that it is let go before any exception leaves.
    class Scoped {
    public:
        explicit Scoped(MutualExclusion& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
        ~Scoped() { m_mutex.Unlock(); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        MutualExclusion& m_mutex;
    };

private:
    friend class Condition;
    // Notes the calling thread as the holder of an error-checking mutex.
    void Held();

    pthread_mutex_t m_mutex;
    const bool m_errorCheck;
    std::atomic<std::thread::id> m_holder{};
};
