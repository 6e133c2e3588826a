/*
 * Prepares a listening socket in a fixed order (address reuse, bind, local address, listen) and
 * wraps accepted descriptors as connected sockets.
 */
#include "Framework/NetworkFramework/SocketConn/TCPServerSocket.h"

#include <sys/socket.h>

#include <memory>

TCPServerSocket::TCPServerSocket(const IPAddress& address, int port, int backlog)
    : TCPSocket(address.GetAddressFamily() == AF_INET6) {
    ReuseAddress();
    Bind(address, port);
    // Read after the bind, when a requested port 0 has become a real one.
    SetLocal();
    Listen(backlog);
}

TCPServerSocket::TCPServerSocket(int port, int backlog, bool ipv6) : TCPSocket(ipv6) {
    ReuseAddress();
    Bind(port);
    SetLocal();
    Listen(backlog);
}

void TCPServerSocket::ReuseAddress() {
    int on = 1;
    SetSockOpt(SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

TCPSocket* TCPServerSocket::AcceptClient() {
    IPAddress peer;
    int port = 0;
    int descriptor = protAccept(peer, port);
    // Owned here so that a throw from SetConnected does not leak the object.
    std::unique_ptr<TCPSocket> client(new TCPSocket(descriptor));
    client->SetConnected();
    return client.release();
}
