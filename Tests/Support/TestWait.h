// Waiting in the network tests: real time passes while a worker thread or the test server acts, so a test
// waits for a condition, bounded by a few seconds so a fault fails the test instead of hanging it.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Calls `step` (a frame, or nothing) and then tests `done`, until it holds; false after 10 s.
inline bool waitUntil(const std::function<bool()>& done, const std::function<void()>& step = [] {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}
