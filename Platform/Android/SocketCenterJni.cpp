/*
 * Carries the Java socket's events into the C++ socket manager. Each entry point runs its body
 * inside guarded, loads the registered pointer and calls the manager directly, so its handlers run
 * on the calling Java thread.
 */
#include "Platform/Android/SocketCenterJni.h"

#include <jni.h>
#include <vector>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/JAVASocketManage.h"

std::atomic<JAVASocketManage*> socketWrapper{nullptr};

void JavaSocket_setSocketWrapper(JAVASocketManage* wrapper) {
    socketWrapper.store(wrapper);
}

void JavaSocket_resetSocketWrapper() {
    socketWrapper.store(nullptr);
}

namespace {

// No C++ exception may unwind into the Java frames that called us.
template <class Body> void guarded(const char* name, Body body) {
    try {
        body();
    } catch (const std::exception& e) {
        engine::log("%s failed: %s", name, e.what());
    } catch (...) {
        engine::log("%s failed", name);
    }
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_vondu_socket_SocketCenter_socketConnected(JNIEnv* /*env*/, jclass /*cls*/) {
    guarded("socketConnected", [] {
        // One load serves both the test and the call, so a reset in between cannot turn the tested
        // pointer null.
        if (JAVASocketManage* wrapper = socketWrapper.load()) wrapper->socketConnected();
    });
}

JNIEXPORT void JNICALL Java_com_vondu_socket_SocketCenter_socketDisconnected(JNIEnv* /*env*/, jclass /*cls*/) {
    guarded("socketDisconnected", [] {
        if (JAVASocketManage* wrapper = socketWrapper.load()) wrapper->socketDisconnected();
    });
}

JNIEXPORT void JNICALL Java_com_vondu_socket_SocketCenter_ReceiveMsg(JNIEnv* env, jclass /*cls*/, jbyteArray data,
                                                                     jint size) {
    guarded("ReceiveMsg", [&] {
        JAVASocketManage* wrapper = socketWrapper.load();
        if (!wrapper || !data || size < 1) return;
        const jsize held = env->GetArrayLength(data);
        // With size 10 and a 4-byte array, length is 4; an empty array gives 0 and stops below.
        const jsize length = size < held ? size : held;
        if (length < 1) return;
        std::vector<char> copy(static_cast<size_t>(length));
        env->GetByteArrayRegion(data, 0, length, reinterpret_cast<jbyte*>(copy.data()));
        // A Java exception left pending would be thrown in the caller on return, so it is cleared
        // and this message dropped.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            return;
        }
        // The buffer is freed when this body ends, so the pointer is valid only during the call.
        wrapper->receivedBuf(copy.data(), length);
    });
}
}
