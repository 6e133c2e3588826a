#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {

StorageNetModule* g_module = nullptr;

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""), AlertTypeConfirm);
}

} // namespace

StorageNetModule* StorageNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void StorageNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void StorageNetModule::cmdHandle(CommandMessage* message) {
    if (!message || message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 25:
        STC_SetSellPasswBack(message);
        break;
    default:
        break;
    }
}

void StorageNetModule::CTS_DiscardProGood(int goodsId, int count) {
    sendCommand(kCommand, 16, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteShort(static_cast<short>(goodsId));
        body.WriteInt(count);
    });
}

void StorageNetModule::CTS_SetSellPassw(const std::string& password) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 24, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteString(password.c_str()); });
}

void StorageNetModule::STC_SetSellPasswBack(CommandMessage* message) {
    CustomIndicator::sharedInstance()->StopRunning();
    const int result = message->ReadByte();
    const std::string password = result == 1 ? message->ReadString() : std::string();
    if (result == 1 && message->CheckError()) {
        engine::log("StorageNetModule: the sell lock answer is cut short; nothing is stored");
    } else if (result == 1) {
        if (CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer())
            storage->setSellPassword(password);
        alert("安全锁设置成功!");
        return;
    }
    alert("修改密码失败");
}

void StorageNetModule::CTS_RequestCanBuyList() {
    sendCommand(kCommand, 36, OwnPlayerTargetID());
}
