// The city's bridge between the map and the screens.
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"

#include "Engine/Geometry.h"
#include "Engine/Log.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

CityBuildViewConnect* CityBuildViewConnect::m_Intance = nullptr;

CityBuildViewConnect* CityBuildViewConnect::GetsharedInstance() {
    if (!m_Intance) m_Intance = new CityBuildViewConnect();
    return m_Intance;
}

void CityBuildViewConnect::DestroyInstance() {
    delete m_Intance;
    m_Intance = nullptr;
}

void CityBuildViewConnect::Update() {
    if (PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Background)) {
        queue->Update();
    }
    GeneralLayerManager::getInstance()->Update();
}

void CityBuildViewConnect::OpenBuildView(BuildStruct* record, const engine::Point& point, int site, float scale) {
    engine::log("CityBuildViewConnect::OpenBuildView site=%d x=%.1f y=%.1f scale=%.2f", site, point.x, point.y, scale);
    m_curBuildIndex = site;
    if (site <= kLastBuildingSite) m_openBuildStruct = record;
}
