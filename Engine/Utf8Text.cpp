#include "Engine/Utf8Text.h"

#include "Engine/TextMetrics.h"

namespace engine {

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

} // namespace engine
