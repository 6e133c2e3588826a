// The chat history (the hub's GetPlayChatDataManage): one list of lines per channel, oldest first, trimmed by 20
// when a list holding 200 lines takes one more; the combined list 5 is trimmed alike on its own. One record can sit
// in its channel's list and in list 5; it is freed once, when no list holds it. System lines (channel 4) are
// filled into the templates of the loaded language's "Chat.plist" when they are stored: each value takes the next
// "%s" behind the value before it and is entity-encoded ("&", "<", ">" and both quote marks); the template stays
// markup. Rendering thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "GameFramework/GameClass/Modules/Friend/ChatData.h"

class CCPlayerChatDataManager {
public:
    // The most lines one channel's list holds.
    static constexpr std::size_t kMaxLines = 200;

    CCPlayerChatDataManager();
    ~CCPlayerChatDataManager();
    CCPlayerChatDataManager(const CCPlayerChatDataManager&) = delete;
    CCPlayerChatDataManager& operator=(const CCPlayerChatDataManager&) = delete;

    // 1 stored in the channel's list, 0 not (a country line of another country, or without an own profile).
    int FeedChatData(ChatData* line, int channel);
    // Whether any list holds the record; a caller frees a record it made that no list took.
    bool Holds(const ChatData* line) const;
    int GetChatDataSize(int channel) const;
    // Appends up to `count` lines after the first `start` of the channel; 1 when anything was copied.
    int GetChatData(int start, int count, std::vector<ChatData*>& out, int channel) const;
    // The last min(n, size) lines, oldest first; 1 when anything was copied.
    int GetLastestChatData(int n, std::vector<ChatData*>& out, int channel) const;
    std::string GetPlayerName(unsigned int playerId) const;
    // The "content" template of the message type; empty when there is none.
    std::string GetMessageContent(int messageType) const;
    // Fills a system line's template; 1 when a template took the line.
    int FormatMessage(ChatData* line);
    void ShowNewMessage(ChatData* line);
    // A share as a system line through the chat protocol; nothing is stored.
    void SendSystemMessage(const std::string& text, int messageType);
    // Top-level entries of "LocalPlist_General/RecentChatID.plist" (the writable copy first).
    int GetRecentChatCount() const;
    void ClearData();
    void InitData() {}
    int FormatTime(std::string&) { return 0; }

private:
    using Formatter = int (CCPlayerChatDataManager::*)(ChatData*);
    static constexpr int kFormatterSlots = 1000;

    void InitFormatMessageFunc();
    int FormatGetItemMessage(ChatData* line);
    int FormatGetEquipOpenChestMessage(ChatData* line);
    int FormatPetMessage(ChatData* line);
    int FormatGeneric(ChatData* line);
    void release(ChatData* line);

    Formatter formatterTable[kFormatterSlots] = {};
    std::map<int, std::deque<ChatData*>> chatLists;
    std::unordered_map<const ChatData*, int> m_holders;
};
