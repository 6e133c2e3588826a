#include "Engine/Utf8Text.h"

#include "Engine/TextMetrics.h"

namespace engine {
namespace {

// The code points of a text that grows at its end. A code point that starts four bytes or more before the
// end reads the same whatever is appended (a UTF-8 sequence is at most four bytes), so only the last few
// bytes are read again after each append.
class GrowingCount {
public:
    explicit GrowingCount(const std::string& text) : m_text(text) {}
    std::size_t count() {
        if (m_settledEnd > m_text.size()) m_settledEnd = m_settled = 0; // replaced by a shorter text
        while (m_settledEnd + 4 <= m_text.size()) {
            TextMetrics::nextCodePoint(m_text, m_settledEnd);
            ++m_settled;
        }
        std::size_t n = m_settled;
        for (std::size_t pos = m_settledEnd; pos < m_text.size(); ++n)
            TextMetrics::nextCodePoint(m_text, pos);
        return n;
    }

private:
    const std::string& m_text;
    std::size_t m_settledEnd = 0; // a code point starts here
    std::size_t m_settled = 0;    // the code points before it
};

} // namespace

std::size_t Utf8Text::codePointCount(const std::string& text) {
    std::size_t pos = 0, n = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        TextMetrics::nextCodePoint(text, pos);
        if (pos <= before) break;
        ++n;
    }
    return n;
}

std::size_t Utf8Text::lastCodePointStart(const std::string& text) {
    std::size_t pos = 0, last = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        TextMetrics::nextCodePoint(text, pos);
        if (pos <= before) break;
        last = before;
    }
    return last;
}

std::string Utf8Text::masked(const std::string& text, char mask) {
    return std::string(codePointCount(text), mask);
}

std::string Utf8Text::firstCodePoints(const std::string& text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) {
        const std::size_t before = pos;
        TextMetrics::nextCodePoint(text, pos);
        if (pos <= before) break;
    }
    return text.substr(0, pos);
}

bool Utf8Text::appendKeys(std::string& text, const std::string& typed, std::size_t maxCount,
                          const std::function<bool(const std::string& key)>& take) {
    if (maxCount == 0 && !take) {
        text += typed;
        return !typed.empty();
    }
    GrowingCount have(text);
    bool appended = false;
    std::string key;
    for (std::size_t pos = 0; pos < typed.size();) {
        if (maxCount > 0 && have.count() >= maxCount) break; // full: nothing later fits either
        const std::size_t start = pos;
        TextMetrics::nextCodePoint(typed, pos);
        key.assign(typed, start, pos - start);
        if (take && !take(key)) continue;
        text += key;
        appended = true;
    }
    return appended;
}

} // namespace engine
