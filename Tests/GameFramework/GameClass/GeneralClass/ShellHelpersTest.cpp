/*
 * Checks the helpers that get their result from the Android shell over JNI. ShellRecorder supplies
 * the prepared answers and notes each call with its arguments, and it is cleared around each test
 * so that neither carries over.
 */
#include <gtest/gtest.h>

#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/ShellRecorder.h"

using testing_support::EngineDriver;
using testing_support::JvmFixture;
using testing_support::ShellRecorder;

namespace {

class ShellHelpers : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        ShellRecorder::clear();
    }
    void TearDown() override { ShellRecorder::clear(); }
};

TEST_F(ShellHelpers, StringWidthIsTheShellsScaledByTheWindowHeightInPixels) {
    ShellRecorder::answer("GetWidth", "90");
    {
        EngineDriver driver(960, 640); // 640 pixels high
        EXPECT_FLOAT_EQ(GetStringWidth("Iron", 150.7f, 20), 90);
    }
    {
        // The shell's width is scaled by 640 over the window height in pixels: 90 * 640 / 720 =
        // 80. The first window is 640 pixels high and leaves the 90 unchanged.
        EngineDriver driver(1024, 768); // fixed width: 480 × 360 points, 720 pixels high
        EXPECT_FLOAT_EQ(GetStringWidth("Iron", 150.7f, 20), 80);
    }
    // The shell receives the same arguments for both windows, so the scaling happens after the
    // answer. The width limit of 150.7 arrives as 150, with its fraction cut off.
    EXPECT_EQ(ShellRecorder::lines(),
              (std::vector<std::string>{"GetWidth(\"Iron\", \"Times New Roman\", 20, 2, 150)",
                                        "GetWidth(\"Iron\", \"Times New Roman\", 20, 2, 150)"}));
}

TEST_F(ShellHelpers, GameVersionComesFromTheShell) {
    ShellRecorder::answer("getAppVersionName", "2.3.1");
    EXPECT_EQ(getGameVersion(), "2.3.1");
}

} // namespace
