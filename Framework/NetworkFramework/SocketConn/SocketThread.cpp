/*
 * Runs one TCP connection on a thread of its own, from connecting to deleting its own object.
 * Initialise connects and starts the loop flag, Execute repeats RunPass until that flag falls, and
 * CleanUp closes the socket and deletes the object. Other threads reach the loop through
 * m_package, under m_packageLock, and through stopAndDestory, which shares m_stateMutex with the
 * state reports so that none is posted once a stop has taken effect. Received packages go to
 * CppSocketManage on this thread, while state reports are posted to SocketManage for its tick.
 */
#include "Framework/NetworkFramework/SocketConn/SocketThread.h"

#include <sys/socket.h>

#include <condition_variable>
#include <cstring>
#include <new>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/CppSocketManage.h"
#include "Framework/NetworkFramework/SocketConn/IPAddress.h"
#include "Framework/NetworkFramework/SocketConn/SocketException.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

namespace {

std::atomic<SocketThread::TimeSource> g_timeSource{nullptr};

// The live threads, for WaitForAllThreads (never destroyed: a thread may end while the process exits).
struct LiveCount {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

LiveCount& live() {
    static LiveCount* count = new LiveCount();
    return *count;
}

void addLive(int delta) {
    LiveCount& l = live();
    std::lock_guard<std::mutex> lock(l.mutex);
    l.count += delta;
    // Wakes WaitForAllThreads when the last thread has gone; the count changes under the mutex, so
    // a waiter cannot miss the change between its test and its wait.
    if (l.count == 0) l.ended.notify_all();
}

// Writes the highest byte first: 0x1234 with width 2 is shifted by 8 and then by 0, giving 12 34
// whatever the byte order of the machine.
void putBigEndian(unsigned char* at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * (width - 1 - i)));
}

// The first two equal SocketManage's CONN_CONNECTED and CONN_DISCONNECTED, and handleSocketsState
// acts on the 2, so the values have to stay in step.
enum { STATE_CONNECTED = 1, STATE_DISCONNECTED = 2, STATE_CONNECT_TIMEOUT = 8, STATE_CONNECT_ERROR = 9 };

} // namespace

void SocketThread::SetTimeSource(TimeSource source) {
    g_timeSource.store(source);
}

time_t SocketThread::Now() {
    // Loaded once, so a SetTimeSource(nullptr) between the test and the call cannot lead to a call
    // through null.
    TimeSource source = g_timeSource.load();
    return source ? source() : std::time(nullptr);
}

int SocketThread::LiveThreads() {
    LiveCount& l = live();
    std::lock_guard<std::mutex> lock(l.mutex);
    return l.count;
}

// Must not be called from a socket thread, which would wait for its own end.
void SocketThread::WaitForAllThreads() {
    LiveCount& l = live();
    std::unique_lock<std::mutex> lock(l.mutex);
    l.ended.wait(lock, [&l] { return l.count == 0; });
}

SocketThread::SocketThread(const char* host, int port, int timeoutSeconds, int tag, bool /*framing*/)
    : m_tag(tag), m_host(host ? host : ""), m_port(port), m_socket(false), m_packageLock(MutualExclusion::MUTEX_NORMAL),
      m_timeout(timeoutSeconds) {
    engine::log("\nSocket  SocketThread2 this=%p , mIsTXMode=%d\n ", static_cast<void*>(this), m_txMode ? 1 : 0);
}

SocketThread::~SocketThread() {
    engine::log("\nSocket  ~SocketThread this=%p\n ", static_cast<void*>(this));
}

void SocketThread::startThread() {
    // Count and flag are set before the launch because the new thread may finish, and delete this
    // object, before LaunchThread returns. For the same reason nothing after a successful launch
    // touches a member. If the launch throws, both are taken back, and stopAndDestory then deletes
    // the object directly.
    addLive(1);
    m_launched.store(true);
    try {
        LaunchThread();
    } catch (...) {
        m_launched.store(false);
        addLive(-1);
        throw;
    }
}

