// Looking up the shell's static methods for the calls into the shell (JniCallJava.h).
//
// getENV: the calling thread's JNI environment (JNI 1.4) from the VM kept at load. A thread that is not
// attached gets none, logged "Failed to get the environment using GetEnv()": calls from such threads do
// nothing. The environment is then confirmed through AttachCurrentThread (only its environment for an attached
// thread); a failure there logs "Failed to get the environment using AttachCurrentThread()".
//
// getMethodID (the activity class), getMarketHandlerMethodID (the store-channel handler) and
// getDataAnalysisMethodID (the install-tracking class): the method of that name and signature, static or not,
// or null when the environment, the class or the method cannot be had; a missing class or method logs
// "get method id of %s error" with the method's name. All logs go to the Android log (tag "main", debug).
// Lookups never leave a Java exception pending.
#pragma once

#include <jni.h>

// Slash-separated names of the shell's classes.
#define JNI_ACTIVITY_CLASS "com/quenbrok/tarnwickHD/KelmoreActivity"
#define JNI_MARKET_HANDLER_CLASS "com/vondu/MarketInterface/MarketHandler"
#define JNI_DATA_ANALYSIS_CLASS "com/quenbrok/tarnwickHD/DataAnalysis"
#define JNI_LOGIN_HELPER_CLASS "org/keslamt/utils/LoginHelper"
#define JNI_SOCKET_CLASS "com/vondu/socket/StaticMethod"
#define JNI_PASSWORD_KEY_STORE_CLASS "com/quenbrok/tarnwickHD/PasswordKeyStore"

JNIEnv* getENV();

jmethodID getMethodID(const char* methodName, const char* signature, bool isStatic);
jmethodID getMarketHandlerMethodID(const char* methodName, const char* signature, bool isStatic);
jmethodID getDataAnalysisMethodID(const char* methodName, const char* signature, bool isStatic);

// The same lookup for any class; `logMissing` false makes a missing class or method silent.
jmethodID getClassMethodID(const char* className, const char* methodName, const char* signature, bool isStatic,
                           bool logMissing);
// The static method with the environment given; `*cls` receives the class (a local reference the caller
// deletes) whenever it was found, even when the method was not.
jmethodID findStaticMethod(JNIEnv* env, const char* className, const char* methodName, const char* signature,
                           bool logMissing, jclass* cls);
