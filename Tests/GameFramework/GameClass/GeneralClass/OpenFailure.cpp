/*
 * Replaces open() for the whole test program and makes it fail for one armed path, with the chosen
 * errno. An OpenFailure arms the path and the error in its constructor and disarms them in its
 * destructor; the hook reads this static state on each call and counts the refusals.
 */
#include "Tests/GameFramework/GameClass/GeneralClass/OpenFailure.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

namespace {

// The refused path, written only while no refusal is armed.
char refusedPath[4096];
std::atomic<int> refusedError{0};
std::atomic<int> refusedCount{0};

using OpenFunction = int (*)(const char*, int, ...);

} // namespace

extern "C" int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    const int error = refusedError.load();
    if (error != 0 && std::strcmp(path, refusedPath) == 0) {
        refusedCount.fetch_add(1);
        errno = error;
        return -1;
    }
    // RTLD_NEXT looks up the definition after this one; calling open by name here would recurse
    // without end.
    static const OpenFunction real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open"));
    return real(path, flags, mode);
}

OpenFailure::OpenFailure(const std::string& path, int error) {
    std::strncpy(refusedPath, path.c_str(), sizeof refusedPath - 1);
    refusedCount = 0;
    // The error is stored last because a non-zero value is what makes the hook compare paths, so
    // the path and the zeroed count must be ready by then.
    refusedError = error;
}

OpenFailure::~OpenFailure() {
    refusedError = 0;
}

int OpenFailure::refused() const {
    return refusedCount.load();
}
