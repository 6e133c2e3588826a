// The team-fight screen (screen tag 64, z-order 2), at its least: a screen that can be opened; the teams, lobby and
// deployment come with the team fights.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class TeamFightLayer : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(TeamFightLayer)
};
