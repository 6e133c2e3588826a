#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"

#include <string>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendEnergyView.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

FriendInteractionNetManage* g_module = nullptr;
constexpr unsigned short kCommand = 4102;
constexpr int kActionPoints = 5309;
constexpr int kActionCap = 5215;
// The smallest gift entry of a list answer: id, an empty text (length only), list number, amount.
constexpr int kSmallestGift = 4 + 2 + 4 + 2;

template <class WriteBody> void sendGiftCommand(unsigned short action, WriteBody writeBody) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    NetModuleBase::sendCommand(kCommand, action, OwnPlayerTargetID(), writeBody);
}

template <class Screen> Screen* shown(int tag) {
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

const char* text(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "行动力判断");
}

const char kModule[] = "FriendInteractionNetManage";

struct Gift {
    int id = 0;
    std::string giftTime;
    int listNumber = 0;
    int amount = 0;
};

// Logs an answer cut short, which applies nothing.
void cutShort(CommandMessage* message) {
    engine::log("%s: answer %d/%d is cut short; nothing is applied", kModule, message->Cmd(), message->Action());
}

// The ids of a sent-gift list, read whole: int n, n × int id. False, logged, when the body ends before them.
bool readIds(CommandMessage* message, std::vector<int>& ids) {
    if (NetModuleBase::readWholeList(message, message->ReadInt(), 4, kModule,
                                     [&] { ids.push_back(message->ReadInt()); }))
        return true;
    cutShort(message);
    return false;
}

// The gifts of a gift list, read whole: int n, n × {int id, string time, int list number, short amount}. False,
// logged, when the body ends before them.
bool readGifts(CommandMessage* message, std::vector<Gift>& gifts) {
    const bool whole = NetModuleBase::readWholeList(message, message->ReadInt(), kSmallestGift, kModule, [&] {
        Gift gift;
        gift.id = message->ReadInt();
        gift.giftTime = message->ReadString();
        gift.listNumber = message->ReadInt();
        gift.amount = message->ReadShort();
        gifts.push_back(gift);
    });
    if (whole) return true;
    cutShort(message);
    return false;
}

CLordDataManage* lord() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    return hub ? hub->GetLordDataManagePointer() : nullptr;
}

} // namespace

FriendInteractionNetManage* FriendInteractionNetManage::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void FriendInteractionNetManage::DestroyInstance() {
    destroyNetModule(g_module);
}

CFriendInteractionDataManage* FriendInteractionNetManage::store() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    return hub ? hub->GetFriendInteraction() : nullptr;
}

void FriendInteractionNetManage::CTS_RequestSendList() {
    sendGiftCommand(49, [](CommandMessage&) {});
}

void FriendInteractionNetManage::CTS_RequestReceiveList() {
    sendGiftCommand(51, [](CommandMessage&) {});
}

void FriendInteractionNetManage::CTS_SendFriend(int friendId) {
    sendGiftCommand(53, [&](CommandMessage& body) { body.WriteInt(friendId); });
}

void FriendInteractionNetManage::CTS_SendReceiveFriend(int senderId, const std::string& giftTime) {
    sendGiftCommand(55, [&](CommandMessage& body) {
        body.WriteInt(senderId);
        body.WriteString(giftTime.c_str());
    });
}

void FriendInteractionNetManage::CTS_SendReceiveAll() {
    sendGiftCommand(57, [](CommandMessage&) {});
}

void FriendInteractionNetManage::cmdHandle(CommandMessage* message) {
    if (!message || message->Cmd() != kCommand) return;
    const unsigned short action = message->Action();
    if (action != 50 && action != 52 && action != 54 && action != 56 && action != 58) return;
    CustomIndicator::sharedInstance()->StopRunning();
    // The hub is taken anew: a visit to another farm has a hub of its own.
    CFriendInteractionDataManage* gifts = store();
    if (!gifts) return;
    switch (action) {
    case 50:
        STC_SendListBack(message, gifts);
        break;
    case 52:
        STC_ReceiveListBack(message, gifts);
        break;
    case 54:
        STC_SendFriendBack(message, gifts);
        break;
    case 56:
        STC_ReceiveOneBack(message, gifts);
        break;
    default:
        STC_ReceiveAllBack(message, gifts);
        break;
    }
}

