/*
 * Records log lines by installing itself as the log observer for its lifetime, then puts the
 * former observer back. Lines may arrive from other threads, so the observer and the queries share
 * one mutex. Captures that overlap must end in reverse order of creation, or the wrong observer is
 * restored.
 */
#include "Tests/Support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture(bool quiet) {
    // The observer holds a bare this and does not forward lines to m_previous.
    m_previous = engine::setLogObserver([this](const engine::LogLine& line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    });
    if (quiet) engine::setLogToStderr(false);
}

LogCapture::~LogCapture() {
    engine::setLogObserver(m_previous);
    engine::setLogToStderr(true);
}

std::vector<engine::LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy made under the lock, so callers can walk it while logging goes on.
    return m_lines;
}

int LogCapture::count(const std::string& needle) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    // Counts lines, not occurrences: a line holding the needle twice adds one.
    for (const auto& l : m_lines)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

bool LogCapture::containsTagged(const std::string& tag, const std::string& needle) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& l : m_lines)
        if (l.tag == tag && l.text.find(needle) != std::string::npos) return true;
    return false;
}

bool LogCapture::hasLine(const std::string& text) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& l : m_lines)
        if (l.text == text) return true;
    return false;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

std::string LogCapture::dump() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string out;
    for (const auto& l : m_lines) out += l.tag + ": " + l.text + "\n";
    return out;
}

} // namespace testing_support
