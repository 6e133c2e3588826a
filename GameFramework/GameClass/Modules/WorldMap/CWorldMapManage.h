// The world grid store (the hub's GetWorldMapManage). At its least here: the hub creates and deletes it.
#pragma once

class CWorldMapManage {
public:
    CWorldMapManage() = default;
    CWorldMapManage(const CWorldMapManage&) = delete;
    CWorldMapManage& operator=(const CWorldMapManage&) = delete;
};
