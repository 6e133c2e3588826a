// The player's state of one growth quest as the growth list brings it; its targets are a copy of the
// definition's once the server has pushed a status for it.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Quest/Target.h"

// A growth quest's status, one byte on the wire.
enum QuestStatus : int {
    QuestStatus_InProgress = 0,
    QuestStatus_Finished = 1, // the prize can be claimed
    QuestStatus_Claimed = 2,  // the growth list drops such quests
};

// The category of a growth quest (its definition's Type); only compared.
using QuestType = int;

struct PlayerQuest {
    int TID = 0;
    std::vector<::Target> Target;
    QuestStatus Status = QuestStatus_InProgress;
};
