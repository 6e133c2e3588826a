// A war-soul level (a row of L_EquipPetLevel); every map is keyed by soul colour.
#pragma once

#include <map>

struct Local_PetEquipLevelUpInfo {
    int Elv = 0;
    std::map<int, int> Value;                          // attribute value added at this level
    std::map<int, int> Moneycost;                      // silver to level up from this level
    std::map<int, int> GoodCost;                       // levelling goods used for it
    std::map<int, float> success;                      // chance of success
    std::map<int, std::map<int, int>> ResolutionCount; // smallest to largest count got by decomposing
    int NeedPetLevel = 0;
    int NeedSameColorEquip = 0;
};
