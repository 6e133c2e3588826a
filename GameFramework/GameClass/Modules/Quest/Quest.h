// A growth quest definition (a row of L_Task). Text fields are fixed buffers, always zero-terminated.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Quest/Prize.h"
#include "GameFramework/GameClass/Modules/Quest/Target.h"

struct Quest {
    int TID = 0;
    char Name[90] = {};
    int Type = 0; // the column read as a 16-bit signed number and widened
    int PTID = 0; // the group (parent quest) the quest is listed under
    std::vector<::Target> Target;
    std::vector<::Prize> Prize;
};
