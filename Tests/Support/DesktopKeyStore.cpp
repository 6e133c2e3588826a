/*
 * Points the shell's static Java settings at a key store in a temporary directory and puts the
 * store file and lock wait back at the end. The two setting helpers return the value from before,
 * which is how the constructor gets what the destructor restores. The settings are shared by the
 * whole test VM, so two of these objects alive at once must end in reverse order.
 */
#include "Tests/Support/DesktopKeyStore.h"

#include <gtest/gtest.h>

#include "Platform/Android/JniCallJava.h"
#include "Platform/Android/JniHelper.h"
#include "Tests/Support/JvmFixture.h"

namespace testing_support {
namespace {

const char kSettings[] = "com/quenbrok/tarnwickHD/ShellSettings";

// Reads (when `value` is null) or sets a static text field of the shell's settings; the value before.
std::string textSetting(const char* name, const std::string* value) {
    JNIEnv* env = JvmFixture::env();
    jclass cls = env ? env->FindClass(kSettings) : nullptr;
    jfieldID field = cls ? env->GetStaticFieldID(cls, name, "Ljava/lang/String;") : nullptr;
    if (!field) {
        // A failed class or field lookup leaves a Java exception pending, and it has to be taken
        // before other JNI calls are made.
        JvmFixture::takeException(env);
        ADD_FAILURE() << "no " << kSettings << "." << name << " in the test VM";
        if (cls) env->DeleteLocalRef(cls);
        return "";
    }
    jobject before = env->GetStaticObjectField(cls, field);
    const std::string text = JniHelper::jstringToString(env, static_cast<jstring>(before));
    // Local references are released by hand so that repeated calls do not pile them up.
    if (before) env->DeleteLocalRef(before);
    if (value) {
        jstring set = JniHelper::newJavaString(env, *value);
        env->SetStaticObjectField(cls, field, set);
        env->DeleteLocalRef(set);
    }
    EXPECT_FALSE(JvmFixture::takeException(env)) << name;
    env->DeleteLocalRef(cls);
    return text;
}

// Reads (when `value` is null) or sets a static double field of the shell's settings; the value before.
double numberSetting(const char* name, const double* value) {
    JNIEnv* env = JvmFixture::env();
    jclass cls = env ? env->FindClass(kSettings) : nullptr;
    jfieldID field = cls ? env->GetStaticFieldID(cls, name, "D") : nullptr;
    if (!field) {
        JvmFixture::takeException(env);
        ADD_FAILURE() << "no " << kSettings << "." << name << " in the test VM";
        if (cls) env->DeleteLocalRef(cls);
        return 0;
    }
    // Read before the write below, so the caller gets the old value even when setting a new one.
    const double before = env->GetStaticDoubleField(cls, field);
    if (value) env->SetStaticDoubleField(cls, field, *value);
    EXPECT_FALSE(JvmFixture::takeException(env)) << name;
    env->DeleteLocalRef(cls);
    return before;
}

} // namespace

// `m_file` is built from `m_dir`, so `m_dir` must stay declared before it in the class.
DesktopKeyStore::DesktopKeyStore() : m_file(m_dir.file("store/keystore.p12")) {
    m_previous = textSetting("keyStoreFile", &m_file);
    // Null only reads: the wait is saved here and stays as it is until `setLockWait`.
    m_lockWait = numberSetting("keyStoreLockSeconds", nullptr);
}

DesktopKeyStore::~DesktopKeyStore() {
    // Restores the file that was set before construction, even after `pointAt`, which leaves
    // `m_previous` alone. The password goes back to its default "". `m_dir` is destroyed after
    // this body, when the shell no longer points into it.
    textSetting("keyStoreFile", &m_previous);
    setPassword("");
    numberSetting("keyStoreLockSeconds", &m_lockWait);
}

void DesktopKeyStore::setLockWait(double seconds) {
    numberSetting("keyStoreLockSeconds", &seconds);
}

void DesktopKeyStore::pointAt(const std::string& path) {
    // From here `file()` gives the new path, while `directory()` still gives the temporary
    // directory.
    m_file = path;
    textSetting("keyStoreFile", &m_file);
}

void DesktopKeyStore::setPassword(const std::string& password) {
    textSetting("keyStorePassword", &password);
}

std::vector<unsigned char> DesktopKeyStore::askKey() {
    std::vector<unsigned char> key(64);
    const int length = JNI_GetPasswordKey(nullptr, 0, key.data(), static_cast<int>(key.size()));
    // The answer is the number of bytes written: 16 keeps the first 16 of the buffer, while 0, a
    // negative number or one above 64 gives an empty key.
    key.resize(length > 0 && length <= 64 ? static_cast<size_t>(length) : 0);
    return key;
}

} // namespace testing_support
