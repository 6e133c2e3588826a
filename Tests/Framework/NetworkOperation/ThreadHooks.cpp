#include "Tests/Framework/NetworkOperation/ThreadCreateFailure.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cerrno>

namespace {

thread_local int failuresLeft = 0;

using CreateFunction = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

} // namespace

void failNextThreadCreations(int count) {
    failuresLeft = count;
}

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*entry)(void*),
                              void* argument) noexcept {
    static const CreateFunction real = reinterpret_cast<CreateFunction>(dlsym(RTLD_NEXT, "pthread_create"));
    if (failuresLeft > 0) {
        --failuresLeft;
        return EAGAIN;
    }
    return real(thread, attributes, entry, argument);
}
