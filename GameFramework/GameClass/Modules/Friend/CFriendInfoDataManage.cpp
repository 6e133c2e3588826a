// The player's friends.
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"

#include <algorithm>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Friend/FriendDataManageDelegate.h"
#include "GameFramework/GameClass/Modules/Friend/FriendNetManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

// Null covers two cases, no profile store and no profile for that id, so callers treat both as
// "not cached".
const PlayerInfo* cachedProfile(int playerId) {
    CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

// The result still belongs to the list: it dangles once erase or clear has freed the entry.
friendsort* find(const std::vector<friendsort*>& list, int playerId) {
    for (friendsort* entry : list)
        if (entry->playID == playerId) return entry;
    return nullptr;
}

// The lookup comes before the allocation, so a duplicate costs nothing and changes nothing: adding
// a listed player again with a new level returns 0 and keeps the old level and orderValue.
int addTo(std::vector<friendsort*>& list, int playerId, int level, int orderValue) {
    if (find(list, playerId)) return 0;
    list.push_back(new friendsort{playerId, level, orderValue});
    return 1;
}

// Stopping at the first match is enough because the adders keep each player unique within a list.
// It is also required, since list.erase invalidates the iterator the loop would go on with.
int erase(std::vector<friendsort*>& list, int playerId) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->playID != playerId) continue;
        delete *it;
        list.erase(it);
        return 1;
    }
    return 0;
}

// Emptying the vector after the deletes leaves no freed pointers behind, so a list can be cleared
// again, as the destructor does after an earlier ClearData.
void clear(std::vector<friendsort*>& list) {
    for (friendsort* entry : list)
        delete entry;
    list.clear();
}

// Looked up afresh on each call, because the window may have closed between request and answer.
// The result is null when no layer has the tag or the layer is of another type.
FriendLayer* friendsWindow() {
    return dynamic_cast<FriendLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagFriendLayer));
}

AllianceLayer* allianceScreen() {
    return dynamic_cast<AllianceLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagAllianceLayer));
}

// The returned text is a lookup key for the localized strings. Success (0) has a message too, and
// codes without a case, such as 1 or 9, get the general retry message.
const char* addFriendKey(unsigned char code) {
    switch (code) {
    case 0: return "成功发送好友请求!";
    case 3: return "该玩家不存在!";
    case 4: return "不能添加自己为好友!";
    case 5: return "已达最大好友数!";
    case 6: return "自己的ID不存在!";
    case 7: return "该玩家已是你的好友!";
    case 8: return "已经请求过,待对方验证!";
    case 10: return "添加好友失败!";
    case 12: return "验证失败!";
    default: return "添加好友失败,请重试!";
    }
}

} // namespace

CFriendInfoDataManage::~CFriendInfoDataManage() {
    ClearData();
}

// The neighbours are plain ids with nothing to free. The server totals, the current page and the
// delegate keep their values.
void CFriendInfoDataManage::ClearData() {
    clear(m_friendList);
    clear(m_QQFriendList);
    clear(m_enemyList);
    m_neighborList.clear();
}

// The check against game friends works one way: AddFriend does not look at the platform list, so a
// player who becomes a game friend later can stand in both.
int CFriendInfoDataManage::AddQQFriend(int playerId, int level, int orderValue) {
    if (GetFriendInfo(playerId) || find(m_QQFriendList, playerId)) return 0;
    engine::log("playID = %d, 添加到QQ好友队列中", playerId);
    m_QQFriendList.push_back(new friendsort{playerId, level, orderValue});
    return 1;
}

int CFriendInfoDataManage::AddFriend(int playerId, int level, int orderValue) {
    return addTo(m_friendList, playerId, level, orderValue);
}

int CFriendInfoDataManage::AddEnemy(int playerId, int level, int orderValue) {
    return addTo(m_enemyList, playerId, level, orderValue);
}

friendsort* CFriendInfoDataManage::GetFriendInfo(int playerId) const {
    return find(m_friendList, playerId);
}

