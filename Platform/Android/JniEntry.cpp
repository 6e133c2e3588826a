/*
 * Stores the Java VM received at library load, both in JniHelper and in an atomic here that any
 * thread can read.
 */
#include "Platform/Android/JniEntry.h"

#include <atomic>

#include "Platform/Android/JniHelper.h"

namespace {
std::atomic<JavaVM*> g_javaVM{nullptr};
}

JavaVM* GetGameJavaVM() { return g_javaVM.load(); }

void SetGameJavaVM(JavaVM* vm) { g_javaVM.store(vm); }

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniHelper::setJavaVM(vm);
    SetGameJavaVM(vm);
    return JNI_VERSION_1_4;
}
