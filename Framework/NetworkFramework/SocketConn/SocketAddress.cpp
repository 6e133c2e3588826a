/*
 * Fills and reads a system socket address through a union whose family field selects the IPv4 or
 * IPv6 view. Set the address before the port, since SetPortNumber looks at the family to choose
 * the field. Calls such as accept write the family themselves, so the getters work on their
 * result.
 */
#include "Framework/NetworkFramework/SocketConn/SocketAddress.h"

#include <arpa/inet.h>

#include <cstring>

#include "Framework/NetworkFramework/SocketConn/IPAddress.h"

// Leaves the family at 0 until an address is set; the other methods rely on that field.
SocketAddress::SocketAddress() {
    std::memset(&m_address, 0, sizeof m_address);
}

void SocketAddress::SetIPAddressWildCard(bool ipv6) {
    if (ipv6) {
        m_address.v6.sin6_family = AF_INET6;
        m_address.v6.sin6_addr = in6addr_any;
    } else {
        m_address.v4.sin_family = AF_INET;
        m_address.v4.sin_addr.s_addr = htonl(INADDR_ANY);
    }
}

void SocketAddress::SetIPAddress(const IPAddress& address) {
    if (address.GetAddressFamily() == AF_INET6) {
        m_address.v6.sin6_family = AF_INET6;
        std::memcpy(&m_address.v6.sin6_addr, address.Get_in_addr(), 16);
    } else {
        m_address.v4.sin_family = AF_INET;
        std::memcpy(&m_address.v4.sin_addr, address.Get_in_addr(), 4);
    }
}

void SocketAddress::SetPortNumber(int port) {
    // Port 80 is 0x0050 and is stored as the bytes 00 50 on any host.
    uint16_t networkPort = htons(static_cast<uint16_t>(port));
    if (m_address.generic.sa_family == AF_INET6)
        m_address.v6.sin6_port = networkPort;
    else
        m_address.v4.sin_port = networkPort;
}

void SocketAddress::GetIPAddress(IPAddress& address) const {
    if (m_address.generic.sa_family == AF_INET6)
        address.SetAddress(&m_address.v6.sin6_addr, true);
    else
        address.SetAddress(&m_address.v4.sin_addr, false);
}

void SocketAddress::GetPortNumber(int& port) const {
    port = ntohs(m_address.generic.sa_family == AF_INET6 ? m_address.v6.sin6_port : m_address.v4.sin_port);
}

// Any family other than AF_INET gets the larger IPv6 size.
socklen_t SocketAddress::SizeOf() const {
    return m_address.generic.sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}
