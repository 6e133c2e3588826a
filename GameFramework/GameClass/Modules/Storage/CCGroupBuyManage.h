// Group-buy offers (the hub's GetGroupBuyManage): today's group-buy offer and today's discount offer, each owned
// and possibly absent, counted down once a game second in the city scene. At its least here: the two offers and
// their countdown, and the result of the last group buy; the player's records come with the group-buy screens.
// Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/Storage/GroupInfo.h"

class CCGroupBuyManage {
public:
    CCGroupBuyManage() = default;
    ~CCGroupBuyManage() { ClearData(); }
    CCGroupBuyManage(const CCGroupBuyManage&) = delete;
    CCGroupBuyManage& operator=(const CCGroupBuyManage&) = delete;

    // Each takes the record, deleting the one held before.
    void setGroupBuyInfo(GroupInfo* offer);
    void setDiscountInfo(GroupInfo* offer);
    GroupInfo* getGroupBuyInfo() const { return m_groupBuy; }
    GroupInfo* getDiscountInfo() const { return m_discount; }

    // Deletes both offers.
    void ClearData();
    // Each offer that exists loses one second while it has any left.
    void updateLastTime();
    // The goods the group buy brought: recorded and put into the own storage.
    void setGoodIdAndCount(int goodsId, int count);
    int getBoughtGoodId() const { return m_boughtId; }
    int getBoughtCount() const { return m_boughtCount; }
    // A failed group buy is refunded as a prize of the reason's type and the value's amount.
    void groupBuyFailed(int reason, int value);

private:
    GroupInfo* m_groupBuy = nullptr;
    GroupInfo* m_discount = nullptr;
    int m_boughtId = 0;
    int m_boughtCount = 0;
};
