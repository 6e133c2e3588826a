/*
 * Calls static methods of a Java helper class that makes the socket callbacks. onShellThread does
 * what they have in common: it finds the class and method, runs the given lambda with them, and
 * turns a missing method or a Java exception into a test failure.
 */
#include "Tests/Support/ShellSocketThread.h"

#include <gtest/gtest.h>

#include "Platform/Android/JniHelper.h"
#include "Tests/Support/JvmFixture.h"

namespace testing_support {
namespace {

template <class Call> void onShellThread(const char* name, const char* signature, Call call) {
    JNIEnv* env = JvmFixture::env();
    jclass cls = env ? JniHelper::findClass(env, "testsupport/ShellThread") : nullptr;
    jmethodID method = cls ? JniHelper::getStaticMethodID(env, cls, name, signature) : nullptr;
    if (!method) {
        ADD_FAILURE() << "no testsupport.ShellThread." << name << " in the test VM";
    } else {
        call(env, cls, method);
        EXPECT_FALSE(JvmFixture::takeException(env)) << name;
    }
    // Reached on both paths, so the class reference goes even when the method was not found.
    if (cls) env->DeleteLocalRef(cls);
}

} // namespace

void ShellSocketThread::socketConnected() {
    onShellThread("socketConnected", "()V",
                  [](JNIEnv* env, jclass cls, jmethodID m) { env->CallStaticVoidMethod(cls, m); });
}

void ShellSocketThread::socketDisconnected() {
    onShellThread("socketDisconnected", "()V",
                  [](JNIEnv* env, jclass cls, jmethodID m) { env->CallStaticVoidMethod(cls, m); });
}

void ShellSocketThread::receiveMsg(const std::vector<unsigned char>& bytes, int size) {
    onShellThread("receiveMsg", "([BI)V", [&](JNIEnv* env, jclass cls, jmethodID m) {
        jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
        // An empty vector's data() may be null; the Java side then gets an array of length 0.
        if (!bytes.empty())
            env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                                    reinterpret_cast<const jbyte*>(bytes.data()));
        env->CallStaticVoidMethod(cls, m, array, static_cast<jint>(size));
        env->DeleteLocalRef(array);
    });
}

} // namespace testing_support
