// Holds a thread at a known point of its run: the thread that logs a line containing a given text is kept inside
// that log call until the test lets it go, so the test can act while that thread is certainly still running (a
// request's worker held after its transfer, before it publishes how the request ended). Every such line is held
// until `release`, none after. A hold ends by itself after 10 s, so a fault that waits for the held thread fails
// the test (`gaveUp`) instead of hanging it. Install it after the test's log capture; it passes every line on.
#pragma once

#include <memory>
#include <string>

namespace testing_support {

class LogLineHold {
public:
    explicit LogLineHold(const std::string& needle);
    // Lets any held thread go and puts the previous log observer back.
    ~LogLineHold();
    LogLineHold(const LogLineHold&) = delete;
    LogLineHold& operator=(const LogLineHold&) = delete;

    // Waits (a few seconds at most) until a thread is held; false when none came.
    bool waitUntilHeld() const;
    // Threads held now.
    int holding() const;
    // Whether a hold ended by its own time bound rather than by `release`.
    bool gaveUp() const;
    void release();

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace testing_support
