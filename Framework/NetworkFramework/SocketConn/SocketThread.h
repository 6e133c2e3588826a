// One TCP connection to the game server run inside the library, on a thread of its own (the native
// transport; CppSocketManage starts and routes to these threads). Nothing in the system starts one: the
// shell-carried transport is the one in use.
//
// The thread resolves the host for IPv4 and connects non-blocking with a limit of twice the time-out (12 s
// with the manager's 6; a refused attempt is tried again every 50 ms until that limit, so it ends as the
// time-out), then runs its loop: it sends the commands queued for its tag in command packages (all that were
// queued between two writable moments in one package), queues a heartbeat (group 0, action 0) after more
// than 15 s without sending (not for tag -1), ends the connection after more than 70 s without input, and
// cuts the received byte stream into packages that it hands to CppSocketManage::readBufferFromSocketBuffer.
//
// Framing of what is received (untrusted): each package is read exactly, first its 4 length bytes (the
// package's 16-bit little-endian total length and its zero word, read as one 32-bit number), then the rest
// of it; a declared length below 8 or above 32,768 ends the connection. An outgoing package above 32,768
// bytes is dropped with a log line.
//
// State reports (posted to SocketManage, which hands them to the net modules on its next tick on the
// rendering thread): 1 "socket connected"; 8 a connect time-out (the exception's text, then "socket connect
// timeout"); 9 any other connect failure (the exception's text or "SocketError", then also "socket connect
// timeout" with state 8); 2 "socket disconnected" when an established connection ends by itself.
//
// Life: the object is created by its owner and destroys itself at the end of CleanUp, on its thread; only a
// thread never started is destroyed by stopAndDestory. stopAndDestory sets the stop flag: a connected loop
// is woken and ends, a connecting thread ends once its connect returns; a stopped thread reports nothing
// more and hands no more packages on, whatever its connect's outcome. The ending thread takes itself out of
// the manager (only its own entry) before it goes, so the manager never holds a thread that is gone.
//
// Time: the loop reads calendar seconds through a process-wide time source that tests may replace.
#pragma once

#include <atomic>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"
#include "Framework/NetworkFramework/SocketConn/MutualExclusion.h"
#include "Framework/NetworkFramework/SocketConn/TCPSocket.h"
#include "Framework/NetworkFramework/SocketConn/ThreadBase.h"

class CommandMessage;
struct _txPackageHeader;

class SocketThread : public ThreadBase {
public:
    // Capacity of the read and of the write buffer: the longest package read or sent.
    static const int kBufferSize = 32768;
    // The shortest package: its header.
    static const int kMinPackage = 8;
    static constexpr float kHeartbeatInterval = 15.0f;
    // Seconds without input after which the connection ends.
    static const int kMaxSilence = 70;
    // Waits of one pass: with something to send, and without.
    static const int kWaitWriteSeconds = 5;
    static const int kWaitReadSeconds = 2;

    // Calendar seconds as the threads read them; null restores time().
    using TimeSource = time_t (*)();
    static void SetTimeSource(TimeSource source);
    static time_t Now();
    // Socket threads started and not yet at the end of their CleanUp.
    static int LiveThreads();
    // Returns once no socket thread is live.
    static void WaitForAllThreads();

    // The framing flag is accepted and not used (the alternative framing is never switched on).
    SocketThread(const char* host, int port, int timeoutSeconds, int tag, bool framing);

    // Starts the thread; throws ThreadException code 5 when it cannot be created (the object is then the
    // caller's to stop with stopAndDestory).
    void startThread();
    // Any thread: appends the message to the outgoing package when its tag is the thread's.
    void writeCmdIntoWriteBuffer(CommandMessage& message);
    int getSocketTag() const { return m_tag; }
    // Any thread: ends the thread without a further report (see above); returns at once.
    void stopAndDestory();

    // The alternative framing of an outgoing package of `size` bytes held at `bytes` (capacity bytes of
    // room): its total length as a 16-bit big-endian number in its first two bytes; with `first` (the first
    // package), the package moved behind the prefix built from that record (big-endian fields, the record's
    // text without its zero) and its own length word holding its total length minus 2, and the framed total
    // written back into the record. Gives the framed size, or -1 when it does not fit.
    static int FrameTXPackage(unsigned char* bytes, int size, int capacity, _txPackageHeader* first);

protected:
    ~SocketThread() override;
    int Initialise() override;
    int Execute() override;
    void CleanUp() override;

private:
    // One pass of the loop; `now` is the pass's time.
    void RunPass(time_t now);
    // Sends from the write buffer, filling it from the package when empty. False when the send failed.
    bool SendPending(time_t now);
    // One receive towards the package being read.
    void ReceiveOnce();
    // Hands the whole package in the read buffer on, unless stopped.
    void HandOver();
    void CopyWriteCmdPkgToBuf();
    bool PackageHoldsCommands();
    // Under the state lock: posts the report to the socket manager unless stopped by the owner.
    void ReportUnlessStopped(const char* text, int state);
    void ReportLocked(const char* text, int state);
    // The loop's end for a reason of its own, with its log line.
    void EndLoop(const char* logLine);

    std::atomic<bool> m_loopRunning{false};
    std::atomic<bool> m_stoppedByOwner{false};
    std::atomic<bool> m_launched{false};
    // Orders the stop with the thread's reports and with its closing of the socket.
    std::mutex m_stateMutex;
    const int m_tag;
    const float m_heartbeatInterval = kHeartbeatInterval;
    const std::string m_host;
    const int m_port;
    TCPSocket m_socket;
    CommandPackage m_package;
    MutualExclusion m_packageLock;
    // The alternative framing: never switched on.
    const bool m_txMode = false;
    bool m_firstPackage = true;
    std::vector<unsigned char> m_readBuffer;
    int m_readLength = 0;
    int m_readHeld = 0;
    std::vector<unsigned char> m_writeBuffer;
    int m_writeSize = 0;
    int m_writeSent = 0;
    time_t m_lastSend = 0;
    time_t m_lastReceive = 0;
    const int m_timeout;
    bool m_connectFailed = false;
};
