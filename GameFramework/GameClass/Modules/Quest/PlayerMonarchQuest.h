// The player's state of one lord quest as the lord-quest list brings it. The start text is a fixed buffer, always
// zero-terminated.
#pragma once

// A lord quest's status, one byte on the wire.
enum MonarchQuestStatus : int {
    MonarchQuestStatus_Unavailable = 0,
    MonarchQuestStatus_CanDo = 1,
    MonarchQuestStatus_Running = 2,
    MonarchQuestStatus_CoolDown = 3,
};

struct PlayerMonarchQuest {
    int MID = 0;
    char StartTime[26] = {}; // "%Y-%m-%d %H:%M:%S": the game time the running quest started
    int SpeedupTime = 0;     // seconds the speed-ups took off since the start
    MonarchQuestStatus Status = MonarchQuestStatus_Unavailable;
};
