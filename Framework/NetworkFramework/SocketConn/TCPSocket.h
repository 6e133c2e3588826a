// A stream socket: the connection's local and remote address, typed sends and receives, blocking and
// time-out switches, and readiness waits. Sending or receiving while not connected throws code 28 without
// a system call; asking for the local address before it is known throws code 33.
#pragma once

#include "Framework/NetworkFramework/SocketConn/IPAddress.h"
#include "Framework/NetworkFramework/SocketConn/SocketBase.h"

class TCPSocket : public SocketBase {
public:
    // The kinds of Select.
    enum SELECT_TYPE { SELECT_READ = 22, SELECT_WRITE = 33 };
    // RecvASCII gives up (code 32) on a text longer than this, rather than grow without end.
    static const int kMaxASCII = 65536;

    explicit TCPSocket(bool ipv6 = false);
    // An accepted connection's descriptor.
    explicit TCPSocket(int descriptor);

    // Reads the local address and port.
    void SetLocal();
    // Reads the peer's address and port; the socket counts as connected from then on.
    void SetConnected();
    bool GetIsConnected() const { return m_connected; }

    int SendData(const void* data, int length, int flags = 0);
    int RecvData(void* buffer, int size, int flags = 0);
    // The value's bytes, most significant first; code 35 when fewer were taken.
    void SendBinary16Bits(int value, int flags = 0);
    void SendBinary32Bits(unsigned int value, int flags = 0);
    // The text up to and including the first terminator, or the whole text and its zero byte when the
    // terminator does not occur; code 35 when fewer bytes were taken.
    void SendASCII(const char* text, char terminator, int flags = 0);
    // Exactly 2 or 4 bytes, read most significant first.
    unsigned short RecvBinary16Bits(int flags = 0);
    unsigned int RecvBinary32Bits(int flags = 0);
    // Bytes up to the terminator (kept when it is not zero), zero-terminated; the caller frees it with delete[].
    char* RecvASCII(char terminator, int flags = 0);

    IPAddress& LocalIPAddress();
    int LocalPortNumber();
    IPAddress& RemoteIPAddress();
    int RemotePortNumber();

    // Status flags with or without O_NONBLOCK; false (nothing thrown) when a system call fails.
    bool SetBlocking();
    bool SetNonblocking();
    // Used by Connect; 0 seconds means no limit.
    void SetConnectTimeout(int seconds, int microseconds);
    bool SetReceiveTimeout(int seconds, int microseconds);
    bool SetSendTimeout(int seconds, int microseconds);

    // Waits (without limit when both times are 0 or less). On time-out: not readable, true. Otherwise
    // readable as found, and false only when the socket reports a pending error.
    bool SelectRead(bool& readable, int seconds, int microseconds);
    bool SelectReadWrite(bool& writable, bool& readable, int seconds, int microseconds);
    // 1 when something is ready and no error is pending; with a pending error, the kind when the socket
    // is ready for it, else 0. A time-out throws code 36 (reading) or 37 (writing).
    int Select(SELECT_TYPE kind, int seconds, int microseconds);

private:
    // Waits for the asked readiness; false on time-out.
    bool Wait(bool read, bool write, int seconds, int microseconds, bool& readable, bool& writable);
    bool PendingError();
    bool SetStatusFlag(bool nonblocking);
    bool SetTimeOutOption(int option, timeval& kept, int seconds, int microseconds);
    void RecvExactly(unsigned char* bytes, int size, int flags);

    bool m_localKnown = false;
    bool m_connected = false;
    IPAddress m_local;
    IPAddress m_remote;
    int m_localPort = 0;
    int m_remotePort = 0;
};
