// The system socket address of an IPAddress and a port: one buffer, zeroed at construction, read as an
// IPv4 or IPv6 address by its family field.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

class IPAddress;

class SocketAddress {
public:
    SocketAddress();

    // The any-address of IPv6 or IPv4.
    void SetIPAddressWildCard(bool ipv6);
    void SetIPAddress(const IPAddress& address);
    // In host order; stored in network order.
    void SetPortNumber(int port);
    void GetIPAddress(IPAddress& address) const;
    void GetPortNumber(int& port) const;
    // The size of the system address of the current family.
    socklen_t SizeOf() const;
    // The whole buffer, for calls that fill it in.
    static socklen_t Capacity() { return sizeof(Storage); }

    operator sockaddr*() { return &m_address.generic; }

private:
    union Storage {
        sockaddr generic;
        sockaddr_in v4;
        sockaddr_in6 v6;
    };
    Storage m_address;
};
