// The player's friends.
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"

CFriendInfoDataManage::~CFriendInfoDataManage() {
    for (friendsort* entry : m_friendList)
        delete entry;
}

int CFriendInfoDataManage::AddFriend(int playerId, int level, int orderValue) {
    if (GetFriendInfo(playerId)) return 0;
    m_friendList.push_back(new friendsort{playerId, level, orderValue});
    return 1;
}

friendsort* CFriendInfoDataManage::GetFriendInfo(int playerId) const {
    for (friendsort* entry : m_friendList) {
        if (entry->playID == playerId) return entry;
    }
    return nullptr;
}
