/*
 * Layers typed transfers, time-outs and readiness waits over the base socket's raw calls. Two
 * flags gate the rest: the local address can be asked for only after SetLocal, and sending,
 * receiving or asking for the peer only after SetConnected. The typed sends and receives all pass
 * through SendData and RecvData, so they share that connection check. The select-style calls all
 * go through Wait for readiness and then PendingError for the socket's own error.
 */
#include "Framework/NetworkFramework/SocketConn/TCPSocket.h"

#include <fcntl.h>
#include <poll.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "Framework/NetworkFramework/SocketConn/SocketException.h"

TCPSocket::TCPSocket(bool ipv6) : SocketBase(ipv6, SOCKET_STREAM) {}

// The local address is known at once, but the socket does not count as connected until
// SetConnected is called, as AcceptClient does.
TCPSocket::TCPSocket(int descriptor) : SocketBase(descriptor) {
    SetLocal();
}

void TCPSocket::SetLocal() {
    GetSockName(m_local, m_localPort);
    m_localKnown = true;
}

void TCPSocket::SetConnected() {
    GetPeerName(m_remote, m_remotePort);
    // Set last, so that if reading the peer's address throws, the socket still counts as not
    // connected.
    m_connected = true;
}

int TCPSocket::SendData(const void* data, int length, int flags) {
    if (!m_connected) throw SocketException(SocketException::errNotConnected);
    return Send(data, length, flags);
}

int TCPSocket::RecvData(void* buffer, int size, int flags) {
    if (!m_connected) throw SocketException(SocketException::errNotConnected);
    return Recv(buffer, size, flags);
}