void SocketThread::writeCmdIntoWriteBuffer(CommandMessage& message) {
    // A command with another connection's tag is ignored. Accepted ones gather in m_package until
    // the loop's next pass, which may first have to sit out a wait for incoming data.
    if (message.getTag() != m_tag) return;
    MutualExclusion::Scoped lock(m_packageLock);
    m_package.Push(message);
}

void SocketThread::stopAndDestory() {
    engine::log("SocketThread::stopAndDestory hosetAddr = %s， port =%d this=%p \n", m_host.c_str(), m_port,
                static_cast<void*>(this));
    if (!m_launched.load()) {
        delete this;
        return;
    }
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // From here ReportLocked stays silent and HandOver drops complete packages. A launched object
    // is not deleted here: its thread still uses it and deletes it in CleanUp.
    m_stoppedByOwner.store(true);
    // A running loop may be waiting up to 5 s, or blocked in a receive: shutting the connection down wakes it.
    // The descriptor stays open until CleanUp, which closes it under this lock once the loop has ended.
    if (m_loopRunning.exchange(false)) ::shutdown(m_socket.GetDescriptor(), SHUT_RDWR);
}

// The caller holds m_stateMutex, so the test and the post are one step against stopAndDestory. The
// mutex is not recursive, which is why code already holding it calls this and not
// ReportUnlessStopped.
void SocketThread::ReportLocked(const char* text, int state) {
    if (m_stoppedByOwner.load()) return;
    SocketManage::Instance()->postSocketsState(m_host.c_str(), m_port, m_tag, text, state);
}

void SocketThread::ReportUnlessStopped(const char* text, int state) {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    ReportLocked(text, state);
}

// ---- connecting ----

int SocketThread::Initialise() {
    engine::log("SocketThread::Initialise this=%p\n", static_cast<void*>(this));
    engine::log("SocketTread::Initialise try");
    engine::log("SocketThread::Initialise hosetAddr = %s", m_host.c_str());
    try {
        IPAddress address;
        address.SetHostName(m_host.c_str(), false);
        // Connecting gets twice the given time: a timeout of 10 allows 20 s to connect and 10 s
        // for each send or receive.
        m_socket.SetConnectTimeout(2 * m_timeout, 0);
        m_socket.SetSendTimeout(m_timeout, 0);
        m_socket.SetReceiveTimeout(m_timeout, 0);
        m_socket.SetNonblocking();
        engine::log("SocketTread::Initialise SetNonblocking");
        m_socket.Connect(address, m_port);
        m_socket.SetBlocking();
        m_socket.SetLocal();
        m_socket.SetConnected();
        engine::log("connected %s:%d\n", m_host.c_str(), m_port);
    } catch (const SocketException& e) {
        engine::log("Socket connect Exception : %s", e.Text() ? e.Text() : "");
        // CleanUp reads this flag and then reports state 8 in place of 2, since no connection was
        // there to lose.
        m_connectFailed = true;
        ReportUnlessStopped(e.Text() ? e.Text() : "", e.Code() == SocketException::errConnectTimeOut
                                                          ? STATE_CONNECT_TIMEOUT
                                                          : STATE_CONNECT_ERROR);
        return 1;
    } catch (...) {
        engine::log("unknown Socket connect Exception");
        m_connectFailed = true;
        ReportUnlessStopped("SocketError", STATE_CONNECT_ERROR);
        return 1;
    }

    try {
        m_readBuffer.assign(kBufferSize, 0);
        m_writeBuffer.assign(kBufferSize, 0);
    } catch (const std::bad_alloc&) {
        engine::log("SocketThread buf error \n");
        m_connectFailed = true;
        ReportUnlessStopped("SocketError", STATE_CONNECT_ERROR);
        return 1;
    }
    m_readLength = m_readHeld = 0;
    m_writeSize = m_writeSent = 0;
    // Both clocks start at the connection; left at 0, the first pass would take the whole time
    // value for silence and end the loop.
    m_lastSend = m_lastReceive = Now();

    // The stop test and the start of the loop share one lock. A stop that comes first is seen
    // here, and one that comes later finds m_loopRunning set and shuts the socket down, so neither
    // order leaves a loop running.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // Stopped while connecting: the thread ends here, silently.
    if (m_stoppedByOwner.load()) return 1;
    m_loopRunning.store(true);
    engine::log("SocketThread::Initialise connected and initialised,this=%p\n", static_cast<void*>(this));
    ReportLocked("socket connected", STATE_CONNECTED);
    engine::log("SocketThread::Initialise End this=%p\n", static_cast<void*>(this));
    return 0;
}

