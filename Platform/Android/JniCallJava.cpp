/*
 * Turns plain C++ calls into calls of static Java methods on the shell's classes. A typical
 * function here names its method and JNI signature through a small factory for the Java class,
 * chains the arguments onto the resulting ShellCall and ends with the call for the wanted return
 * type. A failed lookup or argument, or a Java exception from the call, ends in the empty result
 * instead of reaching the caller. Arguments must be chained in the order and types of the
 * signature, since nothing here compares the two. checkUtfBytes stands apart: it vets chat text
 * before that text goes to Java.
 */
#include "Platform/Android/JniCallJava.h"

#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "Platform/Android/AndroidLog.h"
#include "Platform/Android/JniHelper.h"
#include "Platform/Android/JniMethodLookup.h"

namespace {

// Handed to the lookup as a flag: whether a class or method that cannot be found is worth a log
// line.
enum class Missing { Logged, Silent };

// One call of a static Java method: looks the class and method up on construction, gathers the arguments,
// makes the call, and on destruction deletes every local reference it made. When any step failed the call is
// not made and the empty result is returned.
class ShellCall {
public:
    // Without a JNI environment the method stays null, so the object tests false and the call
    // methods return their empty results without touching JNI.
    ShellCall(const char* className, const char* methodName, const char* signature, Missing missing)
        : m_env(getENV()) {
        if (m_env)
            m_method = findStaticMethod(m_env, className, methodName, signature, missing == Missing::Logged, &m_class);
    }
    // Local references otherwise live until control returns to Java, so many calls within one
    // frame could fill the reference table. Releasing them here keeps each call's cost to its own
    // lifetime.
    ~ShellCall() {
        if (!m_env) return;
        // Wiping comes before the references are deleted, because the arrays are reached through
        // those same references.
        for (const auto& wiped : m_wiped) {
            const std::vector<jbyte> zeros(static_cast<size_t>(wiped.second), 0);
            if (!zeros.empty()) m_env->SetByteArrayRegion(wiped.first, 0, wiped.second, zeros.data());
            if (m_env->ExceptionCheck()) m_env->ExceptionClear();
        }
        // Null entries are possible: an argument that could not be created is recorded as null.
        for (jobject ref : m_refs)
            if (ref) m_env->DeleteLocalRef(ref);
        if (m_class) m_env->DeleteLocalRef(m_class);
    }
    // A copy would delete the same local references a second time. The factories below can still
    // return a ShellCall by value, because the returned temporary is constructed directly in the
    // caller's place.
    ShellCall(const ShellCall&) = delete;
    ShellCall& operator=(const ShellCall&) = delete;

    // Can be true while the object itself tests false: the class was found but the method was not.
    bool hasClass() const { return m_class != nullptr; }
    explicit operator bool() const { return m_method != nullptr && !m_failed; }

