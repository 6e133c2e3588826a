// What the client knows of one ruin on the world map, copied by value; every field 0 until an answer fills it.
#pragma once

struct RuinPosInfo {
    int ruinKey = 0; // sent back unchanged in the status and attack requests
    int ruinID = 0;  // the configuration id: level, guardians and name
    int ownerID = 0; // 0: the guardians hold it
    int status = 0;  // 0 and 1 attackable, 2 resting
    int x = 0;
    int y = 0;
    int protectTime = 0;
    int fadeTime = 0;
    int armyCount = 0;
};
