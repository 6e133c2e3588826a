// An IPv4 or IPv6 address with its host name and text form, both worked out when first asked for. Host
// names are resolved with the system's classic resolver, which is not reentrant: every resolver call of
// every address goes through the class-wide lock mutexKernelLock. Failures throw SocketException.
#pragma once

#include <netinet/in.h>

#include <string>

#include "Framework/NetworkFramework/SocketConn/MutualExclusion.h"

class IPAddress {
public:
    // 127.0.0.1, named "localhost".
    IPAddress();

    // Resolves a name (or a numeric address) for IPv6 or IPv4: code 0 for an unknown host, 1 for a host
    // without an address, 2 when the resolver asks to try again, 35 for any other resolver error.
    void SetHostName(const char* name, bool ipv6);
    // 4 bytes (IPv4) or 16 bytes (IPv6) in network order.
    void SetAddress(const void* bytes, bool ipv6);

    IPAddress& operator=(const char* name);
    IPAddress& operator=(const in_addr& address);
    IPAddress& operator=(const in6_addr& address);

    // Same family and the same address bytes.
    bool operator==(const IPAddress& other) const;
    // Resolves the text (for IPv6 when this address is IPv6) and compares.
    bool operator==(const char* name) const;
    bool operator==(const in_addr& address) const;
    bool operator==(const in6_addr& address) const;

    // To AF_INET: only an IPv4-mapped IPv6 address converts (else code 5). To AF_INET6: an IPv4 address
    // becomes its mapped form. Any other family: code 3.
    void ConvertToAddressFamily(int family);

    // The text form ("10.1.2.3", "2001:db8::1"); a mapped address without its "::ffff:" prefix.
    const char* GetUnmappedAddressString();
    const char* GetAddressString();
    // The host name; looked up from the address when needed, the text form when the lookup finds none.
    const char* GetHostName();
    int GetAddressFamily() const { return m_family; }
    const void* Get_in_addr() const { return m_address; }
    int Get_in_addr_length() const { return m_length; }

    static MutualExclusion mutexKernelLock;

private:
    bool IsMapped() const;

    int m_family;
    int m_length;
    std::string m_hostName;
    unsigned char m_address[16];
    char m_text[46];
    bool m_hostNameStale;
    bool m_textStale;
};
