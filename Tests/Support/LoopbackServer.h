// A TCP listener on a free loopback port for tests of socket clients: it accepts one connection at a time
// and sends and receives raw bytes on it. Reads wait at most 20 s for bytes.
#pragma once

#include <cstddef>
#include <vector>

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return m_port; }
    // Waits for the next connection (closing the one before); false when none can be had.
    bool accept();
    // All of the bytes on the accepted connection; false when they could not be sent.
    bool send(const std::vector<unsigned char>& bytes);
    // Exactly n bytes, or fewer when the connection ends or nothing comes for 20 s.
    std::vector<unsigned char> receive(std::size_t n);
    void closeClient();

private:
    int m_listen = -1;
    int m_client = -1;
    int m_port = 0;
};

} // namespace testing_support
