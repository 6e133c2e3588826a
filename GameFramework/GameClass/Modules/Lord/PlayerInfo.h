// One player's profile record, as the profile answers fill it and the profile cache (CGamePlayerInfoManage)
// keeps it. Constructed zero-filled with empty texts. The second text holds at most 25 bytes and the platform
// user id at most 63 (the cache cuts longer ones).
#pragma once

#include <string>

struct PlayerInfo {
    static constexpr std::size_t kTextMax = 25;
    static constexpr std::size_t kPlatformIdMax = 63;

    int playerID = 0;
    // 1 attack, 2 defence, 3 intelligence, 4 balance; 0 while the profile is not loaded.
    int camp = 0;
    std::string mName;
    // 1 to 56 the built-in head pictures; 127 the player's own picture.
    int headIcon = 0;
    std::string mText;
    int level = 0;
    // 0 for a new character; follows the level in the record.
    int rankNum = 0;
    // World-map cell of the city; -1, -1 without a city on the map.
    int cellX = 0;
    int cellY = 0;
    int castleLevel = 0;
    int civilization = 0;
    // Protection state: 0 none, 1 new-player protection, 2 truce, 3 exiled (the city was taken).
    int cityState = 0;
    int cityStyle = 0;
    int flagStyle = 0;
    int vipPoints = 0;
    int vipShown = 0;
    // The kind id of the beast the player has appointed; 0 for none.
    int appointedPetOid = 0;
    std::string platformUserID;
};
