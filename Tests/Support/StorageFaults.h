// Storage faults played with the system's file-size limit, and starts that end half-way in a child process.
//
// While a FileSizeLimit lives, no write of this process makes a regular file longer than its bytes (the soft limit of
// RLIMIT_FSIZE; the hard one stays): the write past it is refused (EFBIG) as by a full storage, or ends the process
// with SIGXFSZ in the middle of the write, as a power cut would. A NoWriteStorage refuses every write into a file
// (the limit at 0); unlike FullStorage it holds for every write, the records' and the archives' too. Both put the
// limit and the signal's handling back at the end.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <functional>

namespace testing_support {

class FileSizeLimit {
public:
    enum class Past {
        Refused, // the write fails; SIGXFSZ is ignored (a process that handles it already, as a JVM does, keeps its
                 // handler, which ignores it too)
        Ends,    // SIGXFSZ at its default ends the process: for a child process only
    };
    FileSizeLimit(rlim_t bytes, Past past);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_savedLimit;
    struct sigaction m_savedAction;
    bool m_actionChanged = false;
};

class NoWriteStorage : public FileSizeLimit {
public:
    NoWriteStorage() : FileSizeLimit(0, Past::Refused) {}
};

// Runs `work` in a forked child process, which then ends with its result as exit status at once (no exit handlers,
// no leak check), unless it was ended before. What the child touches it must need nothing of the parent's other
// threads. Returns the child's exit status, 128 + the signal that ended it, or -1 when it could not be run; `pid`,
// when given, gets the child's process id (reaped by then).
int runInChild(const std::function<int()>& work, pid_t* pid = nullptr);

} // namespace testing_support