// ---- the loop ----

int SocketThread::Execute() {
    engine::log("SocketThread::Execute this=%p\n", static_cast<void*>(this));
    while (m_loopRunning.load()) {
        try {
            RunPass(Now());
        } catch (...) {
            // An exception from a pass ends the connection, as the buffers may be left halfway
            // through a package.
            m_loopRunning.store(false);
            engine::log("Socket  Exception this=%p\n ", static_cast<void*>(this));
            engine::log("exception %s:%d\n", m_host.c_str(), m_port);
        }
    }
    engine::log("SocketThread::Execute End this=%p\n", static_cast<void*>(this));
    engine::log("Execute End %s:%d\n", m_host.c_str(), m_port);
    return 1;
}

void SocketThread::EndLoop(const char* logLine) {
    // Lowers the flag and no more: the current pass returns, Execute leaves its loop, and closing
    // the socket is left to CleanUp.
    m_loopRunning.store(false);
    engine::log("%s", logLine);
}

void SocketThread::RunPass(time_t now) {
    if (now - m_lastReceive > kMaxSilence) {
        EndLoop("Socket   STMAXHEARTBEATINTERVAL expired\n ");
        return;
    }
    if (static_cast<float>(now - m_lastSend) > m_heartbeatInterval) {
        // Set even when the tag is -1 and no heartbeat is made, so the test comes true again one
        // interval later and not at each pass.
        m_lastSend = now;
        if (m_tag != -1) {
            CommandMessage heartbeat(0);
            heartbeat.PutAction(0);
            heartbeat.setTag(m_tag);
            // The heartbeat takes the normal way through m_package, so the test below already
            // finds it and this same pass can send it.
            writeCmdIntoWriteBuffer(heartbeat);
        }
    }

    bool readable = false, writable = false, fine;
    // Writability is asked for only when there is something to send. An idle socket is nearly
    // always writable, so asking each time would end the wait at once and keep the loop spinning.
    if (m_writeSize > 0 || PackageHoldsCommands())
        fine = m_socket.SelectReadWrite(writable, readable, kWaitWriteSeconds, 0);
    else
        fine = m_socket.SelectRead(readable, kWaitReadSeconds, 0);
    if (!fine) {
        engine::log("some socket error occured\n ");
        return;
    }
    // False means that SendPending ended the loop, so nothing more is read.
    if (writable && !SendPending(now)) return;
    if (readable) {
        m_lastReceive = now;
        ReceiveOnce();
    }
}

bool SocketThread::PackageHoldsCommands() {
    MutualExclusion::Scoped lock(m_packageLock);
    return m_package.CommandCount() > 0;
}

bool SocketThread::SendPending(time_t now) {
    // The buffer is refilled only when the last package has left it completely; copying earlier
    // would overwrite its unsent rest.
    if (m_writeSize == 0 && PackageHoldsCommands()) CopyWriteCmdPkgToBuf();
    if (m_writeSize == 0) return true;
    int count;
    try {
        count = m_socket.SendData(m_writeBuffer.data() + m_writeSent, m_writeSize - m_writeSent);
    } catch (const SocketException&) {
        EndLoop("Socket  SendData Exception\n ");
        return false;
    }
    engine::log("senddata tmpsendSize=%d\n", count);
    if (count <= 0) {
        engine::log("some socket send error occured\n ");
    } else {
        // A send may take part of the data: of 100 bytes, 60 go out, m_writeSent becomes 60, and a
        // later pass sends the other 40 from there. Both fields return to 0 when all is sent,
        // which marks the buffer free.
        m_writeSent += count;
        if (m_writeSent >= m_writeSize) m_writeSent = m_writeSize = 0;
    }
    m_lastSend = now;
    return true;
}

