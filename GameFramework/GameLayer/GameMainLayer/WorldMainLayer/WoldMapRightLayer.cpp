#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"

bool WoldMapRightLayer::init() {
    if (!Layer::init()) return false;
    mShown = false;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    if (const PlayerInfo* own = profiles ? profiles->GetPlayInfo(hub->GetPlayID()) : nullptr)
        PlayerInfoUpdate(own->playerID, own->cellX, own->cellY);
    return true;
}

void WoldMapRightLayer::PlayerInfoUpdate(int playerId, int x, int y) {
    appear();
    mPlayerID = playerId;
    mCellX = x;
    mCellY = y;
}
