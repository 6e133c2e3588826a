/*
 * Exchanges datagrams on loopback, both with an address given on each call and through a socket
 * tied to one peer. The system queues an arriving datagram at the receiving socket, so a test can
 * send and then receive on a single thread.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/NetworkFramework/SocketConn/UDPConnectedSocket.h"
#include "Framework/NetworkFramework/SocketConn/UDPServerSocket.h"
#include "Framework/NetworkFramework/SocketConn/UDPSocket.h"
#include "Tests/Framework/NetworkFramework/SocketConn/SocketTestSupport.h"

namespace {

TEST(UDPSockets, DatagramReachesTheBoundServerWithItsSender) {
    UDPServerSocket server(loopback(), 0);
    ASSERT_GT(server.LocalPortNumber(), 0);
    EXPECT_STREQ(server.LocalIPAddress().GetAddressString(), "127.0.0.1");

    // The sender is not bound by the test; the system gives it a port on its first send, and the
    // server learns that port through fromPort.
    UDPSocket sender;
    EXPECT_EQ(sender.SendDatagram("ping", 4, loopback(), server.LocalPortNumber()), 4);
    char buffer[16] = {};
    IPAddress from;
    int fromPort = 0;
    EXPECT_EQ(server.ReceiveDatagram(buffer, sizeof buffer, from, fromPort), 4);
    EXPECT_EQ(std::string(buffer, 4), "ping");
    EXPECT_STREQ(from.GetAddressString(), "127.0.0.1");
    EXPECT_GT(fromPort, 0);

    // And back to where it came from.
    EXPECT_EQ(server.SendDatagram("pong", 4, from, fromPort), 4);
    // The receive overwrites from and fromPort, which until now named the sender and must
    // afterwards name the server.
    EXPECT_EQ(sender.ReceiveDatagram(buffer, sizeof buffer, from, fromPort), 4);
    EXPECT_EQ(std::string(buffer, 4), "pong");
    EXPECT_EQ(fromPort, server.LocalPortNumber());
}

TEST(UDPSockets, ConnectedSocketTalksToItsPeerUntilDisconnected) {
    UDPServerSocket server(loopback(), 0);
    UDPConnectedSocket connected(loopback(), server.LocalPortNumber(), false);
    EXPECT_TRUE(connected.GetIsConnected());
    EXPECT_EQ(connected.RemotePortNumber(), server.LocalPortNumber());
    EXPECT_GT(connected.LocalPortNumber(), 0);

    EXPECT_EQ(connected.SendDatagram("abc", 3), 3);
    char buffer[16] = {};
    IPAddress from;
    int fromPort = 0;
    EXPECT_EQ(server.ReceiveDatagram(buffer, sizeof buffer, from, fromPort), 3);
    // The server replies to the port it just saw, so the answer reaches the connected socket.
    EXPECT_EQ(fromPort, connected.LocalPortNumber());
    server.SendDatagram("xy", 2, from, fromPort);
    EXPECT_EQ(connected.ReceiveDatagram(buffer, sizeof buffer), 2);
    EXPECT_EQ(std::string(buffer, 2), "xy");

    connected.DisConnect();
    // The same calls worked a moment ago, so the error comes from the disconnect alone; receiving
    // must throw too instead of waiting.
    EXPECT_EQ(socketErrorOf([&] { connected.SendDatagram("abc", 3); }), SocketException::errNotConnected);
    EXPECT_EQ(socketErrorOf([&] { connected.ReceiveDatagram(buffer, sizeof buffer); }),
              SocketException::errNotConnected);
}

TEST(UDPSockets, NotConnectedUntilConnect) {
    // Default construction leaves the socket without a peer, and both directions refuse in the
    // same way as after DisConnect.
    UDPConnectedSocket socket;
    char buffer[4];
    EXPECT_FALSE(socket.GetIsConnected());
    EXPECT_EQ(socketErrorOf([&] { socket.SendDatagram("a", 1); }), SocketException::errNotConnected);
    EXPECT_EQ(socketErrorOf([&] { socket.ReceiveDatagram(buffer, sizeof buffer); }), SocketException::errNotConnected);
}

} // namespace
