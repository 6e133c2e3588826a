// One VIP gift pack: the VIP points from which it is the current pack, its window (two 26-byte texts, always
// zero-terminated) and its prizes.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/VIP/CVIPPrize.h"

struct CVIPGift {
    int ID = 0;
    int Point = 0;
    char StartTime[26] = {};
    char EndTime[26] = {};
    std::vector<CVIPPrize> prizes;
};
