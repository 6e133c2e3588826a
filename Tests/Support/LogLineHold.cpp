/*
 * Blocks threads inside their own log call when the line contains the needle. The log observer
 * does the holding, while the test's thread watches and ends it through a shared state guarded by
 * one mutex. The condition variable carries news both ways: a thread has arrived or left, or the
 * release has come.
 */
#include "Tests/Support/LogLineHold.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "Engine/Log.h"

namespace testing_support {

struct LogLineHold::State {
    std::string needle;
    engine::LogObserver previous;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    int holding = 0;
    bool released = false;
    bool gaveUp = false;
};

LogLineHold::LogLineHold(const std::string& needle) : m_state(std::make_shared<State>()) {
    m_state->needle = needle;
    // The observer shares the state, so a thread still leaving a hold never touches a freed one.
    std::shared_ptr<State> state = m_state;
    state->previous = engine::setLogObserver([state](const engine::LogLine& line) {
        // Forwarded before the hold begins and outside the mutex, so an earlier observer already
        // has the line while its thread is held.
        if (state->previous) state->previous(line);
        if (line.text.find(state->needle) == std::string::npos) return;
        std::unique_lock<std::mutex> lock(state->mutex);
        if (state->released) return;
        ++state->holding;
        state->changed.notify_all();
        // The wait gives up the mutex, so several threads can be held together. It yields false
        // only if released is still unset after 10 seconds.
        if (!state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state->released; }))
            state->gaveUp = true;
        --state->holding;
        state->changed.notify_all();
    });
}

LogLineHold::~LogLineHold() {
    // Done first, so held threads need not sit out their time limit.
    release();
    engine::setLogObserver(m_state->previous);
}

bool LogLineHold::waitUntilHeld() const {
    std::unique_lock<std::mutex> lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_state->holding > 0; });
}

int LogLineHold::holding() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->holding;
}

bool LogLineHold::gaveUp() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->gaveUp;
}

void LogLineHold::release() {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Stays set for good; holding again takes a new object.
    m_state->released = true;
    m_state->changed.notify_all();
}

} // namespace testing_support
