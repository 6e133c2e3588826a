// The engine's log: printf-style lines to standard error, each with a priority and a tag, and one
// observer hook so tests can read what was logged. Safe to call from any thread.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

// Priorities, in the order of the Android log's: 2 verbose … 6 error, 7 fatal.
enum LogPriority { LogVerbose = 2, LogDebug = 3, LogInfo = 4, LogWarn = 5, LogError = 6, LogFatal = 7 };

struct LogLine {
    int priority;
    std::string tag;
    std::string text;
};

using LogObserver = std::function<void(const LogLine&)>;

// The engine's own log function (tag "engine", debug priority).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf-style formatting into a string (the va_list is consumed).
std::string formatV(const char* format, va_list args);

// Writes one finished line; every log of the program ends here.
void logWrite(int priority, const char* tag, const char* text);

// Installs an observer that sees every line (pass nullptr to remove it). Returns the previous one.
LogObserver setLogObserver(LogObserver observer);

// Silences standard error (the observer still sees every line); for noisy tests and benchmarks. With standard
// error silenced and no observer, `log` returns without formatting its line.
void setLogToStderr(bool enabled);

// A failed assertion: logs "Assert failed: <condition>" and stops the program.
[[noreturn]] void assertFailed(const char* condition, const char* file, int line);

} // namespace engine

#define ENGINE_ASSERT(cond)                                                                                           \
    do {                                                                                                               \
        if (!(cond)) ::engine::assertFailed(#cond, __FILE__, __LINE__);                                                \
    } while (0)
