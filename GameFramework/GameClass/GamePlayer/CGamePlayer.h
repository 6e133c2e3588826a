// The game controller: the one object that drives the game's flow on the rendering thread. So far it holds
// the in-game flag and the lost-connection flag that the socket manager raises; the scene switching, the
// 1/15 s schedule, login success and leaving the game grow here.
#pragma once

#include <atomic>

#include "Engine/Node.h"

// Set by SetDisconnected (the socket manager, on a lost connection, while the player is in the game) and
// consumed by the schedule, which then starts the automatic reconnect.
extern std::atomic<bool> isDisconnected;

class CGamePlayer : public engine::Node {
public:
    // The controller, created at the first call.
    static CGamePlayer* GetInstance();
    static void Destroy();

    // isDisconnected = the in-game flag.
    void SetDisconnected();

    // The in-game flag: set at the end of login success; nothing clears it, so a connection lost at the
    // login screen after a game still starts the reconnect.
    bool IsInGame() const { return m_inGame; }
    void SetInGame() { m_inGame = true; }

private:
    CGamePlayer() = default;
    ~CGamePlayer() override = default;

    bool m_inGame = false;
};
