// Small UTF-8 helpers for text input, reading code points as the text metric does (a malformed byte counts
// as one code point by itself).
#pragma once

#include <string>

namespace engine {

class Utf8Text {
public:
    static std::size_t codePointCount(const std::string& text);
    // Where the last code point begins (0 for an empty text).
    static std::size_t lastCodePointStart(const std::string& text);
    // One `mask` per code point (what a password field shows).
    static std::string masked(const std::string& text, char mask = '*');
    // The text cut after `count` code points.
    static std::string firstCodePoints(const std::string& text, std::size_t count);
};

} // namespace engine
