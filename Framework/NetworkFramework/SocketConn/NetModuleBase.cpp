/*
 * Registers a module with the socket manager, frames the requests it sends and checks the counts
 * it reads. A request starts on the manager's message for tag 0 and ends when endCommand passes it
 * to the write buffer.
 */
#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"

NetModuleBase::~NetModuleBase() {
    SocketManage::forgetDelegate(this);
}

void NetModuleBase::IntoDealNetCommand() {
    SocketManage::Instance()->addDelegate(this);
}

void NetModuleBase::LeaveNetCommand() {
    SocketManage::Instance()->removeDelegate(this);
}

CommandMessage* NetModuleBase::beginCommand(unsigned short cmd, unsigned short action, unsigned int targetId) {
    CommandMessage* message = SocketManage::Instance()->getCmdWithTag(0);
    message->PutCmd(cmd);
    message->PutAction(action);
    message->SetTargetID(targetId);
    return message;
}

void NetModuleBase::endCommand(CommandMessage* message) {
    SocketManage::Instance()->writeCmdIntoWriteBuffer(*message);
}

// Dividing avoids the overflow that count * bytes could have: with 10 bytes left and entries of 4,
// 10 / 4 = 2, so 2 is kept and 3 is logged and refused.
int NetModuleBase::entriesWithin(CommandMessage* message, int count, int bytes, const char* module) {
    if (message->CheckError()) return -1;
    if (count >= 0 && bytes > 0 && count <= message->BytesLeft() / bytes) return count;
    engine::log("%s: %d entries announced, %d bytes left\n", module, count, message->BytesLeft());
    return -1;
}
