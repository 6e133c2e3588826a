// The VIP state by player.
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"

#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"

#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"

void CVIPManager::ClearData() {
    for (auto& player : m_players)
        delete player.second;
    m_players.clear();
}

void CVIPManager::RefreshVIP() {
    ClearData();
    VIPNetModule::GetsharedInstance()->GetVIPInfo();
}

bool CVIPManager::AddVIPPlayer(CVIPPlayer* record) {
    if (!record) return false;
    auto found = m_players.find(record->playerId);
    if (found == m_players.end()) {
        m_players[record->playerId] = record;
    } else {
        *found->second = *record;
        delete record;
    }
    return true;
}

bool CVIPManager::IsVIP(unsigned int playerId) const {
    auto found = m_players.find(playerId);
    return found != m_players.end() && found->second->isVip == 1;
}

int CVIPManager::GetVIPLevel(unsigned int playerId) const {
    auto found = m_players.find(playerId);
    return found == m_players.end() ? 0 : CVIPLocalDataManage::GetIntance()->GetVIPLevel(found->second->vipPoints);
}

int CVIPManager::VIPPoint(unsigned int playerId) const {
    auto found = m_players.find(playerId);
    return found == m_players.end() ? 0 : found->second->vipPoints;
}
