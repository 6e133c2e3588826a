#include "Engine/FileUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Log.h"

namespace engine {
namespace {

bool isAbsolute(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string currentDirectory() {
    std::vector<char> buf(4096);
    if (::getcwd(buf.data(), buf.size())) return buf.data();
    return ".";
}

// Writes all of `data` to the descriptor, retrying short writes and interruptions.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The process id of a temporary name's tail "<pid>.<n>" (decimal digits only), or 0 when the tail has another form.
pid_t writerOf(const char* tail) {
    long long pid = 0;
    const char* at = tail;
    for (; *at >= '0' && *at <= '9'; ++at) {
        pid = pid * 10 + (*at - '0');
        if (pid > INT32_MAX) return 0;
    }
    if (at == tail || *at != '.') return 0;
    const char* counter = ++at;
    while (*at >= '0' && *at <= '9')
        ++at;
    if (at == counter || *at != '\0') return 0;
    return static_cast<pid_t>(pid);
}

} // namespace

// Only the temporaries of a process that no longer exists go: a live process may be writing its own, and this
// process's own are its threads' writes in progress.
void FileUtils::removeLeftTemporaries(const std::string& full) {
    const size_t slash = full.rfind('/');
    const std::string dir = full.substr(0, slash + 1);
    const std::string prefix = full.substr(slash + 1) + ".tmp.";
    DIR* entries = ::opendir(dir.c_str());
    if (!entries) return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        const pid_t writer = writerOf(entry->d_name + prefix.size());
        if (writer <= 0 || writer == self || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        if (::unlinkat(::dirfd(entries), entry->d_name, 0) == 0)
            log("FileUtils: removed \"%s%s\", left by a write that process %d did not finish", dir.c_str(),
                entry->d_name, static_cast<int>(writer));
    }
    ::closedir(entries);
}

FileUtils* FileUtils::shared() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : m_resourceRoot(asDirectory("")), m_writablePath(asDirectory("")) {}

std::string FileUtils::asDirectory(const std::string& dir) {
    if (dir.empty()) return currentDirectory() + "/";
    return dir.back() == '/' ? dir : dir + "/";
}

void FileUtils::setResourceRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resourceRoot = asDirectory(dir);
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resourceRoot;
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = asDirectory(dir);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writablePath;
}

void FileUtils::addSearchPath(const std::string& path) {
    if (path.empty()) return;
    std::string dir = asDirectory(path);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_searchPaths.begin(), m_searchPaths.end(), dir) == m_searchPaths.end()) m_searchPaths.push_back(dir);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_searchPaths.clear();
    }
    for (const std::string& p : paths)
        addSearchPath(p);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

void FileUtils::removeAllSearchPaths() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (isAbsolute(name)) return name;
    std::string root, writable;
    std::vector<std::string> searchPaths;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        root = m_resourceRoot;
        writable = m_writablePath;
        searchPaths = m_searchPaths;
    }
    if (name.empty()) return root;
    if (isRegularFile(writable + name)) return writable + name;
    for (const std::string& dir : searchPaths) {
        std::string candidate = (isAbsolute(dir) ? dir : root + dir) + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return root + name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    return isRegularFile(fullPathForFilename(path));
}

bool FileUtils::getFileData(const std::string& path, std::string& out) const {
    out.clear();
    const std::string full = fullPathForFilename(path);
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        log("FileUtils: cannot open \"%s\"", full.c_str());
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        log("FileUtils: \"%s\" is not a file", full.c_str());
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileSize) {
        ::close(fd);
        log("FileUtils: \"%s\" is larger than %zu bytes", full.c_str(), kMaxFileSize);
        return false;
    }
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            out.clear();
            log("FileUtils: cannot read \"%s\"", full.c_str());
            return false;
        }
        if (n == 0) break;
        // The file may grow while it is read; the bound holds whatever its size was at the start.
        if (out.size() + static_cast<size_t>(n) > kMaxFileSize) {
            ::close(fd);
            out.clear();
            log("FileUtils: \"%s\" is larger than %zu bytes", full.c_str(), kMaxFileSize);
            return false;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

std::string FileUtils::getFileData(const std::string& path) const {
    std::string out;
    getFileData(path, out);
    return out;
}

bool FileUtils::writeFileData(const std::string& path, const std::string& data) const {
    if (path.empty()) {
        log("FileUtils: cannot write a file without a name");
        return false;
    }
    const std::string full = isAbsolute(path) ? path : getWritablePath() + path;
    removeLeftTemporaries(full);
    static std::atomic<unsigned> counter{0};
    // A name already taken (a file left by an earlier process of the same number) moves on to the next one.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temp = full + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        log("FileUtils: cannot write \"%s\": %s", full.c_str(), std::strerror(errno));
        return false;
    }
    // A replaced file keeps its permissions.
    struct stat st;
    if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
    int err = 0;
    if (!writeAll(fd, data) || ::fsync(fd) != 0) err = errno ? errno : EIO;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(temp.c_str(), full.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(temp.c_str());
        log("FileUtils: cannot write \"%s\": %s", full.c_str(), std::strerror(err));
    }
    return err == 0;
}

} // namespace engine
