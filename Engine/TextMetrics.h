// The engine's one text metric, the same for every font name. Labels, the game's text-width helpers and the
// shell stand-in's GetWidth/GetHeight all measure with it, so layouts can be tested exactly.
//
// The rule, for a font size f (a fractional size is truncated to whole points: s = max(0, (int)f)):
// - Text is UTF-8, read one code point at a time. A byte that does not start a well-formed sequence counts
//   as one code point by itself (a lead byte must be followed by the continuation bytes it announces).
// - Advance: every code point below U+0080 (ASCII, space and controls included) advances s / 2; every other
//   code point (CJK included) advances s. "\n" advances nothing: it ends a line.
// - Line height: 1.2 × s, computed as (s × 6) / 5 in floating point.
// - Lines: the text is cut at each "\n" (a trailing "\n" leaves an empty last line; an empty text has no
//   line). With a wrap width W > 0 each of those lines is further broken greedily. It is cut into tokens: a
//   word (a run of ASCII characters other than space), a single space, or a single non-ASCII code point.
//   Tokens join the current line while its width stays at most W (plus 0.001). A space that does not fit ends
//   the line and is dropped. A word or non-ASCII character that does not fit ends a non-empty line (dropping
//   that line's trailing spaces) and starts the next one; spaces at the start of a line that a wrap made are
//   dropped. A word wider than W by itself is cut between characters, as many as fit on each line (at least
//   one), and a lone character wider than W stands alone on its line.
// - Width of a line: the sum of its advances. Size of a text: the widest line × (number of lines × line height).
// A TTF label of dimensions w × h takes as content size: w × h when both are > 0 (the text wrapped at w);
// w × (height of the text wrapped at w) when only w > 0; the text's own size (no wrapping) when w is 0
// (with h > 0 as the height when given).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Geometry.h"

namespace engine {

class TextMetrics {
public:
    // The whole point size used for a (possibly fractional) font size.
    static int wholeSize(float fontSize);
    static float advance(std::uint32_t codePoint, int size);
    static float lineHeight(int size);
    // The width of one line (no "\n" expected; one would count nothing).
    static float lineWidth(const std::string& line, int size);
    // The lines of the text as laid out at the wrap width (0: no wrapping).
    static std::vector<std::string> layout(const std::string& text, int size, float wrapWidth);
    static Size textSize(const std::string& text, int size, float wrapWidth);
    // The widest line without wrapping.
    static float measureWidth(const std::string& text, int size) { return textSize(text, size, 0).width; }
    // The content size of a TTF label (see above).
    static Size labelSize(const std::string& text, float fontSize, const Size& dimensions);

    // Decodes the code point at `pos` and moves `pos` past it (never beyond the end).
    static std::uint32_t nextCodePoint(const std::string& text, std::size_t& pos);
};

} // namespace engine