void SocketThread::CopyWriteCmdPkgToBuf() {
    // Held through the copy, since bytes points into m_package and another thread could push into
    // it meanwhile.
    MutualExclusion::Scoped lock(m_packageLock);
    const int size = static_cast<int>(m_package.DataSize());
    const char* bytes = m_package.DataBytes();
    if (size > kBufferSize) {
        engine::log("writeBuf.DataSize()>this->mMaxWriteBufSize \n ");
    } else {
        std::memcpy(m_writeBuffer.data(), bytes, static_cast<size_t>(size));
        m_writeSize = size;
        m_writeSent = 0;
        if (m_txMode) {
            // The login module's header goes in front of the connection's first package; later
            // ones get a null header and just their length rewritten.
            _txPackageHeader* first =
                m_firstPackage ? LoginNetModule::getSharedInstance()->GetTXPackageHeader() : nullptr;
            m_writeSize = FrameTXPackage(m_writeBuffer.data(), size, kBufferSize, first);
            if (m_writeSize < 0) {
                engine::log("writeBuf.DataSize()>this->mMaxWriteBufSize \n ");
                m_writeSize = 0;
            }
            m_firstPackage = false;
        }
    }
    // Reached on both paths, so a package too large for the buffer is dropped whole and not tried
    // again.
    m_package.Reset();
}

void SocketThread::ReceiveOnce() {
    // The length field: 4 bytes (16-bit little-endian length and its zero word), or 2 big-endian bytes in the
    // alternative framing.
    const int lengthBytes = m_txMode ? 2 : 4;
    unsigned char* buffer = m_readBuffer.data();
    // A zero m_readLength means that the length field is still being read. Once it is complete,
    // the function returns, and later passes read the body.
    if (m_readLength == 0) {
        int count;
        try {
            count = m_socket.RecvData(buffer + m_readHeld, lengthBytes - m_readHeld);
        } catch (const SocketException&) {
            EndLoop("Socket  SendData Exception\n ");
            return;
        }
        engine::log("RecvData RecvData=%d\n", count);
        if (count <= 0) {
            engine::log("some socket rec error occured\n ");
            return;
        }
        m_readHeld += count;
        if (m_readHeld < lengthBytes) return;
        // In the alternative framing 00 14 gives 20; otherwise 14 00 00 00 gives 20. The length
        // counts its own field, so in the second case 16 bytes remain to be read.
        uint32_t length = m_txMode ? (static_cast<uint32_t>(buffer[0]) << 8 | buffer[1])
                                   : (buffer[0] | static_cast<uint32_t>(buffer[1]) << 8 |
                                      static_cast<uint32_t>(buffer[2]) << 16 | static_cast<uint32_t>(buffer[3]) << 24);
        // m_readBuffer has kBufferSize bytes, so a longer package would be read past its end.
        if (length > static_cast<uint32_t>(kBufferSize)) {
            m_loopRunning.store(false);
            engine::log("Socket  packet size %d is too large, close socket \n ", static_cast<int>(length));
        } else if (length < static_cast<uint32_t>(kMinPackage)) {
            m_loopRunning.store(false);
            engine::log("Socket  packet size %d is too small, close socket \n ", static_cast<int>(length));
        } else {
            m_readLength = static_cast<int>(length);
        }
        return;
    }
    // Exceptions here end the pass in Execute.
    int count = m_socket.RecvData(buffer + m_readHeld, m_readLength - m_readHeld);
    if (count <= 0) {
        engine::log("some socket rec error occured\n ");
        return;
    }
    // Each read asks for no more than the package lacks, so the bytes of the next package stay in
    // the socket and no leftover has to be moved.
    m_readHeld += count;
    if (m_readHeld == m_readLength) HandOver();
}