friendsort* CFriendInfoDataManage::GetEnemyInfo(int playerId) const {
    return find(m_enemyList, playerId);
}

// Changes only the local list. The server total is lowered separately in DelFriendBack, and
// pointers to this entry from earlier GetFriendList calls become invalid.
int CFriendInfoDataManage::DeleteFriendInLocate(int playerId) {
    return erase(m_friendList, playerId);
}

int CFriendInfoDataManage::RemoveEnemy(int playerId) {
    return erase(m_enemyList, playerId);
}

void CFriendInfoDataManage::InitFriendList() {
    constexpr int kPage = 100;
    // Picks the last page of the server's list: a total of 250 starts at 150, a total of 60 at 0.
    // The total must have been set through SetFriendSize beforehand, otherwise the start is 0.
    const int start = m_friendTotal >= kPage ? m_friendTotal - kPage : 0;
    engine::log("get friend list start:%d size:%d\n", start, kPage);
    FriendNetManage::GetsharedInstance()->GetFriendList_size(start, kPage);
}

int CFriendInfoDataManage::RequestAddFriend(int playerId) {
    FriendNetManage::GetsharedInstance()->AddFriend(playerId);
    return 1;
}

// Here key is both the message and the flag: it stays null when the request went out, and then no
// alert is shown. For an existing friend the current delegate is left in place.
void CFriendInfoDataManage::OfferFriendRequest(int playerId, FriendDataManageDelegate* listener) {
    const char* key = nullptr;
    if (GetFriendInfo(playerId)) {
        key = "已经是好友了";
    } else {
        // Stored before the request is sent, so that AddFriendBack finds this listener when the
        // answer comes.
        delegate = listener;
        if (RequestAddFriend(playerId))
            CustomIndicator::sharedInstance()->StartRunningWithoutText();
        else
            key = "添加好友请求失败!";
    }
    if (CustomAlertLayer* alert = key ? CustomAlertLayer::GetsharedInstance() : nullptr)
        alert->MessageTitleType(CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""), AlertTypeConfirm);
}

// Only sends the request; list and total stay as they are, so a refused deletion needs no undoing.
int CFriendInfoDataManage::RemoveFriend(int playerId) {
    if (!GetFriendInfo(playerId)) return 0;
    FriendNetManage::GetsharedInstance()->DelFriend(playerId);
    return 1;
}

int CFriendInfoDataManage::ValidateFriend(int playerId, bool accept) {
    FriendNetManage::GetsharedInstance()->ValidateFriend_pass(playerId, accept);
    return 1;
}

// An empty list counts as not loaded, so a player without neighbours causes a new request on every
// call.
void CFriendInfoDataManage::InitNeighborsData() {
    if (m_neighborList.empty()) FriendNetManage::GetsharedInstance()->GetNeighbors();
}

int CFriendInfoDataManage::AddNeighbor(int playerId) {
    if (std::find(m_neighborList.begin(), m_neighborList.end(), playerId) != m_neighborList.end()) return 0;
    m_neighborList.push_back(playerId);
    return 1;
}

// Levels are refreshed before sorting so that the order follows the newest cached profiles; an
// entry without one keeps the values it has. The stored list itself is reordered, and entries that
// compare equal may come out in any order.
void CFriendInfoDataManage::SortByLevel(std::vector<friendsort*>& list) {
    for (friendsort* entry : list) {
        if (const PlayerInfo* profile = cachedProfile(entry->playID)) {
            entry->level = profile->level;
            entry->orderValue = profile->rankNum;
        }
    }
    std::sort(list.begin(), list.end(), SortFriendByLevels);
}

// Appends to out without clearing it. With 25 entries, offset 20 and count 10 give entries 20 to
// 24; offset -5 counts as 0, and an offset past the end adds nothing.
int CFriendInfoDataManage::page(std::vector<friendsort*>& list, int offset, int count,
                                std::vector<friendsort*>& out) {
    const long long size = static_cast<long long>(list.size());
    const long long from = std::max(0, offset);
    // The sum is formed in long long, so a large offset plus a large count cannot overflow int.
    const long long to = std::min<long long>(size, from + std::max(0, count));
    for (long long i = from; i < to; ++i)
        out.push_back(list[static_cast<size_t>(i)]);
    return 1;
}

