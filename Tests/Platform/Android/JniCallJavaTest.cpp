/*
 * Runs the native functions that pass requests to the Java shell and checks what a recording shell
 * received, what came back and what was logged. The table from allCalls holds these expectations,
 * and the tests replay it with a whole shell, with emptied or hidden classes and from a thread
 * that is not attached. ShellRecorder keeps its answers and recorded lines in static state, so the
 * fixture clears it around each test, and answers have to be set after a clear. A ShellClassSwap
 * changes the shell's classes for as long as the object lives. The password key tests build on the
 * same fixture and also check that the exchanged arrays are zeroed. The UTF-8 check is tested on
 * its own, without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Android/JniCallJava.h"
#include "Platform/Android/JniHelper.h"
#include "Platform/Android/JniMethodLookup.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ShellClassSwap.h"
#include "Tests/Support/ShellRecorder.h"

using testing_support::JvmFixture;
using testing_support::LogCapture;
using testing_support::ShellClassSwap;
using testing_support::ShellRecorder;

namespace {

// ---- checkUtfBytes ----

struct UtfCase {
    const char* what;
    const char* text;
    // The byte at which the check stopped, or 0. For C3 41 it is 41, the byte found where a
    // continuation was due, and not the lead C3. Text cut off by its end also gives 0, since the
    // byte found there is the terminator, so 0 alone does not mean valid: only a null errorKind
    // does.
    int result;
    const char* errorKind; // null: none
};

TEST(CheckUtfBytes, ClassifiesModifiedUtf8) {
    // Modified UTF-8 is the form JNI takes in its UTF string functions. It writes zero as C0 80
    // and a character above U+FFFF as two encoded surrogates of three bytes each. That is why C0
    // 80 and ED A0 80 pass here although standard UTF-8 forbids both, while the standard four-byte
    // form is refused at its lead byte F0.
    const UtfCase cases[] = {
        {"ascii", "abc", 0, nullptr},
        {"two-byte character", "\xC3\xA9", 0, nullptr},
        {"lone continuation byte", "\x80", 0x80, "start"},
        {"three-byte character cut by the end", "\xE4\xB8", 0, "continuation"},
        {"four-byte form", "\xF0\x9F\x98\x80", 0xF0, "start"},
        {"empty", "", 0, nullptr},
        {"three-byte characters", "\xE5\x9F\x8E\xE5\xA2\x99", 0, nullptr},
        {"two-byte lead before ascii", "\xC3\x41", 0x41, "continuation"},
        {"three-byte lead with a broken second continuation", "\xE4\xB8\xC3", 0xC3, "continuation"},
        {"the modified form of zero", "\xC0\x80", 0, nullptr},
        {"an encoded surrogate (allowed in the modified form)", "\xED\xA0\x80", 0, nullptr},
        {"a broken character after good ones", "ok\xE5\x9F\x8E\xBF", 0xBF, "start"},
    };
    for (const UtfCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so that a kind reported for an earlier text cannot satisfy or spoil
        // this one. Accepted text has to leave it null.
        const char* kind = nullptr;
        EXPECT_EQ(checkUtfBytes(c.text, &kind), c.result);
        if (c.errorKind) {
            ASSERT_NE(kind, nullptr);
            EXPECT_STREQ(kind, c.errorKind);
        } else {
            EXPECT_EQ(kind, nullptr);
        }
    }
}

// ---- the calls ----

std::string number(double v) {
    // %g drops trailing zeros and prints up to six significant digits, so 12.5 gives "12.5" and a
    // zero result gives "0", the spelling used in the table's result columns.
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Gives a call without a result the same type as the others, so one loop can run them all. Its
// text is the same whether or not the shell was reached, so for these rows only the recorded line
// tells success from failure.
std::string none(const std::function<void()>& call) {
    call();
    return "";
}

// One flat call: how to make it, what the recording shell receives, its result with the answers the
// fixture sets, its empty result, and the method whose failed lookup is logged (null where lookups are silent).
struct CallCase {
    const char* function;
    std::function<std::string()> call;
    // The recorder's text for one call: the shell method's name, then its arguments in
    // parentheses, strings in quotes. A byte array shows only its length, as in byte[2], so these
    // rows do not check its content.
    const char* line;
    const char* result;
    const char* empty;
    const char* loggedMethod;
};

// Builds the rows afresh on each call and always in the same order, which lets a test pair results
// with rows by index. The fractional last arguments of the two metrics calls reach the shell cut
// toward zero: 99.9 becomes 99 and -3.7 becomes -3, where rounding would give 100 and -4. The
// other fractions, such as 4.5 and 60.25, are exact in binary, so widening a float cannot change
// their printed text. JNIGetGameVersion takes no argument, yet the shell receives "sns_activity",
// which the function supplies itself.
std::vector<CallCase> allCalls() {
    return {
        {"QGRequestLoadingProgressBar", [] { return none([] { QGRequestLoadingProgressBar("登录中,请稍等..."); }); },
         "LoadingProgressBar(\"登录中,请稍等...\")", "", "", "LoadingProgressBar"},
        {"QGStopProgressBar", [] { return none(QGStopProgressBar); }, "StopProgressBar()", "", "", "StopProgressBar"},
        {"ChatViewLoadHTMLStringJNI", [] { return none([] { ChatViewLoadHTMLStringJNI("<b>hi</b>"); }); },
         "loadChatHTMLString(\"<b>hi</b>\")", "", "", "loadChatHTMLString"},
        {"SystemViewLoadHTMLStringJNI", [] { return none([] { SystemViewLoadHTMLStringJNI("<p>"); }); },
         "loadSystemHTMLString(\"<p>\")", "", "", "loadSystemHTMLString"},
        {"GetMetricsWidth", [] { return number(GetMetricsWidth("abc", "Times New Roman", 12, 2, 99.9f)); },
         "GetWidth(\"abc\", \"Times New Roman\", 12, 2, 99)", "12.5", "0", "GetWidth"},
        {"GetMetricsHeight", [] { return number(GetMetricsHeight("abc", "Times New Roman", 14, 2, -3.7f)); },
         "GetHeight(\"abc\", \"Times New Roman\", 14, 2, -3)", "7.25", "0", "GetHeight"},
        {"HideChatView", [] { return none(HideChatView); }, "hideWebView()", "", "", "hideWebView"},
        {"ShowChatView", [] { return none(ShowChatView); }, "showWebView()", "", "", "showWebView"},
        {"ShowRankWebViewJNI", [] { return none([] { ShowRankWebViewJNI("http://r/1"); }); },
         "showRankWebView(\"http://r/1\")", "", "", "showRankWebView"},
        {"showUserHelpView", [] { return none(showUserHelpView); }, "showUserHelpView()", "", "", "showUserHelpView"},
        {"requestServerList", [] { return none([] { requestServerList("http://s/"); }); },
         "requestServerList(\"http://s/\")", "", "", "requestServerList"},
        {"requestCampaignData", [] { return none([] { requestCampaignData("http://c/"); }); },
         "requestCampaignData(\"http://c/\")", "", "", "requestCampaignData"},
        {"ShowWebView", [] { return none(ShowWebView); }, "showLoginWeb()", "", "", "showLoginWeb"},
        {"checkMail", [] { return std::string(checkMail("a@b.cd") ? "true" : "false"); },
         "checkMailRegex(\"a@b.cd\")", "true", "false", "checkMailRegex"},
        {"GameRequestPay", [] { return none([] { GameRequestPay(4.5f, 3, 7); }); }, "sendMessagePayPal(4.5, 3, 7)",
         "", "", "sendMessagePayPal"},
        {"FacebookLogin", [] { return none(FacebookLogin); }, "sendMessageFbLogin()", "", "", "sendMessageFbLogin"},
        {"facebookManage", [] { return none(facebookManage); }, "sendMessageFbCancel()", "", "",
         "sendMessageFbCancel"},
        {"facebookShare", [] { return none([] { facebookShare("my beast"); }); },
         "sendMessageFbShare(\"my beast\")", "", "", "sendMessageFbShare"},
        {"showMoreGoldOnTapjoy", [] { return none(showMoreGoldOnTapjoy); }, "ShowMoreGoldsHandler()", "", "",
         "ShowMoreGoldsHandler"},
        {"ShowTapjoyAd", [] { return none(ShowTapjoyAd); }, "sendMessageTapjoyAd()", "", "", "sendMessageTapjoyAd"},
        {"FeedBack", [] { return none([] { FeedBack(1234); }); }, "ShowFeedBack(1234)", "", "", "ShowFeedBack"},
        {"changeToPrivate_JNI", [] { return none(changeToPrivate_JNI); }, "changeToPrivate()", "", "", nullptr},
        {"JNIGetGameVersion", [] { return JNIGetGameVersion(); }, "getAppVersionName(\"sns_activity\")", "2.3.1",
         "", "getAppVersionName"},
        {"JNI_DownloadGame", [] { return none([] { JNI_DownloadGame("http://d/"); }); },
         "downloadgame(\"http://d/\")", "", "", "downloadgame"},
        {"JNI_OpenChatView", [] { return none(JNI_OpenChatView); }, "OpenChatView()", "", "", "OpenChatView"},
        {"JNI_OpenFbLoginViewToBindAccount", [] { return none([] { JNI_OpenFbLoginViewToBindAccount(7); }); },
         "OpenFbLoginViewToBindAccount(7)", "", "", "OpenFbLoginViewToBindAccount"},
        {"JNI_OPEN_GOOGLE_ACHIEVEMENTS", [] { return none(JNI_OPEN_GOOGLE_ACHIEVEMENTS); }, "OpenAchievements()", "",
         "", "OpenAchievements"},
        {"JNI_UNLOCK_ACHIEVEMENTS", [] { return none([] { JNI_UNLOCK_ACHIEVEMENTS("first_city"); }); },
         "UnlockAchievements(\"first_city\")", "", "", "UnlockAchievements"},
        {"JNI_OPEN_GOOGLE_RANK", [] { return none(JNI_OPEN_GOOGLE_RANK); }, "OpenGoogleRank()", "", "",
         "OpenGoogleRank"},
        {"JNI_SUMIT_LEADERBOARD", [] { return none([] { JNI_SUMIT_LEADERBOARD("power", 42); }); },
         "SumitLeaderboard(\"power\", 42)", "", "", "SumitLeaderboard"},
        {"JNI_ShowInviteCodeView", [] { return none([] { JNI_ShowInviteCodeView("http://i/"); }); },
         "openinvitecodeview(\"http://i/\")", "", "", "openinvitecodeview"},
        {"initMarket_JNI", [] { return none(initMarket_JNI); }, "initMarket()", "", "", "initMarket"},
        {"getMarketType_JNI", [] { return std::to_string(getMarketType_JNI()); }, "getMarketType()", "519", "0",
         "getMarketType"},
        {"openLoginInterface_JNI", [] { return none([] { openLoginInterface_JNI(4); }); }, "openLoginInterface(4)",
         "", "", "openLoginInterface"},
        {"marketGotoRecharge_JNI", [] { return none([] { marketGotoRecharge_JNI(11, 22, 33, 0.5f, 60.25f, 2); }); },
         "marketGotoRecharge(11, 22, 33, 0.5, 60.25, 2)", "", "", "marketGotoRecharge"},
        {"openMarketCenter_JNI", [] { return none(openMarketCenter_JNI); }, "openMarketCenter()", "", "",
         "openMarketCenter"},
        {"JNI_LogoutFacebook", [] { return none(JNI_LogoutFacebook); }, "beginlogoutfacebook()", "", "",
         "beginlogoutfacebook"},
        {"JNI_LOGOUT_GOOGLE_ACCOUNT", [] { return none(JNI_LOGOUT_GOOGLE_ACCOUNT); }, "beginlogoutgoogle()", "", "",
         "beginlogoutgoogle"},
        {"JNI_AFTRACING_LOGIN", [] { return none([] { JNI_AFTRACING_LOGIN(5, 6); }); }, "AfTracking_Login(5, 6)", "",
         "", "AfTracking_Login"},
        {"JNI_AFTRACING_LEVELHERO", [] { return none([] { JNI_AFTRACING_LEVELHERO(9); }); },
         "AfTracking_Levelhero(9)", "", "", "AfTracking_Levelhero"},
        {"JNI_AFTRACING_LEVELBUILDING", [] { return none([] { JNI_AFTRACING_LEVELBUILDING(10); }); },
         "AfTracking_Levelbuilding(10)", "", "", "AfTracking_Levelbuilding"},
        {"JNI_AFTRACING_TUTORIAL", [] { return none(JNI_AFTRACING_TUTORIAL); }, "AfTracking_Tutorial()", "", "",
         "AfTracking_Tutorial"},
        {"JNI_AFTRACING_ONLINE", [] { return none(JNI_AFTRACING_ONLINE); }, "AfTracking_Online()", "", "",
         "AfTracking_Online"},
        {"LoginJNI", [] { return none([] { LoginJNI(7); }); }, "Login(7)", "", "", nullptr},
        {"JavaSocket_Connect", [] { return none([] { JavaSocket_Connect("10.0.0.1", 8001); }); },
         "connect(\"10.0.0.1\", 8001)", "", "", nullptr},
        {"JavaSocket_sendMsg", [] { return none([] { JavaSocket_sendMsg("\x01\x02", 2); }); }, "sendByteMsg(byte[2])",
         "", "", nullptr},
        {"JavaSocket_setHeartBeatPackage", [] { return none([] { JavaSocket_setHeartBeatPackage("abc", 3); }); },
         "setHeartbeatPackage(byte[3])", "", "", nullptr},
        {"JavaSocket_stop", [] { return none(JavaSocket_stop); }, "DisconnectSocket()", "", "", nullptr},
        {"JavaSocket_resetSocketCenter", [] { return none(JavaSocket_resetSocketCenter); }, "resetSocketCenter()", "",
         "", nullptr},
        {"JavaSocket_setPacketLengthSizeAndByteOrder",
         [] { return none([] { JavaSocket_setPacketLengthSizeAndByteOrder(2, 1); }); },
         "setPacketLengthSizeAndByteOrder(2, 1)", "", "", nullptr},
        {"JavaSocket_getReceiveMsg", [] { return JavaSocket_getReceiveMsg(); }, "getReceiveMsg()", "hello", "",
         nullptr},
    };
}

// The shell classes that the rows of allCalls depend on. A new row that goes to another class
// needs that class here too, or the tests that take the shell away would still reach it. The
// password key store is left out because no row uses it.
const char* const kShellClasses[] = {JNI_ACTIVITY_CLASS, JNI_MARKET_HANDLER_CLASS, JNI_DATA_ANALYSIS_CLASS,
                                     JNI_LOGIN_HELPER_CLASS, JNI_SOCKET_CLASS};

class ShellCallsTest : public JvmFixture {
protected:
    void SetUp() override {
        JvmFixture::SetUp();
        // Recorded lines and answers are not tied to a fixture object, so leftovers of an earlier
        // test would otherwise count here.
        ShellRecorder::clear();
    }
    void TearDown() override { ShellRecorder::clear(); }
    // These texts must agree with the result column of allCalls, for example 519 for
    // getMarketType. ShellRecorder::clear drops them, so a loop that clears for each row has to
    // call this again.
    static void setAnswers() {
        ShellRecorder::answer("GetWidth", "12.5");
        ShellRecorder::answer("GetHeight", "7.25");
        ShellRecorder::answer("checkMailRegex", "true");
        ShellRecorder::answer("getAppVersionName", "2.3.1");
        ShellRecorder::answer("getMarketType", "519");
        ShellRecorder::answer("getReceiveMsg", "hello");
    }
    // Every call, as a shell that lacks what `swap` took away: nothing reaches the shell, each call gives its
    // empty result and logs the failed lookup where the lookups are not silent.
    void expectEmptyResults(ShellClassSwap& swap) {
        (void)swap;
        for (const CallCase& c : allCalls()) {
            SCOPED_TRACE(c.function);
            ShellRecorder::clear();
            // The answers are set although no call should get one. If a call did reach the shell,
            // GetMetricsWidth would give 12.5 and not 0, so the comparison below would show it as
            // well as the recorded lines.
            setAnswers();
            // One capture per row, so the counts below belong to this call alone.
            LogCapture log;
            EXPECT_EQ(c.call(), c.empty);
            EXPECT_TRUE(ShellRecorder::lines().empty());
            // Exactly one line for a logging lookup: a call that looked its method up twice would
            // fail here. Rows with a null loggedMethod must log no lookup failure at all.
            EXPECT_EQ(log.count("get method id of "), c.loggedMethod ? 1 : 0) << log.dump();
            if (c.loggedMethod) {
                EXPECT_TRUE(log.hasLine(std::string("get method id of ") + c.loggedMethod + " error"));
            }
            // A failed JNI lookup leaves a Java exception pending, and most JNI functions must not
            // be called until it is cleared. One left behind would disturb the rows that follow.
            EXPECT_FALSE(JvmFixture::env()->ExceptionCheck());
        }
    }
};

TEST_F(ShellCallsTest, EveryCallReachesItsShellMethodWithItsArgumentsAndResult) {
    LogCapture quiet;
    for (const CallCase& c : allCalls()) {
        SCOPED_TRACE(c.function);
        ShellRecorder::clear();
        setAnswers();
        EXPECT_EQ(c.call(), c.result);
        // The whole list is compared, so a call that reaches the shell twice, or touches a second
        // method on the way, fails as well.
        EXPECT_EQ(ShellRecorder::lines(), std::vector<std::string>({c.line}));
    }
}

TEST_F(ShellCallsTest, WithoutTheShellsMethodsEveryCallGivesItsEmptyResult) {
    // Must stay in scope until expectEmptyResults returns, as the classes are changed only while
    // it lives. Here the classes are still found but have none of the methods, so the method
    // lookup is the step that fails.
    ShellClassSwap swap;
    for (const char* cls : kShellClasses)
        swap.empty(cls);
    expectEmptyResults(swap);
}

TEST_F(ShellCallsTest, WithoutTheShellsClassesEveryCallGivesItsEmptyResult) {
    // Here the class lookup already fails. The calls must end in the same results and the same log
    // line as with a missing method, which is why both tests share one helper.
    ShellClassSwap swap;
    for (const char* cls : kShellClasses)
        swap.hide(cls);
    expectEmptyResults(swap);
}

TEST_F(ShellCallsTest, CallsFromANativeThreadThatIsNotAttachedDoNothing) {
    setAnswers();
    LogCapture log;
    std::vector<std::string> results;
    // Starts as true, so the check below passes only if the thread really ran to its end and found
    // itself detached.
    bool attachedAfter = true;
    // The thread only collects, and the comparison waits until after the join. The vector then has
    // one user at a time and needs no lock.
    std::thread native([&] {
        for (const CallCase& c : allCalls())
            results.push_back(c.call());
        // Passing false asks without logging a failure. With logging, this lookup would add one
        // line to the count of environment failures below.
        attachedAfter = JniHelper::getEnvIfAttached(false) != nullptr;
    });
    native.join();
    const std::vector<CallCase> calls = allCalls();
    // Stops the test on a mismatch, because the loop below uses one index for both vectors.
    ASSERT_EQ(results.size(), calls.size());
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(results[i], calls[i].empty) << calls[i].function;
    EXPECT_FALSE(attachedAfter);
    EXPECT_TRUE(ShellRecorder::lines().empty());
    // One failure for each call: each asks for the environment once and gives up there. The method
    // lookup is never reached, so its log count is zero, also for rows that name a loggedMethod.
    EXPECT_EQ(log.count("Failed to get the environment using GetEnv()"), static_cast<int>(calls.size()));
    EXPECT_EQ(log.count("get method id of "), 0);
}

TEST_F(ShellCallsTest, AnExceptionOfTheShellIsClearedAndGivesTheEmptyResult) {
    // The answer "!throw" makes the recording method throw instead of returning a value.
    ShellRecorder::answer("checkMailRegex", "!throw");
    ShellRecorder::answer("getMarketType", "!throw");
    EXPECT_FALSE(checkMail("a@b.cd"));
    EXPECT_EQ(getMarketType_JNI(), 0);
    EXPECT_FALSE(env()->ExceptionCheck());
    // A further call after the two exceptions shows that the environment is still usable. All
    // three appear in the recorded lines, since the throwing calls did reach the shell.
    QGStopProgressBar();
    EXPECT_EQ(ShellRecorder::lines(),
              std::vector<std::string>({"checkMailRegex(\"a@b.cd\")", "getMarketType()", "StopProgressBar()"}));
}

TEST_F(ShellCallsTest, OnlyValidTextReachesTheChatPage) {
    const char* const shown[] = {"<p>城墙</p>", "plain"};
    // One text for each kind of fault: a four-byte form, a character cut by the end of the text
    // and a continuation byte with no lead. Good text around the fault does not help: the whole
    // text is held back, not just the broken part.
    const char* const refused[] = {"smile \xF0\x9F\x98\x80", "cut \xE5\x9F", "stray \x80 byte"};
    for (const char* text : shown)
        ChatViewLoadHTMLStringJNI(text);
    for (const char* text : refused)
        ChatViewLoadHTMLStringJNI(text);
    EXPECT_EQ(ShellRecorder::lines(),
              std::vector<std::string>({"loadChatHTMLString(\"<p>城墙</p>\")", "loadChatHTMLString(\"plain\")"}));
}

TEST_F(ShellCallsTest, CallLogsComeBeforeTheLookupOrAfterASuccessfulOne) {
    LogCapture log;
    {
        // Lives only in this inner block, so the activity class is whole again for the second half
        // of the test.
        ShellClassSwap swap;
        swap.empty(JNI_ACTIVITY_CLASS);
        QGRequestLoadingProgressBar("x");
        requestCampaignData("http://c/");
        JNIGetGameVersion();
    }
    // This line is written although the lookup failed, so it comes before the lookup. The two
    // counted below it are absent, so they depend on the method being found.
    EXPECT_TRUE(log.hasLine("*****************QGRequestLoadingProgressBar ********************")) << log.dump();
    EXPECT_EQ(log.count("campaign data address"), 0);
    EXPECT_EQ(log.count("get game version method is not null"), 0);
    for (const auto& line : log.lines())
        EXPECT_EQ(line.tag, "main") << line.text;

    // Empties the capture, so that the lines expected from here on can only come from the calls
    // with a working shell.
    log.clear();
    ShellRecorder::answer("getAppVersionName", "2.3.1");
    requestCampaignData("http://c/");
    EXPECT_EQ(JNIGetGameVersion(), "2.3.1");
    EXPECT_TRUE(log.hasLine("campaign data address = http://c/")) << log.dump();
    EXPECT_TRUE(log.hasLine("get game version method is not null"));
    EXPECT_TRUE(log.hasLine("=====================JNIGetGameVersion=2.3.1"));
}

TEST_F(ShellCallsTest, MethodLookupsFindStaticAndInstanceMethodsAndLogWhatIsMissing) {
    LogCapture log;
    // The last argument chooses between a static method (true) and an instance method (false).
    // toString is found as an instance method, and the same name and signature fail further down
    // when asked for as static.
    EXPECT_NE(getMethodID("StopProgressBar", "()V", true), nullptr);
    EXPECT_NE(getMethodID("toString", "()Ljava/lang/String;", false), nullptr);
    EXPECT_NE(getMarketHandlerMethodID("getMarketType", "()I", true), nullptr);
    EXPECT_NE(getDataAnalysisMethodID("AfTracking_Online", "()V", true), nullptr);
    // Checked before the failing lookups, because the capture keeps adding up: successful lookups
    // must log nothing.
    EXPECT_EQ(log.count("get method id of "), 0);
    // The method exists, but with the signature ()V. JNI matches name and signature together, so
    // (I)V is missing, and the logged line names only the method.
    EXPECT_EQ(getMethodID("StopProgressBar", "(I)V", true), nullptr);
    EXPECT_EQ(getMarketHandlerMethodID("noSuchMethod", "()V", true), nullptr);
    EXPECT_EQ(getDataAnalysisMethodID("toString", "()Ljava/lang/String;", true), nullptr);
    EXPECT_TRUE(log.hasLine("get method id of StopProgressBar error"));
    EXPECT_TRUE(log.hasLine("get method id of noSuchMethod error"));
    EXPECT_TRUE(log.hasLine("get method id of toString error"));
    EXPECT_FALSE(env()->ExceptionCheck());

    // Starts with a valid pointer, so that null afterwards can only have been written by the
    // thread. A JNIEnv belongs to one thread, so getENV must not hand this one to another.
    JNIEnv* fromNative = env();
    std::thread([&] { fromNative = getENV(); }).join();
    EXPECT_EQ(fromNative, nullptr);
    EXPECT_EQ(getENV(), env());
}

// ---- the key of the saved passwords ----

// The shell's key store stood in for by the recording testsupport.RecordingKeyStore.
class PasswordKeyCallTest : public ShellCallsTest {
protected:
    void SetUp() override {
        ShellCallsTest::SetUp();
        // Made after the base set-up and held by pointer, so that TearDown can end the swap at a
        // chosen moment, before the recorder is cleared.
        swap = std::make_unique<ShellClassSwap>();
        swap->replace(JNI_PASSWORD_KEY_STORE_CLASS, "testsupport/RecordingKeyStore");
    }
    void TearDown() override {
        swap.reset();
        ShellCallsTest::TearDown();
    }
    // The bytes of the array the library offered last, as they are now; "null" when it offered none.
    static std::string offeredNow() { return keptNow("offeredNow"); }
    // The bytes of the array the shell answered last, as they are now; "null" when it answered none.
    static std::string answeredNow() { return keptNow("answeredNow"); }
    // Calls a static method of the recording store that returns the very array it kept, and copies
    // its present content. Reading it after the call under test therefore shows whether the
    // library wiped that array. The result carries its own length, so zero bytes survive in it. If
    // the method is missing, the test is marked failed and the text returned is empty, not "null".
    static std::string keptNow(const char* name) {
        JNIEnv* e = env();
        jclass cls = JniHelper::findClass(e, "testsupport/RecordingKeyStore");
        jmethodID method = cls ? JniHelper::getStaticMethodID(e, cls, name, "()[B") : nullptr;
        if (!method) {
            ADD_FAILURE() << "no RecordingKeyStore." << name;
            if (cls) e->DeleteLocalRef(cls);
            return "";
        }
        auto array = static_cast<jbyteArray>(e->CallStaticObjectMethod(cls, method));
        std::string bytes = "null";
        if (array) {
            // The string gets its full size first, because GetByteArrayRegion writes into existing
            // storage. For an array of length 0 it copies nothing.
            bytes.assign(static_cast<size_t>(e->GetArrayLength(array)), '\0');
            e->GetByteArrayRegion(array, 0, e->GetArrayLength(array), reinterpret_cast<jbyte*>(&bytes[0]));
            e->DeleteLocalRef(array);
        }
        e->DeleteLocalRef(cls);
        return bytes;
    }

    std::unique_ptr<ShellClassSwap> swap;
};

// The form in which the recorder takes a byte array as an answer: two digits for each byte, so 9
// becomes "09". Without the padding the digits could not be split into bytes again.
std::string hexOf(const std::vector<unsigned char>& bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

// Byte i is first + 11 * i, cut to eight bits: counting(32, 9) starts 9, 20, 31 and wraps at index
// 23, where 262 becomes 6. As 11 is odd, no value repeats within 256 bytes, so a shifted copy
// shows. The starts and counts used in these tests never produce 0, so a wiped array cannot pass
// for a key, and those starting at 1 never produce the filler 0xEE.
std::vector<unsigned char> counting(int count, int first) {
    std::vector<unsigned char> bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<unsigned char>(first + 11 * i));
    return bytes;
}

TEST_F(PasswordKeyCallTest, TheOfferedKeyReachesTheShellAndIsZeroedAfterTheCall) {
    const std::vector<unsigned char> offered = counting(32, 9), answer = counting(32, 100);
    ShellRecorder::answer("passwordKey", hexOf(answer));
    std::vector<unsigned char> key(32, 0);
    // The arguments are the offered key with its length, then the buffer for the answer with its
    // size. The return value is the length of the answer.
    EXPECT_EQ(JNI_GetPasswordKey(offered.data(), 32, key.data(), 32), 32);
    EXPECT_EQ(key, answer);
    const auto calls = ShellRecorder::calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].line, "passwordKey(byte[32])");
    // The recorded line tells only the length, so the content is compared here. These bytes were
    // taken during the call, which is why they still hold the key although the array itself is
    // zero by now.
    EXPECT_EQ(calls[0].bytes, offered) << "what the shell received";
    EXPECT_EQ(offeredNow(), std::string(32, '\0')) << "the array handed over holds nothing of the key afterwards";
    EXPECT_EQ(answeredNow(), std::string(32, '\0')) << "nor the array answered";

    ShellRecorder::clear();
    ShellRecorder::answer("passwordKey", hexOf(answer));
    // Wipes the first answer, so that the second call has to write the key again to pass.
    std::fill(key.begin(), key.end(), 0);
    // Without an offered key the shell receives null, even though the length argument still says
    // 32.
    EXPECT_EQ(JNI_GetPasswordKey(nullptr, 32, key.data(), 32), 32);
    EXPECT_EQ(key, answer);
    EXPECT_EQ(ShellRecorder::lines(), std::vector<std::string>({"passwordKey(null)"}));
    EXPECT_EQ(offeredNow(), "null");
}

// What the shell answers, and what the call gives: the count, and the bytes that land in a buffer of 32 that
// starts filled with 0xEE. The answered array holds only zeros afterwards, all of it, also where it did not fit.
struct KeyAnswerCase {
    const char* what;
    const char* answer; // null: none set, the shell answers null
    // The full length of the answer, also when it exceeds the buffer: 40 bytes into a buffer of 32
    // give 40. A caller sees from a result above its buffer size that the key was cut.
    int result;
    std::vector<unsigned char> buffer;
    int answered; // the length of the array the shell answered, -1 for none
};

TEST_F(PasswordKeyCallTest, TheAnswerIsCopiedUpToTheBufferAndNoneGivesMinusOne) {
    const std::vector<unsigned char> untouched(32, 0xEE), key = counting(40, 1);
    // The cases keep only pointers into these strings, so the strings have to be named variables
    // that outlive the table.
    const std::string key32 = hexOf(counting(32, 1)), key40 = hexOf(key), key16 = hexOf(counting(16, 1));
    std::vector<unsigned char> sixteen = counting(16, 1);
    // The second half stays 0xEE, which proves that a short answer leaves the rest of the buffer
    // alone.
    sixteen.resize(32, 0xEE);
    // An array without bytes and no array at all are told apart: the first gives 0, while null and
    // an exception both give -1. In all three the buffer stays as it was.
    const KeyAnswerCase cases[] = {
        {"a key of 32 bytes", key32.c_str(), 32, counting(32, 1), 32},
        {"16 bytes", key16.c_str(), 16, sixteen, 16},
        {"40 bytes: only 32 land", key40.c_str(), 40, counting(32, 1), 40},
        {"an empty array", "", 0, untouched, 0},
        {"null", nullptr, -1, untouched, -1},
        {"an exception", "!throw", -1, untouched, -1},
    };
    for (const KeyAnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShellRecorder::clear();
        if (c.answer) ShellRecorder::answer("passwordKey", c.answer);
        std::vector<unsigned char> landed(32, 0xEE);
        EXPECT_EQ(JNI_GetPasswordKey(nullptr, 0, landed.data(), 32), c.result);
        EXPECT_EQ(landed, c.buffer);
        EXPECT_EQ(answeredNow(), c.answered < 0 ? "null" : std::string(static_cast<size_t>(c.answered), '\0'));
        // The shell is asked exactly once in each case, also when it answers null or throws: there
        // is no second try.
        EXPECT_EQ(ShellRecorder::lines().size(), 1u);
        EXPECT_FALSE(env()->ExceptionCheck());
    }
}

// Built on the plain fixture, because PasswordKeyCallTest already replaces the key store class,
// which this test has to hide or empty itself.
TEST_F(ShellCallsTest, WithoutTheKeyStoreOrFromAThreadNotAttachedTheKeyCallGivesNone) {
    const std::vector<unsigned char> offered = counting(32, 9);
    std::vector<unsigned char> key(32, 0xEE);
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "no class" : "no method");
        // Declared inside the loop, so each round ends its own swap before the next begins.
        ShellClassSwap swap;
        if (hide)
            swap.hide(JNI_PASSWORD_KEY_STORE_CLASS);
        else
            swap.empty(JNI_PASSWORD_KEY_STORE_CLASS);
        LogCapture log;
        EXPECT_EQ(JNI_GetPasswordKey(offered.data(), 32, key.data(), 32), -1);
        // A missing class and a missing method give the same line, so the log does not tell them
        // apart.
        EXPECT_TRUE(log.hasLine("get method id of passwordKey error")) << log.dump();
        EXPECT_FALSE(env()->ExceptionCheck());
    }
    // Starts at 0, a value the call could give for an empty answer, so the -1 expected below must
    // come from the call itself.
    int fromNative = 0;
    std::thread([&] { fromNative = JNI_GetPasswordKey(offered.data(), 32, key.data(), 32); }).join();
    EXPECT_EQ(fromNative, -1);
    // The one buffer served all three failed calls, so this shows that none of them wrote a byte
    // into it.
    EXPECT_EQ(key, std::vector<unsigned char>(32, 0xEE));
    EXPECT_TRUE(ShellRecorder::lines().empty());
}

} // namespace
