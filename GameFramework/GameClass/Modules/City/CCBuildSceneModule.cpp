#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"

#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"

void CCBuildSceneModule::SetInitPos() {
    if (m_mapLayer) m_mapLayer->SetInitPos();
}

void CCBuildSceneModule::SaveInitPos() {
    if (m_mapLayer) m_mapLayer->SaveCityMapPos();
}
