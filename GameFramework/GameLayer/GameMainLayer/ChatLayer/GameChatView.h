// The native side of the shell's chat window, so far its channel and the friends it hands the shell: one
// instance, made on first use. The friends are those of the own friends store, in its order, each named from the
// own profile cache (no name while the profile is not cached). The chat feature builds the page and sends the
// lines; until then a written line is only kept. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/chatfriend.h"

class GameChatView {
public:
    static GameChatView* GetsharedInstance();
    static void DestroyInstance();
    static bool HasInstance();

    // The friends to chat with, in the friend list's order; each record is malloc'd for the caller to free, its
    // name held by the chat window until the next call.
    std::vector<chatfriend*> getChatFriendList();
    // The channel the page shows and the player writes to (5, all, at start).
    void SelectChatType(int channel) { m_currentChatType = channel; }
    int GetCurrentChatType() const { return m_currentChatType; }
    // One line on the current channel; the partner id counts on the private channel.
    void SendOneMessage(const std::string& text, int playerId);
    const std::string& GetLastLine() const { return m_lastLine; }
    int GetPrivateTargetId() const { return m_privateTargetId; }

private:
    GameChatView() = default;

    int m_currentChatType = 5;
    int m_privateTargetId = 0;
    std::string m_lastLine;
    std::vector<std::string> m_friendNames;
};
