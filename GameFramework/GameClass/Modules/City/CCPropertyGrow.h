// Growth of the city between two city snapshots, on the device clock: every 120 s a growth pass (silver from
// the idle population, population, recruits, repair of damaged civilization points, and every value cut back
// to its capacity) and every 6 s one action-point step of the lord. A pass always grants exactly 120 s of
// growth however long ago the last one ran; the pass the constructor runs grants nothing and only cuts values
// to their capacities. A banished city (5020 = 3) is left untouched. Made each time the city scene is entered,
// so nothing grows while the player is elsewhere; the server's next snapshot overwrites every value.
// Rendering thread only.
#pragma once

#include "GameFramework/GameClass/GeneralClass/CCDate.h"

class CCPlayerSceneData;
class CLordDataManage;

class CCPropertyGrow {
public:
    // Binds the hub's city model and lord data, takes now for both times and runs the pass without gains.
    CCPropertyGrow();

    // Once a game second: a growth pass when more than 120 s passed since the last, an action-point step when
    // more than 5 s passed since the last.
    void Update();
    // One growth pass (see the source for the rules of each value).
    void PropertyByTimeUpdate();
    // Action points 5309 below the capacity 5215 gain 1/720; above it they are set to it.
    void ActiveUpdate();

private:
    CCPlayerSceneData* m_sceneData;
    CLordDataManage* m_lordData;
    CCDate m_lastGrowTime;
    CCDate m_lastActiveTime;
    int m_fullPass; // 0 until the first pass has run
};
