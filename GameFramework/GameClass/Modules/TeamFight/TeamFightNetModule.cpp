#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"

#include <climits>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/CCreateTeamControl.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightHelpers.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightPointRewardShopLayerDelegate.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {

TeamFightNetModule* g_module = nullptr;

constexpr int kFirstClass = 5102;
constexpr int kRows = 5;
constexpr int kEntryBytes = 8;
constexpr int kOfferBytes = 16;
constexpr int kSilver = 5005;
constexpr int kLordExperience = 5303;
constexpr int kMedals = 5323;
constexpr int kEquipmentKind = 4;

void busy() { CustomIndicator::sharedInstance()->StartRunningWithoutText(); }
void idle() { CustomIndicator::sharedInstance()->StopRunning(); }

void alert(const char* key, const char* comment) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment), AlertTypeConfirm);
}

int negated(int value) { return value == INT_MIN ? INT_MAX : -value; }

bool isEquipment(int id) {
    int kind = 0;
    return SplitGoodID(id, kind) && kind == kEquipmentKind;
}

// One troop list {i16 n; n × {i32 row, i32 count}} as far as its bytes go; each entry of a row 0 to 4 is handed
// to `apply(class, count)`.
template <class Apply> void readTroops(CommandMessage& message, Apply apply) {
    const int entries = CountWithin(message, message.ReadShort(), kEntryBytes);
    for (int i = 0; i < entries && !message.CheckError(); ++i) {
        const int row = message.ReadInt();
        const int count = message.ReadInt();
        if (message.CheckError()) break;
        if (row < 0 || row >= kRows) {
            engine::log("TeamFightNetModule: troop row %d skipped\n", row);
            continue;
        }
        apply(kFirstClass + row, count);
    }
}

CCMilitaryAffairsManager* troops() { return GeneralDataManage::GetIntance()->GetMilitaryDataPointer(); }
TaskDataProvideModule* prizes() { return GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer(); }

void comeHome(int armsClass, int count) {
    if (CCMilitaryAffairsManager* store = troops()) store->AddArmsPower(armsClass, count, ArmsType_Home, OperateType_Add);
}

} // namespace

TeamFightNetModule* TeamFightNetModule::GetsharedInstance() {
    const bool made = g_module != nullptr;
    TeamFightNetModule* module = sharedNetModule(g_module);
    if (!made) module->init();
    return module;
}

TeamFightNetModule* TeamFightNetModule::GetsharedInstanceIfMade() {
    return g_module;
}

void TeamFightNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void TeamFightNetModule::init() {
    m_data = TeamFightDataModule::GetsharedInstance();
}

// ---- requests ----

void TeamFightNetModule::CTS_ReadyToFight() {
    busy();
    const std::vector<Single>& list = TeamFightDataModule::GetsharedInstance()->GetDeployArmy();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [&list](CommandMessage& m) {
        m.WriteShort(static_cast<short>(list.size()));
        for (const Single& entry : list) {
            m.WriteInt(entry.id);
            m.WriteInt(entry.count);
        }
    });
}

void TeamFightNetModule::CTS_RequestFightPointRewardList() {
    busy();
    sendCommand(kCommand, 9, OwnPlayerTargetID());
}

void TeamFightNetModule::CTS_FightPointReward(int id) {
    busy();
    sendCommand(kCommand, 11, OwnPlayerTargetID(), [id](CommandMessage& m) { m.WriteInt(id); });
}

// ---- answers ----

void TeamFightNetModule::cmdHandle(CommandMessage* message) {
    m_data = TeamFightDataModule::GetsharedInstance();
    if (!message || message->Cmd() != kCommand) return;
    CommandMessage& m = *message;
    switch (m.Action()) {
    case 4: STC_ReadyToFightBack(m); break;
    case 6: STC_PlayerQuitFightBack(m); break;
    case 8: STC_FightDataResultBack(m); break;
    case 10: STC_RequestFightPointRewardListBack(m); break;
    case 12: STC_FightPointRewardBack(m); break;
    default: break;
    }
}

