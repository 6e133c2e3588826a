/*
 * Holds the duel entries as owned objects and answers lookups on them by a linear search for the
 * player id. Entry 0 is the player's own, so the order of adding matters. Update drives the two
 * second counters.
 */
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"

#include <climits>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"

void CPlayerKillDataManage::addPKListByInfo(PlayerKillInfo* info) {
    // The list owns the object from here on, so the caller must not delete it.
    if (info) m_list.emplace_back(info);
}

std::vector<PlayerKillInfo*> CPlayerKillDataManage::getPKList() const {
    std::vector<PlayerKillInfo*> opponents;
    // Starts at 1 to leave out the own entry; a list of none or one gives no opponents.
    for (std::size_t i = 1; i < m_list.size(); ++i)
        opponents.push_back(m_list[i].get());
    return opponents;
}

std::vector<int> CPlayerKillDataManage::GetPKNotInitPlayerInfoList() const {
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    std::vector<int> missing;
    for (const auto& entry : m_list)
        if (!profiles || !profiles->GetPlayInfo(entry->playerId)) missing.push_back(entry->playerId);
    return missing;
}

PlayerKillInfo* CPlayerKillDataManage::getPKInfo(int playerId) const {
    for (const auto& entry : m_list)
        if (entry->playerId == playerId) return entry.get();
    return nullptr;
}

int CPlayerKillDataManage::deletePKInfo(int playerId) {
    for (auto it = m_list.begin(); it != m_list.end(); ++it) {
        if ((*it)->playerId == playerId) {
            // Frees the entry, so pointers to it from getPKList or getPKInfo dangle afterwards.
            // The loop is left at once because the iterator is no longer valid.
            m_list.erase(it);
            return 1;
        }
    }
    return 0;
}

int CPlayerKillDataManage::getTicketCount(int grade) const {
    const PKDataStruct* row = LocalDataManage::GetIntance()->GetPKDataByPKID(grade);
    return row ? row->PKUse : 0;
}

void CPlayerKillDataManage::Update() {
    // An age of 0 stays 0 until resetTimeCount sets 1, and counting stops at INT_MAX instead of
    // overflowing.
    if (m_age != 0 && m_age < INT_MAX) ++m_age;
    if (m_coolDown > 0) --m_coolDown;
}

std::string CPlayerKillDataManage::getPlayerName(int playerId) {
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(playerId) : nullptr;
    return profile ? profile->mName : CheckedFormat("player%d", {playerId});
}
