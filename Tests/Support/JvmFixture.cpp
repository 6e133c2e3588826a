/*
 * Starts the process's Java VM on first demand and hands out its pointer, or the reason there is
 * none. The work runs in one chain: check the jars, create the VM, load the game library through a
 * Java helper, then confirm that the library holds the same VM. The outcome is kept in a
 * function-local static that the public calls read.
 */
#include "Tests/Support/JvmFixture.h"
#include "TestPaths.h"

#include <mutex>
#include <sys/stat.h>
#include <vector>

#include "Platform/Android/JniHelper.h"
#include "Tests/Support/TempDir.h"

namespace testing_support {
namespace {

struct Vm {
    JavaVM* vm = nullptr;
    std::string error;
};

bool exists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

Vm create() {
    Vm made;
    std::string classPath;
    // The order is the class path order: for a class found in both jars, the first jar's variant
    // is loaded.
    for (const char* jar : {GAME_TEST_SHELL_JAR, GAME_SHELL_JAR}) {
        if (!exists(jar)) {
            made.error = std::string("missing jar \"") + jar + "\"";
            return made;
        }
        classPath += std::string(classPath.empty() ? "" : ":") + jar;
    }
    std::string classPathOption = "-Djava.class.path=" + classPath;
    // The desktop shell's key store lies in a directory of the process, never in the user's home.
    static const TempDir keyStoreDir;
    std::string keyStoreOption = "-Dcom.quenbrok.tarnwickHD.keyStore=" + keyStoreDir.file("keystore.p12");
    std::vector<JavaVMOption> options(4);
    // The options point into these local strings, which must therefore stay alive and unchanged
    // until JNI_CreateJavaVM returns.
    options[0].optionString = classPathOption.data();
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    // Reduces the VM's use of operating system signals.
    options[2].optionString = const_cast<char*>("-Xrs");
    options[3].optionString = keyStoreOption.data();
    JavaVMInitArgs args;
    args.version = JNI_VERSION_10;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        made.error = "JNI_CreateJavaVM failed";
        return made;
    }
    jclass loader = env->FindClass("testsupport/LibraryLoader");
    jmethodID load = loader ? env->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)V") : nullptr;
    // The exception check comes first so that a failed lookup's pending exception is cleared even
    // when load is null.
    if (JvmFixture::takeException(env) || !load) {
        made.error = "no testsupport.LibraryLoader.load(String) on the class path " + classPath;
        return made;
    }
    jstring library = env->NewStringUTF(GAME_TEST_LIBRARY);
    env->CallStaticVoidMethod(loader, load, library);
    env->DeleteLocalRef(library);
    env->DeleteLocalRef(loader);
    if (JvmFixture::takeException(env)) {
        made.error = std::string("System.load of ") + GAME_TEST_LIBRARY + " failed";
        return made;
    }
    if (JniHelper::getJavaVM() != vm) {
        made.error = "the library's JNI_OnLoad did not keep the VM";
        return made;
    }
    // Set only after the steps above succeed, so a non-null VM also means that the library is
    // loaded.
    made.vm = vm;
    return made;
}

const Vm& theVm() {
    // Initialised once even when several threads arrive together. A failure is kept too: later
    // calls return the same error without trying again.
    static const Vm vm = create();
    return vm;
}

} // namespace

JavaVM* JvmFixture::vm() {
    return theVm().vm;
}

const std::string& JvmFixture::creationError() {
    return theVm().error;
}

JNIEnv* JvmFixture::env() {
    // Asking for vm() first makes sure the library has been loaded before its helper is used.
    return vm() ? JniHelper::getEnv() : nullptr;
}

bool JvmFixture::takeException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

} // namespace testing_support
