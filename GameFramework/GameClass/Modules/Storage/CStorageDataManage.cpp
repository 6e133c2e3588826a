// The player's storage.
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"

#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

void CStorageDataManage::ClearData() {
    for (CEquipInfo* piece : m_equipment)
        delete piece;
    m_equipment.clear();
    m_goods.clear();
}

void CStorageDataManage::AddGood(int goodsId, int count) {
    m_goods[goodsId] += count;
}

int CStorageDataManage::GetGoodCount(int goodsId) const {
    auto found = m_goods.find(goodsId);
    return found == m_goods.end() ? 0 : found->second;
}

void CStorageDataManage::AddEquipFromID(int equipId) {
    m_equipment.push_back(new CEquipInfo(equipId, 0));
}

void CStorageDataManage::AddEquipFromNPC(CEquipInfo* equipment) {
    if (equipment) m_equipment.push_back(equipment);
}

int CStorageDataManage::getAllStorageCount() const {
    long long count = static_cast<long long>(m_equipment.size());
    for (const auto& goods : m_goods)
        count += goods.second;
    return count > 0x7fffffff ? 0x7fffffff : static_cast<int>(count);
}
