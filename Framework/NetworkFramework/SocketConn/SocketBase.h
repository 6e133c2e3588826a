// A BSD socket descriptor and the lock held around each of its system calls. Every failed call throws a
// SocketException whose code comes from the call's own errno table (an errno it does not map gives code
// 35 with the errno); the lock is let go before anything is thrown. A read of 0 bytes (the peer closed)
// is code 28, and so is a write to a closed connection: SIGPIPE is never raised.
//
// Destroying a socket while another thread is blocked in a call on it shuts the connection down and
// interrupts that thread with SIGIO (whose handler, installed with the first socket, does nothing) until
// it lets go of the lock.
#pragma once

#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <atomic>
#include <mutex>

#include "Framework/NetworkFramework/SocketConn/MutualExclusion.h"

class IPAddress;
class SocketAddress;

class SocketBase {
public:
    enum SocketType { SOCKET_STREAM = 1, SOCKET_DATAGRAM = 2 };

    SocketBase(bool ipv6, int type);
    // Takes over an open descriptor (code 10 when negative); its local address tells its family.
    explicit SocketBase(int descriptor);
    virtual ~SocketBase();
    SocketBase(const SocketBase&) = delete;
    SocketBase& operator=(const SocketBase&) = delete;

    // A non-blocking socket whose connection is under way is waited for, without the lock, trying again
    // every 50 ms until it is made or, with a connect time-out set, until that time-out has passed (code 14).
    void Connect(const IPAddress& address, int port);
    void Bind(const IPAddress& address, int port);
    // The wildcard address of the socket's family.
    void Bind(int port);
    void Listen(int backlog);
    // Bytes received (at least 1).
    int Recv(void* buffer, int size, int flags);
    int RecvFrom(void* buffer, int size, int flags, IPAddress& address, int& port);
    // Bytes taken, which may be fewer than asked.
    int Send(const void* data, int length, int flags);
    int SendTo(const void* data, int length, int flags, const IPAddress& address, int port);
    void GetSockName(IPAddress& address, int& port);
    void GetPeerName(IPAddress& address, int& port);
    void GetSockOpt(int level, int option, void* value, socklen_t* length);
    void SetSockOpt(int level, int option, const void* value, socklen_t length);
    int FCntl(int command, long argument);
    // Shuts both directions down, whatever the mode; true on success.
    bool Shutdown(int mode);
    // False when already closed or when the close fails.
    bool Close();
    int GetDescriptor() const { return m_socket.load(); }
    bool IsIPv6() const { return m_ipv6; }

    // Whether the next socket made is the first (and installs the SIGIO handler).
    static std::atomic<bool> bFirstInstance;

protected:
    // The new descriptor of an accepted connection, with the peer's address and port.
    int protAccept(IPAddress& address, int& port);
    void WaitMutex();
    void ClearMutex();

    bool m_ipv6 = false;
    int m_connectTimeoutSeconds = 0;
    int m_connectTimeoutMicroseconds = 0;
    timeval m_receiveTimeout{};
    timeval m_sendTimeout{};

private:
    class Held;
    // Runs one system call under the socket lock; `error` receives its errno.
    template <typename Call> auto Locked(Call call, int& error) -> decltype(call());
    void BindTo(SocketAddress& local);
    static void IOSignalHandler(int signal);
    static void InstallSignalHandler();

    MutualExclusion m_lock;
    // The thread inside a system call, so that a destructor can interrupt it.
    std::mutex m_holderMutex;
    pthread_t m_holder{};
    bool m_hasHolder = false;
    std::atomic<int> m_socket{-1};
};
