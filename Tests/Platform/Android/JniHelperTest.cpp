/*
 * Exercises JniHelper against a running VM: the stored VM pointer, class and static method
 * lookups, attaching and detaching of threads, and text conversion in both directions. Most tests
 * go through the Java class JniProbe, whose static methods give known values or report the code
 * units of a string. Failed lookups must give null and leave no Java exception pending. The VM
 * pointer and class loader held by JniHelper are shared by all tests, so the two tests that change
 * them call setJavaVM again with the real VM.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Android/JniEntry.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/Support/JvmFixture.h"
#include "Tests/Support/LogCapture.h"

using testing_support::JvmFixture;
using testing_support::LogCapture;

namespace {

const char* kProbe = "testsupport/JniProbe";

// Runs `body` on a new native thread, which is not attached to the VM when it starts.
template <class Body> void onNewThread(Body body) {
    std::thread thread(body);
    // Waiting here lets a body capture the caller's variables by reference. It also means that
    // whatever runs at the thread's end, such as its detachment, is done when this returns.
    thread.join();
}

jint callStaticInt(JNIEnv* env, const char* cls, const char* name) {
    jclass c = JniHelper::findClass(env, cls);
    // A null class needs no check before this line, because getStaticMethodID answers null for
    // one. The result -1 stands for a missing class, a missing method or a thrown exception, and
    // cannot be confused with the 42 the tests expect.
    jmethodID m = JniHelper::getStaticMethodID(env, c, name, "()I");
    if (!c || !m) return -1;
    jint result = env->CallStaticIntMethod(c, m);
    if (JvmFixture::takeException(env)) result = -1;
    env->DeleteLocalRef(c);
    return result;
}

class JniHelperTest : public JvmFixture {};

TEST_F(JniHelperTest, LoadingTheLibraryKeepsTheVm) {
    EXPECT_EQ(JniHelper::getJavaVM(), vm());
    EXPECT_EQ(GetGameJavaVM(), vm());
    EXPECT_NE(JniHelper::getEnvIfAttached(), nullptr);
}

TEST_F(JniHelperTest, FindsClassesOfBothJarsAndAnswersMissingOnesWithoutAPendingException) {
    JNIEnv* e = env();
    for (const char* name : {kProbe, "com/quenbrok/tarnwickHD/DesktopHost", "java/util/ArrayList"}) {
        jclass c = JniHelper::findClass(e, name);
        EXPECT_NE(c, nullptr) << name;
        e->DeleteLocalRef(c);
    }
    EXPECT_EQ(JniHelper::findClass(e, "com/quenbrok/tarnwickHD/NoSuchActivity"), nullptr);
    EXPECT_FALSE(e->ExceptionCheck());
    EXPECT_EQ(JniHelper::findClass(e, ""), nullptr);
    EXPECT_EQ(JniHelper::findClass(nullptr, kProbe), nullptr);
    // An array name is a case of its own: JNI's FindClass accepts this form, while
    // ClassLoader.loadClass does not load array classes.
    jclass strings = JniHelper::findClass(e, "[Ljava/lang/String;");
    EXPECT_NE(strings, nullptr);
    e->DeleteLocalRef(strings);
}

TEST_F(JniHelperTest, StaticMethodLookupAnswersMissingWithoutAPendingException) {
    JNIEnv* e = env();
    jclass probe = JniHelper::findClass(e, kProbe);
    ASSERT_NE(probe, nullptr);
    EXPECT_NE(JniHelper::getStaticMethodID(e, probe, "answer", "()I"), nullptr);
    // Only the return type differs from the line above, but it is part of a JNI signature, so
    // there is no match.
    EXPECT_EQ(JniHelper::getStaticMethodID(e, probe, "answer", "()V"), nullptr);
    EXPECT_FALSE(e->ExceptionCheck());
    EXPECT_EQ(JniHelper::getStaticMethodID(e, probe, "noSuchMethod", "()I"), nullptr);
    EXPECT_FALSE(e->ExceptionCheck());
    EXPECT_EQ(JniHelper::getStaticMethodID(e, nullptr, "answer", "()I"), nullptr);
    e->DeleteLocalRef(probe);
    EXPECT_EQ(callStaticInt(e, kProbe, "answer"), 42);
}

TEST_F(JniHelperTest, ANativeThreadStartedLaterIsAttachedFindsTestClassesAndIsDetachedWhenItEnds) {
    jint fromThread = 0;
    // Both start with the opposite of what is expected, so a body that returns early fails the
    // checks.
    bool attachedBefore = true, attachedAfter = false;
    onNewThread([&] {
        attachedBefore = JniHelper::getEnvIfAttached(false) != nullptr;
        // This call attaches the thread, and the non-attaching lookup must then give the same
        // environment.
        JNIEnv* e = JniHelper::getEnv();
        if (!e) return;
        attachedAfter = JniHelper::getEnvIfAttached(false) == e;
        fromThread = callStaticInt(e, kProbe, "answer");
        jclass probe = JniHelper::findClass(e, kProbe);
        // Keeps the Java Thread object of this native thread, so that the main thread can ask
        // about it after the join.
        e->CallStaticVoidMethod(probe, JniHelper::getStaticMethodID(e, probe, "rememberCurrentThread", "()V"));
        EXPECT_FALSE(takeException(e));
        e->DeleteLocalRef(probe);
    });
    EXPECT_FALSE(attachedBefore);
    EXPECT_TRUE(attachedAfter);
    EXPECT_EQ(fromThread, 42);

    JNIEnv* e = env();
    jclass probe = JniHelper::findClass(e, kProbe);
    // The Java thread of an attached native thread counts as alive until it is detached. The body
    // never detaches itself, so false here means that this happened when the thread ended.
    jboolean alive = e->CallStaticBooleanMethod(probe, e->GetStaticMethodID(probe, "rememberedThreadAlive", "()Z"));
    ASSERT_FALSE(takeException(e));
    EXPECT_FALSE(alive) << "the attached thread was not detached when it ended";
    e->DeleteLocalRef(probe);
}

TEST_F(JniHelperTest, LookupsFromAttachedThreadsGoThroughTheLoaderCapturedAtLoad) {
    JNIEnv* e = env();
    jclass recorder = JniHelper::findClass(e, "testsupport/RecordingClassLoader");
    ASSERT_NE(recorder, nullptr);
    e->CallStaticVoidMethod(recorder, e->GetStaticMethodID(recorder, "install", "()V"));
    ASSERT_FALSE(takeException(e));
    JniHelper::setJavaVM(vm()); // captures the recording loader, as a load on this thread would
    // Taken out again before the new thread starts, so the loader can see the request below only
    // through the reference that setJavaVM captured.
    e->CallStaticVoidMethod(recorder, e->GetStaticMethodID(recorder, "uninstall", "()V"));
    ASSERT_FALSE(takeException(e));

    jint fromThread = 0;
    onNewThread([&] { fromThread = callStaticInt(JniHelper::getEnv(), kProbe, "answer"); });
    auto requested = static_cast<jstring>(
        e->CallStaticObjectMethod(recorder, e->GetStaticMethodID(recorder, "requested", "()Ljava/lang/String;")));
    ASSERT_FALSE(takeException(e));
    std::string asked = JniHelper::jstringToString(e, requested);
    e->DeleteLocalRef(requested);

    JniHelper::setJavaVM(vm()); // back to the application's loader
    e->DeleteLocalRef(recorder);
    EXPECT_EQ(fromThread, 42);
    // Class loaders are asked with dots, so the name appears here in that form and not with the
    // slashes of kProbe.
    EXPECT_NE(asked.find("testsupport.JniProbe"), std::string::npos) << asked;
    ASSERT_FALSE(takeException(e));
}

TEST_F(JniHelperTest, ThreadsThatAreNotAttachedGetNoEnvironmentFromTheNonAttachingLookup) {
    LogCapture log;
    bool none = false, stillDetached = false;
    onNewThread([&] {
        none = JniHelper::getEnvIfAttached() == nullptr;
        // Also shows that the first lookup did not attach the thread. Passing false keeps this one
        // out of the log, hence the count of 1 below.
        stillDetached = JniHelper::getEnvIfAttached(false) == nullptr;
    });
    EXPECT_TRUE(none);
    EXPECT_TRUE(stillDetached);
    EXPECT_EQ(log.count("Failed to get the environment using GetEnv()"), 1) << log.dump();
    for (const auto& line : log.lines())
        EXPECT_EQ(line.tag, "main");
}

TEST_F(JniHelperTest, WithoutAVmThereIsNoEnvironmentAndTheFailureIsLogged) {
    LogCapture log;
    JniHelper::setJavaVM(nullptr);
    JNIEnv* e = JniHelper::getEnv();
    // Put back before any check, so that the tests that follow have a VM again whatever this one
    // finds.
    JniHelper::setJavaVM(vm());
    EXPECT_EQ(e, nullptr);
    EXPECT_TRUE(log.hasLine("Failed to get the environment using GetEnv()")) << log.dump();
}

struct ToJava {
    const char* what;
    // A std::string and not a pointer, because one case has a zero byte in the middle, where a C
    // string would end.
    std::string utf8;
    // The expected UTF-16 code units in hex, separated by spaces.
    const char* units;
};

TEST_F(JniHelperTest, TextsBecomeJavaStringsByCodePointWithBrokenBytesReplaced) {
    JNIEnv* e = env();
    jclass probe = JniHelper::findClass(e, kProbe);
    jmethodID codeUnits = e->GetStaticMethodID(probe, "codeUnits", "(Ljava/lang/String;)Ljava/lang/String;");
    // A character above U+FFFF becomes a surrogate pair: F0 9F 98 80 is U+1F600, stored as d83d
    // de00. A sequence that starts well but is cut short gives one fffd for all its bytes, so E5
    // 9F gives one. Where the second byte can never follow the lead, as in C0 AF, ED A0 80 or F4
    // 90 80 80, each byte gives its own fffd.
    for (const ToJava& c : {
             ToJava{"ascii", "abc", "0061 0062 0063"},
             ToJava{"empty", "", ""},
             ToJava{"three-byte characters", "\xe5\x9f\x8e\xe5\xa2\x99", "57ce 5899"},
             ToJava{"four-byte character", "\xf0\x9f\x98\x80", "d83d de00"},
             ToJava{"zero byte", std::string("a\0b", 3), "0061 0000 0062"},
             ToJava{"stray continuation byte", "a\x80z", "0061 fffd 007a"},
             ToJava{"character cut short", "\xe5\x9f", "fffd"},
             ToJava{"cut short before ascii", "\xe5\x9fz", "fffd 007a"},
             ToJava{"overlong form", "\xc0\xaf", "fffd fffd"},
             ToJava{"encoded surrogate", "\xed\xa0\x80", "fffd fffd fffd"},
             ToJava{"beyond U+10FFFF", "\xf4\x90\x80\x80", "fffd fffd fffd fffd"},
             ToJava{"invalid lead byte", "\xff", "fffd"},
         }) {
        jstring s = JniHelper::newJavaString(e, c.utf8);
        ASSERT_NE(s, nullptr) << c.what;
        auto units = static_cast<jstring>(e->CallStaticObjectMethod(probe, codeUnits, s));
        ASSERT_FALSE(takeException(e)) << c.what;
        // The report comes back through jstringToString, so a fault in that function can fail this
        // test too.
        EXPECT_EQ(JniHelper::jstringToString(e, units), c.units) << c.what;
        e->DeleteLocalRef(units);
        e->DeleteLocalRef(s);
    }
    e->DeleteLocalRef(probe);
    ASSERT_FALSE(takeException(e));
}

TEST_F(JniHelperTest, JavaStringsBecomeUtf8WithLoneSurrogatesReplaced) {
    JNIEnv* e = env();
    jclass probe = JniHelper::findClass(e, kProbe);
    jmethodID sample = e->GetStaticMethodID(probe, "sample", "(I)Ljava/lang/String;");
    // Ordered by the index given to the probe's sample method, so the two must be kept in step.
    // The result is standard UTF-8: a surrogate pair becomes one four-byte sequence and a zero
    // character one zero byte, unlike JNI's modified form. EF BF BD is U+FFFD, which replaces a
    // lone surrogate.
    const std::string expected[] = {
        "abc",         "\xe5\x9f\x8e\xe5\xa2\x99", "\xf0\x9f\x98\x80", "x\xef\xbf\xbdy", std::string("a\0b", 3),
        "\xef\xbf\xbd"};
    // The bound equals the number of entries in expected and has to grow with it.
    for (int i = 0; i < 6; ++i) {
        auto s = static_cast<jstring>(e->CallStaticObjectMethod(probe, sample, i));
        ASSERT_FALSE(takeException(e));
        EXPECT_EQ(JniHelper::jstringToString(e, s), expected[i]) << "sample " << i;
        e->DeleteLocalRef(s);
    }
    EXPECT_EQ(JniHelper::jstringToString(e, nullptr), "");
    e->DeleteLocalRef(probe);
    ASSERT_FALSE(takeException(e));
}

} // namespace
