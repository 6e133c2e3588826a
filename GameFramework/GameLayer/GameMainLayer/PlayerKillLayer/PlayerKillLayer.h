// The arena (player-kill) screen (screen tag 23, z-order 2), at its least: built, it registers the duel net module
// (openArena); closing it (closeButtonCallBack) unregisters the module and removes the screen. It records the calls
// the duel module and the ticket exchange make on it, in order; the standing, the opponents and the playback come
// with the full screen.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class PlayerKillLayer : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(PlayerKillLayer)

    bool init() override;

    void openArena();
    void closeButtonCallBack();

    void loadPKList() { m_calls.push_back("loadPKList"); }
    void setUserPKInfo() { m_calls.push_back("setUserPKInfo"); }
    void clearBattleResult() { m_calls.push_back("clearBattleResult"); }
    void startPK() { m_calls.push_back("startPK"); }
    void setTicketCount() {
        ++m_ticketRedraws;
        m_calls.push_back("setTicketCount");
    }
    int getTicketRedrawCount() const { return m_ticketRedraws; }
    const std::vector<std::string>& getCalls() const { return m_calls; }

private:
    int m_ticketRedraws = 0;
    std::vector<std::string> m_calls;
};
