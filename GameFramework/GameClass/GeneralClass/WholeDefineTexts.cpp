/*
 * Decodes ids by their decimal digits, formats and parses numbers, prices waiting times, measures
 * distances, and splits, wraps or cleans strings. The Split functions turn an id into text with
 * idText, check its length and then read digits by position; they set their outputs before the
 * first check, so a caller that ignores the result still finds defined values. IntegerSum and
 * IntegerDifference work in 64 bits and narrow through IntegerPart. InitSrand and GetRandNum share
 * the state of the C library's 48-bit generator.
 */
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

#include <sys/time.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Engine/Log.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Platform/Android/MarketAPI.h"

namespace {

// The decimal text of a positive id; empty for 0 and below, which no decoder accepts.
std::string idText(int id) {
    return id > 0 ? std::to_string(id) : std::string();
}

// Positions count from 1 at the left. There is no bounds check, so callers must have tested the
// length first.
int digit(const std::string& text, std::size_t n) {
    return text[n - 1] - '0';
}

int firstTwo(const std::string& text) {
    return digit(text, 1) * 10 + digit(text, 2);
}

int firstThree(const std::string& text) {
    return firstTwo(text) * 10 + digit(text, 3);
}

// The pet decoders: quality = the given digit of a 5-digit id; else 0, false and the decoder's log line.
bool qualityOfFiveDigits(int id, std::size_t qualityDigit, const char* errorFormat, int& quality) {
    quality = 0;
    const std::string t = idText(id);
    if (t.size() != 5) {
        engine::log(errorFormat, id);
        return false;
    }
    quality = digit(t, qualityDigit);
    return true;
}

} // namespace

bool SplitEquitmentID(int id, int& quality, int& kind) {
    quality = 0;
    kind = 0;
    const std::string t = idText(id);
    if (t.size() != 4 && t.size() != 5) {
        engine::log("SplitEquitmentID Input Error EquitID = %d\n", id);
        return false;
    }
    // The two leading digits mean the same for both lengths: 8123 gives quality 8 and kind 1,
    // 71234 gives 7 and 1.
    quality = digit(t, 1);
    kind = digit(t, 2);
    return true;
}

bool SplitGoodID(int id, int& kind) {
    // Kind 5 is both the answer for ordinary goods and what a refused id leaves behind; the return
    // value tells them apart.
    kind = 5;
    const std::string t = idText(id);
    if (t.size() != 4 && t.size() != 5) {
        engine::log("SplitEquitmentID Input Error EquitID = %d\n", id);
        return false;
    }
    const int first = digit(t, 1);
    kind = (first >= 6 && first <= 9) ? 4 : 5;
    // The ranges override the first-digit rule. They begin with 2, 4 or 5, so they replace a 5 and
    // never a 4.
    if (id >= 29001 && id <= 29070) {
        kind = 11;
    } else if (id >= 46001 && id <= 49999) {
        kind = 13;
    } else if (id >= 21601 && id <= 21999) {
        kind = 14;
    } else if (id >= 56001 && id <= 59999) {
        kind = 15;
    }
    return true;
}

bool SplitGemID(int id, int& type, int& level) {
    type = 0;
    level = 0;
    const std::string t = idText(id);
    // An id that is no gem is an ordinary answer here and is not logged. For 21034 the type is 3
    // and the level 4; the third digit is not looked at.
    if (t.size() != 5 || firstTwo(t) != 21) return false;
    type = digit(t, 4);
    level = digit(t, 5);
    return true;
}

bool SplitPropertyID(int id, int& itemClass, int& subKind) {
    itemClass = 0;
    subKind = 0;
    const std::string t = idText(id);
    if (t.size() != 5) {
        engine::log("SplitPropID Input Error PropID = %d\n", id);
        return false;
    }
    const int three = firstThree(t);
    // These ids are turned away without a log line and with both outputs still 0.
    if (three >= 216 && three <= 219) return false;
    const int two = firstTwo(t);
    // 25301 gives class 5 and sub-kind 3. The outputs are filled before the range check, so after
    // a failure there they hold digits of the refused id and the return value has to be tested.
    itemClass = two - 20;
    subKind = digit(t, 3);
    if (two < 20 || two > 30) {
        engine::log("SplitPropID Input Error PropID = %d\n", id);
        return false;
    }
    return true;
}

