/*
 * Keeps the city map's pictures in step with the city model. Binding a map layer and a model draws
 * the shown city once; later calls change one site or the wall. The construction animations follow
 * the model's timer list instead, and m_animated remembers which sites already have them.
 */
#include "GameFramework/GameMapLayer/CityMap/CCCityShowLayer.h"

#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"

namespace {

constexpr int kCityLevel = 5010;
constexpr int kFrameTag = 200;

int shownCity() {
    return CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex();
}

// Whole steps of five levels: 0 to 4 give 0, 5 to 9 give 1, and 10 or more give 2, so level 37 (7
// before the cap) also gives 2.
int wallStatus(int cityLevel) {
    const int status = cityLevel / 5;
    return status > 2 ? 2 : status;
}

} // namespace

// With both pointers null, the drawing methods return early until the next binding.
void CCCityShowLayer::ClearLayer() {
    m_sceneData = nullptr;
    m_mapLayer = nullptr;
    m_animated.clear();
}

// The animated sites survive a new binding. InitBuildSprite skips sites still listed there, so a
// map without their animations needs ClearLayer first.
void CCCityShowLayer::setCityBuildLayer(CityMapLayer* mapLayer, CCPlayerSceneData* model) {
    m_mapLayer = mapLayer;
    m_sceneData = model;
    InitCityBuildShow();
}

void CCCityShowLayer::InitCityBuildShow() {
    if (!m_mapLayer || !m_sceneData) return;
    if (CCPlayerSceneData::CityBuilds* buildings = m_sceneData->GetCityBuildsInfo(shownCity())) {
        for (const auto& site : *buildings) {
            const BuildStruct* record = site.second;
            if (!record) continue;
            // A record at level 3 in state 1 is drawn as level 4.
            const int level = record->level + (record->state == 1 ? 1 : 0);
            const int gid = m_mapLayer->GetBuildPicGID(record->buildId, level);
            if (gid != -1) m_mapLayer->Build_Building(record->buildIndex, gid, level);
            // Runs even when no picture was found, so the site's status is still refreshed.
            m_mapLayer->ShowCurBuildingStatus(record);
        }
    }
    m_mapLayer->setCurCityShowLayer(wallStatus(IntegerPart(m_sceneData->GetPlayerProperty(kCityLevel))));
}

void CCCityShowLayer::ModifyCityStatus(int cityLevel) {
    // The division truncates towards zero: levels -4 to -1 pass with status 0, and -5 and below
    // return here.
    if (!m_mapLayer || cityLevel / 5 < 0) return;
    m_mapLayer->setCurCityShowLayer(wallStatus(cityLevel));
}

int CCCityShowLayer::AddCityBuildInfo(const BuildStruct* record, int level) {
    if (!m_mapLayer || !record) return -1;
    const int gid = m_mapLayer->GetBuildPicGID(record->buildId, level);
    if (gid == -1) return -1;
    m_mapLayer->Build_Building(record->buildIndex, gid, level);
    m_mapLayer->ShowSelectSprite(record->buildIndex);
    return gid;
}

void CCCityShowLayer::RemoveCityBuildInfo(const BuildStruct* record, int level) {
    if (m_mapLayer && record) m_mapLayer->removeBuildPic(record->buildIndex, level);
}

void CCCityShowLayer::BuildingSpriteUpdate() {
    if (!m_mapLayer || !m_sceneData) return;
    const int city = shownCity();
    for (auto site = m_animated.begin(); site != m_animated.end(); ++site) {
        if (m_sceneData->GetBuildTimeByTag(TimeType_Build, city, site->first)) continue;
        RemoveBuildingSprite(site->first);
        // Erasing invalidates the iterator, so the loop must stop here; other finished sites wait
        // for later calls.
        m_animated.erase(site);
        break;
    }
    InitBuildSprite();
}

void CCCityShowLayer::InitBuildSprite() {
    if (!m_mapLayer || !m_sceneData) return;
    const int city = shownCity();
    for (int i = 0; i < m_sceneData->GetCurTimeCount(); ++i) {
        const TimeStruct* timer = m_sceneData->GetBuildTime(i);
        // The count check keeps a site from getting a second pair of animations on the next call.
        if (timer && timer->kind == TimeType_Build && timer->secondId == city && !m_animated.count(timer->thirdId))
            CreateBuildingSprite(timer->thirdId);
    }
}

void CCCityShowLayer::CreateBuildingSprite(int index) {
    if (!m_mapLayer) return;
    // The offsets add up to (70, 10): a site at (300, 200) is animated at (370, 210).
    const engine::Point p = m_mapLayer->ConvertBuildIndexToMapPosition(index) + engine::Point(70, 40);
    const engine::Point at(p.x, p.y - 30);
    m_mapLayer->AddAnimationSprite("Building", 5, index, at, 1.5f);
    m_mapLayer->AddAnimationSprite("AXFrame", 4, index + CityMapLayer::kAnimationTag, at, 1.5f);
    m_animated[index] = static_cast<float>(index);
}

void CCCityShowLayer::RemoveBuildingSprite(int index) {
    engine::Node* map = m_mapLayer ? m_mapLayer->GetCitySceneMap() : nullptr;
    if (!map) return;
    engine::Node* building = map->getChildByTag(index + CityMapLayer::kAnimationTag);
    // Without the building animation, the frame is left alone too.
    if (!building) return;
    engine::Node* frame = map->getChildByTag(index + kFrameTag);
    building->stopAllActions();
    building->removeFromParentAndCleanup(true);
    if (frame) {
        frame->stopAllActions();
        frame->removeFromParentAndCleanup(true);
    }
}
