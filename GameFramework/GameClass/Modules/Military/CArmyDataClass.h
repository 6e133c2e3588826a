// The configuration record of one troop or monster type (a row of L_ArmyList), kept by the configuration
// store under its army id. The two drop lists are the record's own; nothing fills them.
#pragma once

#include <utility>
#include <vector>

class CArmyDataClass {
public:
    explicit CArmyDataClass(int armyId) : m_armyId(armyId) {}

    // Note the order: time comes before level.
    void InitArmyData(int type, int time, int level, int attack, int recovery, int count, int money, int exp,
                      float probability);

    int GetArmyID() const { return m_armyId; }
    int GetArmyType() const { return m_type; }
    int GetArmyLevel() const { return m_level; }
    int GetArmyTime() const { return m_time; }
    int GetAttackValue() const { return m_attack; }
    int GetRecoveryValue() const { return m_recovery; }
    int GetArmyCount() const { return m_count; }
    int GetArmyMoney() const { return m_money; }
    int GetArmyExp() const { return m_exp; }
    float GetProbability() const { return m_probability; }

    void AddEquipTolist(float rate, int goodsId) { m_equipDrops.emplace_back(rate, goodsId); }
    void AddGemTolist(float rate) { m_gemDrops.push_back(rate); }
    int CheckGetEquit() const { return 0; }

private:
    int m_armyId;
    int m_type = 0;
    int m_level = 0;
    int m_time = 0;
    int m_attack = 0;
    int m_recovery = 0;
    int m_count = 0;
    int m_money = 0;
    int m_exp = 0;
    float m_probability = 0;
    std::vector<std::pair<float, int>> m_equipDrops;
    std::vector<float> m_gemDrops;
};
