// A loopback TCP server for the native transport's tests, written on plain POSIX sockets (not the socket
// classes under test). It takes one connection at a time, sends whatever bytes a test gives it, and collects
// what arrives; the readers of packages below split those bytes by the package framing (16-bit
// little-endian total length, zero word, 32-bit count, then the commands). Every wait gives up after 10 s.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "Tests/Framework/NetworkFramework/SocketConn/WireBytes.h"

class PackageServer {
public:
    explicit PackageServer(int backlog = 8) {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = loopbackAddress(0);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listen, backlog);
        socklen_t length = sizeof address;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~PackageServer() {
        closeClient();
        ::close(m_listen);
    }
    PackageServer(const PackageServer&) = delete;
    PackageServer& operator=(const PackageServer&) = delete;

    int port() const { return m_port; }

    // Takes the next connection (closing the one held); false when none came.
    bool accept() {
        pollfd entry{m_listen, POLLIN, 0};
        if (::poll(&entry, 1, kWaitMs) != 1) return false;
        closeClient();
        m_client = ::accept(m_listen, nullptr, nullptr);
        m_received.clear();
        m_closed = false;
        return m_client >= 0;
    }

    void send(const Bytes& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = ::send(m_client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    // Sends the bytes in pieces of `piece` bytes, pausing between them, so the peer reads them in parts.
    void sendInPieces(const Bytes& bytes, size_t piece) {
        for (size_t at = 0; at < bytes.size(); at += piece) {
            send(Bytes(bytes.begin() + static_cast<long>(at),
                       bytes.begin() + static_cast<long>(std::min(at + piece, bytes.size()))));
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }

    // Reads until at least `count` bytes have arrived; false when the peer closed or nothing came in time.
    bool receive(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (m_received.size() < count) {
            if (m_closed || std::chrono::steady_clock::now() > deadline) return false;
            readOnce(50);
        }
        return true;
    }

    // Reads until the peer has closed the connection; false when it is still open after 10 s.
    bool waitClosed() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
        while (!m_closed && std::chrono::steady_clock::now() < deadline)
            readOnce(50);
        return m_closed;
    }

    // Reads what arrives within `timeoutMs`, if anything.
    void receiveAvailable(int timeoutMs = 50) {
        if (!m_closed) readOnce(timeoutMs);
    }

    const Bytes& received() const { return m_received; }
    // Whether a read has seen the peer close the connection.
    bool closed() const { return m_closed; }

    void closeClient() {
        if (m_client >= 0) ::close(m_client);
        m_client = -1;
    }

    static sockaddr_in loopbackAddress(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        return address;
    }

private:
    static constexpr int kWaitMs = 10000;

    void readOnce(int timeoutMs) {
        pollfd entry{m_client, POLLIN, 0};
        if (::poll(&entry, 1, timeoutMs) != 1) return;
        unsigned char buffer[4096];
        ssize_t n = ::recv(m_client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            m_closed = true;
            return;
        }
        m_received.insert(m_received.end(), buffer, buffer + n);
    }

    int m_listen = -1;
    int m_client = -1;
    int m_port = 0;
    bool m_closed = false;
    Bytes m_received;
};

// Walks the whole packages in `bytes` from `at` on, handing `take` each counted command's offset; gives the
// offset of the first package not yet whole, or npos when a package does not hold its counted commands.
template <typename Take> size_t walkCommands(const Bytes& bytes, size_t at, Take take) {
    auto load = [&bytes](size_t from, int width) {
        uint32_t value = 0;
        for (int i = 0; i < width; ++i)
            value |= static_cast<uint32_t>(bytes[from + static_cast<size_t>(i)]) << (8 * i);
        return value;
    };
    while (at + 8 <= bytes.size()) {
        const size_t total = load(at, 2);
        const uint32_t count = load(at + 4, 4);
        if (total < 8 || at + total > bytes.size()) break;
        size_t command = at + 8;
        for (uint32_t i = 0; i < count; ++i) {
            if (command + 24 > at + total) return std::string::npos;
            const uint32_t bodyLength = load(command + 20, 4);
            take(static_cast<uint16_t>(load(command, 2)), static_cast<uint16_t>(load(command + 2, 2)), bodyLength,
                 bodyLength >= 4 && command + 28 <= at + total ? static_cast<int32_t>(load(command + 24, 4)) : 0);
            command += 24 + bodyLength;
        }
        at += total;
    }
    return at;
}

// The commands of the whole packages in `bytes`, as "group/action", in order; a package that does not hold
// its counted commands ends the walk with "bad".
inline std::vector<std::string> commandsOf(const Bytes& bytes) {
    std::vector<std::string> commands;
    const size_t end = walkCommands(bytes, 0, [&commands](uint16_t group, uint16_t action, uint32_t, int32_t) {
        commands.push_back(std::to_string(group) + "/" + std::to_string(action));
    });
    if (end == std::string::npos) commands.push_back("bad");
    return commands;
}

// The numbers (the first 32-bit field of the body) of the commands of the whole packages in `bytes` from `at`
// on that have a body of 4 bytes, appended to `numbers`; gives where the walk stopped, as walkCommands does.
inline size_t appendNumbers(const Bytes& bytes, size_t at, std::vector<int32_t>& numbers) {
    return walkCommands(bytes, at, [&numbers](uint16_t, uint16_t, uint32_t bodyLength, int32_t first) {
        if (bodyLength == 4) numbers.push_back(first);
    });
}

// A package of the given commands' wire bytes, its header counting them.
inline Bytes packageOf(const std::vector<Bytes>& commands) {
    Bytes body;
    for (const Bytes& command : commands)
        body = body + command;
    return packageHeader(static_cast<uint16_t>(8 + body.size()), static_cast<uint32_t>(commands.size())) + body;
}

// A command with no body.
inline Bytes bareCommand(uint16_t group, uint16_t action) {
    return commandHeader(group, action, 0, 0);
}
