// The world map's module: its map layer and the camera. So far it binds the layer and keeps the camera target
// it was last sent to ((-1, -1): the player's own city); the world-map feature moves the camera. Rendering
// thread only.
#pragma once

namespace engine {
class Node;
}

class CWorldMapModule {
public:
    CWorldMapModule() = default;
    CWorldMapModule(const CWorldMapModule&) = delete;
    CWorldMapModule& operator=(const CWorldMapModule&) = delete;

    // The world map layer (not retained); null unbinds it.
    void SetMapLayer(engine::Node* layer) { m_mapLayer = layer; }
    engine::Node* GetMapLayer() const { return m_mapLayer; }
    void TransCameraToPlayer(int x, int y) {
        m_cameraX = x;
        m_cameraY = y;
    }
    int GetCameraTargetX() const { return m_cameraX; }
    int GetCameraTargetY() const { return m_cameraY; }

private:
    engine::Node* m_mapLayer = nullptr;
    int m_cameraX = 0;
    int m_cameraY = 0;
};
