#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"

#include <climits>
#include <string>

#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/BeginDate.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleTimeClass.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/PlayerAttackDefendInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

BarbackNetModule* g_module = nullptr;

constexpr int kFirstClass = CCMilitaryAffairsManager::kFirstClass;
constexpr int kClasses = BarbackNetModule::kClasses;
constexpr int kRecruits = 5101;
constexpr int kHonour = 5320;
constexpr int kShortMarch = 600;
constexpr std::size_t kDateChars = 25;
const char kTrainSound[] = "Sound_Android/train.ogg";
const char kRatingsArrived[] = "REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW";

// Smallest wire sizes of list entries: an int is 4 bytes, a short 2, a byte 1, a string at least its 2-byte length.
constexpr int kIntBytes = 4;
constexpr int kShortBytes = 2;
constexpr int kByteBytes = 1;
constexpr int kStringBytes = 2;

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alertText(const std::string& text) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), AlertTypeConfirm);
}

void alert(const char* key) {
    alertText(localized(key));
}

void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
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

// Whether the answer can still hold an entry of at least `bytes`.
bool roomFor(const CommandMessage* message, int bytes) {
    return !message->CheckError() && message->BytesLeft() >= bytes;
}

// Logs a list that announced more entries than it held whole.
void listCutShort(const CommandMessage* message, int read, int announced) {
    engine::log("BarbackNetModule answer %d/%d cut short after %d of %d entries", message->Cmd(), message->Action(),
                read, announced);
}

// A received begin date, kept to 25 characters.
std::string readDate(CommandMessage* message) {
    std::string date = message->ReadString();
    if (date.size() > kDateChars) date.resize(kDateChars);
    return date;
}

// Empties the declarations or the wars and reads up to n (int player, string begin date) timers of 900 s or 172800 s
// into them; gives the number read whole.
int readTimers(CommandMessage* message, CPlayMilitaryRelation* relations, bool declarations, int n) {
    if (declarations)
        relations->ClearBeginBattleList();
    else
        relations->ClearBattleList();
    int read = 0;
    for (; read < n && roomFor(message, kIntBytes + kStringBytes); ++read) {
        const int id = message->ReadInt();
        const std::string date = readDate(message);
        if (message->CheckError()) break;
        if (declarations)
            relations->InitBeginBattleTimeFromDB(
                id, new CBattleTimeClass(date.c_str(), CBattleTimeClass::kDeclarationSeconds));
        else
            relations->InitBattleTimeFromDB(id, new CBattleTimeClass(date.c_str(), CBattleTimeClass::kWarSeconds));
    }
    return read;
}

template <class Screen> Screen* openScreen(int tag) {
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

void refreshTag(int tag) {
    if (auto* screen = openScreen<ViewShowRefreshDelegate>(tag)) screen->RefreshView();
}

unsigned int allianceId() {
    return CAllianceInfoDataManage::HasIntance() ? CAllianceInfoDataManage::GetIntance()->CachedAID() : 0;
}

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

} // namespace

BarbackNetModule* BarbackNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

bool BarbackNetModule::HasInstance() {
    return g_module != nullptr;
}

void BarbackNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void BarbackNetModule::IntoDealNetCommand() {
    ClearDelegate();
    NetModuleBase::IntoDealNetCommand();
}

void BarbackNetModule::LeaveNetCommand() {
    ClearDelegate();
    NetModuleBase::LeaveNetCommand();
}

void BarbackNetModule::refreshDelegate() {
    if (ViewShowRefreshDelegate* view = GetViewDelegate()) view->RefreshView();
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
    case 6:
        STC_ReqPlayerListBack(message);
        break;
    case 8:
        STC_DelPlayerFromListBack(message);
        break;
    case 10:
        STC_StoragePlayerBack(message);
        break;
    case 12:
        STC_DeclareWarBack(message);
        break;
    case 14:
        STC_CampaignBack(message);
        break;
    case 17:
        STC_ReqCampaignListBack(message);
        break;
    case 19:
        STC_ReqBeCampaignListBack(message);
        break;
    case 22:
        STC_ReCallCampaignerBack(message);
        break;
    case 27:
        STC_SenderDispatchBack(message);
        break;
    case 29:
        STC_CallBackDispatchBack(message);
        break;
    case 32:
        STC_RemoveFriendDispatchBack(message);
        break;
    case 36:
        STC_AllyDispatchInfoBack(message);
        break;
    case 43:
        STC_RequestAllBattleRelationList(message);
        break;
    case 46:
        STC_RequestPlayAttackBack(message);
        break;
    case 55:
        STC_RechargeEquipmentBack(message);
        break;
    case 61:
        STC_RequestMonsterRatingListBack(message);
        break;
    case 69:
        STC_ReqHonorListBack(message);
        break;
    default:
        break;
    }
}

