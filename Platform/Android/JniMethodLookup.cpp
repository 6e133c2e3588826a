/*
 * Resolves the shell's Java methods by class, name and signature for the calling thread. The three
 * wrappers for fixed classes go through getClassMethodID, which gets the environment from getENV
 * and hands static lookups to findStaticMethod. Nothing is cached, so each call repeats the
 * search. A null result covers a missing environment, class or method alike.
 */
#include "Platform/Android/JniMethodLookup.h"

#include "Platform/Android/AndroidLog.h"
#include "Platform/Android/JniHelper.h"

namespace {

void logMissingMethod(const char* methodName) {
    LOGD("get method id of %s error", methodName ? methodName : "");
}

} // namespace

JNIEnv* getENV() {
    // This check has to come first: AttachCurrentThread on a detached thread would attach it,
    // whereas such threads are meant to get null.
    JNIEnv* env = JniHelper::getEnvIfAttached(true);
    if (!env) return nullptr;
    JavaVM* vm = JniHelper::getJavaVM();
    JNIEnv* attached = nullptr;
    if (!vm || vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK || !attached) {
        LOGD("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    return attached;
}

jmethodID findStaticMethod(JNIEnv* env, const char* className, const char* methodName, const char* signature,
                           bool logMissing, jclass* cls) {
    *cls = JniHelper::findClass(env, className);
    // A missing class skips the method lookup and is logged under the method's name, just like a
    // missing method.
    jmethodID method = *cls ? JniHelper::getStaticMethodID(env, *cls, methodName, signature) : nullptr;
    if (!method && logMissing) logMissingMethod(methodName);
    return method;
}

jmethodID getClassMethodID(const char* className, const char* methodName, const char* signature, bool isStatic,
                           bool logMissing) {
    JNIEnv* env = getENV();
    if (!env) return nullptr;
    jclass cls = nullptr;
    jmethodID method = nullptr;
    if (isStatic) {
        method = findStaticMethod(env, className, methodName, signature, logMissing, &cls);
    } else {
        cls = JniHelper::findClass(env, className);
        if (cls && methodName && signature) {
            method = env->GetMethodID(cls, methodName, signature);
            // GetMethodID reports a missing method by throwing NoSuchMethodError, which must not
            // stay pending for the caller's next JNI call.
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
                method = nullptr;
            }
        }
        if (!method && logMissing) logMissingMethod(methodName);
    }
    // Only the local reference goes. The method ID is not a reference and stays valid for as long
    // as its class is loaded.
    if (cls) env->DeleteLocalRef(cls);
    return method;
}

jmethodID getMethodID(const char* methodName, const char* signature, bool isStatic) {
    return getClassMethodID(JNI_ACTIVITY_CLASS, methodName, signature, isStatic, true);
}

jmethodID getMarketHandlerMethodID(const char* methodName, const char* signature, bool isStatic) {
    return getClassMethodID(JNI_MARKET_HANDLER_CLASS, methodName, signature, isStatic, true);
}

jmethodID getDataAnalysisMethodID(const char* methodName, const char* signature, bool isStatic) {
    return getClassMethodID(JNI_DATA_ANALYSIS_CLASS, methodName, signature, isStatic, true);
}
