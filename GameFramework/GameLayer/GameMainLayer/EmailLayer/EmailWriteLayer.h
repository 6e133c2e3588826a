// The mailbox's write tab. So far it keeps its window, the reply it was asked to start and the send answers.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"

class EmailLayer;

class EmailWriteLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EmailWriteLayer)

    void setEmailLayer(EmailLayer* window) { m_window = window; }
    void writeMail(unsigned int playerId, const std::string& title) {
        m_receiverId = playerId;
        m_replyTitle = title;
    }
    void sendEmailSuc(bool sent) { m_answers.push_back(sent); }

    unsigned int getReceiverId() const { return m_receiverId; }
    const std::string& getReplyTitle() const { return m_replyTitle; }
    const std::vector<bool>& getSendAnswers() const { return m_answers; }

private:
    EmailLayer* m_window = nullptr; // the parent window
    unsigned int m_receiverId = 0;
    std::string m_replyTitle;
    std::vector<bool> m_answers;
};
