// One trade run: the players whose cities it visits (in the order chosen), its start time ("%Y-%m-%d %H:%M:%S", at
// most 25 bytes) and its length in seconds; once the trade run takes it over, the seconds still to go.
#pragma once

#include <string>
#include <vector>

struct BusinessInfo {
    static constexpr std::size_t kTimeMax = 25;

    int cityCount = 0;
    std::vector<int> stops;
    std::string startTime;
    int duration = 0;
};
