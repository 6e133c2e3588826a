/*
 * Runs socket calls under a per-socket lock and turns their failures into SocketException. A
 * method builds its SocketAddress if it needs one, passes the system call to Locked as a lambda,
 * and gives the errno saved there to raise together with that call's table. While the lock is
 * held, the thread inside is on record, so that the destructor can interrupt it. The repeated
 * attempts in Connect, as well as Shutdown and Close, work without the lock. The descriptor is
 * atomic, and -1 stands for a closed socket.
 */
#include "Framework/NetworkFramework/SocketConn/SocketBase.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "Framework/NetworkFramework/SocketConn/IPAddress.h"
#include "Framework/NetworkFramework/SocketConn/SocketAddress.h"
#include "Framework/NetworkFramework/SocketConn/SocketException.h"

std::atomic<bool> SocketBase::bFirstInstance{true};

namespace {

using Code = SocketException::ErrorCodes;

// One row of an errno table. Rows are searched from the top and the first match wins; the position
// of the first row also matters in kRecv and kSend, where raise can be told to skip it.
struct ErrnoCode {
    int error;
    Code code;
};

// ENFILE means the system's file table is full and EMFILE that the process has reached its own
// limit, so the two get different codes.
const ErrnoCode kCreate[] = {{ENOMEM, SocketException::errMemory},
                             {EACCES, SocketException::errPermissionDenied},
                             {EINVAL, SocketException::errInvalidProtocol},
                             {ENFILE, SocketException::errKernelMemory},
                             {EMFILE, SocketException::errNoDescriptors},
                             {EPROTONOSUPPORT, SocketException::errNoProtocolSupport},
                             {EPFNOSUPPORT, SocketException::errNoProtocolSupport},
                             {EAFNOSUPPORT, SocketException::errNoProtocolSupport}};
// EINPROGRESS has no row because Connect deals with it before calling raise. EACCES is what
// connecting to a broadcast address gives when the broadcast option is off.
const ErrnoCode kConnect[] = {{EBADF, SocketException::errBadDescriptor},
                              {ENOTSOCK, SocketException::errBadDescriptor},
                              {EFAULT, SocketException::errIllegalPointer},
                              {EISCONN, SocketException::errAlreadyConnected},
                              {ECONNREFUSED, SocketException::errConnectRefused},
                              {ETIMEDOUT, SocketException::errConnectTimeOut},
                              {ENETUNREACH, SocketException::errNetUnreachable},
                              {EHOSTUNREACH, SocketException::errHostUnreachable},
                              {EADDRINUSE, SocketException::errAddrInUse},
                              {EALREADY, SocketException::errAlreadyConnecting},
                              {EAFNOSUPPORT, SocketException::errIncorrectAddrFamily},
                              {EACCES, SocketException::errBrdCastNotEnabled}};
// bind answers EINVAL when the socket already has an address, and EACCES for a port reserved to
// privileged processes.
const ErrnoCode kBind[] = {{EBADF, SocketException::errBadDescriptor},
                           {ENOTSOCK, SocketException::errBadDescriptor},
                           {EACCES, SocketException::errAddressProtected},
                           {EINVAL, SocketException::errAlreadyBound},
                           {EADDRINUSE, SocketException::errAddrInUse}};
const ErrnoCode kListen[] = {{EBADF, SocketException::errBadDescriptor},
                             {ENOTSOCK, SocketException::errBadDescriptor},
                             {EOPNOTSUPP, SocketException::errCantListen}};
// EAGAIN comes from a non-blocking socket whose queue of connections is empty.
const ErrnoCode kAccept[] = {{EPERM, SocketException::errFirewall},
                             {EBADF, SocketException::errBadDescriptor},
                             {ENOTSOCK, SocketException::errBadDescriptor},
                             {EAGAIN, SocketException::errNoPendingConnections},
                             {ENOMEM, SocketException::errMemory},
                             {EFAULT, SocketException::errIllegalPointer},
                             {EAFNOSUPPORT, SocketException::errNotStreamSock}};
// Recv maps ECONNREFUSED as well; RecvFrom does not.
const ErrnoCode kRecv[] = {
    {ECONNREFUSED, SocketException::errNotConnected}, {EINTR, SocketException::errInterrupted},
    {EBADF, SocketException::errBadDescriptor},       {ENOTSOCK, SocketException::errBadDescriptor},
    {EAGAIN, SocketException::errWouldBlock},         {EFAULT, SocketException::errIllegalPointer},
    {EINVAL, SocketException::errInvalidArgument},    {ENOTCONN, SocketException::errNotConnected}};
// Send maps ECONNREFUSED as well; SendTo does not.
const ErrnoCode kSend[] = {
    {ECONNREFUSED, SocketException::errNotConnected},  {EINTR, SocketException::errInterrupted},
    {EBADF, SocketException::errBadDescriptor},        {ENOTSOCK, SocketException::errBadDescriptor},
    {EAGAIN, SocketException::errWouldBlock},          {ENOMEM, SocketException::errKernelMemory},
    {ENOBUFS, SocketException::errKernelMemory},       {EFAULT, SocketException::errIllegalPointer},
    {EINVAL, SocketException::errInvalidArgument},     {EPIPE, SocketException::errNotConnected},
    {EMSGSIZE, SocketException::errMessageSizeTooBig}, {EHOSTUNREACH, SocketException::errHostUnreachable}};
const ErrnoCode kName[] = {{EBADF, SocketException::errBadDescriptor},
                           {ENOTSOCK, SocketException::errBadDescriptor},
                           {EFAULT, SocketException::errIllegalPointer},
                           {ENOBUFS, SocketException::errKernelMemory}};
const ErrnoCode kOption[] = {{EBADF, SocketException::errBadDescriptor},
                             {ENOTSOCK, SocketException::errBadDescriptor},
                             {EFAULT, SocketException::errIllegalPointer},
                             {ENOPROTOOPT, SocketException::errOptionNotSupported}};
// EAGAIN and EACCES share a code because fcntl may report a file lock held by another process as
// either of them.
const ErrnoCode kFcntl[] = {
    {EPERM, SocketException::errInvalidArgument},   {EFAULT, SocketException::errInvalidArgument},
    {EINVAL, SocketException::errInvalidArgument},  {EINTR, SocketException::errInterrupted},
    {EBADF, SocketException::errBadDescriptor},     {EAGAIN, SocketException::errPermissionDenied},
    {EACCES, SocketException::errPermissionDenied}, {EMFILE, SocketException::errNoDescriptors},
    {ENOLCK, SocketException::errNoDescriptors},    {EDEADLK, SocketException::errWouldBlock}};

// Throws the code of the first matching row from `skip` on, or errUnknown with the raw errno.
// ECONNREFUSED is row 0 of kRecv: Recv passes no skip and gets errNotConnected, while RecvFrom
// passes 1 and gets errUnknown. It never returns, so callers may use their result right after the
// check.
template <size_t N> [[noreturn]] void raise(const ErrnoCode (&table)[N], int error, size_t skip = 0) {
    for (size_t i = skip; i < N; ++i)
        if (table[i].error == error) throw SocketException(table[i].code);
    throw SocketException(SocketException::errUnknown, error);
}

const useconds_t kConnectRetryPause = 50000;

} // namespace

