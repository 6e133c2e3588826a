// The lord's data (a hub's GetLordDataManagePointer): a property store holding the lord's properties (level
// 5301, experience 5303, attributes, action points 5309, honour 5322 and peerage rank 5321, ...) and the
// equipment worn by slot, which it owns. At its least here.
#pragma once

#include <map>

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

class CEquipInfo;

class CLordDataManage : public CSubDataProperty {
public:
    CLordDataManage() = default;
    ~CLordDataManage() { ClearData(); }
    CLordDataManage(const CLordDataManage&) = delete;
    CLordDataManage& operator=(const CLordDataManage&) = delete;

    // No effect.
    void SetInitProperty() {}
    // Deletes the worn equipment, empties the slot map and the property store.
    void ClearData();
    // Recomputes the peerage rank 5321 from the honour 5322 with the configuration's peerage table: honour above
    // the top row's threshold is first cut down to it (and gives the top row's rank); otherwise the rank is
    // the first row whose threshold is above the honour (unchanged when none is).
    void ResetPeerageData();
    // Seconds until the next whole action point: 0 when the points 5309 have reached the cap 5215, else
    // (1 - the fractional part of 5309) × 3600, truncated.
    int GetActivityTime() const;

    // The level-dependent values; 0 builds them after the snapshot (the lord feature fills this in).
    void SetBaseValue(int /*levels*/) {}
    // The piece takes the slot (the lord data owns it from then on; a piece it replaces is deleted).
    void AddEquipInfo(int slot, CEquipInfo* equipment);
    // The piece worn in the slot, or null.
    CEquipInfo* GetEquipInfo(int slot) const;
    // The lord's camp (5302: 1 attack, 2 defence, 3 intelligence, 4 balance).
    void CreateCamp(int camp) { SetPlayerProperty(OperateType_Set, 5302, camp); }

private:
    std::map<int, CEquipInfo*> m_equipBySlot;
};
