// One trade run: the players' cities it visits, its start time ("%Y-%m-%d %H:%M:%S", at most 25 bytes) and its
// duration in seconds, less what had passed when it was handed over.
#pragma once

#include <string>
#include <vector>

struct BusinessInfo {
    static constexpr std::size_t kTimeMax = 25;

    std::vector<int> stops;
    std::string startTime;
    int duration = 0;
};
