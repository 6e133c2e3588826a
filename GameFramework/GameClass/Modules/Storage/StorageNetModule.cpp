#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"

#include <memory>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "GameFramework/GameClass/Modules/Storage/EquipmentDescription.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillExchange.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/DataTracking.h"

namespace {

StorageNetModule* g_module = nullptr;

constexpr int kTicket = 26005;
constexpr int kCanBuyEntryBytes = 4 + 1 + 1;
const char kTradeSound[] = "Sound_Android/buy.ogg";
const char kExchangeSound[] = "Sound_Android/use_buff.ogg";

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""), AlertTypeConfirm);
}

void busyOn() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void busyOff() {
    CustomIndicator::sharedInstance()->StopRunning();
}

// The open screen with the tag, null when none (or another kind of screen) is open.
template <class Screen> Screen* openScreen(int tag) {
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

CStorageModule* storageModule() {
    return ModuleManager::GetInstance()->GetStorageModule();
}

CStorageDataManage* storage() {
    return GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
}

TaskDataProvideModule* money() {
    return GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
}

// A success answer whose body ended early: logged, and the caller applies nothing.
bool cutShort(CommandMessage* message, const char* what) {
    if (!message->CheckError()) return false;
    engine::log("StorageNetModule: the %s answer is cut short; nothing is applied", what);
    return true;
}

// The configuration price of one goods in a pay type (0 silver, 6 gold, 1 vouchers), 0 for another type.
long long priceOf(int goodsId, int payType) {
    const int property = payType == 0 ? 5005 : payType == 6 ? 5006 : payType == 1 ? 5027 : 0;
    return property ? IntegerPart(LocalDataManage::GetIntance()->GetSingleValue(goodsId, property)) : 0;
}

} // namespace

StorageNetModule* StorageNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void StorageNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void StorageNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("StorageNetModule 指令类型 cmd =%0x action = %0x\n", message->Cmd(), message->Action());
    if (message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 6:
        STC_OperateGoodsBack(message);
        break;
    case 8:
        STC_SellEquipmentBack(message);
        break;
    case 15:
        STC_RechargePKTicket(message);
        break;
    case 17:
        STC_DiscardProGoodBack(message);
        break;
    case 25:
        STC_SetSellPasswBack(message);
        break;
    case 35:
        STC_ExpandStorageCountBack(message);
        break;
    case 37:
        STC_RequestCanBuyListBack(message);
        break;
    default:
        break;
    }
}

void StorageNetModule::CTS_OperateGoods(int goodsId, int count, int payType) {
    TaskDataProvideModule* purse = money();
    const long long held = purse ? IntegerPart(purse->GetMoney(payType)) : 0;
    const bool payable = payType == 0 || payType == 1 || payType == 6;
    if (!payable || held < priceOf(goodsId, payType) * count) {
        alert(payType == 0 ? "银币不足" : payType == 6 ? "金币不足,请充值!" : "点券不足");
        return;
    }
    int goodsClass = 5;
    if (!SplitGoodID(goodsId, goodsClass)) goodsClass = 5;
    busyOn();
    sendCommand(kCommand, 5, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(goodsId);
        body.WriteInt(count);
        body.WriteUByte(static_cast<unsigned char>(goodsClass));
        body.WriteUByte(static_cast<unsigned char>(payType));
    });
}

void StorageNetModule::STC_OperateGoodsBack(CommandMessage* message) {
    const int result = message->ReadByte();
    if (result == 1) {
        const int goodsId = message->ReadInt();
        const int count = message->ReadInt();
        const int silver = message->ReadInt();
        const int spent = message->ReadInt();
        const int goodsClass = message->ReadByte();
        const int payType = message->ReadByte();
        if (!cutShort(message, "purchase")) {
            CStorageModule* goods = storageModule();
            if (goodsClass == 4) {
                if (goods) goods->AddEquipment(goodsId, nullptr);
                if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer)) smith->BuyEquipSuc();
            } else {
                if (goods) goods->AddGoods(goodsId, count);
                if (UseItemLayer* popup = openScreen<UseItemLayer>(kTagUseItemLayer)) popup->ItemInfoUpdates();
                if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer))
                    smith->BuyIntensifyObjSuc(goodsId);
            }
            if (TaskDataProvideModule* purse = money()) {
                purse->UseMoney(0, silver);
                purse->UseMoney(payType, spent);
            }
            alert("购买成功!");
            playWAV(kTradeSound);
            if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->BuyGoodsSuc();
            if (UseItemLayer* popup = openScreen<UseItemLayer>(kTagUseItemLayer)) {
                popup->ItemInfoUpdates();
                popup->disappear();
            }
            if (payType == 6)
                DataTracking::GetSharedInstance()->onPurchase(
                    LocalDataManage::GetIntance()->GetGoodsName(goodsId).c_str(), spent);
            busyOff();
            return;
        }
    }
    engine::log("背包道具物品操作指令返回失\n");
    alert("购买失败");
    busyOff();
}

void StorageNetModule::CTS_SellEquipment(const CEquipInfo* equipment, int count) {
    if (!equipment) return;
    busyOn();
    sendCommand(kCommand, 7, OwnPlayerTargetID(), [&](CommandMessage& body) {
        WriteEquipmentDescription(body, *equipment);
        body.WriteShort(static_cast<short>(count));
    });
}