// Holds the socket lock for one system call; let go before any exception leaves.
class SocketBase::Held {
public:
    // If WaitMutex throws, no Held exists and its destructor does not run, so a lock that was
    // never taken is not released.
    explicit Held(SocketBase& socket) : m_socket(socket) { m_socket.WaitMutex(); }
    ~Held() { m_socket.ClearMutex(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    SocketBase& m_socket;
};

// Needed although it is empty: a handled signal makes a blocked call return EINTR, whereas an
// ignored one would leave it blocked.
void SocketBase::IOSignalHandler(int) {}

// The exchange lets a single constructor see true, so sigaction runs once for the process. It
// replaces whatever SIGIO handling was there before, without keeping it.
void SocketBase::InstallSignalHandler() {
    if (!bFirstInstance.exchange(false)) return;
    struct sigaction action {};
    action.sa_handler = &SocketBase::IOSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no restart: the interrupted call returns EINTR
    sigaction(SIGIO, &action, nullptr);
}

// Any type other than SOCKET_DATAGRAM makes a stream socket. When creation fails the exception
// leaves the constructor, the destructor does not run, and there is no descriptor to close.
SocketBase::SocketBase(bool ipv6, int type) : m_ipv6(ipv6), m_lock(MutualExclusion::MUTEX_NORMAL) {
    InstallSignalHandler();
    int descriptor = ::socket(ipv6 ? AF_INET6 : AF_INET, type == SOCKET_DATAGRAM ? SOCK_DGRAM : SOCK_STREAM, 0);
    if (descriptor < 0) raise(kCreate, errno);
    m_socket = descriptor;
}

SocketBase::SocketBase(int descriptor) : m_lock(MutualExclusion::MUTEX_NORMAL) {
    InstallSignalHandler();
    if (descriptor < 0) throw SocketException(SocketException::errBadDescriptor);
    m_socket = descriptor;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    // A failure here is not an error: m_ipv6 stays false and the socket counts as IPv4, which
    // decides the wildcard address in Bind(int).
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &length) == 0)
        m_ipv6 = local.ss_family == AF_INET6;
}

