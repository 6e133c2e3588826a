#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
MoremoneyNetManage* g_module = nullptr;
}

MoremoneyNetManage* MoremoneyNetManage::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void MoremoneyNetManage::DestroyInstance() {
    destroyNetModule(g_module);
}

void MoremoneyNetManage::GetRechargeInfoList() {
    sendCommand(4119, 1, OwnPlayerTargetID());
}
