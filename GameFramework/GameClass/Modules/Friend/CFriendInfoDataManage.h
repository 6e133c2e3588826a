// The player's friends (a hub's GetPlayFriendDataPointer). At its least here: the friend list, each player at
// most once, the look-up the hub's friend question uses, the server's friend count, the request of the list
// and the one listener told of friend answers (`delegate`, written by whoever wants the outcome; the last writer
// wins, and a listener that goes writes null into it). The manager owns its entries.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Friend/friendsort.h"

class FriendDataManageDelegate;

class CFriendInfoDataManage {
public:
    CFriendInfoDataManage() = default;
    ~CFriendInfoDataManage();
    CFriendInfoDataManage(const CFriendInfoDataManage&) = delete;
    CFriendInfoDataManage& operator=(const CFriendInfoDataManage&) = delete;

    // Appends a new entry unless the player is a friend already: 1 added, 0 present.
    int AddFriend(int playerId, int level, int orderValue);
    // Appends a platform friend (logged) unless the player is among the platform friends already.
    void AddQQFriend(int playerId, int level, int orderValue);
    const std::vector<friendsort*>& GetQQFriendList() const { return m_qqFriendList; }
    // The entry of that player, or null when the player is not a friend.
    friendsort* GetFriendInfo(int playerId) const;
    int GetFriendSize() const { return static_cast<int>(m_friendList.size()); }
    // Up to `count` entries from position `start` of the list (owned by the manager); none outside it.
    std::vector<friendsort*> GetFriendList(int start, int count) const;
    // The server's friend count (negative counts kept as 0).
    void SetFriendSize(int total) { m_friendTotal = total > 0 ? total : 0; }
    int GetFriendTotal() const { return m_friendTotal; }
    // Asks for 100 friends from max(0, total - 100) (FriendNetManage::GetFriendList_size); logs
    // "get friend list start:%d size:%d\n".
    void InitFriendList();
    // Sends the friend request 4102/3 for the player (FriendNetManage::AddFriend); true once sent.
    bool RequestAddFriend(int playerId);

    FriendDataManageDelegate* delegate = nullptr;

private:
    std::vector<friendsort*> m_friendList;
    std::vector<friendsort*> m_qqFriendList;
    int m_friendTotal = 0;
};
