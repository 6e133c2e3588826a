// The library's JNI entry: the Java VM kept at load time (and handed to JniHelper), for every call into the shell.
#pragma once

#include <jni.h>

// The process-wide Java VM, set by JNI_OnLoad; null until the library is loaded by a VM.
JavaVM* GetGameJavaVM();
// Sets the kept VM (JNI_OnLoad, and tests that start a VM of their own).
void SetGameJavaVM(JavaVM* vm);
