// Group-buy offers (the hub's GetGroupBuyManage): today's group-buy offer and today's discount offer, and the
// player's own record of each, all owned and possibly absent; the offers are counted down once a game second in
// the city scene. Purchases are mirrored in the own stores: the price is spent, a discount unit (and the goods of a
// group buy that succeeded) go into the storage, one equipment for ids 6001 to 19999, else one unit of the goods.
// A player counts once as a participant (or buyer) of an offer: the offer's count rises with his first purchase.
// Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/Storage/GroupInfo.h"
#include "GameFramework/GameClass/Modules/Storage/PlayerGroupInfo.h"

class CCGroupBuyManage {
public:
    CCGroupBuyManage() = default;
    ~CCGroupBuyManage() { ClearData(); }
    CCGroupBuyManage(const CCGroupBuyManage&) = delete;
    CCGroupBuyManage& operator=(const CCGroupBuyManage&) = delete;

    // Each takes the record, deleting the one held before.
    void setGroupBuyInfo(GroupInfo* offer);
    void setDiscountInfo(GroupInfo* offer);
    void setPlayerGroupBuyInfo(PlayerGroupInfo* record);
    void setPlayerDiscountInfo(PlayerGroupInfo* record);
    GroupInfo* getGroupBuyInfo() const { return m_groupBuy; }
    GroupInfo* getDiscountInfo() const { return m_discount; }
    PlayerGroupInfo* getPlayerGroupBuyInfo() const { return m_playerGroupBuy; }
    PlayerGroupInfo* getPlayerDiscountInfo() const { return m_playerDiscount; }

    // Deletes the four records.
    void ClearData();
    // Each offer that exists loses one second while it has any left.
    void updateLastTime();
    // The player joined the group buy: the amount is spent in the money kind.
    void groupBuySuccess(int moneyType, int amount);
    // The player bought one unit on discount: the amount is spent and the unit stored.
    void groupBuyDiscountSuccess(int goodsId, int second, int moneyType, int amount);
    // A group buy the player joined succeeded: recorded, and one unit of the goods stored.
    void setGoodIdAndCount(int goodsId, int count);
    int getBoughtGoodId() const { return m_boughtId; }
    int getBoughtCount() const { return m_boughtCount; }
    // A group buy the player joined failed: the amount comes back as a prize of the money kind.
    void groupBuyFailed(int moneyType, int amount);

    // Goods ids that are equipment.
    static bool isEquipment(int goodsId) { return goodsId >= 6001 && goodsId <= 19999; }

private:
    PlayerGroupInfo* m_playerDiscount = nullptr;
    PlayerGroupInfo* m_playerGroupBuy = nullptr;
    GroupInfo* m_groupBuy = nullptr;
    GroupInfo* m_discount = nullptr;
    int m_boughtId = 0;
    int m_boughtCount = 0;
};
