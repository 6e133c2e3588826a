// The chat history (the hub's GetPlayChatDataManage). At its least here: the hub creates and deletes it.
#pragma once

class CCPlayerChatDataManager {
public:
    CCPlayerChatDataManager() = default;
    CCPlayerChatDataManager(const CCPlayerChatDataManager&) = delete;
    CCPlayerChatDataManager& operator=(const CCPlayerChatDataManager&) = delete;
};
