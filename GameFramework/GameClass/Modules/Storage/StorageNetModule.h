// The storage net module (command group 4112): one instance for the process; the city and world-map scenes register
// it with the socket manager. Requests carry the own player id as target and start the busy indicator; every answer
// stops it. Answers begin with a u8 result, 1 for success; a success whose body turns out cut short is logged and not
// applied (it shows the failure alert). Screens are found by tag: 6 blacksmith, 13 lord, 14 backpack, 20 shop,
// 23 arena, 37 ticket exchange, 67 item-use popup.
//   5  → i32 goods id, i32 count, u8 goods class (5 when the id does not decode), u8 pay type (0 silver, 1 vouchers,
//        6 gold); refused before sending when the money of the pay type is below price × count.
//   6  ← i32 goods id, i32 count, i32 silver spent, i32 amount spent in the pay type, u8 class, u8 pay type.
//   7  → equipment description, i16 count; 8 ← equipment description, i32 silver gained, i32 count (equal pieces
//        deleted).
//   14 → i16 resource property, i32 tickets; 15 ← i16 property, i32 unit price, i32 count.
//   16 → i16 goods id, i32 count (discard); 17 ← i16 goods id, i32 count.
//   24 → string: the new sell lock; 25 ← string, the lock now held. The lock is never logged.
//   34 → i32 slots; 35 ← i32 slots added, i32 gold spent; failure: i32 reason (0 gold, other the limit).
//   36 → empty; 37 ← i32 n, n × {i32 goods id, u8 can-buy flag, u8 second value}: the shop's can-buy list, then the
//        shop opens unless it is open.
// Item use (lastItemId is the goods id of the latest use; a use answer is read against it):
//   9  → i16 goods id; 10 ← i16 goods id, u8 effect kind (0 increase, 2/8 timed effect followed by its entry: u8
//        store, u8 k, k × i16 property, i32 active, i32 restore, string start, i32 seconds; 3 point reset, 4 special
//        purpose, 5 gift pack, 20 VIP refresh); failure: for 22001 to 22003 the i32 seconds of war left.
//   11 → (target: the spied player) i32 own id, i16 goods id; no answer.
//   32 → i32 goods id, i32 count; 33 ← i16 goods id, u8 effect kind, i32 count; failure: u8 reason.
//   12 → i16 chest id; 13 ← u8 n, n × {u8 kind: above 2 u8 m, m × (i16 id, u8 count) (kind 4 equipment, no more
//        pieces than the storage has free slots); 0 silver, 1 vouchers, 2 experience: i32 amount}.
//   38 → i32 chest id; 39 ← i32 chest id, i32 equipment id.
//   40 → i32 chest id; 41 ← i32 chest id, i32 prize type, i32 prize id, i16 count (type 13: a beast record list).
// Other groups and actions are ignored.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CEquipInfo;
namespace engine {
class Node;
}

class StorageNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4112;

    // The module, created at the first call.
    static StorageNetModule* GetsharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    void CTS_OperateGoods(int goodsId, int count, int payType);
    void CTS_SellEquipment(const CEquipInfo* equipment, int count);
    void CTS_DiscardProGood(int goodsId, int count);
    void CTS_RechargePKTicket(int propertyId, int count);
    void CTS_SetSellPassw(const std::string& password);
    void CTS_expandStorageCount(int slots);
    void CTS_RequestCanBuyList();

    // Uses the goods: asks first when an effect of the same kind runs (OK goes on with the goods asked about, unless
    // an answer used up the goods the storage held when it asked: then nothing is sent and a log line says so),
    // else goes on at once. A window the use opens goes above the window of opener (a node of the window the use
    // starts from; null for none).
    void CTS_UseProperty(int goodsId, const engine::Node* opener = nullptr);
    // The same for a use started from a window that has closed already (the item popup closes first): a window the
    // use opens goes at the z-order the window had, or above.
    void CTS_UsePropertyFrom(int goodsId, int openerZOrder);
    // The client-side dispatch of lastItemId and the use request.
    void CTS_Property();
    void CTS_UsePropertyAbatch(int goodsId, int count);
    // Spy items 24105 to 24108 only: the use, then request 11 to the spied player.
    void CTS_SpyBattleInfo(int goodsId, int targetPlayerId);
    void CTS_OpenChest(int chestId);
    void CTS_OpenEquipChest(int chestId);
    void CTS_OpenPetChest(int chestId);

    // Gems, strengthening and decomposition; each starts the busy indicator and each answer stops it.
    //   1 → i16 gem id, i16 count; 2 ← i16 gem id, i16 count.
    //   3 / 18 → i32 equipment id, u8 level, u8 operation, u8 position, i16 gem id, gem list (the piece is marked);
    //   18 adds i16 item id, u8 where (0 storage, 1 worn). 4 / 19 ← the same (the gems before the change).
    //   20 → equipment description, i16 item id, u8 1 only for a worn piece; 21 ← u8 outcome (3 failed), description,
    //   i16 item id, u8 where; failure: u8 reason (5 top level).
    //   22 → equipment description; 23 ← description, i16 stones.
    // A worn piece that an answer replaces by its changed copy is deleted at the end of the answer, after the
    // blacksmith has been told (and its grids reloaded).
    void CTS_CombinationGem(int gemId, int count);
    void CTS_EquipWithGem(CEquipInfo* equipment, int operation, int gemId, int position);
    void CTS_EquipWithGemNew(CEquipInfo* equipment, int operation, int gemId, int position, int itemId, int where);
    void CTS_LevelEquipment(const CEquipInfo* equipment, int itemId, int where);
    void CTS_EquipmentSplit(const CEquipInfo* equipment);
    // The use request (9: i16 goods id) without busy indicator; the goods id becomes the last used.
    void CTS_SendUseRequest(int goodsId);

    void STC_OperateGoodsBack(CommandMessage* message);
    void STC_SellEquipmentBack(CommandMessage* message);
    void STC_DiscardProGoodBack(CommandMessage* message);
    void STC_RechargePKTicket(CommandMessage* message);
    void STC_SetSellPasswBack(CommandMessage* message);
    void STC_ExpandStorageCountBack(CommandMessage* message);
    void STC_RequestCanBuyListBack(CommandMessage* message);
    void STC_UsePropertyBack(CommandMessage* message);
    void STC_UsePropertyAbatchBack(CommandMessage* message);
    void STC_OpenChestBack(CommandMessage* message);
    void STC_OpenEquipCheckBack(CommandMessage* message);
    void STC_OpenPetCheckBack(CommandMessage* message);
    void STC_CombinationGemBack(CommandMessage* message);
    void STC_EquipWithGemBack(CommandMessage* message);
    void STC_EquipWithGemNewBack(CommandMessage* message);
    void STC_LevelEquipmentBack(CommandMessage* message);
    void STC_EquipmentSplitBack(CommandMessage* message);

    // The effects of the use answers.
    void AppendPro_(int goodsId, int count);
    void ResetPro_(int goodsId);
    void SpecialPurpose_(int goodsId);
    void GiftPack_(int goodsId);

    // The goods id last used and the chest last opened (read by the item-use and chest answers).
    int getLastItemId() const { return m_lastItemId; }
    int getOpenChestId() const { return m_openChestId; }

private:
    // The replacement question's OK.
    void onReplaceConfirmed(engine::Object* sender);
    void sendGemRequest(unsigned short action, CEquipInfo* equipment, int operation, int gemId, int position,
                        int itemId, int where);
    // The gem answers 4 (no item or where) and 19.
    void gemAnswer(CommandMessage* message, bool withWhere);

    int m_lastItemId = 0;
    int m_openChestId = 0;
    // The goods the replacement question asked about and whether the storage held any of them then.
    int m_askedItemId = 0;
    bool m_askedItemHeld = false;
    // The z-order of the window the last use started from; below every asked z-order when it started from none.
    int m_useWindowZOrder = 0;
};
