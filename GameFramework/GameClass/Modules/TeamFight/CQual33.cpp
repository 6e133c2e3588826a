/*
 * Gives the office a qualification that lets every member through.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CQual33.h"

void CQual33::Init(CRegistrationOffice* office) {
    SetOfficePoint(office);
}

int CQual33::JudgeQualification(CMember* /*member*/) {
    return ErrQual_Success;
}
