/*
 * Carries the storage commands between the game and the server: trade, item use, chests, gems,
 * strengthening and decomposition. A CTS_ method writes a request, usually after starting the busy
 * indicator. cmdHandle routes the answer to an STC_ method, which as a rule reads the whole body,
 * checks it with cutShort, and then updates the local models, the open screens and the indicator.
 * Some answers lean on what a request left behind: m_lastItemId words the failure of an item use
 * and m_openChestId names the chest to spend, so these answers act on the latest request.
 */
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "Engine/Log.h"
#include "Engine/Selector.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataModule.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "GameFramework/GameClass/Modules/Storage/EquipmentDescription.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/ChangeUseNameLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillExchange.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "Platform/Android/DataTracking.h"

namespace {

StorageNetModule* g_module = nullptr;

constexpr int kTicket = 26005;
// An i32 goods id and two flag bytes make 6 bytes per entry. STC_RequestCanBuyListBack uses this
// to bound the announced count.
constexpr int kCanBuyEntryBytes = 4 + 1 + 1;
const char kTradeSound[] = "Sound_Android/buy.ogg";
const char kExchangeSound[] = "Sound_Android/use_buff.ogg";

void alert(const char* key) {
    // The text passed in is itself the localization key.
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
    // The flag goes up when a read runs past the end, so call this after the last field has been
    // read; an earlier call misses a cut in the fields that follow.
    if (!message->CheckError()) return false;
    engine::log("StorageNetModule: the %s answer is cut short; nothing is applied", what);
    return true;
}

// The configuration price of one goods in a pay type (0 silver, 6 gold, 1 vouchers), 0 for another type.
long long priceOf(int goodsId, int payType) {
    // Property 0 means the pay type has no price. CTS_OperateGoods refuses such a type separately,
    // so the resulting price of 0 is not mistaken for free goods.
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
    // An answer's action is its request's action plus one: a purchase goes out as 5 and comes back
    // as 6, a chest as 12 and 13. Action 11, sent by CTS_SpyBattleInfo, has no case here. A new
    // request needs both its sender and a case in this switch.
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
    case 10:
        STC_UsePropertyBack(message);
        break;
    case 33:
        STC_UsePropertyAbatchBack(message);
        break;
    case 13:
        STC_OpenChestBack(message);
        break;
    case 39:
        STC_OpenEquipCheckBack(message);
        break;
    case 41:
        STC_OpenPetCheckBack(message);
        break;
    case 2:
        STC_CombinationGemBack(message);
        break;
    case 4:
        STC_EquipWithGemBack(message);
        break;
    case 19:
        STC_EquipWithGemNewBack(message);
        break;
    case 21:
        STC_LevelEquipmentBack(message);
        break;
    case 23:
        STC_EquipmentSplitBack(message);
        break;
    default:
        break;
    }
}

void StorageNetModule::CTS_OperateGoods(int goodsId, int count, int payType) {
    TaskDataProvideModule* purse = money();
    // Without a purse the player counts as holding 0, so goods with a price are refused.
    const long long held = purse ? IntegerPart(purse->GetMoney(payType)) : 0;
    const bool payable = payType == 0 || payType == 1 || payType == 6;
    // priceOf returns a long long, so the product is formed in 64 bits: 50000 × 100000 =
    // 5,000,000,000 would not fit an int. A pay type other than 0, 1 and 6 is refused before the
    // price is looked at and gets the voucher text.
    if (!payable || held < priceOf(goodsId, payType) * count) {
        alert(payType == 0 ? "银币不足" : payType == 6 ? "金币不足,请充值!" : "点券不足");
        return;
    }
    int goodsClass = 5;
    // Class 5 is the fallback for an id that cannot be split. It is set again on failure, so that
    // a value written by a failed split is not sent.
    if (!SplitGoodID(goodsId, goodsClass)) goodsClass = 5;
    busyOn();
    // The writer captures its values by reference, as the other senders here do, so it has to run
    // before this method returns.
    sendCommand(kCommand, 5, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(goodsId);
        body.WriteInt(count);
        body.WriteUByte(static_cast<unsigned char>(goodsClass));
        body.WriteUByte(static_cast<unsigned char>(payType));
    });
}

void StorageNetModule::STC_OperateGoodsBack(CommandMessage* message) {
    const int result = message->ReadByte();
    // A refusal and a success cut short both drop out of this branch to the failure text at the
    // end; a complete success returns from inside it.
    if (result == 1) {
        const int goodsId = message->ReadInt();
        const int count = message->ReadInt();
        const int silver = message->ReadInt();
        const int spent = message->ReadInt();
        const int goodsClass = message->ReadByte();
        const int payType = message->ReadByte();
        if (!cutShort(message, "purchase")) {
            CStorageModule* goods = storageModule();
            // Class 4 is equipment and goes in through AddEquipment as a piece; other classes are
            // stacked goods and go in by count.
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
                // The answer carries two amounts: silver comes off type 0 and spent comes off the
                // pay type. With pay type 6, silver 0 and spent 30, the purse loses 30 gold and no
                // silver.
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
            // Purchases in gold (type 6) are the ones reported to the tracking service.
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
        // The piece is named by its full description instead of an index. The answer repeats that
        // description, and STC_SellEquipmentBack finds the stored piece by it. The count goes out
        // in 16 bits but comes back in 32.
        WriteEquipmentDescription(body, *equipment);
        body.WriteShort(static_cast<short>(count));
    });
}

void StorageNetModule::STC_SellEquipmentBack(CommandMessage* message) {
    const int result = message->ReadByte();
    if (result == 1) {
        // Owned here and freed when the handler ends. RemoveEquipment gets a borrowed pointer that
        // serves as a description to match, not as the stored piece itself.
        std::unique_ptr<CEquipInfo> sold(ReadEquipmentDescription(message));
        const int silver = message->ReadInt();
        const int count = message->ReadInt();
        if (sold && !cutShort(message, "sale")) {
            engine::log("STC_SellEquipmentBack  gameMoney = %d", silver);
            if (CStorageModule* pieces = storageModule()) pieces->RemoveEquipment(sold.get(), count);
            // The categories are refreshed after the removal and before the screens are told, so
            // the screens are called once the model is up to date.
            if (CStorageDataManage* held = storage()) held->refreshEquipCategory();
            if (TaskDataProvideModule* purse = money()) purse->HandlePrize(0, silver);
            if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer)) smith->SaleEquipSuc();
            if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->SaleEquipSuc();
            if (CCLord* lordScreen = openScreen<CCLord>(kTagCCLord)) lordScreen->StoredEquipmentRemoved();
            playWAV(kTradeSound);
            busyOff();
            return;
        }
        // Without a piece the condition above stopped before reaching cutShort, so it is called
        // here for its log line alone.
        if (!sold) cutShort(message, "sale");
    }
    engine::log("卖掉装备指令返回失呗\n");
    alert("卖掉装备指令返回失败");
    busyOff();
}

