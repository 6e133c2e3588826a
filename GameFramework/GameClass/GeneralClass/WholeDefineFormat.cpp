// The checked formatter of texts read from files.
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"

#include <cstdio>
#include <cstring>

#include "Engine/Log.h"

namespace {

// '0' counts as a flag and flags are read before the width, so "%08d" is the flag '0' with width
// 8.
const char* const kFlags = "-+ #0'";
const char* const kLengthLetters = "hlqjztL";
const char* const kIntegerLetters = "diouxXc";
const char* const kFloatingLetters = "eEfFgGaA";
// The scanner accepts n, p and s here as well-formed letters; whether a letter may be filled in is
// decided later, in takes.
const char* const kLetters = "diouxXceEfFgGaAspn";

// True for a character of the set; the terminating zero of the set is no member.
bool oneOf(const char* set, char c) {
    // strchr also finds the terminating zero of the set, so without the first test a zero byte
    // inside a format would pass as a member.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a run of digits at `i` as a number saturating at 99999; -1 when there is none.
int readNumber(const std::string& text, std::size_t& i) {
    if (i >= text.size() || !isDigit(text[i])) return -1;
    int value = 0;
    while (i < text.size() && isDigit(text[i])) {
        // The guard keeps the product inside int: at most 99998 * 10 + 9 before the clamp. Digits
        // past the limit are still consumed, so "1234567" gives 99999 and leaves `i` behind the
        // whole run.
        if (value < 99999) value = value * 10 + (text[i] - '0');
        if (value > 99999) value = 99999;
        ++i;
    }
    return value;
}

bool takes(const FormatConversion& conversion, const FormatArg& argument) {
    // A width or precision that was not given is -1 and passes; a saturated 99999 does not.
    if (conversion.width > kCheckedFormatMaxWidth || conversion.precision > kCheckedFormatMaxWidth) return false;
    const char letter = conversion.letter;
    switch (argument.kind()) {
    case FormatArg::Integer:
        // With a length modifier, %lc would stand for a wide character, so it is refused. On the
        // other integer letters the modifier is harmless, because render drops it and sets its
        // own.
        if (letter == 'c') return !conversion.lengthModifier;
        return oneOf(kIntegerLetters, letter);
    case FormatArg::Floating:
        return !conversion.lengthModifier && oneOf(kFloatingLetters, letter);
    case FormatArg::Text:
        return !conversion.lengthModifier && letter == 's';
    }
    return false;
}

// One conversion filled in: its flags, width and precision as written, at the argument's own width.
std::string render(const std::string& format, const FormatConversion& conversion, const FormatArg& argument) {
    // Rebuilds the conversion without its letter and length modifier: "%-5hd" becomes "%-5", to
    // which the cases below add "ll" and 'd'. The modifier written in the text must not survive,
    // since it could disagree with the type really passed.
    std::string spec = "%";
    for (std::size_t i = conversion.begin + 1; i + 1 < conversion.end; ++i) {
        if (!oneOf(kLengthLetters, format[i])) spec += format[i];
    }
    const char letter = conversion.letter;
    char small[64];
    // Run once to fill the small buffer and learn the full length, and a second time only when
    // that buffer was too short.
    auto print = [&](char* buffer, std::size_t size) {
        switch (argument.kind()) {
        case FormatArg::Integer:
            if (letter == 'd' || letter == 'i') {
                return std::snprintf(buffer, size, (spec + "ll" + letter).c_str(), argument.integer());
            }
            if (letter == 'c')
                return std::snprintf(buffer, size, (spec + letter).c_str(), static_cast<int>(argument.integer()));
            // A narrow argument goes through unsigned int so that a negative int keeps its own
            // width: -1 under %x prints eight f's, not the sixteen of its widened value.
            if (argument.wide()) {
                return std::snprintf(buffer, size, (spec + "ll" + letter).c_str(),
                                     static_cast<unsigned long long>(argument.integer()));
            }
            return std::snprintf(buffer, size, (spec + letter).c_str(), static_cast<unsigned int>(argument.integer()));
        case FormatArg::Floating:
            return std::snprintf(buffer, size, (spec + letter).c_str(), argument.floating());
        case FormatArg::Text:
            return std::snprintf(buffer, size, (spec + letter).c_str(), argument.text());
        }
        return -1;
    };
    int n = print(small, sizeof small);
    if (n < 0) return std::string();
    // snprintf counts without the terminating zero, so 63 characters still fit in the 64 bytes and
    // 64 do not.
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    n = print(&out[0], out.size());
    if (n < 0) return std::string();
    out.resize(static_cast<std::size_t>(n));
    return out;
}

} // namespace

// A single pass in which `i` ends each round on the last character of a conversion, or on the
// second '%' of "%%", so that the loop's own step moves past it.
bool ScanFormatConversions(const std::string& format, std::vector<FormatConversion>& conversions) {
    conversions.clear();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        FormatConversion conversion;
        conversion.begin = i++;
        if (i < format.size() && format[i] == '%') continue;
        while (i < format.size() && oneOf(kFlags, format[i]))
            ++i;
        conversion.width = readNumber(format, i);
        if (i < format.size() && format[i] == '$') return false; // an argument position
        if (i < format.size() && format[i] == '.') {
            ++i;
            conversion.precision = readNumber(format, i);
            if (conversion.precision < 0) conversion.precision = 0; // "%.f": precision 0
        }
        while (i < format.size() && oneOf(kLengthLetters, format[i])) {
            conversion.lengthModifier = true;
            ++i;
        }
        // A '*' is neither flag, digit nor letter, so it fails here, as does a lone '%' at the end
        // of a text such as "100%".
        if (i >= format.size() || !oneOf(kLetters, format[i])) return false;
        conversion.letter = format[i];
        conversion.end = i + 1;
        conversions.push_back(conversion);
    }
    return true;
}

std::string CutUtf8(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t cut = maxBytes;
    // Back to the start of the character the cut falls in (continuation bytes are 10xxxxxx).
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

std::string CheckedFormat(const std::string& format, std::initializer_list<FormatArg> arguments, std::size_t maxBytes) {
    std::vector<FormatConversion> conversions;
    // The counts are compared before the loop below uses one index for both lists.
    bool fits = ScanFormatConversions(format, conversions) && conversions.size() == arguments.size();
    for (std::size_t k = 0; fits && k < conversions.size(); ++k)
        fits = takes(conversions[k], arguments.begin()[k]);
    if (!fits) {
        engine::log("CheckedFormat: the text \"%s\" does not take its %zu argument(s); it is shown as it stands",
                    CutUtf8(format, 200).c_str(), arguments.size());
        return CutUtf8(format, maxBytes);
    }

    std::string out;
    std::size_t from = 0;
    // The extra round at k == conversions.size() copies the text behind the last conversion.
    // Building stops only once the output exceeds the limit, not when it reaches it: CutUtf8 needs
    // the byte after the cut to tell whether a character was split.
    for (std::size_t k = 0; k <= conversions.size() && out.size() <= maxBytes; ++k) {
        const std::size_t to = k < conversions.size() ? conversions[k].begin : format.size();
        // The text before the conversion, "%%" read as "%".
        for (std::size_t i = from; i < to && out.size() <= maxBytes; ++i) {
            out += format[i];
            // Conversions are left out of this stretch, so a '%' met here is the first of a "%%"
            // pair and its twin is skipped.
            if (format[i] == '%') ++i;
        }
        if (k == conversions.size()) break;
        out += render(format, conversions[k], arguments.begin()[k]);
        from = conversions[k].end;
    }
    return CutUtf8(out, maxBytes);
}
