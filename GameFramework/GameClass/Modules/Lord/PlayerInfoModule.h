// The net module of players' profiles (command group 4114): one instance for the process; the three game scenes
// register it with the socket manager. Requests carry the player's own id as target and start no busy indicator
// (the calling screens do where they wait).
//   20 → i32 n, n × i32 player id; 21 ← i32 n, n × profile entry (no result byte).
//   3 → string name, u8 camp, u8 head icon; 4 ← u8 result; on 1 string name, u8 camp, u8 icon, i16 x, i16 y.
//   5 → u8 head icon; 6 ← u8 result; on 1 u8 icon (unused), string picture stamp.
//   7 → string new name; 8 ← u8 result; on 1 string new name.
//   22 → i32 n, n × string platform user id; 23 ← i32 n, n × profile entry.
// Profile entry: i32 id, string name, u8 icon, string second text, u8 camp, i16 level, i32 ranking, u8 castle
// level, i32 civilization, i16 x, i16 y, u8 city status, i16 look 1, i16 look 2, i32 VIP points, u8 VIP shown,
// string platform user id. An entry list is read whole before any entry is stored: a count the bytes left cannot
// hold, or an entry that reads past the end, stores none of the entries (logged). A success answer cut short is
// logged and not applied.
// One delegate is told of answer 21: each setter replaces the previous one. It is told of a cut answer too, which
// ends its wait as the whole answer would, with only what the cache held before.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"

class AddFriendLayer;
class PlayerInfoDataInitDelegate;

class PlayerInfoModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4114;
    // Smallest wire size of one profile entry (a text counts its two length bytes).
    static constexpr int kEntryMinBytes = 4 + 2 + 1 + 2 + 1 + 2 + 4 + 1 + 4 + 2 + 2 + 1 + 2 + 2 + 4 + 1 + 2;

    // The module, created at the first call.
    static PlayerInfoModule* GetsharedInstance();
    // The module when it has been made, else null (for those that only withdraw from it).
    static PlayerInfoModule* GetsharedInstanceIfMade();
    static void DestroyInstance();

    // Reads one profile entry; false when it read past the end of the message.
    static bool ReadPlayerEntry(CommandMessage* message, PlayerInfo& info);
    // Reads `count` profile entries into `entries`; false when one of them read past the end of the message.
    static bool ReadPlayerEntries(CommandMessage* message, int count, std::vector<PlayerInfo>& entries);

    void cmdHandle(CommandMessage* message) override;

    void setDelegate(PlayerInfoDataInitDelegate* delegate) { m_delegate = delegate; }
    PlayerInfoDataInitDelegate* getDelegate() const { return m_delegate; }
    void setAddFriendLayer(AddFriendLayer* screen) { m_addFriendLayer = screen; }
    AddFriendLayer* getAddFriendLayer() const { return m_addFriendLayer; }

    // Players info (action 20): the count, then each id (logged "playersID[i] = %d").
    void CTS_PlayersInfo(const std::vector<int>& ids);
    // Creates the player's character (action 3): name, camp, head icon. Logs the name.
    void CTS_CreatePlayer(const std::string& name, int camp, int icon);
    void CTS_ModifyPlayerIcon(int icon);
    void CTS_ModifyPlayerNickName(const std::string& name);
    void CTS_GetFBAppFriendInfo(const std::vector<std::string>& uids);
    // The platform friends' profiles of the stored list of platform user ids.
    void requestQQFriendInfo();

    // The social platform's friend list: the uid-to-nickname map is replaced by the pairs, and the ids to fetch
    // become every non-empty uid that no profile of the players map has yet.
    void QGGameReceiveFriendInfo(const std::vector<std::string>& uids, const std::vector<std::string>& unused,
                                 const std::vector<std::string>& nicknames);
    void QGGameReceiveSelfInfo(const std::string& nickname);
    const std::string& getSelfQQName() const { return m_selfQQName; }
    const std::vector<std::string>& getQQFriendUids() const { return m_qqFriendUids; }

    void informDelegateSuccess();
    void informDelegateFailed();

    void STC_PlayersInfoBack(CommandMessage* message);
    void STC_CreatePlayerBack(CommandMessage* message);
    void STC_ModifyPlayerIconBack(CommandMessage* message);
    void STC_ModifyPlayerNickNameBack(CommandMessage* message);
    void STC_GetFBAppFriendInfoBack(CommandMessage* message);

private:
    // Reads the whole entry list of answers 21 and 23; false, logged, when it is cut short.
    static bool readEntries(CommandMessage* message, const char* what, std::vector<PlayerInfo>& entries);

    std::vector<std::string> m_qqFriendUids;
    std::map<std::string, std::string> m_qqNicknames;
    std::string m_selfQQName;
    AddFriendLayer* m_addFriendLayer = nullptr;
    PlayerInfoDataInitDelegate* m_delegate = nullptr;
};