void StorageNetModule::CTS_DiscardProGood(int goodsId, int count) {
    busyOn();
    sendCommand(kCommand, 16, OwnPlayerTargetID(), [&](CommandMessage& body) {
        // The id travels in 16 bits here, against 32 in a purchase. Ids up to 32767 fit, and the
        // item ids named in this code, such as 26010, stay below that.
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
            // The stock falls by the id and count in the answer, not by what was asked for, so it
            // follows what the server carried out.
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
        // The value sent here is the id of the resource paid with, not of the ticket. The ticket's
        // own id is added on this side when the answer arrives.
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
            // A payment is an addition of a negative amount: price 200 and count 3 add -600. The
            // cast comes before the product, so that the multiplication happens in double and
            // cannot overflow an int.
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
    // Stopped before anything is read, so that no exit below has to do it.
    busyOff();
    const int result = message->ReadByte();
    // The string is read for a success alone. What gets stored is the password in the answer, so
    // the local copy changes once the server has confirmed it.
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
            // The sum is formed in double and then brought back to an integer, so adding to a
            // large count cannot overflow on the way.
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
    // Reason 0 means too little gold. Any other value shows the limit text, so a success that was
    // cut short ends up there too.
    alert(reason != 0 ? "已达到扩容上限" : "金币不足,请充值!");
    busyOff();
}

void StorageNetModule::CTS_SendUseRequest(int goodsId) {
    // Kept because a refusal does not name the item, and STC_UsePropertyBack chooses its text by
    // this id. The busy indicator is left to the caller: CTS_Property starts it for some items and
    // not for others.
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
    // The old list goes before the result is looked at, so a refusal leaves it empty and opens no
    // shop.
    config->ClearProBuyList();
    if (message->ReadByte() != 1) return;
    const int count = message->ReadInt();
    // Bounds the announced count by the bytes that are there: 20 bytes left hold 20 / 6 = 3
    // entries. If the count itself could not be read, the bound is 0 and the loop does not run.
    const int fits = message->CheckError() ? 0 : message->BytesLeft() / kCanBuyEntryBytes;
    if (count > fits) engine::log("StorageNetModule: %d can-buy entries announced, %d fit the body", count, fits);
    for (int n = 0; n < count && n < fits; ++n) {
        const int goodsId = message->ReadInt();
        const int canBuy = message->ReadByte();
        const int second = message->ReadByte();
        // Checked before the entry is built, so that a half-read one is not added.
        if (message->CheckError()) break;
        ProBuyList entry;
        entry.goodsId = goodsId;
        entry.secondFlag = second;
        entry.firstFlag = canBuy;
        config->AddProBuyList(goodsId, entry);
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A shop that is already open stays as it is, and no second one is put on top of it.
    if (!screens->GetUILayerByTag(kTagShopLayer)) screens->AddLayerOnTop(ShopLayer::create(), 2, kTagShopLayer);
}

// ---- item use ----

namespace {

constexpr int kShareItem = 24101;
constexpr int kRandomMove = 24102;
constexpr int kChosenMove = 24103;
constexpr int kRenameCard = 24125;
constexpr int kRuinAttacks = 24126;
constexpr int kSmithyRefresh = 24109;
constexpr int kEndProtection = 24119;
constexpr int kReplaceTextBytes = 199;
constexpr int kWarTextBytes = 199;
const char kGemSound[] = "Sound_Android/gem_compose.ogg";
const char kGemMoveSound[] = "Sound_Android/get_put_gem.ogg";

GeneralDataManage* own() {
    return GeneralDataManage::GetIntance();
}

PlayerInfo* ownProfile() {
    CGamePlayerInfoManage* profiles = own()->GetPlayerInfoDataPointer();
    // Null when the profile manager is missing, so callers test the result before use.
    return profiles ? profiles->GetPlayInfo(own()->GetPlayID()) : nullptr;
}

// The ids of an item's configuration list property (row key (id, 0, 0)).
std::vector<int> listOf(int goodsId, int property) {
    BuildKey key;
    key.id = goodsId;
    // The ids keep their configuration order. GiftPack_ needs that, since it takes the list as id
    // and count in turns.
    std::vector<int> ids;
    for (const std::string& item : LocalDataManage::GetIntance()->GetLimitProperty(&key, property))
        ids.push_back(StringToInteger(item));
    return ids;
}

// The property store an increase names: 1 the city, 2 the army, 3 the lord; null for another.
CSubDataProperty* storeOf(int store) {
    switch (store) {
    case 1:
        return own()->GetPlayerSceneDataPointer();
    case 2:
        return own()->GetMilitaryDataPointer();
    case 3:
        return own()->GetLordDataManagePointer();
    default:
        return nullptr;
    }
}

// Reads the timed-effect entry of a use answer; null when it ran past the end.
PropertyTimeStruct* readEffect(CommandMessage* message, int goodsId) {
    // The caller owns the result until a timer module takes it over. STC_UsePropertyBack is where
    // that happens.
    auto* effect = new PropertyTimeStruct();
    effect->effectId = goodsId;
    effect->store = message->ReadByte();
    const int count = message->ReadByte();
    // Stops at the first read past the end, so a count of 200 in a short body does not fill the
    // list with 200 made-up ids.
    for (int k = 0; k < count && !message->CheckError(); ++k)
        effect->propertyIds.push_back(message->ReadShort());
    effect->activeValue = message->ReadInt();
    effect->restoreValue = message->ReadInt();
    // Keeps at most 25 characters of the start time; a shorter or empty text passes unchanged.
    effect->startTime = message->ReadString().substr(0, 25);
    effect->remainTime = message->ReadInt();
    if (!message->CheckError()) return effect;
    delete effect;
    return nullptr;
}

} // namespace

void StorageNetModule::CTS_UseProperty(int goodsId, const engine::Node* opener) {
    // The opener is turned into a z-order at once and the number alone is kept. The replace
    // question may be answered after that window has closed, and a stored pointer would then
    // dangle.
    CTS_UsePropertyFrom(goodsId,
                        GeneralLayerManager::getInstance()->zOrderAbove(opener, std::numeric_limits<int>::min()));
}

void StorageNetModule::CTS_UsePropertyFrom(int goodsId, int openerZOrder) {
    m_lastItemId = goodsId;
    m_useWindowZOrder = openerZOrder;
    CPropertyTimerModule* timers = own()->GetProTimerPointer();
    int running = 0;
    // PropertyInUse puts the id of the item now in effect into running, and the question below
    // shows that item's name. Without a conflict, or without a timer module, the use goes ahead
    // unasked.
    if (!timers || !timers->PropertyInUse(goodsId, running)) {
        CTS_Property();
        return;
    }
    engine::Dictionary* describe = LocalDataManage::GetIntance()->GetProLocalDescribe(running);
    // An item without a description or a name leaves an empty name in the question instead of a
    // null pointer.
    engine::String* name = describe ? describe->get<engine::String>("Name") : nullptr;
    const std::string text = CheckedFormat(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("同种效果的%s正在使用中,确定替换吗?", ""),
        {FormatArg(name ? name->getCString() : "")}, kReplaceTextBytes);
    CustomAlertLayer* question = CustomAlertLayer::GetsharedInstance();
    question->MessageTitleType(text.c_str(), AlertTypeConfirmCancel);
    // The method ends with the question open. On OK control goes on in onReplaceConfirmed; Cancel
    // has no handler, so nothing is sent.
    question->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&StorageNetModule::onReplaceConfirmed),
                                          nullptr);
    const CStorageDataManage* held = storage();
    m_askedItemId = goodsId;
    // Records whether stock existed when the question was put. onReplaceConfirmed then stops only
    // for an item that ran out in the meantime; one that had no stock to begin with still goes
    // through.
    m_askedItemHeld = held && held->GetGoodCount(goodsId) > 0;
}

void StorageNetModule::onReplaceConfirmed(engine::Object* /*sender*/) {
    // Taken from the question's own field, because another use may have changed m_lastItemId while
    // the question was open.
    const int goodsId = m_askedItemId;
    const CStorageDataManage* held = storage();
    if (m_askedItemHeld && (!held || held->GetGoodCount(goodsId) <= 0)) {
        engine::log("StorageNetModule::onReplaceConfirmed: goods %d is gone, nothing sent", goodsId);
        return;
    }
    // CTS_Property takes its item from m_lastItemId, so the field is set back to the item asked
    // about before the call.
    m_lastItemId = goodsId;
    CTS_Property();
}

void StorageNetModule::CTS_Property() {
    const int goodsId = m_lastItemId;
    int itemClass = 0;
    int subKind = 0;
    // An id that cannot be split into class and sub-kind ends here without a request.
    if (!SplitPropertyID(goodsId, itemClass, subKind)) return;
    // Classes other than 4 go out as a plain use request. Class 4 is told apart by id below: an
    // item may call another module, open a screen or send the use request, and a class 4 id that
    // matches no branch does nothing.
    if (itemClass != 4) {
        busyOn();
        CTS_SendUseRequest(goodsId);
        return;
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (goodsId == kRandomMove) {
        WorldMapNetModule::GetSharedInstance()->CTS_ReqRandomSetPlayerPos();
    } else if (goodsId == kChosenMove) {
        // The relocation screen starts from the player's present cell, so the profile is checked
        // before a screen is created; otherwise one would open without a cell.
        const PlayerInfo* profile = ownProfile();
        if (!profile) {
            engine::log("StorageNetModule: no profile of the player to relocate from; nothing is opened");
            return;
        }
        // A relocation screen that is already open is reused and given the current cell again.
        auto* screen = openScreen<WorldRemoveLayer>(kTagWorldRemoveLayer);
        if (!screen) {
            screen = WorldRemoveLayer::create();
            // Placed at 7 or at the stored window z-order, whichever is higher: a stored 12 gives
            // 12, while the lowest int leaves 7. The rename screen below does the same with 99.
            screens->AddLayerToCurScene(screen, std::max(7, m_useWindowZOrder), kTagWorldRemoveLayer);
        }
        screen->setCurrentCell(profile->cellX, profile->cellY);
    } else if (goodsId == kRenameCard) {
        screens->AddLayerToCurScene(ChangeUseNameLayer::create(), std::max(99, m_useWindowZOrder),
                                    engine::Node::kInvalidTag);
    } else if (goodsId == kRuinAttacks) {
        RuinNetModule* ruins = RuinNetModule::GetSharedInstance();
        ruins->setisusinginbag(true);
        ruins->CTS_AddAttackTimes();
    } else if (goodsId == kShareItem || (goodsId >= 24104 && goodsId <= 24111)) {
        // Items 24101 and 24104 to 24111 go out without the busy indicator, unlike 24112 to 24115
        // and 24119 below. 24102 and 24103 were taken by the branches above.
        CTS_SendUseRequest(goodsId);
    } else if ((goodsId >= 24112 && goodsId <= 24115) || goodsId == kEndProtection) {
        busyOn();
        CTS_SendUseRequest(goodsId);
    }
}

void StorageNetModule::CTS_UsePropertyAbatch(int goodsId, int count) {
    m_lastItemId = goodsId;
    busyOn();
    sendCommand(kCommand, 32, OwnPlayerTargetID(), [&](CommandMessage& body) {
        // A batch sends the id in 32 bits, whereas a single use sends 16. Both answers bring it
        // back in 16.
        body.WriteInt(goodsId);
        body.WriteInt(count);
    });
}

void StorageNetModule::CTS_SpyBattleInfo(int goodsId, int targetPlayerId) {
    if (goodsId < 24105 || goodsId > 24108) {
        alert("使用道具失败");
        return;
    }
    CTS_UseProperty(goodsId);
    // This request is addressed to the other player, while the others in this module carry the own
    // player's id as target. The sender therefore has to travel in the body.
    sendCommand(kCommand, 11, static_cast<unsigned int>(targetPlayerId), [&](CommandMessage& body) {
        body.WriteInt(own()->GetPlayID());
        body.WriteShort(static_cast<short>(goodsId));
    });
}

void StorageNetModule::STC_UsePropertyBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int goodsId = message->ReadShort();
        const int kind = message->ReadByte();
        // Kinds 2 and 8 are followed by a timed effect; for other kinds the body ends at the kind
        // byte. The effect has to be read before cutShort is asked, or a cut inside it would pass
        // unnoticed.
        PropertyTimeStruct* effect = (kind == 2 || kind == 8) ? readEffect(message, goodsId) : nullptr;
        if (!cutShort(message, "use")) {
            CPropertyTimerModule* timers = own()->GetProTimerPointer();
            if (effect && timers) {
                int running = 0;
                // An effect of the same sort that is still running is taken out first, so that the
                // new one replaces it instead of running beside it.
                if (timers->PropertyInUse(goodsId, running)) timers->RemoveTimerStruct(running);
                // Items 22000 to 22003 also empty the player's three battle lists before the
                // effect is added.
                if (goodsId >= 22000 && goodsId <= 22003) {
                    if (CPlayMilitaryRelation* battles = own()->GetPlayMilitaryRelationPointer()) {
                        battles->ClearAllPassivityBattle();
                        battles->ClearBeginBattleList();
                        battles->ClearBattleList();
                    }
                }
                timers->AddTimerList(effect);
                // The timer list holds the struct from here on. Clearing the pointer keeps the
                // delete below from freeing it a second time.
                effect = nullptr;
                PlayerInfo* profile = ownProfile();
                const CCPlayerSceneData* city = own()->GetPlayerSceneDataPointer();
                // Read after the effect was added, so that a change it makes to city properties
                // 5025 and 5026 reaches the profile as well.
                if (kind == 8 && profile && city) {
                    profile->cityStyle = IntegerPart(city->GetPlayerProperty(5025));
                    profile->flagStyle = IntegerPart(city->GetPlayerProperty(5026));
                }
            }
            // Frees the effect when there was no timer module to take it. In the other cases the
            // pointer is null and the delete does nothing.
            delete effect;
            // Kinds 2 and 8 had their work done above and fall to the default. The rest of the
            // handler, such as spending the item, is common to all kinds.
            switch (kind) {
            case 0:
                AppendPro_(goodsId, 1);
                break;
            case 3:
                ResetPro_(goodsId);
                if (CCLord* lordScreen = openScreen<CCLord>(kTagCCLord)) lordScreen->STC_ClearPropertyBack();
                break;
            case 4:
                SpecialPurpose_(goodsId);
                break;
            case 5:
                GiftPack_(goodsId);
                break;
            case 20:
                if (CVIPManager* vip = own()->GetVIPDataManage()) vip->RefreshVIP();
                break;
            default:
                break;
            }
            if (goodsId != kShareItem) playWAV(kExchangeSound);
            if (CStorageModule* goods = storageModule()) goods->ComsumeGoods(goodsId, 1);
            if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->UseGoodsSuc();
            DataTracking::GetSharedInstance()->onUse(LocalDataManage::GetIntance()->GetGoodsName(goodsId).c_str());
            busyOff();
            return;
        }
        delete effect;
    }
    engine::log("使用道具返回失败\n");
    // A refusal does not say which item it concerns, so the text follows the id of the last
    // request.
    if (m_lastItemId == kRandomMove || m_lastItemId == kChosenMove) {
        alert("迁城失败,该位置已被占用");
    } else if (m_lastItemId >= 22001 && m_lastItemId <= 22003) {
        // For items 22001 to 22003 the refusal goes on with the seconds the war state still lasts,
        // which become the end of the message. For other items nothing more is read.
        const int seconds = message->ReadInt();
        const std::string text = CheckedFormat("%s%s",
                                               {FormatArg(CCLocalizedString::SharedIntance()->GetCCLocalizedString(
                                                    "您当前处于战争状态,不能免战.剩余时间", "")),
                                                FormatArg(ConvertSecondToTime(seconds).c_str())},
                                               kWarTextBytes);
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), AlertTypeConfirm);
    } else {
        alert("使用道具失败");
    }
    busyOff();
}

