// The alliance's start data (the last row of L_AllianceInitData).
#pragma once

#include <string>

struct AInitDataStr {
    std::string introduction;
    std::string notice;
    int CreateCoinNum = 0;
    int MaxLevel = 0;
    int R2CRate = 0;
    int LordRank = 0;
};
