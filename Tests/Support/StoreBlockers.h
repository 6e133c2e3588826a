// Other processes that keep a use of the desktop key store waiting, each for a bounded time only, so that a test
// of a wait that is not bounded (or of a read that blocks) fails with its message instead of hanging until the
// test runner's time-out. Made by fork: the child does nothing but async-signal-safe calls.
#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

// Holds the whole-file lock of `lockFile` (the kind of lock the desktop key store takes) until released, or for
// `boundSeconds` at most: the holder then ends, so a wait for the lock that is not bounded ends too, and
// outlivedItsBound() says so.
class StoreLockHolder {
public:
    StoreLockHolder(const std::string& lockFile, unsigned boundSeconds);
    ~StoreLockHolder() { release(); }
    StoreLockHolder(const StoreLockHolder&) = delete;
    StoreLockHolder& operator=(const StoreLockHolder&) = delete;

    bool held() const { return m_held; }
    // True when the lock was let go only because the bound ran out (while the holder was not released yet).
    bool outlivedItsBound();
    void release();

private:
    pid_t m_pid = -1;
    bool m_held = false;
    bool m_expired = false;
};

// After `boundSeconds`, opens the FIFO at `path` for writing and closes it again, so that a reader blocked in
// opening or reading it goes on (at its end); unblocked() says whether a reader was waiting then.
class FifoUnblocker {
public:
    FifoUnblocker(const std::string& path, unsigned boundSeconds);
    ~FifoUnblocker() { stop(); }
    FifoUnblocker(const FifoUnblocker&) = delete;
    FifoUnblocker& operator=(const FifoUnblocker&) = delete;

    // True when the bound ran out with a reader on the FIFO.
    bool unblocked();
    void stop();

private:
    pid_t m_pid = -1;
    bool m_unblocked = false;
};

} // namespace testing_support