    // Null text is sent as an empty Java string, so Java does not receive null from here. A string
    // that cannot be created fails the whole call.
    ShellCall& text(const char* value) {
        if (!*this) return *this;
        jstring s = JniHelper::newJavaString(m_env, value ? value : "");
        return reference(s);
    }
    // Needs no check for an earlier failure: it makes no JNI call, and a value appended to a
    // failed call is never used.
    ShellCall& integer(int value) {
        jvalue v{};
        v.i = value;
        m_args.push_back(v);
        return *this;
    }
    ShellCall& real(float value) {
        jvalue v{};
        v.f = value;
        m_args.push_back(v);
        return *this;
    }
    // Null data or a negative length gives an empty array, not a null one. Use secretBytes where
    // Java has to be able to tell "none" from "empty".
    ShellCall& bytes(const char* data, int length) {
        if (!*this) return *this;
        if (!data || length < 0) length = 0;
        jbyteArray array = m_env->NewByteArray(length);
        // Creating the array can throw in Java when memory runs out. The exception is cleared at
        // once, since most JNI functions must not be called while one is pending; the null then
        // fails the call in reference().
        if (cleared()) array = nullptr;
        if (array && length > 0) {
            m_env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(data));
            // The array is still recorded below after a failed copy, so that the destructor
            // releases it.
            if (cleared()) m_failed = true;
        }
        return reference(array);
    }
    // A byte array of secret bytes, or null for none; overwritten with zeros before it is released.
    ShellCall& secretBytes(const unsigned char* data, int length) {
        if (!*this) return *this;
        if (!data) {
            // A zeroed jvalue is a null reference. It bypasses reference(), which would take the
            // null for a failure and stop the call.
            m_args.push_back(jvalue{});
            return *this;
        }
        bytes(reinterpret_cast<const char*>(data), length);
        // bytes() has just recorded its array as the last reference, so back() is that array.
        // Nothing may be recorded between the two lines.
        if (*this) m_wiped.push_back({static_cast<jbyteArray>(m_refs.back()), length});
        return *this;
    }
    // The value of a static object field of the call's class; the call fails when there is no such field.
    ShellCall& staticField(const char* name, const char* signature) {
        if (!*this) return *this;
        // The lookup needs the exact field type; a wrong name or type raises a Java exception,
        // which is cleared here and fails the call.
        jfieldID field = m_env->GetStaticFieldID(m_class, name, signature);
        if (cleared() || !field) {
            m_failed = true;
            return *this;
        }
        jobject value = m_env->GetStaticObjectField(m_class, field);
        if (cleared()) m_failed = true;
        // A field that holds null is passed on as null and does not fail the call, unlike a null
        // given to reference().
        m_refs.push_back(value);
        jvalue v{};
        v.l = value;
        m_args.push_back(v);
        return *this;
    }

    void callVoid() {
        if (!*this) return;
        // The "A" variants take the arguments as an array of jvalue, which is what lets them be
        // gathered one by one beforehand.
        m_env->CallStaticVoidMethodA(m_class, m_method, m_args.data());
        cleared();
    }
    // False stands for a Java false as well as for a call that failed or threw.
    bool callBoolean() {
        if (!*this) return false;
        jboolean result = m_env->CallStaticBooleanMethodA(m_class, m_method, m_args.data());
        // The exception check comes first, because the returned value means nothing when Java
        // threw.
        return !cleared() && result == JNI_TRUE;
    }
    // A result of 0 can be Java's own answer or a failed call; callers cannot tell them apart.
    int callInt() {
        if (!*this) return 0;
        jint result = m_env->CallStaticIntMethodA(m_class, m_method, m_args.data());
        return cleared() ? 0 : result;
    }
    float callFloat() {
        if (!*this) return 0.0f;
        jfloat result = m_env->CallStaticFloatMethodA(m_class, m_method, m_args.data());
        return cleared() ? 0.0f : result;
    }
    std::string callText() {
        if (!*this) return "";
        jobject result = m_env->CallStaticObjectMethodA(m_class, m_method, m_args.data());
        if (cleared()) return "";
        std::string text = JniHelper::jstringToString(m_env, static_cast<jstring>(result));
        // The result is not among the recorded references, so it has to be released here.
        if (result) m_env->DeleteLocalRef(result);
        return text;
    }