// Takes the lock before closing, so that no other thread is still inside a locked call when the
// descriptor goes away. Do not destroy a socket from within one of its own locked calls: the wait
// would never end.
SocketBase::~SocketBase() {
    try {
        if (!m_lock.TryLock()) {
            // Another thread is inside a call on this socket: wake it until it lets go.
            int descriptor = m_socket.load();
            if (descriptor >= 0) ::shutdown(descriptor, SHUT_RDWR);
            // The signal is repeated every 10 ms because one that arrives just before the thread
            // enters its system call interrupts nothing.
            while (!m_lock.TryLock()) {
                {
                    // ClearMutex needs this mutex to clear m_hasHolder, so the holder cannot leave
                    // between the test and the signal, and m_holder still names a live thread.
                    std::lock_guard<std::mutex> guard(m_holderMutex);
                    if (m_hasHolder) pthread_kill(m_holder, SIGIO);
                }
                usleep(10000);
            }
        }
        Close();
        // Must come before the members are destroyed: the destructor of m_lock takes the mutex
        // itself and would wait forever if it were still held here.
        m_lock.Unlock();
    } catch (...) {
        // An exception leaving a destructor would end the process. Closing again does no harm if
        // the first Close was reached, since m_socket is then -1.
        Close();
    }
}

// The holder is written only once the lock is owned, so m_holder names the one thread that is
// inside.
void SocketBase::WaitMutex() {
    m_lock.Lock();
    std::lock_guard<std::mutex> guard(m_holderMutex);
    m_holder = pthread_self();
    m_hasHolder = true;
}

// The note is cleared before the lock is released. In the other order the next thread could record
// itself first and then have its note wiped, and a destructor would not signal it.
void SocketBase::ClearMutex() {
    {
        std::lock_guard<std::mutex> guard(m_holderMutex);
        m_hasHolder = false;
    }
    m_lock.Unlock();
}

// The lock is held for as long as the call blocks, so a Recv waiting for data keeps a Send from
// another thread waiting too.
template <typename Call> auto SocketBase::Locked(Call call, int& error) -> decltype(call()) {
    Held held(*this);
    auto result = call();
    // Copied while `held` is still alive, because releasing the lock makes further calls that may
    // change errno. The value means something only if the result reports a failure.
    error = errno;
    return result;
}

void SocketBase::Connect(const IPAddress& address, int port) {
    SocketAddress target;
    target.SetIPAddress(address);
    target.SetPortNumber(port);
    // Taken before the first attempt, so the time-out covers that one as well.
    time_t start = std::time(nullptr);
    int error = 0;
    if (Locked([&] { return ::connect(m_socket, target, target.SizeOf()); }, error) == 0) return;
    if (error != EINPROGRESS) raise(kConnect, error);

    // The connection is under way: ask again until it is made. A refused attempt is tried again too, after
    // the same pause, so the outcome of a port that never accepts is the time-out.
    for (;;) {
        // While the connection is being made this gives EALREADY; once it is made, 0 or EISCONN.
        // No other error is raised from this loop, it only leads to another attempt.
        int result = ::connect(m_socket, target, target.SizeOf());
        error = errno;
        if (result == 0 || error == EISCONN) return;
        // Counted in whole seconds and compared with >: with a limit of 5, an elapsed 5 tries
        // again and 6 throws. A limit of 0 never times out.
        long elapsed = static_cast<long>(std::time(nullptr) - start);
        if (m_connectTimeoutSeconds > 0 && elapsed > m_connectTimeoutSeconds) {
            std::printf("connect failed, timeout %ld seconds\n", elapsed);
            std::fflush(stdout);
            throw SocketException(SocketException::errConnectTimeOut);
        }
        usleep(kConnectRetryPause);
    }
}

void SocketBase::BindTo(SocketAddress& local) {
    int error = 0;
    if (Locked([&] { return ::bind(m_socket, local, local.SizeOf()); }, error) != 0) raise(kBind, error);
}

void SocketBase::Bind(const IPAddress& address, int port) {
    SocketAddress local;
    local.SetIPAddress(address);
    local.SetPortNumber(port);
    BindTo(local);
}

void SocketBase::Bind(int port) {
    SocketAddress local;
    // The wildcard must be of the socket's own family, as bind refuses an address of another one.
    local.SetIPAddressWildCard(m_ipv6);
    local.SetPortNumber(port);
    BindTo(local);
}

void SocketBase::Listen(int backlog) {
    int error = 0;
    if (Locked([&] { return ::listen(m_socket, backlog); }, error) != 0) raise(kListen, error);
}

// On failure `address` and `port` are left as they were. The caller owns the returned descriptor
// and has to close it or hand it to a socket object.
int SocketBase::protAccept(IPAddress& address, int& port) {
    SocketAddress peer;
    // Goes in as the room available, enough for either family, and comes back as the size of the
    // peer's address.
    socklen_t length = SocketAddress::Capacity();
    int error = 0;
    int descriptor = Locked([&] { return ::accept(m_socket, peer, &length); }, error);
    if (descriptor < 0) raise(kAccept, error);
    peer.GetIPAddress(address);
    peer.GetPortNumber(port);
    return descriptor;
}

