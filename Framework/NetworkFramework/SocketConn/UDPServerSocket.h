// A datagram socket bound to an address and port, or to the wildcard address of its family; port 0 takes
// a free port, which LocalPortNumber tells.
#pragma once

#include "Framework/NetworkFramework/SocketConn/IPAddress.h"
#include "Framework/NetworkFramework/SocketConn/UDPSocket.h"

class UDPServerSocket : public UDPSocket {
public:
    UDPServerSocket(const IPAddress& address, int port);
    UDPServerSocket(int port, bool ipv6);

    IPAddress& LocalIPAddress() { return m_local; }
    int LocalPortNumber() const { return m_localPort; }

private:
    IPAddress m_local;
    int m_localPort = 0;
};
