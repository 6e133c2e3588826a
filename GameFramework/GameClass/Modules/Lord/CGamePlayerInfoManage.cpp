/*
 * Keeps heap-allocated profile records in two maps and hands out raw pointers to them. Both adders
 * go through copyIn, which asks GetPlayInfo first and allocates only when neither map holds the
 * id, so an id lives in one map at a time. SetPlayerCoordinate makes the same check before it
 * creates a bare record. DeleteAll ends the life of each record and of the pointers handed out.
 */
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"

#include <cstring>
#include <iterator>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"

namespace {

PlayerInfo* find(const std::map<int, PlayerInfo*>& records, int playerId) {
    auto found = records.find(playerId);
    return found == records.end() ? nullptr : found->second;
}

// A linear scan in player id order, so when two records share a platform id the lower player id
// wins.
PlayerInfo* findByUid(const std::map<int, PlayerInfo*>& records, const char* uid) {
    if (!uid) return nullptr;
    for (const auto& entry : records)
        if (entry.second->platformUserID == uid) return entry.second;
    return nullptr;
}

} // namespace

PlayerInfo* CGamePlayerInfoManage::GetPlayInfo(int playerId) const {
    if (PlayerInfo* record = find(m_players, playerId)) return record;
    return find(m_platformFriends, playerId);
}

PlayerInfo* CGamePlayerInfoManage::GetPlayInfoByIndex(int index) const {
    if (index < 0 || index >= GetPlayCount()) {
        engine::log("Can't Get index = %d friend info\n", index);
        return nullptr;
    }
    // Walks the map from its start, so the cost grows with the index; index 0 is the lowest player
    // id.
    return std::next(m_players.begin(), index)->second;
}

PlayerInfo* CGamePlayerInfoManage::copyIn(const PlayerInfo* from, std::map<int, PlayerInfo*>& into) {
    PlayerInfo* record = GetPlayInfo(from->playerID);
    PlayerInfo* added = nullptr;
    if (!record) record = added = into[from->playerID] = new PlayerInfo();
    // The appointed beast is no field of a profile entry: the pet protocol sets it, and a later entry keeps it.
    const int appointedPetOid = record->appointedPetOid;
    *record = *from;
    // The assignment of the whole record has just overwritten this field, hence the value read
    // before it.
    record->appointedPetOid = appointedPetOid;
    if (record->mText.size() > PlayerInfo::kTextMax) record->mText.resize(PlayerInfo::kTextMax);
    if (record->platformUserID.size() > PlayerInfo::kPlatformIdMax)
        record->platformUserID.resize(PlayerInfo::kPlatformIdMax);
    return added;
}

void CGamePlayerInfoManage::AddPlayInfo(const PlayerInfo* from) {
    if (!from || from->playerID == 0) return;
    copyIn(from, m_players);
}

void CGamePlayerInfoManage::AddFBFriendInfo(const PlayerInfo* from) {
    if (!from || from->playerID == 0) return;
    // Null means the id was cached already, perhaps in the players map; only a first copy reaches
    // the friend list, so repeated answers add no second entry.
    const PlayerInfo* added = copyIn(from, m_platformFriends);
    if (!added) return;
    if (CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer())
        friends->AddQQFriend(added->playerID, added->level, added->rankNum);
}

void CGamePlayerInfoManage::SetPlayerCoordinate(int playerId, int x, int y) {
    if (playerId == 0) return;
    PlayerInfo* record = GetPlayInfo(playerId);
    if (!record) {
        record = m_players[playerId] = new PlayerInfo();
        record->playerID = playerId;
        record->camp = 1;
    }
    record->cellX = x;
    record->cellY = y;
}

bool CGamePlayerInfoManage::fbFriendAdded(const char* uid) const {
    return findByUid(m_players, uid) != nullptr;
}

PlayerInfo* CGamePlayerInfoManage::GetPlayerInfoByFUID(const char* uid) const {
    return findByUid(m_platformFriends, uid);
}

void CGamePlayerInfoManage::DeleteAll() {
    for (auto* records : {&m_players, &m_platformFriends}) {
        for (auto& entry : *records)
            delete entry.second;
        // Emptied right after the deletes, so that the destructor's own call finds nothing to free
        // twice.
        records->clear();
    }
}
