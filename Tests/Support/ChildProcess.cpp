/*
 * Starts a program with posix_spawn and follows it by polling waitpid. The constructor builds the
 * argument and environment arrays, and a failed start leaves m_pid at -1. running(), signal() and
 * the destructor go through wait(), which reaps the child once and keeps the result in m_status,
 * so later calls do not ask about a pid that is already gone. Output goes to files rather than
 * pipes, so a program that writes much does not block on an unread pipe.
 */
#include "Tests/Support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "Tests/Support/TempDir.h"

extern char** environ;

namespace testing_support {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& stdoutPath,
                           const std::string& stderrPath, const std::vector<std::string>& environment)
    : m_stdout(stdoutPath), m_stderr(stderrPath) {
    if (argv.empty()) return;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        // The names are compared up to and including the '=', so an extra "PATHEXT=1" does not
        // replace "PATH=/bin": "PATH=" and "PATHEXT=" differ.
        for (const std::string& extra : environment)
            if (entry.compare(0, entry.find('=') + 1, extra, 0, extra.find('=') + 1) == 0) replaced = true;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn finds the end of each array by its null pointer. The other pointers reach into
    // the strings of argv and env, which must stay unchanged until the spawn.
    args.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The test's own blocked or ignored signals are not the program's.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // args[0] is used as a path, with no search through PATH. The pid is unspecified after a
    // failure, hence the explicit -1.
    if (posix_spawn(&m_pid, args[0], &files, &attributes, args.data(), envp.data()) != 0) m_pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
}

ChildProcess::~ChildProcess() {
    // running() also reaps a program that has just ended, so the kill goes only to a pid still
    // held.
    if (running()) {
        ::kill(m_pid, SIGKILL);
        wait(10);
    }
}

bool ChildProcess::running() {
    return m_pid > 0 && wait(0) == -1;
}

int ChildProcess::wait(double seconds) {
    if (m_pid <= 0) return m_status;
    if (m_status != -1) return m_status;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        int status = 0;
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            // An exit with 3 gives 3; an end by SIGKILL (9) gives 128 + 9 = 137.
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return m_status;
        }
        // The deadline is checked after waitpid, so wait(0) still polls once and returns without
        // sleeping.
        if (done < 0 || std::chrono::steady_clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void ChildProcess::signal(int signalNumber) {
    if (running()) ::kill(m_pid, signalNumber);
}

std::string ChildProcess::readStdout() const {
    return TempDir::read(m_stdout);
}

std::string ChildProcess::readStderr() const {
    return TempDir::read(m_stderr);
}

} // namespace testing_support
