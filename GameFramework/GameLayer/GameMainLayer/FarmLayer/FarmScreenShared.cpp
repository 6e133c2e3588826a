/*
 * Gives the farm screens one short way to the string table and to the cached player profiles.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmScreenShared.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"

namespace farm_screens {

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// A missing hub or profile manager gives null just as an unknown player may, so callers test a
// single result.
PlayerInfo* cachedProfile(int playerId) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CGamePlayerInfoManage* profiles = hub ? hub->GetPlayerInfoDataPointer() : nullptr;
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

} // namespace farm_screens
