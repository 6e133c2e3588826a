/*
 * Shadows three pthread functions and forwards each call to the next definition in library search
 * order. A creation first passes the forced-failure counter, then may be noted in a list that a
 * successful join or detach shortens. Both switches are per thread, while the list is shared by
 * the whole process and guarded by one mutex.
 */
#include "Tests/Framework/NetworkOperation/ThreadHooks.h"

#include <dlfcn.h>
#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

namespace {

thread_local int failuresLeft = 0;
thread_local bool watching = false;

// The joinable threads the watch has seen created and not yet released. A handle stands for its thread until
// that thread is joined or detached, so it is never one of a thread that has gone.
std::mutex& watchMutex() {
    // Allocated once and not freed, so a thread released while static objects are being destroyed
    // still finds a live mutex.
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}
std::vector<pthread_t>& unreleasedThreads() {
    static std::vector<pthread_t>* threads = new std::vector<pthread_t>();
    return *threads;
}

void release(pthread_t thread) {
    std::lock_guard<std::mutex> lock(watchMutex());
    std::vector<pthread_t>& threads = unreleasedThreads();
    auto it = std::find_if(threads.begin(), threads.end(), [thread](pthread_t t) { return pthread_equal(t, thread); });
    if (it != threads.end()) threads.erase(it);
}

// RTLD_NEXT skips the definition in this program; a plain lookup by name could find the hook
// itself and recurse without end.
template <typename Function> Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using CreateFunction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
using JoinFunction = int (*)(pthread_t, void**);
using DetachFunction = int (*)(pthread_t);

} // namespace

void failNextThreadCreations(int count) {
    failuresLeft = count;
}

// The flag is thread-local, so the watch must be destroyed on the thread that made it. A second
// watch empties the list of the first.
ThreadReleaseWatch::ThreadReleaseWatch() {
    std::lock_guard<std::mutex> lock(watchMutex());
    unreleasedThreads().clear();
    watching = true;
}

ThreadReleaseWatch::~ThreadReleaseWatch() {
    std::lock_guard<std::mutex> lock(watchMutex());
    unreleasedThreads().clear();
    watching = false;
}

int ThreadReleaseWatch::unreleased() const {
    std::lock_guard<std::mutex> lock(watchMutex());
    return static_cast<int>(unreleasedThreads().size());
}

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*entry)(void*),
                              void* argument) noexcept {
    static const CreateFunction create = real<CreateFunction>("pthread_create");
    if (failuresLeft > 0) {
        --failuresLeft;
        return EAGAIN;
    }
    int detachState = PTHREAD_CREATE_JOINABLE;
    if (attributes) pthread_attr_getdetachstate(attributes, &detachState);
    // Noted before the thread can end and be joined, so that its release always finds it.
    std::unique_lock<std::mutex> lock(watchMutex(), std::defer_lock);
    // The lock is held across the creation: a new thread that detaches itself at once waits in
    // release() until its handle is in the list.
    if (watching && detachState == PTHREAD_CREATE_JOINABLE) lock.lock();
    const int result = create(thread, attributes, entry, argument);
    if (result == 0 && lock.owns_lock()) unreleasedThreads().push_back(*thread);
    return result;
}

extern "C" int pthread_join(pthread_t thread, void** result) {
    static const JoinFunction join = real<JoinFunction>("pthread_join");
    const int joined = join(thread, result);
    if (joined == 0) release(thread);
    return joined;
}

extern "C" int pthread_detach(pthread_t thread) noexcept {
    static const DetachFunction detach = real<DetachFunction>("pthread_detach");
    const int detached = detach(thread);
    if (detached == 0) release(thread);
    return detached;
}
