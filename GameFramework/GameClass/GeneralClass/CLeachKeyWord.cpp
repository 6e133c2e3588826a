/*
 * Checks typed text against two word lists and either masks the hits or refuses the text.
 * InitLeachWords loads the word lists already lower-cased, so CheckLeach has to lower only the
 * text before comparing. Kinds 1 and 3 share maskWords, the one for its masked copy, the other
 * just to learn whether anything was hit; kind 2 searches a copy without blanks and knows no word
 * boundaries. The store channel is asked for during a check, the language only when the lists are
 * loaded.
 */
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"

#include <climits>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "Platform/Android/MarketAPI.h"

namespace {

CLeachKeyWord* s_instance = nullptr;

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The words of a numbered dictionary, entries "1" to its count in order, lower-cased; missing, non-text and
// empty entries are left out.
std::vector<std::string> numberedWords(engine::Dictionary* words) {
    std::vector<std::string> out;
    if (!words) return out;
    const unsigned int count = words->count();
    // The count is the last key tried, so the keys must run without a gap: with "1", "2" and "4"
    // the count is 3 and "4" is not reached.
    for (unsigned int i = 1; i <= count; ++i) {
        const auto* word = words->get<engine::String>(std::to_string(i));
        if (word && !word->str().empty()) out.push_back(lowered(word->str()));
    }
    return out;
}

bool wholeWordChannel(int marketType) {
    return marketType == 503 || marketType == 509 || marketType == 519 || marketType == 524;
}

} // namespace

CLeachKeyWord* CLeachKeyWord::SharedIntance() {
    if (!s_instance) s_instance = new CLeachKeyWord();
    return s_instance;
}

void CLeachKeyWord::DestoryIntance() {
    delete s_instance;
    s_instance = nullptr;
}

CLeachKeyWord::CLeachKeyWord() {
    InitLeachWords();
}

void CLeachKeyWord::InitLeachWords() {
    LanguageManage* language = LanguageManage::SharedIntance();
    engine::Dictionary* lists =
        engine::dictionaryWithContentsOfFile(language->localLanguageChangePlistPath("LeachKeyWord.plist"));
    m_chatWords = numberedWords(lists ? lists->get<engine::Dictionary>("Chat") : nullptr);
    m_nameWords = numberedWords(lists ? lists->get<engine::Dictionary>("PlayName") : nullptr);

    m_points.clear();
    engine::Array* points =
        engine::arrayWithContentsOfFile(language->localLanguageChangePlistPath("PointKeyWord.plist"));
    if (points) {
        for (unsigned int i = 0; i < points->count(); ++i) {
            const auto* point = dynamic_cast<engine::String*>(points->objectAtIndex(i));
            if (point) m_points.push_back(point->str());
        }
    }
}

bool CLeachKeyWord::isDelimiter(const std::string& text, std::size_t pos) const {
    if (pos > text.size()) return false;
    const std::string byte = pos < text.size() ? text.substr(pos, 1) : std::string();
    for (const std::string& point : m_points)
        if (byte == point || byte == " ") return true;
    return false;
}

unsigned int CLeachKeyWord::CheckLeachWithPoint(const std::string& text, unsigned int pos) const {
    if (pos == UINT_MAX) return kNoPoint;
    return isDelimiter(text, pos) ? pos : kNoPoint;
}

bool CLeachKeyWord::maskWords(std::string& copy, const std::vector<std::string>& words) const {
    const bool wholeWords = wholeWordChannel(MarketAPI::GetSharedInstance()->getMarketType());
    bool masked = false;
    // Words are applied in list order to the same copy, so an earlier one can break up a later
    // one: where every occurrence counts, "bad" listed before "badly" turns the text "badly" into
    // "*ly".
    for (const std::string& word : words) {
        const std::size_t n = word.size();
        std::size_t k = 0;
        // On a whole-word channel with the blank as a delimiter, "a bad b" has "bad" at 2 with
        // blanks at 1 and 5, so it becomes "a * b"; in "abadb" the neighbours are letters and the
        // text stays.
        while ((k = copy.find(word, k)) != std::string::npos) {
            // Before position 0 there is no byte: k - 1 wraps past the end, which is no delimiter.
            const bool counts = !wholeWords || word == copy || (isDelimiter(copy, k - 1) && isDelimiter(copy, k + n)) ||
                                (isDelimiter(copy, k - 1) && k + n == copy.size()) ||
                                (k == 0 && isDelimiter(copy, k + n));
            if (counts) {
                copy.replace(k, n, "*");
                masked = true;
            }
            // Behind the mask (or the occurrence left alone): a mask never makes a new occurrence.
            ++k;
        }
    }
    return masked;
}

std::optional<std::string> CLeachKeyWord::CheckLeach(int kind, const std::string& text) const {
    if (text.empty()) return text;
    // Has to come before the branches: on channel 519 an accepted name then comes back with its
    // blanks and capitals, and whole words decide.
    if (kind == 2 && MarketAPI::GetSharedInstance()->getMarketType() == 519) kind = 3;
    if (kind == 1 || kind == 3) {
        std::string copy = lowered(text);
        if (!maskWords(copy, kind == 1 ? m_chatWords : m_nameWords)) return text;
        if (kind == 3) return std::nullopt;
        return copy;
    }
    if (kind == 2) {
        // With the blanks gone, a word spread out as "B a d" is still found as "bad".
        std::string copy;
        for (char c : lowered(text))
            if (c != ' ') copy += c;
        // A text of blanks alone leaves an empty copy, which no word matches, so the answer is an
        // empty text and not a refusal.
        for (const std::string& word : m_nameWords)
            if (copy.find(word) != std::string::npos) return std::nullopt;
        return copy;
    }
    return text;
}