void StorageNetModule::STC_UsePropertyAbatchBack(CommandMessage* message) {
    busyOff();
    if (message->ReadByte() == 1) {
        const int goodsId = message->ReadShort();
        const int kind = message->ReadByte();
        const int count = message->ReadInt();
        if (cutShort(message, "batch use")) return;
        // Kind 0 is the kind whose gain can be multiplied: the count is passed on and AppendPro_
        // scales the amount by it.
        if (kind == 0) AppendPro_(goodsId, count);
        if (CStorageModule* goods = storageModule()) goods->ComsumeGoods(goodsId, count);
        if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->UseGoodsSuc();
        if (UseItemLayer* popup = openScreen<UseItemLayer>(kTagUseItemLayer)) popup->disappear();
        if (goodsId != kShareItem) playWAV(kExchangeSound);
        return;
    }
    // Reasons other than 1 and 2 show no message. The indicator is already off by then, so the
    // player can go on.
    const int reason = message->ReadByte();
    if (reason == 1)
        alert("该道具数量不足,使用失败");
    else if (reason == 2)
        alert("该道具不能批量使用");
}

void StorageNetModule::AppendPro_(int goodsId, int count) {
    LocalDataManage* config = LocalDataManage::GetIntance();
    // An item without a configuration row changes nothing.
    if (!config->GetAllSingleValue(goodsId)) return;
    const int storeId = IntegerPart(config->GetSingleValue(goodsId, 5021));
    // Property 5018 is the gain of one unit: 500 with a count of 3 gives 1500. The product is
    // formed in double, so a large batch does not overflow an int.
    const double amount = static_cast<double>(IntegerPart(config->GetSingleValue(goodsId, 5018))) * count;
    // Names the property that holds the cap, not the cap itself. 0 means no cap, and the gain is
    // then simply added.
    const int capProperty = IntegerPart(config->GetSingleValue(goodsId, 5019));
    CSubDataProperty* store = storeOf(storeId);
    if (!store) return;
    for (int property : listOf(goodsId, 5015)) {
        if (capProperty == 0) {
            store->SetPlayerProperty(OperateType_Add, property, amount);
            continue;
        }
        const double cap = IntegerPart(store->GetPlayerProperty(capProperty));
        const double value = store->GetPlayerProperty(property);
        // A city resource's second part (property + 30) counts against the cap too.
        const bool resource = storeId == 1 && property >= 5001 && property <= 5004;
        const double second = resource ? IntegerPart(store->GetPlayerProperty(property + 30)) : 0;
        // With cap 10000, value 9000, second part 500 and amount 1000 the total would be 10500, so
        // the value is set to 9500 and both parts together come to exactly 10000. With an amount
        // of 300 the total of 9800 stays below the cap and the value becomes 9300.
        if (amount + value + second >= cap)
            store->SetPlayerProperty(OperateType_Set, property, cap - second);
        else
            store->SetPlayerProperty(OperateType_Set, property, value + amount);
    }
}

