// The friends' net module (command group 4102, actions 1 to 28): one instance for the process; the farm, city and
// world-map scenes register it, and so does the scene-data bootstrap while it loads the friend list with the socket
// manager. Requests carry the own player id as target and as their first body field; the answers go to the
// friends store. A list answer (2, 12) is read whole first: one whose ids end before its count is logged, changes
// no list and reports the failure 255. Other groups and the other actions of 4102 (the action-point gifts) pass
// untouched.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CFriendInfoDataManage;

class FriendNetManage : public NetModuleBase {
public:
    // The module, created at the first call.
    static FriendNetManage* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    // 4102/1: the first entry and the number of entries.
    void GetFriendList_size(int start, int count);
    // 4102/3: the player to invite.
    void AddFriend(int playerId);
    // 4102/7: the friend to remove.
    void DelFriend(int playerId);
    // 4102/11: 20 neighbours wanted.
    void GetNeighbors();
    // 4102/15: the requester, 1 to accept or 0 to refuse.
    void ValidateFriend_pass(int playerId, bool accept);
    // 4102/23: a text.
    void InviteFriendWithFB(const std::string& text);
    // 4102/27: the friend count.
    void GetFriendNum();

    // The own hub's friends store.
    static CFriendInfoDataManage* getCFriendInfoDataManage();

private:
    void STC_FriendListBack(CommandMessage* message);
    void STC_NeighborsBack(CommandMessage* message);
};
