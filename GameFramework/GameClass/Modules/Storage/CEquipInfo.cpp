// Equipment pieces.
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

int CEquipInfo::GetGemID(int position) const {
    auto found = m_gemByPos.find(position);
    return found == m_gemByPos.end() ? 0 : found->second;
}

bool CEquipInfo::isExistGemType(int gemId) const {
    int type = 0, level = 0;
    SplitGemID(gemId, type, level);
    for (const auto& gem : m_gemByPos) {
        int otherType = 0, otherLevel = 0;
        SplitGemID(gem.second, otherType, otherLevel);
        if (otherType == type) return true;
    }
    return false;
}

bool CEquipInfo::AddGem(int position, int gemId) {
    if (gemId == 0 || m_gemByPos.count(position) || isExistGemType(gemId)) return false;
    m_gemByPos[position] = gemId;
    return true;
}

bool CEquipInfo::isEqual(const CEquipInfo& other) const {
    return m_equipId == other.m_equipId && m_level == other.m_level && m_gemByPos == other.m_gemByPos;
}
