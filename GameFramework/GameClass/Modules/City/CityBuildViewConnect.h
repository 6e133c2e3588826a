// The one object between the city map and the screens: which city is shown (its index goes into every city
// request and lookup), which site was tapped last, the building whose menu was opened last (kept by its key and
// looked up again whenever it is read, since an answer may delete or replace its record), and the layer the
// building menus go into; and the once-a-second fan-out of the city and farm scenes, which advances the background
// profile queue and then lets the layer manager refresh the open screens. It owns nothing it points at. A
// singleton that lives from its first use to the end of the process (or DestroyInstance). Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"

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
    // The record of the building whose menu opened last, as the city model holds it now; null after a tap on an
    // empty site, before any tap and once that building has gone from its site.
    BuildStruct* GetOpenBuildStruct() const { return m_openBuilding.find(); }

    // Once a game second in the city and farm scenes: PlayerInfoQueueDataManage::Update of the background queue
    // (type 0), then GeneralLayerManager::Update.
    void Update();
    // Does nothing.
    void setIsInstitue(bool) {}
    // A tap on a city site with the site's screen point and the map's scale (logged: "CityBuildViewConnect::
    // OpenBuildView site=%d x=%.1f y=%.1f scale=%.2f"). The site becomes the current build index. A special site
    // (23 to 29) opens its feature, the record unread and the open record unchanged. A building site (1 to 22)
    // with a record: the record becomes the open one and the building menu (tag 44, z-order 2; the one open or a
    // new one) is bound to it at the point with x held within [-20, 300]; novice steps 14, 24, 34. Without a
    // record: the open record is cleared and the construction screen (tag 32) taken or opened; steps 2, 21, 31.
    void OpenBuildView(BuildStruct* record, const engine::Point& point, int site, float scale);

    // The building screens, opened by the menu's enter button: each takes the screen open under its tag (or opens
    // one at z-order 2) and hands it the open record; when the open building has gone, nothing opens (logged). The institute builds its research buttons when it is new and
    // presses its first tab every time. The church, foreign policy and alliance open nothing.
    void OpenMilitaryCenter();
    void OpenCity_Wall();
    void OpenResident();
    void OpenBarback();
    void OpenWarehouse();
    void OpenMarket();
    void OpenResearch();
    void OpenChurch() {}
    void OpenBlacksmith();
    void OpenForeign_Policy() {}
    void OpenAlliance() {}

    // The special sites, behind their lord-level gates (lord property 5301): the arena (23, no gate), the dungeon
    // tower (24, level 30: the challenge module registered and asked to enter the tower, else an alert), the
    // battlefield (25, level 70: the team fights, else an alert), the war pound (26), the war altar (27), the sky
    // city (28) and the war soul hall (29), each from level 34 (the pet screens with the pet data asked for, the
    // sky city entered through the challenge module; below it the locked popup, tag 86, when none is open). All
    // but the war soul hall play the click sound first.
    void openArena();
    void openChallenge();
    void openBattleField();
    void OpenWarPoundView();
    void OpenWarAltarView();
    void OpenSkyCityView();
    void OpenWarSoulView();

    static CityBuildViewConnect* m_Intance;

private:
    CityBuildViewConnect() = default;
    CityBuildViewConnect(const CityBuildViewConnect&) = delete;
    CityBuildViewConnect& operator=(const CityBuildViewConnect&) = delete;

    engine::Node* m_parentLayer = nullptr;
    int m_curCityIndex = 0;
    int m_curBuildIndex = 0;
    BuildSiteKey m_openBuilding;
};
