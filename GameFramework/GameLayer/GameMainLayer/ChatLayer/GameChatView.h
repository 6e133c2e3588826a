// The native side of the shell's chat window, one instance made on first use. It keeps the channel the page shows
// (5, all, at start), builds the whole HTML page of that channel's lines (head, one row per line, tail) and hands
// it to the shell after every change. The page keeps the rows of the newest lines shown, at most as many as the
// chat store holds for a channel (200), system rows counting: past that the oldest row leaves with each new one,
// so a line costs the same however long the session. It writes the player's lines into the chat store and sends
// them, and gives the shell the friends to chat with. Texts of players go into the page entity-encoded with the
// chat's bad words masked; only template output of system lines stays markup. Rows are cut at 1023 bytes on a
// character boundary and lose four-byte sequences, which the shell's text cannot carry. It keeps a copy of the
// per-language channel table ("ChatType.plist": rows in decimal, each a dictionary whose "ID" is a channel) taken
// when it is made. The control hooks and the info-link operations of the native window that the shell replaced do
// nothing. Rendering thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/Object.h"
#include "GameFramework/GameClass/Modules/Friend/ChatData.h"
#include "GameFramework/GameClass/Modules/Friend/FriendDataManageDelegate.h"
#include "GameFramework/GameClass/Modules/Friend/friendsort.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/chatfriend.h"

class GameChatView final : public FriendDataManageDelegate {
public:
    static GameChatView* GetsharedInstance();
    static void DestroyInstance();
    static bool HasInstance();
    // Destroys the instance and hands the shell the page of no row: the shell's window keeps showing the last page
    // it was handed, which must not outlive the session that built it.
    static void DropPage();

    static const char* const kHead;
    static const char* const kTail;

    // The friends to chat with, in the friend list's order; each record is malloc'd for the caller to free, its
    // name held by the chat window until the next call.
    std::vector<chatfriend*> getChatFriendList();
    int getChatFriendNum() const;
    // The name in the player's cached profile; empty (and logged) when it is not cached.
    std::string getChatFriendName(unsigned int playerId) const;

    // Channels outside 0 to 5 are refused.
    void SelectChatType(int channel);
    void ChangeChatType(int channel);
    void LoadChatInfo();
    // One line of the player on the current channel; the receiver id counts on the private channel.
    void SendOneMessage(const std::string& text, int receiverId);
    void ShowNewMessage(ChatData* line);
    void AddText(const std::string& name, const std::string& text, unsigned int writerId, int channel,
                 const ChatData* line);
    void AddSystemMessageText(const std::string& name, const std::string& text, unsigned int writerId, int channel,
                              const ChatData* line);
    std::string CreateHtmlName(const std::string& name, const std::string& text, unsigned int writerId, int channel,
                               const ChatData* line) const;
    void PersonalChat(unsigned int playerId);
    // Asks to befriend the player, the window listening for the outcome (an alert for a friend already).
    void AddFriend(int playerId);
    void clearScreen();

    static std::string htmlEntityEncode(std::string text);
    static std::string htmlEntityDecode(std::string text);

    // The channel ("ID") of a row of the channel table, and the first row showing a channel; -1 for none.
    int GetChatTypeByRow(int row) const;
    int GetRowByChatType(int channel) const;

    // The buttons: the click sound; showing all also selects the last selected channel again.
    void BtnAction_ShowAll(engine::Object* sender = nullptr);
    void BtnAction_Hidden(engine::Object* sender = nullptr);
    void BtnAction_SelectType(engine::Object*) {}

    // Hooks of the native controls, which the shell's window has none of.
    void SetControlInit() {}
    void SetControlRect() {}
    void showSelectTable() {}
    void hiddenTable() {}
    void hiddenSelectTable() {}
    void hiddenKeyBoard() {}
    void setPrivateNameLabel(const std::string&) {}
    void clearPrivateNameLabel() {}
    void changeToNormal() {}
    void changeToPrivate() {}
    void showChatSelectView() {}
    // Item links are opened by the controller from the shell's chat tip, never here.
    int GetShowInfoItemId() const { return 0; }
    bool IsShowInfoAction() const { return GetShowInfoItemId() != 0; }
    void ShowInfo() {}

    void AddFriendBack(unsigned char) override {}

    int GetCurrentChatType() const { return m_currentChatType; }
    int GetSelectedChatType() const { return m_selectedChatType; }
    int GetPrivateTargetId() const { return m_privateTargetId; }
    const std::string& GetHtml() const { return m_HtmlStr; }
    const std::string& GetLastLine() const { return m_lastLine; }

private:
    GameChatView();
    ~GameChatView();

    std::string displayName(const ChatData* line) const;
    // The page of no row.
    void resetPage();
    // Adds the row before the tail, the oldest row leaving past the bound; `appendRow` also sends the page.
    void addRow(const std::string& row);
    void appendRow(const std::string& row);
    void sendPage() const;

    std::vector<friendsort*> chatFriendList;
    int m_privateTargetId = 0;
    int m_selectedChatType = ChatType_All;
    std::string m_HtmlStr;
    // The byte length of each row of m_HtmlStr, oldest first.
    std::deque<std::size_t> m_rowLengths;
    int m_currentChatType = ChatType_All;
    std::string m_lastLine;
    std::vector<std::string> m_friendNames;
    engine::RefPtr<engine::Dictionary> chatTypeTable;
};
