// The test process's one Java VM, created on first use: JDK 17's VM with the test jar (recording variants of
// the shell's classes and test helpers) ahead of the shell's jar on the class path, JNI checking on, and the
// game library loaded into it through System.load, so JNI_OnLoad runs as on a device and the library's native
// methods bind to their Java declarations. The VM lives until the process ends. The desktop shell's key store
// (the system property "com.quenbrok.tarnwickHD.keyStore") is a file of a temporary directory of the process.
// Derive a test fixture from JvmFixture, or call JvmFixture::vm() / env() from anywhere.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>
#include <string>

namespace testing_support {

class JvmFixture : public ::testing::Test {
public:
    // The VM, or null when it could not be made (creationError() says why).
    static JavaVM* vm();
    static const std::string& creationError();
    // The calling thread's environment through the library's JNI support, attaching the thread when needed
    // (it is detached when it ends).
    static JNIEnv* env();
    // True, after printing and clearing it, when a Java exception is pending.
    static bool takeException(JNIEnv* env);

protected:
    void SetUp() override { ASSERT_NE(vm(), nullptr) << creationError(); }
};

} // namespace testing_support