// ---- requests ----

void BarbackNetModule::PromoteArmslevelcount(int armsId, int level, int count) {
    if (count == 0) {
        alert("士兵个数不能为0");
        return;
    }
    busy();
    sendCommand(kCommand, 1, OwnPlayerTargetID(), [=](CommandMessage& body) {
        body.WriteShort(static_cast<short>(armsId));
        body.WriteUByte(static_cast<unsigned char>(level));
        body.WriteInt(count);
    });
}

void BarbackNetModule::Garrison(const std::vector<int>& counts) {
    busy();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [&counts](CommandMessage& body) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(kClasses); ++i)
            body.WriteInt(i < counts.size() ? counts[i] : 0);
    });
}

void BarbackNetModule::CTS_ReqPlayerList(int kind) {
    sendCommand(kCommand, 5, OwnPlayerTargetID(),
                [kind](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(kind)); });
}

void BarbackNetModule::CTS_DelPlayerFromListPlayerID(int kind, int playerId) {
    busy();
    sendCommand(kCommand, 7, OwnPlayerTargetID(), [=](CommandMessage& body) {
        body.WriteUByte(static_cast<unsigned char>(kind));
        body.WriteInt(playerId);
    });
}

void BarbackNetModule::CTS_StoragePlayer(int playerId) {
    busy();
    sendCommand(kCommand, 9, OwnPlayerTargetID(), [=](CommandMessage& body) { body.WriteInt(playerId); });
}

void BarbackNetModule::CTS_DeclareWar(int playerId) {
    busy();
    sendCommand(kCommand, 11, OwnPlayerTargetID(), [=](CommandMessage& body) { body.WriteInt(playerId); });
}

void BarbackNetModule::keepCounts(const std::vector<int>& counts) {
    m_sentCounts.assign(static_cast<std::size_t>(kClasses), 0);
    for (std::size_t i = 0; i < m_sentCounts.size() && i < counts.size(); ++i)
        m_sentCounts[i] = counts[i];
}

int BarbackNetModule::MonsterMarchTime(int time) {
    int minutes = 0;
    if (time <= kShortMarch || !hub()->GetVipBonusData(VIP_Bonus_MarchTime, minutes)) return time;
    const long long reduced = static_cast<long long>(time) - 60LL * minutes;
    return reduced < 0 ? 0 : reduced > INT_MAX ? INT_MAX : static_cast<int>(reduced);
}

void BarbackNetModule::CTS_Campaign_BPlayerID_Army_LeftTime(int type, int target, const std::vector<int>& counts,
                                                            int time) {
    if (type == AttackMonster) time = MonsterMarchTime(time);
    m_marchTime = time;
    keepCounts(counts);
    busy();
    sendCommand(kCommand, 13, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteUByte(static_cast<unsigned char>(type));
        body.WriteInt(target);
        body.WriteUByte(static_cast<unsigned char>(kClasses));
        for (int count : m_sentCounts)
            body.WriteInt(count);
        body.WriteInt(time);
    });
}

void BarbackNetModule::CTS_ReqCampaignList() {
    busy();
    sendCommand(kCommand, 16, OwnPlayerTargetID());
}

void BarbackNetModule::CTS_ReqBeCampaignList() {
    busy();
    sendCommand(kCommand, 18, OwnPlayerTargetID());
}

void BarbackNetModule::CTS_ReCallCampainer_attackID(const char* beginDate, int target) {
    busy();
    sendCommand(kCommand, 21, OwnPlayerTargetID(), [=](CommandMessage& body) {
        body.WriteString(beginDate ? beginDate : "");
        body.WriteInt(target);
    });
}

