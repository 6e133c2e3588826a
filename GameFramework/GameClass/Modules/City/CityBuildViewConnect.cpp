#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"

#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {
CityBuildViewConnect* g_instance = nullptr;
}

CityBuildViewConnect* CityBuildViewConnect::GetsharedInstance() {
    if (!g_instance) g_instance = new CityBuildViewConnect();
    return g_instance;
}

void CityBuildViewConnect::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void CityBuildViewConnect::Update() {
    GeneralLayerManager::getInstance()->Update();
}
