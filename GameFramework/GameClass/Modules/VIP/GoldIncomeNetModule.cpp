/*
 * Sends the three gold-mine requests (state, start, collect) and applies their answers to the
 * shared GoldIncomeDataModule. Each request starts the busy indicator, and each handled answer
 * stops it on every path. Successful answers end in a common block with the mine's state, which is
 * first read into a local MineBlock and only then passed to GetUpdateData, which stores it and
 * refreshes the display. Collecting also credits the gold to the player's money.
 */
#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"

#include <utility>
#include <vector>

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

// The offered periods, (days, rate), and amounts of a state answer, read whole; false, logged, when the body ends
// before them.
bool readOptions(CommandMessage* message, std::vector<std::pair<int, float>>& periods, std::vector<int>& amounts) {
    // One entry takes 8 bytes, an int and a float, and the count is checked against the body
    // before the loop trusts it. A negative result marks a refused count, while 0 is a valid empty
    // list.
    const int n = NetModuleBase::entriesWithin(message, message->ReadInt(), 8, "GoldIncomeNetModule");
    for (int i = 0; i < n; ++i) {
        // Read in its own statement because the evaluation order of function arguments is
        // unspecified; with both reads inside the call, the rate could be taken before the days.
        const int days = message->ReadInt();
        periods.emplace_back(days, message->ReadFloat());
    }
    // A refused period count is carried on as -1 without reading further, so the loop is skipped
    // and the function returns false.
    const int m = n < 0 ? -1 : NetModuleBase::entriesWithin(message, message->ReadInt(), 4, "GoldIncomeNetModule");
    for (int i = 0; i < m; ++i)
        amounts.push_back(message->ReadInt());
    return m >= 0;
}

// Logs an answer cut short and stops the indicator: nothing of it is applied.
void cutShort(CommandMessage* message) {
    engine::log("GoldIncomeNetModule: answer 4131/%d is cut short; nothing is applied", message->Action());
    CustomIndicator::sharedInstance()->StopRunning();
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
    // Fetched again for each message so that the handlers work on the hub's present data module,
    // not on a pointer kept from construction.
    m_data = GeneralDataManage::GetIntance()->GetGoldIncomeDataPointer();
    if (message->Cmd() != kCommand) return;
    // Answers carry the even number after their request: 1 is answered by 2, 3 by 4 and 5 by 6.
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
    // The server gets the days first and the amount second; the order of the writes is the message
    // format.
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [days, amount](CommandMessage& body) {
        body.WriteInt(days);
        body.WriteInt(amount);
    });
}

void GoldIncomeNetModule::CTS_GetGoldIncome() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 5, OwnPlayerTargetID());
}

// The state of the mine as read from an answer. The five values are, in order, the period in days,
// the gold invested, the gold collected so far, the days left and today's gold.
struct GoldIncomeNetModule::MineBlock {
    bool mining = false;
    int values[5] = {0, 0, 0, 0, 0};
    bool taken = false;
};

bool GoldIncomeNetModule::readMineBlock(CommandMessage* message, MineBlock& block) {
    block.mining = message->ReadUByte() == 1;
    // Without a running mine the block consists of the flag byte alone; reading on would run past
    // its end. The values then keep their zeros.
    if (block.mining) {
        for (int& value : block.values)
            value = message->ReadInt();
        block.taken = message->ReadUByte() == 1;
    }
    // One check after all the reads covers the whole block, and the callers use it only when this
    // is true.
    return !message->CheckError();
}

void GoldIncomeNetModule::GetUpdateData(const MineBlock& block) {
    if (m_data) {
        m_data->SetInMining(block.mining);
        // When no mine runs, only the flag is stored and the other fields keep what they held.
        // After a state answer they are 0, because ClearData ran just before.
        if (block.mining) {
            m_data->SetDayNo(block.values[0]);
            m_data->SetGoldIn(block.values[1]);
            m_data->SetAlreadyGetGold(block.values[2]);
            m_data->SetLeftDay(block.values[3]);
            m_data->SetTodayGold(block.values[4]);
            m_data->SetTodayIsGeted(block.taken);
        }
    }
    // The cast gives null when the view is not open, and the refresh is skipped. It comes after
    // the data has been stored so that the view shows the new values.
    if (auto* screen =
            dynamic_cast<GoldFieldView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagGoldFieldView)))
        screen->Refresh();
    ModuleManager::GetInstance()->ShowAnmationWithGold();
    CustomIndicator::sharedInstance()->StopRunning();
}

// Each answer is read whole before any of it is applied: a cut one (an empty one included) changes nothing.
void GoldIncomeNetModule::STC_RequestGoldIncomeBack(CommandMessage* message) {
    const int result = message->ReadUByte();
    std::vector<std::pair<int, float>> periods;
    std::vector<int> amounts;
    MineBlock block;
    // The error check after the first byte catches an empty body. The options and the block are
    // read only for result 1, in the order in which they lie in the message.
    if (message->CheckError() ||
        (result == 1 && !(readOptions(message, periods, amounts) && readMineBlock(message, block)))) {
        cutShort(message);
        return;
    }
    // Clearing waits until the answer has proved complete, so a cut one leaves the old state. It
    // is also needed on success: amounts are appended, and a second answer would otherwise list
    // them twice. A result other than 1 leaves the module empty, with no mine running.
    if (m_data) m_data->ClearData();
    if (result != 1) {
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    for (const auto& [days, rate] : periods) {
        engine::log("STC_RequestGoldIncomeBack,day=%d,rate=%f", days, static_cast<double>(rate));
        if (m_data) m_data->AddIncomeType(days, rate);
    }
    for (int amount : amounts) {
        engine::log("STC_RequestGoldIncomeBack,goldin=%d", amount);
        if (m_data) m_data->AddGoldInToVec(amount);
    }
    GetUpdateData(block);
}

void GoldIncomeNetModule::STC_StartGoldIncomeBack(CommandMessage* message) {
    if (message->ReadUByte() == 1) {
        MineBlock block;
        if (readMineBlock(message, block))
            GetUpdateData(block);
        else
            cutShort(message);
        return;
    }
    CustomIndicator::sharedInstance()->StopRunning();
    // After a refusal the next byte gives the reason; a code outside this list ends the wait
    // without an alert.
    alertOf(message->ReadUByte(), {{1, "正在采矿中"}, {2, "采矿工期不存在"}, {3, "投资金额不存在"}, {4, "金币不足"}});
}

void GoldIncomeNetModule::STC_GetGoldIncomeBack(CommandMessage* message) {
    if (message->ReadUByte() != 1) {
        CustomIndicator::sharedInstance()->StopRunning();
        alertOf(message->ReadUByte(), {{5, "采矿工期已结束"}, {6, "今天已经领取过了"}});
        return;
    }
    // The collected gold stands before the mine block and is only held here; it is credited once
    // the block has been read whole, so a cut answer pays nothing.
    const int gold = message->ReadInt();
    MineBlock block;
    if (!readMineBlock(message, block)) {
        cutShort(message);
        return;
    }
    GetUpdateData(block);
    // The mine's state and the player's money are separate stores, so the amount has to be added
    // here as well. An answer with 150 adds 150 gold and shows the same 150 in the alert.
    if (TaskDataProvideModule* stores = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
        stores->HandlePrize(kGold, gold);
    alert(CheckedFormat(localized("恭喜你成功领取 %d 金币"), {gold}));
}
