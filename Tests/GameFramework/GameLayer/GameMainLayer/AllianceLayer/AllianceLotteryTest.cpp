// The alliance lottery configuration as the configuration database fills it (L_AllianceDrawConsume and
// L_AllianceDrawPrize): the costs per level, the prize items and how each is granted to the player's stores,
// the first of two prizes with one id, an empty prize, a second fill in one process, and a draw's outcome with
// the alliance window closed and open.
#include <gtest/gtest.h>

#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

// Works on the configuration singleton directly, so most tests need no window; the last one opens
// it to see the tab being told.
class Lottery : public AllianceScreenSession {
protected:
    std::vector<assetbuilder::ConfigTable> lotteryTables() const override {
        assetbuilder::ConfigTable consume("L_AllianceDrawConsume", "level consume");
        consume.row({1, 20});
        consume.row({3, 60});
        assetbuilder::ConfigTable prizes("L_AllianceDrawPrize", "id probability:real level prize:text");
        // Items are separated by commas and have the form kind=id=count. The last one, 1=2, lacks
        // a field, and the comma at the end leaves an empty item; neither may grant anything.
        prizes.row({1, 0.5, 3, "0=0=100,5=5003=200,4=9001=1,1=2,"});
        prizes.row({2, 0.25, 3, ""});
        // Repeats id 1 within level 3, so the first row must win: a grant of 999 would show that
        // this one was used.
        prizes.row({1, 0.25, 3, "0=0=999,"});
        // The same id at another level is a separate prize, because prizes are looked up by level
        // and id together.
        prizes.row({1, 1.0, 1, "6=0=7,"});
        return {consume, prizes};
    }
    void SetUp() override {
        CAllianceDraw::DestoryIntance();
        AllianceScreenSession::SetUp();
        // Fetched after the base set-up and owned by the singleton; the pointer is no longer valid
        // once TearDown has destroyed the instance.
        draw = CAllianceDraw::GetIntance();
        set(5204, 100000); // storage room for the resource prize
    }
    void TearDown() override {
        AllianceScreenSession::TearDown();
        CAllianceDraw::DestoryIntance();
    }
    int equipment() const { return static_cast<int>(hub->GetPlayStorageDataPointer()->GetEquipList().size()); }

    CAllianceDraw* draw = nullptr;
};

TEST_F(Lottery, TheCostsComePerLevelAndALevelWithoutARowCostsNothing) {
    EXPECT_EQ(draw->GetLevelConsume(1), 20);
    EXPECT_EQ(draw->GetLevelConsume(3), 60);
    // A missing level reads as 0, the same value a free draw would have, so callers can't tell the
    // two apart from the cost.
    EXPECT_EQ(draw->GetLevelConsume(2), 0);
    EXPECT_EQ(draw->GetDrawPrizeList(3).size(), 2u) << "the second prize 1 of level 3 is not kept";
    EXPECT_TRUE(draw->GetDrawPrizeList(2).empty());
}

TEST_F(Lottery, APrizeGrantsItsWholeItemsAndSkipsTheShortAndTheEmptyOnes) {
    const double silver = get(5005), metal = get(5003), vouchers = get(5027);
    // The stores are read before the grant, so the checks compare differences and don't depend on
    // what the player starts with.
    const int equipBefore = equipment();
    EXPECT_TRUE(draw->SendDrawPrize(3, 1));
    EXPECT_EQ(get(5005), silver + 100) << "HandlePrize(0, 100); the second prize 1 (999) is not used";
    EXPECT_EQ(get(5003), metal + 200) << "HandlePrize(5003, 200)";
    EXPECT_EQ(equipment(), equipBefore + 1) << "HandlePrize(4, 9001)";
    // New equipment goes to the end of the list, so the last entry is the one just granted.
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetEquipList().back()->GetEquipID(), 9001);
    EXPECT_EQ(get(5027), vouchers) << "the short item 1=2 grants nothing";
}

// The result tells whether the prize exists, not whether something was granted: prize 2 has no
// items and still returns true, while id 9 and the prizeless level 2 return false.
TEST_F(Lottery, AnEmptyPrizeGrantsNothingAndAnUnknownOneIsRefused) {
    const double silver = get(5005);
    EXPECT_TRUE(draw->SendDrawPrize(3, 2));
    EXPECT_FALSE(draw->SendDrawPrize(3, 9));
    EXPECT_FALSE(draw->SendDrawPrize(2, 1));
    EXPECT_EQ(get(5005), silver);
}

// The data was already filled once in SetUp, so these are repeated fills of the same instance. Two
// levels, two prizes and a grant of 100, not 200, show that rows aren't appended again.
TEST_F(Lottery, ASecondFillInOneProcessAddsNothingTwice) {
    GameDataInitModule::GetInstance()->InitLocalData();
    GameDataInitModule::GetInstance()->InitLocalData();
    EXPECT_EQ(draw->GetLevelConsumeCount(), 2);
    EXPECT_EQ(draw->GetDrawPrizeList(3).size(), 2u);
    EXPECT_EQ(draw->GetDrawPrizeList(1).size(), 1u);
    const double silver = get(5005);
    draw->SendDrawPrize(3, 1);
    EXPECT_EQ(get(5005), silver + 100);
}

TEST_F(Lottery, ADrawWithTheWindowClosedOnlyGrants) {
    const double gold = get(5006);
    // Level 1, prize 1 is "6=0=7,", so 5006 grows by 7 without an alliance window to report to.
    draw->DrawBack(true, 1, 1, 0);
    EXPECT_EQ(get(5006), gold + 7);
    EXPECT_EQ(screen(kTagAllianceLayer), nullptr);
}

TEST_F(Lottery, ADrawWithTheWindowOpenTellsTheLotteryTabAfterTheGrant) {
    Alliance a;
    a.cntr = 100;
    join(a);
    AllianceLayer* window = openWindow();
    warRecord(0, 0, 0);
    window->showTab(AllianceLayer::Tab_Lottery);
    AllianceLotteryLayer* lottery = window->getLotteryLayer();
    ASSERT_NE(lottery, nullptr);
    const double silver = get(5005);
    const int contribution = cache->mMemberState.mState.mCntr;
    clearSent();
    // The answer is handed over directly, with no button pressed before it, and the tab still
    // records the outcome and takes level 3's cost: 100 - 60 = 40.
    draw->DrawBack(true, 3, 1, 0);
    EXPECT_EQ(get(5005), silver + 100);
    EXPECT_EQ(lottery->getLastOutcome().count, 1);
    EXPECT_TRUE(lottery->getLastOutcome().success);
    EXPECT_EQ(lottery->getLastOutcome().level, 3);
    EXPECT_EQ(lottery->getLastOutcome().prizeId, 1);
    EXPECT_EQ(cache->mMemberState.mState.mCntr, contribution - 60) << "the tab spends the level's cost";

    draw->DrawBack(false, 0, 0, 0);
    // A failed draw is reported to the tab as well, so the count goes up to 2, but the stores keep
    // the amount of the first draw.
    EXPECT_EQ(lottery->getLastOutcome().count, 2);
    EXPECT_FALSE(lottery->getLastOutcome().success);
    EXPECT_EQ(get(5005), silver + 100);
}

} // namespace
