/*
 * The m_connected flag guards both datagram calls, so a socket built without a peer cannot send or
 * receive until Connect has run.
 */
#include "Framework/NetworkFramework/SocketConn/UDPConnectedSocket.h"

#include "Framework/NetworkFramework/SocketConn/SocketException.h"

UDPConnectedSocket::UDPConnectedSocket(bool ipv6) : SocketBase(ipv6, SOCKET_DATAGRAM) {}

UDPConnectedSocket::UDPConnectedSocket(const IPAddress& address, int port, bool ipv6)
    : SocketBase(ipv6, SOCKET_DATAGRAM) {
    Connect(address, port);
}

void UDPConnectedSocket::Connect(const IPAddress& address, int port) {
    // This comes first because connecting a datagram socket that is still unbound makes the system
    // choose its local address and port, which GetSockName then reads.
    SocketBase::Connect(address, port);
    m_remote = address;
    m_remotePort = port;
    GetSockName(m_local, m_localPort);
    // Set last: an exception from either call above leaves the flag as it was.
    m_connected = true;
}

int UDPConnectedSocket::SendDatagram(const void* data, int length, int flags) {
    if (!m_connected) throw SocketException(SocketException::errNotConnected);
    return Send(data, length, flags);
}

int UDPConnectedSocket::ReceiveDatagram(void* buffer, int size, int flags) {
    if (!m_connected) throw SocketException(SocketException::errNotConnected);
    return Recv(buffer, size, flags);
}
