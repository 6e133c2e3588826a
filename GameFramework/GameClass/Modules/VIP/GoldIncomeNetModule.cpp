#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldFieldView.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

GoldIncomeNetModule* g_module = nullptr;
constexpr unsigned short kCommand = 4131;
constexpr int kGold = 6;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

void alert(const std::string& text) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), AlertTypeConfirm);
}

// The alert of an error code among the listed ones; other codes show nothing.
void alertOf(int code, std::initializer_list<std::pair<int, const char*>> texts) {
    for (const auto& entry : texts)
        if (entry.first == code) alert(localized(entry.second));
}

// Whether `count` entries of `size` bytes each can still be read.
bool fits(const CommandMessage& message, int count, int size) {
    return count >= 0 && count <= message.BytesLeft() / size;
}

} // namespace

GoldIncomeNetModule* GoldIncomeNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void GoldIncomeNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

GoldIncomeNetModule::GoldIncomeNetModule() : m_data(GeneralDataManage::GetIntance()->GetGoldIncomeDataPointer()) {}

void GoldIncomeNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    m_data = GeneralDataManage::GetIntance()->GetGoldIncomeDataPointer();
    if (message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 2:
        STC_RequestGoldIncomeBack(message);
        break;
    case 4:
        STC_StartGoldIncomeBack(message);
        break;
    case 6:
        STC_GetGoldIncomeBack(message);
        break;
    default:
        break;
    }
}

void GoldIncomeNetModule::CTS_RequestGoldIncome() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 1, OwnPlayerTargetID());
}

void GoldIncomeNetModule::CTS_StartGoldIncome(int days, int amount) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [days, amount](CommandMessage& body) {
        body.WriteInt(days);
        body.WriteInt(amount);
    });
}

void GoldIncomeNetModule::CTS_GetGoldIncome() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 5, OwnPlayerTargetID());
}

void GoldIncomeNetModule::GetUpdateData(CommandMessage* message) {
    const int flag = message->ReadUByte();
    int values[5] = {0, 0, 0, 0, 0};
    bool taken = false;
    if (flag == 1) {
        for (int& value : values)
            value = message->ReadInt();
        taken = message->ReadUByte() == 1;
    }
    if (message->CheckError()) {
        engine::log("GoldIncomeNetModule: the mine block is cut short; it is not applied");
    } else if (m_data) {
        m_data->SetInMining(flag == 1);
        if (flag == 1) {
            m_data->SetDayNo(values[0]);
            m_data->SetGoldIn(values[1]);
            m_data->SetAlreadyGetGold(values[2]);
            m_data->SetLeftDay(values[3]);
            m_data->SetTodayGold(values[4]);
            m_data->SetTodayIsGeted(taken);
        }
    }
    if (auto* screen =
            dynamic_cast<GoldFieldView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagGoldFieldView)))
        screen->Refresh();
    ModuleManager::GetInstance()->ShowAnmationWithGold();
    CustomIndicator::sharedInstance()->StopRunning();
}

void GoldIncomeNetModule::STC_RequestGoldIncomeBack(CommandMessage* message) {
    const int result = message->ReadUByte();
    // An answer cut before its first count (an empty one included) is no refusal: the mine's state stays.
    const int periods = result == 1 ? message->ReadInt() : 0;
    if (message->CheckError()) {
        engine::log("GoldIncomeNetModule: the state answer ends before its periods; the state stays");
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    if (m_data) m_data->ClearData();
    if (result != 1) {
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    if (!fits(*message, periods, 8)) {
        engine::log("GoldIncomeNetModule: %d mining periods do not fit the state answer; reading stops", periods);
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    for (int i = 0; i < periods; ++i) {
        const int days = message->ReadInt();
        const float rate = message->ReadFloat();
        engine::log("STC_RequestGoldIncomeBack,day=%d,rate=%f", days, static_cast<double>(rate));
        if (m_data) m_data->AddIncomeType(days, rate);
    }
    const int amounts = message->ReadInt();
    if (message->CheckError() || !fits(*message, amounts, 4)) {
        engine::log("GoldIncomeNetModule: %d amounts do not fit the state answer; reading stops", amounts);
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    for (int i = 0; i < amounts; ++i) {
        const int amount = message->ReadInt();
        engine::log("STC_RequestGoldIncomeBack,goldin=%d", amount);
        if (m_data) m_data->AddGoldInToVec(amount);
    }
    GetUpdateData(message);
}

void GoldIncomeNetModule::STC_StartGoldIncomeBack(CommandMessage* message) {
    if (message->ReadUByte() == 1) {
        GetUpdateData(message);
        return;
    }
    CustomIndicator::sharedInstance()->StopRunning();
    alertOf(message->ReadUByte(), {{1, "正在采矿中"}, {2, "采矿工期不存在"}, {3, "投资金额不存在"}, {4, "金币不足"}});
}

void GoldIncomeNetModule::STC_GetGoldIncomeBack(CommandMessage* message) {
    if (message->ReadUByte() != 1) {
        CustomIndicator::sharedInstance()->StopRunning();
        alertOf(message->ReadUByte(), {{5, "采矿工期已结束"}, {6, "今天已经领取过了"}});
        return;
    }
    const int gold = message->ReadInt();
    if (message->CheckError()) {
        engine::log("GoldIncomeNetModule: the collect answer is cut short; nothing is applied");
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    GetUpdateData(message);
    if (TaskDataProvideModule* stores = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
        stores->HandlePrize(kGold, gold);
    alert(CheckedFormat(localized("恭喜你成功领取 %d 金币"), {gold}));
}
