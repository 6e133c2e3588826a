// The day's offers: owned, replaced and cleared, and counted down to 0 and no further.
#include <gtest/gtest.h>

#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"

namespace {

TEST(CCGroupBuyManage, OffersCountDownToZeroAndNoFurther) {
    CCGroupBuyManage offers;
    offers.updateLastTime(); // no offer: nothing to count
    GroupInfo* groupBuy = new GroupInfo();
    groupBuy->secondsLeft = 2;
    offers.setGroupBuyInfo(groupBuy);
    GroupInfo* discount = new GroupInfo();
    discount->secondsLeft = 0;
    offers.setDiscountInfo(discount);
    for (int i = 0; i < 3; ++i)
        offers.updateLastTime();
    EXPECT_EQ(offers.getGroupBuyInfo()->secondsLeft, 0);
    EXPECT_EQ(offers.getDiscountInfo()->secondsLeft, 0);

    GroupInfo* next = new GroupInfo();
    next->secondsLeft = 9;
    offers.setGroupBuyInfo(next); // the earlier offer is deleted
    offers.setGroupBuyInfo(next); // the same record again is kept
    offers.updateLastTime();
    EXPECT_EQ(offers.getGroupBuyInfo()->secondsLeft, 8);
    offers.ClearData();
    EXPECT_EQ(offers.getGroupBuyInfo(), nullptr);
    EXPECT_EQ(offers.getDiscountInfo(), nullptr);
}

} // namespace
