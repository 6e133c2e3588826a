// The profile cache of other players (the hub's GetPlayerInfoDataPointer). At its least here: the hub creates and
// deletes it.
#pragma once

class CGamePlayerInfoManage {
public:
    CGamePlayerInfoManage() = default;
    CGamePlayerInfoManage(const CGamePlayerInfoManage&) = delete;
    CGamePlayerInfoManage& operator=(const CGamePlayerInfoManage&) = delete;
};
