// What the farm screens share: their font, click sound and text colour, their localized texts, and the
// profile cache lookup of the players they name.
#pragma once

#include "Engine/Geometry.h"

struct PlayerInfo;

namespace farm_screens {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
inline const engine::Color3B kTextColour{204, 205, 153};

// The localized text of a key (the key itself when the strings have none).
const char* localized(const char* key);
// The player's profile in the own profile cache, or null.
PlayerInfo* cachedProfile(int playerId);

} // namespace farm_screens
