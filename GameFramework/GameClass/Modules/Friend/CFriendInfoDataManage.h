// The player's friends, platform friends, enemies and neighbours (a hub's GetPlayFriendDataPointer), mirrored from
// the friend answers of group 4102, and the one listener told of their outcome (`delegate`, written by whoever
// wants the outcome; the last writer wins, and a listener that goes writes null into it). Within each of the
// friend, enemy and neighbour lists a player occurs at most once; a platform friend is added only while he is no
// game friend. The store owns its entries. Rendering thread only.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Friend/friendsort.h"

class FriendDataManageDelegate;

// Which list the profile requests are for.
enum FriendInfoDataType : int {
    FriendInfoDataType_Friend = 0,
    FriendInfoDataType_Enemy = 1,
    FriendInfoDataType_Neighbor = 2,
};

class CFriendInfoDataManage {
public:
    CFriendInfoDataManage() = default;
    ~CFriendInfoDataManage();
    CFriendInfoDataManage(const CFriendInfoDataManage&) = delete;
    CFriendInfoDataManage& operator=(const CFriendInfoDataManage&) = delete;

    // Called when the friends window opens; nothing to prepare.
    void InitData() {}
    // Appends a new entry unless the player is a friend already: 1 added, 0 present.
    int AddFriend(int playerId, int level, int orderValue);
    // Appends a platform friend (logged) unless the player is a game friend already: 1 added, 0 otherwise.
    int AddQQFriend(int playerId, int level, int orderValue);
    int AddEnemy(int playerId, int level, int orderValue);
    const std::vector<friendsort*>& GetQQFriendList() const { return m_QQFriendList; }
    void GetQQFriendList(std::vector<friendsort*>& out) const { out = m_QQFriendList; }
    // The entry of that player, or null.
    friendsort* GetFriendInfo(int playerId) const;
    friendsort* GetEnemyInfo(int playerId) const;
    int GetFriendSize() const { return static_cast<int>(m_friendList.size()); }
    int GetEnemySize() const { return static_cast<int>(m_enemyList.size()); }
    // Sorts by level, then appends the sorted entries offset to offset + count - 1 that exist (owned by the
    // store); returns 1.
    int GetFriendList(int offset, int count, std::vector<friendsort*>& out);
    std::vector<friendsort*> GetFriendList(int offset, int count);
    int GetEnemyList(int offset, int count, std::vector<friendsort*>& out);
    // The server's counts (negative counts kept as 0).
    void SetFriendSize(int total) { m_friendTotal = total > 0 ? total : 0; }
    void SetEnemySize(int total) { m_enemyTotal = total > 0 ? total : 0; }
    int GetFriendTotal() const { return m_friendTotal; }
    // Asks for 100 friends from max(0, total - 100); logs "get friend list start:%d size:%d\n".
    void InitFriendList();
    // Request 3 for the player; returns 1.
    int RequestAddFriend(int playerId);
    // A screen's add-friend offer: the alert "已经是好友了" for a friend; otherwise `listener` becomes the delegate and
    // the request goes out with the busy indicator running, or the alert "添加好友请求失败!" when it could not.
    void OfferFriendRequest(int playerId, FriendDataManageDelegate* listener);
    // Request 7 when the player is a friend (1); otherwise nothing is sent (0). The entry stays until the answer.
    int RemoveFriend(int playerId);
    // Deletes the entry of that player: 1 found, 0 not.
    int DeleteFriendInLocate(int playerId);
    int RemoveEnemy(int playerId);
    // Request 15, the answer to a friend request the player made; returns 1.
    int ValidateFriend(int playerId, bool accept);
    // Request 11 while no neighbour is known.
    void InitNeighborsData();
    void GetNeighborList(std::vector<int>& out) const { out = m_neighborList; }
    int GetNeighborNumber() const { return static_cast<int>(m_neighborList.size()); }
    // Appends the player unless he is a neighbour already: 1 added, 0 present.
    int AddNeighbor(int playerId);
    // The players of the list whose profile is not cached, in list order.
    std::vector<int> GetNotInitPlayerInfoIdList(FriendInfoDataType type) const;
    // Asks for those profiles: neighbours at once (profile queue 1), friends and enemies batched (queue 0).
    void InitPlayerInfo(FriendInfoDataType type);
    int getFriendCurPage() const { return m_friendCurPage; }
    void setFriendCurPage(int page) { m_friendCurPage = page; }
    // Deletes every entry and empties all four lists.
    void ClearData();

    // The outcomes of the answers (FriendNetManage only); each takes 0 or the server's error code.
    void LoadFriendListBack(unsigned char result);
    void AddFriendBack(unsigned char result);
    void DelFriendBack(unsigned char result);
    void ValidateFriendBack(unsigned char result);
    void InitNeighborsBack(unsigned char result);
    void LoadNumberBack(unsigned char /*result*/) {}

    FriendDataManageDelegate* delegate = nullptr;

private:
    // Each entry whose profile is cached takes its current level and second value, then the list is sorted.
    static void SortByLevel(std::vector<friendsort*>& list);
    static int page(std::vector<friendsort*>& list, int offset, int count, std::vector<friendsort*>& out);

    std::vector<int> m_neighborList;
    int m_friendTotal = 0;
    std::vector<friendsort*> m_friendList;
    std::vector<friendsort*> m_QQFriendList;
    int m_enemyTotal = 0;
    std::vector<friendsort*> m_enemyList;
    int m_friendCurPage = 0;
};
