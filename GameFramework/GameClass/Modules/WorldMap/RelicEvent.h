// One entry of the relic event log, copied by value. Kind 1 is an event at a ruin (`ID` the ruin id, 0 none), kind
// 2 one with another party (`ID` the player id, 0 the ruin's guardian); any other kind is kept and shows an empty
// text. `itemID` is a relic for 29000 to 29999, otherwise a pet. `time` is the server's text, kept to at most 31
// bytes and a terminating zero.
#pragma once

#include <cstring>
#include <string>

enum RelicEventType : int {
    RelicEventType_None = 0,
    RelicEventType_Ruin = 1,
    RelicEventType_Party = 2,
};

struct RelicEvent {
    static constexpr std::size_t kTimeBytes = 32;

    RelicEventType type = RelicEventType_None;
    char time[kTimeBytes] = {};
    int itemID = 0;
    int ID = 0;

    // Keeps the first 31 bytes of the text.
    void setTime(const std::string& text) {
        const std::size_t kept = text.size() < kTimeBytes - 1 ? text.size() : kTimeBytes - 1;
        std::memcpy(time, text.data(), kept);
        time[kept] = '\0';
    }
};
