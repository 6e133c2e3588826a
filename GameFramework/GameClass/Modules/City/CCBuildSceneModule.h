// The city scene's logic module, made once by the scene-module manager. Each time the city is entered it makes the
// resource growth and the building timers (InitData), binds the hub's city model to the map layer that registered
// itself and draws the city (SetDataManager); once a game second it moves the construction animations, the growth,
// the timers and the group-buy countdown on (Update); every scene request deletes the growth and the timers and
// forgets the map (ClearData). It shows the building changes the city protocol reports on the map and in the model,
// and hands a tapped site on to the building-to-screen bridge.
//
// Owns the growth module, the timer module and the show layer; holds the hub, the model, the group-buy data and
// the map layer without owning them. Rendering thread only.
#pragma once

#include "Engine/Geometry.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"

class CCBuildingTimeModule;
class CCCityShowLayer;
class CCGroupBuyManage;
class CCPropertyGrow;
class CityMapLayer;
class GeneralDataManage;

class CCBuildSceneModule {
public:
    // No growth, timers or map; an empty show layer.
    CCBuildSceneModule();
    // ClearData, then the show layer goes.
    ~CCBuildSceneModule();
    CCBuildSceneModule(const CCBuildSceneModule&) = delete;
    CCBuildSceneModule& operator=(const CCBuildSceneModule&) = delete;

    // A new growth module (which runs its first pass) and a new timer module, replacing earlier ones.
    void InitData();
    // Stores the hub, takes its city model and group-buy data, and lets the show layer draw the city on the map.
    void SetDataManager(GeneralDataManage* hub);
    GeneralDataManage* GetDataManager() const { return m_hub; }
    // The city map layer binds itself when it is made (not retained).
    void SetMapLayer(CityMapLayer* layer) { m_mapLayer = layer; }
    CityMapLayer* GetMapLayer() const { return m_mapLayer; }
    // Restores or saves the map's view; nothing without a map.
    void SetInitPos();
    void SaveInitPos();
    // Deletes the growth and timer modules, forgets the map layer and empties the show layer.
    void ClearData();
    // Animations, growth, timers, group-buy countdown; each only when it exists.
    void Update();

    // A building change on the map and in the model: 0 upgrade started, 1 demolished, 2 newly built (a copy of the
    // record is stored), 3 upgrade cancelled (a new building of level 0 leaves the map and the model). The picture
    // of an upgrade or cancellation changes only where the level crosses a multiple of ten.
    void ModifyBuildAt(BuildStruct* record, BuildStatus status);
    // The wall picture of a new city level.
    void ModifyCityStatus(int cityLevel);
    // Moves or swaps the buildings of two sites of the current city, with their pictures and timers.
    void MoveBuild(int from, int to);

    void touchesBeganwithEvent(const engine::Point&) {}
    void touchesMovewithEvent(const engine::Point&) {}
    // A tap on a site: its building record in the current city (null for an empty or special site) goes to the
    // bridge with the site's screen point and the map's scale.
    void touchesEndedwithEvent(int site, const engine::Point& point, float scale);

    CCCityShowLayer* GetShowLayer() const { return m_showLayer; }
    CCPropertyGrow* GetPropertyGrow() const { return m_grow; }
    CCBuildingTimeModule* GetBuildingTimeModule() const { return m_timer; }

private:
    // The record's own building map of the current city, made when the city holds none yet.
    void storeNewBuilding(BuildStruct* copy);

    GeneralDataManage* m_hub = nullptr;
    CCPlayerSceneData* m_sceneData = nullptr;
    CCPropertyGrow* m_grow = nullptr;
    CCGroupBuyManage* m_groupBuy = nullptr;
    CCBuildingTimeModule* m_timer = nullptr;
    CCCityShowLayer* m_showLayer = nullptr;
    CityMapLayer* m_mapLayer = nullptr;
};
