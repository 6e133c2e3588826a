// One player mail or system message as the mail store holds it. A system message first carries the server's raw
// argument lists as title and content; the store's final formatting pass replaces them with the readable texts.
#pragma once

#include <string>

// The two lists of the mailbox; values the server sends are kept unchecked.
enum MailType : int {
    MailType_Message = 0, // system messages
    MailType_Mail = 1,    // player mail
};

class CMail {
public:
    int m_mailId = 0;
    std::string m_title;
    std::string m_content;
    int m_senderId = 0;   // the sender; for a system message the player it is about (0 for none)
    int m_receiverId = 0; // 0 for received player mail, the own id for a system message
    MailType m_mailType = MailType_Message;
    int m_messageType = 0; // the system-message type; 0 for player mail
    int m_readFlag = 0;    // 0 unread
    std::string m_sendTime;
    int m_attachmentId = 0;
    int m_attachmentCount = 0;
    int m_attachmentClaimed = 0;
    std::string m_argumentSummary; // report data kept for the report views
    bool m_formatted = false;      // set by the final formatting pass

    // An attachment waits to be claimed.
    bool HasWaitingAttachment() const {
        return m_attachmentId > 0 && m_attachmentCount > 0 && m_attachmentClaimed == 0;
    }
};
