#include <gtest/gtest.h>

#include <string>

#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "Tests/GameFramework/GameClass/GeneralClass/StoreChannelLaunch.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/ShellRecorder.h"

using testing_support::EngineDriver;
using testing_support::ShellRecorder;

namespace {

// The shell measures a text as bytes × size / 2 (so 10 points a byte at size 20), in a window 640 pixels high
// (GetStringWidth's scale is then 1).
class GoodsNameWrap : public StoreChannelLaunch {
protected:
    void measureByBytes() { ShellRecorder::answer("GetWidth", "!bytes"); }
    EngineDriver driver{960, 640};
};

TEST_F(GoodsNameWrap, BreaksBehindBlanksAndHyphensOnTheMultiLanguageChannel) {
    useMarket(519);
    measureByBytes();
    const std::pair<const char*, const char*> cases[] = {
        {"Sword", "Sword"},
        {"Iron Sword", "Iron Sword"}, // exactly the maximum still fits
        {"Great Iron Sword", "Great \nIron Sword"},
        {"Fire-Storm Blade", "Fire-\nStorm \nBlade"},
        {"Longswordsman", "Longswordsman\n"}, // wider alone: whole, then a break
        {"A Extraordinarily", "A \nExtraordinarily\n"},
        {"Extraordinarily Big", "Extraordinarily \nBig"},
        {"Iron ", "Iron "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DEGoodsNameChange(c.first, 20, 100), c.second) << c.first;

    ShellRecorder::clear();
    measureByBytes();
    DEGoodsNameChange("Sword", 20, 100);
    const auto calls = ShellRecorder::lines();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "GetWidth(\"Sword\", \"Times New Roman\", 20, 2, 0)");
}

TEST_F(GoodsNameWrap, OtherChannelsKeepTheName) {
    useMarket(509);
    measureByBytes();
    EXPECT_EQ(DEGoodsNameChange("Great Iron Sword", 20, 100), "Great Iron Sword");
    EXPECT_TRUE(ShellRecorder::callsOf("GetWidth").empty());
}

} // namespace
