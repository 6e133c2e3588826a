// The alliance lottery store keeps the first cost of a level and the first prize of a (level, id), deleting
// the records it refuses, so a second load in the process adds nothing twice.
#include <gtest/gtest.h>

#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"

namespace {

TEST(CAllianceDraw, KeepsEachLevelCostAndEachLevelAndIdPrizeOnce) {
    CAllianceDraw::DestoryIntance();
    CAllianceDraw* draw = CAllianceDraw::GetIntance();
    EXPECT_EQ(draw, CAllianceDraw::GetIntance());
    for (int load = 0; load < 2; ++load) {
        draw->AddLevelConsumeToList(new CAllianceDrawConsume(1, 100 + load));
        draw->AddLevelConsumeToList(new CAllianceDrawConsume(2, 200));
        CAllianceDrawPrize* prize = new CAllianceDrawPrize(1, 0.5f, 1);
        prize->AddPrize(CPrize(0, 0, 1000 + load));
        draw->AddDrawPrizeToList(prize);
        draw->AddDrawPrizeToList(new CAllianceDrawPrize(2, 0.5f, 1));
        draw->AddDrawPrizeToList(new CAllianceDrawPrize(1, 1.0f, 2));
    }
    EXPECT_EQ(draw->GetLevelConsumeCount(), 2);
    EXPECT_EQ(draw->GetLevelConsume(1), 100);
    EXPECT_EQ(draw->GetLevelConsume(3), 0);
    EXPECT_EQ(draw->GetDrawPrizeList(1).size(), 2u);
    EXPECT_EQ(draw->GetDrawPrizeList(2).size(), 1u);
    ASSERT_NE(draw->GetDrawPrize(1, 1), nullptr);
    ASSERT_EQ(draw->GetDrawPrize(1, 1)->GetPrizeList().size(), 1u);
    EXPECT_EQ(draw->GetDrawPrize(1, 1)->GetPrizeList()[0].GetPrizeNum(), 1000);
    EXPECT_EQ(draw->GetDrawPrize(2, 2), nullptr);
    EXPECT_FALSE(draw->AddLevelConsumeToList(nullptr));
    EXPECT_FALSE(draw->AddDrawPrizeToList(nullptr));
    CAllianceDraw::DestoryIntance();
}

} // namespace