bool SplitPetID(int id, int& quality) {
    return qualityOfFiveDigits(id, 2, "SplitPetID Input Error PetID = %d\n", quality);
}

bool SplitPetEquipID(int id, int& quality) {
    return qualityOfFiveDigits(id, 3, "SplitPetEquipID Input Error PetID = %d\n", quality);
}

void GetEquitSplitStoneCount(int level, int equipId, int& least, int& most) {
    int quality = 0;
    int kind = 0;
    SplitEquitmentID(equipId, quality, kind);
    // Level 65 makes n = 6 for quality 8, a range of 5 to 7, and n = 2 for any other quality, a
    // range of 1 to 3. A refused id has quality 0 and is divided by 30.
    const int n = level / (quality == 8 ? 10 : 30);
    if (n == 0) {
        least = most = 1;
    } else if (n == 1) {
        least = 1;
        most = 2;
    } else {
        least = n - 1;
        most = n + 1;
    }
}

std::string ConvertIntToChar(int value) {
    return std::to_string(value);
}

std::string ConvertIntToK(int value) {
    // Shortened from six digits on, and cut rather than rounded: 99999 stays as it is, 123999
    // becomes "123K".
    return value > 99999 ? std::to_string(value / 1000) + "K" : std::to_string(value);
}

std::string ConvertThousandToK(int value) {
    // The same with a lower threshold: 999 stays, 1999 becomes "1K".
    return value > 999 ? std::to_string(value / 1000) + "K" : std::to_string(value);
}

std::string SeperateIntWithChar(int value) {
    // The magnitude in 64 bits, so the most negative int has one too.
    const std::int64_t wide = value;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: in 1234567
        // before the second and the fifth digit, giving "1,234,567". The sign is kept out of
        // `digits` so that it does not upset the count.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string ConvertSecondToTime(int seconds) {
    if (seconds <= 0) return "00:00:00";
    const int hours = seconds / 3600;
    // For 3725 seconds this is 62 - 60 = 2, and the result is "01:02:05". Hours are not wrapped
    // into days and may take more than two digits.
    const int minutes = seconds / 60 - hours * 60;
    const int secs = seconds % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, secs);
    return buf;
}

int StringToInteger(const std::string& text) {
    // What `std::istringstream >> int` reads (blanks, a sign, decimal digits; an out-of-range value gives the
    // nearest int), without building a stream for every call: the configuration loader reads lists of these.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int IntegerPart(double value) {
    return WholeNumberIn<int>(value);
}

// The subtraction is done in long long because the difference of two ints may not fit an int; a
// double holds each such result exactly.
int IntegerDifference(int a, int b) {
    return IntegerPart(static_cast<double>(static_cast<long long>(a) - b));
}

int IntegerSum(int a, int b) {
    return IntegerPart(static_cast<double>(static_cast<long long>(a) + b));
}

// Rows are indexed by the option: minutes first, price second. Row 0 keeps the index direct and is
// not read, since GetSpeedUpTimeToMoney takes options 1 to 3.
const double SpeedValue[4][2] = {{0, 0}, {10, 5}, {60, 25}, {360, 105}};

