// The development game server (Tools/devserver) run by a test as its own process on loopback ports, with the
// build's password cipher key in its environment. It is ready when its ports line has been read; its log
// (every command received, every answer sent) stays readable after it stopped. Its paths come from
// the generated TestPaths.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Tests/Support/ChildProcess.h"

namespace testing_support {

struct DevServerPorts {
    int http = 0;
    int login = 0;
    int gateway = 0;
};

class DevServerProcess {
public:
    // Starts the server with the options (free ports unless they name some) and waits for its ports line;
    // ready() is false when none came within 30 s. Output files go into `dir` under `name`.
    DevServerProcess(const std::string& dir, const std::string& name, const std::vector<std::string>& options = {});
    // The options that put a server on the ports of an earlier one.
    static std::vector<std::string> samePorts(const DevServerPorts& ports);

    bool ready() const { return m_ready; }
    const DevServerPorts& ports() const { return m_ports; }
    // Its log so far.
    std::string log() const { return m_process->readStderr(); }
    // The "recv" lines of its log, as "<group>/<action> <summary>", in order.
    std::vector<std::string> received() const;
    // Ends it as a crash would (SIGKILL), or as an operator would (SIGTERM); both wait for the end.
    void kill();
    int stop();

private:
    std::unique_ptr<ChildProcess> m_process;
    DevServerPorts m_ports;
    bool m_ready = false;
};

} // namespace testing_support
