// A net module for the socket manager's tests: it writes each command it is offered ("A 4104/2") and each
// connection notice ("A state 1 type 0 127.0.0.1:8000 tag 0 javasocket connected") to a journal that several
// modules may share, and runs an optional action inside cmdHandle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CmdHandleDelegate.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"

class RecordingDelegate : public CmdHandleDelegate {
public:
    RecordingDelegate(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}

    void IntoDealNetCommand() override { SocketManage::Instance()->addDelegate(this); }
    void LeaveNetCommand() override { SocketManage::Instance()->removeDelegate(this); }

    void cmdHandle(CommandMessage* message) override {
        m_journal.push_back(m_name + " " + std::to_string(message->Cmd()) + "/" + std::to_string(message->Action()));
        if (onCommand) onCommand(message);
    }

    void notifySocketState(char const* hostName, int port, int tag, char const* text, int state, int type) override {
        m_journal.push_back(m_name + " state " + std::to_string(state) + " type " + std::to_string(type) + " " +
                            hostName + ":" + std::to_string(port) + " tag " + std::to_string(tag) + " " + text);
    }

    std::function<void(CommandMessage*)> onCommand;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

// A command as the transport queues it: the given group and action, no body.
inline CommandMessage* receivedCommand(unsigned short cmd, unsigned short action) {
    CommandMessage* message = new CommandMessage(cmd);
    message->PutAction(action);
    return message;
}
