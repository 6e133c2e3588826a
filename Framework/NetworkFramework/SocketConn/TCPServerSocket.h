// A listening stream socket: bound (with SO_REUSEADDR) to an address and port, or to the wildcard address
// of its family, and listening with the given backlog. Port 0 takes a free port; LocalPortNumber tells it.
#pragma once

#include "Framework/NetworkFramework/SocketConn/TCPSocket.h"

class TCPServerSocket : public TCPSocket {
public:
    TCPServerSocket(const IPAddress& address, int port, int backlog);
    TCPServerSocket(int port, int backlog, bool ipv6);

    // The next connection, connected; the caller owns it.
    TCPSocket* AcceptClient();

private:
    void ReuseAddress();
};
