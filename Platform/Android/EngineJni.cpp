// The JNI entry points of the shell's renderer (com.quenbrok.tarnwickHD.GameRenderer): frames, touches,
// pause and resume, and the scene dump for the desktop host. Touch arrays from Java are read up to the
// shortest of the three and at most TouchDispatcher::kMaxTouches entries; null arrays are ignored.
#include <jni.h>

#include <algorithm>

#include "Engine/Application.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/NodeDump.h"
#include "Engine/Scene.h"
#include "Engine/TouchDispatcher.h"
#include "Platform/Android/AppDelegate.h"
#include "Platform/Android/JniHelper.h"

using namespace engine;

namespace {

void touches(JNIEnv* env, TouchPhase phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!env || !ids || !xs || !ys) return;
    const jsize n = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys),
                              static_cast<jsize>(TouchDispatcher::kMaxTouches)});
    if (n <= 0) return;
    jint idBuf[TouchDispatcher::kMaxTouches];
    jfloat xBuf[TouchDispatcher::kMaxTouches];
    jfloat yBuf[TouchDispatcher::kMaxTouches];
    env->GetIntArrayRegion(ids, 0, n, idBuf);
    env->GetFloatArrayRegion(xs, 0, n, xBuf);
    env->GetFloatArrayRegion(ys, 0, n, yBuf);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return;
    }
    int idInts[TouchDispatcher::kMaxTouches];
    std::copy(idBuf, idBuf + n, idInts);
    GLView::shared()->handleTouches(phase, n, idInts, xBuf, yBuf);
}

void one(TouchPhase phase, jint id, jfloat x, jfloat y) {
    const int ids[1] = {id};
    const float xs[1] = {x}, ys[1] = {y};
    GLView::shared()->handleTouches(phase, 1, ids, xs, ys);
}

} // namespace

extern "C" {

// The surface was created: the first time in the process the application launches, later the GL state is
// rebuilt (AppDelegate::initRenderer).
JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    AppDelegate::initRenderer(width, height);
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeRender(JNIEnv*, jclass) {
    Director::shared()->mainLoop();
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                                    jfloat y) {
    one(TouchPhase::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                                  jfloat y) {
    one(TouchPhase::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                                   jfloatArray xs, jfloatArray ys) {
    touches(env, TouchPhase::Moved, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                                     jfloatArray xs, jfloatArray ys) {
    touches(env, TouchPhase::Cancelled, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (Application* app = Application::shared())
        app->applicationDidEnterBackground();
    else
        Director::shared()->pause();
}

JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (Application* app = Application::shared())
        app->applicationWillEnterForeground();
    else
        Director::shared()->resume();
}

JNIEXPORT jstring JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeDumpScene(JNIEnv* env, jclass) {
    return JniHelper::newJavaString(env, NodeDump::dump(Director::shared()->getRunningScene()));
}

} // extern "C"
