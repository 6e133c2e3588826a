/*
 * Stores an address as a family, a length and up to 16 raw bytes, and works out the name and the
 * text from them on demand. SetHostName goes from a name to bytes, while SetAddress takes the
 * bytes directly; each marks the derived forms that no longer match as stale, and the getters
 * rebuild those. The resolver answers in storage that later calls overwrite, so results are copied
 * out before the resolver lock is released. The object's own fields have no lock.
 */
#include "Framework/NetworkFramework/SocketConn/IPAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>

#include "Framework/NetworkFramework/SocketConn/SocketException.h"

MutualExclusion IPAddress::mutexKernelLock(MutualExclusion::MUTEX_NORMAL);

namespace {

const unsigned char kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

// Holds the resolver lock for a scope.
class ResolverLock : public MutualExclusion::Scoped {
public:
    ResolverLock() : Scoped(IPAddress::mutexKernelLock) {}
};

} // namespace

IPAddress::IPAddress()
    : m_family(AF_INET), m_length(4), m_hostName("localhost"), m_address{127, 0, 0, 1}, m_text("127.0.0.1"),
      m_hostNameStale(false), m_textStale(false) {}

void IPAddress::SetHostName(const char* name, bool ipv6) {
    if (!name) throw SocketException(SocketException::errBadHostName);
    int family = ipv6 ? AF_INET6 : AF_INET;
    ResolverLock lock;
    hostent* host = gethostbyname2(name, family);
    if (!host || !host->h_addr_list || !host->h_addr_list[0]) {
        // h_errno has a meaning only when the call returned null; an entry with an empty address
        // list is treated as NO_ADDRESS.
        int error = host ? NO_ADDRESS : h_errno;
        // No member has been written yet, so each of these exceptions leaves the old address
        // intact, and unwinding releases the lock.
        switch (error) {
        case HOST_NOT_FOUND:
            throw SocketException(SocketException::errBadHostName);
        case TRY_AGAIN:
        case NO_RECOVERY:
            throw SocketException(SocketException::errDNSError);
        case NO_ADDRESS:
            throw SocketException(SocketException::errNoIPAddress);
        default:
            throw SocketException(SocketException::errUnknown, error);
        }
    }
    // The length is forced to 4 or 16, so the copy below cannot run past m_address.
    int length = host->h_length == 16 ? 16 : 4;
    m_family = host->h_addrtype == AF_INET6 ? AF_INET6 : AF_INET;
    m_length = length;
    std::memset(m_address, 0, sizeof m_address);
    std::memcpy(m_address, host->h_addr_list[0], static_cast<size_t>(length));
    // The resolver's official name is kept, which may differ from the name asked for, as with an
    // alias.
    m_hostName = host->h_name ? host->h_name : name;
    m_hostNameStale = false;
    m_textStale = true;
}

void IPAddress::SetAddress(const void* bytes, bool ipv6) {
    m_family = ipv6 ? AF_INET6 : AF_INET;
    m_length = ipv6 ? 16 : 4;
    // The source must not lie inside m_address, which is cleared before the copy.
    // ConvertToAddressFamily therefore builds its bytes in a local array.
    std::memset(m_address, 0, sizeof m_address);
    std::memcpy(m_address, bytes, static_cast<size_t>(m_length));
    m_hostNameStale = true;
    m_textStale = true;
}

IPAddress& IPAddress::operator=(const char* name) {
    SetHostName(name, false);
    return *this;
}

IPAddress& IPAddress::operator=(const in_addr& address) {
    SetAddress(&address, false);
    return *this;
}

IPAddress& IPAddress::operator=(const in6_addr& address) {
    SetAddress(&address, true);
    return *this;
}

bool IPAddress::operator==(const IPAddress& other) const {
    return m_family == other.m_family && m_length == other.m_length &&
           std::memcmp(m_address, other.m_address, static_cast<size_t>(m_length)) == 0;
}

bool IPAddress::operator==(const char* name) const {
    IPAddress other;
    // Unlike the other comparisons, this one may block on a lookup, and it throws if the name does
    // not resolve.
    other.SetHostName(name, m_family == AF_INET6);
    return *this == other;
}

bool IPAddress::operator==(const in_addr& address) const {
    IPAddress other;
    other = address;
    return *this == other;
}

bool IPAddress::operator==(const in6_addr& address) const {
    IPAddress other;
    other = address;
    return *this == other;
}

bool IPAddress::IsMapped() const {
    return m_family == AF_INET6 && std::memcmp(m_address, kMappedPrefix, sizeof kMappedPrefix) == 0;
}

void IPAddress::ConvertToAddressFamily(int family) {
    if (family == m_family) return;
    if (family == AF_INET) {
        if (!IsMapped()) throw SocketException(SocketException::errCannotConvertToIPv4);
        unsigned char v4[4];
        std::memcpy(v4, m_address + 12, 4);
        SetAddress(v4, false);
    } else if (family == AF_INET6) {
        unsigned char v6[16];
        std::memcpy(v6, kMappedPrefix, sizeof kMappedPrefix);
        std::memcpy(v6 + 12, m_address, 4);
        SetAddress(v6, true);
    } else {
        throw SocketException(SocketException::errNoProtocolSupport);
    }
}

const char* IPAddress::GetAddressString() {
    if (m_textStale) {
        // A failed conversion leaves an empty text, not the text of the previous address.
        if (!inet_ntop(m_family, m_address, m_text, sizeof m_text)) m_text[0] = '\0';
        m_textStale = false;
    }
    return m_text;
}

const char* IPAddress::GetUnmappedAddressString() {
    const char* text = GetAddressString();
    return IsMapped() && std::strlen(text) > 7 ? text + 7 : text;
}

const char* IPAddress::GetHostName() {
    if (m_hostNameStale) {
        {
            ResolverLock lock;
            hostent* host = gethostbyaddr(m_address, static_cast<socklen_t>(m_length), m_family);
            if (host && host->h_name)
                m_hostName = host->h_name;
            else
                m_hostName.clear();
        }
        // The text form is stored as the name, so a failed lookup is not repeated until the
        // address changes.
        if (m_hostName.empty()) m_hostName = GetAddressString();
        m_hostNameStale = false;
    }
    return m_hostName.c_str();
}
