#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"

#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"

CBattleDataManage::~CBattleDataManage() {
    ClearAllyBattle();
}

BattleInfo* CBattleDataManage::GetAllyBattleInfo(int index) const {
    if (index < 0 || index >= GetAllyBattleCount()) return nullptr;
    return m_allies[static_cast<std::size_t>(index)];
}

BattleInfo* CBattleDataManage::GetAllyBattleInfoByPlayer(int playerId) const {
    for (BattleInfo* army : m_allies)
        if (army->GetAttackPlayID() == playerId) return army;
    return nullptr;
}

void CBattleDataManage::AddAllyBattleInfo(BattleInfo* army) {
    if (army) m_allies.push_back(army);
}

bool CBattleDataManage::RemoveAllyBattleInfo(int playerId) {
    for (auto it = m_allies.begin(); it != m_allies.end(); ++it) {
        if ((*it)->GetAttackPlayID() != playerId) continue;
        delete *it;
        m_allies.erase(it);
        return true;
    }
    return false;
}

void CBattleDataManage::ClearAllyBattle() {
    for (BattleInfo* army : m_allies)
        delete army;
    m_allies.clear();
}
