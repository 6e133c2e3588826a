// The player's troops (the hub's GetMilitaryDataPointer): a property store of military bonuses (5263 and 5264,
// the attack and defence bonus in percent) and the troop counts per arms class (5102 to 5106) at home and
// assigned to the wall. The class level and the technic bonuses come from the city's technics (class, 11101),
// (class, 11102) and (class, 11103); the base powers and the promotion costs from the configuration rows
// (class, 0, class level). Rendering thread only.
#pragma once

#include <map>
#include <vector>

#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"

// 0 troops at home, 1 the part of them assigned to the wall garrison.
enum ArmsType : int {
    ArmsType_Home = 0,
    ArmsType_Wall = 1,
};

enum PowerType : int {
    PowerType_Attack = 0,
    PowerType_Defence = 1,
};

class CCMilitaryAffairsManager : public CSubDataProperty {
public:
    static constexpr int kFirstClass = 5102;
    static constexpr int kClassCount = 5;

    // Sets 5263 and 5264 to 0.
    void SetInitProperty();
    // Empties both maps and the store.
    void ClearData();
    // Inserts the count of an arms class at home or on the wall; a class already held keeps its count.
    void InitPlayerArms(int armsClass, int count, ArmsType type);
    // A class not yet held takes the count as it is. Otherwise the count is set or added; an addition of troops
    // at home that takes the home total above the troop cap (lord property 5203) is cut back by the excess. A
    // result below 0 becomes 0.
    void AddArmsPower(int armsClass, int count, ArmsType type, OperateType op);
    // Troops of a class leave home (never below 0; minus INT_MIN takes none), and its wall garrison, when it is now
    // above the troops at home, is lowered to them.
    void SendArmsFromHome(int armsClass, int count);
    // The wall garrison of a class, when above the troops of the class at home, lowered to them.
    void LowerWallToHome(int armsClass);
    // 0 when absent.
    int GetArmsCountByClass(int armsClass, ArmsType type) const;
    // The sum over the classes 5102 to 5106.
    int GetArmsCountByType(ArmsType type) const;
    // The level of the player's technic (class, 11101): the key of the first entry of its level map; 0 without one.
    int GetCurArmClassLevel(int armsClass) const;
    // The technic bonus of a class: property 5114 of the research row of the player's technic (class, 11102) for
    // attack or (class, 11103) for defence at its level; 0 when it is not researched or the row lacks it.
    int GetArmsPower(int armsClass, PowerType type) const;
    // Property 5304 (attack) or 5305 (defence) of the row (class, 0, class level); 0 without one.
    int GetBaseArmsPower(int armsClass, PowerType type) const;
    // The power the lord's attack (5304) or defence (5305) attribute p gives: (p × -0.00002) × p + p × 0.95452
    // + 147.47685 in double precision, p narrowed to a float first, truncated.
    int GetPeoplePower(PowerType type) const;
    // The power of one troop of a class: 0 at class level 0, otherwise (technic + base + people power) ×
    // (bonus 5263 or 5264 + 100) / 100, truncated.
    int AllPowerTogether(PowerType type, int armsClass) const;
    // Whether the player can pay the promotion of `count` troops of a class at a level (costs 5001 and 5005 per
    // troop of the row (class, 0, level)); for each cost above what is held appends its property id and the amount
    // needed to `lacks`, resource first.
    bool EnablePromote(int armsClass, int level, int count, std::vector<int>& lacks) const;
    // A promotion's cost: the resource off city property 5001 (never below 0), the money spent as silver
    // (TaskDataProvideModule::UseMoney kind 0, which refuses an amount above the balance).
    void ComsumeStuff(int resource, int money);

private:
    std::map<int, int>& counts(ArmsType type) { return type == ArmsType_Wall ? m_wall : m_home; }
    const std::map<int, int>& counts(ArmsType type) const { return type == ArmsType_Wall ? m_wall : m_home; }

    std::map<int, int> m_home;
    std::map<int, int> m_wall;
};