void TCPSocket::SendBinary16Bits(int value, int flags) {
    // Shifting fixes the byte order whatever the host's: 0x1234 goes out as 0x12, 0x34. Bits above
    // the low 16 are dropped.
    unsigned char bytes[2] = {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    if (SendData(bytes, 2, flags) < 2) throw SocketException(SocketException::errUnknown);
}

void TCPSocket::SendBinary32Bits(unsigned int value, int flags) {
    unsigned char bytes[4] = {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                              static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    if (SendData(bytes, 4, flags) < 4) throw SocketException(SocketException::errUnknown);
}

void TCPSocket::SendASCII(const char* text, char terminator, int flags) {
    if (!text) throw SocketException(SocketException::errInvalidArgument);
    // With "ab;cd" and ';' three bytes go out, "ab;"; with a terminator that does not occur, six
    // go out, the zero included.
    const char* end = std::strchr(text, terminator);
    // strchr finds the terminating zero when asked for it, which is the whole text with its zero either way.
    size_t length = end ? static_cast<size_t>(end - text) + 1 : std::strlen(text) + 1;
    if (length > 0x7FFFFFFF) throw SocketException(SocketException::errMessageSizeTooBig);
    int size = static_cast<int>(length);
    if (SendData(text, size, flags) < size) throw SocketException(SocketException::errUnknown);
}

void TCPSocket::RecvExactly(unsigned char* bytes, int size, int flags) {
    // A stream may deliver a value in pieces, so each call asks only for what is still lacking;
    // bytes after the value stay queued for the next read.
    for (int held = 0; held < size;)
        held += RecvData(bytes + held, size - held, flags);
}

unsigned short TCPSocket::RecvBinary16Bits(int flags) {
    unsigned char bytes[2];
    RecvExactly(bytes, 2, flags);
    return static_cast<unsigned short>(bytes[0] << 8 | bytes[1]);
}

unsigned int TCPSocket::RecvBinary32Bits(int flags) {
    unsigned char bytes[4];
    RecvExactly(bytes, 4, flags);
    // Widened to unsigned before the shift: a first byte of 0x80 or more shifted by 24 as an int
    // would reach the sign bit.
    return static_cast<unsigned int>(bytes[0]) << 24 | static_cast<unsigned int>(bytes[1]) << 16 |
           static_cast<unsigned int>(bytes[2]) << 8 | bytes[3];
}

char* TCPSocket::RecvASCII(char terminator, int flags) {
    std::string text;
    char c = 0;
    // Read one byte at a time, so that nothing beyond the terminator is taken from the stream.
    RecvData(&c, 1, 0);
    while (c != terminator) {
        // Checked before the append: 65,536 characters are accepted, and one more that is not the
        // terminator throws.
        if (static_cast<int>(text.size()) >= kMaxASCII) throw SocketException(SocketException::errMessageSizeTooBig);
        text.push_back(c);
        RecvData(&c, 1, flags);
    }
    if (terminator != '\0') text.push_back(terminator);
    // Allocated only once the text is complete, so a throw while receiving leaves no raw buffer
    // behind.
    char* result = new char[text.size() + 1];
    std::memcpy(result, text.c_str(), text.size() + 1);
    return result;
}

IPAddress& TCPSocket::LocalIPAddress() {
    if (!m_localKnown) throw SocketException(SocketException::errNotBound);
    return m_local;
}

int TCPSocket::LocalPortNumber() {
    if (!m_localKnown) throw SocketException(SocketException::errNotBound);
    return m_localPort;
}

IPAddress& TCPSocket::RemoteIPAddress() {
    if (!m_connected) throw SocketException(SocketException::errNotConnected);
    return m_remote;
}

int TCPSocket::RemotePortNumber() {
    if (!m_connected) throw SocketException(SocketException::errNotConnected);
    return m_remotePort;
}

bool TCPSocket::SetStatusFlag(bool nonblocking) {
    try {
        int flags = FCntl(F_GETFL, 0);
        // The current flags are read first and written back, so only O_NONBLOCK changes.
        FCntl(F_SETFL, nonblocking ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK));
        return true;
    } catch (const SocketException&) {
        return false;
    }
}

bool TCPSocket::SetBlocking() {
    return SetStatusFlag(false);
}

bool TCPSocket::SetNonblocking() {
    return SetStatusFlag(true);
}

void TCPSocket::SetConnectTimeout(int seconds, int microseconds) {
    m_connectTimeoutSeconds = seconds;
    m_connectTimeoutMicroseconds = microseconds;
}

bool TCPSocket::SetTimeOutOption(int option, timeval& kept, int seconds, int microseconds) {
    // The kept value is updated even when the option cannot be set and false is returned.
    kept.tv_sec = seconds;
    kept.tv_usec = microseconds;
    try {
        SetSockOpt(SOL_SOCKET, option, &kept, sizeof kept);
        return true;
    } catch (const SocketException&) {
        return false;
    }
}

bool TCPSocket::SetReceiveTimeout(int seconds, int microseconds) {
    return SetTimeOutOption(SO_RCVTIMEO, m_receiveTimeout, seconds, microseconds);
}

bool TCPSocket::SetSendTimeout(int seconds, int microseconds) {
    return SetTimeOutOption(SO_SNDTIMEO, m_sendTimeout, seconds, microseconds);
}

// poll rather than select: it takes any descriptor number, where a select set holds only the first 1,024.
bool TCPSocket::Wait(bool read, bool write, int seconds, int microseconds, bool& readable, bool& writable) {
    readable = writable = false;
    // A negative time-out makes poll wait without limit, so passing 0 and 0 blocks rather than
    // polls once.
    int timeout = -1;
    if (seconds > 0 || microseconds > 0) {
        // Microseconds are rounded up, or a wait below 1 ms would become 0 and return at once: 1 s
        // and 1,500 us give 1000 + 2 = 1002 ms.
        long long ms = static_cast<long long>(seconds > 0 ? seconds : 0) * 1000 +
                       (microseconds > 0 ? (microseconds + 999) / 1000 : 0);
        timeout = ms > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(ms);
    }
    pollfd entry{};
    entry.fd = GetDescriptor();
    entry.events = static_cast<short>((read ? POLLIN : 0) | (write ? POLLOUT : 0));
    int ready = ::poll(&entry, 1, timeout);
    if (ready < 0) {
        // A signal ends the wait early and looks like a time-out to the callers, so Select throws
        // its time-out code for it too.
        if (errno == EINTR) return false;
        throw SocketException(SocketException::errUnknown, errno);
    }
    if (ready == 0) return false;
    // poll reports a descriptor that is not open in revents, not as a failed call.
    if (entry.revents & POLLNVAL) throw SocketException(SocketException::errBadDescriptor);
    // As a select set would: an error or a hang-up counts as ready, so that the next call reports it.
    const short failed = POLLERR | POLLHUP;
    readable = read && (entry.revents & (POLLIN | failed));
    writable = write && (entry.revents & (POLLOUT | failed));
    return true;
}

// Reading SO_ERROR also clears it, so a second call no longer sees the same error; callers ask
// once per wait. A failing getsockopt counts as no error.
bool TCPSocket::PendingError() {
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(GetDescriptor(), SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error != 0;
}

bool TCPSocket::SelectRead(bool& readable, int seconds, int microseconds) {
    bool writable = false;
    // On a time-out Wait has already cleared the flag, so true with readable false means nothing
    // arrived.
    if (!Wait(true, false, seconds, microseconds, readable, writable)) return true;
    return !PendingError();
}

bool TCPSocket::SelectReadWrite(bool& writable, bool& readable, int seconds, int microseconds) {
    if (!Wait(true, true, seconds, microseconds, readable, writable)) return true;
    return !PendingError();
}

int TCPSocket::Select(SELECT_TYPE kind, int seconds, int microseconds) {
    bool readable = false, writable = false;
    if (!Wait(true, true, seconds, microseconds, readable, writable))
        throw SocketException(kind == SELECT_READ ? SocketException::errSelectReadTimeOut
                                                  : SocketException::errSelectWriteTimeOut);
    if (!PendingError()) return 1;
    // Wait sets both flags on an error or hang-up, so either kind then yields its own number, 22
    // or 33.
    bool ready = kind == SELECT_READ ? readable : writable;
    return ready ? kind : 0;
}
