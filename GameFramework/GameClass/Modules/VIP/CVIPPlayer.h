// The VIP state of one player. Text fields are 26-byte buffers, always zero-terminated.
#pragma once

struct CVIPPlayer {
    unsigned int playerId = 0;
    char startTime[26] = {};
    char endTime[26] = {};
    int vipPoints = 0;
    int isVip = 0; // 1 while the membership runs
};
