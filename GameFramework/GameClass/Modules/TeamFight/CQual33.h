// The qualification of the three-player team fight's office: it keeps its office; every member qualifies.
#pragma once

#include "GameFramework/GameClass/Modules/TeamFight/CQualification.h"

class CQual33 : public CQualification {
public:
    void Init(CRegistrationOffice* office) override;
    int JudgeQualification(CMember* member) override;
};
