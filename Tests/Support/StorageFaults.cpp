/*
 * Lowers the process's file-size limit for a scope, and runs work in a forked child whose end is
 * told as one number.
 */
#include "Tests/Support/StorageFaults.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace testing_support {

FileSizeLimit::FileSizeLimit(rlim_t bytes, Past past) {
    ::getrlimit(RLIMIT_FSIZE, &m_savedLimit);
    ::sigaction(SIGXFSZ, nullptr, &m_savedAction);
    struct sigaction action = {};
    sigemptyset(&action.sa_mask);
    if (past == Past::Ends) {
        action.sa_handler = SIG_DFL;
        m_actionChanged = true;
    } else if (m_savedAction.sa_handler == SIG_DFL) {
        // A handler already installed stays, and m_actionChanged stays false, so the destructor
        // leaves it alone too.
        action.sa_handler = SIG_IGN;
        m_actionChanged = true;
    }
    if (m_actionChanged) ::sigaction(SIGXFSZ, &action, nullptr);
    struct rlimit limit = m_savedLimit;
    // With the hard limit untouched, the destructor may raise the soft one again without
    // privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_savedLimit);
    if (m_actionChanged) ::sigaction(SIGXFSZ, &m_savedAction, nullptr);
}

int runInChild(const std::function<int()>& work, pid_t* pid) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    if (pid) *pid = child;
    if (child < 0) return -1;
    int status = 0;
    pid_t done;
    while ((done = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (done != child) return -1;
    // An exit status of 3 gives 3; an end by SIGKILL (9) gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace testing_support
