// Equipment pieces.
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

CEquipInfo::CEquipInfo(int equipmentId, int level) : m_equipId(equipmentId), m_level(level) {
    if (const LocalDataManage::PropertyMap* row = LocalDataManage::GetIntance()->GetAllSingleValue(equipmentId))
        m_baseValues = *row;
}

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
    UpdateGemData();
    return true;
}

void CEquipInfo::UpdateGemData() {
    m_gemValues.clear();
    LocalDataManage* store = LocalDataManage::GetIntance();
    for (const auto& gem : m_gemByPos) {
        const int property = static_cast<int>(store->GetSingleValue(gem.second, 5015));
        m_gemValues[property] += static_cast<int>(store->GetSingleValue(gem.second, 5018));
        m_gemValues[5006] += static_cast<int>(store->GetSingleValue(gem.second, 5006));
    }
}

int CEquipInfo::GetEquipProperty(int propertyId, bool withGems) const {
    auto base = m_baseValues.find(propertyId);
    float value = base == m_baseValues.end() ? 0.0f : static_cast<float>(static_cast<int>(base->second));
    const std::string id = std::to_string(m_equipId);
    const int quality = id[0] >= '0' && id[0] <= '9' ? id[0] - '0' : 0;
    const float bonus = LocalDataManage::GetIntance()->GetEquitLevelAttri(m_level, quality, 5221);
    value = static_cast<float>(static_cast<int>(value * (bonus + 1)));
    auto gems = m_gemValues.find(propertyId);
    if (withGems && gems != m_gemValues.end()) value = static_cast<float>(static_cast<int>(value + gems->second));
    return static_cast<int>(value);
}

bool CEquipInfo::isEqual(const CEquipInfo& other) const {
    return m_equipId == other.m_equipId && m_level == other.m_level && m_gemByPos == other.m_gemByPos;
}
