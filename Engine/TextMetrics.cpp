/*
 * Measures and wraps text by arithmetic alone, without a font and without kept state. layout cuts
 * the text at newlines and passes each piece to wrapLine when there is a wrap width; textSize
 * measures the resulting lines, and labelSize picks between that and the given dimensions.
 * Wrapping and measuring both read characters through nextCodePoint and advance, so they agree on
 * every width.
 */
#include "Engine/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Slack for rounding in the summed advances, so that a line exactly as wide as the limit still
// fits.
constexpr float kFitMargin = 0.001f;

enum class TokenKind { Word, Space, Wide };

struct Token {
    TokenKind kind;
    std::string text;
    float width;
};

// At size 20, "ab 中" gives a word of width 20, a space of 10 and a wide token of 20.
std::vector<Token> tokens(const std::string& line, int size) {
    std::vector<Token> out;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = pos;
        const std::uint32_t cp = TextMetrics::nextCodePoint(line, pos);
        const float w = TextMetrics::advance(cp, size);
        if (cp == ' ') {
            out.push_back({TokenKind::Space, " ", w});
        } else if (cp >= 0x80) {
            // A malformed byte lands here too, as it decodes to 0xFFFD; the token keeps the raw
            // byte, so the text itself is not altered.
            out.push_back({TokenKind::Wide, line.substr(start, pos - start), w});
        } else if (!out.empty() && out.back().kind == TokenKind::Word) {
            out.back().text += line[start];
            out.back().width += w;
        } else {
            out.push_back({TokenKind::Word, line.substr(start, pos - start), w});
        }
    }
    return out;
}

// Greedy breaking of one "\n"-free line at width W > 0.
void wrapLine(const std::string& line, int size, float wrapWidth, std::vector<std::string>& out) {
    std::string current;
    float width = 0;
    bool wrapped = false; // the current line was started by a wrap
    auto endLine = [&]() {
        while (!current.empty() && current.back() == ' ')
            current.pop_back();
        out.push_back(current);
        current.clear();
        width = 0;
        wrapped = true;
    };
    // Example at size 20 and width 50: "abc " takes 40, "defg" would bring it to 80, so "abc" is
    // pushed without its space and "defg" starts the next line.
    for (const Token& token : tokens(line, size)) {
        // Spaces that open the original line are kept as indentation; only those following a wrap
        // are skipped.
        if (token.kind == TokenKind::Space && current.empty() && wrapped) continue;
        if (width + token.width <= wrapWidth + kFitMargin) {
            current += token.text;
            width += token.width;
            continue;
        }
        if (token.kind == TokenKind::Space) {
            endLine();
            continue;
        }
        if (!current.empty()) endLine();
        // A wide token stays whole even when it exceeds the width, because the loop below cuts
        // byte by byte and would split its UTF-8 sequence.
        if (token.width <= wrapWidth + kFitMargin || token.kind == TokenKind::Wide) {
            current = token.text;
            width = token.width;
            continue;
        }
        // A word too wide for a line of its own: cut between its (ASCII) characters, at least one per line.
        for (char c : token.text) {
            const float w = TextMetrics::advance(static_cast<unsigned char>(c), size);
            // The empty check lets a character wider than the line stand alone rather than push
            // empty lines. At size 20 and width 25, "abcde" becomes "ab", "cd" and "e"; the last
            // piece stays open for the tokens that follow.
            if (!current.empty() && width + w > wrapWidth + kFitMargin) endLine();
            current += c;
            width += w;
        }
    }
    // The last line is pushed even when empty, so a blank line in the text keeps its height.
    out.push_back(current);
}

} // namespace

int TextMetrics::wholeSize(float fontSize) {
    // Written as a negation so that NaN gives 0 as well. The cap below comes before the cast,
    // since converting a float beyond the range of int is undefined.
    if (!(fontSize > 0)) return 0;
    if (fontSize > 100000) return 100000;
    return static_cast<int>(fontSize);
}

float TextMetrics::advance(std::uint32_t codePoint, int size) {
    if (codePoint == '\n' || size <= 0) return 0;
    return codePoint < 0x80 ? size / 2.0f : static_cast<float>(size);
}

float TextMetrics::lineHeight(int size) {
    return size <= 0 ? 0 : static_cast<float>(size * 6) / 5.0f;
}

// Needs pos < text.size(). Any malformed sequence consumes exactly one byte and returns 0xFFFD, so
// callers' loops always advance and the next byte is read afresh. Example: E4 B8 AD gives 4, then
// 0x138, then 0x4E2D.
std::uint32_t TextMetrics::nextCodePoint(const std::string& text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is not read past it.
    if (pos + length > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    pos += length;
    return cp;
}

float TextMetrics::lineWidth(const std::string& line, int size) {
    float width = 0;
    std::size_t pos = 0;
    while (pos < line.size())
        width += advance(nextCodePoint(line, pos), size);
    return width;
}

std::vector<std::string> TextMetrics::layout(const std::string& text, int size, float wrapWidth) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrapWidth > 0)
            wrapLine(line, size, wrapWidth, lines);
        else
            lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

Size TextMetrics::textSize(const std::string& text, int size, float wrapWidth) {
    const std::vector<std::string> lines = layout(text, size, wrapWidth);
    float width = 0;
    for (const std::string& line : lines)
        width = std::max(width, lineWidth(line, size));
    return Size(width, lines.size() * lineHeight(size));
}

Size TextMetrics::labelSize(const std::string& text, float fontSize, const Size& dimensions) {
    const int size = wholeSize(fontSize);
    if (dimensions.width > 0 && dimensions.height > 0) return dimensions;
    // Example: "abc defg" at font size 20.7 and width 50 uses size 20 and wraps to two lines of
    // 24, giving 50 × 48.
    if (dimensions.width > 0) return Size(dimensions.width, textSize(text, size, dimensions.width).height);
    Size own = textSize(text, size, 0);
    if (dimensions.height > 0) own.height = dimensions.height;
    return own;
}

} // namespace engine
