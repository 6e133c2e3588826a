// The library's side of the TCP connection that the application shell owns (com/vondu/socket/StaticMethod).
// It passes the socket manager's connection requests and outgoing packages to the shell, receives the shell's
// three callbacks (through socketWrapper, see Platform/Android/SocketCenterJni.h), hands the shell a heartbeat
// package at each connection, and splits each received package into commands for SocketManage's queue.
//
// Heartbeat: 32 bytes, the package header 20 00 00 00 01 00 00 00 and one command of group 0, action 0,
// target 0 and no body. Received commands of group 0 and action 0 are dropped.
// Received bytes must hold exactly one whole package (16-bit little-endian total length first). They are
// untrusted: a package that fails CommandPackage::CheckIntegrity is dropped whole and logged. They are read in
// place, so the only copy of a command is the one into its message.
//
// Threads: connectfromjava, sendSocketBuf, disconnectJavaSocket and createSocketCntr run on the rendering
// thread; socketConnected, socketDisconnected and receivedBuf on the shell's socket thread, touching only the
// socket manager's connection flag and its locked queue.
#pragma once

#include <atomic>

#include "Engine/Node.h"

class JAVASocketManage : public engine::Node {
public:
    static JAVASocketManage* Instance();
    static void purgeInstance();

    // Makes this transport the receiver of the shell's socket callbacks.
    void createSocketCntr();
    // Stops receiving the callbacks and asks the shell to reset its socket centre.
    void resetSocketCntr();
    // Keeps the tag (for the heartbeat) and asks the shell to connect; the tag does not go to the shell.
    void connectfromjava(char const* hostName, int port, int tag);
    void sendSocketBuf(char const* bytes, int length);
    void disconnectJavaSocket();
    void setPacketLengthSizeAndByteOrder(int lengthSize, int byteOrder);

    // The shell's callbacks.
    void socketConnected();
    void socketDisconnected();
    void receivedBuf(char const* bytes, int length);

private:
    JAVASocketManage() = default;
    ~JAVASocketManage() override;

    std::atomic<int> m_tag{0};
};
