/*
 * Opens a stream socket of the address's family, connects it, then records both endpoints.
 */
#include "Framework/NetworkFramework/SocketConn/TCPClientSocket.h"

#include <sys/socket.h>

TCPClientSocket::TCPClientSocket(const IPAddress& address, int port)
    : TCPSocket(address.GetAddressFamily() == AF_INET6) {
    Connect(address, port);
    SetLocal();
    SetConnected();
}
