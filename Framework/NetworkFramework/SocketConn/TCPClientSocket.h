// A stream socket connected at construction to an address and port.
#pragma once

#include "Framework/NetworkFramework/SocketConn/TCPSocket.h"

class TCPClientSocket : public TCPSocket {
public:
    TCPClientSocket(const IPAddress& address, int port);
};
