#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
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
    case 4:
        GarrisonBack(message);
        break;
    case 32:
        STC_RemoveFriendDispatchBack(message);
        break;
    case 36:
        STC_AllyDispatchInfoBack(message);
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

// ---- wall garrison and allied armies ----

namespace {

constexpr int kExpeditionTag = 8;
constexpr int kGarrisonTag = 27;

// The open expedition and wall garrison screens redraw from the ally list.
void refreshAllyScreens() {
    for (int tag : {kExpeditionTag, kGarrisonTag})
        if (auto* screen =
                dynamic_cast<ViewShowRefreshDelegate*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag)))
            screen->RefreshView();
}

CityWallLayer* openWall() {
    return dynamic_cast<CityWallLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCityWallLayer));
}

} // namespace

void BarbackNetModule::IntoDealNetCommand() {
    ClearDelegate();
    NetModuleBase::IntoDealNetCommand();
}

void BarbackNetModule::LeaveNetCommand() {
    ClearDelegate();
    NetModuleBase::LeaveNetCommand();
}

void BarbackNetModule::Garrison(const std::vector<int>& counts) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [&counts](CommandMessage& body) {
        for (int count : counts)
            body.WriteInt(count);
    });
}

void BarbackNetModule::GarrisonBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        engine::log("BarbackNetModule 驻军指令返回失败\n");
        alert("驻军失败");
        if (CityWallLayer* wall = openWall()) wall->refreshGarrTable();
        idle();
        return;
    }
    int counts[CCMilitaryAffairsManager::kClassCount] = {};
    for (int& count : counts)
        count = message->ReadInt();
    CCMilitaryAffairsManager* troops = GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
    if (cutShort(message) || !troops) {
        idle();
        return;
    }
    for (int i = 0; i < CCMilitaryAffairsManager::kClassCount; ++i)
        troops->AddArmsPower(CCMilitaryAffairsManager::kFirstClass + i, counts[i], ArmsType_Wall, OperateType_Set);
    if (CityWallLayer* wall = openWall()) wall->STC_GarrisonSuccess();
    idle();
}

void BarbackNetModule::CTS_RequestAllyDispatchInfo() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 35, OwnPlayerTargetID());
}

void BarbackNetModule::STC_AllyDispatchInfoBack(CommandMessage* message) {
    CBattleDataManage* battles = GeneralDataManage::GetIntance()->GetBattleDataManagePointer();
    if (!battles) {
        idle();
        return;
    }
    battles->ClearAllyDispatchList();
    const int n = static_cast<unsigned char>(message->ReadByte());
    if (cutShort(message)) {
        refreshAllyScreens();
        idle();
        return;
    }
    for (int entry = 0; entry < n && !message->CheckError(); ++entry) {
        const int playerId = message->ReadInt();
        const int state = static_cast<unsigned char>(message->ReadByte());
        const std::string date = message->ReadString();
        const int seconds = message->ReadInt();
        const int pairs = static_cast<unsigned char>(message->ReadByte());
        PlayerArmyInfo army;
        // Every read past the end marks the message bad, so a count larger than the body stops at once.
        for (int pair = 0; pair < pairs && !message->CheckError(); ++pair) {
            const int count = message->ReadInt();
            const int level = static_cast<unsigned char>(message->ReadByte());
            if (pair < PlayerArmyInfo::kClasses) {
                army.counts[pair] = count;
                army.levels[pair] = level;
            }
        }
        if (message->CheckError()) {
            engine::log("BarbackNetModule answer 4110/36 cut short in allied army %d of %d; %d kept", entry + 1, n,
                        entry);
            break;
        }
        // Dates are kept to 25 characters.
        BattleInfo* march = new BattleInfo(AttackSupport, playerId, seconds, date.substr(0, 25).c_str(), state);
        march->SetArmyCount(army.counts);
        march->GetArmyInfo()->SetArmyLevel(army.levels);
        battles->AddAllyDispatchFromDB(march);
    }
    refreshAllyScreens();
    idle();
}

void BarbackNetModule::CTS_RemoveFriendDispatch(int allyPlayerId) {
    unsigned int allianceId = 0;
    if (CAllianceInfoDataManage::HasIntance()) allianceId = CAllianceInfoDataManage::GetIntance()->CachedAID();
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 30, OwnPlayerTargetID(), [=](CommandMessage& body) {
        body.WriteInt(static_cast<int>(allianceId));
        body.WriteInt(allyPlayerId);
    });
}

void BarbackNetModule::STC_RemoveFriendDispatchBack(CommandMessage* message) {
    const int playerId = message->ReadInt();
    CBattleDataManage* battles = GeneralDataManage::GetIntance()->GetBattleDataManagePointer();
    if (cutShort(message) || !battles) {
        idle();
        return;
    }
    battles->RemoveAllyDispatch(playerId);
    refreshAllyScreens();
    idle();
}
