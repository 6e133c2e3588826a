// The world grid store (the hub's GetWorldMapManage). At its least here: the hub creates and deletes it, and
// the world map's state is reset before the world map is entered (the world-map feature fills it in).
#pragma once

class CWorldMapManage {
public:
    CWorldMapManage() = default;
    CWorldMapManage(const CWorldMapManage&) = delete;
    CWorldMapManage& operator=(const CWorldMapManage&) = delete;

    void ResetWorldMapStatus() {}
};
