// The registration office of the three-player team fight, with its qualification and its arena.
#pragma once

#include "GameFramework/GameClass/Modules/TeamFight/CRegistrationOffice.h"

class C33Office : public CRegistrationOffice {
public:
    // The base set-up, then a CQual33 and a CArena33 of category 50001, both kept by the office.
    void Init(_TeamFightCate cate) override;
    int JudgeLimitedData(const _MemberID& id) override;
};
