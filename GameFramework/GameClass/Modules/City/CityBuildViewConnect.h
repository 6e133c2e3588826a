// The one object between the city map and the screens: which city is shown (its index goes into every city
// request and lookup), which site was tapped last, the record of the building whose menu was opened last, and
// the layer the building menus go into; and the once-a-second fan-out of the city and farm scenes, which
// advances the background profile queue and then lets the layer manager refresh the open screens. It owns
// nothing it points at. A singleton that lives from its first use to the end of the process (or
// DestroyInstance). Rendering thread only.
#pragma once

namespace engine {
class Node;
struct Point;
} // namespace engine

struct BuildStruct;

class CityBuildViewConnect {
public:
    // Sites 1 to 22 hold buildings; 23 to 29 are the special sites.
    static constexpr int kLastBuildingSite = 22;

    static CityBuildViewConnect* GetsharedInstance();
    static void DestroyInstance();

    // The screen the building menus go into; the city scene passes its main screen (UI tag 100).
    void SetParentLayer(engine::Node* layer) { m_parentLayer = layer; }
    engine::Node* GetParentLayer() const { return m_parentLayer; }
    void SetCurCityIndex(int cityIndex) { m_curCityIndex = cityIndex; }
    int GetCurSceneCityIndex() const { return m_curCityIndex; }
    // The site of the last tap handled; 0 before any.
    int GetCurBuildIndex() const { return m_curBuildIndex; }
    // The record of the building whose menu opened last (a record of the city model); null after a tap on an
    // empty site and before any tap.
    BuildStruct* GetOpenBuildStruct() const { return m_openBuildStruct; }

    // Once a game second in the city and farm scenes: PlayerInfoQueueDataManage::Update of the background queue
    // (type 0), then GeneralLayerManager::Update.
    void Update();
    // Does nothing.
    void setIsInstitue(bool) {}
    // A tap on a city site (1 to 29) with the site's screen point and the map's scale. At its least here: the site
    // becomes the current build index and, for a building site (1 to 22), the record (null for an empty site) the
    // open building record; the tap is logged ("CityBuildViewConnect::OpenBuildView site=%d x=%.1f y=%.1f
    // scale=%.2f"). The building menus, the construction screen and the special sites' screens come with them.
    void OpenBuildView(BuildStruct* record, const engine::Point& point, int site, float scale);

    static CityBuildViewConnect* m_Intance;

private:
    CityBuildViewConnect() = default;
    CityBuildViewConnect(const CityBuildViewConnect&) = delete;
    CityBuildViewConnect& operator=(const CityBuildViewConnect&) = delete;

    engine::Node* m_parentLayer = nullptr;
    int m_curCityIndex = 0;
    int m_curBuildIndex = 0;
    BuildStruct* m_openBuildStruct = nullptr;
};
