// An event quest definition (a row of L_EventTask): a quest with a time window given as two
// "%Y-%m-%d %H:%M:%S" texts. Text fields are fixed buffers, always zero-terminated.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Quest/Prize.h"
#include "GameFramework/GameClass/Modules/Quest/Target.h"

struct EventQuest {
    int EID = 0;
    char Name[90] = {};
    char StartTime[26] = {};
    char EndTime[26] = {};
    std::vector<::Target> Target;
    std::vector<::Prize> Prize;
    int PrizeType = 0;
    int QuestType = 0;
};
