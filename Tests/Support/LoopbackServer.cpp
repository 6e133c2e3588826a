/*
 * Wraps a listening socket and at most one accepted connection for blocking, byte-level exchanges.
 * The constructor listens at once, so a client can connect before accept is called and waits in
 * the backlog. Both descriptors use -1 for none, which the calls on the client check before
 * touching it.
 */
#include "Tests/Support/LoopbackServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace testing_support {

LoopbackServer::LoopbackServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port is left at zero, so the system picks a free one; getsockname then reads it back.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listen, 8) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        ADD_FAILURE() << "no loopback listener";
    m_port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    closeClient();
    if (m_listen >= 0) ::close(m_listen);
}

bool LoopbackServer::accept() {
    closeClient();
    m_client = ::accept(m_listen, nullptr, nullptr);
    if (m_client < 0) return false;
    // Bounds each recv on this connection, not the wait in accept.
    timeval limit{20, 0};
    ::setsockopt(m_client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return true;
}

bool LoopbackServer::send(const std::vector<unsigned char>& bytes) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the process.
    return m_client >= 0 &&
           ::send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::vector<unsigned char> LoopbackServer::receive(std::size_t n) {
    std::vector<unsigned char> out(n);
    std::size_t done = 0;
    while (m_client >= 0 && done < n) {
        // TCP may deliver the bytes in pieces, so reading goes on until n have come. Zero means
        // the peer closed; a negative result is an error or the time limit.
        const ssize_t got = ::recv(m_client, out.data() + done, n - done, 0);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    out.resize(done);
    return out;
}

void LoopbackServer::closeClient() {
    if (m_client >= 0) ::close(m_client);
    // Resetting it makes a second call do nothing, rather than close a descriptor number that may
    // have been reused.
    m_client = -1;
}

} // namespace testing_support