// `seconds` works in both directions: options 1 to 3 overwrite it with 600, 3600 or 21600, while
// any other option reads it as the time to be priced and leaves it alone.
int GetSpeedUpTimeToMoney(int option, int& seconds) {
    if (option >= 1 && option <= 3) {
        seconds = static_cast<int>(SpeedValue[option][0] * 60);
        return static_cast<int>(SpeedValue[option][1]);
    }
    // Started minutes do not count: 119 seconds are priced as one minute.
    const double m = std::trunc(seconds / 60.0);
    double price;
    if (m <= 10) {
        price = m * 0.5;
    } else if (m <= 60) {
        // Each band adds its own rate per minute to a fixed base: 30 minutes cost (30 - 10) * 0.4
        // + 5 = 13.
        price = (m - 10) * 0.4 + 5;
    } else if (m <= 360) {
        price = (m - 60) * 0.3 + 25;
    } else if (m <= 720) {
        price = (m - 360) * 0.25 + 105;
    } else if (m <= 1080) {
        price = (m - 720) * 0.2 + 195;
    } else if (m <= 1440) {
        price = (m - 1080) * 0.15 + 276;
    } else {
        price = (m - 1440) * 0.1 + 303;
    }
    const int gold = static_cast<int>(price);
    // The lowest price is 2, even for no time at all.
    return gold <= 1 ? 2 : gold;
}

int GetLordPowerFromLevel(int level) {
    const double l = level;
    // Level 10 gives 50.04 + 602.7 + 18.476 = 671.216, so 671. The sum is rounded to float before
    // the floor; staying in double could change results that lie close to a whole number.
    const float p = static_cast<float>(0.5004 * l * l + 60.27 * l + 18.476);
    return static_cast<int>(std::floor(p));
}

