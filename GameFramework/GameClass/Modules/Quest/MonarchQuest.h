// A lord's timed quest definition (a row of L_MonarchTask). The name is a fixed buffer, always
// zero-terminated.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Quest/Prize.h"

struct MonarchQuest {
    int MID = 0;
    char Name[90] = {};
    short Level = 0;  // lowest lord level at which the quest can be started
    short Action = 0; // lord action points it needs
    int NeedTime = 0; // running time, seconds
    int CDTime = 0;   // cool-down after its end, seconds
    std::vector<::Prize> Prize;
};
