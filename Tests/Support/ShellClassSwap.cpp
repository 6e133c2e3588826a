/*
 * Drives a Java helper class that swaps the class loader the library's lookups go through. The
 * constructor installs the swap and the destructor takes it out, each then handing the VM to
 * JniHelper again so that it captures the loader now in place. The other methods turn their class
 * names into Java's dotted form and pass them on through callSwap, which reports a missing helper
 * or a Java exception as a test failure.
 */
#include "Tests/Support/ShellClassSwap.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include "Platform/Android/JniHelper.h"
#include "Tests/Support/JvmFixture.h"

namespace testing_support {
namespace {

// "com/vondu/socket/StaticMethod" becomes "com.vondu.socket.StaticMethod", the form Java's class
// loaders take.
std::string dotted(std::string name) {
    for (char& c : name)
        if (c == '/') c = '.';
    return name;
}

// Calls a static method of testsupport.ShellClassSwap taking up to two texts.
void callSwap(const char* name, const char* signature, const std::string* first = nullptr,
              const std::string* second = nullptr) {
    JNIEnv* env = JvmFixture::env();
    jclass cls = env ? JniHelper::findClass(env, "testsupport/ShellClassSwap") : nullptr;
    jmethodID method = cls ? JniHelper::getStaticMethodID(env, cls, name, signature) : nullptr;
    if (!method) {
        ADD_FAILURE() << "no testsupport.ShellClassSwap." << name << " in the test VM";
        if (cls) env->DeleteLocalRef(cls);
        return;
    }
    jstring a = first ? JniHelper::newJavaString(env, *first) : nullptr;
    jstring b = second ? JniHelper::newJavaString(env, *second) : nullptr;
    // The signature decides how many arguments are read, so the nulls left over for "()V" are
    // ignored.
    env->CallStaticVoidMethod(cls, method, a, b);
    EXPECT_FALSE(JvmFixture::takeException(env)) << name;
    if (a) env->DeleteLocalRef(a);
    if (b) env->DeleteLocalRef(b);
    env->DeleteLocalRef(cls);
}

} // namespace

ShellClassSwap::ShellClassSwap() {
    callSwap("install", "()V");
    // Only after install: a capture before it would keep the loader without the swaps.
    JniHelper::setJavaVM(JvmFixture::vm());
}

ShellClassSwap::~ShellClassSwap() {
    callSwap("uninstall", "()V");
    JniHelper::setJavaVM(JvmFixture::vm());
}

void ShellClassSwap::hide(const std::string& slashName) {
    const std::string name = dotted(slashName);
    callSwap("hide", "(Ljava/lang/String;)V", &name);
}

void ShellClassSwap::empty(const std::string& slashName) {
    const std::string name = dotted(slashName);
    callSwap("empty", "(Ljava/lang/String;)V", &name);
}

void ShellClassSwap::replace(const std::string& slashName, const std::string& slashStandIn) {
    const std::string name = dotted(slashName);
    const std::string standIn = dotted(slashStandIn);
    callSwap("replace", "(Ljava/lang/String;Ljava/lang/String;)V", &name, &standIn);
}

void ShellClassSwap::fromShellJar(const std::string& slashName) {
    const std::string name = dotted(slashName);
    const std::string jar = GAME_SHELL_JAR;
    callSwap("fromJar", "(Ljava/lang/String;Ljava/lang/String;)V", &name, &jar);
}

} // namespace testing_support
