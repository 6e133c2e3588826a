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

void CStorageDataManage::UseGood(int goodsId, int count) {
    auto found = m_goods.find(goodsId);
    if (found == m_goods.end()) return;
    const long long left = static_cast<long long>(found->second) - count;
    if (left <= 0)
        m_goods.erase(found);
    else
        found->second = static_cast<int>(left);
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

namespace {
constexpr long long kBasePlaces = 500;
}

bool CStorageDataManage::isStorageFull() const {
    return getAllStorageCount() >= kBasePlaces + m_exStorageCount;
}

bool CStorageDataManage::isStorageWillFull(int id, int count) const {
    if (id >= 6001 && id <= 9999) return kBasePlaces + m_exStorageCount - getAllStorageCount() < count;
    if (id > 10000) return GetGoodCount(id) == 0 && isStorageFull();
    return false;
}
