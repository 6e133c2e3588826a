/*
 * Formats log lines and hands each to standard error and to the installed observer. One mutex
 * guards the observer and the printing, while two atomic flags let log return early without taking
 * it. Failed assertions go through the same logWrite before the program aborts.
 */
#include "Engine/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
LogObserver& observer() {
    static LogObserver o;
    return o;
}
std::atomic<bool> toStderr{true};
// Whether an observer is installed: with neither it nor standard error, a line is not even formatted.
std::atomic<bool> observed{false};

char priorityLetter(int priority) {
    // Indexed by the priority itself: 3 gives D and 7 gives F, while 0, 1 and anything out of
    // range give a question mark.
    static const char letters[] = "??VDIWEF";
    return (priority >= 2 && priority <= 7) ? letters[priority] : '?';
}

} // namespace

void logWrite(int priority, const char* tag, const char* text) {
    if (!tag) tag = "";
    if (!text) text = "";
    LogObserver copy;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        if (toStderr.load()) std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), tag, text);
        copy = observer();
    }
    // Called on a copy after the lock is released: the mutex is not recursive, so an observer that
    // logs or replaces itself would otherwise deadlock.
    if (copy) copy(LogLine{priority, tag, text});
}

std::string formatV(const char* format, va_list args) {
    if (!format) return std::string();
    va_list again;
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, format, args);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    // The extra byte is for the terminating null, which lands just past the string's characters.
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, again);
    va_end(again);
    return out;
}

void log(const char* format, ...) {
    if (!toStderr.load(std::memory_order_relaxed) && !observed.load(std::memory_order_relaxed)) return;
    va_list args;
    va_start(args, format);
    std::string text = formatV(format, args);
    va_end(args);
    logWrite(LogDebug, "engine", text.c_str());
}

LogObserver setLogObserver(LogObserver o) {
    std::lock_guard<std::mutex> lock(logMutex());
    LogObserver previous = std::move(observer());
    observer() = std::move(o);
    observed.store(static_cast<bool>(observer()));
    return previous;
}

void setLogToStderr(bool enabled) { toStderr.store(enabled); }

void assertFailed(const char* condition, const char* file, int line) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "Assert failed: %s (%s:%d)", condition, file, line);
    logWrite(LogFatal, "engine", buf);
    std::abort();
}

} // namespace engine
