#include "Tests/Support/StoreBlockers.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

// The child's exit status when it found a reader on the FIFO.
constexpr int kFoundReader = 3;

// Ends the child: its status when it had ended already, else -1 (it is killed and reaped).
int endChild(pid_t& pid) {
    if (pid <= 0) return -1;
    int status = 0;
    int result = -1;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
        result = status;
    } else {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pid = -1;
    return result;
}

} // namespace

StoreLockHolder::StoreLockHolder(const std::string& lockFile, unsigned boundSeconds) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(ready[0]);
        const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        const char held = fd >= 0 && ::fcntl(fd, F_SETLK, &whole) == 0 ? 'y' : 'n';
        // The default action of the alarm ends the holder, and its lock with it.
        ::alarm(boundSeconds);
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char held = 'n';
    m_held = m_pid > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
    ::close(ready[0]);
}

bool StoreLockHolder::outlivedItsBound() {
    const int status = endChild(m_pid);
    if (status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) m_expired = true;
    return m_expired;
}

void StoreLockHolder::release() {
    outlivedItsBound();
}

FifoUnblocker::FifoUnblocker(const std::string& path, unsigned boundSeconds) {
    m_pid = ::fork();
    if (m_pid == 0) {
        ::sleep(boundSeconds);
        // Without a reader the open fails at once (ENXIO).
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) ::_exit(0);
        ::close(fd);
        ::_exit(kFoundReader);
    }
}

bool FifoUnblocker::unblocked() {
    const int status = endChild(m_pid);
    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == kFoundReader) m_unblocked = true;
    return m_unblocked;
}

void FifoUnblocker::stop() {
    unblocked();
}

} // namespace testing_support
