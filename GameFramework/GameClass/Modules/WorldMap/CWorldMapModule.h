// The world map's scene module (the scene-module manager's GetWorldModule): the one door between the world-map
// protocol, the world grid, the map layer and the side panels. It wraps the grid (the hub's CWorldMapManage),
// turns cells into blocks, moves the camera to a cell or to the own city, draws and removes cities, routes a
// tapped cell to the ruin panel (grid values 100 to 199) or the player panel, and redraws the ruins.
//
// The map layer is not owned: the layer binds itself while it initialises and unbinds itself when it leaves its
// scene (only while it is still the one bound), and the city entry unbinds it too; every drawing operation does
// nothing without a layer or without the profile it needs. The last camera target asked for is kept for
// inspection ((-1, -1): the own city). Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Geometry.h"

class CWorldMapManage;
class WorldMapLayer;

class CWorldMapModule {
public:
    CWorldMapModule() = default;
    CWorldMapModule(const CWorldMapModule&) = delete;
    CWorldMapModule& operator=(const CWorldMapModule&) = delete;

    // The map layer of the running world-map scene; null unbinds it.
    void SetMapLayer(WorldMapLayer* layer) { mMapLayer = layer; }
    WorldMapLayer* GetMapLayer() const { return mMapLayer; }

    // The grid's operations, on the own hub's grid (nothing, or 0 / empty / false, without one).
    void SetPlayerPosition(int x, int y, int id);
    int GetGridPlayerID(int x, int y) const;
    std::vector<int> GetBlockPlayers(int bx, int by) const;
    void SetBlockRequested(int bx, int by);
    void ClearBlockRequested(int bx, int by);
    bool IsBlockRequested(int bx, int by) const;
    void ResetPlayerPosition(int x, int y);

    // The block of a cell: (x / 10, y / 10).
    static engine::Point GridToBlock(int x, int y);
    // A cell with both coordinates at 0 or more, else the own city.
    void TransCameraToPlayer(int x, int y);
    int GetCameraTargetX() const { return m_cameraX; }
    int GetCameraTargetY() const { return m_cameraY; }
    // Asks the server for a block's occupants (4113/7).
    void ReqBlockPlayersPos(int bx, int by);
    // A tapped or targeted cell's value and the cell: the ruin panel for 100 to 199, else the player panel.
    void ShowGridPlayerInfo(int id, int x, int y);
    void ShowPlayerPicOnMap(int id);
    void RemovePlayerPicOnMap();
    void RefreshPlayerInfo(int id);
    // The ruin list arrived: the layer draws its ruins in place of the earlier ones.
    void RefreshRuinLocation();

private:
    static CWorldMapManage* grid();

    WorldMapLayer* mMapLayer = nullptr;
    int m_cameraX = 0;
    int m_cameraY = 0;
};
