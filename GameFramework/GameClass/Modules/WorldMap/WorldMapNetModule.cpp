/*
 * Hands out and destroys the one module through a file-local pointer, and sends the relocation
 * request 4113/11 with the own player's id as target after starting the busy indicator.
 */
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {
WorldMapNetModule* g_module = nullptr;
}

WorldMapNetModule* WorldMapNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void WorldMapNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void WorldMapNetModule::CTS_ReqRandomSetPlayerPos() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(4113, 11, OwnPlayerTargetID());
}
