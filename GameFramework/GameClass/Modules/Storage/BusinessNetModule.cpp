/*
 * Sends the start and the cancellation of a trade run and applies the answers. A start request
 * builds a BusinessInfo that waits in m_pending; a success answer adds the server's start time and
 * hands the run on to CBusinessModule, which takes ownership. One run at most waits here, so an
 * answer is applied to the latest request. Both answer handlers stop the busy indicator on every
 * path.
 */
#include "GameFramework/GameClass/Modules/Storage/BusinessNetModule.h"

#include <cstdint>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessModule.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

BusinessNetModule* g_module = nullptr;

// Logs the failure (with its line end) and shows the alert of the key.
void fail(const char* log, const char* key) {
    engine::log("%s", log);
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "BusinessNetModule提示"), AlertTypeConfirm);
}

} // namespace

BusinessNetModule* BusinessNetModule::GetsharedInstance() {
    if (!g_module) {
        // sharedNetModule fills g_module through the reference, which is why it can be used on the
        // next line.
        sharedNetModule(g_module);
        g_module->InitData();
    }
    return g_module;
}

void BusinessNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

BusinessNetModule::~BusinessNetModule() {
    delete m_pending;
}

// Deletes the waiting run and clears the pointer, so repeated calls are harmless and the
// destructor doesn't delete it twice. Pointers got from getPendingBusiness end here.
void BusinessNetModule::InitData() {
    delete m_pending;
    m_pending = nullptr;
}

void BusinessNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("BusinessNetModule 指令类型 cmd =%0x\n", message->Cmd());
    if (message->Cmd() != kCommand) return;
    if (message->Action() == 2)
        STC_StartBusinessBack(message);
    else if (message->Action() == 4)
        STC_CancelBusinessBack(message);
}

void BusinessNetModule::CTS_StartBusiness(const std::vector<int>* playerIds) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // A run that was never confirmed gives way to the new one.
    InitData();
    m_pending = new BusinessInfo();
    const CBusinessData* trade = GeneralDataManage::GetIntance()->GetPlayBusinessDataPointer();
    // Stands in for a null list, so the request then goes out with a count of 0 and a length of 0.
    const std::vector<int> none;
    const std::vector<int>& ids = playerIds ? *playerIds : none;
    m_pending->cityCount = static_cast<int>(ids.size());
    long long total = 0;
    // The body is written and the pending run filled in the same pass, so the stops and the length
    // kept here are those sent. The lambda holds locals by reference and must not outlive this
    // call.
    sendCommand(kCommand, 1, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteShort(static_cast<short>(ids.size()));
        for (int id : ids) {
            body.WriteInt(id);
            m_pending->stops.push_back(id);
            if (trade) total += trade->TwoCityCostTime(id);
        }
        // The sum is kept in 64 bits and capped here. Cities at distances 5 and 10 cost 900 and
        // 1800 seconds, so 2700 is stored and sent; without the trade data the length is 0.
        m_pending->duration = total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
        body.WriteInt(m_pending->duration);
    });
}

void BusinessNetModule::CTS_CancelBusiness() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 3, OwnPlayerTargetID());
}

void BusinessNetModule::STC_StartBusinessBack(CommandMessage* message) {
    // The result byte is read first in either case. A success with no run waiting takes the
    // failure branch, as there is nothing to start.
    if (message->ReadUByte() == 1 && m_pending) {
        std::string start = message->ReadString();
        // The run stays in m_pending on this path until the next start request or InitData deletes
        // it.
        if (message->CheckError()) {
            engine::log("BusinessNetModule: the start answer is cut short; nothing is applied");
            CustomIndicator::sharedInstance()->StopRunning();
            return;
        }
        if (start.size() > BusinessInfo::kTimeMax) start.resize(BusinessInfo::kTimeMax);
        m_pending->startTime = start;
        BusinessInfo* run = m_pending;
        // The pointer is given up before the hand-over: from here the run belongs to the receiver,
        // and a later InitData must not delete it again.
        m_pending = nullptr;
        // StartBusiness takes the run over even when it can't use it; without a module nobody else
        // would free it, hence the delete in the other branch.
        if (CBusinessModule* module = ModuleManager::GetInstance()->GetBusinessModule())
            module->StartBusiness(run);
        else
            delete run;
        if (TaskDataProvideModule* costs = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
            costs->UseLordActionCount(1);
        // The cast gives null when no layer has the tag or the layer is of another type; the run
        // has started all the same, and just the window's notice is left out.
        if (auto* market =
                dynamic_cast<MarketLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagMarketLayer)))
            market->runBusinessSuccess();
    } else {
        fail("开始跑商指令返回失败\n", "跑商失败,行动力不够!");
    }
    CustomIndicator::sharedInstance()->StopRunning();
}

void BusinessNetModule::STC_CancelBusinessBack(CommandMessage* message) {
    if (message->ReadUByte() == 1) {
        // The cancellation takes effect on the server's word, not when the request is sent, so a
        // run goes on counting down in between.
        if (CBusinessModule* module = ModuleManager::GetInstance()->GetBusinessModule()) module->CancelBusiness();
    } else {
        fail("取消跑商指令返回失败\n", "当前没有跑商!");
    }
    CustomIndicator::sharedInstance()->StopRunning();
}
