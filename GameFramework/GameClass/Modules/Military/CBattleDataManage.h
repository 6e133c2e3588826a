// The player's marches (the hub's GetBattleDataManagePointer). At its least here: the hub creates and deletes it.
#pragma once

class CBattleDataManage {
public:
    CBattleDataManage() = default;
    CBattleDataManage(const CBattleDataManage&) = delete;
    CBattleDataManage& operator=(const CBattleDataManage&) = delete;

    // Once a game second (the military feature fills it in).
    void Update() {}
};
