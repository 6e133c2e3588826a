// Player-kill duels of the player (the hub's GetPlayerKillDataManagePointer). At its least here: the hub creates,
// clears and deletes it.
#pragma once

class CPlayerKillDataManage {
public:
    CPlayerKillDataManage() = default;
    ~CPlayerKillDataManage() { ClearData(); }
    CPlayerKillDataManage(const CPlayerKillDataManage&) = delete;
    CPlayerKillDataManage& operator=(const CPlayerKillDataManage&) = delete;

    // Once a game second (the military feature fills it in).
    void Update() {}

    void ClearData() {}
};
