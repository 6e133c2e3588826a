/*
 * Checks that text is measured by arithmetic alone: an ASCII character is half the font size wide,
 * other code points the full size, and a line is 1.2 times the size high. The first tests call
 * TextMetrics directly, for widths, heights and the greedy wrapping built on them. The rest create
 * a LabelTTF inside an EngineDriver and expect its content size to agree with the same numbers
 * after creation and after each setter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/LabelTTF.h"
#include "Engine/TextMetrics.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

TEST(TextMetricsTest, AdvancesAndLineHeights) {
    EXPECT_FLOAT_EQ(TextMetrics::lineWidth("abc", 12), 18);
    // The space is as wide as a letter, and an odd size keeps its half: 3 × 6.5 = 19.5.
    EXPECT_FLOAT_EQ(TextMetrics::lineWidth("a b", 13), 19.5f);
    EXPECT_FLOAT_EQ(TextMetrics::lineWidth("确定", 12), 24);     // two CJK code points
    EXPECT_FLOAT_EQ(TextMetrics::lineWidth("é", 10), 10);        // any non-ASCII counts full
    EXPECT_FLOAT_EQ(TextMetrics::lineWidth("\x80\xff", 10), 20); // stray bytes: one code point each
    EXPECT_FLOAT_EQ(TextMetrics::lineWidth("\xe7\xa1", 10), 20); // a cut sequence: byte by byte
    EXPECT_FLOAT_EQ(TextMetrics::lineHeight(12), 14.4f);
    EXPECT_FLOAT_EQ(TextMetrics::lineHeight(10), 12);
    // The fraction is cut off, not rounded, and a negative size becomes 0.
    EXPECT_EQ(TextMetrics::wholeSize(15.9f), 15);
    EXPECT_EQ(TextMetrics::wholeSize(-3), 0);
    // The widest line gives the width, 4 × 5 = 20, and the lines give the height, 3 × 12 = 36. A
    // wrap width of 0 leaves the lines unwrapped.
    EXPECT_EQ(TextMetrics::textSize("ab\nabcd\n", 10, 0), Size(20, 36)); // three lines, the last empty
    // Empty text has no height at all, while an empty line inside a text counts as a full line.
    EXPECT_EQ(TextMetrics::textSize("", 10, 0), Size(0, 0));
}

struct WrapCase {
    const char* name;
    std::string text;
    int size;
    float width;
    Lines lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksGreedilyAtSpacesAndBetweenWideCharacters) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(TextMetrics::layout(c.text, c.size, c.width), c.lines) << c.name;
}

// The limit is inclusive: "hello world" is 11 × 5 = 55 and stays whole at 55. In the mixed case
// "ok" takes 10 and the first wide character brings the line to exactly 20, so the second one
// starts a new line.
INSTANTIATE_TEST_SUITE_P(Cases, WrapTest,
                         ::testing::Values(
                             // size 10: ASCII 5 wide, others 10 wide
                             WrapCase{"fits", "hello world", 10, 55, {"hello world"}},
                             WrapCase{
                                 "breaks at the space, which is dropped", "hello world", 10, 30, {"hello", "world"}},
                             WrapCase{"spaces after a wrap dropped", "ab   cd", 10, 12, {"ab", "cd"}},
                             WrapCase{"leading spaces of a paragraph kept", "  ab", 10, 40, {"  ab"}},
                             WrapCase{"a long word is cut", "abcdefgh", 10, 20, {"abcd", "efgh"}},
                             WrapCase{"between CJK characters", "确定取消", 10, 25, {"确定", "取消"}},
                             WrapCase{"mixed", "ok确定", 10, 20, {"ok确", "定"}},
                             WrapCase{"a character wider than the line stands alone", "确a", 10, 6, {"确", "a"}},
                             WrapCase{"line breaks kept", "ab\ncd", 10, 100, {"ab", "cd"}},
                             WrapCase{"empty lines kept", "a\n\nb", 10, 100, {"a", "", "b"}},
                             WrapCase{"exact fit", "abcd", 10, 20, {"abcd"}}));

struct LabelCase {
    const char* name;
    std::string text;
    float fontSize;
    Size dimensions;
    Size contentSize;
};

class LabelSizeTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelSizeTest, ContentSizeFromTheMetric) {
    testing_support::EngineDriver driver;
    const LabelCase& c = GetParam();
    LabelTTF* label = LabelTTF::create(c.text, "Times New Roman", c.fontSize, c.dimensions, TextAlignment::Left);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), c.contentSize) << c.name;
    // The same whatever the font.
    label->setFontName("Thonburi");
    EXPECT_EQ(label->getContentSize(), c.contentSize) << c.name;
}

// A dimension of 0 is taken from the text, any other is reported as given. At width 40 and size 10
// eight ASCII characters fit, so "one two" (35) and "three" make two lines, 24 high; the fixed box
// stays 20 high although those lines need more.
INSTANTIATE_TEST_SUITE_P(Cases, LabelSizeTest,
                         ::testing::Values(LabelCase{"text sized", "Gold 100", 12, {0, 0}, {48, 14.4f}},
                                           LabelCase{"fractional size truncated", "Gold", 12.7f, {0, 0}, {24, 14.4f}},
                                           LabelCase{"width with free height", "one two three", 10, {40, 0}, {40, 24}},
                                           LabelCase{"fixed box", "one two three", 10, {40, 20}, {40, 20}},
                                           LabelCase{"CJK text sized", "登录中", 14, {0, 0}, {42, 16.8f}},
                                           LabelCase{"empty", "", 12, {0, 0}, {0, 0}}));

TEST(LabelTest, ContentSizeFollowsEveryChange) {
    testing_support::EngineDriver driver;
    LabelTTF* label = LabelTTF::create("abc", "Arial", 10);
    EXPECT_EQ(label->getContentSize(), Size(15, 12));
    label->setString("abcdef");
    EXPECT_EQ(label->getContentSize(), Size(30, 12));
    label->setFontSize(20);
    EXPECT_EQ(label->getContentSize(), Size(60, 24));
    // At size 20 a letter is 10 wide, so four fit in 40: "abcd" and "ef" give two lines of 24,
    // hence the height of 48.
    label->setDimensions(Size(40, 0));
    EXPECT_EQ(label->getContentSize(), Size(40, 48));
    EXPECT_EQ(label->getLines(), (Lines{"abcd", "ef"}));
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Center);
    EXPECT_EQ(label->getVerticalAlignment(), VerticalTextAlignment::Center);
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
}

} // namespace
