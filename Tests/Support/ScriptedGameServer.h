// A game server behind the recording shell's socket: it reads the requests the library handed the recording
// StaticMethod.sendByteMsg and answers those it has a script for, each with one command delivered as the shell's
// socket delivers a package (SocketCenter.ReceiveMsg), in the order of the requests. Needs the test VM and the
// shell-carried socket set up (GameSession).
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Tests/Support/GameSession.h"

namespace testing_support {

class ScriptedGameServer {
public:
    // Writes the answer's body from the request.
    using Script = std::function<void(const SentCommand& request, CommandMessage& answer)>;

    // Requests of the group and action are answered with `answerAction` of the same group.
    void on(unsigned int cmd, unsigned int action, unsigned short answerAction, Script script);
    void forget(unsigned int cmd, unsigned int action);
    // Answers every request sent since the last call that has a script; returns how many it answered. Requests
    // the recorder forgot (ShellRecorder::clear) are not looked at again.
    int serve();
    // Every request seen so far, answered or not.
    const std::vector<SentCommand>& requests() const { return m_requests; }

private:
    struct Entry {
        unsigned short answerAction;
        Script script;
    };
    std::map<std::pair<unsigned int, unsigned int>, Entry> m_scripts;
    std::vector<SentCommand> m_requests;
    size_t m_seen = 0;
};

} // namespace testing_support
