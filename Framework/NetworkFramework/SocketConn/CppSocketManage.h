// The front of the native transport: one SocketThread per connection tag. It creates and stops the threads,
// routes each outgoing command to the thread of its tag, and splits each package a thread has received into
// commands for SocketManage's received queue, where they are dispatched like those of the shell-carried
// transport. Nothing in the system calls newSocket, so the manager stays idle beside that transport.
//
// Rules:
// - A thread is registered under its tag from newSocket until stopSocket, clearSockets, or its own end
//   (socketThreadEnded, which forgets only that thread's entry). newSocket for a tag in use stops the older
//   thread first (it then reports nothing more), so one tag never has two live threads that both count as
//   its connection.
// - The map is shared by the caller's thread and the socket threads: every access is serialised, and the
//   manager stops a thread only while it is registered, so it never reaches a thread that has gone.
// - Received packages are untrusted: one that fails CommandPackage::CheckIntegrity is dropped whole with a
//   log line; a command that cannot be read is dropped alone; heartbeats (group 0, action 0) are dropped
//   with a log line. Every queued command carries the connection's tag.
// - State reports of the threads go to SocketManage's posted reports, heard by the net modules on its tick.
#pragma once

#include <map>

#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"

class CommandMessage;
class SocketThread;
struct _txPackageHeader;

class CppSocketManage {
public:
    // Time-out in seconds of the threads newSocket makes: 12 s to connect, 6 s for a send or a receive.
    static const int kTimeoutSeconds = 6;

    // The manager, created at the first call.
    static CppSocketManage* Instance();
    // Stops every thread, waits until no socket thread is left, then destroys the manager.
    static void purgeInstance();

    // Starts a thread for host and port under the tag (stopping the tag's older thread first) and registers it.
    void newSocket(const char* hostName, int port, int tag, bool framing);
    // The tag's registered thread, or null. The pointer is good only while the thread is registered.
    SocketThread* getSocketByTag(int tag);
    // Registers the thread unless the tag already has one.
    void addSocket(SocketThread* thread, int tag);
    // Forgets the tag's entry; the thread is not touched.
    void removeSocket(int tag);
    // Stops the tag's thread (stopAndDestory) and forgets it; nothing when the tag has none.
    void stopSocket(int tag);
    // Stops every registered thread, in tag order, and empties the map.
    void clearSockets();
    // Hands the message to the thread of its tag; one with its error flag set is logged and dropped, one for a
    // tag without a thread dropped silently.
    void writeCmdIntoWriteBuffer(CommandMessage& message);
    // The same; the record is not used.
    void writeTXCmdIntoWriteBuffer(_txPackageHeader* header, CommandMessage& message);
    // Any thread: posts the report to the socket manager, which delivers it on its next tick.
    void handleSocketsState(const char* hostName, int port, int tag, const char* message, int state);
    // A socket thread's whole received package (any thread; serialised by the receive lock).
    void readBufferFromSocketBuffer(char* bytes, int length, int tag);

    // Called by a socket thread as it ends: forgets the tag's entry if it is that thread.
    static void socketThreadEnded(int tag, SocketThread* thread);

private:
    CppSocketManage() = default;
    virtual ~CppSocketManage();
    CppSocketManage(const CppSocketManage&) = delete;
    CppSocketManage& operator=(const CppSocketManage&) = delete;

    // With the map lock held.
    void stopLocked(int tag);
    void clearLocked();

    CommandPackage m_receive;
    std::map<int, SocketThread*> m_sockets;
};
