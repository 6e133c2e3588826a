// One entry of the ruin event log, copied by value. Kinds 1 to 4 have texts; any other kind is kept and shows an
// empty text. `time` is the server's "yyyy-mm-dd hh:mm:ss" text, kept to at most 31 bytes and a terminating zero.
#pragma once

#include <cstring>
#include <string>

#include "GameFramework/GameClass/Modules/WorldMap/RuinPosInfo.h"

enum RuinEventType : int {
    RuinEventType_None = 0,
};

struct RuinEvent {
    static constexpr std::size_t kTimeBytes = 32;

    RuinEventType type = RuinEventType_None;
    char time[kTimeBytes] = {};
    RuinPosInfo posInfo; // ruinKey, ruinID, ownerID (the occupant), x, y and fadeTime
    int otherID = 0;     // the other party; 0 the ruin's guardians

    // Keeps the first 31 bytes of the text.
    void setTime(const std::string& text) {
        const std::size_t kept = text.size() < kTimeBytes - 1 ? text.size() : kTimeBytes - 1;
        std::memcpy(time, text.data(), kept);
        time[kept] = '\0';
    }
};
