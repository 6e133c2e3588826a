/*
 * Carries the golden-egg requests and answers of command 4130 between the server, the lottery data
 * module and the open screen. An answer is read into local variables first, and stores, properties
 * and screen are touched only after CheckError has passed. A smash is counted locally by raising
 * the used-hammer property, and the next state answer overwrites all seven properties with the
 * server's numbers. The screen is refreshed last, so that it draws from the updated properties.
 */
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/VIP/EggType.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldenEggView.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

RechargeLotteryNetModule* g_module = nullptr;
constexpr unsigned short kCommand = 4130;
constexpr int kEquipmentClass = 4;
constexpr int kGoodsClass = 5;

GoldenEggView* openScreen() {
    return dynamic_cast<GoldenEggView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagGoldenEggView));
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""), AlertTypeConfirm);
}

} // namespace

RechargeLotteryNetModule* RechargeLotteryNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void RechargeLotteryNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

RechargeLotteryNetModule::RechargeLotteryNetModule()
    : m_data(GeneralDataManage::GetIntance()->GetRechargeLotteryDataPointer()) {}

void RechargeLotteryNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    // Fetched again for every message, so the handlers work with the hub's current data module and
    // not the one seen at construction.
    m_data = GeneralDataManage::GetIntance()->GetRechargeLotteryDataPointer();
    if (message->Cmd() != kCommand) return;
    if (message->Action() == 2)
        STC_RequestRechargeLotteryBack(message);
    else if (message->Action() == 4)
        STC_StartRechargeLotteryBack(message);
}

void RechargeLotteryNetModule::CTS_RequestRechargeLottery() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    const unsigned int target = OwnPlayerTargetID();
    engine::log("开始发送指令cmd=%d,action=%d,targetID=%d", kCommand, 1, static_cast<int>(target));
    sendCommand(kCommand, 1, target);
}

void RechargeLotteryNetModule::CTS_StartRechargeLottery(int eggType) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [eggType](CommandMessage& body) { body.WriteInt(eggType); });
}

void RechargeLotteryNetModule::STC_RequestRechargeLotteryBack(CommandMessage* message) {
    CustomIndicator::sharedInstance()->StopRunning();
    if (message->ReadUByte() != 1) {
        if (message->ReadUByte() == 1) alert("砸蛋活动未开启!");
        return;
    }
    int values[7];
    for (int& value : values)
        value = message->ReadInt();
    if (message->CheckError()) {
        engine::log("RechargeLotteryNetModule: the state answer is cut short; nothing is applied");
        return;
    }
    // Relies on the seven ids being consecutive and in the order sent: values[0] goes to 1001,
    // values[4] to 1005 (gold hammers used), values[6] to 1007 (gold recharged). OperateType_Set
    // replaces the old numbers, including smashes counted locally.
    if (m_data)
        for (int i = 0; i < 7; ++i)
            m_data->SetPlayerProperty(OperateType_Set, RechargeLotteryDataModule::kGoldThreshold + i, values[i]);
    if (GoldenEggView* screen = openScreen()) screen->initData();
}

void RechargeLotteryNetModule::applyPrize(int id, int count) {
    TaskDataProvideModule* stores = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    if (!stores) return;
    // These three ids go to the stores as they are, without being split into a goods class.
    if (id == 0 || id == 1 || id == 6) {
        stores->HandlePrize(id, count);
        return;
    }
    int kind = kGoodsClass;
    SplitGoodID(id, kind);
    // The arguments differ by class: ordinary goods pass id and count, equipment passes its class
    // first and the id second, so the count is not used. Any other class falls through and grants
    // nothing here.
    if (kind == kGoodsClass)
        stores->HandlePrize(id, count);
    else if (kind == kEquipmentClass)
        stores->HandlePrize(kEquipmentClass, id);
}

void RechargeLotteryNetModule::STC_StartRechargeLotteryBack(CommandMessage* message) {
    CustomIndicator::sharedInstance()->StopRunning();
    if (message->ReadUByte() != 1) {
        const int error = message->ReadUByte();
        if (error == 2)
            alert("黄金锤不足!");
        else if (error == 3)
            alert("翡翠锤不足!");
        return;
    }
    const int kind = message->ReadInt();
    const int flag = message->ReadInt();
    int id = 0, count = 0;
    // Without a prize the answer ends after the flag. Reading id and count anyway would run past
    // the end, and CheckError would then discard a valid answer.
    if (flag != 0) {
        id = message->ReadInt();
        count = message->ReadInt();
    }
    if (message->CheckError()) {
        engine::log("RechargeLotteryNetModule: the smash answer is cut short; nothing is applied");
        return;
    }
    GoldenEggView* screen = openScreen();
    if (flag != 0) {
        applyPrize(id, count);
        if (screen) {
            // Cleared first, so the map holds just this prize. With no screen open it keeps the
            // prize of an earlier smash.
            m_prizes.clear();
            m_prizes[id] = count;
            screen->brokenEggSuc(m_prizes);
        }
    } else {
        alert("真遗憾,什么东西都没有砸到.");
    }
    // The hammer is spent whether or not a prize came out, so this stands outside the flag test.
    // Raising kGoldUsed by 1 lowers the gold hammers left by one and moves the jade progress on by
    // one.
    if (m_data) {
        if (kind == EggType_Gold)
            m_data->SetPlayerProperty(OperateType_Add, RechargeLotteryDataModule::kGoldUsed, 1);
        else if (kind == EggType_Jade)
            m_data->SetPlayerProperty(OperateType_Add, RechargeLotteryDataModule::kJadeUsed, 1);
    }
    // Looked up again because the first pointer was taken before brokenEggSuc and the alert ran.
    // It must follow the property change, or the counts shown would be those from before the
    // smash.
    if (GoldenEggView* shown = openScreen()) shown->initData();
}
