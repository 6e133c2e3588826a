// The three-versus-three duel logic: duels between the members at the duel position until one side has two
// wins. The fight orders are drawn from the six orders of three members. The duel itself is not decided here yet:
// the attacking side wins every duel, so every battle ends 2 to 0 after two duels.
#pragma once

#include <array>
#include <map>

#include "GameFramework/GameClass/Modules/TeamFight/CArenaLogic.h"

class CArenaLogic33 : public CArenaLogic {
public:
    using FightOrder = std::array<unsigned char, 3>;
    static const FightOrder kFightOrders[6];

    CArenaLogic33() = default;

    // Stores the category and draws the fight orders.
    void Init(_FightLogicCate cate) override;
    // New fight orders, both win counts 0.
    void ResetData() override;
    // Takes the two teams (the logic owns them from then on) and plays the battle.
    void BeginBattle(CTeam* attack, CTeam* defence) override;
    void InBattle() override;
    void EndBattle(_TeamCate winner) override;
    int Fight(CMember* attacker, CMember* defender) override;
    // The side's member at the duel position; null for another side or a missing member.
    CMember* GetFightIndex(_TeamCate side) override;

    // Draws each side's fight order: a row of the six orders, by GetRandNum(0, 6).
    void ResetFightIndex();

    int GetAtkWins() const { return m_atkWins; }
    int GetDefWins() const { return m_defWins; }
    const FightOrder& GetAtkFightOrder() const { return m_atkOrder; }
    const FightOrder& GetDefFightOrder() const { return m_defOrder; }

private:
    unsigned char m_atkWins = 0;
    unsigned char m_defWins = 0;
    unsigned char m_winsNeeded = 2;
    std::map<_MemberID, bool> m_atkFought;
    std::map<_MemberID, bool> m_defFought;
    unsigned char m_position = 0;
    FightOrder m_atkOrder = {0, 1, 2};
    FightOrder m_defOrder = {0, 1, 2};
};
