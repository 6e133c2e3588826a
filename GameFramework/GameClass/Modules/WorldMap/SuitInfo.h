// One saint suit, a value type: its id, the relics it needs with the number of each the player owns (relic id,
// count; server order), and the equipment ids one exchange can give (server order).
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"

struct SuitInfo {
    int suitID = 0;
    std::vector<Single> relics;
    std::vector<int> units;
};
