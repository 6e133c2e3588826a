#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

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
