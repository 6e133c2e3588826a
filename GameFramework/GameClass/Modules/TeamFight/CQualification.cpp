/*
 * Stores an office's entry conditions; the base judgement accepts every member without reading
 * them.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CQualification.h"

void CQualification::Init(CRegistrationOffice* /*office*/) {}

int CQualification::JudgeQualification(CMember* /*member*/) {
    return ErrQual_Success;
}

void CQualification::AddJudgeData(_QualificationCate kind, int value) {
    m_judgeData.emplace(kind, value);
}
