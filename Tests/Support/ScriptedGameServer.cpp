/*
 * Answers recorded requests by group and action from a table of scripts, and keeps in m_seen how
 * far into the recorder's list it has read.
 */
#include "Tests/Support/ScriptedGameServer.h"

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"

namespace testing_support {

void ScriptedGameServer::on(unsigned int cmd, unsigned int action, unsigned short answerAction, Script script) {
    m_scripts[{cmd, action}] = Entry{answerAction, std::move(script)};
}

void ScriptedGameServer::forget(unsigned int cmd, unsigned int action) {
    m_scripts.erase({cmd, action});
}

int ScriptedGameServer::serve() {
    const std::vector<SentCommand> sent = sentCommands();
    if (sent.size() < m_seen) m_seen = 0; // the recorder was cleared
    int answered = 0;
    for (size_t i = m_seen; i < sent.size(); ++i) {
        const SentCommand& request = sent[i];
        // Kept before the lookup, so requests() also holds those without a script.
        m_requests.push_back(request);
        auto found = m_scripts.find({request.cmd, request.action});
        if (found == m_scripts.end()) continue;
        const Entry& entry = found->second;
        deliverFromServer(static_cast<unsigned short>(request.cmd), entry.answerAction,
                          [&](CommandMessage& answer) { entry.script(request, answer); });
        ++answered;
    }
    // The size of the copy taken at the start: a request sent while the answers are delivered
    // waits for the next call.
    m_seen = sent.size();
    return answered;
}

} // namespace testing_support
