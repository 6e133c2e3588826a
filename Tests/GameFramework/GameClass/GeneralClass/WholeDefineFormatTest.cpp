// The checked formatter: formats that take their arguments are filled in like printf would; any mismatch of
// count or kind, and every conversion that is no value or reads more arguments, gives the plain text and a log
// line; the output is bounded and never ends inside a UTF-8 character.
#include <gtest/gtest.h>

#include <string>

#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "Tests/Support/LogCapture.h"

namespace {

using testing_support::LogCapture;

// One row of a format table. The argument lists differ in count and type from row to row, so each
// row carries its own call as a captureless lambda, which converts to the plain function pointer
// in make. The format is handed in rather than repeated inside the lambda.
struct Filled {
    const char* format;
    std::string (*make)(const std::string& format);
    const char* expected;
};

TEST(CheckedFormat, FillsInFormatsThatTakeTheirArguments) {
    // Declared before the first call so that the closing check covers the lines of the whole
    // table.
    LogCapture log;
    const Filled cases[] = {
        {"%d级", [](const std::string& f) { return CheckedFormat(f, {3}); }, "3级"},
        {"%s %d级",
         [](const std::string& f) {
             return CheckedFormat(f, {"Town hall", 5});
         },
         "Town hall 5级"},
        {"建造%d级%s中 %s完成",
         [](const std::string& f) {
             // A std::string and a string literal both fill a %s.
             return CheckedFormat(f, {2, std::string("民居"), "2014-03-05 09:59:00"});
         },
         "建造2级民居中 2014-03-05 09:59:00完成"},
        {"100%% of %d", [](const std::string& f) { return CheckedFormat(f, {7}); }, "100% of 7"},
        {"[%-4d|%04d|%+d]",
         [](const std::string& f) {
             // The flags act as in printf: '-' pads 7 on the right to four places, '0' pads it
             // with zeros on the left, '+' writes the sign.
             return CheckedFormat(f, {7, 7, 7});
         },
         "[7   |0007|+7]"},
        {"%05.1f%%", [](const std::string& f) { return CheckedFormat(f, {2.5}); }, "002.5%"},
        {"%.3s", [](const std::string& f) { return CheckedFormat(f, {"abcdef"}); }, "abc"},
        {"%x %X %o",
         [](const std::string& f) {
             // The last 8 reads as 10 because %o writes octal.
             return CheckedFormat(f, {255, 255, 8});
         },
         "ff FF 10"},
        {"%u", [](const std::string& f) { return CheckedFormat(f, {-1}); }, "4294967295"},
        {"%lu", [](const std::string& f) { return CheckedFormat(f, {-1LL}); }, "18446744073709551615"},
        {"%ld and %lld",
         [](const std::string& f) {
             // A length modifier need not match the argument's type: %ld takes a plain int here,
             // and %hd below prints 70000 whole instead of the 4464 a 16-bit short would leave.
             return CheckedFormat(f, {7, 8000000000LL});
         },
         "7 and 8000000000"},
        {"%hd", [](const std::string& f) { return CheckedFormat(f, {70000}); }, "70000"},
        {"%c%c",
         [](const std::string& f) {
             // %c takes a char or an int holding a character code: 107 is 'k'.
             return CheckedFormat(f, {'o', 107});
         },
         "ok"},
        {"%g", [](const std::string& f) { return CheckedFormat(f, {0.5f}); }, "0.5"},
        {"no conversion", [](const std::string& f) { return CheckedFormat(f, {}); }, "no conversion"},
        {"%s", [](const std::string& f) { return CheckedFormat(f, {static_cast<const char*>(nullptr)}); }, ""},
    };
    for (const Filled& c : cases)
        EXPECT_EQ(c.make(c.format), c.expected) << c.format;
    // Success has to be silent, and that includes the null string above, which prints as nothing
    // instead of counting as a mismatch.
    EXPECT_FALSE(log.contains("CheckedFormat")) << log.dump();
}

TEST(CheckedFormat, AFormatThatDoesNotTakeItsArgumentsIsShownAsItStands) {
    // The expected column stays nullptr in this table because the loop compares each result with
    // the row's own format.
    const Filled cases[] = {
        {"%d %d", [](const std::string& f) { return CheckedFormat(f, {1}); }, nullptr},
        {"%d", [](const std::string& f) { return CheckedFormat(f, {}); }, nullptr},
        {"%d",
         [](const std::string& f) {
             // One argument too many is refused just like one too few; printf itself would ignore
             // the surplus.
             return CheckedFormat(f, {1, 2});
         },
         nullptr},
        {"no number", [](const std::string& f) { return CheckedFormat(f, {1}); }, nullptr},
        {"%s", [](const std::string& f) { return CheckedFormat(f, {5}); }, nullptr},
        {"%d", [](const std::string& f) { return CheckedFormat(f, {"5"}); }, nullptr},
        {"%f", [](const std::string& f) { return CheckedFormat(f, {5}); }, nullptr},
        {"%d", [](const std::string& f) { return CheckedFormat(f, {5.0}); }, nullptr},
        {"%s级%d",
         [](const std::string& f) {
             // The count fits here, so only a check of kinds place by place can refuse it: 5
             // stands at %s and "x" at %d.
             return CheckedFormat(f, {5, "x"});
         },
         nullptr},
        {"%n", [](const std::string& f) { return CheckedFormat(f, {1}); }, nullptr},
        {"%p", [](const std::string& f) { return CheckedFormat(f, {1}); }, nullptr},
        {"%*d",
         [](const std::string& f) {
             // Two ints are exactly what printf would consume for %*d, width first, yet a width
             // taken from the arguments is refused even when they fit.
             return CheckedFormat(f, {4, 1});
         },
         nullptr},
        {"%.*s",
         [](const std::string& f) {
             return CheckedFormat(f, {2, "ab"});
         },
         nullptr},
        {"%1$d", [](const std::string& f) { return CheckedFormat(f, {1}); }, nullptr},
        {"%lc", [](const std::string& f) { return CheckedFormat(f, {65}); }, nullptr},
        {"%ls", [](const std::string& f) { return CheckedFormat(f, {"x"}); }, nullptr},
        {"%Lf", [](const std::string& f) { return CheckedFormat(f, {1.0}); }, nullptr},
        {"%y", [](const std::string& f) { return CheckedFormat(f, {1}); }, nullptr},
        {"ends in %", [](const std::string& f) { return CheckedFormat(f, {1}); }, nullptr},
        {"%5000d", [](const std::string& f) { return CheckedFormat(f, {1}); }, nullptr},
        {"%.5000f", [](const std::string& f) { return CheckedFormat(f, {1.0}); }, nullptr},
        {"%99999999999999999999d", [](const std::string& f) { return CheckedFormat(f, {1}); }, nullptr},
    };
    for (const Filled& c : cases) {
        // A fresh capture for each row, so that the line of an earlier row cannot satisfy the
        // check of a later one.
        LogCapture log;
        EXPECT_EQ(c.make(c.format), c.format);
        EXPECT_TRUE(log.contains(std::string("CheckedFormat: the text \"") + c.format + "\" does not take its"))
            << c.format << log.dump();
    }
    LogCapture log;
    // The length 3 is needed: built from the literal alone, the string would end at the zero byte
    // and hold just "%". A lookup with strchr also finds the terminator, so a zero byte could pass
    // for a listed flag there.
    const std::string zero("%\0d", 3);
    EXPECT_EQ(CheckedFormat(zero, {1}), zero) << "a zero byte is no flag and no letter";
}

TEST(CheckedFormat, TheOutputIsBoundedAndEndsOnACharacter) {
    LogCapture log;
    const std::string longText(1000, 'a');
    // Holds only while kCheckedFormatLimit is at most 1000, the length of the text.
    EXPECT_EQ(CheckedFormat("%s", {longText}).size(), kCheckedFormatLimit);
    // The optional last argument sets a lower limit in bytes; the ten letters use it up and the
    // "!" is dropped.
    EXPECT_EQ(CheckedFormat("%s!", {longText}, 10), std::string(10, 'a'));
    EXPECT_EQ(CheckedFormat("%1024d", {1}).size(), kCheckedFormatLimit) << "the widest padding allowed, cut";

    // "中" is three bytes: a cut at 7 keeps two whole characters.
    EXPECT_EQ(CheckedFormat("%s", {"中中中"}, 7), "中中");
    // The two characters take exactly six bytes, so they stay whole and the number is what gets
    // cut.
    EXPECT_EQ(CheckedFormat("中中%d", {5}, 6), "中中");
    // The plain text of a mismatch is cut the same way.
    const std::string plain = std::string(600, 'b') + "%d %d";
    // The 600 letters must reach the limit by themselves, so a limit raised above 600 needs a
    // longer text here.
    EXPECT_EQ(CheckedFormat(plain, {1}), std::string(kCheckedFormatLimit, 'b'));
    // Byte 4 lies inside the second character, so the cut falls back to 3.
    EXPECT_EQ(CheckedFormat("中中中%d%d", {1}, 4), "中");

    EXPECT_EQ(CutUtf8("中a", 3), "中");
    // Two bytes do not hold the first character, which leaves nothing at all.
    EXPECT_EQ(CutUtf8("中a", 2), "");
    EXPECT_EQ(CutUtf8("short", 100), "short");
}

TEST(ScanFormatConversions, ReadsLettersModifiersWidthsAndPlaces) {
    // One vector serves every scan below. A successful scan replaces its contents, which is why
    // found[0] is the new conversion after "%.f" and the vector is empty after a text without
    // conversions.
    std::vector<FormatConversion> found;
    ASSERT_TRUE(ScanFormatConversions("a%%b%-08.3lfc%sd%hhx", found));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].letter, 'f');
    EXPECT_TRUE(found[0].lengthModifier);
    EXPECT_EQ(found[0].width, 8);
    EXPECT_EQ(found[0].precision, 3);
    // begin is the offset of the '%' and end is one past the letter: "%-08.3lf" covers offsets 4
    // to 11. The "%%" before it makes no entry.
    EXPECT_EQ(found[0].begin, 4u);
    EXPECT_EQ(found[0].end, 12u);
    EXPECT_EQ(found[1].letter, 's');
    EXPECT_FALSE(found[1].lengthModifier);
    // -1 means that no width or precision was written. It differs from 0, which "%.f" below gives
    // for a dot without digits.
    EXPECT_EQ(found[1].width, -1);
    EXPECT_EQ(found[1].precision, -1);
    EXPECT_EQ(found[2].letter, 'x');
    EXPECT_TRUE(found[2].lengthModifier);

    ASSERT_TRUE(ScanFormatConversions("%.f", found));
    EXPECT_EQ(found[0].precision, 0);
    ASSERT_TRUE(ScanFormatConversions("plain 100%%", found));
    EXPECT_TRUE(found.empty());

    // These break off before a letter, take a width or precision from the arguments, name a place,
    // or use an unknown letter. Only the return value is checked, so nothing is promised about the
    // vector after a refusal.
    for (const char* refused : {"%", "%-", "%5", "%*d", "%.*d", "%2$s", "%k", "%l"}) {
        EXPECT_FALSE(ScanFormatConversions(refused, found)) << refused;
    }
}

} // namespace