void BarbackNetModule::CTS_SendDispatch_LeftTime_Army(int allyId, int time, const std::vector<int>& counts) {
    keepCounts(counts);
    const unsigned int alliance = allianceId();
    const CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer();
    busy();
    sendCommand(kCommand, 26, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(static_cast<int>(alliance));
        body.WriteInt(allyId);
        body.WriteUByte(static_cast<unsigned char>(kClasses));
        for (int i = 0; i < kClasses; ++i) {
            const int armsClass = kFirstClass + i;
            body.WriteInt(m_sentCounts[static_cast<std::size_t>(i)]);
            body.WriteUByte(static_cast<unsigned char>(troops ? troops->GetCurArmClassLevel(armsClass) : 0));
            body.WriteInt(troops ? troops->AllPowerTogether(PowerType_Attack, armsClass) : 0);
            body.WriteInt(troops ? troops->AllPowerTogether(PowerType_Defence, armsClass) : 0);
        }
        body.WriteInt(time);
    });
}

void BarbackNetModule::CTS_CallBackDispatch(int allyId) {
    const unsigned int alliance = allianceId();
    busy();
    sendCommand(kCommand, 28, OwnPlayerTargetID(), [=](CommandMessage& body) {
        body.WriteInt(static_cast<int>(alliance));
        body.WriteInt(allyId);
    });
}

void BarbackNetModule::CTS_RemoveFriendDispatch(int allyPlayerId) {
    const unsigned int alliance = allianceId();
    busy();
    sendCommand(kCommand, 30, OwnPlayerTargetID(), [=](CommandMessage& body) {
        body.WriteInt(static_cast<int>(alliance));
        body.WriteInt(allyPlayerId);
    });
}

void BarbackNetModule::CTS_RequestAllyDispatchInfo() {
    busy();
    sendCommand(kCommand, 35, OwnPlayerTargetID());
}

void BarbackNetModule::CTS_RequestAllBattleRelationList(int kind) {
    sendCommand(kCommand, 42, OwnPlayerTargetID(),
                [kind](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(kind)); });
}

void BarbackNetModule::CTS_RequestPlayAttack(int playerId) {
    busy();
    const int own = hub()->GetPlayID();
    sendCommand(kCommand, 45, static_cast<unsigned int>(playerId), [own](CommandMessage& body) { body.WriteInt(own); });
}

void BarbackNetModule::CTS_RechargeEquipment(int honourId) {
    busy();
    sendCommand(kCommand, 54, OwnPlayerTargetID(),
                [=](CommandMessage& body) { body.WriteShort(static_cast<short>(honourId)); });
}

void BarbackNetModule::CTS_RequestMonsterRatingList() {
    busy();
    sendCommand(kCommand, 60, OwnPlayerTargetID());
}

void BarbackNetModule::CTS_ReqHonorList() {
    busy();
    sendCommand(kCommand, 68, OwnPlayerTargetID());
}

// ---- troops ----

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
    CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer();
    CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    if (cutShort(message) || !troops || !city) {
        idle();
        return;
    }
    troops->ComsumeStuff(food, silver);
    troops->AddArmsPower(armsId, count, ArmsType_Home, OperateType_Add);
    city->SetPlayerProperty(OperateType_Add, kRecruits, -static_cast<double>(count));
    if (auto* barracks = openScreen<BarracksLayer>(kTagBarracksLayer)) barracks->STC_PromoteArmsSuccess();
    playWAV(kTrainSound);
    idle();
}

void BarbackNetModule::GarrisonBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        engine::log("BarbackNetModule 驻军指令返回失败\n");
        alert("驻军失败");
        if (auto* wall = openScreen<CityWallLayer>(kTagCityWallLayer)) wall->refreshGarrTable();
        idle();
        return;
    }
    int counts[kClasses] = {};
    for (int& count : counts)
        count = message->ReadInt();
    CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer();
    if (cutShort(message) || !troops) {
        idle();
        return;
    }
    for (int i = 0; i < kClasses; ++i)
        troops->AddArmsPower(kFirstClass + i, counts[i], ArmsType_Wall, OperateType_Set);
    if (auto* wall = openScreen<CityWallLayer>(kTagCityWallLayer)) wall->STC_GarrisonSuccess();
    idle();
}

// ---- player lists and relations ----

void BarbackNetModule::STC_ReqPlayerListBack(CommandMessage* message) {
    const int kind = message->ReadByte();
    const int n = message->ReadInt();
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    if (cutShort(message) || !relations) {
        // A cut answer ends the wait too, whatever list it was for.
        if (kind == 0 || message->CheckError()) idle();
        return;
    }
    int read = 0;
    switch (kind) {
    case 0:
        relations->ClearEnemyList();
        for (; read < n && roomFor(message, 2 * kIntBytes); ++read) {
            const int id = message->ReadInt();
            relations->AddEnemyPlayer(id, message->ReadInt());
        }
        break;
    case 2:
    case 3:
        read = readTimers(message, relations, kind == 2, n);
        break;
    default:
        relations->ClearCollectionList();
        for (; read < n && roomFor(message, kIntBytes); ++read)
            relations->AddCollectionPlayer(message->ReadInt());
        break;
    }
    if (read < n) listCutShort(message, read, n);
    refreshDelegate();
    if (kind == 0) idle();
}

