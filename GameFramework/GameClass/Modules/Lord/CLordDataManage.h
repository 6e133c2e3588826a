// The lord's data (a hub's GetLordDataManagePointer): a property store holding the lord's properties (level 5301,
// camp 5302, experience 5303, attributes 5304 to 5307, free points 5308, action points 5309 and their cap 5215,
// assigned points 5316 to 5319, troop capacities 5212 and 5203, march count 5213, farm and march bonuses 5258 and
// 5260, name 5314 (text), honour 5322 and peerage rank 5321, ...) and the equipment worn by slot, which it owns.
//
// The client works out the lord's level-dependent values itself: level rows (5300, 0, level) give the experience to
// the next level (5315), the troop capacities (5212, 5203), the march count (5213) and the action-point cap (5215);
// camp rows (camp, 0, 0) give the attribute growth per level (5304 to 5307). Every attribute point feeds secondary
// bonuses of the lord and of the city (AddToProperty), and worn equipment adds its attributes and troop bonus.
// Additions floor at 0 (the store's add). Rendering thread only.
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

    // Once a game second: experience to levels (a level whose requirement reads 0, or whose next level has no
    // row, gains nothing; the unused experience stays), the leaderboard, one tracking event per level passed and the
    // achievement of the new level; then, at level 10 or more, a running beginner's protection (22000) is set to
    // end at the timed effects' next tick.
    void Update();
    void LevelUpdate(int levels) { SetBaseValue(levels); }
    // The level-dependent values after gaining `levels` levels (the level already raised); 0 builds them after the
    // snapshot: the level row's troop capacities against row 0, camp growth × level plus the assigned points.
    void SetBaseValue(int levels);
    // Lord level × the camp's growth of the attribute (its base part).
    double GetBaseValue(int attribute) const;
    // Adds n to a lord property with its secondary bonuses: 5212; 5304 (5203 += 5n); 5305 (city 5207 += 0.03n,
    // 5210 += 2n); 5306 (5258 += 0.05n, city 5252 += 0.4n, 5257 += 0.05n); 5307 (5260 += 0.2n). Other ids: nothing.
    void AddToProperty(int id, int n);
    // Adds (or, with remove non-zero, takes off) the attribute a gem raises (5015) by its amount (5018).
    void SetGemProperty(int remove, int gemId);

    // The camp's change: each attribute moves by level × (new growth − old growth); 5302 takes the camp.
    void CreateCamp(int camp);
    // 0 and no change when the lord level is below the piece's required level 5219 (or there is no piece). Else the
    // piece takes the slot (the lord data owns it), the slot's previous piece goes to the storage, the attributes and
    // 5212 change by the difference of the two pieces (gems included); 1.
    int AddEquipInfo(int slot, CEquipInfo* equipment);
    // The piece worn in the slot, or null.
    CEquipInfo* GetEquipInfo(int slot) const;
    // 0 when the slot is empty; else the piece's bonuses are taken off and the slot emptied (the piece is not deleted:
    // the caller moves it to storage); 1.
    int RemoveEquipInfo(int slot);
    std::map<int, CEquipInfo*> GetEquipmentList() const { return m_equipBySlot; }
    void getEquipInfoList(std::map<int, CEquipInfo*>& out) const { out = m_equipBySlot; }

    // Moves n free points (5308) to an assigned property (5316 to 5319) and raises its attribute; nothing when fewer
    // are free, and nothing (with a log line) for a negative n or another property.
    void AssignPropertyCount(int assigned, int n);
    // Gives assigned points back to the free points and takes their attribute bonuses off: 5308 all four, 5316 to
    // 5319 that one.
    void ResetPropertyCount(int id);

    // Recomputes the peerage rank 5321 from the honour 5322 with the configuration's peerage table: honour above
    // the top row's threshold is first cut down to it (and gives the top row's rank); otherwise the rank is
    // the first row whose threshold is above the honour (unchanged when none is).
    void ResetPeerageData();
    // Seconds until the next whole action point: 0 when the points 5309 have reached the cap 5215, else
    // (1 - the fractional part of 5309) × 3600, truncated.
    int GetActivityTime() const;

private:
    int level() const;
    void SingleArmsCount(double n);
    void AttackValue(double n);
    void DefenseValue(double n);
    void WitValue(double n);
    void PhysicalValue(double n);
    void resetAssigned(int assigned, double& returned);

    std::map<int, CEquipInfo*> m_equipBySlot;
};
