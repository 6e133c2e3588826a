// A summon kind of the war beasts (a row of L_PetRecruiting): colour probabilities, cost, and the
// number of summons after which a top-colour beast is certain.
#pragma once

#include <map>

struct Local_PetRecruitInfo {
    int RecruitingType = 0;
    std::map<int, float> Probability;
    int CostType = 0;  // currency code
    int CostCount = 0; // amount
    int MaxCount = 0;
};
