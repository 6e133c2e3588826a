// The JNI entry points of the shell's renderer (com.quenbrok.tarnwickHD.GameRenderer): frames, touches,
// pause and resume, and what the desktop host needs besides: the resource root and writable directory, the
// wall clock, the frame interval, typed text and keys, finding a node by tag, the scene dump and the screen
// picture. Touch arrays from Java are read up to the shortest of the three and at most
// TouchDispatcher::kMaxTouches entries; null arrays are ignored; null strings read as "". A touch whose position
// is not finite is dropped (a finger that is down is cancelled where it last was), and one farther off the
// surface than kMaxTouchPixels is held at that bound. A path holding a NUL character is refused. Rendering thread.
#include <jni.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Array.h"
#include "Engine/Clock.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/FileUtils.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/NodeDump.h"
#include "Engine/Scene.h"
#include "Engine/SnapshotRenderer.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "Platform/Android/AndroidLog.h"
#include "Platform/Android/AppDelegate.h"
#include "Platform/Android/JniHelper.h"

using namespace engine;

namespace {

// How far off the surface's origin a finger may be, in frame pixels, on either axis: twice the largest surface.
// A finite position beyond it is held there, since a move to 1e38 would give a scroll view a speed beyond a
// float's range and glide it to infinity.
constexpr float kMaxTouchPixels = 2.0f * AppDelegate::kMaxSurfaceSide;

float heldOnSurface(int id, float value) {
    const float held = std::max(-kMaxTouchPixels, std::min(kMaxTouchPixels, value));
    if (held != value) LOGD("touch %d at %g is too far off the surface: held at %g", id, value, held);
    return held;
}

// Hands the fingers to the GL view. One whose position is not finite is no position: it is dropped, and when
// it is down (a later phase than began) it is cancelled at the last position it had.
void deliver(TouchPhase phase, int count, const int ids[], const float xs[], const float ys[]) {
    TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();
    int kept = 0;
    int keptIds[TouchDispatcher::kMaxTouches];
    float keptXs[TouchDispatcher::kMaxTouches], keptYs[TouchDispatcher::kMaxTouches];
    std::vector<int> lost;
    for (int i = 0; i < count && i < static_cast<int>(TouchDispatcher::kMaxTouches); ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) {
            const bool down = phase != TouchPhase::Began && dispatcher->activeTouch(ids[i]);
            LOGD("touch %d at (%g, %g) is not a position: %s", ids[i], xs[i], ys[i], down ? "cancelled" : "dropped");
            if (down) lost.push_back(ids[i]);
            continue;
        }
        keptIds[kept] = ids[i];
        keptXs[kept] = heldOnSurface(ids[i], xs[i]);
        keptYs[kept] = heldOnSurface(ids[i], ys[i]);
        ++kept;
    }
    if (kept > 0) GLView::shared()->handleTouches(phase, kept, keptIds, keptXs, keptYs);
    std::vector<TouchInput> cancels;
    for (int id : lost)
        if (const Touch* touch = dispatcher->activeTouch(id)) // still down after the fingers above
            cancels.push_back(TouchInput{id, touch->getLocationInView(), touch->getTimestamp()});
    if (!cancels.empty()) dispatcher->injectTouches(TouchPhase::Cancelled, cancels);
}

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
    deliver(phase, n, idInts, xBuf, yBuf);
}

void one(TouchPhase phase, jint id, jfloat x, jfloat y) {
    const int ids[1] = {id};
    const float xs[1] = {x}, ys[1] = {y};
    deliver(phase, 1, ids, xs, ys);
}

std::string text(JNIEnv* env, jstring value) {
    return env && value ? JniHelper::jstringToString(env, value) : std::string();
}

// A path from the shell into `out`; false, with a log line, for one holding a NUL character, which every
// file call would take as its end.
bool pathText(JNIEnv* env, jstring value, const char* what, std::string& out) {
    out = text(env, value);
    if (out.find('\0') == std::string::npos) return true;
    LOGD("%s: a path holding a NUL character is refused (\"%s\" before it)", what, out.c_str());
    return false;
}