    // A byte-array result copied into `out` (at most `capacity` bytes); its length, or -1 for none. The answers
    // are secrets (the key of the saved passwords): the Java array is overwritten with zeros before it is let go,
    // so the key does not linger in the Java heap until the array is collected.
    int callBytes(unsigned char* out, int capacity) {
        if (!*this) return -1;
        jobject result = m_env->CallStaticObjectMethodA(m_class, m_method, m_args.data());
        if (cleared() || !result) return -1;
        jbyteArray array = static_cast<jbyteArray>(result);
        const jsize length = m_env->GetArrayLength(array);
        // Only the copy is limited, not the returned length: with a capacity of 16 and an array of
        // 32 bytes, 16 are copied and 32 is returned, so a caller can see that the answer did not
        // fit. A null `out` copies nothing and still gives the length.
        const jsize copied = !out || capacity <= 0 ? 0 : (length < capacity ? length : capacity);
        if (copied > 0) m_env->GetByteArrayRegion(array, 0, copied, reinterpret_cast<jbyte*>(out));
        // Taken before the wipe, so that the outcome of the copy is kept apart from any exception
        // of the wipe. The wipe runs even when the copy failed.
        const bool failed = cleared();
        if (length > 0) {
            const std::vector<jbyte> zeros(static_cast<size_t>(length), 0);
            m_env->SetByteArrayRegion(array, 0, length, zeros.data());
            cleared();
        }
        m_env->DeleteLocalRef(result);
        return failed ? -1 : length;
    }

private:
    // Records a new local reference both for release and as the next argument. Null means its
    // creation failed, and the call will not be made.
    ShellCall& reference(jobject ref) {
        if (!ref) m_failed = true;
        m_refs.push_back(ref);
        jvalue v{};
        v.l = ref;
        m_args.push_back(v);
        return *this;
    }
    // Clears a pending Java exception; true when there was one.
    bool cleared() {
        if (!m_env->ExceptionCheck()) return false;
        m_env->ExceptionClear();
        return true;
    }

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
    // Once set it is never reset, so one bad argument blocks the call whatever is chained after
    // it.
    bool m_failed = false;
    // In the order of the Java parameters; the JNI call reads as many entries as the signature has
    // parameters.
    std::vector<jvalue> m_args;
    std::vector<jobject> m_refs;
    // Arrays to zero on destruction, with their lengths. The references themselves are owned by
    // m_refs.
    std::vector<std::pair<jbyteArray, int>> m_wiped;
};

ShellCall activity(const char* name, const char* signature) {
    return ShellCall(JNI_ACTIVITY_CLASS, name, signature, Missing::Logged);
}

const char* const kTextVoid = "(Ljava/lang/String;)V";
const char* const kIntVoid = "(I)V";
const char* const kVoid = "()V";
// Two strings and three ints, returning a float: the width limit goes over as an int, although the
// functions below take it as a float.
const char* const kMetrics = "(Ljava/lang/String;Ljava/lang/String;III)F";

} // namespace

// ---- text check ----

int checkUtfBytes(const char* bytes, const char** errorKind) {
    // Returns the offending byte and names the error through errorKind, which is left untouched
    // when the text passes, so callers set it to null first. For text cut off after a lead byte,
    // such as C3 00, the offending byte is the terminator and the result is 0, the same as
    // success; only errorKind tells them apart.
    if (!bytes) return 0;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(bytes);
    while (*at) {
        const unsigned char lead = *at++;
        int continuations = 0;
        // The high four bits give the sequence length. For C3 A9 the lead gives 0xC, so one more
        // byte is expected, and A9 & C0 is 80, which passes.
        switch (lead >> 4) {
        case 0x0: case 0x1: case 0x2: case 0x3: case 0x4: case 0x5: case 0x6: case 0x7:
            break;
        // 0x8 to 0xB are continuation bytes with no lead before them. 0xF would start a four-byte
        // sequence, which JNI's modified UTF-8 does not have, so text with a plain UTF-8 emoji (F0
        // ...) is refused.
        case 0x8: case 0x9: case 0xA: case 0xB: case 0xF:
            if (errorKind) *errorKind = "start";
            return lead;
        case 0xC: case 0xD:
            continuations = 1;
            break;
        case 0xE:
            continuations = 2;
            break;
        }
        for (int i = 0; i < continuations; ++i) {
            // The terminating zero fails here too, so the walk never passes it.
            const unsigned char next = *at++;
            if ((next & 0xC0) != 0x80) {
                if (errorKind) *errorKind = "continuation";
                return next;
            }
        }
    }
    return 0;
}

// ---- com/quenbrok/tarnwickHD/KelmoreActivity ----

void QGRequestLoadingProgressBar(const char* text) {
    LOGD("*****************QGRequestLoadingProgressBar ********************");
    activity("LoadingProgressBar", kTextVoid).text(text).callVoid();
}

