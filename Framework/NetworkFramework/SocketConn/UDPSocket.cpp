/*
 * Both datagram calls go straight to SocketBase and return its result unchanged; only the argument
 * order differs, with the flags placed before the address.
 */
#include "Framework/NetworkFramework/SocketConn/UDPSocket.h"

UDPSocket::UDPSocket(bool ipv6) : SocketBase(ipv6, SOCKET_DATAGRAM) {}

int UDPSocket::SendDatagram(const void* data, int length, const IPAddress& address, int port, int flags) {
    return SendTo(data, length, flags, address, port);
}

int UDPSocket::ReceiveDatagram(void* buffer, int size, IPAddress& address, int& port, int flags) {
    return RecvFrom(buffer, size, flags, address, port);
}
