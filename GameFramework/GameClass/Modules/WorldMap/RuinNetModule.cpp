#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
RuinNetModule* g_module = nullptr;
}

RuinNetModule* RuinNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void RuinNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void RuinNetModule::CTS_AddAttackTimes() {
    sendCommand(4126, 15, OwnPlayerTargetID());
}