float distanceBetweenTwoPoints(const engine::Point& a, const engine::Point& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Every unit of distance counts 180, so points 3 and 4 apart along the axes, at distance 5, give
// 900.
int ConsumeTimeBetweenTwoPoints(const engine::Point& a, const engine::Point& b) {
    const float t = distanceBetweenTwoPoints(a, b) * 180.0f;
    // Far-off or non-finite positions would make the conversion undefined.
    if (!(t < static_cast<float>(INT_MAX))) return INT_MAX;
    return static_cast<int>(t);
}

// Empty pieces at the front and in the middle are kept, but an empty one at the end is dropped:
// "a,,b," gives "a", "" and "b".
std::vector<std::string> SplitString(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // Sized once: the configuration loader splits a list or two in every row.
    pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

// Unlike SplitString, this keeps an empty last piece, so "a," fills two places and an empty text
// fills one. The return value is the number of places written; the others are left untouched.
std::size_t ComponentsSeparatedByString(std::string* out, std::size_t capacity, const std::string& text,
                                        char separator) {
    if (!out || separator == '\0') return 0;
    std::size_t written = 0;
    std::size_t start = 0;
    while (written < capacity) {
        const std::size_t at = text.find(separator, start);
        out[written++] = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // Returning here keeps an exact fit quiet: three pieces in three places never reach the
        // log line below.
        if (at == std::string::npos) return written;
        start = at + 1;
    }
    engine::log("ComponentsSeparatedByString: more pieces than the %zu places given, the rest is dropped", capacity);
    return written;
}

std::string& replace_all_distinct(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern is found at every position, so the loop would not end.
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Stepping over the inserted text keeps it from being searched again; otherwise replacing
        // "a" with "aa" would go on for ever.
        at += to.size();
    }
    return text;
}

// Only the first "%d" takes the value and every other '%' sequence is copied as text: "%d of %d,
// 100%%" with 5 gives "5 of %d, 100%". Nothing is passed to printf, so the format cannot read
// arguments that are not there.
std::string formatWithOneNumber(const std::string& format, int value) {
    std::string out;
    bool used = false;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (format[i + 1] == 'd' && !used) {
                out += std::to_string(value);
                used = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out.size() > 511 ? out.substr(0, 511) : out;
}

std::string filteringString(const std::string& text, int maxLength, bool digitsOnly) {
    if (text.empty()) return text;
    std::string out;
    if (digitsOnly) {
        for (char c : text)
            if (c >= '0' && c <= '9') out += c;
    } else {
        out = text;
    }
    // A negative maxLength turns into a very large unsigned value and so means no limit. The
    // length is counted in bytes.
    const unsigned int limit = static_cast<unsigned int>(maxLength);
    if (out.size() > limit) out.resize(limit);
    return out;
}

std::string DEGoodsNameChange(const std::string& name, int fontSize, float maxWidth) {
    if (MarketAPI::GetSharedInstance()->getMarketType() != 519) return name;
    // Pieces end behind each blank or hyphen; the rest of the name is the last one.
    std::vector<std::string> pieces;
    // Each piece keeps its separator, so "Iron-Long Sword" splits into "Iron-", "Long " and
    // "Sword", and joining the pieces gives the name back.
    std::size_t start = 0;
    for (std::size_t cut; (cut = name.find_first_of(" -", start)) != std::string::npos; start = cut + 1)
        pieces.push_back(name.substr(start, cut + 1 - start));
    pieces.push_back(name.substr(start));

    const auto fits = [&](const std::string& line) {
        return GetStringWidth(line, 0, static_cast<float>(fontSize)) <= maxWidth;
    };
    std::string result;
    std::string line;
    for (const std::string& piece : pieces) {
        // The joined line is measured as a whole. If the piece does not fit, the line is closed
        // and the piece is tried again alone.
        if (fits(line + piece)) {
            line += piece;
            continue;
        }
        if (!line.empty()) {
            result += line + "\n";
            line.clear();
            if (fits(piece)) {
                line = piece;
                continue;
            }
        }
        // Too wide even alone: the piece stands on its own line.
        result += piece + "\n";
    }
    return result + line;
}

// Gives the byte length of the sequence starting at `n`, or 0 when there is none. `n` must be
// below the size; each longer look ahead is bounds-checked, so a sequence broken off at the end of
// the text counts as none.
std::size_t EmojiLengthAt(const std::string& text, std::size_t n) {
    const std::size_t size = text.size();
    auto at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = at(n);
    // A keycap: '#' or a digit followed by the enclosing mark U+20E3. The plain character is part
    // of the match and goes with it; without the mark it is kept.
    if ((c == '#' || (c >= '0' && c <= '9')) && n + 3 < size && at(n + 1) == 0xE2 && at(n + 2) == 0x83 &&
        at(n + 3) == 0xA3)
        return 4;
    if (c == 0xC2 && n + 1 < size && (at(n + 1) == 0xA9 || at(n + 1) == 0xAE)) return 2;
    if (c == 0xE2 && n + 2 < size) {
        const unsigned char d = at(n + 1);
        // The second byte picks whole blocks of 64 characters; the third is not examined.
        return d == 0x84 || d == 0x86 || d == 0x8F || (d >= 0x96 && d <= 0x9E) || d == 0xAC || d == 0xAD ? 3 : 0;
    }
    if (c == 0xE3 && n + 2 < size && (at(n + 1) == 0x80 || at(n + 1) == 0x8A)) return 3;
    if (c == 0xF0 && n + 3 < size && at(n + 1) == 0x9F) return 4;
    return 0;
}

void FilterEmoji(std::string& text) {
    // One pass that moves the kept bytes forward. A sequence is recognised by looking ahead only, so what follows
    // a removed one is examined exactly as erasing it would have left it.
    std::size_t kept = 0;
    for (std::size_t n = 0; n < text.size();) {
        const std::size_t length = EmojiLengthAt(text, n);
        if (length) {
            n += length;
            continue;
        }
        // `kept` never runs ahead of `n`, so no byte is overwritten before it has been read.
        text[kept++] = text[n++];
    }
    text.resize(kept);
    // A text that was empty from the start gets the replacement as well.
    if (text.empty()) text = "????";
}

// Has to run before the first GetRandNum, or lrand48 starts from its fixed default and repeats the
// same sequence in each run.
void InitSrand() {
    timeval now{};
    gettimeofday(&now, nullptr);
    srand48(static_cast<long>(now.tv_sec + now.tv_usec));
}

int GetRandNum(int min, int max) {
    // Equal bounds leave no number to draw, and the remainder below would divide by zero.
    if (min == max) return -1;
    // `max` itself is not drawn: 3 and 7 give a span of 4 and results from 3 to 6. The span needs
    // 64 bits because the distance between two ints can exceed an int.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(lrand48()) % span);
}
