// The ticket exchange popup of the arena (screen tag 37), at its least: it counts the calls to work out again how
// many tickets each resource buys (setResourceCanSwitch); the exchange rows come with the arena.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class PlayerKillExchange : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(PlayerKillExchange)

    void setResourceCanSwitch() { ++m_recounts; }
    int getRecountCount() const { return m_recounts; }

private:
    int m_recounts = 0;
};
