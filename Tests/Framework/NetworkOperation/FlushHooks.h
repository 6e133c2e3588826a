// Hooks on the system's file calls for the test: this test program defines fsync, fdatasync, rename and mkdir, which
// the game library's calls reach before the C library's; each forwards its call and, while a FlushWatch lives, notes
// what it did; a rename can also end the process right after it (killAfterRenameTo).
#pragma once

#include <string>
#include <vector>

// While it lives, notes every file and directory flushed (fsync, fdatasync, by the file's identity) and every
// directory whose entries change (a rename into it, one of `paths` made in it); a directory counts as flushed when it
// was flushed after its last change. At the first rename whose destination's last component is
// `recordName`, before the rename happens, it notes which of `paths` stand unflushed then (or are missing).
class FlushWatch {
public:
    FlushWatch(const std::string& recordName, const std::vector<std::string>& paths);
    ~FlushWatch();
    FlushWatch(const FlushWatch&) = delete;
    FlushWatch& operator=(const FlushWatch&) = delete;

    // Whether the record's rename came.
    bool recordRenamed() const;
    // The paths that were not on the storage at the record's rename.
    std::vector<std::string> unflushedAtRecord() const;
};

// For a process that is to end so (a child process): from now on, the first rename whose destination's last component
// is `name` ends the process with SIGKILL once it has happened, as a power cut right after that step would.
void killAfterRenameTo(const std::string& name);
