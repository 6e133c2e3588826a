#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"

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

void GeneralNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    if (message->Cmd() == 4106 && message->Action() == 22) ReqNewMailNumberBack(message);
}

void GeneralNetModule::ReqNewMailNumberBack(CommandMessage* message) {
    const short count = message->ReadShort();
    if (message->CheckError()) return;
    if (CCPlayerMailManager* mail = GeneralDataManage::GetIntance()->GetPlayerMailManagerPointer())
        mail->SetNewMailSize(count);
}
