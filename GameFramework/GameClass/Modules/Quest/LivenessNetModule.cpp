/*
 * Sends the snapshot and claim requests of the daily liveness and applies the server's answers to
 * the model and the open screens. Both requests start the busy indicator, and the handlers of
 * their answers stop it before reading a byte. A snapshot is parsed into a local structure and
 * copied to the model only when it is whole. A claim answer brings just the gift id; the awards
 * are looked up in the model, so an earlier snapshot must hold the gift for its prizes to be
 * granted.
 */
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
// The last two bytes are the award count, so a gift without awards still takes 9 bytes.
constexpr int kGiftBytes = 4 + 2 + 1 + 2;
constexpr int kAwardBytes = 4 + 4;

const char kModule[] = "LivenessNetModule";

// The part of a snapshot after its result byte, read whole before any of it is applied.
struct Snapshot {
    int liveness = 0;
    std::vector<OneLivenessTaskData> tasks;
    std::vector<OneLivenessGiftData> gifts;
};

// False when the body ends before the snapshot does: a count past the bytes left, a negative one, or a field missing.
bool readSnapshot(CommandMessage* message, Snapshot& out) {
    // Reads are not tested one by one here; the CheckError at the end covers them all.
    out.liveness = message->ReadInt();
    // The count is checked against the bytes left before the loop starts: 3 tasks need at least 33
    // bytes. A rejected count comes back negative.
    const int tasks = NetModuleBase::entriesWithin(message, message->ReadShort(), kTaskBytes, kModule);
    for (int i = 0; i < tasks; ++i) {
        OneLivenessTaskData task;
        task.TaskID = message->ReadInt();
        task.CurTimes = message->ReadShort();
        // The points come before NeedTimes on the wire, unlike the order of the struct's fields,
        // so these reads must not be rearranged to match the struct.
        task.Liveness = message->ReadShort();
        task.IsComplete = message->ReadByte() != 0;
        task.NeedTimes = message->ReadShort();
        out.tasks.push_back(task);
    }
    // A negative count has run the loop zero times, so testing it after the loop is early enough.
    if (tasks < 0) return false;
    const int gifts = NetModuleBase::entriesWithin(message, message->ReadShort(), kGiftBytes, kModule);
    for (int i = 0; i < gifts; ++i) {
        OneLivenessGiftData gift;
        gift.GiftID = message->ReadInt();
        gift.NeedLiveness = message->ReadShort();
        gift.IsGeted = message->ReadByte() != 0;
        // Awards are nested inside their gift, so their count is checked against what is left at
        // this point of the body.
        const int awards = NetModuleBase::entriesWithin(message, message->ReadShort(), kAwardBytes, kModule);
        if (awards < 0) return false;
        for (int k = 0; k < awards; ++k) {
            LivenessAward award;
            award.goodid = message->ReadInt();
            award.count = message->ReadInt();
            gift.Awards.push_back(award);
        }
        out.gifts.push_back(gift);
    }
    // The gift count check only covers the minimum size. With 18 bytes left 2 gifts pass, but a
    // first gift with one award uses 17 of them and the second runs out, which CheckError has to
    // catch. Zero gifts is a valid snapshot.
    return gifts >= 0 && !message->CheckError();
}

} // namespace

LivenessNetModule* LivenessNetModule::GetsharedInstance() {
    if (!g_module) {
        // This call has to set g_module, since the next line writes through it. The model pointer
        // taken here is only the first one; cmdHandle replaces it with each command.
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
    // The model pointer is tested here once, which is why the handlers below use it without a
    // check of their own.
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
    // Stopping comes first so that a refused or cut answer also ends the indicator started by the
    // request.
    CustomIndicator::sharedInstance()->StopRunning();
    const int result = message->ReadByte();
    // The snapshot is read whole before the model is emptied: a cut one (an empty body included) changes nothing.
    Snapshot snapshot;
    // The body after the result byte is parsed only for result 1. Any other result that was read
    // properly goes on to the clearing below.
    if (message->CheckError() || (result == 1 && !readSnapshot(message, snapshot))) {
        engine::log("LivenessNetModule: answer 4129/2 is cut short; nothing is applied");
        return;
    }
    // Emptying must come before the adds, because they keep the first record of an id: a task
    // stored at 1 of 3 would stay there when the new snapshot says 2 of 3. A refusal also leaves
    // the model empty, and the view is not rebuilt then.
    m_data->ClearData();
    if (result != 1) {
        engine::log("获取活跃度数据失败");
        return;
    }
    m_data->SetCurLiveness(snapshot.liveness);
    for (const OneLivenessTaskData& task : snapshot.tasks)
        m_data->AddLivenessTaskData(task.TaskID, task);
    for (const OneLivenessGiftData& gift : snapshot.gifts)
        m_data->AddLivenessGiftData(gift.GiftID, gift);
    // The view is rebuilt only when it is open, and only after the model is filled, so that it
    // starts from the new data.
    if (auto* view = dynamic_cast<ActivityView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagActivityView)))
        view->initData();
}

void LivenessNetModule::STC_GetLivenessGiftBack(CommandMessage* message) {
    CustomIndicator::sharedInstance()->StopRunning();
    if (message->ReadByte() != 1) {
        const int error = message->ReadByte();
        // A code outside 1 to 3 leaves the text null and shows no alert.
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
    // The mark is set before the view is rebuilt further down. For an id the model does not hold,
    // nothing is marked and the award list stays empty, so the loop grants nothing.
    m_data->SetLivenessGiftIsGeted(giftId);
    std::vector<LivenessAward> awards;
    m_data->GetLivenessGiftAwardByGiftID(giftId, awards);
    TaskDataProvideModule* prizes = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    for (const LivenessAward& award : awards) {
        engine::log("STC_GetLivenessGiftBack,goodid=%d,count=%d", award.goodid, award.count);
        // The check sits inside the loop so that every award is logged even when there is no
        // module to grant it.
        if (!prizes) continue;
        // The money kinds are passed as they are and never reach SplitGoodID.
        if (award.goodid == 0 || award.goodid == 1 || award.goodid == 6) {
            prizes->HandlePrize(award.goodid, award.count);
            continue;
        }
        // The kind decides the arguments: 5 passes the goods id and its count, while 4 passes the
        // kind itself and the goods id in place of the count. Any other kind grants nothing.
        int kind = 5;
        SplitGoodID(award.goodid, kind);
        if (kind == 5)
            prizes->HandlePrize(award.goodid, award.count);
        else if (kind == 4)
            prizes->HandlePrize(4, award.goodid);
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* view = dynamic_cast<ActivityView*>(screens->GetUILayerByTag(kTagActivityView));
    // The prizes are already granted by now, so leaving here skips only the display. An open chest
    // layer is neither replaced nor covered by a second one.
    if (!view || screens->GetUILayerByTag(kTagOpenChestLayer)) return;
    view->initData();
    OpenChestLayer* chest = OpenChestLayer::create();
    if (!chest) return;
    chest->setOpenType(OC_Reward);
    // The type and gift id are set before the layer is put on top, so it is already configured
    // when it is added.
    chest->setLivenessGiftID(giftId);
    screens->AddLayerOnTop(chest, 2, kTagOpenChestLayer);
}

// Only a flag of 1 acts, and this handler never takes the property back to 0. The value 1.0 is
// what GetTotalTaskIsComplete compares with 1 after IntegerPart.
void LivenessNetModule::STC_TotalTaskIsComplete(CommandMessage* message) {
    if (message->ReadByte() != 1) return;
    if (CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer())
        city->SetPlayerProperty(OperateType_Set, 5231, 1.0);
}
