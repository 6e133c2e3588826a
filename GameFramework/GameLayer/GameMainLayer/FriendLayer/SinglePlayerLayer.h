// One tile of a paged player list: the player it shows (by id) and the kind of tile. At its least here: the id
// and the kind; the friends feature draws the tile.
#pragma once

#include "Engine/Layer.h"

class SinglePlayerLayer : public engine::Layer {
public:
    enum PlayerType : int { PlayerType_Normal = 0, PlayerType_Plain = 1 };

    ENGINE_CREATE_FUNC(SinglePlayerLayer)

    void setPlayerID(int playerId) { m_playerId = playerId; }
    int getPlayerID() const { return m_playerId; }
    void setPlayerType(PlayerType type) { m_type = type; }
    PlayerType getPlayerType() const { return m_type; }

private:
    int m_playerId = 0;
    PlayerType m_type = PlayerType_Normal;
};