void SocketThread::HandOver() {
    unsigned char* buffer = m_readBuffer.data();
    const int length = m_readLength;
    // Cleared so that the next pass starts on a new length field; the length was copied above
    // because it is still needed.
    m_readHeld = m_readLength = 0;
    if (m_stoppedByOwner.load()) return;
    if (m_txMode) {
        // Turns the length into the little-endian form of the normal framing, so the reader meets
        // one format: 300 becomes 2C 01.
        buffer[0] = static_cast<unsigned char>(length);
        buffer[1] = static_cast<unsigned char>(length >> 8);
    }
    // The reader gets a pointer into m_readBuffer, which the next package overwrites, so it must
    // copy what it keeps before returning.
    CppSocketManage::Instance()->readBufferFromSocketBuffer(reinterpret_cast<char*>(buffer), length, m_tag);
}

// ---- the end ----

void SocketThread::CleanUp() {
    engine::log("\nSocket  CleanUP this=%p\n ", static_cast<void*>(this));
    engine::log("SocketThread::CleanUp hosetAddr = %s， port =%d \n", m_host.c_str(), m_port);
    // First out of the manager: from then on no owner reaches this object through it.
    CppSocketManage::socketThreadEnded(m_tag, this);
    {
        // The lock has a scope of its own because the guard must release m_stateMutex before
        // delete this destroys it.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_socket.Shutdown(SHUT_RDWR);
        m_socket.Close();
        if (m_connectFailed)
            ReportLocked("socket connect timeout", STATE_CONNECT_TIMEOUT);
        else
            ReportLocked("socket disconnected", STATE_DISCONNECTED);
    }
    m_readBuffer.clear();
    m_writeBuffer.clear();
    m_readHeld = m_readLength = m_writeSize = m_writeSent = 0;
    m_lastSend = m_lastReceive = 0;
    delete this;
    // Counted down after the delete, so WaitForAllThreads returns only when the object is gone as
    // well. No member may be used here; addLive works on the process-wide count alone.
    addLive(-1);
}

// ---- the alternative framing ----

int SocketThread::FrameTXPackage(unsigned char* bytes, int size, int capacity, _txPackageHeader* first) {
    // Frames the package in place and returns its new size, or -1 with the bytes untouched when it
    // does not fit the buffer or the 16-bit length field.
    if (!bytes || size < kMinPackage || size > capacity || size > 0xFFFF) return -1;
    if (!first) {
        putBigEndian(bytes, static_cast<uint32_t>(size), 2);
        return size;
    }
    const size_t textLength = first->text ? std::strlen(first->text) : 0;
    // The fixed fields take 16 bytes, then come the text and one end byte. A text of 5 characters
    // and a package of 20 bytes give a prefix of 22 and a total of 42.
    const size_t prefix = 17 + textLength;
    const size_t total = prefix + static_cast<size_t>(size);
    if (total > static_cast<size_t>(capacity) || total > 0xFFFF) return -1;
    // The package moves up before the header is written over its old place; memmove is needed
    // because the two ranges overlap when the package is longer than the prefix.
    std::memmove(bytes + prefix, bytes, static_cast<size_t>(size));
    first->totalLength = static_cast<uint16_t>(total);
    unsigned char* at = bytes;
    putBigEndian(at, first->totalLength, 2);
    putBigEndian(at + 2, first->secondWord, 2);
    at[4] = first->firstFlag;
    putBigEndian(at + 5, first->firstNumber, 4);
    putBigEndian(at + 9, first->secondNumber, 4);
    putBigEndian(at + 13, first->serverId, 2);
    at[15] = first->secondFlag;
    if (textLength) std::memcpy(at + 16, first->text, textLength);
    at[16 + textLength] = first->endByte;
    // The moved package keeps a length field of its own, which here leaves out its two bytes: 18
    // for a package of 20.
    putBigEndian(bytes + prefix, static_cast<uint32_t>(size - 2), 2);
    return static_cast<int>(total);
}
