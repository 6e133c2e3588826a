// The player's state of one event quest as the event list brings it.
#pragma once

struct PlayerEventQuest {
    int EID = 0;
    int Claimed = 0; // 1 once the prize was taken
};
