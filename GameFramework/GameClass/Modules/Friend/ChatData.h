// One chat line and the chat channels. A line is allocated by whoever receives or writes it and handed to the chat
// store, which owns it from then on.
#pragma once

#include <string>

// The channels. 5 (all) is the combined list of the non-system channels, never the channel of a line.
enum ChatType : int {
    ChatType_World = 0,
    ChatType_Country = 1,
    ChatType_Alliance = 2,
    ChatType_Private = 3,
    ChatType_System = 4,
    ChatType_All = 5,
};

struct ChatData {
    unsigned int senderId = 0;
    unsigned char country = 0;
    // Zero-terminated, at most 63 bytes (setSenderName cuts on a character boundary).
    char senderName[64] = {};
    std::string chatText;
    std::string timeText;
    int chatType = 0;
    int messageType = 0;
    unsigned int receiverId = 0;
    std::string receiverName;
    int vipLevel = 0;
    // Set when a template of the chat store produced chatText, which is then page markup; any other text is shown
    // as plain characters.
    bool templateFilled = false;

    void setSenderName(const std::string& name);
};
