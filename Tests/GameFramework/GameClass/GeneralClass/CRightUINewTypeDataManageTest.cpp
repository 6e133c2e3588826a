/*
 * Checks counters kept per client type: raising and lowering move a count by one, lowering stops
 * at zero, and the total follows from the single counts. Each test builds its own object, so no
 * count carries over.
 */
#include <gtest/gtest.h>

#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"

namespace {

TEST(CRightUINewTypeDataManage, CountsGoUpAndDownButNotBelowZero) {
    CRightUINewTypeDataManage badges;
    badges.up_downClientType(10002, false);
    EXPECT_EQ(badges.getClientTypeCount(10002), 0);
    EXPECT_EQ(badges.getAllNewTypeCount(), 0);

    badges.up_downClientType(10002, true);
    badges.up_downClientType(10002, true);
    badges.up_downClientType(10002, false);
    EXPECT_EQ(badges.getClientTypeCount(10002), 1);

    // A negative count can be set directly; the lowering that follows must end at 0, not at -4.
    badges.setClientType(10008, -3);
    badges.up_downClientType(10008, false);
    EXPECT_EQ(badges.getClientTypeCount(10008), 0) << "a lowered count never ends below 0";
}

TEST(CRightUINewTypeDataManage, TotalIsTheSumAndClearingEmptiesEverything) {
    CRightUINewTypeDataManage badges;
    EXPECT_EQ(badges.getClientTypeCount(10009), 0);
    badges.setClientType(10008, 1);
    badges.setClientType(10009, 1);
    EXPECT_EQ(badges.getAllNewTypeCount(), 2);
    badges.setClientType(10008, 0);
    EXPECT_EQ(badges.getAllNewTypeCount(), 1) << "the total is recomputed on every read";

    badges.clearData();
    EXPECT_EQ(badges.getAllNewTypeCount(), 0);
    for (int type : {10002, 10008, 10009})
        EXPECT_EQ(badges.getClientTypeCount(type), 0);
}

} // namespace