void StorageNetModule::ResetPro_(int goodsId) {
    CLordDataModule* lord = ModuleManager::GetInstance()->GetLordModule();
    if (!lord) return;
    // The same list property that AppendPro_ raises names the lord's properties to be reset here.
    for (int property : listOf(goodsId, 5015))
        lord->ResetPropertyCount(property);
}

void StorageNetModule::SpecialPurpose_(int goodsId) {
    if (goodsId >= 24112 && goodsId <= 24115) {
        // The item ids run parallel to the camps: 24112 gives camp 1 and 24115 gives camp 4.
        const int camp = goodsId - 24111;
        if (CLordDataManage* lord = own()->GetLordDataManagePointer()) lord->CreateCamp(camp);
        // The camp is held both in the lord data and in the player's profile, so both are set;
        // otherwise they would disagree.
        if (PlayerInfo* profile = ownProfile()) profile->camp = camp;
        alert("天赋转换成功!");
        busyOff();
    } else if (goodsId == kSmithyRefresh) {
        if (CCPlayerSceneData* city = own()->GetPlayerSceneDataPointer()) city->SetSmithTime(own()->GetCurGameTime());
        if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer)) smith->STC_RefeshEquipBack();
    } else if (goodsId == kEndProtection) {
        CPropertyTimerModule* timers = own()->GetProTimerPointer();
        int running = 0;
        if (timers && timers->isUnableBattle(running)) {
            // Protection ends by running out of time: its remaining time becomes 0, while the
            // entry itself stays in the timer module.
            if (PropertyTimeStruct* protection = timers->GetTimerStruct(running)) protection->remainTime = 0;
        }
    }
}

