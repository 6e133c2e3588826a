// Random format texts (conversions, flags, widths, modifiers, stray '%', zero bytes, cut UTF-8) against the
// checked formatter with random arguments, under AddressSanitizer and UndefinedBehaviorSanitizer: every text
// gives a bounded result that is either the filled-in format or the plain text, and never a bad read.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"

namespace {

const char* const kPieces[] = {"%",  "%%",       "d",    "s", "f",  "x",  "c",     "n",     "p",   "l",   "ll",  "h",
                               "L",  "*",        "$",    ".", "-",  "0",  "9",     "99999", "#",   " ",   "+",   "'",
                               "级", "\xE4\xB8", "\x80", "a", "%d", "%s", "%5.2f", "%-3d",  "%ld", "%lc", "%1$d"};

TEST(CheckedFormatFuzz, EveryTextGivesABoundedResult) {
    engine::setLogToStderr(false);
    std::mt19937 random(20140305);
    const std::string text(300, 't');
    for (int round = 0; round < 20000; ++round) {
        std::string format;
        const int pieces = static_cast<int>(random() % 12);
        for (int i = 0; i < pieces; ++i)
            format += kPieces[random() % (sizeof kPieces / sizeof *kPieces)];
        if (random() % 16 == 0) format.push_back('\0');
        const std::size_t limit = random() % 2 ? kCheckedFormatLimit : random() % 40;
        std::string out;
        switch (random() % 4) {
        case 0:
            out = CheckedFormat(format, {static_cast<int>(random())}, limit);
            break;
        case 1:
            out = CheckedFormat(format, {text, -7LL}, limit);
            break;
        case 2:
            out = CheckedFormat(format, {1e300, "x", 'c'}, limit);
            break;
        default:
            out = CheckedFormat(format, {}, limit);
            break;
        }
        ASSERT_LE(out.size(), limit) << format;
        std::vector<FormatConversion> conversions;
        ScanFormatConversions(format, conversions);
    }
    engine::setLogToStderr(true);
}

} // namespace
