// The player's troops (the hub's GetMilitaryDataPointer): a property store of military bonuses (5263 and 5264,
// the attack and defence bonus in percent) and the troop counts per arms class (5102 to 5106) at home and
// assigned to the wall. At its least here.
#pragma once

#include <map>

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

// 0 troops at home, 1 the part of them assigned to the wall garrison.
enum ArmsType : int {
    ArmsType_Home = 0,
    ArmsType_Wall = 1,
};

class CCMilitaryAffairsManager : public CSubDataProperty {
public:
    // Sets 5263 and 5264 to 0.
    void SetInitProperty();
    // Empties both maps and the store.
    void ClearData();
    // Sets the count of an arms class at home or on the wall.
    void InitPlayerArms(int armsClass, int count, ArmsType type);
    // 0 when absent.
    int GetArmsCountByClass(int armsClass, ArmsType type) const;

private:
    std::map<int, int> m_home;
    std::map<int, int> m_wall;
};
