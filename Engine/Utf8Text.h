// Small UTF-8 helpers for text input, reading code points as the text metric does (a malformed byte counts
// as one code point by itself).
#pragma once

#include <functional>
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
    // Appends the code points of `typed` to `text` one at a time, as that many key presses would: each while
    // `text` holds fewer than `maxCount` code points (0: no limit) and only when `take(key)` (when given)
    // lets it in. `take` may change `text`. The count is kept as the text grows, so a long text is one pass.
    // Returns whether it appended anything.
    static bool appendKeys(std::string& text, const std::string& typed, std::size_t maxCount,
                           const std::function<bool(const std::string& key)>& take = nullptr);
};

} // namespace engine
