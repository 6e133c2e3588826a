/*
 * Checks how IPAddress holds, converts, compares and prints IPv4 and IPv6 addresses, and how
 * SocketAddress carries one together with a port in the layout the socket calls take. Most
 * addresses start as text, pass through a conversion or an assignment and are read back as text,
 * family and length. Failures are expected as a SocketException, and the tests compare its code.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <string>

#include "Framework/NetworkFramework/SocketConn/IPAddress.h"
#include "Framework/NetworkFramework/SocketConn/SocketAddress.h"
#include "Tests/Framework/NetworkFramework/SocketConn/SocketTestSupport.h"

namespace {

// A colon marks the text as IPv6, because inet_pton must be told the family. The expectation does
// not stop the caller, so malformed text is reported and the test goes on with whatever the buffer
// holds.
IPAddress fromText(const char* text) {
    IPAddress address;
    bool ipv6 = std::string(text).find(':') != std::string::npos;
    unsigned char bytes[16] = {};
    EXPECT_EQ(inet_pton(ipv6 ? AF_INET6 : AF_INET, text, bytes), 1) << text;
    address.SetAddress(bytes, ipv6);
    return address;
}

TEST(IPAddressForms, DefaultIsLocalhost) {
    IPAddress address;
    EXPECT_EQ(address.GetAddressFamily(), AF_INET);
    EXPECT_EQ(address.Get_in_addr_length(), 4);
    EXPECT_STREQ(address.GetAddressString(), "127.0.0.1");
    EXPECT_STREQ(address.GetHostName(), "localhost");
}

TEST(IPAddressForms, NumericNamesResolveWithoutALookup) {
    IPAddress v4;
    v4.SetHostName("10.1.2.3", false);
    EXPECT_EQ(v4.GetAddressFamily(), AF_INET);
    EXPECT_STREQ(v4.GetAddressString(), "10.1.2.3");
    IPAddress v6;
    v6.SetHostName("::1", true);
    EXPECT_EQ(v6.GetAddressFamily(), AF_INET6);
    EXPECT_EQ(v6.Get_in_addr_length(), 16);
    EXPECT_STREQ(v6.GetAddressString(), "::1");
}

TEST(IPAddressForms, MappedAddressConvertsToIPv4) {
    // A mapped address is ten zero bytes, two 0xFF bytes and the four IPv4 bytes; converting keeps
    // those last four.
    IPAddress address = fromText("::ffff:192.168.0.1");
    address.ConvertToAddressFamily(AF_INET);
    EXPECT_EQ(address.GetAddressFamily(), AF_INET);
    EXPECT_EQ(address.Get_in_addr_length(), 4);
    EXPECT_STREQ(address.GetAddressString(), "192.168.0.1");
    address.ConvertToAddressFamily(AF_INET); // already there: nothing
    EXPECT_STREQ(address.GetAddressString(), "192.168.0.1");
}

TEST(IPAddressForms, OnlyMappedAddressesConvertToIPv4) {
    IPAddress address = fromText("::1");
    try {
        address.ConvertToAddressFamily(AF_INET);
        // FAIL returns from the test, so the checks below are skipped if no exception comes.
        FAIL() << "::1 converted";
    } catch (const SocketException& e) {
        EXPECT_EQ(e.Code(), SocketException::errCannotConvertToIPv4);
        EXPECT_STREQ(e.Text(), "IP Address is not an IPv4-mapped IPv6 address, cannot convert it to an IPv4 address\n");
    }
    // A family that is neither IPv4 nor IPv6 gets a code of its own, apart from the one for an
    // address that cannot be converted.
    EXPECT_EQ(socketErrorOf([&] { address.ConvertToAddressFamily(AF_UNIX); }), SocketException::errNoProtocolSupport);
}

TEST(IPAddressForms, IPv4BecomesItsMappedFormAndReadsUnmapped) {
    IPAddress address = fromText("10.1.2.3");
    address.ConvertToAddressFamily(AF_INET6);
    EXPECT_EQ(address.GetAddressFamily(), AF_INET6);
    EXPECT_STREQ(address.GetAddressString(), "::ffff:10.1.2.3");
    // Only the text is unmapped; an IPv6 address without the mapped prefix, like the one below, is
    // printed whole.
    EXPECT_STREQ(address.GetUnmappedAddressString(), "10.1.2.3");
    IPAddress plain = fromText("2001:db8::1");
    EXPECT_STREQ(plain.GetUnmappedAddressString(), "2001:db8::1");
}

TEST(IPAddressForms, EqualityComparesFamilyAndBytes) {
    IPAddress a = loopback();
    in_addr raw{};
    // s_addr is kept in network byte order, so the host-order constant has to be converted before
    // the comparison.
    raw.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_TRUE(a == raw);
    EXPECT_TRUE(a == "127.0.0.1");
    EXPECT_FALSE(a == fromText("10.0.0.1"));
    EXPECT_FALSE(a == fromText("::ffff:127.0.0.1")); // same host, other family
    IPAddress copy;
    copy = a;
    EXPECT_TRUE(copy == a);
    EXPECT_STREQ(copy.GetAddressString(), "127.0.0.1");
}

TEST(IPAddressForms, UnknownHostIsCodeZero) {
    IPAddress address;
    // The .invalid domain is reserved and is never given to a real host.
    int code = socketErrorOf([&] { address.SetHostName("nohost.invalid", false); });
    // A machine whose resolver cannot be reached answers "try again" instead.
    EXPECT_TRUE(code == SocketException::errBadHostName || code == SocketException::errDNSError) << code;
    EXPECT_EQ(socketErrorOf([&] { address.SetHostName(nullptr, false); }), SocketException::errBadHostName);
    EXPECT_STREQ(address.GetAddressString(), "127.0.0.1"); // unchanged
}

TEST(SocketAddressForms, CarriesAddressAndPortInNetworkOrder) {
    SocketAddress socketAddress;
    socketAddress.SetIPAddress(fromText("10.1.2.3"));
    // The two bytes differ, so a port left in host order on a little-endian machine would show up
    // as 0x3412.
    socketAddress.SetPortNumber(0x1234);
    const sockaddr_in* v4 = reinterpret_cast<const sockaddr_in*>(static_cast<sockaddr*>(socketAddress));
    EXPECT_EQ(v4->sin_family, AF_INET);
    EXPECT_EQ(v4->sin_port, htons(0x1234));
    // The size follows the family held, so that socket calls get the length matching the
    // structure.
    EXPECT_EQ(socketAddress.SizeOf(), sizeof(sockaddr_in));
    IPAddress back;
    int port = 0;
    socketAddress.GetIPAddress(back);
    socketAddress.GetPortNumber(port);
    EXPECT_STREQ(back.GetAddressString(), "10.1.2.3");
    EXPECT_EQ(port, 0x1234);

    SocketAddress wildcard;
    wildcard.SetIPAddressWildCard(true);
    wildcard.SetPortNumber(80);
    EXPECT_EQ(wildcard.SizeOf(), sizeof(sockaddr_in6));
    // The same object held an IPv4 address until now, so reading the wildcard must replace its
    // family as well as its bytes.
    wildcard.GetIPAddress(back);
    EXPECT_STREQ(back.GetAddressString(), "::");
}

} // namespace
