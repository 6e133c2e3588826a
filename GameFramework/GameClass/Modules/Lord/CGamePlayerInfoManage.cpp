#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"

PlayerInfo* CGamePlayerInfoManage::GetPlayInfo(int playerId) const {
    auto found = m_players.find(playerId);
    return found == m_players.end() ? nullptr : found->second;
}

void CGamePlayerInfoManage::AddPlayInfo(const PlayerInfo* from) {
    if (!from || from->playerID == 0) return;
    PlayerInfo*& record = m_players[from->playerID];
    if (!record) record = new PlayerInfo();
    *record = *from;
    if (record->mText.size() > PlayerInfo::kTextMax) record->mText.resize(PlayerInfo::kTextMax);
    if (record->platformUserID.size() > PlayerInfo::kPlatformIdMax)
        record->platformUserID.resize(PlayerInfo::kPlatformIdMax);
}

void CGamePlayerInfoManage::SetPlayerCoordinate(int playerId, int x, int y) {
    if (playerId == 0) return;
    PlayerInfo*& record = m_players[playerId];
    if (!record) {
        record = new PlayerInfo();
        record->playerID = playerId;
        record->camp = 1;
    }
    record->cellX = x;
    record->cellY = y;
}

void CGamePlayerInfoManage::DeleteAll() {
    for (auto& entry : m_players)
        delete entry.second;
    m_players.clear();
}
