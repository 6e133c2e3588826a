// One soil of a farm: its number, the crop on it (12014 empty, 12015 locked), the crop's level, its state (0 empty,
// 1 growing, 2 ripe; 3 locked and 4 half grown are set by the soil status), the planting time ("%Y-%m-%d
// %H:%M:%S", at most 25 bytes) and the growth seconds left.
#pragma once

#include <string>

struct FarmStruct {
    static constexpr std::size_t kTimeMax = 25;

    int soilId = 0;
    int cropKey = 0;
    int level = 0;
    int state = 0;
    std::string startTime;
    int remaining = 0;
};
