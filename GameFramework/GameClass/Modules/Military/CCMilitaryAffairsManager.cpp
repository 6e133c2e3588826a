// The player's troops.
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"

void CCMilitaryAffairsManager::SetInitProperty() {
    SetPlayerProperty(OperateType_Set, 5263, 0);
    SetPlayerProperty(OperateType_Set, 5264, 0);
}

void CCMilitaryAffairsManager::ClearData() {
    m_home.clear();
    m_wall.clear();
    ClearSubData();
}

void CCMilitaryAffairsManager::InitPlayerArms(int armsClass, int count, ArmsType type) {
    (type == ArmsType_Wall ? m_wall : m_home)[armsClass] = count;
}

int CCMilitaryAffairsManager::GetArmsCountByClass(int armsClass, ArmsType type) const {
    const std::map<int, int>& counts = type == ArmsType_Wall ? m_wall : m_home;
    auto found = counts.find(armsClass);
    return found == counts.end() ? 0 : found->second;
}
