// The interface of every net module: the socket manager (SocketManage) offers it each received command and
// each change of connection state, on the rendering thread. A module registers itself in IntoDealNetCommand
// (SocketManage::addDelegate) and leaves in LeaveNetCommand (SocketManage::removeDelegate). Every module
// sees every command and decides by Cmd() and Action() whether it is its own.
// The interface is never deleted through: its destructor is protected and not virtual.
#pragma once

class CommandMessage;

class CmdHandleDelegate {
public:
    // Registers with the socket manager and prepares the module's state.
    virtual void IntoDealNetCommand() = 0;
    // Leaves the socket manager.
    virtual void LeaveNetCommand() = 0;
    // A received command, positioned at the start of its body; the manager destroys it after the walk.
    virtual void cmdHandle(CommandMessage* /*message*/) {}
    // A change of connection state: host, port, tag, a text, the state (1 connected, 2 disconnected) and the
    // connection type (0 for the selected login server's port, 1 for any other port).
    virtual void notifySocketState(char const* /*hostName*/, int /*port*/, int /*tag*/, char const* /*message*/,
                                   int /*state*/, int /*type*/) {}

protected:
    ~CmdHandleDelegate() = default;
};
