// The thefts from one ripe soil: the soil's number and the players who stole from it since its last harvest.
#pragma once

#include <vector>

struct FarmVisitStruct {
    int soilId = 0;
    std::vector<int> visitors;
};
