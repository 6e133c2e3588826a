/*
 * Keeps the socket threads in a map by tag and moves data both ways between them and the rest of
 * the program. An outgoing message is matched to its thread under the map lock; an incoming
 * package is split under a separate receive lock and its commands go to SocketManage's queue. The
 * map's mutex is not recursive, so public methods take it once and then use the Locked helpers,
 * which expect it to be held. Shutdown has a fixed order: stop the threads, wait for them, clear
 * the instance pointer, delete the manager.
 */
#include "Framework/NetworkFramework/SocketConn/CppSocketManage.h"

#include <cstdint>
#include <ctime>
#include <mutex>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/MutualExclusion.h"
#include "Framework/NetworkFramework/SocketConn/SocketException.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "Framework/NetworkFramework/SocketConn/SocketThread.h"
#include "Framework/NetworkFramework/SocketConn/ThreadException.h"

namespace {

// Guards the instance pointer and the map (never destroyed: a thread may end while the process exits).
std::mutex& socketsMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

// The receive path's lock, for the whole process.
MutualExclusion& receiveLock() {
    static MutualExclusion* lock = new MutualExclusion(MutualExclusion::MUTEX_NORMAL);
    return *lock;
}

CppSocketManage* g_instance = nullptr;

} // namespace

CppSocketManage* CppSocketManage::Instance() {
    std::lock_guard<std::mutex> lock(socketsMutex());
    if (!g_instance) g_instance = new CppSocketManage();
    return g_instance;
}

void CppSocketManage::purgeInstance() {
    {
        // The lock covers only the stopping and is let go before the wait. Each ending thread
        // calls socketThreadEnded, which takes the same mutex, so waiting with it held would
        // deadlock.
        std::lock_guard<std::mutex> lock(socketsMutex());
        if (!g_instance) return;
        g_instance->clearLocked();
    }
    // The stopped threads still end through the manager (their last packages, their removal).
    SocketThread::WaitForAllThreads();
    CppSocketManage* manager;
    {
        // The pointer is cleared under the lock before the delete, so a later socketThreadEnded
        // sees null and returns without touching the manager.
        std::lock_guard<std::mutex> lock(socketsMutex());
        manager = g_instance;
        g_instance = nullptr;
    }
    // A package being split holds this lock, so m_receive is not destroyed in the middle of that
    // work.
    MutualExclusion::Scoped receiving(receiveLock());
    delete manager;
}

CppSocketManage::~CppSocketManage() {
    // purgeInstance has stopped every thread; the destructor's own clearSockets finds the map empty.
    clearLocked();
}

void CppSocketManage::newSocket(const char* hostName, int port, int tag, bool framing) {
    std::lock_guard<std::mutex> lock(socketsMutex());
    if (m_sockets.count(tag)) {
        engine::log("SocketManage::newSocket tag=%d in use, stopping its socket first", tag);
        // stopSocket would lock the mutex a second time and hang; the Locked form uses the lock
        // already held.
        stopLocked(tag);
    }
    SocketThread* thread;
    try {
        thread = new SocketThread(hostName, port, kTimeoutSeconds, tag, framing);
    } catch (const SocketException& e) {
        // No socket could be made (no descriptors left, say): no thread, nothing reported.
        engine::log("SocketManage::newSocket cannot make a socket tag=%d: %s", tag, e.Text() ? e.Text() : "");
        return;
    }
    engine::log("SOCKET STARTING");
    // Registered before it runs, under the lock, so that an end of its own cannot come before the entry.
    m_sockets[tag] = thread;
    try {
        thread->startThread();
    } catch (const ThreadException&) {
        engine::log("SocketManage::newSocket cannot start a socket thread tag=%d", tag);
        // The thread never ran, so no end of its own would take the entry out. It is erased here
        // before the object is given up, and the map keeps no dead pointer.
        m_sockets.erase(tag);
        thread->stopAndDestory();
        return;
    }
    engine::log("SOCKET START COMPLETE");
    // Only the low 32 bits of the pointer are logged: 0x7f12345678 appears as 12345678.
    engine::log("SocketManage set socket %x tag=%d ", static_cast<unsigned int>(reinterpret_cast<uintptr_t>(thread)),
                tag);
}

SocketThread* CppSocketManage::getSocketByTag(int tag) {
    std::lock_guard<std::mutex> lock(socketsMutex());
    auto it = m_sockets.find(tag);
    return it == m_sockets.end() ? nullptr : it->second;
}

