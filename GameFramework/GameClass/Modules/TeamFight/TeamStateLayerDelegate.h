// What the team lobby hears of the team requests' answers (CCreateTeamControl). Every call has an empty default,
// so a listener takes only what it shows. Rendering thread only.
#pragma once

#include <list>
#include <vector>

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class TeamStateLayerDelegate {
public:
    virtual ~TeamStateLayerDelegate() = default;
    // A copy of the team list after a team-list answer.
    virtual void ShowTeamListView(const std::list<_TeamData>& /*teams*/) {}
    // The members of the player's team in joining order (empty without a team).
    virtual void ShowTeamMemberView(const std::vector<_MemberData>& /*members*/) {}
    // A pushed team state and its countdown in seconds (0 unless the state is 33303).
    virtual void ShowTime(_TeamState /*state*/, int /*waitTime*/) {}
    // The player's new member state.
    virtual void SetState(_MemberState /*state*/) {}
    // Team fights fought today and the daily maximum.
    virtual void SetFightCount(int /*fought*/, int /*maximum*/) {}
    // Seconds until team fights open as the server sends them; 0 while they are open.
    virtual void showTeamFightBegin(unsigned long /*beginTime*/) {}
};
