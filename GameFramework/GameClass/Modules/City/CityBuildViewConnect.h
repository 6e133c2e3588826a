// The bridge between the city map and the building screens: the layer they open under, the city shown, and the
// once-a-game-second update of the city and farm scenes, which lets the screen manager refresh its fixed list of
// open screens (GeneralLayerManager::Update). One instance for the process. Rendering thread only.
#pragma once

namespace engine {
class Node;
}

class CityBuildViewConnect {
public:
    static CityBuildViewConnect* GetsharedInstance();
    static void DestroyInstance();

    // The layer under which building screens open (not retained; null for none).
    void SetParentLayer(engine::Node* layer) { m_parentLayer = layer; }
    engine::Node* GetParentLayer() const { return m_parentLayer; }
    void SetCurCityIndex(int index) { m_cityIndex = index; }
    int GetCurCityIndex() const { return m_cityIndex; }

    void Update();

private:
    CityBuildViewConnect() = default;

    engine::Node* m_parentLayer = nullptr;
    int m_cityIndex = 0;
};
