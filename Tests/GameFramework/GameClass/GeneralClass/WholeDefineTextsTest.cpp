/*
 * Checks the helpers that decode ids, turn numbers and durations into text, price and time things,
 * split and filter strings, and draw random numbers. Most tests loop over a table of inputs and
 * results and print the input when a row fails. Rows cluster around the edges of ranges and the
 * limits of the integer types, because the helpers are expected to hold a result at the nearest
 * valid value instead of overflowing. The decoders write their results through reference
 * parameters even when they refuse an id, so those tests preset the variables to values that would
 * give away a missing write.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "Tests/Support/LogCapture.h"

using testing_support::LogCapture;

namespace {

// --- id decoding ---

struct EquipCase {
    int id;
    bool ok;
    int quality, kind;
};

TEST(IdDecoding, EquipmentQualityAndKind) {
    // The first digit is the quality. The kind is the second digit: 6712 gives 6 and 7, and 95001
    // gives 9 and 5. Ids of four and five digits decode; shorter, longer, zero and negative ones
    // are refused and set both results to 0.
    const EquipCase cases[] = {
        {6712, true, 6, 7},    {95001, true, 9, 5}, {8312, true, 8, 3},   {123, false, 0, 0},
        {123456, false, 0, 0}, {0, false, 0, 0},    {-6712, false, 0, 0},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // -1 is no expected result, so the zeros after a refusal are proven to be written and not
        // left over.
        int quality = -1, kind = -1;
        EXPECT_EQ(SplitEquitmentID(c.id, quality, kind), c.ok) << c.id;
        EXPECT_EQ(quality, c.quality) << c.id;
        EXPECT_EQ(kind, c.kind) << c.id;
        const std::string line = "SplitEquitmentID Input Error EquitID = " + std::to_string(c.id) + "\n";
        // The line has to appear exactly when decoding fails, so a line on success is an error as
        // well.
        EXPECT_EQ(log.hasLine(line), !c.ok) << c.id;
    }
}

struct GoodCase {
    int id;
    // A refused id also gives kind 5, the same as a valid id of that kind; only the return value
    // separates 5005 from 123.
    int kind;
    bool ok;
};

TEST(IdDecoding, GoodsPrizeKindRangesWinOverDigits) {
    // The ranges are checked at their edges: 29070 is still kind 11 and 29071 is not, 21601 is
    // kind 14 and 21600 is not. 49999 and 59999 have five digits and would decode as equipment, so
    // the ranges have to be tested before the digits.
    const GoodCase cases[] = {
        {29001, 11, true},  {29070, 11, true}, {29071, 5, true}, {46001, 13, true}, {49999, 13, true},
        {21601, 14, true},  {21999, 14, true}, {21600, 5, true}, {56001, 15, true}, {59999, 15, true},
        {8123, 4, true},    {6001, 4, true},   {95001, 4, true}, {5005, 5, true},   {123, 5, false},
        {123456, 5, false}, {-8123, 5, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        int kind = -1;
        EXPECT_EQ(SplitGoodID(c.id, kind), c.ok) << c.id;
        EXPECT_EQ(kind, c.kind) << c.id;
        // The goods decoder shares the equipment decoder's text.
        EXPECT_EQ(log.contains("SplitEquitmentID Input Error EquitID = "), !c.ok) << c.id;
    }
}

TEST(IdDecoding, GemTypeAndLevelWithoutLog) {
    LogCapture log;
    int type = -1, level = -1;
    // 21312 ends in the type and the level, 1 and 2.
    EXPECT_TRUE(SplitGemID(21312, type, level));
    EXPECT_EQ(type, 1);
    EXPECT_EQ(level, 2);
    // The variables still hold 1 and 2 from the call before, so the zeros show that a refusal
    // overwrites them.
    EXPECT_FALSE(SplitGemID(22312, type, level));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(SplitGemID(2131, type, level));
    EXPECT_TRUE(log.lines().empty());
}

struct PropCase {
    int id;
    bool ok;
    int itemClass, subKind;
    bool logged;
};

TEST(IdDecoding, PropertyClassAndSubKind) {
    // The class is the id's thousands less 20 and the sub-kind is the hundreds digit: 23405 gives
    // 3 and 4, 30999 gives 10 and 9. Two refusals differ: 21702 and 21999 are turned down silently
    // with zeros, while 31000 and 19000 are logged and leave the class out of range, 11 and -1, in
    // the result.
    const PropCase cases[] = {
        {23405, true, 3, 4, false},  {20001, true, 0, 0, false},  {30999, true, 10, 9, false},
        {21702, false, 0, 0, false}, {21999, false, 0, 0, false}, {31000, false, 11, 0, true},
        {19000, false, -1, 0, true}, {2340, false, 0, 0, true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The preset is -5 because -1 is a real result here, for 19000.
        int itemClass = -5, subKind = -5;
        EXPECT_EQ(SplitPropertyID(c.id, itemClass, subKind), c.ok) << c.id;
        EXPECT_EQ(itemClass, c.itemClass) << c.id;
        EXPECT_EQ(subKind, c.subKind) << c.id;
        EXPECT_EQ(log.hasLine("SplitPropID Input Error PropID = " + std::to_string(c.id) + "\n"), c.logged) << c.id;
    }
}

TEST(IdDecoding, PetAndPetEquipmentQuality) {
    LogCapture log;
    int quality = -1;
    // The quality is the second digit of a pet id, and the third digit of a pet equipment id
    // further down.
    EXPECT_TRUE(SplitPetID(47001, quality));
    EXPECT_EQ(quality, 7);
    EXPECT_FALSE(SplitPetID(4700, quality));
    EXPECT_EQ(quality, 0);
    EXPECT_TRUE(log.hasLine("SplitPetID Input Error PetID = 4700\n"));

    EXPECT_TRUE(SplitPetEquipID(21801, quality));
    EXPECT_EQ(quality, 8);
    EXPECT_FALSE(SplitPetEquipID(218011, quality));
    EXPECT_EQ(quality, 0);
    EXPECT_TRUE(log.hasLine("SplitPetEquipID Input Error PetID = 218011\n"));
}

TEST(IdDecoding, StonesFromDecomposition) {
    struct {
        int level, id, least, most;
    } cases[] = {
        {25, 8312, 1, 3}, {25, 6312, 1, 1}, {95, 6312, 2, 4}, {9, 8312, 1, 1},
        {10, 8312, 1, 2}, {30, 6312, 1, 2}, {40, 123, 1, 2}, // an id that does not decode counts as not purple
    };
    LogCapture log;
    for (const auto& c : cases) {
        // Each expected least is 1 or more, so a preset of 0 shows up if a result is not written.
        int least = 0, most = 0;
        GetEquitSplitStoneCount(c.level, c.id, least, most);
        EXPECT_EQ(least, c.least) << c.level << " " << c.id;
        EXPECT_EQ(most, c.most) << c.level << " " << c.id;
    }
}

// --- numbers and durations ---

TEST(NumberTexts, ThousandsAndGroups) {
    EXPECT_EQ(ConvertIntToChar(-42), "-42");
    // This conversion starts at 100000 and the next one at 1000. Both drop the rest instead of
    // rounding: 1234567 becomes 1234K.
    EXPECT_EQ(ConvertIntToK(100000), "100K");
    EXPECT_EQ(ConvertIntToK(99999), "99999");
    EXPECT_EQ(ConvertIntToK(1234567), "1234K");
    EXPECT_EQ(ConvertThousandToK(1000), "1K");
    EXPECT_EQ(ConvertThousandToK(999), "999");
    EXPECT_EQ(ConvertThousandToK(12345), "12K");

    // 123 and 999999 check that a full group of three gets no comma in front. INT_MIN has no
    // positive counterpart in int, so grouping its digits by negating it first would overflow.
    const std::pair<int, const char*> groups[] = {
        {1234567, "1,234,567"},      {123, "123"}, {1000, "1,000"}, {0, "0"}, {999999, "999,999"}, {-1234, "-1,234"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& g : groups)
        EXPECT_EQ(SeperateIntWithChar(g.first), g.second) << g.first;
}

TEST(NumberTexts, SecondsAsClockText) {
    // Hours are not wrapped into days: 360000 seconds are 100 hours and widen the field to three
    // digits. Negative time shows as zero.
    const std::pair<int, const char*> cases[] = {
        {3661, "01:01:01"},    {-5, "00:00:00"},    {0, "00:00:00"},     {59, "00:00:59"},
        {360000, "100:00:00"}, {36000, "10:00:00"}, {86399, "23:59:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertSecondToTime(c.first), c.second) << c.first;
}

TEST(NumberTexts, StringToIntegerReadsTheLeadingNumber) {
    // Leading white space and one sign are read, and the digits must follow the sign directly, so
    // "- 5" and "--3" give 0. Reading stops at the first other character: "0x1f" gives the 0
    // before the x, and "1e5" gives 1.
    const std::pair<const char*, int> cases[] = {
        {"42", 42},
        {"  -7x", -7},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"12abc", 12},
        {"x12", 0},
        {"\t\n 9", 9},
        {"- 5", 0},
        {"--3", 0},
        {"0x1f", 0},
        {"1e5", 1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999", INT_MAX}, // out of range: the nearest int, as a stream gives
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringToInteger(c.first), c.second) << c.first;
}

// Stored amounts and properties become whole numbers held within the target type: what the server sends may be
// not a number, infinite or far past the range, where a plain cast is undefined.
TEST(NumberTexts, WholeNumbersAreHeldWithinTheTargetRange) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int asInt;
        std::int16_t asShort;
        long long asLong;
    };
    // NaN becomes 0, infinities and large values go to the nearest limit, and fractions are
    // dropped towards zero, so -0.9 gives 0. Values just past int still fit long long: 35000 +
    // 2147483648 is held at INT_MAX in one column and kept as 2147518648 in the other.
    const Case cases[] = {
        {std::nan(""), 0, 0, 0},
        {inf, INT_MAX, INT16_MAX, LLONG_MAX},
        {-inf, INT_MIN, INT16_MIN, LLONG_MIN},
        {3.4e38, INT_MAX, INT16_MAX, LLONG_MAX},
        {-3.4e38, INT_MIN, INT16_MIN, LLONG_MIN},
        {INT_MAX + 0.5, INT_MAX, INT16_MAX, 2147483647LL},
        {-2147483648.0 - 1, INT_MIN, INT16_MIN, -2147483649LL},
        {35000.0 + 2147483648.0, INT_MAX, INT16_MAX, 2147518648LL},
        {2.5, 2, 2, 2},
        {-2.5, -2, -2, -2},
        {-0.9, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerPart(c.value), c.asInt) << c.value;
        EXPECT_EQ(WholeNumberIn<int>(c.value), c.asInt) << c.value;
        EXPECT_EQ(WholeNumberIn<std::int16_t>(c.value), c.asShort) << c.value;
        // LLONG_MAX has no exact double and rounds up to 2 to the power 63, which itself no longer
        // fits. A bound check against the converted limit therefore has to treat equality as too
        // large.
        EXPECT_EQ(WholeNumberIn<long long>(c.value), c.asLong) << c.value;
    }
    EXPECT_EQ(WholeNumberIn<unsigned>(-5.0), 0u);
    EXPECT_EQ(WholeNumberIn<unsigned>(5e9), UINT_MAX);
}

TEST(NumberTexts, SumsAndDifferencesOfTwoAmountsAreHeldWithinTheIntRange) {
    // 0 - INT_MIN is 2147483648, one past the range, and is held at INT_MAX; -1 - INT_MIN is
    // 2147483647 and just fits. Both operations have to be done in a wider type or checked
    // beforehand, because signed overflow is undefined.
    const struct {
        int a, b;
        int difference, sum;
    } cases[] = {
        {INT_MAX, INT_MIN, INT_MAX, -1},     {INT_MIN, INT_MAX, INT_MIN, -1}, {INT_MIN, 1, INT_MIN, INT_MIN + 1},
        {INT_MAX, -1, INT_MAX, INT_MAX - 1}, {INT_MAX, INT_MAX, 0, INT_MAX},  {INT_MIN, INT_MIN, 0, INT_MIN},
        {0, INT_MIN, INT_MAX, INT_MIN},      {-1, INT_MIN, INT_MAX, INT_MIN}, {7, 3, 4, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerDifference(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(IntegerSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
}

TEST(SpeedUp, RemainingTimePricedByBands) {
    // Each band has its own formula, so the price can fall when a band ends: 21600 seconds cost
    // 115 and 21660 cost 105, 86400 cost 330 and 86460 cost 303. The edge itself belongs to the
    // lower band. The price never goes below 2 in these rows, not even for zero or negative time.
    const std::pair<int, int> cases[] = {
        {600, 5}, {3600, 25}, {43200, 195}, {64800, 267}, {86400, 330}, {172800, 447}, {0, 2},    {239, 2},
        {240, 2}, {300, 2},   {21600, 115}, {21660, 105}, {64860, 276}, {86460, 303},  {-600, 2},
    };
    for (const auto& c : cases) {
        // The function takes the time by reference, so it needs a variable of its own and not the
        // constant row.
        int seconds = c.first;
        EXPECT_EQ(GetSpeedUpTimeToMoney(0, seconds), c.second) << c.first;
        EXPECT_EQ(seconds, c.first) << "the remaining time is left as given";
    }
}

TEST(SpeedUp, FixedOptionsSetTheirTime) {
    // A fixed option has its own price: six hours cost 105 as option 3 but 115 as remaining time
    // in the table above.
    const struct { int option, seconds, gold; } cases[] = {{1, 600, 5}, {2, 3600, 25}, {3, 21600, 105}};
    for (const auto& c : cases) {
        int seconds = 12345;
        EXPECT_EQ(GetSpeedUpTimeToMoney(c.option, seconds), c.gold);
        EXPECT_EQ(seconds, c.seconds);
    }
    // An option outside the table prices the remaining time instead of reading past the table.
    int seconds = 3600;
    EXPECT_EQ(GetSpeedUpTimeToMoney(4, seconds), 25);
    EXPECT_EQ(GetSpeedUpTimeToMoney(-1, seconds), 25);
    EXPECT_EQ(seconds, 3600);
}

TEST(NumberTexts, LordPowerAndMarchTimes) {
    EXPECT_EQ(GetLordPowerFromLevel(1), 79);
    EXPECT_EQ(GetLordPowerFromLevel(10), 671);
    EXPECT_EQ(GetLordPowerFromLevel(50), 4282);
    EXPECT_EQ(GetLordPowerFromLevel(0), 18);

    EXPECT_FLOAT_EQ(distanceBetweenTwoPoints({1, 2}, {4, 6}), 5.0f);
    // The march takes 180 for each unit of distance: 3 across and 4 down make 5, and 5 × 180 is
    // 900.
    EXPECT_EQ(ConsumeTimeBetweenTwoPoints({1, 2}, {4, 6}), 900);
    EXPECT_EQ(ConsumeTimeBetweenTwoPoints({0, 0}, {1, 1}), 254); // 1.41421 × 180 truncated
    // A distance too large for the result is held at INT_MAX; casting it directly would be
    // undefined.
    EXPECT_EQ(ConsumeTimeBetweenTwoPoints({0, 0}, {1e30f, 0}), INT_MAX);
}

// --- texts ---

TEST(TextHelpers, SplitStringPieces) {
    using V = std::vector<std::string>;
    // An empty piece at the start or in the middle is kept, but a separator at the very end adds
    // none: "a,b," gives two pieces and "," gives a single empty one.
    const std::pair<const char*, V> cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {"", {}},
        {"abc", {"abc"}},
        {",", {""}},
        {",,", {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitString(c.first, ','), c.second) << c.first;
}

TEST(TextHelpers, ComponentsKeepEmptyPiecesAndStopAtTheCapacity) {
    std::string four[4];
    // The capacity comes from the array's type in this form. Unlike SplitString, a separator at
    // the end does count, so "1,,3," fills all four places.
    EXPECT_EQ(ComponentsSeparatedByString(four, "1,,3,", ','), 4u);
    EXPECT_EQ(four[0], "1");
    EXPECT_EQ(four[1], "");
    EXPECT_EQ(four[2], "3");
    EXPECT_EQ(four[3], "");

    // More separators than places: the array is filled and nothing is written past it.
    LogCapture log;
    // Six strings, but only a capacity of four is passed; the last two are markers that show a
    // write past it.
    std::string guarded[6] = {"", "", "", "", "keep", "keep"};
    EXPECT_EQ(ComponentsSeparatedByString(guarded, 4, "a,b,c,d,e,f", ','), 4u);
    // The last place holds only its own piece "d", not the rest of the text.
    EXPECT_EQ(guarded[3], "d");
    EXPECT_EQ(guarded[4], "keep");
    EXPECT_EQ(guarded[5], "keep");
    EXPECT_TRUE(log.contains("ComponentsSeparatedByString"));

    std::string one[1] = {"untouched"};
    // A zero separator is refused and leaves the array untouched, and so is a null array below. An
    // empty text is valid and counts as one empty piece, which overwrites the old content.
    EXPECT_EQ(ComponentsSeparatedByString(one, "x", '\0'), 0u);
    EXPECT_EQ(one[0], "untouched");
    EXPECT_EQ(ComponentsSeparatedByString(nullptr, 3, "a,b", ','), 0u);
    EXPECT_EQ(ComponentsSeparatedByString(one, "", ','), 1u);
    EXPECT_EQ(one[0], "");
}

TEST(TextHelpers, ReplaceAllDistinctDoesNotRescanInsertions) {
    std::string s = "aaa";
    // The replacement contains the pattern, so a search that started again at the inserted text
    // would never end. It has to go on behind the insertion.
    EXPECT_EQ(replace_all_distinct(s, "a", "aa"), "aaaaaa");
    s = "x--y--";
    EXPECT_EQ(replace_all_distinct(s, "--", "-"), "x-y-");
    s = "abc";
    // An empty pattern matches at every position, so it is treated as nothing to replace.
    EXPECT_EQ(replace_all_distinct(s, "", "z"), "abc");
    // The result is the argument itself, changed in place. This call also does the replacing that
    // the next line checks.
    EXPECT_EQ(&replace_all_distinct(s, "b", ""), &s);
    EXPECT_EQ(s, "ac");
}

TEST(TextHelpers, FilteringString) {
    // With true only digits are kept, and the limit counts what is kept: cutting to two characters
    // first would leave just "1".
    EXPECT_EQ(filteringString("a1b2c3", 2, true), "12");
    EXPECT_EQ(filteringString("abc", 10, false), "abc");
    EXPECT_EQ(filteringString("abcdef", 3, false), "abc");
    // A negative limit means no limit, while 0 below keeps nothing.
    EXPECT_EQ(filteringString("abcdef", -1, false), "abcdef");
    EXPECT_EQ(filteringString("abc", 0, false), "");
    EXPECT_EQ(filteringString("", 0, true), "");
    EXPECT_EQ(filteringString("abc", 5, true), "");
}

TEST(TextHelpers, FilterEmojiRemovesItsSequences) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\xF0\x9F\x98\x80"
         "b",
         "ab"},                       // face
        {"1\xE2\x83\xA3x", "x"},      // keycap one
        {"#\xE2\x83\xA3", "????"},    // keycap alone
        {"\xC2\xA9 \xC2\xAE!", " !"}, // © ®
        {"\xE2\x98\x80sun", "sun"},   // ☀
        {"\xE3\x80\xBDz", "z"},       // 〽
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x81", "????"},
        {"plain 名字", "plain 名字"},
        {"ab\xE2", "ab\xE2"},         // a lone lead byte at the end stays
        {"ab\xE2\x98", "ab\xE2\x98"}, // too short to be a sequence
        {"\xF0\x9F\x98", "\xF0\x9F\x98"},
        {"\xE2\x80\x94", "\xE2\x80\x94"}, // an em dash is no emoji
        {"", "????"},
        // Sequences side by side go one after the other, whatever their kinds.
        {"a\xC2\xA9\xC2\xAE\xE2\x86\x92\xE2\xAD\x90\xE3\x8A\x99\xF0\x9F\x8E\x89" "b", "ab"},
        {"\xC2\xA9\xE2\x98\x80\xF0\x9F\x98\x80#\xE2\x83\xA3", "????"},
        // What a removal brings next to an earlier byte is not looked at again: the keycap's digit was passed.
        {"1\xF0\x9F\x98\x80\xE2\x83\xA3", "1\xE2\x83\xA3"},
        {"\xE2\xF0\x9F\x98\x80\x98\x80", "\xE2\x98\x80"},
        // Near misses stay: other second bytes, cut sequences, lone lead bytes.
        {"\xC2\xA0\xC2", "\xC2\xA0\xC2"},
        {"\xE3\x81\x82\xE3\x80", "\xE3\x81\x82\xE3\x80"}, // あ, then a cut one
        {"\xF0\x90\x80\x80\xF0\x9F", "\xF0\x90\x80\x80\xF0\x9F"},
        {"#\xE2\x83", "#\xE2\x83"},
        {"x\xE2\x83\xA3", "x\xE2\x83\xA3"}, // no keycap without its digit or "#"
        {"中\xF0\x9F\x98\x80文", "中文"},
    };
    for (const auto& c : cases) {
        // The filter edits its argument in place, so it gets a copy of the constant row.
        std::string text = c.first;
        FilterEmoji(text);
        EXPECT_EQ(text, c.second);
    }
    // A long cell: every emoji goes and every other byte stays, in order.
    std::string cell, kept;
    for (int i = 0; i < 5000; ++i) {
        // Every digit is followed by a sun and not by a keycap mark, so it has to survive. The
        // loop builds 40000 bytes.
        cell += "\xF0\x9F\x98\x80" + std::to_string(i % 10) + "\xE2\x98\x80";
        kept += std::to_string(i % 10);
    }
    FilterEmoji(cell);
    EXPECT_EQ(cell, kept);
}

// Every continuation byte after each lead byte the filter knows, the sequence whole and between two letters:
// exactly the listed second bytes make it go, every other sequence comes back unchanged.
TEST(TextHelpers, FilterEmojiRemovesExactlyItsSecondBytesAfterEachLead) {
    struct Lead {
        unsigned char lead;
        std::size_t length;                                           // the sequence's bytes, lead included
        std::vector<std::pair<unsigned char, unsigned char>> removed; // ranges of second bytes
    };
    const Lead leads[] = {
        {0xC2, 2, {{0xA9, 0xA9}, {0xAE, 0xAE}}}, // © and ® only
        {0xE2, 3, {{0x84, 0x84}, {0x86, 0x86}, {0x8F, 0x8F}, {0x96, 0x9E}, {0xAC, 0xAD}}},
        {0xE3, 3, {{0x80, 0x80}, {0x8A, 0x8A}}},
        {0xF0, 4, {{0x9F, 0x9F}}},
    };
    for (const Lead& l : leads) {
        // 0x80 to 0xBF are all the values a UTF-8 continuation byte can have. The counter is an
        // int, so comparing it with the unsigned ranges does not depend on the sign of char.
        for (int second = 0x80; second <= 0xBF; ++second) {
            std::string sequence(1, static_cast<char>(l.lead));
            sequence += static_cast<char>(second);
            // Lead and second byte are already in place, hence the length less 2. With 0x80 as
            // filler and the letter "a" in front, the keycap rule cannot fire for 0xE2 0x83, which
            // needs 0xA3 and a digit or "#".
            sequence.append(l.length - 2, '\x80');
            bool removed = false;
            for (const auto& range : l.removed)
                removed = removed || (second >= range.first && second <= range.second);
            std::string text = "a" + sequence + "b";
            FilterEmoji(text);
            EXPECT_EQ(text, removed ? "ab" : "a" + sequence + "b") << std::hex << int(l.lead) << " " << second;
        }
    }
}

// --- random numbers ---

TEST(RandomNumbers, RangeNeverReachesItsTop) {
    InitSrand();
    // An empty range has nothing to draw and gives -1.
    EXPECT_EQ(GetRandNum(5, 5), -1);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(GetRandNum(0, 1), 0);
        const int r = GetRandNum(3, 7);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 7);
        // The width of this range is 4294967295, which does not fit an int, so it has to be
        // computed in a wider type.
        const int wide = GetRandNum(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

} // namespace
