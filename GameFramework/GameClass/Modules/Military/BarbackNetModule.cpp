#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
BarbackNetModule* g_module = nullptr;
}

BarbackNetModule* BarbackNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void BarbackNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void BarbackNetModule::CTS_RequestAllBattleRelationList(int kind) {
    sendCommand(4110, 42, OwnPlayerTargetID(),
                [kind](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(kind)); });
}

void BarbackNetModule::CTS_ReqPlayerList(int kind) {
    sendCommand(4110, 5, OwnPlayerTargetID(),
                [kind](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(kind)); });
}
