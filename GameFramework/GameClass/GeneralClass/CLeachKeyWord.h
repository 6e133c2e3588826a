// The bad-word filter for texts players type: chat names, mail, alliance names and notices are masked, and
// character names are refused. Two per-language lists are read on first use: "LeachKeyWord.plist" (its
// dictionaries "Chat" and "PlayName", each keyed "1" … "N" with one word per entry; a missing or non-text
// entry is skipped) and "PointKeyWord.plist" (an array of one-character delimiter texts). A missing file gives
// empty lists, which mask and refuse nothing. Words are compared lower-cased (A to Z only).
//
// On the store channels 503, 509, 519 and 524 only whole words count: an occurrence counts when it is the whole
// text or is bounded by delimiters (or by the start or end of the text on one side). On the other channels every
// occurrence counts. A delimiter is a byte equal to an entry of the delimiter list, or a blank while that list is
// not empty.
//
// An empty word, and an occurrence produced by a mask, never count: the search goes on behind each "*" it
// writes, so a list holding "" or "*" cannot make the filter loop or refuse every name.
// Rendering thread only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CLeachKeyWord {
public:
    // Answer of CheckLeachWithPoint for a byte that is no delimiter.
    static constexpr unsigned int kNoPoint = 1000;

    // Made on first use, loading the lists for the current language.
    static CLeachKeyWord* SharedIntance();
    // Drops the filter; the next use loads the lists again.
    static void DestoryIntance();

    // Kind 1: the text with every chat word masked by one "*" each (lower-cased when anything was masked,
    // otherwise the text as given). Kind 2: none when the text, lower-cased and without blanks, contains a name
    // word, else that lower-cased text without blanks (on channel 519 kind 2 is taken as kind 3). Kind 3: none
    // when a name word occurs (whole-word rule as kind 1), else the text as given. Other kinds and an empty
    // text: the text as given.
    std::optional<std::string> CheckLeach(int kind, const std::string& text) const;
    // `pos` when the byte at pos is a delimiter (the position just past the end holds the empty text, which an
    // empty entry matches), kNoPoint otherwise, and for a position beyond the end.
    unsigned int CheckLeachWithPoint(const std::string& text, unsigned int pos) const;

    // Reads both lists for the current language, replacing what was loaded.
    void InitLeachWords();

private:
    CLeachKeyWord();
    ~CLeachKeyWord() = default;
    CLeachKeyWord(const CLeachKeyWord&) = delete;
    CLeachKeyWord& operator=(const CLeachKeyWord&) = delete;

    bool isDelimiter(const std::string& text, std::size_t pos) const;
    // Masks the words in `copy` (lower-cased); true when anything was masked.
    bool maskWords(std::string& copy, const std::vector<std::string>& words) const;

    std::vector<std::string> m_chatWords; // lower-cased, in entry order, empty ones left out
    std::vector<std::string> m_nameWords;
    std::vector<std::string> m_points;
};
