// The game's global helpers for ids, numbers, times and texts. Rendering thread only; no state but the
// process-wide 48-bit random generator and the constant speed-up table.
//
// Ids are positive decimal codes whose digits carry meaning; "digit n" is the n-th character of the id's
// decimal text from the left. A decoder first sets its outputs to their fallback values, then decodes; an id of
// the wrong length (a negative id included) is not decoded: the decoder logs its fixed line and answers false.
//   equipment      4 or 5 digits: digit 1 quality (6 green … 9 orange), digit 2 kind (the slot)
//   gem            5 digits beginning "21": digit 4 type, digit 5 level
//   item           5 digits, first two 20 to 30: class = first two − 20, digit 3 sub-kind (216xx–219xx excluded)
//   pet            5 digits: digit 2 quality
//   pet equipment  5 digits (21601–21999): digit 3 quality
// Texts are UTF-8 byte strings; lengths and positions count bytes.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Geometry.h"

// --- id decoding ---
// Quality = digit 1, kind = digit 2 for a 4- or 5-digit id; else 0, 0, false and a log line.
bool SplitEquitmentID(int id, int& quality, int& kind);
// The prize kind of a goods id: 4 equipment (4/5 digits, digit 1 of 6 to 9), 5 other goods, 11 (29001–29070),
// 13 pets (46001–49999), 14 pet equipment (21601–21999), 15 pet elements (56001–59999); the ranges win over the
// digit rule. An id of another length gives 5, false and a log line.
bool SplitGoodID(int id, int& kind);
// Type = digit 4, level = digit 5 for a 5-digit id beginning "21"; else 0, 0, false (no log).
bool SplitGemID(int id, int& type, int& level);
// Class = first two digits − 20, sub-kind = digit 3 of a 5-digit id, true when the first two lie in 20 to 30
// (the outputs are set either way). Pet equipment (216xx–219xx) gives 0, 0, false without a log.
bool SplitPropertyID(int id, int& itemClass, int& subKind);
// Quality = digit 2 of a 5-digit id.
bool SplitPetID(int id, int& quality);
// Quality = digit 3 of a 5-digit id.
bool SplitPetEquipID(int id, int& quality);
// The stones decomposing an equipment of a level yields: n = level / (10 for quality 8, else 30); n = 0 gives
// 1–1, n = 1 gives 1–2, otherwise n − 1 to n + 1.
void GetEquitSplitStoneCount(int level, int equipId, int& least, int& most);

// --- numbers and durations ---
std::string ConvertIntToChar(int value);
// Above 99999: value / 1000 followed by "K".
std::string ConvertIntToK(int value);
// Above 999: value / 1000 followed by "K".
std::string ConvertThousandToK(int value);
// Groups of three digits joined by ","; a negative value is its magnitude grouped after "-".
std::string SeperateIntWithChar(int value);
// "hh:mm:ss", each part at least two digits, hours unlimited; "00:00:00" for 0 or less.
std::string ConvertSecondToTime(int seconds);
// The integer a stream extraction reads from the start of the text; 0 when there is none.
int StringToInteger(const std::string& text);
// The integer part of a value (toward zero), held within the range of the integer type `Int`; not-a-number gives
// 0. Every stored amount or property (numbers that came from the server or a file) becomes a whole number through
// this, since a plain cast of an out-of-range value is undefined.
template <typename Int> Int WholeNumberIn(double value) {
    static_assert(std::numeric_limits<Int>::is_integer, "WholeNumberIn makes integers");
    if (std::isnan(value)) return 0;
    // Both limits are exact in a double or rounded away from zero, so the comparisons never let an
    // out-of-range value through.
    if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}
// WholeNumberIn<int>: the usual form, for amounts shown or compared as int.
int IntegerPart(double value);
// The difference and the sum of two whole amounts (from the server or a file) taken in 64 bits, so that neither
// overflows, and held within the int range as IntegerPart holds a value.
int IntegerDifference(int a, int b);
int IntegerSum(int a, int b);

// {minutes, gold} of the fixed speed-up options 1 to 3 (row 0 is not an option).
extern const double SpeedValue[4][2];
// Gold for a speed-up. Options 1 to 3 set `seconds` to the option's time and cost its fixed price; any other
// option (0, the remaining time) prices `seconds` by the banded rate. A price of 1 or less becomes 2.
int GetSpeedUpTimeToMoney(int option, int& seconds);
// floor((float)(0.5004 × level² + 60.27 × level + 18.476)).
int GetLordPowerFromLevel(int level);
// Euclidean distance in 32-bit floats.
float distanceBetweenTwoPoints(const engine::Point& a, const engine::Point& b);
// March seconds between two world positions: distance × 180, truncated (held within the int range).
int ConsumeTimeBetweenTwoPoints(const engine::Point& a, const engine::Point& b);

// --- texts ---
// The pieces between separators: "a,,b" gives a, "", b; a trailing separator adds nothing; "" gives none.
std::vector<std::string> SplitString(const std::string& text, char separator);
// Writes the pieces of the text (one more than its separators, empty ones kept) into out[0 … capacity − 1].
// Pieces beyond the capacity are dropped, with a log line. Nothing happens for a null array or a zero
// separator. Returns the number of pieces written.
std::size_t ComponentsSeparatedByString(std::string* out, std::size_t capacity, const std::string& text,
                                        char separator);
template <std::size_t N>
std::size_t ComponentsSeparatedByString(std::string (&out)[N], const std::string& text, char separator) {
    return ComponentsSeparatedByString(out, N, text, separator);
}
// Replaces every occurrence of `from` by `to`, never rescanning what was inserted; an empty `from` changes nothing.
std::string& replace_all_distinct(std::string& text, const std::string& from, const std::string& to);
// A localized text holding one "%d", with the number put in. Such texts come from resource files that updates
// can replace, so they are never handed to printf as formats: the first "%d" takes the number, "%%" gives "%",
// and anything else is copied as it stands; the result is cut to 511 bytes.
std::string formatWithOneNumber(const std::string& format, int value);
// With `digitsOnly`, keeps only "0" to "9"; then cuts to the first `maxLength` bytes (a negative maximum, taken
// as unsigned, cuts nothing). An empty text comes back unchanged.
std::string filteringString(const std::string& text, int maxLength, bool digitsOnly);
// On the store channel 519 (several languages side by side): the name broken into lines no wider than
// `maxWidth` (GetStringWidth at width 0), only behind a blank or "-", each of which stays at the end of its
// piece; a piece wider than the maximum stands alone on its line, followed by "\n". Other channels: unchanged.
std::string DEGoodsNameChange(const std::string& name, int fontSize, float maxWidth);
// The length of the emoji byte sequence starting at byte n (keycaps, ©/®, the E2/E3 symbol blocks, F0 9F …, each
// whole within the text), 0 when none starts there. Precondition: n < text.size().
std::size_t EmojiLengthAt(const std::string& text, std::size_t n);
// Removes emoji byte sequences (EmojiLengthAt) in place, in one pass; an empty result becomes "????".
void FilterEmoji(std::string& text);

// --- random numbers (srand48 / lrand48) ---
// Seeds with the seconds plus the microseconds of the time of day.
void InitSrand();
// min + (draw mod (max − min)), so max itself never comes; −1 when min equals max.
int GetRandNum(int min, int max);
