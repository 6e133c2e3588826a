/*
 * Supplies a pthread_create that forwards to the real one and can make the creator wait for the
 * new thread's end. A held call passes the caller's entry and argument through a HeldStart; the
 * wrapper runs them, then sets the flag the creator waits on.
 */
#include "Tests/Framework/NetworkFramework/SocketConn/ThreadCreateHold.h"

#include <dlfcn.h>
#include <pthread.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Kept per thread, so creations made by other threads do not use up the holds.
thread_local int holdsLeft = 0;

struct End {
    std::mutex mutex;
    std::condition_variable signal;
    bool reached = false;
};

struct HeldStart {
    void* (*entry)(void*);
    void* argument;
    // Shared by both threads: the creator may wake and return while the new thread is still inside
    // notify_all.
    std::shared_ptr<End> end;
};

void* runThenTellTheEnd(void* start) {
    std::unique_ptr<HeldStart> held(static_cast<HeldStart*>(start));
    void* result = held->entry(held->argument);
    {
        std::lock_guard<std::mutex> lock(held->end->mutex);
        held->end->reached = true;
    }
    held->end->signal.notify_all();
    return result;
}

using CreateFunction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

} // namespace

void holdNextThreadCreationsUntilTheThreadEnds(int count) {
    holdsLeft = count;
}

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*entry)(void*),
                              void* argument) noexcept {
    // RTLD_NEXT skips this definition; otherwise the function would call itself.
    static const CreateFunction create = reinterpret_cast<CreateFunction>(dlsym(RTLD_NEXT, "pthread_create"));
    if (holdsLeft <= 0) return create(thread, attributes, entry, argument);
    --holdsLeft;
    auto end = std::make_shared<End>();
    auto* start = new HeldStart{entry, argument, end};
    const int result = create(thread, attributes, &runThenTellTheEnd, start);
    if (result != 0) {
        // No thread exists to free the start or signal its end, so waiting would hang.
        delete start;
        return result;
    }
    std::unique_lock<std::mutex> lock(end->mutex);
    end->signal.wait(lock, [&end] { return end->reached; });
    return result;
}