void CppSocketManage::addSocket(SocketThread* thread, int tag) {
    if (!thread) return;
    std::lock_guard<std::mutex> lock(socketsMutex());
    m_sockets.emplace(tag, thread);
}

void CppSocketManage::removeSocket(int tag) {
    std::lock_guard<std::mutex> lock(socketsMutex());
    m_sockets.erase(tag);
}

void CppSocketManage::socketThreadEnded(int tag, SocketThread* thread) {
    std::lock_guard<std::mutex> lock(socketsMutex());
    if (!g_instance) return;
    auto it = g_instance->m_sockets.find(tag);
    // The pointer is compared as well as the tag. If newSocket has replaced thread A by thread B
    // under tag 3, the late end of A finds B there and leaves the entry alone.
    if (it != g_instance->m_sockets.end() && it->second == thread) g_instance->m_sockets.erase(it);
}

void CppSocketManage::stopLocked(int tag) {
    auto it = m_sockets.find(tag);
    if (it == m_sockets.end()) return;
    SocketThread* thread = it->second;
    m_sockets.erase(it);
    thread->stopAndDestory();
}

void CppSocketManage::stopSocket(int tag) {
    std::lock_guard<std::mutex> lock(socketsMutex());
    stopLocked(tag);
}

void CppSocketManage::clearLocked() {
    std::map<int, SocketThread*> sockets;
    // The swap empties the map before the first stop, so no stopped thread can be looked up later
    // and a second call finds nothing to do.
    sockets.swap(m_sockets);
    for (auto& entry : sockets)
        entry.second->stopAndDestory();
}

void CppSocketManage::clearSockets() {
    std::lock_guard<std::mutex> lock(socketsMutex());
    clearLocked();
}

void CppSocketManage::writeCmdIntoWriteBuffer(CommandMessage& message) {
    if (message.CheckError() == -1) {
        engine::log("===>检查指令,指令错误=%d,不写入", message.CheckError());
        return;
    }
    std::lock_guard<std::mutex> lock(socketsMutex());
    auto it = m_sockets.find(static_cast<int>(message.getTag()));
    // The lookup used the tag converted to int; this compares the unconverted tag with the
    // thread's own before anything is written.
    if (it != m_sockets.end() && it->second->getSocketTag() == message.getTag())
        it->second->writeCmdIntoWriteBuffer(message);
}

void CppSocketManage::writeTXCmdIntoWriteBuffer(_txPackageHeader* /*header*/, CommandMessage& message) {
    writeCmdIntoWriteBuffer(message);
}

void CppSocketManage::handleSocketsState(const char* hostName, int port, int tag, const char* message, int state) {
    SocketManage::Instance()->postSocketsState(hostName, port, tag, message, state);
}

void CppSocketManage::readBufferFromSocketBuffer(char* bytes, int length, int tag) {
    MutualExclusion::Scoped receiving(receiveLock());
    // The length is tested first, because a negative one would become a huge size_t. Zero or less
    // counts as not loaded and is dropped in the same way as a damaged package.
    const bool loaded =
        length > 0 && m_receive.Duplicate(reinterpret_cast<unsigned char*>(bytes), static_cast<size_t>(length));
    if (!loaded || !m_receive.CheckIntegrity()) {
        engine::log("----->检查读入的数据包,数据包有错误，丢弃\n");
        m_receive.Reset();
        return;
    }
    SocketManage* manager = SocketManage::Instance();
    // The handler owns each message it is given: it deletes a heartbeat and passes the pointer of
    // any other to the queue, so the message must not be used after pushCmd.
    m_receive.PopCommands(tag, [manager, tag](CommandMessage* message) {
        if (message->Cmd() == 0 && message->Action() == 0) {
            engine::log("---->检查读入的指令tag=%ld,指令为心跳包,不入栈 - %ld\n", static_cast<long>(tag),
                        static_cast<long>(std::time(nullptr)));
            delete message;
        } else {
            engine::log("didReadData 收到 cmd =%x,action=%x \n", message->Cmd(), message->Action());
            manager->pushCmd(message);
        }
    });
    // The next package, perhaps from another connection, is loaded into this same object, so both
    // the failing and the normal path reset it.
    m_receive.Reset();
}
