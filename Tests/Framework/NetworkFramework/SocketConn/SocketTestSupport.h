// Helpers of the socket tests, which talk to loopback only.
#pragma once

#include <functional>

#include "Framework/NetworkFramework/SocketConn/IPAddress.h"
#include "Framework/NetworkFramework/SocketConn/SocketException.h"
#include "Framework/NetworkFramework/SocketConn/TCPServerSocket.h"

// The code of the SocketException the call throws, or -1 when it throws none.
inline int socketErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const SocketException& e) {
        return e.Code();
    }
    return -1;
}

inline IPAddress loopback() {
    IPAddress address;
    address.SetHostName("127.0.0.1", false);
    return address;
}

// A loopback port with nothing listening on it: one that was free a moment ago.
inline int closedLoopbackPort() {
    TCPServerSocket server(loopback(), 0, 1);
    return server.LocalPortNumber();
}
