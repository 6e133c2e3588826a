/*
 * Keeps the city model and the building display in step as buildings are added, upgraded, removed
 * or moved. SetDataManager supplies the model, InitData makes the two helpers that Update drives,
 * and ClearData drops them. Where a building goes away, the display is told first, because it
 * needs the record that the model then gives up.
 */
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCBuildingTimeModule.h"
#include "GameFramework/GameClass/Modules/City/CCPropertyGrow.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameMapLayer/CityMap/CCCityShowLayer.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"

namespace {

int currentCity() {
    return CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex();
}

// Whether L and L + 1 lie in different groups of ten.
bool crossesTen(int level) {
    // Integer division gives the group: 9 to 10 goes from 0 to 1 and is true, 10 to 11 stays in 1
    // and is false.
    return level / 10 != (level + 1) / 10;
}

} // namespace

CCBuildSceneModule::CCBuildSceneModule() : m_showLayer(new CCCityShowLayer()) {}

CCBuildSceneModule::~CCBuildSceneModule() {
    // Must run before the delete, since ClearData still uses the show layer.
    ClearData();
    delete m_showLayer;
}

void CCBuildSceneModule::InitData() {
    // Deleting the old helpers first lets this be called repeatedly; deleting null does nothing.
    delete m_grow;
    delete m_timer;
    m_grow = new CCPropertyGrow();
    m_timer = new CCBuildingTimeModule();
}

void CCBuildSceneModule::SetDataManager(GeneralDataManage* hub) {
    m_hub = hub;
    m_sceneData = hub ? hub->GetPlayerSceneDataPointer() : nullptr;
    m_groupBuy = hub ? hub->GetGroupBuyManage() : nullptr;
    m_showLayer->setCityBuildLayer(m_mapLayer, m_sceneData);
}

void CCBuildSceneModule::SetInitPos() {
    if (m_mapLayer) m_mapLayer->SetInitPos();
}

void CCBuildSceneModule::SaveInitPos() {
    if (m_mapLayer) m_mapLayer->SaveCityMapPos();
}

void CCBuildSceneModule::ClearData() {
    delete m_grow;
    delete m_timer;
    m_grow = nullptr;
    m_timer = nullptr;
    m_mapLayer = nullptr;
    // The show layer is emptied, not deleted, because only the constructor makes one.
    m_showLayer->ClearLayer();
}

void CCBuildSceneModule::Update() {
    m_showLayer->Update();
    if (m_grow) m_grow->Update();
    if (m_timer) m_timer->Update();
    if (m_groupBuy) m_groupBuy->updateLastTime();
}

void CCBuildSceneModule::storeNewBuilding(BuildStruct* copy) {
    if (CCPlayerSceneData::CityBuilds* buildings = m_sceneData->GetCityBuildsInfo(currentCity())) {
        // The map takes ownership of the copy. A new site gets a null slot here; an occupied one
        // has its old record deleted, so pointers to that record end with this call.
        BuildStruct*& slot = (*buildings)[copy->buildIndex];
        if (slot != copy) delete slot;
        slot = copy;
    } else {
        m_sceneData->InitPlayerCityInfo(currentCity(), {{copy->buildIndex, copy}});
    }
}

void CCBuildSceneModule::ModifyBuildAt(BuildStruct* record, BuildStatus status) {
    if (!record) return;
    const int level = record->level;
    switch (status) {
    case BuildStatus_Upgrade:
        // The display changes only when the level enters a new group of ten: 9 is shown as 10 at
        // once, 12 to 13 changes nothing.
        if (crossesTen(level)) m_showLayer->AddCityBuildInfo(record, level + 1);
        break;
    case BuildStatus_Demolish:
        m_showLayer->RemoveCityBuildInfo(record, level);
        if (m_sceneData) m_sceneData->RemoveCityBuildInfo(0, record->buildIndex);
        break;
    case BuildStatus_NewBuild: {
        if (!m_sceneData) return;
        // The model gets its own copy, so the caller keeps its record.
        BuildStruct* copy = new BuildStruct(*record); // every field; the start text stays terminated
        copy->startTime[sizeof copy->startTime - 1] = '\0';
        storeNewBuilding(copy);
        m_showLayer->AddCityBuildInfo(copy, level);
        break;
    }
    case BuildStatus_CancelUpgrade:
        // Level 0 means the first construction was cancelled, so the building goes entirely.
        // Otherwise this undoes the upgrade case: a building at 9, already shown as 10, is shown
        // as 9 again.
        if (level == 0) {
            m_showLayer->RemoveCityBuildInfo(record, 1);
            if (m_sceneData) m_sceneData->RemoveCityBuildInfo(0, record->buildIndex);
        } else if (crossesTen(level)) {
            m_showLayer->AddCityBuildInfo(record, level);
        }
        break;
    default:
        break;
    }
}

void CCBuildSceneModule::ModifyCityStatus(int cityLevel) {
    m_showLayer->ModifyCityStatus(cityLevel);
}

void CCBuildSceneModule::MoveBuild(int from, int to) {
    if (!m_sceneData) return;
    const int city = currentCity();
    // Both buildings leave the display while the model still has their old sites. An empty site
    // has no record and is skipped, so a move to a free site works too.
    for (int site : {from, to})
        if (const BuildStruct* record = m_sceneData->GetCityBuildInfo(city, site))
            m_showLayer->RemoveCityBuildInfo(record, record->level);
    m_sceneData->ChangeCityBuildPos(from, to);
    // Looked up again because the sites have changed since the first loop.
    for (int site : {from, to})
        if (const BuildStruct* record = m_sceneData->GetCityBuildInfo(city, site))
            m_showLayer->AddCityBuildInfo(record, record->level);
}

void CCBuildSceneModule::touchesEndedwithEvent(int site, const engine::Point& point, float scale) {
    // Null for an empty site; the site number goes along with it.
    BuildStruct* record = m_sceneData ? m_sceneData->GetCityBuildInfo(currentCity(), site) : nullptr;
    CityBuildViewConnect::GetsharedInstance()->OpenBuildView(record, point, site, scale);
}