void BarbackNetModule::STC_DelPlayerFromListBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("删除玩家失败");
        idle();
        return;
    }
    const int kind = message->ReadByte();
    const int id = message->ReadInt();
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    if (cutShort(message) || !relations) {
        idle();
        return;
    }
    if (kind == 0)
        relations->DeleteEnemyInfo(id);
    else if (kind == 1)
        relations->DeleteCollection(id);
    refreshDelegate();
    idle();
}

void BarbackNetModule::STC_StoragePlayerBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int id = message->ReadInt();
        CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
        if (!cutShort(message) && relations) relations->AddCollectionPlayer(id);
    } else {
        alert(message->ReadByte() == 1 ? "收藏失败,已达到最大限制." : "收藏某一玩家指令返回失败.");
    }
    idle();
}

void BarbackNetModule::STC_DeclareWarBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("对方玩家可能使用免战牌或者还在新手保护期间,宣战失败");
        idle();
        return;
    }
    const int id = message->ReadInt();
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    if (cutShort(message) || !relations) {
        idle();
        return;
    }
    relations->AddBeginBattle(id);
    alert("宣战成功,宣战计时结束后可以攻打该玩家");
    refreshDelegate();
    idle();
}

void BarbackNetModule::STC_RequestAllBattleRelationList(CommandMessage* message) {
    const int kind = message->ReadByte();
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    if (!cutShort(message) && relations) {
        // Each list is emptied and refilled in turn; a cut leaves the lists after it as they were.
        const auto timers = [&](bool declarations) {
            if (message->CheckError()) return;
            const int n = message->ReadShort();
            if (message->CheckError()) {
                listCutShort(message, 0, 0);
                return;
            }
            const int read = readTimers(message, relations, declarations, n);
            if (read < n || message->CheckError()) listCutShort(message, read, n);
        };
        if (kind == 0 || kind == 2) timers(true);
        timers(false);
        const int passive = (kind == 1 || kind == 2) && !message->CheckError() ? message->ReadShort() : 0;
        if ((kind == 1 || kind == 2) && !message->CheckError()) {
            relations->ClearAllPassivityBattle();
            const int n = passive;
            int read = 0;
            for (; read < n && roomFor(message, kIntBytes); ++read)
                relations->AddPassivityBattle(message->ReadInt());
            if (read < n || message->CheckError()) listCutShort(message, read, n);
        }
    }
    idle();
    refreshTag(kTagExpeditionLayer);
    refreshTag(kTagExpTargetLayer);
}

// ---- marches ----

void BarbackNetModule::sendTroopsOff(BattleInfo* march) {
    int counts[kClasses] = {};
    for (std::size_t i = 0; i < m_sentCounts.size() && i < static_cast<std::size_t>(kClasses); ++i)
        counts[i] = m_sentCounts[i];
    if (CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer()) {
        for (int i = 0; i < kClasses; ++i) {
            const int armsClass = kFirstClass + i;
            troops->SendArmsFromHome(armsClass, counts[i]);
            engine::log("士兵个数 = %d", counts[i]);
        }
    }
    march->SetArmyCount(counts);
}

void BarbackNetModule::STC_CampaignBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int target = message->ReadInt();
        const int type = message->ReadByte();
        const std::string date = readDate(message);
        CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
        if (!cutShort(message) && battles) {
            auto* march = new BattleInfo(type, target, m_marchTime, date.c_str(), BattleStateGoing);
            sendTroopsOff(march);
            battles->AddNewBattleFromDB(march);
            if (TaskDataProvideModule* costs = hub()->GetTaskDataProvideModulePointer()) costs->UseLordActionCount(1);
            alert("部队已经出发前往目的地!");
            if (auto* expedition = openScreen<ExpeditionLayer>(kTagExpeditionLayer)) expedition->expeditionSuccess();
        }
    } else if (message->ReadByte() == 1) {
        alert("出征失败!");
    }
    if (auto* challenge = openScreen<ChallengeActionLayer>(kTagChallengeActionLayer)) challenge->resetDeployData();
    if (auto* deploy = openScreen<DeployArmyLayer>(kTagDeployArmyLayer)) deploy->update();
    idle();
}