// ---- chests and gift packs ----

void StorageNetModule::GiftPack_(int goodsId) {
    const std::vector<int> items = listOf(goodsId, 5015);
    std::map<int, int> content;
    TaskDataProvideModule* purse = money();
    // The list alternates id and count: 26005, 2, 26010, 5 gives two of the first and five of the
    // second. The bound i + 1 leaves out a last id that has no count and keeps an empty list from
    // being read.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        const int id = items[i];
        const int count = items[i + 1];
        // This map just feeds the screen. A repeated id keeps its first count there, while the
        // prize below is given for each pair.
        content.emplace(id, count);
        int goodsClass = 5;
        const bool equipment = SplitGoodID(id, goodsClass) && goodsClass == 4;
        if (!purse) continue;
        // Equipment is granted as prize type 4 with the piece's id as the second argument; other
        // goods pass their own id and the count.
        if (equipment)
            purse->HandlePrize(4, id);
        else
            purse->HandlePrize(id, count);
    }
    if (CStorageDataManage* held = storage()) held->refreshEquipCategory();
    if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->OpenGiftSuccess(content);
}

void StorageNetModule::CTS_OpenChest(int chestId) {
    busyOn();
    // The answer to this request carries no chest id, so it is remembered for STC_OpenChestBack.
    // The answers for equipment and pet chests repeat theirs, and those requests store nothing.
    m_openChestId = chestId;
    sendCommand(kCommand, 12, OwnPlayerTargetID(),
                [&](CommandMessage& body) { body.WriteShort(static_cast<short>(chestId)); });
}

void StorageNetModule::CTS_OpenEquipChest(int chestId) {
    busyOn();
    sendCommand(kCommand, 38, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteInt(chestId); });
}

void StorageNetModule::CTS_OpenPetChest(int chestId) {
    busyOn();
    sendCommand(kCommand, 40, OwnPlayerTargetID(), [&](CommandMessage& body) { body.WriteInt(chestId); });
}

