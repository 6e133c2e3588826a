// The prices of a junior and a middle summon at one lord level (a row of L_PetRecruitCost).
#pragma once

struct Local_PetRecruitCost {
    int Level = 0;
    int JuniorRecruit = 0;
    int MiddleRecruit = 0;
};
