// A datagram socket tied to one peer. DisConnect only forgets the peer (no system call); sending or
// receiving while not connected throws code 28.
#pragma once

#include "Framework/NetworkFramework/SocketConn/IPAddress.h"
#include "Framework/NetworkFramework/SocketConn/SocketBase.h"

class UDPConnectedSocket : protected SocketBase {
public:
    explicit UDPConnectedSocket(bool ipv6 = false);
    UDPConnectedSocket(const IPAddress& address, int port, bool ipv6);

    // Ties the socket to the peer and reads back its own address and port.
    void Connect(const IPAddress& address, int port);
    void DisConnect() { m_connected = false; }
    bool GetIsConnected() const { return m_connected; }

    int SendDatagram(const void* data, int length, int flags = 0);
    int ReceiveDatagram(void* buffer, int size, int flags = 0);

    IPAddress& LocalIPAddress() { return m_local; }
    int LocalPortNumber() const { return m_localPort; }
    IPAddress& RemoteIPAddress() { return m_remote; }
    int RemotePortNumber() const { return m_remotePort; }

    using SocketBase::FCntl;
    using SocketBase::GetSockOpt;
    using SocketBase::SetSockOpt;

private:
    bool m_connected = false;
    IPAddress m_local;
    IPAddress m_remote;
    int m_localPort = 0;
    int m_remotePort = 0;
};
