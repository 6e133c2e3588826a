#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
GeneralNetModule* g_module = nullptr;
}

GeneralNetModule* GeneralNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void GeneralNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void GeneralNetModule::ReqNewMailNumber() {
    sendCommand(4106, 21, OwnPlayerTargetID());
}

void GeneralNetModule::CTS_SendDayLogin() {
    sendCommand(4117, 1, OwnPlayerTargetID());
}

void GeneralNetModule::CTS_ReqGroupBuyResult() {
    engine::log("client request groupbuy result");
    sendCommand(4116, 1, OwnPlayerTargetID());
}