namespace {

// One entry of a chest answer: a goods list (kind above 2, kind 4 equipment) of (id, count) pairs, or the amount of
// kind 0 silver, 1 vouchers or 2 lord experience.
struct ChestEntry {
    int kind = 0;
    std::vector<std::pair<int, int>> items;
    int amount = 0;
};

// Reads the entries of a chest answer; the caller checks the message for a cut before granting any of them.
std::vector<ChestEntry> readChestEntries(CommandMessage* message) {
    std::vector<ChestEntry> entries;
    const int count = message->ReadByte();
    // Ends at the first read past the body. The last entry may then hold values that were not
    // sent, which is why the caller throws the whole list away after a cut.
    for (int n = 0; n < count && !message->CheckError(); ++n) {
        ChestEntry entry;
        entry.kind = message->ReadByte();
        if (entry.kind > 2) {
            const int items = message->ReadByte();
            for (int k = 0; k < items && !message->CheckError(); ++k) {
                // Read before the pair is built: as two arguments of one call, id and count could
                // be read in either order.
                const int id = message->ReadShort();
                entry.items.emplace_back(id, message->ReadByte());
            }
        } else {
            entry.amount = message->ReadInt();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// New level-0 pieces of the id, one per slot the storage still has: no more than fit.
void grantPieces(CStorageModule* goods, int id, int count) {
    CStorageDataManage* held = storage();
    int granted = 0;
    // The storage is asked again before each piece, since the one just added may have taken the
    // last slot. With 5 pieces announced and 2 slots free, 2 are added and the log says 2 of 5. A
    // missing module or storage grants none and is logged the same way.
    while (goods && held && granted < count && !held->isStorageFull()) {
        goods->AddEquipment(id, nullptr);
        ++granted;
    }
    if (granted < count)
        engine::log("StorageNetModule: the chest gives %d of %d pieces of %d; the storage is full", granted, count, id);
}

} // namespace

void StorageNetModule::STC_OpenChestBack(CommandMessage* message) {
    const bool success = message->ReadByte() == 1;
    const std::vector<ChestEntry> entries = success ? readChestEntries(message) : std::vector<ChestEntry>();
    // A refusal is decided by the first test, so the log line about a cut body is written just for
    // an announced success.
    if (!success || cutShort(message, "chest")) {
        alert("打开宝箱失败");
        busyOff();
        return;
    }
    playWAV(kExchangeSound);
    // What the backpack shows afterwards: silver in slot 0, vouchers in 1, lord experience in 2
    // and a goods id in 3. A later entry overwrites an earlier one, so slot 3 ends with the last
    // goods of the answer.
    std::array<int, 5> record{};
    CStorageModule* goods = storageModule();
    TaskDataProvideModule* purse = money();
    for (const ChestEntry& entry : entries) {
        if (entry.kind > 2) {
            for (const auto& item : entry.items) {
                if (entry.kind == 4)
                    grantPieces(goods, item.first, item.second);
                else if (goods)
                    goods->AddGoods(item.first, item.second);
                record[3] = item.first;
            }
        } else if (entry.kind == 0 || entry.kind == 1) {
            if (purse) purse->HandlePrize(entry.kind, entry.amount);
            record[static_cast<std::size_t>(entry.kind)] = entry.amount;
        } else {
            // Kind 2 is what remains here: its amount is added to lord property 5303.
            if (CLordDataManage* lord = own()->GetLordDataManagePointer())
                lord->SetPlayerProperty(OperateType_Add, 5303, entry.amount);
            record[2] = entry.amount;
        }
    }
    if (goods) {
        // Opening costs one chest and one of the key that the configuration names for it. Both
        // leave the stock after the content has been granted, and a refused or cut answer costs
        // neither.
        goods->ComsumeGoods(m_openChestId, 1);
        goods->ComsumeGoods(LocalDataManage::GetIntance()->GetChestKey(m_openChestId), 1);
    }
    if (CStorageDataManage* held = storage()) held->refreshEquipCategory();
    if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer)) backpack->openChestSuccess(record);
    busyOff();
}

void StorageNetModule::STC_OpenEquipCheckBack(CommandMessage* message) {
    busyOff();
    if (message->ReadByte() == 1) {
        const int chestId = message->ReadInt();
        const int equipmentId = message->ReadInt();
        if (!cutShort(message, "equipment chest")) {
            if (TaskDataProvideModule* purse = money()) purse->HandlePrize(4, equipmentId);
            if (CStorageDataManage* held = storage()) {
                // The chest to spend is the one named in the answer, so this handler does not
                // depend on which chest was asked for last.
                held->UseGood(chestId, 1);
                held->refreshEquipCategory();
            }
            if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer))
                backpack->OpenGiftSuccess({{equipmentId, 1}});
            return;
        }
    }
    alert("打开宝箱失败");
}

void StorageNetModule::STC_OpenPetCheckBack(CommandMessage* message) {
    // Stopped first, because several exits follow, one of them in the middle of the beast branch.
    busyOff();
    if (message->ReadByte() == 1) {
        const int chestId = message->ReadInt();
        const int prizeType = message->ReadInt();
        const int prizeId = message->ReadInt();
        const int count = message->ReadShort();
        bool whole = !cutShort(message, "pet chest");
        // The beasts of a beast prize are read before the chest is spent: a list cut short keeps the chest.
        std::vector<CPetData*> pets;
        // whole is tested first, so the beast list is not read from a body that has already run
        // out. Type 13 is the one prize whose answer goes on after the count.
        if (whole && prizeType == 13 && !PetNetModule::ReadCommandToPetData(pets, message)) {
            engine::log("StorageNetModule: the pet chest answer is cut short in its beast list; nothing is applied");
            whole = false;
        }
        if (whole) {
            if (CStorageDataManage* held = storage()) held->UseGood(chestId, 1);
            TaskDataProvideModule* purse = money();
            if (prizeType == 13) {
                // Moves the beasts read above into the player's pet manager and gives back the one
                // to present. With null the chest is still spent, but no screen opens.
                if (CPetData* first = PetNetModule::AdoptPetData(own()->GetPetManage(), pets)) {
                    auto* show = openScreen<PetSummonSingleShow>(kTagPetSummonSingleShow);
                    // An open summon screen is reused, so the new beast takes the place of the one
                    // shown before.
                    if (!show) {
                        show = PetSummonSingleShow::create();
                        GeneralLayerManager::getInstance()->AddLayerOnTop(show, 99, kTagPetSummonSingleShow);
                    }
                    show->initDataWithPet(first, 1);
                    show->HiddleBtn(true);
                }
                return;
            }
            for (int n = 0; purse && n < count; ++n) {
                // Types 14 and 15 pass a type and an id to HandlePrize, which leaves no room for a
                // count, so the call is repeated: a count of 3 makes three calls. Other types pass
                // id and count in the single call after the loop.
                if (prizeType == 14 || prizeType == 15) purse->HandlePrize(prizeType, prizeId);
            }
            if (purse && prizeType != 14 && prizeType != 15) purse->HandlePrize(prizeId, count);
            // A count of 0 gives nothing to present, so the categories and the backpack stay as
            // they are.
            if (count > 0) {
                if (CStorageDataManage* held = storage()) held->refreshEquipCategory();
                if (BackPackLayer* backpack = openScreen<BackPackLayer>(kTagBackPackLayer))
                    backpack->OpenGiftSuccess({{prizeId, count}});
            }
            return;
        }
    }
    alert("打开礼包失败");
}

// ---- gems, strengthening and decomposition ----

