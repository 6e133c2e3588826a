// What the city model looks like on the city map: the picture of every building of the shown city (the level it is
// reaching while it is built or upgraded), the wall picture of the city level, and the construction animations over
// the sites whose building timers run, which follow the timer list once a game second (a site loses its animations
// one second after its timer is gone, at most one site a second). Owned by the city scene module, bound to the map
// layer and the model each time the city is entered; it owns neither. Rendering thread only.
#pragma once

#include <map>

class CCPlayerSceneData;
class CityMapLayer;
struct BuildStruct;

class CCCityShowLayer {
public:
    CCCityShowLayer() = default;
    ~CCCityShowLayer() { ClearLayer(); }
    CCCityShowLayer(const CCCityShowLayer&) = delete;
    CCCityShowLayer& operator=(const CCCityShowLayer&) = delete;

    // Forgets the map layer, the model and the animated sites without touching the map.
    void ClearLayer();
    // Binds both and draws the whole city.
    void setCityBuildLayer(CityMapLayer* mapLayer, CCPlayerSceneData* model);
    // Pictures and plates of every building of the shown city, then the wall of the city level.
    void InitCityBuildShow();
    // The wall status of a city level: level / 5, at most 2; a negative level changes nothing.
    void ModifyCityStatus(int cityLevel);
    // Draws the record's picture at a level and highlights its site; -1, changing nothing, without a picture.
    int AddCityBuildInfo(const BuildStruct* record, int level);
    void RemoveCityBuildInfo(const BuildStruct* record, int level);
    // Once a game second: BuildingSpriteUpdate.
    void Update() { BuildingSpriteUpdate(); }
    void BuildingSpriteUpdate();
    // The "Building" and "AXFrame" animations of a site (map tags index + 100 and index + 200).
    void CreateBuildingSprite(int index);
    void RemoveBuildingSprite(int index);
    // Animations for every running building timer of the shown city.
    void InitBuildSprite();

    // The animated sites (build index → the same index).
    const std::map<int, float>& GetAnimatedSites() const { return m_animated; }
    CityMapLayer* GetMapLayer() const { return m_mapLayer; }

private:
    CCPlayerSceneData* m_sceneData = nullptr;
    CityMapLayer* m_mapLayer = nullptr;
    std::map<int, float> m_animated;
};
