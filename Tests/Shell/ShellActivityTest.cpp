// The desktop shell's activity and store-channel classes (from the shell's jar) as the library calls them:
// the answers the game needs on the main road, each call logged.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Android/JniCallJava.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShellClassSwap.h"

using testing_support::JvmFixture;
using testing_support::LogCapture;
using testing_support::ShellClassSwap;

namespace {

class DesktopShellActivityTest : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        swap.fromShellJar("com/quenbrok/tarnwickHD/KelmoreActivity");
        swap.fromShellJar("com/vondu/MarketInterface/MarketHandler");
    }
    bool logged(const std::string& part) const { return log.containsTagged("shell", part); }

    LogCapture log;
    ShellClassSwap swap;
};

TEST_F(DesktopShellActivityTest, TheEmailCheckAcceptsAddressesOnly) {
    struct Case {
        const char* account;
        bool ok;
    } cases[] = {{"dev@example.com", true}, {"first.last+tag@mail.example.org", true}, {"dev@example", false},
                 {"@example.com", false},   {"dev example@x.com", false},          {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(checkMail(c.account), c.ok) << c.account;
    EXPECT_FALSE(checkMail((std::string(300, 'a') + "@example.com").c_str()));
    EXPECT_TRUE(logged("checkMailRegex(\"dev@example.com\"): true"));
}

TEST_F(DesktopShellActivityTest, StoreChannelVersionAndTextMetricsComeFromTheHostSettings) {
    EXPECT_EQ(getMarketType_JNI(), 509);
    EXPECT_TRUE(logged("getMarketType(): 509"));
    EXPECT_EQ(JNIGetGameVersion(), "1.0.0");
    // The engine's metric: ASCII half the size, other characters the whole size; the widest line.
    EXPECT_FLOAT_EQ(GetMetricsWidth("ab中", "Times New Roman", 20, 2, 0), 40);
    EXPECT_FLOAT_EQ(GetMetricsWidth("abcd\n中", "Times New Roman", 10, 2, 0), 20);
    EXPECT_FLOAT_EQ(GetMetricsHeight("a\nb", "Times New Roman", 10, 2, 0), 24);
    // Calls the desktop cannot serve still answer, with a line saying so.
    QGRequestLoadingProgressBar("加载中");
    ShowRankWebViewJNI("http://127.0.0.1/rank");
    openLoginInterface_JNI(3);
    EXPECT_TRUE(logged("LoadingProgressBar(\"加载中\"): shown"));
    EXPECT_TRUE(logged("showRankWebView(\"http://127.0.0.1/rank\"): not available in the desktop host"));
    EXPECT_TRUE(logged("openLoginInterface(3): no platform login in the desktop host"));
}

} // namespace
