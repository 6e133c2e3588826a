// A datagram socket: datagrams to and from any address. Only the datagram calls and the option and
// control calls of its SocketBase are offered.
#pragma once

#include "Framework/NetworkFramework/SocketConn/SocketBase.h"

class UDPSocket : protected SocketBase {
public:
    explicit UDPSocket(bool ipv6 = false);

    int SendDatagram(const void* data, int length, const IPAddress& address, int port, int flags = 0);
    // Bytes received, with the sender's address and port.
    int ReceiveDatagram(void* buffer, int size, IPAddress& address, int& port, int flags = 0);

    using SocketBase::FCntl;
    using SocketBase::GetSockOpt;
    using SocketBase::SetSockOpt;
};
