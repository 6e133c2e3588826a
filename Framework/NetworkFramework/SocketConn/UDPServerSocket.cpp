/*
 * Each constructor binds first and then reads the socket's name back, because port 0 becomes a
 * real number only at the bind.
 */
#include "Framework/NetworkFramework/SocketConn/UDPServerSocket.h"

#include <sys/socket.h>

UDPServerSocket::UDPServerSocket(const IPAddress& address, int port)
    : UDPSocket(address.GetAddressFamily() == AF_INET6) {
    Bind(address, port);
    GetSockName(m_local, m_localPort);
}

UDPServerSocket::UDPServerSocket(int port, bool ipv6) : UDPSocket(ipv6) {
    Bind(port);
    GetSockName(m_local, m_localPort);
}
