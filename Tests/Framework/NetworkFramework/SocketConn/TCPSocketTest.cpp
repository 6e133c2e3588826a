/*
 * Exercises the TCP socket classes over real loopback connections, so the system's own behaviour
 * stands behind each expectation. Tests that need a connection run on a fixture holding a
 * listener, a client and the accepted end; the others build their own sockets. Failures are mostly
 * compared by the code socketErrorOf extracts, where -1 means that nothing was thrown. Where one
 * end would block until the other acts, a second thread plays one side and is joined before the
 * test ends.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <time.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "Framework/NetworkFramework/SocketConn/TCPClientSocket.h"
#include "Framework/NetworkFramework/SocketConn/TCPServerSocket.h"
#include "Framework/NetworkFramework/SocketConn/TCPSocket.h"
#include "Tests/Framework/NetworkFramework/SocketConn/SocketTestSupport.h"

namespace {

// A connected pair on loopback: the client and the server's accepted end.
class LoopbackPair : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, so the client has to ask the server for it.
    // Connecting before accepting works on one thread because the system completes the connection
    // in the listen queue; AcceptClient then takes it from there.
    void SetUp() override {
        server.reset(new TCPServerSocket(loopback(), 0, 5));
        client.reset(new TCPClientSocket(loopback(), server->LocalPortNumber()));
        accepted.reset(server->AcceptClient());
    }

    // Everything the accepted end receives until the client closes.
    std::string drainAccepted() {
        // The loop has no exit of its own: it ends when RecvData throws errNotConnected at the end
        // of the stream. A caller must therefore shut the client down first, or the drain waits
        // for bytes that do not come.
        std::string bytes;
        char buffer[256];
        try {
            for (;;)
                bytes.append(buffer, static_cast<size_t>(accepted->RecvData(buffer, sizeof buffer)));
        } catch (const SocketException& e) {
            EXPECT_EQ(e.Code(), SocketException::errNotConnected);
        }
        return bytes;
    }

    // A failed ASSERT returns from this helper, not from the calling test, which goes on to its
    // own expectations.
    void sendFromAccepted(const std::string& bytes) {
        ASSERT_EQ(accepted->SendData(bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
    }

    std::unique_ptr<TCPServerSocket> server;
    std::unique_ptr<TCPClientSocket> client;
    std::unique_ptr<TCPSocket> accepted;
};

// CPU time of the calling thread, not elapsed time: sleeping adds next to nothing to it, while a
// busy loop adds its full length. For example, tv_sec 1 and tv_nsec 500000000 give 1.5.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// ---- connecting ----

TEST_F(LoopbackPair, BothEndsKnowEachOther) {
    EXPECT_TRUE(client->GetIsConnected());
    EXPECT_TRUE(accepted->GetIsConnected());
    EXPECT_EQ(client->RemotePortNumber(), server->LocalPortNumber());
    // The client did not choose a port, so this compares the one the system gave it with the one
    // the accepted end sees.
    EXPECT_EQ(accepted->RemotePortNumber(), client->LocalPortNumber());
    EXPECT_STREQ(accepted->RemoteIPAddress().GetAddressString(), "127.0.0.1");
    EXPECT_STREQ(client->LocalIPAddress().GetAddressString(), "127.0.0.1");
}

TEST(TCPSocketConnect, BlockingConnectToAClosedPortIsRefused) {
    int port = closedLoopbackPort();
    try {
        TCPClientSocket client(loopback(), port);
        // Reached only if the constructor returned. FAIL returns from the test rather than
        // throwing, so the handler below cannot mistake it for a refusal.
        FAIL() << "connected to a closed port";
    } catch (const SocketException& e) {
        EXPECT_EQ(e.Code(), SocketException::errConnectRefused);
        EXPECT_STREQ(e.Text(), "Server refused the Connection\n");
    }
}

// A refused attempt of a non-blocking connect is tried again, with a pause between tries, until the
// time-out: the outcome is the time-out, and the waiting thread does not spin.
TEST(TCPSocketConnect, NonBlockingConnectToAClosedPortEndsInTheTimeOut) {
    int port = closedLoopbackPort();
    TCPSocket socket;
    socket.SetConnectTimeout(1, 0);
    ASSERT_TRUE(socket.SetNonblocking());
    double cpuBefore = threadCpuSeconds();
    // The same closed port gives errConnectRefused to a blocking connect; here the refusal must
    // not surface, only the end of the one-second limit.
    EXPECT_EQ(socketErrorOf([&] { socket.Connect(loopback(), port); }), SocketException::errConnectTimeOut);
    // More than a second of trying; spinning would have used about all of it.
    EXPECT_LT(threadCpuSeconds() - cpuBefore, 0.5);
}

TEST(TCPSocketConnect, NonBlockingConnectToAListeningPortSucceeds) {
    TCPServerSocket server(loopback(), 0, 1);
    TCPSocket socket;
    socket.SetConnectTimeout(5, 0);
    ASSERT_TRUE(socket.SetNonblocking());
    socket.Connect(loopback(), server.LocalPortNumber());
    // Back to blocking before any data moves, so that the transfers below wait instead of failing
    // when nothing is ready.
    ASSERT_TRUE(socket.SetBlocking());
    // The test sets the local address and the connected state itself after this kind of connect,
    // before the first send, as a send on an unconnected socket throws errNotConnected.
    socket.SetLocal();
    socket.SetConnected();
    std::unique_ptr<TCPSocket> accepted(server.AcceptClient());
    socket.SendBinary16Bits(7);
    EXPECT_EQ(accepted->RecvBinary16Bits(), 7);
}

TEST(TCPSocketConnect, IPv6LoopbackWhenTheMachineHasIt) {
    IPAddress v6;
    v6.SetHostName("::1", true);
    std::unique_ptr<TCPServerSocket> server;
    try {
        // Creating the listener doubles as the probe for IPv6: if it throws, the test is skipped
        // rather than failed.
        server.reset(new TCPServerSocket(v6, 0, 1));
    } catch (const SocketException& e) {
        GTEST_SKIP() << "no IPv6 loopback: " << e.Text();
    }
    TCPClientSocket client(v6, server->LocalPortNumber());
    EXPECT_TRUE(client.IsIPv6());
    std::unique_ptr<TCPSocket> accepted(server->AcceptClient());
    EXPECT_TRUE(accepted->IsIPv6());
    EXPECT_STREQ(accepted->RemoteIPAddress().GetAddressString(), "::1");
}

// ---- state errors ----

TEST(TCPSocketState, UnconnectedSocketRefusesWithoutASystemCall) {
    // This socket is neither bound nor connected. Calls that need a peer report errNotConnected,
    // while questions about its own address report errNotBound.
    TCPSocket socket;
    char byte = 0;
    EXPECT_EQ(socketErrorOf([&] { socket.SendData("x", 1); }), SocketException::errNotConnected);
    EXPECT_EQ(socketErrorOf([&] { socket.RecvData(&byte, 1); }), SocketException::errNotConnected);
    EXPECT_EQ(socketErrorOf([&] { socket.RemotePortNumber(); }), SocketException::errNotConnected);
    EXPECT_EQ(socketErrorOf([&] { socket.LocalPortNumber(); }), SocketException::errNotBound);
    EXPECT_EQ(socketErrorOf([&] { socket.LocalIPAddress(); }), SocketException::errNotBound);
}

TEST(TCPSocketState, CloseTwiceAndBadDescriptors) {
    TCPSocket socket;
    EXPECT_TRUE(socket.Close());
    // The second Close reports false instead of throwing. The descriptor stays at -1 from then on,
    // which is why Listen at the end of this test fails with errBadDescriptor.
    EXPECT_FALSE(socket.Close());
    EXPECT_EQ(socket.GetDescriptor(), -1);
    EXPECT_EQ(socketErrorOf([] { TCPSocket wrapped(-1); }), SocketException::errBadDescriptor);
    EXPECT_EQ(socketErrorOf([&] { socket.Listen(1); }), SocketException::errBadDescriptor);
}

TEST(TCPSocketState, UnmappedErrnoIsCodeThirtyFiveWithTheErrno) {
    TCPSocket socket;
    timeval tooShort{};
    try {
        // A length of 1 is shorter than a timeval, so the system rejects it. EINVAL is 22, which
        // the text shows as eight hexadecimal digits: 0x00000016.
        socket.SetSockOpt(SOL_SOCKET, SO_RCVTIMEO, &tooShort, 1); // EINVAL, which options do not map
        FAIL() << "no exception";
    } catch (const SocketException& e) {
        EXPECT_EQ(e.Code(), SocketException::errUnknown);
        EXPECT_STREQ(e.Text(), "An unknown error occured (errno = 0x00000016)\n");
    }
}

TEST(TCPSocketState, BindingTwiceAndListeningOnABoundPort) {
    TCPServerSocket server(loopback(), 0, 1);
    // Port 0 would be free to bind, so the refusal comes from the server socket already having an
    // address, not from a clash of ports.
    EXPECT_EQ(socketErrorOf([&] { server.Bind(loopback(), 0); }), SocketException::errAlreadyBound);
    TCPSocket other;
    // The server must still be alive here, since it is its hold on the port that makes the second
    // bind fail.
    EXPECT_EQ(socketErrorOf([&] { other.Bind(loopback(), server.LocalPortNumber()); }), SocketException::errAddrInUse);
}

// ---- data ----

TEST_F(LoopbackPair, RecvAfterThePeerClosedIsCodeTwentyEight) {
    accepted->Shutdown(0);
    accepted->Close();
    char byte = 0;
    // The end of the peer's stream arrives as an exception, not as a count of 0. drainAccepted
    // relies on this to stop.
    EXPECT_EQ(socketErrorOf([&] { client->RecvData(&byte, 1); }), SocketException::errNotConnected);
}

TEST_F(LoopbackPair, SendAfterThePeerClosedComesBackAsAnErrorNotASignal) {
    accepted->Close();
    int code = -1;
    std::string block(4096, 'x');
    // The first sends may still succeed, because the system buffers them before it learns that the
    // peer is gone. The loop repeats 4096-byte blocks, at most 1000 of them, until the error
    // appears; code -1 means a block was accepted. An unhandled SIGPIPE would end the test process
    // instead.
    for (int i = 0; i < 1000 && code != SocketException::errNotConnected; ++i) {
        code = socketErrorOf([&] { client->SendData(block.data(), static_cast<int>(block.size())); });
        // A reset may be reported once first, as an errno the send table does not map.
        if (code != -1 && code != SocketException::errNotConnected) {
            EXPECT_EQ(code, SocketException::errUnknown);
        }
    }
    EXPECT_EQ(code, SocketException::errNotConnected);
}

// The expected bytes are a std::string with an explicit length where they contain a zero, which a
// plain C string would cut off.
struct AsciiCase {
    const char* text;
    char terminator;
    std::string sent;
};

class TCPSocketSendASCII : public LoopbackPair, public ::testing::WithParamInterface<AsciiCase> {};

TEST_P(TCPSocketSendASCII, SendsUpToTheTerminatorOrTheWholeTextWithItsZero) {
    client->SendASCII(GetParam().text, GetParam().terminator);
    // Without the shutdown the drain below would not see the end of the stream.
    client->Shutdown(0);
    EXPECT_EQ(drainAccepted(), GetParam().sent);
}

// In "ab|cd" the terminator '|' is found, so three bytes go out, terminator included. With '#' it
// is absent, so all five characters and the closing zero are sent, six bytes.
INSTANTIATE_TEST_SUITE_P(Texts, TCPSocketSendASCII,
                         ::testing::Values(AsciiCase{"ab|cd", '|', "ab|"}, AsciiCase{"ab|cd", '#', {"ab|cd\0", 6}},
                                           AsciiCase{"|", '|', "|"}, AsciiCase{"", '|', {"\0", 1}},
                                           AsciiCase{"abc", '\0', {"abc\0", 4}}));

TEST_F(LoopbackPair, TypedSendsAreMostSignificantByteFirst) {
    // 258 is 0x0102, so its bytes differ and a swapped order would show as 02 01.
    client->SendBinary16Bits(258);
    client->SendBinary32Bits(0x01020304u);
    client->Shutdown(0);
    EXPECT_EQ(drainAccepted(), std::string("\x01\x02\x01\x02\x03\x04", 6));
}

TEST_F(LoopbackPair, TypedReceivesWaitForEveryByte) {
    // Six bytes arrive in pieces of 1, 3 and 2, so both values are cut: the 16-bit one after its
    // first byte, the 32-bit one after its second. The pauses give the receiver time to meet each
    // half-finished value.
    std::thread sender([&] {
        sendFromAccepted(std::string("\x01", 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sendFromAccepted(std::string("\x02\x01\x02", 3));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sendFromAccepted(std::string("\x03\x04", 2));
    });
    EXPECT_EQ(client->RecvBinary16Bits(), 258);
    EXPECT_EQ(client->RecvBinary32Bits(), 0x01020304u);
    sender.join();
}

TEST_F(LoopbackPair, RecvASCIIReadsToTheTerminator) {
    // The eleven bytes are "hello\n" (6), "abc" with its zero (4) and a trailing 'z' (1), which
    // must not end up in the second text.
    sendFromAccepted(std::string("hello\nabc\0z", 11));
    // RecvASCII hands over an array that the caller must free with delete[]. The terminator is
    // kept in the text, followed by a zero.
    std::unique_ptr<char[]> line(client->RecvASCII('\n'));
    EXPECT_STREQ(line.get(), "hello\n");
    std::unique_ptr<char[]> text(client->RecvASCII('\0'));
    EXPECT_STREQ(text.get(), "abc");
}

TEST_F(LoopbackPair, RecvASCIIStopsAtItsLimit) {
    // Sending from another thread keeps the test from blocking itself if the text is larger than
    // the socket buffers. Its own errors are ignored, as only the receiver's outcome counts.
    std::thread sender([&] {
        std::string endless(TCPSocket::kMaxASCII + 10, 'a');
        try {
            accepted->SendData(endless.data(), static_cast<int>(endless.size()));
        } catch (const SocketException&) {
        }
    });
    EXPECT_EQ(socketErrorOf([&] { delete[] client->RecvASCII('\n'); }), SocketException::errMessageSizeTooBig);
    sender.join();
}

TEST_F(LoopbackPair, ReceiveTimeOutWouldBlock) {
    ASSERT_TRUE(client->SetReceiveTimeout(0, 100000));
    char byte = 0;
    EXPECT_EQ(socketErrorOf([&] { client->RecvData(&byte, 1); }), SocketException::errWouldBlock);
}

// ---- waiting ----

TEST_F(LoopbackPair, SelectReportsReadiness) {
    // Both flags start at the opposite of what the first calls must write, so a call that leaves
    // them untouched is noticed. SelectRead returns true even on a time-out; the answer is in the
    // flag.
    bool readable = true, writable = false;
    EXPECT_TRUE(client->SelectRead(readable, 0, 100000));
    EXPECT_FALSE(readable); // idle: timed out
    EXPECT_TRUE(client->SelectReadWrite(writable, readable, 1, 0));
    EXPECT_TRUE(writable);
    EXPECT_FALSE(readable);
    EXPECT_EQ(client->Select(TCPSocket::SELECT_WRITE, 1, 0), 1);

    sendFromAccepted("x");
    EXPECT_TRUE(client->SelectRead(readable, 1, 0));
    EXPECT_TRUE(readable);
}

TEST(TCPSocketWait, SelectTimeOutThrowsItsOwnCode) {
    TCPServerSocket server(loopback(), 0, 1);
    // A listening socket is never writable, and idle it is not readable.
    try {
        // Unlike SelectRead, which clears its flag, Select throws on a time-out, with a separate
        // code for each direction.
        server.Select(TCPSocket::SELECT_READ, 0, 100000);
        FAIL() << "no time-out";
    } catch (const SocketException& e) {
        EXPECT_EQ(e.Code(), SocketException::errSelectReadTimeOut);
        ASSERT_NE(e.Text(), nullptr);
    }
    EXPECT_EQ(socketErrorOf([&] { server.Select(TCPSocket::SELECT_WRITE, 0, 100000); }),
              SocketException::errSelectWriteTimeOut);
}

TEST_F(LoopbackPair, DestroyingASocketInterruptsACallBlockedOnIt) {
    std::atomic<int> code{-1};
    std::atomic<bool> started{false};
    // The reader needs its own pointer, because client.reset() empties the unique_ptr while the
    // reader is still inside the call.
    TCPClientSocket* raw = client.get();
    std::thread reader([&] {
        started = true;
        char byte = 0;
        code = socketErrorOf([&] { raw->RecvData(&byte, 1); });
    });
    while (!started)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let it block in the call
    client.reset();                                             // returns once the reader has let go
    reader.join();
    // Either code is accepted for the woken call. A code of -1 would mean that RecvData returned
    // as if data had come.
    EXPECT_TRUE(code == SocketException::errNotConnected || code == SocketException::errInterrupted) << code;
}

} // namespace
