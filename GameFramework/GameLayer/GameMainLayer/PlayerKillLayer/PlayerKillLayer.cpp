#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"

#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

bool PlayerKillLayer::init() {
    if (!CCPRTLayer::init()) return false;
    openArena();
    return true;
}

void PlayerKillLayer::openArena() {
    PlayerPKNetModule::GetsharedInstance()->IntoDealNetCommand();
}

void PlayerKillLayer::closeButtonCallBack() {
    PlayerPKNetModule::GetsharedInstance()->LeaveNetCommand();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
