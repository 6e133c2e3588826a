/*
 * Turns the VM stored at load into what a JNI call needs on any thread: an environment, a class, a
 * static method ID and converted texts. setJavaVM comes first, since it stores the VM and captures
 * the class loader that findClass later uses. Those two are the shared state, the VM in an atomic
 * and the loader under a mutex, while attachment is tracked per thread. Java exceptions raised by
 * the lookups and conversions are cleared on the spot and turned into null or an empty text. Text
 * passes through UTF-16 both ways, so four-byte characters survive.
 */
#include "Platform/Android/JniHelper.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "Platform/Android/AndroidLog.h"

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// The captured class loader and its loadClass method. A loader replaced by a later setJavaVM stays
// referenced, so a lookup running on another thread at that moment never uses a deleted reference.
std::mutex g_loaderMutex;
jobject g_loader = nullptr;
// Belongs to g_loader: both are written and read under g_loaderMutex, so a reader gets a matching
// pair.
jmethodID g_loadClass = nullptr;

// Detaches, when the thread ends, a thread that getEnv attached.
struct AttachedThread {
    // Set only on a thread that getEnv attached itself. Threads attached by Java or by other code
    // keep null and are not detached from here.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// Tells whether an exception was pending and clears it. It has to run before the next ordinary JNI
// call, because most JNI functions must not be called with an exception pending.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Asks the current thread for its context class loader and falls back to the system loader when
// that is null or throws. If neither can be had, g_loader stays as it was, and while it is null
// findClass uses plain FindClass.
void captureClassLoader(JNIEnv* env) {
    jclass threadClass = env->FindClass("java/lang/Thread");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (clearException(env) || !threadClass || !loaderClass) return;
    jmethodID currentThread = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    jmethodID contextLoader = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID systemLoader = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jobject loader = nullptr;
    // clearException stands first so that it runs whatever the IDs are; a failed lookup leaves
    // both an exception and a null ID.
    if (!clearException(env) && currentThread && contextLoader && systemLoader && loadClass) {
        jobject thread = env->CallStaticObjectMethod(threadClass, currentThread);
        if (!clearException(env) && thread) {
            loader = env->CallObjectMethod(thread, contextLoader);
            if (clearException(env)) loader = nullptr;
            env->DeleteLocalRef(thread);
        }
        if (!loader) {
            loader = env->CallStaticObjectMethod(loaderClass, systemLoader);
            if (clearException(env)) loader = nullptr;
        }
    }
    if (loader) {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        // A local reference is valid only on this thread and during the current native call, so
        // the loader needs a global one to serve lookups from other threads.
        g_loader = env->NewGlobalRef(loader);
        g_loadClass = loadClass;
        env->DeleteLocalRef(loader);
    }
    env->DeleteLocalRef(threadClass);
    env->DeleteLocalRef(loaderClass);
}

const jchar kReplacement = 0xFFFD;

// Writes one code point in its shortest UTF-8 form. U+20AC takes the three-byte branch: 0x20AC >>
// 12 is 2, giving E2, then the two lower groups of six bits give 82 and AC.
void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string utf16ToUtf8(const std::vector<jchar>& units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        unsigned long u = units[i];
        // A high surrogate counts only with a low one right behind it; the size check keeps a high
        // surrogate at the very end from reading past the vector.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra ++i then skips
            // the low half, which would otherwise be taken for a lone surrogate.
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

// Each character of valid UTF-8 becomes its code point; a broken sequence (a lead byte with the valid part
// of its continuation) becomes one U+FFFD, and decoding goes on after it.
std::vector<jchar> utf8ToUtf16(const std::string& text) {
    std::vector<jchar> units;
    units.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int continuations = 0;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the first continuation byte
        unsigned long cp = 0;
        if (lead < 0x80) {
            units.push_back(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Two-byte leads begin at C2, because C0 and C1 could only spell characters below 0x80
            // in an overlong form.
            continuations = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;  // no overlong forms
            if (lead == 0xED) high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3;
            cp = lead & 0x07;
            // With F0, a next byte below 90 would spell a code point under U+10000, which has a
            // shorter form.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
        } else {
            // Reached by a stray continuation byte (80 to BF), by C0 and C1, and by F5 to FF; the
            // byte is replaced alone and the next one is read as a fresh lead.
            units.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        int taken = 0;
        for (; taken < continuations && j < n; ++taken, ++j) {
            const unsigned char c = static_cast<unsigned char>(text[j]);
            // Only the first continuation byte has the narrowed range. E2 82 41 stops at 41 with
            // one byte taken, giving one U+FFFD and then "A"; E0 80 80 stops at once, and each
            // following 80 becomes a U+FFFD of its own.
            if (c < (taken == 0 ? low : 0x80) || c > (taken == 0 ? high : 0xBF)) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Resumes at the byte that broke the sequence, not behind it, since it may begin a valid
        // character.
        i = j;
        if (taken < continuations) {
            units.push_back(kReplacement);
        } else if (cp >= 0x10000) {
            // Splits a code point above U+FFFF into a surrogate pair: 0x1F600 - 0x10000 = 0xF600,
            // whose upper bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            units.push_back(static_cast<jchar>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(cp));
        }
    }
    return units;
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
    // Capturing needs an attached thread. On any other the VM is still stored, but no loader is
    // captured and nothing is logged.
    if (JNIEnv* env = getEnvIfAttached(false)) captureClassLoader(env);
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm.load();
}

JNIEnv* JniHelper::getEnvIfAttached(bool logFailure) {
    JavaVM* vm = g_vm.load();
    void* env = nullptr;
    if (!vm || vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK || !env) {
        if (logFailure) LOGD("Failed to get the environment using GetEnv()");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    void* env = nullptr;
    jint status = vm ? vm->GetEnv(&env, JNI_VERSION_1_4) : JNI_ERR;
    if (status == JNI_OK && env) return static_cast<JNIEnv*>(env);
    // Attaching helps only a detached thread. A missing VM (counted as JNI_ERR) or an unsupported
    // JNI version ends here, so vm is not null below.
    if (status != JNI_EDETACHED) {
        LOGD("Failed to get the environment using GetEnv()");
        return nullptr;
    }
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK || !attached) {
        LOGD("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    // Arms the thread-local destructor, which detaches this thread when it ends. Later calls on
    // the thread find the environment through GetEnv and do not get here.
    t_attached.vm = vm;
    return attached;
}

jclass JniHelper::findClass(JNIEnv* env, const char* slashName) {
    if (!env || !slashName || !*slashName) return nullptr;
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        // The pair is copied under the lock and used after it, so no Java code of the loader runs
        // while the mutex is held.
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        loader = g_loader;
        loadClass = g_loadClass;
    }
    // Array classes are not loaded by name through a loader.
    if (!loader || slashName[0] == '[') {
        jclass cls = env->FindClass(slashName);
        return clearException(env) ? nullptr : cls;
    }
    // loadClass takes dotted names where FindClass takes slashes: "com/vondu/socket/StaticMethod"
    // becomes "com.vondu.socket.StaticMethod".
    std::string dotted(slashName);
    for (char& c : dotted)
        if (c == '/') c = '.';
    jstring name = env->NewStringUTF(dotted.c_str());
    if (clearException(env) || !name) return nullptr;
    jobject cls = env->CallObjectMethod(loader, loadClass, name);
    // A class that is not found arrives as a thrown ClassNotFoundException; it is cleared here and
    // answered as null.
    bool failed = clearException(env);
    env->DeleteLocalRef(name);
    return failed ? nullptr : static_cast<jclass>(cls);
}

jmethodID JniHelper::getStaticMethodID(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    if (!env || !cls || !name || !signature) return nullptr;
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    return clearException(env) ? nullptr : method;
}

std::string JniHelper::jstringToString(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length > 0 ? length : 0));
    // GetStringRegion copies into the vector, so no characters need releasing afterwards. An empty
    // string skips the call.
    if (!units.empty()) env->GetStringRegion(text, 0, length, units.data());
    if (clearException(env)) return "";
    return utf16ToUtf8(units);
}

jstring JniHelper::newJavaString(JNIEnv* env, const std::string& text) {
    // jsize is a signed 32-bit count. UTF-16 never needs more units than the UTF-8 text has bytes
    // (four bytes give two units), so limiting the bytes also keeps the cast below in range.
    if (!env || text.size() > 0x7fffffffu) return nullptr;
    std::vector<jchar> units = utf8ToUtf16(text);
    // data() of an empty vector may be null, so an empty text passes the address of this unit with
    // length 0.
    const jchar none = 0;
    jstring s = env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
    return clearException(env) ? nullptr : s;
}
