// The chat net module (command groups 4107 and 4118, read alike): one instance for the process; the city scene
// registers it with the socket manager. It sends the player's lines (tag 0, action 1, the own id as target; name,
// country and VIP level from the own cached profile) and feeds the lines the server sends (action 2) or pushes
// (action 3, alliance) into the chat store, which has them shown. A line whose result is not 1, whose channel is
// outside 0 to 4 or whose body is cut short is logged and dropped. Rendering thread only.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CCPlayerChatDataManager;

// What the player's own lines carry of the own cached profile: the name cut to 63 bytes, the camp as country and
// the VIP level when the profile shows it; empty, 0 and 0 without a profile.
struct ChatSender {
    std::string name;
    unsigned char country = 0;
    int vipLevel = 0;
    static ChatSender own();
};

class CCPlayerChatNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static CCPlayerChatNetModule* GetsharedInstance();
    static void DestroyInstance();

    void init();
    // A null store is ignored.
    void SetDataManagerPointer(CCPlayerChatDataManager* store);

    void cmdHandle(CommandMessage* message) override;

    // Channel 0 world, 1 country, 3 private with the receiver; any other channel sends nothing.
    void SendChat_content_receiver(int channel, const std::string& text, unsigned int receiverId);
    void SendWorldChat(const std::string& text);
    void SendCountryChat(const std::string& text);
    void SendFriendChat_content(unsigned int receiverId, const std::string& text);
    void SendUnionChat_content(unsigned int allianceId, const std::string& text);
    void SendSystemMessage_messageType(const std::string& text, int messageType);

    void ChatBack(CommandMessage* message);
    void UnionChatBack(CommandMessage* message);

private:
    CCPlayerChatDataManager* store();

    CCPlayerChatDataManager* dataManagerPointer = nullptr;
};
