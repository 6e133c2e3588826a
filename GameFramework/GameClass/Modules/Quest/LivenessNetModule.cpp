#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"

#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

LivenessNetModule* g_module = nullptr;

// The bytes of one task, of a gift before its awards, and of one award.
constexpr int kTaskBytes = 4 + 2 + 2 + 1 + 2;
constexpr int kGiftBytes = 4 + 2 + 1 + 2;
constexpr int kAwardBytes = 4 + 4;

// Whether another entry of `bytes` can be read.
bool roomFor(const CommandMessage* message, int bytes) {
    if (!message->CheckError() && message->BytesLeft() >= bytes) return true;
    engine::log("LivenessNetModule %d/%d list ends early", message->Cmd(), message->Action());
    return false;
}

} // namespace

LivenessNetModule* LivenessNetModule::GetsharedInstance() {
    if (!g_module) {
        sharedNetModule(g_module);
        g_module->m_data = GeneralDataManage::GetIntance()->GetLivenessDataPointer();
    }
    return g_module;
}

void LivenessNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void LivenessNetModule::CTS_RequestLivenesData() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kGroup, 1, OwnPlayerTargetID());
}

void LivenessNetModule::CTS_GetLivenessGift(int giftId) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kGroup, 3, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteInt(giftId); });
}

void LivenessNetModule::cmdHandle(CommandMessage* message) {
    // The hub recreates the model when it is re-initialised.
    m_data = GeneralDataManage::GetIntance()->GetLivenessDataPointer();
    if (!message || message->Cmd() != kGroup || !m_data) return;
    switch (message->Action()) {
    case 2:
        STC_RequestLivenesDataBack(message);
        break;
    case 4:
        STC_GetLivenessGiftBack(message);
        break;
    case 5:
        STC_TotalTaskIsComplete(message);
        break;
    default:
        break;
    }
}

void LivenessNetModule::STC_RequestLivenesDataBack(CommandMessage* message) {
    CustomIndicator::sharedInstance()->StopRunning();
    const int result = message->ReadByte();
    const int liveness = result == 1 ? message->ReadInt() : 0;
    const int tasks = result == 1 ? message->ReadShort() : 0;
    // An answer that ends before its task list changes nothing.
    if (message->CheckError()) {
        engine::log("LivenessNetModule: the liveness answer ends before its task list; nothing is applied");
        return;
    }
    m_data->ClearData();
    if (result != 1) {
        engine::log("获取活跃度数据失败");
        return;
    }
    m_data->SetCurLiveness(liveness);
    for (int i = 0; i < tasks && roomFor(message, kTaskBytes); ++i) {
        OneLivenessTaskData task;
        task.TaskID = message->ReadInt();
        task.CurTimes = message->ReadShort();
        task.Liveness = message->ReadShort();
        task.IsComplete = message->ReadByte() != 0;
        task.NeedTimes = message->ReadShort();
        m_data->AddLivenessTaskData(task.TaskID, task);
    }
    const int gifts = roomFor(message, 2) ? message->ReadShort() : 0;
    for (int i = 0; i < gifts && roomFor(message, kGiftBytes); ++i) {
        OneLivenessGiftData gift;
        gift.GiftID = message->ReadInt();
        gift.NeedLiveness = message->ReadShort();
        gift.IsGeted = message->ReadByte() != 0;
        const int awards = message->ReadShort();
        for (int k = 0; k < awards && roomFor(message, kAwardBytes); ++k) {
            LivenessAward award;
            award.goodid = message->ReadInt();
            award.count = message->ReadInt();
            gift.Awards.push_back(award);
        }
        m_data->AddLivenessGiftData(gift.GiftID, gift);
    }
    if (auto* view = dynamic_cast<ActivityView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagActivityView)))
        view->initData();
}

void LivenessNetModule::STC_GetLivenessGiftBack(CommandMessage* message) {
    CustomIndicator::sharedInstance()->StopRunning();
    if (message->ReadByte() != 1) {
        const int error = message->ReadByte();
        const char* text = error == 1   ? "礼包id不存在"
                           : error == 2 ? "该礼包已领取"
                           : error == 3 ? "活跃度不足"
                                        : nullptr;
        if (text)
            CustomAlertLayer::GetsharedInstance()->MessageTitleType(
                CCLocalizedString::SharedIntance()->GetCCLocalizedString(text, ""), 1);
        return;
    }
    const int giftId = message->ReadInt();
    if (message->CheckError()) {
        engine::log("LivenessNetModule claim answer cut short");
        return;
    }
    m_data->SetLivenessGiftIsGeted(giftId);
    std::vector<LivenessAward> awards;
    m_data->GetLivenessGiftAwardByGiftID(giftId, awards);
    TaskDataProvideModule* prizes = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    for (const LivenessAward& award : awards) {
        engine::log("STC_GetLivenessGiftBack,goodid=%d,count=%d", award.goodid, award.count);
        if (!prizes) continue;
        if (award.goodid == 0 || award.goodid == 1 || award.goodid == 6) {
            prizes->HandlePrize(award.goodid, award.count);
            continue;
        }
        int kind = 5;
        SplitGoodID(award.goodid, kind);
        if (kind == 5)
            prizes->HandlePrize(award.goodid, award.count);
        else if (kind == 4)
            prizes->HandlePrize(4, award.goodid);
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* view = dynamic_cast<ActivityView*>(screens->GetUILayerByTag(kTagActivityView));
    if (!view || screens->GetUILayerByTag(kTagOpenChestLayer)) return;
    view->initData();
    OpenChestLayer* chest = OpenChestLayer::create();
    if (!chest) return;
    chest->setOpenType(OC_Reward);
    chest->setLivenessGiftID(giftId);
    screens->AddLayerToCurScene(chest, 2, kTagOpenChestLayer);
}

void LivenessNetModule::STC_TotalTaskIsComplete(CommandMessage* message) {
    if (message->ReadByte() != 1) return;
    if (CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer())
        city->SetPlayerProperty(OperateType_Set, 5231, 1.0);
}
