/*
 * Runs the development server as a child process, learns its ports from its standard output and
 * reads received commands back from its log. The constructor blocks until the ports line arrives,
 * the process ends or the wait runs out; only three nonzero ports make `m_ready` true.
 */
#include "Tests/Support/DevServerProcess.h"
#include "TestPaths.h"

#include <signal.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <thread>

#include "BuildSecrets.h"

namespace testing_support {

namespace {

int portOf(const std::string& line, const char* key) {
    std::smatch m;
    // Matches a quoted key, a colon, one space and digits: `"http": 8080` gives 8080. A missing
    // key gives 0, which the constructor takes as not ready.
    if (std::regex_search(line, m, std::regex(std::string("\"") + key + "\": (\\d+)"))) return std::stoi(m[1]);
    return 0;
}

} // namespace

DevServerProcess::DevServerProcess(const std::string& dir, const std::string& name,
                                   const std::vector<std::string>& options) {
    std::vector<std::string> argv = {GAME_TEST_PYTHON, std::string(GAME_TEST_SOURCE_DIR) + "/Tools/devserver/devserver.py"};
    argv.insert(argv.end(), options.begin(), options.end());
    m_process = std::make_unique<ChildProcess>(
        argv, dir + name + ".ports", dir + name + ".log",
        std::vector<std::string>{std::string("DEVSERVER_RC4_KEY=") + GAME_SECRET_RC4_KEY, "PYTHONDONTWRITEBYTECODE=1"});
    // 3000 rounds of 10 ms make a wait of at least 30 seconds, cut short when the process ends.
    for (int i = 0; i < 3000 && m_process->running(); ++i) {
        const std::string out = m_process->readStdout();
        // Waits for the line end, so that a half-written line is not parsed into a shortened port.
        if (out.find('\n') != std::string::npos) {
            m_ports = DevServerPorts{portOf(out, "http"), portOf(out, "login"), portOf(out, "gateway")};
            m_ready = m_ports.http && m_ports.login && m_ports.gateway;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Lets a server started later take the ports of an earlier one, so clients keep their addresses.
std::vector<std::string> DevServerProcess::samePorts(const DevServerPorts& ports) {
    return {"--http-port", std::to_string(ports.http), "--login-port", std::to_string(ports.login), "--gateway-port",
            std::to_string(ports.gateway)};
}

std::vector<std::string> DevServerProcess::received() const {
    std::vector<std::string> out;
    std::istringstream lines(log());
    const std::regex recv(" recv (\\d+/\\d+) (.*)$");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // Keeps the command and the text after it: a log line ending in " recv 4104/2 abc" gives
        // "4104/2 abc". Other lines are skipped.
        if (std::regex_search(line, m, recv)) out.push_back(m[1].str() + " " + m[2].str());
    }
    return out;
}

void DevServerProcess::kill() {
    // SIGKILL cannot be handled, so the server gets no chance to finish its work, unlike with the
    // SIGTERM in `stop`.
    m_process->signal(SIGKILL);
    m_process->wait(30);
}

int DevServerProcess::stop() {
    m_process->signal(SIGTERM);
    // Passes on the result of the wait, so a test can check how the server ended.
    return m_process->wait(30);
}

} // namespace testing_support