void QGStopProgressBar() {
    LOGD("*****************QGLoadImageResSuc ********************");
    activity("StopProgressBar", kVoid).callVoid();
}

void ChatViewLoadHTMLStringJNI(const char* html) {
    const char* errorKind = nullptr;
    checkUtfBytes(html, &errorKind);
    // Tests errorKind and not the returned byte, which is 0 for truncated text too. Text that
    // fails the check is dropped whole, without a log line.
    if (errorKind) return;
    activity("loadChatHTMLString", kTextVoid).text(html).callVoid();
}

void SystemViewLoadHTMLStringJNI(const char* html) {
    activity("loadSystemHTMLString", kTextVoid).text(html).callVoid();
}

float GetMetricsWidth(const char* text, const char* fontName, int fontSize, int scale, float width) {
    // Gives 0 when the call cannot be made or throws, so a layout built on it has to cope with a
    // zero width.
    return activity("GetWidth", kMetrics).text(text).text(fontName).integer(fontSize).integer(scale)
        .integer(IntegerPart(width)).callFloat();
}

float GetMetricsHeight(const char* text, const char* fontName, int fontSize, int scale, float width) {
    return activity("GetHeight", kMetrics).text(text).text(fontName).integer(fontSize).integer(scale)
        .integer(IntegerPart(width)).callFloat();
}

void HideChatView() {
    activity("hideWebView", kVoid).callVoid();
}

void ShowChatView() {
    activity("showWebView", kVoid).callVoid();
}

void ShowRankWebViewJNI(const char* url) {
    // The null check is for the log, since printing a null with %s is undefined; text() handles
    // null by itself.
    LOGD("*****************ShowRankWebViewJNI %s", url ? url : "");
    activity("showRankWebView", kTextVoid).text(url).callVoid();
}

void showUserHelpView() {
    activity("showUserHelpView", kVoid).callVoid();
}

void requestServerList(const char* url) {
    activity("requestServerList", kTextVoid).text(url).callVoid();
}

void requestCampaignData(const char* url) {
    // Kept in a named object so that the address is logged only when the method was found.
    // callVoid() does nothing otherwise.
    ShellCall call = activity("requestCampaignData", kTextVoid);
    if (call) LOGD("campaign data address = %s", url ? url : "");
    call.text(url).callVoid();
}

void ShowWebView() {
    activity("showLoginWeb", kVoid).callVoid();
}

bool checkMail(const char* account) {
    // Also false when the check could not be run, so a false does not prove that the address is
    // malformed.
    return activity("checkMailRegex", "(Ljava/lang/String;)Z").text(account).callBoolean();
}

void GameRequestPay(float amount, int first, int second) {
    LOGD("*****************QGRequestPayPalJNI********************");
    activity("sendMessagePayPal", "(FII)V").real(amount).integer(first).integer(second).callVoid();
}

void FacebookLogin() {
    LOGD("*****************FacebookLogin********************");
    activity("sendMessageFbLogin", kVoid).callVoid();
}

void facebookManage() {
    LOGD("*****************FacebookAccountCanCel********************");
    activity("sendMessageFbCancel", kVoid).callVoid();
}

void facebookShare(const char* text) {
    activity("sendMessageFbShare", kTextVoid).text(text).callVoid();
}

void showMoreGoldOnTapjoy() {
    LOGD("*****************TapjoyFreeGold********************");
    activity("ShowMoreGoldsHandler", kVoid).callVoid();
}

void ShowTapjoyAd() {
    LOGD("*****************TapjoyAd********************");
    activity("sendMessageTapjoyAd", kVoid).callVoid();
}

void FeedBack(int playerId) {
    activity("ShowFeedBack", kIntVoid).integer(playerId).callVoid();
}

void changeToPrivate_JNI() {
    // Built directly and not through activity(), which would ask for a log line when the method is
    // missing.
    ShellCall(JNI_ACTIVITY_CLASS, "changeToPrivate", kVoid, Missing::Silent).callVoid();
}

