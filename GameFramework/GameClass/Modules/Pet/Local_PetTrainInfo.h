// A training kind of the war beasts (a row of L_PetTrain): its cost and its probabilities.
#pragma once

#include <map>

struct Local_PetTrainInfo {
    int TrainTyp = 0;
    int CostType = 0;  // currency code
    int CostCount = 0; // amount
    std::map<int, float> Probability;
};