namespace {

const char kMaterialsShort[] = "装备强化材料不足,请检查你的材料";
constexpr int kStone = 26010;
constexpr int kSplitTextBytes = 99;

// The first storage piece equal to the description (and marked, when asked), or null.
CEquipInfo* storagePiece(const CEquipInfo& like, bool marked) {
    CStorageDataManage* held = storage();
    if (!held) return nullptr;
    // An answer describes the piece but does not point to it, so the search goes by value and
    // several pieces may match. For gem work the mark set by sendGemRequest tells which of the
    // equal pieces was meant.
    for (CEquipInfo* piece : held->GetEquipList())
        if (piece->isEqual(like) && (!marked || piece->GetEquipGem())) return piece;
    return nullptr;
}

// The slot of the first worn piece equal to the description (and marked, when asked); -1 when none.
int wornSlot(const CEquipInfo& like, bool marked) {
    CLordDataManage* lord = own()->GetLordDataManagePointer();
    if (!lord) return -1;
    // An empty slot may be in the list with a null piece, so the pointer is tested before the
    // comparison.
    for (const auto& worn : lord->GetEquipmentList())
        if (worn.second && worn.second->isEqual(like) && (!marked || worn.second->GetEquipGem())) return worn.first;
    return -1;
}

// Gives the piece worn in the slot the changed value in place, so that it keeps its serial and whoever keeps it
// finds it changed: the lord loses the old value's attributes and gains the new one's. Should the lord refuse the
// changed piece, it is worn again as it was and false comes back.
bool changeWorn(int slot, const CEquipInfo& changed) {
    CLordDataManage* lord = own()->GetLordDataManagePointer();
    // The lord and the piece are used untested: the slot has to come from wornSlot, which found
    // both. The pointer is fetched before the piece is taken off, as it is needed again to put it
    // back on.
    CEquipInfo* worn = lord->GetEquipmentList()[slot];
    const CEquipInfo before = *worn;
    // Has to come before the assignment. The removal takes off the attributes of the piece's
    // present value; after the change it would take off the new ones, which were not added yet.
    lord->RemoveEquipInfo(slot);
    *worn = changed;
    if (lord->AddEquipInfo(slot, worn)) return true;
    engine::log("StorageNetModule: the lord refuses the changed piece %d; the worn one stays", changed.GetEquipID());
    *worn = before;
    // If even the old value is refused, no slot holds the piece any longer, so it is freed here
    // and not leaked.
    if (!lord->AddEquipInfo(slot, worn)) delete worn;
    return false;
}

} // namespace

void StorageNetModule::CTS_CombinationGem(int gemId, int count) {
    busyOn();
    sendCommand(kCommand, 1, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteShort(static_cast<short>(gemId));
        body.WriteShort(static_cast<short>(count));
    });
}

void StorageNetModule::STC_CombinationGemBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int gemId = message->ReadShort();
        const int count = message->ReadShort();
        if (!cutShort(message, "gem synthesis")) {
            // The synthesis is repeated on the local stock from the gem id and count in the
            // answer.
            if (CStorageModule* goods = storageModule()) goods->CombinationGem(gemId, count);
            if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer)) smith->SyntheticGemSuc();
            playWAV(kGemSound);
            busyOff();
            return;
        }
    }
    engine::log("合成宝石失败\n");
    alert("合成宝石失败");
    busyOff();
}

void StorageNetModule::sendGemRequest(unsigned short action, CEquipInfo* equipment, int operation, int gemId,
                                      int position, int itemId, int where) {
    if (!equipment) return;
    busyOn();
    sendCommand(kCommand, action, OwnPlayerTargetID(), [&](CommandMessage& body) {
        // Operation, position and gem id stand between the level and the gem list on the wire, so
        // WriteEquipmentDescription, which writes level and list back to back, cannot be used
        // here. The gem list sent is the one before the change.
        body.WriteInt(equipment->GetEquipID());
        body.WriteUByte(static_cast<unsigned char>(equipment->GetLv()));
        body.WriteUByte(static_cast<unsigned char>(operation));
        body.WriteUByte(static_cast<unsigned char>(position));
        body.WriteShort(static_cast<short>(gemId));
        WriteGemList(body, *equipment);
        // Action 18 has two more fields, the item to spend and where the piece is. Action 3 ends
        // with the gem list, and the zeros its caller passes for them are not sent.
        if (action == 18) {
            body.WriteShort(static_cast<short>(itemId));
            body.WriteUByte(static_cast<unsigned char>(where));
        }
    });
    // Marks the very piece the request is about. gemAnswer looks for the mark when several pieces
    // equal the description, and clears it on the piece it finds.
    equipment->SetEquipGem(true);
}

void StorageNetModule::CTS_EquipWithGem(CEquipInfo* equipment, int operation, int gemId, int position) {
    sendGemRequest(3, equipment, operation, gemId, position, 0, 0);
}

void StorageNetModule::CTS_EquipWithGemNew(CEquipInfo* equipment, int operation, int gemId, int position, int itemId,
                                           int where) {
    sendGemRequest(18, equipment, operation, gemId, position, itemId, where);
}

void StorageNetModule::STC_EquipWithGemBack(CommandMessage* message) {
    gemAnswer(message, false);
}

void StorageNetModule::STC_EquipWithGemNewBack(CommandMessage* message) {
    gemAnswer(message, true);
}

