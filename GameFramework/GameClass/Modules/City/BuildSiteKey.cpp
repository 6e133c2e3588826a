/*
 * Makes a key from a building record and later turns it back into the live record. A key made from
 * null stays empty and finds nothing. Each find() asks the city model anew, so its result is for
 * immediate use and not for keeping.
 */
#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"

BuildSiteKey BuildSiteKey::of(int cityIndex, const BuildStruct* record) {
    BuildSiteKey key;
    if (!record) return key;
    key.cityIndex = cityIndex;
    key.buildIndex = record->buildIndex;
    key.buildId = record->buildId;
    return key;
}

BuildSiteKey BuildSiteKey::ofShownCity(const BuildStruct* record) {
    return of(CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex(), record);
}

BuildStruct* BuildSiteKey::find() const {
    if (empty()) return nullptr;
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    if (!city) return nullptr;
    BuildStruct* record = city->GetCityBuildInfo(cityIndex, buildIndex);
    // After a move the site may hold another building; its different id then gives null.
    return record && record->buildId == buildId ? record : nullptr;
}
