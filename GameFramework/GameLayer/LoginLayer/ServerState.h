// The states of a game server ("Status" of a server record) as the login screens show them: 0 normal, 1 busy,
// 2 crowded, 3 maintenance, each with its colour and its state text (the localized "正常", "繁忙", "拥挤",
// "维护"). A number outside 0 to 3, which the server may send, is shown in the normal colour and has no text.
#pragma once

#include <string>

#include "Engine/Geometry.h"

class ServerState {
public:
    enum { Normal = 0, Busy = 1, Crowded = 2, Maintenance = 3 };

    static bool isKnown(int state) { return state >= Normal && state <= Maintenance; }
    static engine::Color3B colour(int state);
    // The localized state text; "" for an unknown state.
    static std::string text(int state);
};
