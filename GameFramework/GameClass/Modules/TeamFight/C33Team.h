// The team of the three-player team fight (category 50001); the team factory makes every such team.
#pragma once

#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"

class C33Team : public CTeam {
public:
    C33Team(_TeamFightCate cate, int maxMember);
    ~C33Team() override;
};
