/*
 * Reads and steers the Java recorder through static JNI calls. Each operation that enters Java
 * makes a Recorder, which finds the class, looks up the methods and drops the class reference when
 * it goes out of scope. calls() copies the whole record into C++ values, and lines() and callsOf()
 * are built on such a copy, so each use reads the full record from Java again.
 */
#include "Tests/Support/ShellRecorder.h"

#include <gtest/gtest.h>

#include "Platform/Android/JniHelper.h"
#include "Tests/Support/JvmFixture.h"

namespace testing_support {
namespace {

const char* kRecorder = "testsupport/ShellRecorder";

// The recorder class and the environment, or nulls with a test failure.
struct Recorder {
    // Members are initialised in the order declared, so cls can use env, and both are initialised
    // before the constructor's body checks cls.
    JNIEnv* env = JvmFixture::env();
    jclass cls = env ? JniHelper::findClass(env, kRecorder) : nullptr;
    Recorder() {
        if (!cls) ADD_FAILURE() << "no " << kRecorder << " in the test VM: " << JvmFixture::creationError();
    }
    ~Recorder() {
        if (cls) env->DeleteLocalRef(cls);
    }
    jmethodID method(const char* name, const char* signature) {
        return cls ? JniHelper::getStaticMethodID(env, cls, name, signature) : nullptr;
    }
    bool failed() { return JvmFixture::takeException(env); }
};

} // namespace

std::vector<RecordedCall> ShellRecorder::calls() {
    std::vector<RecordedCall> calls;
    Recorder r;
    jmethodID count = r.method("count", "()I");
    jmethodID line = r.method("line", "(I)Ljava/lang/String;");
    jmethodID bytes = r.method("bytes", "(I)[B");
    if (!count || !line || !bytes) return calls;
    const jint n = r.env->CallStaticIntMethod(r.cls, count);
    if (r.failed()) return calls;
    for (jint i = 0; i < n; ++i) {
        RecordedCall call;
        auto text = static_cast<jstring>(r.env->CallStaticObjectMethod(r.cls, line, i));
        // A Java exception ends the copy here; the calls read before it are still returned.
        if (r.failed()) break;
        call.line = JniHelper::jstringToString(r.env, text);
        // Freed in each round, as local references would otherwise pile up over a long record.
        r.env->DeleteLocalRef(text);
        auto array = static_cast<jbyteArray>(r.env->CallStaticObjectMethod(r.cls, bytes, i));
        if (r.failed()) break;
        if (array) {
            // Tells an empty byte array from none: byte[0] leaves bytes empty but sets this, a
            // null array leaves it false.
            call.hasBytes = true;
            call.bytes.resize(static_cast<size_t>(r.env->GetArrayLength(array)));
            if (!call.bytes.empty())
                r.env->GetByteArrayRegion(array, 0, static_cast<jsize>(call.bytes.size()),
                                          reinterpret_cast<jbyte*>(call.bytes.data()));
            r.env->DeleteLocalRef(array);
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

std::vector<std::string> ShellRecorder::lines() {
    std::vector<std::string> lines;
    for (const RecordedCall& call : calls())
        lines.push_back(call.line);
    return lines;
}

std::vector<RecordedCall> ShellRecorder::callsOf(const std::string& method) {
    std::vector<RecordedCall> matching;
    // The bracket keeps longer names out: for "send" five characters are compared with "send(", so
    // "sendByteMsg(" does not match.
    for (RecordedCall& call : calls())
        if (call.line.compare(0, method.size() + 1, method + "(") == 0) matching.push_back(std::move(call));
    return matching;
}

void ShellRecorder::clear() {
    Recorder r;
    if (jmethodID clear = r.method("clear", "()V")) r.env->CallStaticVoidMethod(r.cls, clear);
    EXPECT_FALSE(r.failed());
}

void ShellRecorder::answer(const std::string& method, const std::string& value) {
    Recorder r;
    jmethodID answer = r.method("answer", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!answer) return;
    jstring name = JniHelper::newJavaString(r.env, method);
    jstring text = JniHelper::newJavaString(r.env, value);
    r.env->CallStaticVoidMethod(r.cls, answer, name, text);
    EXPECT_FALSE(r.failed());
    r.env->DeleteLocalRef(name);
    r.env->DeleteLocalRef(text);
}

} // namespace testing_support
