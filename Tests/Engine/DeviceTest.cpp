/*
 * Feeds language codes in several spellings to Device, checks the two-letter form it keeps, and
 * puts the earlier code back.
 */
#include <gtest/gtest.h>

#include "Engine/Device.h"
#include "Tests/Support/LogCapture.h"

using engine::Device;

namespace {

TEST(Device, LanguageIsATwoLetterLowerCaseCode) {
    const std::string before = Device::getLanguageCode();
    EXPECT_EQ(before.size(), 2u);
    struct Case {
        const char* given;
        const char* kept;
    };
    testing_support::LogCapture log;
    for (const Case& c : {Case{"fr", "fr"}, Case{"DE", "de"}, Case{"zh_CN", "zh"}, Case{"pt-BR", "pt"}, Case{"", "en"},
                          Case{"x", "en"}, Case{"eng", "en"}, Case{"1a", "en"}}) {
        Device::setLanguageCode(c.given);
        EXPECT_EQ(Device::getLanguageCode(), c.kept) << c.given;
    }
    // The empty text, "x", "eng" and "1a" are refused, with one log line each, and give "en"; the
    // region parts of "zh_CN" and "pt-BR" are cut without a message.
    EXPECT_EQ(log.count("no language code"), 4) << log.dump();
    Device::setLanguageCode(before);
}

} // namespace
