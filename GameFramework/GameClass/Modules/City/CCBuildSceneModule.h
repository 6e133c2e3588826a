// The city scene's module: the model hub whose city is shown and the city map layer. So far it binds the two
// and carries the map's view position between the map and the game settings (CityMapLayer); the city feature
// builds the resource growth and the building timers in InitData and advances them in Update, once a game
// second. Rendering thread only.
#pragma once

class CityMapLayer;
class GeneralDataManage;

class CCBuildSceneModule {
public:
    CCBuildSceneModule() = default;
    CCBuildSceneModule(const CCBuildSceneModule&) = delete;
    CCBuildSceneModule& operator=(const CCBuildSceneModule&) = delete;

    void InitData() {}
    void SetDataManager(GeneralDataManage* hub) { m_hub = hub; }
    GeneralDataManage* GetDataManager() const { return m_hub; }
    // The city map layer binds itself when it is made (not retained).
    void SetMapLayer(CityMapLayer* layer) { m_mapLayer = layer; }
    CityMapLayer* GetMapLayer() const { return m_mapLayer; }
    // Drops the city's parts and forgets the map layer.
    void ClearData() { m_mapLayer = nullptr; }
    void Update() {}
    // Restores the map's view position from the settings; stores the current one. Nothing without a map.
    void SetInitPos();
    void SaveInitPos();

private:
    GeneralDataManage* m_hub = nullptr;
    CityMapLayer* m_mapLayer = nullptr;
};