void TeamFightNetModule::STC_ReadyToFightBack(CommandMessage& m) {
    const int result = m.ReadUByte();
    if (result != 1) {
        idle();
        const int reason = m.ReadUByte();
        if (m.CheckError()) return;
        const char* comment = "准备团战的消息返回 ---- 团战出错! 提示";
        if (reason == 1) alert("兵力不足,请重新配置兵力!", comment);
        if (reason == 2) alert("为达到最大统兵的30%,请重新配置兵力!", comment);
        return;
    }
    readTroops(m, [](int armsClass, int count) {
        CCMilitaryAffairsManager* store = troops();
        if (!store) return;
        store->AddArmsPower(armsClass, negated(count), ArmsType_Home, OperateType_Add);
        const int home = store->GetArmsCountByClass(armsClass, ArmsType_Home);
        if (store->GetArmsCountByClass(armsClass, ArmsType_Wall) > home)
            store->AddArmsPower(armsClass, home, ArmsType_Wall, OperateType_Set);
    });
    TeamFightModule::GetsharedInstance()->GetCreateTeamControl()->SendTeamMessage();
}

void TeamFightNetModule::STC_PlayerQuitFightBack(CommandMessage& m) {
    readTroops(m, comeHome);
}

void TeamFightNetModule::STC_FightDataResultBack(CommandMessage& m) {
    if (m.ReadUByte() != 1) return;
    readTroops(m, comeHome);
    const int granted = CountWithin(m, m.ReadInt(), kEntryBytes);
    TaskDataProvideModule* wallet = prizes();
    for (int i = 0; i < granted && !m.CheckError(); ++i) {
        const int id = m.ReadInt();
        const int count = m.ReadInt();
        if (m.CheckError() || !wallet) break;
        if (isEquipment(id))
            wallet->HandlePrize(4, id);
        else if (id == kSilver)
            wallet->HandlePrize(0, count);
        else if (id == kLordExperience)
            wallet->HandlePrize(2, count);
        else if (id == kMedals)
            wallet->HandlePrize(9, count);
        else
            wallet->HandlePrize(id, count);
    }
    alert("战斗结束! 可以在邮件中查看战斗详情!", "团战战斗的消息返回 ----  提示");
}

void TeamFightNetModule::STC_RequestFightPointRewardListBack(CommandMessage& m) {
    m_data->ClearRewardMap();
    const int entries = CountWithin(m, m.ReadShort(), kOfferBytes);
    for (int i = 0; i < entries && !m.CheckError(); ++i) {
        const int id = m.ReadInt();
        const int goods = m.ReadInt();
        const int count = m.ReadInt();
        const int price = m.ReadInt();
        if (!m.CheckError()) m_data->AddTeamFightPointReward(id, goods, count, price);
    }
    if (m_delegate) m_delegate->loadPointRewardListSuccess();
    idle();
}

void TeamFightNetModule::STC_FightPointRewardBack(CommandMessage& m) {
    idle();
    const int result = m.ReadUByte();
    if (result != 1) {
        alert("勋章不足.", "战场勋章的消息返回 ---- 团战出错! 提示");
        return;
    }
    const int goods = m.ReadInt();
    const int count = m.ReadInt();
    const int price = m.ReadInt();
    if (m.CheckError()) {
        engine::log("TeamFightNetModule: purchase answer cut short\n");
        return;
    }
    TaskDataProvideModule* wallet = prizes();
    if (!wallet) return;
    if (isEquipment(goods)) {
        wallet->HandlePiecePrizes(4, goods, count);
    } else {
        wallet->HandlePrize(goods, count);
    }
    wallet->HandlePrize(9, negated(price));
    if (m_delegate) m_delegate->updatePoint();
}