void StorageNetModule::STC_SellEquipmentBack(CommandMessage* message) {
    const int result = message->ReadByte();
    if (result == 1) {
        std::unique_ptr<CEquipInfo> sold(ReadEquipmentDescription(message));
        const int silver = message->ReadInt();
        const int count = message->ReadInt();
        if (sold && !cutShort(message, "sale")) {
            engine::log("STC_SellEquipmentBack  gameMoney = %d", silver);
            if (CStorageModule* pieces = storageModule()) pieces->RemoveEquipment(sold.get(), count);
            if (CStorageDataManage* held = storage()) held->refreshEquipCategory();
            if (TaskDataProvideModule* purse = money()) purse->HandlePrize(0, silver);
            if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer)) smith->SaleEquipSuc();
            if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->SaleEquipSuc();
            playWAV(kTradeSound);
            busyOff();
            return;
        }
        if (!sold) cutShort(message, "sale");
    }
    engine::log("卖掉装备指令返回失呗\n");
    alert("卖掉装备指令返回失败");
    busyOff();
}

void StorageNetModule::CTS_DiscardProGood(int goodsId, int count) {
    busyOn();
    sendCommand(kCommand, 16, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteShort(static_cast<short>(goodsId));
        body.WriteInt(count);
    });
}

void StorageNetModule::STC_DiscardProGoodBack(CommandMessage* message) {
    const int result = message->ReadByte();
    if (result == 1) {
        const int goodsId = message->ReadShort();
        const int count = message->ReadInt();
        if (!cutShort(message, "discard")) {
            playWAV(kTradeSound);
            if (CStorageModule* goods = storageModule()) goods->ComsumeGoods(goodsId, count);
            if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->UseGoodsSuc();
            busyOff();
            return;
        }
    }
    alert("丢弃物品失败");
    busyOff();
}

void StorageNetModule::CTS_RechargePKTicket(int propertyId, int count) {
    busyOn();
    sendCommand(kCommand, 14, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteShort(static_cast<short>(propertyId));
        body.WriteInt(count);
    });
}

void StorageNetModule::STC_RechargePKTicket(CommandMessage* message) {
    const int result = message->ReadByte();
    if (result == 1) {
        const int property = message->ReadShort();
        const int price = message->ReadInt();
        const int count = message->ReadInt();
        if (!cutShort(message, "ticket exchange")) {
            if (CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer())
                city->SetPlayerProperty(OperateType_Add, property, -static_cast<double>(price) * count);
            if (CStorageModule* goods = storageModule()) goods->AddGoods(kTicket, count);
            if (PlayerKillLayer* arena = openScreen<PlayerKillLayer>(kTagPlayerKillLayer)) arena->setTicketCount();
            if (PlayerKillExchange* exchange = openScreen<PlayerKillExchange>(kTagPlayerKillExchange))
                exchange->setResourceCanSwitch();
            alert("兑换成功");
            playWAV(kExchangeSound);
            busyOff();
            return;
        }
    }
    alert("兑换失败,资源不足");
    busyOff();
}

void StorageNetModule::CTS_SetSellPassw(const std::string& password) {
    busyOn();
    sendCommand(kCommand, 24, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteString(password.c_str()); });
}

void StorageNetModule::STC_SetSellPasswBack(CommandMessage* message) {
    busyOff();
    const int result = message->ReadByte();
    const std::string password = result == 1 ? message->ReadString() : std::string();
    if (result == 1 && message->CheckError()) {
        engine::log("StorageNetModule: the sell lock answer is cut short; nothing is stored");
    } else if (result == 1) {
        if (CStorageDataManage* held = storage()) held->setSellPassword(password);
        alert("安全锁设置成功!");
        return;
    }
    alert("修改密码失败");
}

void StorageNetModule::CTS_expandStorageCount(int slots) {
    busyOn();
    sendCommand(kCommand, 34, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteInt(slots); });
}

void StorageNetModule::STC_ExpandStorageCountBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int added = message->ReadInt();
        const int gold = message->ReadInt();
        if (!cutShort(message, "expansion")) {
            if (TaskDataProvideModule* purse = money()) purse->UseMoney(6, gold);
            if (CStorageDataManage* held = storage())
                held->setExStorageCount(IntegerPart(static_cast<double>(held->getExStorageCount()) + added));
            alert("背包扩容成功");
            if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->BuyGoodsSuc();
            busyOff();
            return;
        }
    }
    // A success cut short reads its reason past the end (-1).
    const int reason = message->ReadInt();
    alert(reason != 0 ? "已达到扩容上限" : "金币不足,请充值!");
    busyOff();
}

void StorageNetModule::CTS_SendUseRequest(int goodsId) {
    m_lastItemId = goodsId;
    sendCommand(kCommand, 9, OwnPlayerTargetID(),
                [&](CommandMessage& body) { body.WriteShort(static_cast<short>(goodsId)); });
}

void StorageNetModule::CTS_RequestCanBuyList() {
    busyOn();
    sendCommand(kCommand, 36, OwnPlayerTargetID());
}

void StorageNetModule::STC_RequestCanBuyListBack(CommandMessage* message) {
    busyOff();
    LocalDataManage* config = LocalDataManage::GetIntance();
    config->ClearProBuyList();
    if (message->ReadByte() != 1) return;
    const int count = message->ReadInt();
    const int fits = message->CheckError() ? 0 : message->BytesLeft() / kCanBuyEntryBytes;
    if (count > fits) engine::log("StorageNetModule: %d can-buy entries announced, %d fit the body", count, fits);
    for (int n = 0; n < count && n < fits; ++n) {
        const int goodsId = message->ReadInt();
        const int canBuy = message->ReadByte();
        const int second = message->ReadByte();
        if (message->CheckError()) break;
        ProBuyList entry;
        entry.goodsId = goodsId;
        entry.secondFlag = second;
        entry.firstFlag = canBuy;
        config->AddProBuyList(goodsId, entry);
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (!screens->GetUILayerByTag(kTagShopLayer)) screens->AddLayerToCurScene(ShopLayer::create(), 2, kTagShopLayer);
}
