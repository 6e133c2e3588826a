// Another player's profile screen (screen tag 38), so far the player it shows (the friends feature draws it).
#pragma once

#include "Engine/Layer.h"

class FriendInfoLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(FriendInfoLayer)

    void SetPlayerID(int playerId) { m_playerId = playerId; }
    int GetPlayerID() const { return m_playerId; }

private:
    int m_playerId = 0;
};
