#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
RuinMapNetModule* g_module = nullptr;
}

RuinMapNetModule* RuinMapNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void RuinMapNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void RuinMapNetModule::CTS_RequestRuinList() {
    sendCommand(4125, 1, OwnPlayerTargetID());
}
