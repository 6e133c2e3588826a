// A star level of the war beasts (a row of L_PetStar); every map is keyed by beast colour.
#pragma once

#include <map>

struct Local_PetStart {
    int PetStarLevel = 0;
    int StarCount = 0;
    std::map<int, int> GameMoney;                         // price of advancing to this star
    std::map<int, float> TalentInfo;                      // fraction added to every talent
    std::map<int, int> StarPoint;                         // free property points gained
    std::map<int, int> AddSoliders;                       // soldiers bonus gained
    std::map<int, std::map<int, float>> AddPositionPoint; // attribute type to value, per colour
};