std::string JNIGetGameVersion() {
    ShellCall call = activity("getAppVersionName", "(Landroid/content/Context;)Ljava/lang/String;");
    if (!call) return "";
    engine::log("get game version method is not null");
    // The Java method takes a Context, and the activity held in its own static field is passed as
    // one. The field's type is formed by joining string literals, so JNI_ACTIVITY_CLASS has to
    // stay a literal macro with slashes between the package names.
    std::string version = call.staticField("sns_activity", "L" JNI_ACTIVITY_CLASS ";").callText();
    engine::log("=====================JNIGetGameVersion=%s", version.c_str());
    return version;
}

void JNI_DownloadGame(const char* url) {
    LOGD("*****************JNI_DownloadGame********************");
    activity("downloadgame", kTextVoid).text(url).callVoid();
}

void JNI_OpenChatView() {
    activity("OpenChatView", kVoid).callVoid();
}

void JNI_OpenFbLoginViewToBindAccount(int loginType) {
    activity("OpenFbLoginViewToBindAccount", kIntVoid).integer(loginType).callVoid();
}

void JNI_OPEN_GOOGLE_ACHIEVEMENTS() {
    activity("OpenAchievements", kVoid).callVoid();
}

void JNI_UNLOCK_ACHIEVEMENTS(const char* achievementId) {
    activity("UnlockAchievements", kTextVoid).text(achievementId).callVoid();
}

void JNI_OPEN_GOOGLE_RANK() {
    activity("OpenGoogleRank", kVoid).callVoid();
}

void JNI_SUMIT_LEADERBOARD(const char* leaderboardId, int score) {
    activity("SumitLeaderboard", "(Ljava/lang/String;I)V").text(leaderboardId).integer(score).callVoid();
}

void JNI_ShowInviteCodeView(const char* url) {
    activity("openinvitecodeview", kTextVoid).text(url).callVoid();
}

// ---- com/vondu/MarketInterface/MarketHandler ----

namespace {
ShellCall market(const char* name, const char* signature) {
    return ShellCall(JNI_MARKET_HANDLER_CLASS, name, signature, Missing::Logged);
}
} // namespace

void initMarket_JNI() {
    market("initMarket", kVoid).callVoid();
}

int getMarketType_JNI() {
    // A failed call reads as market type 0.
    return market("getMarketType", "()I").callInt();
}

void openLoginInterface_JNI(int loginType) {
    market("openLoginInterface", kIntVoid).integer(loginType).callVoid();
}

void marketGotoRecharge_JNI(int rechargeId, int serverId, int playerId, float firstAmount, float secondAmount,
                            int payType) {
    // The two floats sit between ints in the signature, so the order of the chain has to follow it
    // exactly; a swapped pair would reach Java as reinterpreted bits.
    market("marketGotoRecharge", "(IIIFFI)V")
        .integer(rechargeId)
        .integer(serverId)
        .integer(playerId)
        .real(firstAmount)
        .real(secondAmount)
        .integer(payType)
        .callVoid();
}

void openMarketCenter_JNI() {
    market("openMarketCenter", kVoid).callVoid();
}

void JNI_LogoutFacebook() {
    market("beginlogoutfacebook", kVoid).callVoid();
}

void JNI_LOGOUT_GOOGLE_ACCOUNT() {
    market("beginlogoutgoogle", kVoid).callVoid();
}

void JNI_LOGOUT_AMAZON_ACCOUNT() {}

// ---- com/quenbrok/tarnwickHD/DataAnalysis ----

namespace {
ShellCall tracking(const char* name, const char* signature) {
    return ShellCall(JNI_DATA_ANALYSIS_CLASS, name, signature, Missing::Logged);
}
} // namespace

void JNI_AFTRACING_LOGIN(int serverId, int playerId) {
    tracking("AfTracking_Login", "(II)V").integer(serverId).integer(playerId).callVoid();
}

void JNI_AFTRACING_LEVELHERO(int lordLevel) {
    tracking("AfTracking_Levelhero", kIntVoid).integer(lordLevel).callVoid();
}

