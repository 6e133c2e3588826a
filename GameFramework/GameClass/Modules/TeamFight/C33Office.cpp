/*
 * Gives the office its two collaborators at initialisation, each pointed back at the office before
 * the office keeps it.
 */
#include "GameFramework/GameClass/Modules/TeamFight/C33Office.h"

#include "GameFramework/GameClass/Modules/TeamFight/CArena33.h"
#include "GameFramework/GameClass/Modules/TeamFight/CQual33.h"

void C33Office::Init(_TeamFightCate cate) {
    CRegistrationOffice::Init(cate);
    auto* qualification = new CQual33();
    qualification->Init(this);
    SetQualification(qualification);
    auto* arena = new CArena33(TeamFightCate_33);
    arena->Init(this);
    SetArenaPoint(arena);
}

// Admits everyone: the id is ignored and the result is success.
int C33Office::JudgeLimitedData(const _MemberID& /*id*/) {
    return ErrQual_Success;
}
