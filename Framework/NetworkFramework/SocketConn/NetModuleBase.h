// The shape most net modules share: an engine object that is a CmdHandleDelegate, registering with the socket
// manager in IntoDealNetCommand and leaving it in LeaveNetCommand, one instance for the process made on first
// use and kept in a slot of the module's own source file (sharedNetModule / destroyNetModule). A module that is
// destroyed leaves the socket manager at once (SocketManage::forgetDelegate), so no walk can reach it after.
// Requests go out through sendCommand: the socket manager's shared message with tag 0, the group, the action and
// the target id, the body written by the caller, handed to SocketManage::writeCmdIntoWriteBuffer.
// Rendering thread only.
#pragma once

#include "Engine/Object.h"
#include "Framework/NetworkFramework/SocketConn/CmdHandleDelegate.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"

class NetModuleBase : public engine::Object, public CmdHandleDelegate {
public:
    void IntoDealNetCommand() override;
    void LeaveNetCommand() override;

    // Sends one request; `writeBody(CommandMessage&)` fills the body (nothing for an empty one).
    template <class WriteBody>
    static void sendCommand(unsigned short cmd, unsigned short action, unsigned int targetId, WriteBody writeBody) {
        CommandMessage* message = beginCommand(cmd, action, targetId);
        writeBody(*message);
        endCommand(message);
    }
    static void sendCommand(unsigned short cmd, unsigned short action, unsigned int targetId) {
        endCommand(beginCommand(cmd, action, targetId));
    }

    // A count read from a body: kept when the message is still sound and `count` entries of `bytes` each fit in
    // what is left; otherwise -1, with the log line "<module>: N entries announced, M bytes left".
    static int entriesWithin(CommandMessage* message, int count, int bytes, const char* module);
    // Reads the entries of a list announcing `count` entries of at least `bytes` each, one `readOne()` call each,
    // when entriesWithin keeps the count. True when it did and no read ran past the end: the answer's list was read
    // whole, so what was read may be applied. False reads nothing more than the entries that fit.
    template <class ReadOne>
    static bool readWholeList(CommandMessage* message, int count, int bytes, const char* module, ReadOne readOne) {
        const int kept = entriesWithin(message, count, bytes, module);
        for (int i = 0; i < kept && !message->CheckError(); ++i)
            readOne();
        return kept >= 0 && !message->CheckError();
    }

protected:
    NetModuleBase() = default;
    ~NetModuleBase() override;

private:
    static CommandMessage* beginCommand(unsigned short cmd, unsigned short action, unsigned int targetId);
    static void endCommand(CommandMessage* message);
};

// The module of the slot, made on first use.
template <class Module> Module* sharedNetModule(Module*& slot) {
    if (!slot) slot = new Module();
    return slot;
}

// Destroys the module of the slot, if any, and empties the slot.
template <class Module> void destroyNetModule(Module*& slot) {
    Module* module = slot;
    slot = nullptr;
    if (module) module->release();
}