void JNI_AFTRACING_LEVELBUILDING(int buildingLevel) {
    tracking("AfTracking_Levelbuilding", kIntVoid).integer(buildingLevel).callVoid();
}

void JNI_AFTRACING_TUTORIAL() {
    tracking("AfTracking_Tutorial", kVoid).callVoid();
}

void JNI_AFTRACING_ONLINE() {
    tracking("AfTracking_Online", kVoid).callVoid();
}

// ---- org/keslamt/utils/LoginHelper ----

void LoginJNI(int loginType) {
    ShellCall(JNI_LOGIN_HELPER_CLASS, "Login", kIntVoid, Missing::Silent).integer(loginType).callVoid();
}

// ---- com/quenbrok/tarnwickHD/PasswordKeyStore ----

int JNI_GetPasswordKey(const unsigned char* offered, int offeredLength, unsigned char* key, int capacity) {
    // The temporary lives until the end of the whole statement, so the offered bytes are zeroed in
    // the Java array only after the answer has been copied out. A null `offered` reaches Java as
    // null, and -1 comes back when there is no key.
    return ShellCall(JNI_PASSWORD_KEY_STORE_CLASS, "passwordKey", "([B)[B", Missing::Logged)
        .secretBytes(offered, offeredLength)
        .callBytes(key, capacity);
}

// ---- com/vondu/socket/StaticMethod ----

namespace {
ShellCall socketCall(const char* name, const char* signature) {
    // These calls ask for no log line when the class or method is missing; connect logs what it
    // did find instead.
    return ShellCall(JNI_SOCKET_CLASS, name, signature, Missing::Silent);
}
} // namespace

void JavaSocket_Connect(const char* hostName, int port) {
    LOGD("call function connect");
    ShellCall call = socketCall("connect", "(Ljava/lang/String;I)V");
    // The two lines tell the stages of the lookup apart: the first alone means the class exists
    // but has no such method.
    if (call.hasClass()) LOGD("Success to find class of %s", JNI_SOCKET_CLASS);
    if (call) LOGD("Success to find method: connect");
    call.text(hostName).integer(port).callVoid();
}

void JavaSocket_sendMsg(const char* bytes, int length) {
    // Headers only: the bodies may carry password ciphertext.
    const int shown = bytes && length > 0 ? (length < 32 ? length : 32) : 0;
    // Each byte takes three characters, and snprintf adds a terminator that the next byte
    // overwrites. The 32nd byte starts at 93 and its terminator lands at 96, the last element.
    char hex[32 * 3 + 1] = {0};
    // The bytes 0A FF give "0a ff ". The cast to unsigned char keeps a negative char from being
    // widened to ffffffff and cut to "fff".
    for (int i = 0; i < shown; ++i)
        std::snprintf(hex + 3 * i, 4, "%02x ", static_cast<unsigned char>(bytes[i]));
    LOGD("%s", hex);
    // The whole message is sent, whatever part of it was logged. Null or a length below 1 still
    // calls Java, with an empty array.
    socketCall("sendByteMsg", "([B)V").bytes(bytes, length).callVoid();
}

void JavaSocket_setHeartBeatPackage(const char* bytes, int length) {
    socketCall("setHeartbeatPackage", "([B)V").bytes(bytes, length).callVoid();
}

void JavaSocket_stop() {
    socketCall("DisconnectSocket", kVoid).callVoid();
}

void JavaSocket_resetSocketCenter() {
    socketCall("resetSocketCenter", kVoid).callVoid();
}

void JavaSocket_setPacketLengthSizeAndByteOrder(int lengthSize, int byteOrder) {
    // Both values are passed on unchecked, so their valid range is up to the Java side.
    socketCall("setPacketLengthSizeAndByteOrder", "(II)V").integer(lengthSize).integer(byteOrder).callVoid();
}

std::string JavaSocket_getReceiveMsg() {
    // Empty text can mean an empty answer or a failed call, and the failure leaves no trace in the
    // result.
    return socketCall("getReceiveMsg", "()Ljava/lang/String;").callText();
}
