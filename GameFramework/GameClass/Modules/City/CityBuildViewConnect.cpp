// The city's bridge between the map and the screens.
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"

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
