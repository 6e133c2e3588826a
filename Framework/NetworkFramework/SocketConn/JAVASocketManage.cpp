/*
 * Forwards connection requests and outgoing bytes to the JavaSocket functions, and turns the
 * shell's callbacks into connection flags and queued commands. Callbacks arrive only while this
 * object is registered as the socket wrapper, so createSocketCntr has to come before a connection
 * is of use. The tag given to connectfromjava is kept for the heartbeat that socketConnected
 * builds later on another thread.
 */
#include "Framework/NetworkFramework/SocketConn/JAVASocketManage.h"

#include <cstdint>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/CommandPackage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "Platform/Android/JniCallJava.h"
#include "Platform/Android/SocketCenterJni.h"

namespace {

// Created and destroyed on the rendering thread (the socket manager's calls); the shell's threads reach the
// transport only through socketWrapper.
JAVASocketManage* g_instance = nullptr;

} // namespace

JAVASocketManage* JAVASocketManage::Instance() {
    if (!g_instance) g_instance = new JAVASocketManage();
    return g_instance;
}

void JAVASocketManage::purgeInstance() {
    JAVASocketManage* transport = g_instance;
    // The global is cleared first, so Instance cannot hand out the object while it is being
    // released.
    g_instance = nullptr;
    if (transport) transport->release();
}

JAVASocketManage::~JAVASocketManage() {
    // Only this object's own registration is withdrawn; if another receiver has been set since, it
    // stays.
    if (socketWrapper.load() == this) JavaSocket_resetSocketWrapper();
}

void JAVASocketManage::createSocketCntr() {
    JavaSocket_setSocketWrapper(this);
}

void JAVASocketManage::resetSocketCntr() {
    // The wrapper goes first, so a callback caused by resetting the centre no longer reaches this
    // object.
    JavaSocket_resetSocketWrapper();
    JavaSocket_resetSocketCenter();
}

void JAVASocketManage::connectfromjava(char const* hostName, int port, int tag) {
    // The tag is stored before the request, because socketConnected may read it on the shell's
    // thread as soon as the connection is made.
    m_tag.store(tag);
    JavaSocket_Connect(hostName, port);
}

void JAVASocketManage::sendSocketBuf(char const* bytes, int length) {
    JavaSocket_sendMsg(bytes, length);
}

void JAVASocketManage::disconnectJavaSocket() {
    JavaSocket_stop();
}

void JAVASocketManage::setPacketLengthSizeAndByteOrder(int lengthSize, int byteOrder) {
    JavaSocket_setPacketLengthSizeAndByteOrder(lengthSize, byteOrder);
}

void JAVASocketManage::socketConnected() {
    engine::log("连接成功，构造一个心跳包，往jni放，以便java线程发送心跳");
    SocketManage::Instance()->setConnFlag(SocketManage::CONN_CONNECTED);
    CommandMessage heartbeat;
    heartbeat.setTag(m_tag.load());
    heartbeat.PutCmd(0);
    heartbeat.PutAction(0);
    CommandPackage package;
    package.Push(heartbeat);
    engine::log("连接成功,java线程发送心跳.....");
    // The bytes come from the local package, so they may be used only until this method returns.
    const char* bytes = package.DataBytes();
    JavaSocket_setHeartBeatPackage(bytes, static_cast<int>(package.DataSize()));
}

void JAVASocketManage::socketDisconnected() {
    SocketManage::Instance()->setConnFlag(SocketManage::CONN_DISCONNECTED);
}

void JAVASocketManage::receivedBuf(char const* bytes, int length) {
    // The address goes out as 32 bits of it: %x takes an unsigned int.
    engine::log("buf =%x length= %d", static_cast<unsigned int>(reinterpret_cast<uintptr_t>(bytes)), length);
    // Fewer bytes than a package header make an empty package: nothing to queue.
    if (!bytes || length < static_cast<int>(CommandPackage::kHeaderSize)) return;
    // Negative lengths have been turned away above, so this conversion cannot yield a huge size.
    const unsigned int size = static_cast<unsigned int>(length);
    CommandPackage package(bytes, size, size);
    if (!package.CheckIntegrity()) {
        engine::log("received bad pkg %s %d", __FILE__, __LINE__);
        return;
    }
    SocketManage* manager = SocketManage::Instance();
    package.PopCommands(0, [manager](CommandMessage* message) {
        // The handler owns the message: a heartbeat is deleted here, and any other belongs to the
        // queue after pushCmd.
        if (message->Cmd() == 0 && message->Action() == 0) {
            delete message;
        } else {
            engine::log("Javasocket received CommandMessage: cmd=%x, action=%x", message->Cmd(), message->Action());
            manager->pushCmd(message);
        }
    });
}
