#include <gtest/gtest.h>

#include <string>

#include "Framework/NetworkOperation/LogExcerpt.h"

namespace {

TEST(LogExcerpt, AShortTextIsWholeALongOneItsPrefixAndSize) {
    EXPECT_EQ(logExcerpt(""), "");
    EXPECT_EQ(logExcerpt(std::string(96, 'a')), std::string(96, 'a'));
    EXPECT_EQ(logExcerpt(std::string(97, 'a')), std::string(96, 'a') + "...(97 bytes)");
    EXPECT_EQ(logExcerpt(std::string(7000000, 'b'), 10), "bbbbbbbbbb...(7000000 bytes)");
}

TEST(LogExcerpt, NeverCutsACharacter) {
    // "更" is three bytes: a cut after its first or second byte goes back to its start.
    const std::string text = "ab更新失败";
    EXPECT_EQ(logExcerpt(text, 3), "ab...(14 bytes)");
    EXPECT_EQ(logExcerpt(text, 4), "ab...(14 bytes)");
    EXPECT_EQ(logExcerpt(text, 5), "ab更...(14 bytes)");
}

} // namespace
