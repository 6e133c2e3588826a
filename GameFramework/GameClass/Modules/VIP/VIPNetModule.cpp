#include "GameFramework/GameClass/Modules/VIP/VIPNetModule.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
VIPNetModule* g_module = nullptr;
}

VIPNetModule* VIPNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void VIPNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void VIPNetModule::GetVIPInfo() {
    sendCommand(4121, 1, OwnPlayerTargetID());
}
