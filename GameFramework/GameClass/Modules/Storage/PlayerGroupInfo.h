// The player's own purchases of one offer of the day.
#pragma once

#include <string>

struct PlayerGroupInfo {
    int count = 0; // units bought
    int kind = 0;  // the offer's kind: 0 group buy, 1 discount
    int spare = 0;
    std::string spareText;
};
