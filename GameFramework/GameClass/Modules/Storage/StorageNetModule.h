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
// Other groups and actions are ignored.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CEquipInfo;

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
    // The use request (9: i16 goods id) without busy indicator; the goods id becomes the last used.
    void CTS_SendUseRequest(int goodsId);

    void STC_OperateGoodsBack(CommandMessage* message);
    void STC_SellEquipmentBack(CommandMessage* message);
    void STC_DiscardProGoodBack(CommandMessage* message);
    void STC_RechargePKTicket(CommandMessage* message);
    void STC_SetSellPasswBack(CommandMessage* message);
    void STC_ExpandStorageCountBack(CommandMessage* message);
    void STC_RequestCanBuyListBack(CommandMessage* message);

    // The goods id last used and the chest last opened (read by the item-use and chest answers).
    int getLastItemId() const { return m_lastItemId; }
    int getOpenChestId() const { return m_openChestId; }

private:
    int m_lastItemId = 0;
    int m_openChestId = 0;
};
