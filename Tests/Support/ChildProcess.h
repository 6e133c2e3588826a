// A program started by a test: its standard output and error go to files, and the test can wait for it (with
// a limit), signal it, or read what it wrote. The destructor kills a program still running and reaps it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class ChildProcess {
public:
    // Starts `argv[0]` (a path) with the arguments and the extra environment entries ("NAME=value") on top of
    // the test's own. Output goes to the two files (created or truncated). running() is false when it could not
    // be started.
    ChildProcess(const std::vector<std::string>& argv, const std::string& stdoutPath, const std::string& stderrPath,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running();
    pid_t pid() const { return m_pid; }
    // Waits at most `seconds` for the program to end; its exit status, 128 + the signal that ended it, or -1
    // when it is still running.
    int wait(double seconds);
    void signal(int signalNumber);
    const std::string& stdoutPath() const { return m_stdout; }
    const std::string& stderrPath() const { return m_stderr; }
    std::string readStdout() const;
    std::string readStderr() const;

private:
    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_stdout;
    std::string m_stderr;
};

} // namespace testing_support
