// A dark room of an arena: the attacking team and the defending team of one duel, until both are prepared.
#pragma once

#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"

struct _DarkRoom {
    CTeam* atkTeam = nullptr;
    CTeam* defTeam = nullptr;

    // 33308 both teams prepared, 33306 both waiting for the room's data, 33307 otherwise.
    int isPrepared() const {
        const _TeamState atk = atkTeam ? atkTeam->GetState() : TeamState_Forming;
        const _TeamState def = defTeam ? defTeam->GetState() : TeamState_Forming;
        if (atk == TeamState_Prepared && def == TeamState_Prepared) return TeamState_Prepared;
        if (atk == TeamState_InDarkRoom && def == TeamState_InDarkRoom) return TeamState_InDarkRoom;
        return TeamState_NotPrepared;
    }
};
