// Group-buy offers (the hub's GetGroupBuyManage): today's group-buy offer and today's discount offer, each owned
// and possibly absent, counted down once a game second in the city scene. At its least here: the two offers and
// their countdown; the player's records and the purchase results come with the group-buy screens.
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

private:
    GroupInfo* m_groupBuy = nullptr;
    GroupInfo* m_discount = nullptr;
};
