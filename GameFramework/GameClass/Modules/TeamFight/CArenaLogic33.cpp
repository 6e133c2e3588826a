/*
 * Plays a whole battle within BeginBattle: fresh orders and counts, then the teams, then duels
 * until one side has the wins it needs.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CArenaLogic33.h"

#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"

const CArenaLogic33::FightOrder CArenaLogic33::kFightOrders[6] = {
    {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0},
};

void CArenaLogic33::Init(_FightLogicCate cate) {
    SetCate(cate);
    ResetFightIndex();
}

void CArenaLogic33::ResetFightIndex() {
    const int rows = static_cast<int>(sizeof kFightOrders / sizeof kFightOrders[0]);
    // The two draws are independent, so both sides may get the same order. A draw of 3 picks {1,
    // 2, 0}; one outside 0 to 5 falls back to row 0 and keeps the table read in bounds.
    int atk = GetRandNum(0, rows);
    int def = GetRandNum(0, rows);
    if (atk < 0 || atk >= rows) atk = 0;
    if (def < 0 || def >= rows) def = 0;
    m_atkOrder = kFightOrders[atk];
    m_defOrder = kFightOrders[def];
}

void CArenaLogic33::ResetData() {
    ResetFightIndex();
    m_atkWins = 0;
    m_defWins = 0;
}

void CArenaLogic33::BeginBattle(CTeam* attack, CTeam* defence) {
    // Must precede InBattle: a count of 2 left from the last battle would end the loop before its
    // first duel.
    ResetData();
    SetAtkTeam(attack);
    SetDefTeam(defence);
    InBattle();
}

void CArenaLogic33::InBattle() {
    // Each pass raises exactly one count, so two needed wins take at most three duels.
    while (m_atkWins < m_winsNeeded && m_defWins < m_winsNeeded) {
        CMember* attacker = GetFightIndex(TeamCate_Attack);
        CMember* defender = GetFightIndex(TeamCate_Defence);
        if (Fight(attacker, defender) == TeamCate_Attack)
            ++m_atkWins;
        else
            ++m_defWins;
    }
    EndBattle(m_defWins >= m_winsNeeded ? TeamCate_Defence : TeamCate_Attack);
}

void CArenaLogic33::EndBattle(_TeamCate /*winner*/) {}

int CArenaLogic33::Fight(CMember* /*attacker*/, CMember* /*defender*/) {
    return TeamCate_Attack;
}

CMember* CArenaLogic33::GetFightIndex(_TeamCate side) {
    CTeam* team = side == TeamCate_Attack ? GetAtkTeam() : side == TeamCate_Defence ? GetDefTeam() : nullptr;
    return team ? team->GetIndex(m_position) : nullptr;
}
