#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

BarbackNetModule* g_module = nullptr;

constexpr int kRecruits = 5101;
const char kTrainSound[] = "Sound_Android/train.ogg";

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""), AlertTypeConfirm);
}

void idle() {
    CustomIndicator::sharedInstance()->StopRunning();
}

// Whether an answer lacks some of what was read from it; logged when it does.
bool cutShort(const CommandMessage* message) {
    if (!message->CheckError()) return false;
    engine::log("BarbackNetModule answer %d/%d cut short", message->Cmd(), message->Action());
    return true;
}

} // namespace

BarbackNetModule* BarbackNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void BarbackNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void BarbackNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("BarbackNetModule 指令类型 cmd =%0x", message->Cmd());
    if (message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 2:
        PromoteArmsBack(message);
        break;
    default:
        break;
    }
}

void BarbackNetModule::CTS_RequestAllBattleRelationList(int kind) {
    sendCommand(kCommand, 42, OwnPlayerTargetID(),
                [kind](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(kind)); });
}

void BarbackNetModule::CTS_ReqPlayerList(int kind) {
    sendCommand(kCommand, 5, OwnPlayerTargetID(),
                [kind](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(kind)); });
}

void BarbackNetModule::PromoteArmslevelcount(int armsId, int level, int count) {
    if (count == 0) {
        alert("士兵个数不能为0");
        return;
    }
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 1, OwnPlayerTargetID(), [=](CommandMessage& body) {
        body.WriteShort(static_cast<short>(armsId));
        body.WriteUByte(static_cast<unsigned char>(level));
        body.WriteInt(count);
    });
}

void BarbackNetModule::PromoteArmsBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        engine::log("BarbackNetModule 士兵转换指令返回失败\n");
        alert("士兵进阶失败");
        idle();
        return;
    }
    const int food = message->ReadInt();
    const int silver = message->ReadInt();
    const int armsId = message->ReadShort();
    const int count = message->ReadInt();
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer();
    CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer();
    if (cutShort(message) || !troops || !city) {
        idle();
        return;
    }
    troops->ComsumeStuff(food, silver);
    troops->AddArmsPower(armsId, count, ArmsType_Home, OperateType_Add);
    city->SetPlayerProperty(OperateType_Add, kRecruits, -static_cast<double>(count));
    if (auto* barracks =
            dynamic_cast<BarracksLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagBarracksLayer)))
        barracks->STC_PromoteArmsSuccess();
    playWAV(kTrainSound);
    idle();
}
