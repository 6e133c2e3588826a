// The player's friends.
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"

#include <algorithm>

#include "Engine/Log.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"

CFriendInfoDataManage::~CFriendInfoDataManage() {
    for (auto* list : {&m_friendList, &m_qqFriendList})
        for (friendsort* entry : *list)
            delete entry;
}

void CFriendInfoDataManage::AddQQFriend(int playerId, int level, int orderValue) {
    for (const friendsort* entry : m_qqFriendList)
        if (entry->playID == playerId) return;
    engine::log("playID = %d, 添加到QQ好友队列中", playerId);
    m_qqFriendList.push_back(new friendsort{playerId, level, orderValue});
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

void CFriendInfoDataManage::InitFriendList() {
    constexpr int kPage = 100;
    const int start = m_friendTotal >= kPage ? m_friendTotal - kPage : 0;
    engine::log("get friend list start:%d size:%d\n", start, kPage);
    FriendNetManage::GetsharedInstance()->GetFriendList_size(start, kPage);
}

bool CFriendInfoDataManage::RequestAddFriend(int playerId) {
    FriendNetManage::GetsharedInstance()->AddFriend(playerId);
    return true;
}

std::vector<friendsort*> CFriendInfoDataManage::GetFriendList(int start, int count) const {
    const long long size = static_cast<long long>(m_friendList.size());
    if (start < 0 || count <= 0 || start >= size) return {};
    const long long end = std::min<long long>(size, static_cast<long long>(start) + count);
    return std::vector<friendsort*>(m_friendList.begin() + start, m_friendList.begin() + end);
}
