/*
 * Sends the two group-buy requests and applies their answers to the model that GeneralDataManage
 * holds. cmdHandle routes action 4 to the offer list and action 6 to the purchase result. Both
 * handlers read the body, check the message's error flag, change the model and then tell the open
 * window. They stop the busy indicator on their last line, so a new early return in one of them
 * has to stop it as well.
 */
#include "GameFramework/GameClass/Modules/Storage/GroupBuyNetModule.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

GroupBuyNetModule* g_module = nullptr;

GroupBuyLayer* offersWindow() {
    // Null when no screen has the tag or the one that has it is of another type, so callers test
    // the result.
    return dynamic_cast<GroupBuyLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagGroupBuyLayer));
}

// One offer with its own count, in wire order; the seconds left from the device clock, never below 0.
std::unique_ptr<GroupInfo> readOffer(CommandMessage* message, int& ownCount) {
    auto offer = std::make_unique<GroupInfo>();
    offer->offerId = message->ReadShort();
    offer->goodsId = message->ReadInt();
    offer->kind = message->ReadUByte();
    offer->spareByte = message->ReadUByte();
    offer->price = message->ReadInt();
    offer->listPrice = message->ReadInt();
    offer->target = message->ReadInt();
    offer->limit = message->ReadInt();
    offer->spareText = message->ReadString();
    offer->endTime = message->ReadString();
    // The own count sits between the end time and the total on the wire but has no place in
    // GroupInfo, so it leaves through the reference.
    ownCount = message->ReadInt();
    offer->count = message->ReadInt();
    offer->spareNumber = message->ReadInt();
    CCDate end(0);
    end.str_to_datetime(offer->endTime.c_str());
    // Widened before subtracting, so that an end time in the past gives a negative number instead
    // of wrapping.
    const long long left = static_cast<long long>(end.time()) - static_cast<long long>(CCDate().time());
    // An offer that ended 5 seconds ago gives 0, one with 90 seconds to go gives 90, and a far end
    // date stops at INT32_MAX.
    offer->secondsLeft = left <= 0 ? 0 : (left > INT32_MAX ? INT32_MAX : static_cast<int>(left));
    return offer;
}

const char* joinFailure(int code) {
    // The text returned is also the key of the localized message. Null means the code has no
    // message, and the caller then just prints a line.
    switch (code) {
    case 3:
        return "个数达到限制";
    case 4:
        return "时间已到";
    case 2:
        return "团购（人数未达最小要求）打折，人数已满";
    default:
        return nullptr;
    }
}

} // namespace

GroupBuyNetModule* GroupBuyNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void GroupBuyNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

CCGroupBuyManage* GroupBuyNetModule::model() {
    return GeneralDataManage::GetIntance()->GetGroupBuyManage();
}

void GroupBuyNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("GroupBuyNetModule 指令类型 cmd =%0x\n", message->Cmd());
    if (message->Cmd() != kCommand) return;
    if (message->Action() == 4)
        STC_ReqTodayGroupBuyMes_Back(message);
    else if (message->Action() == 6)
        STC_ReqGroupBuy_Back(message);
}

void GroupBuyNetModule::CTS_ReqTodayGroupBuyMes() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 3, OwnPlayerTargetID());
}

void GroupBuyNetModule::CTS_ReqGroupBuy(int offerId) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    sendCommand(kCommand, 5, OwnPlayerTargetID(),
                [offerId](CommandMessage& body) { body.WriteShort(static_cast<short>(offerId)); });
}

void GroupBuyNetModule::STC_ReqTodayGroupBuyMes_Back(CommandMessage* message) {
    if (message->ReadUByte() == 1) {
        struct Read {
            std::unique_ptr<GroupInfo> offer;
            int ownCount;
        };
        std::vector<Read> offers;
        const int n = message->ReadUByte();
        // With 200 offers announced and three present, the loop stops after the incomplete fourth,
        // and the check below then drops the whole list.
        for (int i = 0; i < n && !message->CheckError(); ++i) {
            int own = 0;
            std::unique_ptr<GroupInfo> offer = readOffer(message, own);
            offers.push_back({std::move(offer), own});
        }
        CCGroupBuyManage* groupBuy = model();
        if (message->CheckError()) {
            engine::log("GroupBuyNetModule: the offer list is cut short; the offers are kept");
        } else if (groupBuy) {
            // Cleared once the complete list is at hand, so a cut answer keeps the previous
            // offers.
            groupBuy->ClearData();
            for (Read& read : offers) {
                const int kind = read.offer->kind;
                // An offer skipped here was not released, so its unique_ptr still frees it.
                if (kind != 0 && kind != 1) continue;
                if (read.ownCount != 0) {
                    auto* record = new PlayerGroupInfo();
                    record->count = read.ownCount;
                    record->kind = kind;
                    if (kind == 0)
                        groupBuy->setPlayerGroupBuyInfo(record);
                    else
                        groupBuy->setPlayerDiscountInfo(record);
                }
                // release() hands the offer to the model as a raw pointer. kind was copied
                // earlier, so nothing reads through the emptied read.offer.
                if (kind == 0)
                    groupBuy->setGroupBuyInfo(read.offer.release());
                else
                    groupBuy->setDiscountInfo(read.offer.release());
            }
        }
    }
    // Runs for a refused or cut list too; the window then shows the offers as they stood.
    if (GroupBuyLayer* window = offersWindow()) window->showGroupBuy();
    CustomIndicator::sharedInstance()->StopRunning();
}

void GroupBuyNetModule::STC_ReqGroupBuy_Back(CommandMessage* message) {
    const int result = message->ReadUByte();
    if (result == 1) {
        const int kind = message->ReadUByte();
        const int moneyType = message->ReadUByte();
        const int amount = message->ReadInt();
        // Kind 1 alone carries these two fields. Reading them for another kind would run past the
        // end, raise the error flag and drop a valid purchase as cut short.
        const int goodsId = kind == 1 ? message->ReadShort() : 0;
        const int second = kind == 1 ? message->ReadShort() : 0;
        CCGroupBuyManage* groupBuy = model();
        if (message->CheckError()) {
            engine::log("GroupBuyNetModule: the purchase answer is cut short; nothing is applied");
        } else if (kind == 1) {
            if (groupBuy) groupBuy->groupBuyDiscountSuccess(goodsId, second, moneyType, amount);
            if (GroupBuyLayer* window = offersWindow()) window->discountBuySuccess();
        } else {
            if (groupBuy) groupBuy->groupBuySuccess(moneyType, amount);
            if (GroupBuyLayer* window = offersWindow()) window->groupBuySuccess();
        }
    } else if (result == 0) {
        const int code = message->ReadUByte();
        if (const char* key = joinFailure(code)) {
            CustomAlertLayer::GetsharedInstance()->MessageTitleType(
                CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "GroupBuyNetModule提示"),
                AlertTypeConfirm);
        } else {
            std::printf("未知错误\n");
        }
    }
    CustomIndicator::sharedInstance()->StopRunning();
}
