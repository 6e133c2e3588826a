// The desktop host (Shell/java's DesktopHost, a Java process loading the library) run by an end-to-end test on the
// development assets, with the server list at a development game server's web port, playing a script and printing
// the running scene's tree at its end.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct DesktopHostRun {
    int status = -1;  // the host's exit status (-1 while it did not end in time)
    std::string tree; // its standard output: the tree dump
    std::string log;  // its standard error

    // The last `bytes` of the log, for a failure message.
    std::string logTail(std::size_t bytes = 6000) const {
        return log.substr(log.size() > bytes ? log.size() - bytes : 0);
    }
    // "" when the host exited 0 with no sanitizer report in its log; else the report, or the exit status and the
    // log's end.
    std::string failure() const;
};

// Builds the development asset tree into `dir`/assets (false with `error` set when it cannot), then runs the host
// with `dir`/writable as its writable directory, `dir`/keystore/keystore.p12 as its key store, the script and the
// extra arguments, for at most `seconds`, with the extra environment entries ("NAME=value") besides the
// sanitizers' own.
bool runDesktopHost(const std::string& dir, int httpPort, const std::string& script,
                    const std::vector<std::string>& extra, DesktopHostRun& run, std::string* error,
                    double seconds = 240, const std::vector<std::string>& environment = {});

} // namespace testing_support
