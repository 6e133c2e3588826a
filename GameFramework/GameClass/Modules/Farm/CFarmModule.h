// The farm scene's module: the model hub whose farm is shown and the farm map layer it draws on. So far it binds
// the two and keeps no soils; the farm feature builds the soils and the money tree in InitData and advances
// them in Update, once a game second. Rendering thread only.
#pragma once

class GeneralDataManage;

namespace engine {
class Node;
}

class CFarmModule {
public:
    CFarmModule() = default;
    CFarmModule(const CFarmModule&) = delete;
    CFarmModule& operator=(const CFarmModule&) = delete;

    // The hub whose farm the scene shows (not owned).
    void SetDataManager(GeneralDataManage* hub) { m_hub = hub; }
    GeneralDataManage* GetDataManager() const { return m_hub; }
    // The farm map layer (the farm scene's child with tag 0), not retained; null unbinds.
    void SetMapLayer(engine::Node* layer) { m_mapLayer = layer; }
    engine::Node* GetMapLayer() const { return m_mapLayer; }

    // Builds the soils and the money tree from the hub's farm data.
    void InitData() {}
    // Deletes them and forgets the map layer.
    void FarmDataClear() { m_mapLayer = nullptr; }
    // Once a game second.
    void Update() {}
    // The gold animation over the farm.
    void ShowAnmationWithGold() {}

private:
    GeneralDataManage* m_hub = nullptr;
    engine::Node* m_mapLayer = nullptr;
};
