// The profile cache of other players and of the player himself (the hub's GetPlayerInfoDataPointer): records
// keyed by player id, owned by the cache. Two maps: the players map (everything fetched by game id, the own record
// included) and the platform-friends map (friends fetched by platform user id that were not cached yet). Records
// are never removed one by one, so a pointer handed out stays valid until DeleteAll.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"

class CGamePlayerInfoManage {
public:
    CGamePlayerInfoManage() = default;
    ~CGamePlayerInfoManage() { DeleteAll(); }
    CGamePlayerInfoManage(const CGamePlayerInfoManage&) = delete;
    CGamePlayerInfoManage& operator=(const CGamePlayerInfoManage&) = delete;

    // The cached record (owned by the cache) from the players map, then the platform-friends map; null when absent.
    PlayerInfo* GetPlayInfo(int playerId) const;
    int GetPlayCount() const { return static_cast<int>(m_players.size()); }
    // The i-th record of the players map in id order; null (logged) out of range.
    PlayerInfo* GetPlayInfoByIndex(int index) const;
    // Copies the profile fields in: an id cached in either map is updated in place (pointers held elsewhere stay
    // valid), a new one goes into the players map; the texts are cut to their sizes. The appointed beast, which no
    // profile entry carries, stays as the record holds it. Nothing for a null record or id 0.
    void AddPlayInfo(const PlayerInfo* from);
    // The same copy for a platform friend: a new record goes into the platform-friends map and onto the friend
    // list's platform friends.
    void AddFBFriendInfo(const PlayerInfo* from);
    // Sets a profile's world coordinates, making a profile (camp 1) when there is none; nothing for id 0.
    void SetPlayerCoordinate(int playerId, int x, int y);
    // Whether a record of the players map has this platform user id.
    bool fbFriendAdded(const char* uid) const;
    // The record of the platform-friends map with this platform user id, or null.
    PlayerInfo* GetPlayerInfoByFUID(const char* uid) const;
    void DeleteAll();

private:
    // Copies into the record cached under the id, or into a new one of `into`; the new record, or null when the id
    // was cached already.
    PlayerInfo* copyIn(const PlayerInfo* from, std::map<int, PlayerInfo*>& into);

    std::map<int, PlayerInfo*> m_players;
    std::map<int, PlayerInfo*> m_platformFriends;
};
