// The arena (player-kill) screen (screen tag 23, z-order 2), at its least: a screen that can be opened; the duels and
// exchanges come with the arena. It counts the calls to show the tickets held again (setTicketCount).
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class PlayerKillLayer : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(PlayerKillLayer)

    void setTicketCount() { ++m_ticketRedraws; }
    int getTicketRedrawCount() const { return m_ticketRedraws; }

private:
    int m_ticketRedraws = 0;
};