void BarbackNetModule::STC_ReqCampaignListBack(CommandMessage* message) {
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    const int n = message->ReadShort();
    if (!cutShort(message) && battles) {
        battles->ClearBattleList();
        int read = 0;
        constexpr int kEntry = 3 * kIntBytes + 2 * kByteBytes + kStringBytes;
        for (; read < n && roomFor(message, kEntry); ++read) {
            const int target = message->ReadInt();
            const int type = message->ReadByte();
            const int state = message->ReadByte();
            const std::string date = readDate(message);
            const int left = message->ReadInt();
            const int travel = message->ReadInt();
            if (message->CheckError()) break;
            auto* march = new BattleInfo(type, target, left, date.c_str(), state);
            march->SetDistanceTime(travel);
            battles->AddNewBattleFromDB(march);
        }
        if (read < n) listCutShort(message, read, n);
    }
    refreshTag(kTagExpeditionLayer);
    idle();
}

void BarbackNetModule::STC_ReqBeCampaignListBack(CommandMessage* message) {
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    const int n = message->ReadShort();
    if (!cutShort(message) && battles) {
        battles->ClearPassiveList();
        int read = 0;
        constexpr int kEntry = 2 * kIntBytes + 2 * kByteBytes + kStringBytes;
        for (; read < n && roomFor(message, kEntry); ++read) {
            const int other = message->ReadInt();
            const int type = message->ReadByte();
            const int state = message->ReadByte();
            const std::string date = readDate(message);
            const int left = message->ReadInt();
            if (message->CheckError()) break;
            battles->AddNewPassiveBattleFromDB(new BattleInfo(type, other, left, date.c_str(), state));
        }
        if (read < n) listCutShort(message, read, n);
    }
    refreshDelegate();
    idle();
}

void BarbackNetModule::STC_ReCallCampaignerBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("召回出征部队失败!");
        idle();
        return;
    }
    const std::string date = readDate(message);
    const int target = message->ReadInt();
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!cutShort(message) && battles) {
        battles->RecallCaipaigner(target, date.c_str());
        refreshTag(kTagExpeditionLayer);
    }
    idle();
}

void BarbackNetModule::STC_SenderDispatchBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("派遣支援部队失败!");
        idle();
        return;
    }
    const int ally = message->ReadInt();
    const int time = message->ReadInt();
    const std::string date = readDate(message);
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!cutShort(message) && battles) {
        auto* march = new BattleInfo(AttackSupport, ally, time, date.c_str(), BattleStateGoing);
        march->SetDistanceTime(time);
        sendTroopsOff(march);
        battles->AddNewBattleFromDB(march);
        if (TaskDataProvideModule* costs = hub()->GetTaskDataProvideModulePointer()) costs->UseLordActionCount(1);
        alertText(CheckedFormat(localized("支援成功,%s后到达该玩家"), {ConvertSecondToTime(time)}));
        refreshTag(kTagExpeditionLayer);
    }
    idle();
}

void BarbackNetModule::STC_CallBackDispatchBack(CommandMessage* message) {
    const int result = message->ReadByte();
    const int ally = message->ReadInt();
    if (cutShort(message)) {
        idle();
        return;
    }
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    BattleInfo* march = battles ? battles->GetAllySupportBattle(ally) : nullptr;
    if (result == 1 && march) {
        if (march->GetBattleState() == BattleStateGoing) {
            march->SetBattleState(BattleStateReturning);
            march->SetRecallLeftTime();
        } else {
            march->SetBeginTime(BattleStateReturning, CCDate(GameSecondsNow()));
            march->ResetLeftTime();
        }
        refreshTag(kTagExpeditionLayer);
    } else {
        alert("召回支援部队失败!");
    }
    idle();
}

void BarbackNetModule::STC_RemoveFriendDispatchBack(CommandMessage* message) {
    const int playerId = message->ReadInt();
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!cutShort(message) && battles) battles->RemoveAllyDispatch(playerId);
    refreshTag(kTagExpeditionLayer);
    refreshTag(kTagCityWallGarrisonLayer);
    idle();
}