void FriendInteractionNetManage::STC_SendListBack(CommandMessage* message, CFriendInteractionDataManage* gifts) {
    // The list is read whole before it replaces the store: a cut one replaces nothing.
    std::vector<int> ids;
    if (!readIds(message, ids)) return;
    gifts->clearData();
    for (int id : ids)
        gifts->SendActionSuccess(id);
    if (FriendLayer* window = shown<FriendLayer>(kTagFriendLayer)) window->STC_laodSendFriendBack();
    if (CCFarm* farm = shown<CCFarm>(kTagCCFarm)) farm->STC_laodSendFriendBack();
}

void FriendInteractionNetManage::STC_ReceiveListBack(CommandMessage* message, CFriendInteractionDataManage* gifts) {
    const int left = message->ReadInt();
    const int max = message->ReadInt();
    // The answer is read whole before it replaces the list: a cut one replaces nothing, and the view shows the
    // list it had.
    std::vector<Gift> list;
    if (readGifts(message, list)) {
        gifts->ClearReceiveFriendList();
        gifts->SetNowReceiceLimit(left);
        gifts->SetMaxCount(max);
        for (const Gift& gift : list)
            gifts->AddReceiveFriend(gift.id, gift.giftTime, gift.listNumber, gift.amount);
    }
    if (FriendEnergyView* view = shown<FriendEnergyView>(kTagFriendEnergyView)) view->addScrollView();
}

void FriendInteractionNetManage::STC_SendFriendBack(CommandMessage* message, CFriendInteractionDataManage* gifts) {
    const int id = message->ReadInt();
    if (message->CheckError()) return;
    gifts->SendActionSuccess(id);
    if (FriendLayer* window = shown<FriendLayer>(kTagFriendLayer)) window->sendPlayerSuccess();
}

void FriendInteractionNetManage::STC_ReceiveOneBack(CommandMessage* message, CFriendInteractionDataManage* gifts) {
    const unsigned char result = message->ReadUByte();
    Gift gift;
    if (result == 1) {
        gift.id = message->ReadInt();
        gift.giftTime = message->ReadString();
        gift.amount = message->ReadShort();
    }
    FriendEnergyView* view = shown<FriendEnergyView>(kTagFriendEnergyView);
    if (result != 1 || message->CheckError()) {
        if (view) view->SetPopMessageView(text("领取失败!"));
        return;
    }
    gifts->ReceiveAction(gift.id, gift.giftTime);
    if (CLordDataManage* data = lord()) data->SetPlayerProperty(OperateType_Add, kActionPoints, gift.amount);
    if (view) {
        view->receiveSuccess();
        view->SetPopMessageView(text("领取成功!"));
    }
}

void FriendInteractionNetManage::STC_ReceiveAllBack(CommandMessage* message, CFriendInteractionDataManage* gifts) {
    // The gifts are read whole before any is taken: a cut answer takes none and adds no points.
    std::vector<Gift> list;
    if (!readGifts(message, list)) return;
    if (!list.empty())
        if (FriendEnergyView* view = shown<FriendEnergyView>(kTagFriendEnergyView))
            view->SetPopMessageView(text("领取成功!"));
    CLordDataManage* data = lord();
    for (const Gift& gift : list) {
        gifts->ReceiveAction(gift.id, gift.giftTime);
        if (!data) continue;
        // Each gift is added only while the running total stays within the cap.
        const long long points = IntegerPart(data->GetPlayerProperty(kActionPoints));
        const long long cap = IntegerPart(data->GetPlayerProperty(kActionCap));
        if (points + gift.amount <= cap) data->SetPlayerProperty(OperateType_Add, kActionPoints, gift.amount);
    }
    if (FriendEnergyView* view = shown<FriendEnergyView>(kTagFriendEnergyView)) view->addScrollView();
}
