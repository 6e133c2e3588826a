// A list of players on the friends screens. At its least here: the platform-friends list (type 4) asks for the
// platform friends' profiles, and each report that they have arrived is counted.
#pragma once

#include <vector>

#include "Engine/Layer.h"

class PlayerListLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(PlayerListLayer)

    // Loads the list of the type; the platform-friends list (4) starts the busy indicator and requests the
    // platform friends' profiles.
    void loadNumber(int type);
    // The platform friends' profiles have arrived: the list is redrawn.
    void STC_loadQQFriendBack(unsigned char result) { m_qqFriendReports.push_back(result); }
    const std::vector<unsigned char>& getQQFriendReports() const { return m_qqFriendReports; }

private:
    std::vector<unsigned char> m_qqFriendReports;
};