void BarbackNetModule::STC_AllyDispatchInfoBack(CommandMessage* message) {
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!battles) {
        idle();
        return;
    }
    battles->ClearAllyDispatchList();
    const int n = message->ReadByte();
    if (!cutShort(message)) {
        constexpr int kEntry = 2 * kIntBytes + 2 * kByteBytes + kStringBytes;
        constexpr int kPair = kIntBytes + kByteBytes;
        for (int entry = 0; entry < n; ++entry) {
            bool whole = roomFor(message, kEntry);
            int playerId = 0, state = 0, seconds = 0, pairs = 0;
            std::string date;
            if (whole) {
                playerId = message->ReadInt();
                state = message->ReadByte();
                date = readDate(message);
                seconds = message->ReadInt();
                pairs = message->ReadByte();
            }
            int counts[kClasses] = {};
            int levels[kClasses] = {};
            // Pairs past the fifth are read and dropped.
            int pair = 0;
            for (; whole && pair < pairs && roomFor(message, kPair); ++pair) {
                const int count = message->ReadInt();
                const int level = message->ReadByte();
                if (pair < kClasses) {
                    counts[pair] = count;
                    levels[pair] = level;
                }
            }
            if (!whole || pair < pairs || message->CheckError()) {
                engine::log("BarbackNetModule answer 4110/36 cut short in allied army %d of %d; %d kept", entry + 1, n,
                            entry);
                break;
            }
            auto* army = new BattleInfo(AttackSupport, playerId, seconds, date.c_str(), state);
            army->SetArmyCount(counts);
            army->GetArmyInfo()->SetArmyLevel(levels);
            battles->AddAllyDispatchFromDB(army);
        }
    }
    refreshTag(kTagExpeditionLayer);
    refreshTag(kTagCityWallGarrisonLayer);
    idle();
}

// ---- army detail, honour and ratings ----

void BarbackNetModule::STC_RequestPlayAttackBack(CommandMessage* message) {
    idle();
    int attack[kClasses] = {};
    int defence[kClasses] = {};
    for (int i = 0; i < kClasses; ++i) {
        attack[i] = message->ReadInt();
        defence[i] = message->ReadInt();
    }
    if (cutShort(message)) return;
    if (auto* popup = openScreen<PlayerAttackDefendInfo>(kTagPlayerAttackDefendInfo))
        popup->SetArmyInfoAttackDefend(attack, defence);
}

void BarbackNetModule::STC_RechargeEquipmentBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("兑换失败,你的荣誉值不够!");
        idle();
        return;
    }
    const int honourId = message->ReadShort();
    if (!cutShort(message)) {
        const HonorInfo* honour = LocalDataManage::GetIntance()->GetHonorInfoByID(honourId);
        if (honour) {
            if (CLordDataManage* lord = hub()->GetLordDataManagePointer())
                lord->SetPlayerProperty(OperateType_Add, kHonour, -static_cast<double>(honour->honorCost));
            if (CStorageDataManage* storage = hub()->GetPlayStorageDataPointer())
                storage->AddEquipFromID(honour->equipId);
        }
        if (auto* shop = openScreen<ShopLayer>(kTagShopLayer)) shop->showHonor();
    }
    idle();
}

void BarbackNetModule::STC_RequestMonsterRatingListBack(CommandMessage* message) {
    idle();
    const int n = message->ReadShort();
    int read = 0;
    if (!cutShort(message)) {
        MonsterRatingDataManage* ratings = MonsterRatingDataManage::GetSharedInstance();
        for (; read < n && roomFor(message, 2 * kIntBytes); ++read) {
            const int monster = message->ReadInt();
            ratings->AddRating(monster, message->ReadInt());
        }
        if (read < n) listCutShort(message, read, n);
    }
    engine::NotificationCenter::shared()->postNotification(kRatingsArrived);
}

void BarbackNetModule::STC_ReqHonorListBack(CommandMessage* message) {
    const int n = message->ReadShort();
    if (!cutShort(message)) {
        LocalDataManage* config = LocalDataManage::GetIntance();
        config->ClearHonorList();
        int read = 0;
        for (; read < n && roomFor(message, kShortBytes + 2 * kIntBytes); ++read) {
            auto* honour = new HonorInfo();
            honour->honorId = message->ReadShort();
            honour->honorCost = message->ReadInt();
            honour->equipId = message->ReadInt();
            config->InitHonorList(honour);
        }
        if (read < n) listCutShort(message, read, n);
        if (auto* shop = openScreen<ShopLayer>(kTagShopLayer)) shop->loadHonorInfoSuccess();
    }
    idle();
}