void StorageNetModule::gemAnswer(CommandMessage* message, bool withWhere) {
    if (message->ReadByte() == 1) {
        const int equipmentId = message->ReadInt();
        const int level = message->ReadByte();
        const int operation = message->ReadByte();
        const int position = message->ReadByte();
        const int gemId = message->ReadShort();
        // Built by hand, because operation, position and gem id separate the level from the gem
        // list in this answer too.
        std::unique_ptr<CEquipInfo> described(new CEquipInfo(equipmentId, level));
        ReadGemList(message, *described); // a cut list leaves the error flag, which cutShort reads
        // The older form of the answer has neither field. where then counts as 0, so the piece is
        // looked for in the storage.
        const int itemId = withWhere ? message->ReadShort() : 0;
        const int where = withWhere ? message->ReadByte() : 0;
        if (!cutShort(message, "gem")) {
            CStorageModule* goods = storageModule();
            bool wornChanged = false;
            if (where == 0) {
                // The answer describes the piece as it was before the gem moved, which is what
                // makes it match. A stored piece is then changed in place.
                if (CEquipInfo* piece = storagePiece(*described, true)) {
                    piece->SetEquipGem(false);
                    if (goods) goods->EquipmentWithGem(piece, gemId, position, operation);
                }
            } else if (where == 1) {
                const int slot = wornSlot(*described, true);
                if (slot >= 0) {
                    // Cleared before changeWorn takes its copy of the old value, so that a change
                    // the lord refuses does not bring the mark back.
                    own()->GetLordDataManagePointer()->GetEquipmentList()[slot]->SetEquipGem(false);
                    // The change is made on the copy; the storage's gem count follows; the worn piece takes it.
                    if (goods) goods->EquipmentWithGem(described.get(), gemId, position, operation);
                    wornChanged = changeWorn(slot, *described);
                }
            }
            if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer)) {
                // An inlay needs no more than the signal; for a removal the screen is also told
                // which position became free.
                if (operation == GoodsOperateType_Inlay)
                    smith->AddGemSuc();
                else
                    smith->RemoveGemSuc(position);
            }
            if (wornChanged) {
                if (CCLord* lordScreen = openScreen<CCLord>(kTagCCLord)) lordScreen->WornEquipmentChanged();
            }
            playWAV(kGemMoveSound);
            // Just the form with a location names an item used up by the operation.
            if (withWhere) {
                if (CStorageDataManage* held = storage()) held->UseGood(itemId, 1);
            }
            busyOff();
            return;
        }
    }
    engine::log("装备绑定宝石失败\n");
    alert("嵌镶宝石失败");
    busyOff();
}

void StorageNetModule::CTS_LevelEquipment(const CEquipInfo* equipment, int itemId, int where) {
    if (!equipment) return;
    busyOn();
    sendCommand(kCommand, 20, OwnPlayerTargetID(), [&](CommandMessage& body) {
        WriteEquipmentDescription(body, *equipment);
        body.WriteShort(static_cast<short>(itemId));
        // An optional last byte: 1 is written for a worn piece, and for a stored one the body
        // simply ends after the item id.
        if (where == 1) body.WriteUByte(1);
    });
}

void StorageNetModule::STC_LevelEquipmentBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        const int reason = message->ReadByte();
        // Reason 5 is a piece already at its highest level. Any other reason shows the text about
        // missing materials, as does a cut answer below.
        alert(reason == 5 ? "装备已经到达最高等级,无需强化!" : kMaterialsShort);
        busyOff();
        return;
    }
    const int outcome = message->ReadByte();
    std::unique_ptr<CEquipInfo> described(ReadEquipmentDescription(message));
    const int itemId = message->ReadShort();
    const int where = message->ReadByte();
    if (!described || cutShort(message, "strengthening")) {
        // A null piece kept cutShort from being called in the condition, so it is called here for
        // the log.
        if (!described) cutShort(message, "strengthening");
        alert(kMaterialsShort);
        busyOff();
        return;
    }
    // The first byte says that the attempt took place, this one how it ended. Outcome 3 leaves the
    // level as it is, but EquitmentLevelUpdate still runs, with success false.
    const bool success = outcome != 3;
    CEquipInfo* target = nullptr;
    bool wornChanged = false;
    if (where == 0) {
        // The description carries the level before the attempt, so the search has to come before
        // EquipLevelup; afterwards the stored piece would no longer equal it.
        target = storagePiece(*described, false);
        if (target && success) target->EquipLevelup();
    } else if (where == 1) {
        const int slot = wornSlot(*described, false);
        if (slot >= 0) {
            // For a worn piece the target is the description itself, raised first and then copied
            // into the worn piece by changeWorn. The pointer is borrowed from described, which
            // lives until the handler returns.
            target = described.get();
            if (success) {
                described->EquipLevelup();
                wornChanged = changeWorn(slot, *described);
                // A change the lord refused is dropped as a whole: a null target skips the goods
                // update, the messages and the screens.
                if (!wornChanged) target = nullptr;
            }
        }
    }
    if (target) {
        CStorageModule* goods = storageModule();
        if (!success) {
            alert("装备强化失败");
        } else {
            playWAV(kTradeSound);
        }
        // Called after the level change, so on success the target carries the new level.
        if (goods) goods->EquitmentLevelUpdate(target, itemId, success);
        if (success) alert("装备强化成功");
        if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer)) smith->IntensifySuc();
        if (wornChanged) {
            if (CCLord* lordScreen = openScreen<CCLord>(kTagCCLord)) lordScreen->WornEquipmentChanged();
        }
    }
    busyOff();
}

void StorageNetModule::CTS_EquipmentSplit(const CEquipInfo* equipment) {
    if (!equipment) return;
    busyOn();
    sendCommand(kCommand, 22, OwnPlayerTargetID(),
                [&](CommandMessage& body) { WriteEquipmentDescription(body, *equipment); });
}

void StorageNetModule::STC_EquipmentSplitBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        std::unique_ptr<CEquipInfo> described(ReadEquipmentDescription(message));
        // Read even when the description failed, which does no harm, since the count is used just
        // for a complete answer.
        const int stones = message->ReadShort();
        if (described && !cutShort(message, "decomposition")) {
            // EquitSplit gets the description and the number of stones, and the piece stays owned
            // by this handler.
            if (CStorageModule* goods = storageModule()) goods->EquitSplit(described.get(), stones);
            if (BlacksmithLayer* smith = openScreen<BlacksmithLayer>(kTagBlacksmithLayer)) smith->DecomposeSuc();
            if (CCLord* lordScreen = openScreen<CCLord>(kTagCCLord)) lordScreen->StoredEquipmentRemoved();
            // With 5 stones the text is the localized lead, then 5, a space and the name of goods
            // 26010.
            const std::string text =
                CheckedFormat("%s%d %s",
                              {FormatArg(CCLocalizedString::SharedIntance()->GetCCLocalizedString("分解装备获得:", "")),
                               FormatArg(stones), FormatArg(LocalDataManage::GetIntance()->GetGoodsName(kStone))},
                              kSplitTextBytes);
            CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), AlertTypeConfirm);
            busyOff();
            return;
        }
        // As in the sale, cutShort was skipped when no piece came back, so the cut is logged here.
        if (!described) cutShort(message, "decomposition");
    }
    alert(kMaterialsShort);
    busyOff();
}
