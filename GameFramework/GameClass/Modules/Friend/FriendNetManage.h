// The friends' net module (command group 4102, actions 1 to 28): one instance for the process; the farm, city and
// world-map scenes register it, and so does the scene-data bootstrap while it loads the friend list with the socket
// manager. It handles no answer yet. Requests carry the own player id as target.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class FriendNetManage : public NetModuleBase {
public:
    // The module, created at the first call.
    static FriendNetManage* GetsharedInstance();
    static void DestroyInstance();

    // The add-friend request 4102/3: own player id, the friend's player id.
    void AddFriend(int playerId);
    // The friend list request 4102/1: the first entry and the number of entries.
    void GetFriendList_size(int start, int count);
};