// Every call sorts again, so if cached levels change between two calls, consecutive pages can
// repeat or skip a friend.
int CFriendInfoDataManage::GetFriendList(int offset, int count, std::vector<friendsort*>& out) {
    SortByLevel(m_friendList);
    for (const friendsort* entry : m_friendList)
        engine::log("id : %d level: %d", entry->playID, entry->level);
    return page(m_friendList, offset, count, out);
}

std::vector<friendsort*> CFriendInfoDataManage::GetFriendList(int offset, int count) {
    std::vector<friendsort*> out;
    GetFriendList(offset, count, out);
    return out;
}

int CFriendInfoDataManage::GetEnemyList(int offset, int count, std::vector<friendsort*>& out) {
    SortByLevel(m_enemyList);
    return page(m_enemyList, offset, count, out);
}

// Neighbours are handled apart because their list holds bare ids. A type outside the three known
// ones yields an empty result.
std::vector<int> CFriendInfoDataManage::GetNotInitPlayerInfoIdList(FriendInfoDataType type) const {
    std::vector<int> ids;
    if (type == FriendInfoDataType_Neighbor) {
        for (int id : m_neighborList)
            if (!cachedProfile(id)) ids.push_back(id);
        return ids;
    }
    const std::vector<friendsort*>* list = type == FriendInfoDataType_Friend  ? &m_friendList
                                           : type == FriendInfoDataType_Enemy ? &m_enemyList
                                                                              : nullptr;
    if (!list) return ids;
    for (const friendsort* entry : *list)
        if (!cachedProfile(entry->playID)) ids.push_back(entry->playID);
    return ids;
}

// The neighbour request is passed on even with no ids, whereas the background queue is fed only
// when there is something to load.
void CFriendInfoDataManage::InitPlayerInfo(FriendInfoDataType type) {
    const std::vector<int> ids = GetNotInitPlayerInfoIdList(type);
    if (type == FriendInfoDataType_Neighbor) {
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->Request(ids);
        return;
    }
    if (!ids.empty()) PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Background)->Feed(ids);
}

void CFriendInfoDataManage::LoadFriendListBack(unsigned char result) {
    if (delegate) delegate->LoadFriendListBack(result);
}

// The indicator started by OfferFriendRequest is stopped first, whatever the result. The friends
// window is told before the delegate, and both get the raw code.
void CFriendInfoDataManage::AddFriendBack(unsigned char result) {
    CustomIndicator::sharedInstance()->StopRunning();
    if (CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance())
        alert->MessageTitleType(CCLocalizedString::SharedIntance()->GetCCLocalizedString(addFriendKey(result), ""),
                                AlertTypeConfirm);
    if (FriendLayer* window = friendsWindow()) window->STC_laodAddFriendBack(result);
    if (delegate) delegate->AddFriendBack(result);
}

void CFriendInfoDataManage::DelFriendBack(unsigned char result) {
    // The erased entry is gone already: the server's count loses one on success only.
    if (result == 0 && m_friendTotal > 0) --m_friendTotal;
    if (FriendLayer* window = friendsWindow()) window->STC_DeleteFrriendBack(result);
}

void CFriendInfoDataManage::ValidateFriendBack(unsigned char result) {
    if (FriendLayer* window = friendsWindow()) window->STC_DeleteFrriendBack(result);
}

// The three receivers are independent: each is told the result only if it is present, the delegate
// first.
void CFriendInfoDataManage::InitNeighborsBack(unsigned char result) {
    if (delegate) delegate->LoadNeighborsListBack(result);
    if (FriendLayer* window = friendsWindow()) window->STC_loadNeighorBack(result);
    if (AllianceLayer* window = allianceScreen()) window->STC_loadNeighorBack(result);
}
