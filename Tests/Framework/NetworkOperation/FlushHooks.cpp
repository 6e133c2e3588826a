#include "Tests/Framework/NetworkOperation/FlushHooks.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <utility>

namespace {

using Identity = std::pair<dev_t, ino_t>;

struct WatchState {
    bool watching = false;
    std::string recordName;
    std::vector<std::string> paths;
    std::set<Identity> flushed;
    // Directories changed since they were last flushed.
    std::set<Identity> changed;
    bool recordRenamed = false;
    std::vector<std::string> unflushed;
};

// The destination's last component of the rename that ends the process ("" for none).
std::string& killingRename() {
    static std::string* name = new std::string();
    return *name;
}

std::mutex& watchMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}
WatchState& state() {
    static WatchState* watch = new WatchState();
    return *watch;
}

bool identityOf(const std::string& path, Identity& identity, bool& directory) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return false;
    identity = {info.st_dev, info.st_ino};
    directory = S_ISDIR(info.st_mode);
    return true;
}

std::string directoryOf(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string lastComponent(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// With the watch's lock held.
void noteChanged(const std::string& path) {
    Identity identity;
    bool directory = false;
    if (identityOf(directoryOf(path), identity, directory)) state().changed.insert(identity);
}

void noteFlushed(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return;
    std::lock_guard<std::mutex> lock(watchMutex());
    if (!state().watching) return;
    const Identity identity{info.st_dev, info.st_ino};
    state().flushed.insert(identity);
    state().changed.erase(identity);
}

void checkAtRecord() {
    WatchState& watch = state();
    watch.recordRenamed = true;
    for (const std::string& path : watch.paths) {
        Identity identity;
        bool directory = false;
        const bool there = identityOf(path, identity, directory);
        if (!there || !watch.flushed.count(identity) || (directory && watch.changed.count(identity)))
            watch.unflushed.push_back(path);
    }
}

template <typename Function> Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using FlushFunction = int (*)(int);
using RenameFunction = int (*)(const char*, const char*);
using MkdirFunction = int (*)(const char*, mode_t);

} // namespace

FlushWatch::FlushWatch(const std::string& recordName, const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(watchMutex());
    state() = WatchState();
    state().watching = true;
    state().recordName = recordName;
    state().paths = paths;
}

FlushWatch::~FlushWatch() {
    std::lock_guard<std::mutex> lock(watchMutex());
    state() = WatchState();
}

bool FlushWatch::recordRenamed() const {
    std::lock_guard<std::mutex> lock(watchMutex());
    return state().recordRenamed;
}

std::vector<std::string> FlushWatch::unflushedAtRecord() const {
    std::lock_guard<std::mutex> lock(watchMutex());
    return state().unflushed;
}

extern "C" int fsync(int fd) {
    static const FlushFunction flush = real<FlushFunction>("fsync");
    const int result = flush(fd);
    if (result == 0) noteFlushed(fd);
    return result;
}

extern "C" int fdatasync(int fd) {
    static const FlushFunction flush = real<FlushFunction>("fdatasync");
    const int result = flush(fd);
    if (result == 0) noteFlushed(fd);
    return result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const RenameFunction move = real<RenameFunction>("rename");
    {
        std::lock_guard<std::mutex> lock(watchMutex());
        WatchState& watch = state();
        if (watch.watching) {
            if (!watch.recordRenamed && lastComponent(to) == watch.recordName) checkAtRecord();
            noteChanged(to);
        }
    }
    const int result = move(from, to);
    if (result == 0) {
        std::lock_guard<std::mutex> lock(watchMutex());
        if (!killingRename().empty() && lastComponent(to) == killingRename()) ::raise(SIGKILL);
    }
    return result;
}

void killAfterRenameTo(const std::string& name) {
    std::lock_guard<std::mutex> lock(watchMutex());
    killingRename() = name;
}

extern "C" int mkdir(const char* path, mode_t mode) {
    static const MkdirFunction make = real<MkdirFunction>("mkdir");
    const int result = make(path, mode);
    if (result == 0) {
        std::lock_guard<std::mutex> lock(watchMutex());
        WatchState& watch = state();
        std::string made = path;
        while (made.size() > 1 && made.back() == '/')
            made.pop_back();
        for (const std::string& watched : watch.paths)
            if (watch.watching && watched == made) noteChanged(made);
    }
    return result;
}
