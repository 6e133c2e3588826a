// One running timed item effect (zero-filled when made): while it runs, each listed property of its store
// holds the active value; at expiry each gets the restore value back.
#pragma once

#include <string>
#include <vector>

struct PropertyTimeStruct {
    // The goods id that started the effect; 22000 to 22003 are the protections (22000 the beginner's).
    int effectId = 0;
    // 1 the city's property store, 2 the troops'; any other value writes nothing.
    int store = 0;
    std::vector<int> propertyIds;
    int activeValue = 0;
    int restoreValue = 0;
    // When the effect started, "%Y-%m-%d %H:%M:%S" (at most 25 bytes).
    std::string startTime;
    // Seconds left.
    int remainTime = 0;
};