int SocketBase::Recv(void* buffer, int size, int flags) {
    // Checked before the cast, which would turn -1 into the largest size_t.
    if (size < 0) throw SocketException(SocketException::errInvalidArgument);
    int error = 0;
    ssize_t received = Locked([&] { return ::recv(m_socket, buffer, static_cast<size_t>(size), flags); }, error);
    if (received < 0) raise(kRecv, error);
    // recv reports the peer's orderly close as 0 and sets no errno, so there is nothing to look up
    // in kRecv. Ask for at least 1 byte, since a size of 0 can give the same result.
    if (received == 0) throw SocketException(SocketException::errNotConnected);
    return static_cast<int>(received);
}

int SocketBase::RecvFrom(void* buffer, int size, int flags, IPAddress& address, int& port) {
    if (size < 0) throw SocketException(SocketException::errInvalidArgument);
    SocketAddress peer;
    socklen_t length = SocketAddress::Capacity();
    int error = 0;
    ssize_t received =
        Locked([&] { return ::recvfrom(m_socket, buffer, static_cast<size_t>(size), flags, peer, &length); }, error);
    // Skips the ECONNREFUSED row.
    if (received < 0) raise(kRecv, error, 1);
    if (received == 0) throw SocketException(SocketException::errNotConnected);
    peer.GetIPAddress(address);
    peer.GetPortNumber(port);
    return static_cast<int>(received);
}

// The caller must send the rest itself: if 1000 bytes are asked for and 600 is returned, 400
// remain.
int SocketBase::Send(const void* data, int length, int flags) {
    if (length < 0) throw SocketException(SocketException::errInvalidArgument);
    int error = 0;
    ssize_t sent =
        Locked([&] { return ::send(m_socket, data, static_cast<size_t>(length), flags | MSG_NOSIGNAL); }, error);
    if (sent < 0) raise(kSend, error);
    return static_cast<int>(sent);
}

int SocketBase::SendTo(const void* data, int length, int flags, const IPAddress& address, int port) {
    if (length < 0) throw SocketException(SocketException::errInvalidArgument);
    SocketAddress target;
    target.SetIPAddress(address);
    target.SetPortNumber(port);
    int error = 0;
    ssize_t sent = Locked(
        [&] {
            return ::sendto(m_socket, data, static_cast<size_t>(length), flags | MSG_NOSIGNAL, target, target.SizeOf());
        },
        error);
    if (sent < 0) raise(kSend, error, 1);
    return static_cast<int>(sent);
}

void SocketBase::GetSockName(IPAddress& address, int& port) {
    SocketAddress local;
    socklen_t length = SocketAddress::Capacity();
    int error = 0;
    if (Locked([&] { return ::getsockname(m_socket, local, &length); }, error) != 0) raise(kName, error);
    local.GetIPAddress(address);
    local.GetPortNumber(port);
}

void SocketBase::GetPeerName(IPAddress& address, int& port) {
    SocketAddress peer;
    socklen_t length = SocketAddress::Capacity();
    int error = 0;
    if (Locked([&] { return ::getpeername(m_socket, peer, &length); }, error) != 0) raise(kName, error);
    peer.GetIPAddress(address);
    peer.GetPortNumber(port);
}

// `length` works both ways: the caller sets it to the size of `value`, and the system replaces it
// with the size it used.
void SocketBase::GetSockOpt(int level, int option, void* value, socklen_t* length) {
    int error = 0;
    if (Locked([&] { return ::getsockopt(m_socket, level, option, value, length); }, error) != 0) raise(kOption, error);
}

void SocketBase::SetSockOpt(int level, int option, const void* value, socklen_t length) {
    int error = 0;
    if (Locked([&] { return ::setsockopt(m_socket, level, option, value, length); }, error) != 0) raise(kOption, error);
}

int SocketBase::FCntl(int command, long argument) {
    int error = 0;
    int result = Locked([&] { return ::fcntl(m_socket, command, argument); }, error);
    // Only -1 is a failure; other results depend on the command, such as the flag bits F_GETFL
    // returns.
    if (result == -1) raise(kFcntl, error);
    return result;
}

// Takes no lock, so it can end a Recv blocked in another thread; with the lock it would wait for
// that very call.
bool SocketBase::Shutdown(int) {
    return ::shutdown(m_socket, SHUT_RDWR) == 0;
}

// The exchange gives the descriptor to one caller only. A second close of the same number could
// hit a file opened in the meantime. It must not take the lock either, because the destructor
// calls it while holding that non-recursive mutex.
bool SocketBase::Close() {
    int descriptor = m_socket.exchange(-1);
    if (descriptor < 0) return false;
    return ::close(descriptor) == 0;
}
