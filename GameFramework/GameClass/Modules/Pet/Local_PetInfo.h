// A war-beast kind (a row of L_PetInfo): colour, value range, talents (talent id to fraction) and the
// ways to get it (a comma list of path codes, kept as written).
#pragma once

#include <map>
#include <string>

struct Local_PetInfo {
    int PetID = 0;
    int PetColorID = 0;
    int ValueMin = 0;
    int ValueMax = 0;
    std::map<int, float> talents;
    std::string GetPath;
};
