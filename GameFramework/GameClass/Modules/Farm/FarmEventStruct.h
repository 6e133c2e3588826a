// One farm news event: the player who acted, the event's server time (at most 25 bytes), its kind (0 to 3) and
// the amounts it moved by property id (kind 3: coupons 5027; other kinds: the n-th amount under 5001 + n).
#pragma once

#include <map>
#include <string>

struct FarmEventStruct {
    static constexpr std::size_t kTimeMax = 25;

    int playerId = 0;
    std::string time;
    int kind = 0;
    std::map<int, float> amounts;
};