// The first node with the tag under `node` (itself included), depth first in drawing order.
Node* findTag(Node* node, int tag) {
    if (!node) return nullptr;
    if (node->getTag() == tag) return node;
    Array* children = node->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i)
        if (Node* found = findTag(static_cast<Node*>(children->objectAtIndex(i)), tag)) return found;
    return nullptr;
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

// Where the packaged files are and where the game writes; before the first nativeInit. Empty, or a path
// holding a NUL, keeps a setting.
JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeSetResourcePaths(JNIEnv* env, jclass,
                                                                                        jstring root,
                                                                                        jstring writable) {
    std::string r, w;
    if (pathText(env, root, "nativeSetResourcePaths", r) && !r.empty()) FileUtils::shared()->setResourceRoot(r);
    if (pathText(env, writable, "nativeSetResourcePaths", w) && !w.empty()) FileUtils::shared()->setWritablePath(w);
}

// Frames, actions and the game's calendar follow the wall clock (on) or the manual clock (off).
JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeUseWallClock(JNIEnv*, jclass, jboolean wall) {
    Clock::shared().useWallClock(wall == JNI_TRUE);
}

// The frame interval the game asked for, in seconds.
JNIEXPORT jdouble JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeGetAnimationInterval(JNIEnv*, jclass) {
    return Director::shared()->getAnimationInterval();
}

// Text typed or pasted on the keyboard, into the field that has the keyboard (if any), in one insertion per line.
JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeInsertText(JNIEnv* env, jclass, jstring value) {
    FakeKeyboard::shared()->type(text(env, value));
}

// A key of the keyboard: "return", "backspace" or "hide" (the keyboard closed); false for another name.
JNIEXPORT jboolean JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeKeyPress(JNIEnv* env, jclass, jstring key) {
    const std::string name = text(env, key);
    if (name == "return")
        FakeKeyboard::shared()->pressReturn();
    else if (name == "backspace")
        FakeKeyboard::shared()->deleteBackward();
    else if (name == "hide")
        FakeKeyboard::shared()->close();
    else
        return JNI_FALSE;
    return JNI_TRUE;
}

// Whether the running scene holds a node with the tag (the scene itself included).
JNIEXPORT jboolean JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeHasTag(JNIEnv*, jclass, jint tag) {
    return findTag(Director::shared()->getRunningScene(), tag) ? JNI_TRUE : JNI_FALSE;
}

// The centre of the first node with the tag in frame pixels (origin top left), as {x, y}; null when there is
// none or no GL view.
JNIEXPORT jfloatArray JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeNodeCenter(JNIEnv* env, jclass,
                                                                                         jint tag) {
    Node* node = findTag(Director::shared()->getRunningScene(), tag);
    GLView* view = Director::shared()->getOpenGLView();
    if (!env || !node || !view) return nullptr;
    const Size& size = node->getContentSize();
    const Point world = node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    const Rect& port = view->getViewPortRect();
    const float centre[2] = {port.origin.x + world.x * view->getScaleX(),
                             port.origin.y + (view->getDesignResolutionSize().height - world.y) * view->getScaleY()};
    jfloatArray out = env->NewFloatArray(2);
    if (out) env->SetFloatArrayRegion(out, 0, 2, centre);
    return out;
}

// The running scene as a PNG picture of the frame; false (with a log line) when it cannot be written or the
// path holds a NUL.
JNIEXPORT jboolean JNICALL Java_com_quenbrok_tarnwickHD_GameRenderer_nativeScreenshot(JNIEnv* env, jclass,
                                                                                     jstring path) {
    std::string file;
    if (!pathText(env, path, "nativeScreenshot", file) || file.empty()) return JNI_FALSE;
    return SnapshotRenderer::writeRunningScene(file) ? JNI_TRUE : JNI_FALSE;
}

// The desktop shell's log lines (com.quenbrok.tarnwickHD.ShellLog), into the same log as the library's, at
// info priority under the shell's tag.
JNIEXPORT void JNICALL Java_com_quenbrok_tarnwickHD_ShellLog_write(JNIEnv* env, jclass, jstring tag, jstring line) {
    __android_log_write(ANDROID_LOG_INFO, text(env, tag).c_str(), text(env, line).c_str());
}

} // extern "C"
