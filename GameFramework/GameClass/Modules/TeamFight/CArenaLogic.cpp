/*
 * Replaces and frees the pair of teams, deleting a team that stands on both sides only once.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CArenaLogic.h"

#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"

CArenaLogic::~CArenaLogic() {
    delete m_atkTeam;
    if (m_defTeam != m_atkTeam) delete m_defTeam;
}

void CArenaLogic::SetAtkTeam(CTeam* team) {
    if (team == m_atkTeam) return;
    // The old team survives while the other side still holds it.
    if (m_atkTeam != m_defTeam) delete m_atkTeam;
    m_atkTeam = team;
}

void CArenaLogic::SetDefTeam(CTeam* team) {
    if (team == m_defTeam) return;
    if (m_defTeam != m_atkTeam) delete m_defTeam;
    m_defTeam = team;
}
