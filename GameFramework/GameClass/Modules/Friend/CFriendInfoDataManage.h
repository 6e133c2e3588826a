// The player's friends (a hub's GetPlayFriendDataPointer). At its least here: the friend list, each player at
// most once, and the look-up the hub's friend question uses. The manager owns its entries.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Friend/friendsort.h"

class CFriendInfoDataManage {
public:
    CFriendInfoDataManage() = default;
    ~CFriendInfoDataManage();
    CFriendInfoDataManage(const CFriendInfoDataManage&) = delete;
    CFriendInfoDataManage& operator=(const CFriendInfoDataManage&) = delete;

    // Appends a new entry unless the player is a friend already: 1 added, 0 present.
    int AddFriend(int playerId, int level, int orderValue);
    // The entry of that player, or null when the player is not a friend.
    friendsort* GetFriendInfo(int playerId) const;
    int GetFriendSize() const { return static_cast<int>(m_friendList.size()); }

private:
    std::vector<friendsort*> m_friendList;
};
