// Collects every log line (engine log and Android log) while it lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Engine/Log.h"

namespace testing_support {

class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<engine::LogLine> lines() const;
    // Lines whose text contains `needle`.
    int count(const std::string& needle) const;
    bool contains(const std::string& needle) const { return count(needle) > 0; }
    // True when a line of the tag ("shell") holds `needle`.
    bool containsTagged(const std::string& tag, const std::string& needle) const;
    // True when a line's text is exactly `text`.
    bool hasLine(const std::string& text) const;
    void clear();
    std::string dump() const;

private:
    mutable std::mutex m_mutex;
    std::vector<engine::LogLine> m_lines;
    engine::LogObserver m_previous;
};

} // namespace testing_support
