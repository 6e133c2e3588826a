// A POSIX mutex of a kind fixed at construction. Lock, Unlock and TryLock throw ThreadException when the
// system call fails: an error-checking mutex reports a second lock by its owner (code 1) and an unlock by
// a thread that does not hold it (code 2). Destruction waits for a holder to let go.
#pragma once

#include <pthread.h>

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
    pthread_mutex_t m_mutex;
};
