// The library's JNI support: the Java VM kept at load time, the JNI environment of the calling thread, class
// lookup that works on every thread, static method lookup, and text conversion between Java strings and the
// program's UTF-8 texts.
// Class lookup goes through the class loader that was the loading thread's context class loader when the VM
// was set (the application's loader), because a native thread attached later would otherwise only see the
// system classes. Lookups answer null for a missing class or method and never leave a Java exception pending.
// Texts are converted by their code points: UTF-8 to UTF-16 and back, with every byte that is no part of a
// valid UTF-8 character, and every lone surrogate, becoming U+FFFD. (The JVM's own modified-UTF-8 functions
// have no form for four-byte characters and are undefined for invalid bytes, which server texts may hold.)
// Failures to get an environment log "Failed to get the environment using GetEnv()" or "Failed to get the
// environment using AttachCurrentThread()" to the Android log (tag "main", debug priority).
#pragma once

#include <jni.h>
#include <string>

class JniHelper {
public:
    // Keeps the VM and captures the class loader; called from JNI_OnLoad on the thread loading the library.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment (JNI 1.4), attaching the thread when it is not attached yet; a thread
    // attached here is detached when it ends. Null, logged, when there is no VM or attaching fails.
    static JNIEnv* getEnv();
    // The environment only when the calling thread is attached already; otherwise null, and the GetEnv line
    // is logged when `logFailure` is set.
    static JNIEnv* getEnvIfAttached(bool logFailure = true);

    // A local reference to the class of a slash-separated name ("com/vondu/socket/StaticMethod"), or null.
    static jclass findClass(JNIEnv* env, const char* slashName);
    // The static method of the class with that name and signature, or null.
    static jmethodID getStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature);

    // The text of a Java string in UTF-8; "" for null.
    static std::string jstringToString(JNIEnv* env, jstring text);
    // A new local reference to a Java string holding the UTF-8 text; the caller deletes it after use.
    static jstring newJavaString(JNIEnv* env, const std::string& text);
};
