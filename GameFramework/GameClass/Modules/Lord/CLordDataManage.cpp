// The lord's data.
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"

#include <cmath>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"

void CLordDataManage::ClearData() {
    for (auto& slot : m_equipBySlot)
        delete slot.second;
    m_equipBySlot.clear();
    ClearSubData();
}

void CLordDataManage::AddEquipInfo(int slot, CEquipInfo* equipment) {
    if (!equipment) return;
    CEquipInfo*& worn = m_equipBySlot[slot];
    if (worn != equipment) delete worn;
    worn = equipment;
}

CEquipInfo* CLordDataManage::GetEquipInfo(int slot) const {
    auto found = m_equipBySlot.find(slot);
    return found == m_equipBySlot.end() ? nullptr : found->second;
}

void CLordDataManage::ResetPeerageData() {
    const std::map<int, PeerageStr>& rows = LocalDataManage::GetIntance()->GetPeerageDataList();
    if (rows.empty()) return;
    const double honour = GetPlayerProperty(5322);
    const PeerageStr& top = rows.rbegin()->second;
    if (top.val < honour) {
        SetPlayerProperty(OperateType_Set, 5322, top.val);
        SetPlayerProperty(OperateType_Set, 5321, top.id);
        return;
    }
    for (const auto& row : rows) {
        if (row.second.val > honour) {
            SetPlayerProperty(OperateType_Set, 5321, row.second.id);
            return;
        }
    }
}

int CLordDataManage::GetActivityTime() const {
    const double points = GetPlayerProperty(5309);
    if (points >= GetPlayerProperty(5215)) return 0;
    const double fraction = points - std::floor(points);
    return static_cast<int>((1 - fraction) * 3600);
}
