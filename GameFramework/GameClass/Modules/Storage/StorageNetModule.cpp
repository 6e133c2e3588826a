#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
StorageNetModule* g_module = nullptr;
}

StorageNetModule* StorageNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void StorageNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void StorageNetModule::CTS_RequestCanBuyList() {
    sendCommand(4112, 36, OwnPlayerTargetID());
}
