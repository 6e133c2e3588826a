// The card-flip offer: a key listed twice keeps its first count in the pool table and both places in the list, a
// flip of silver or coupons removes the entry under its type, any other under its goods id, and a key not in the
// pool changes nothing; the static instance lives from its first use until it is destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"

namespace {

TEST(CardsRewardData, AFlipTakesItsGoodsOutOfThePool) {
    const struct {
        int type, goodsId;
        std::vector<int> cards;
        std::vector<int> keys;
    } cases[] = {
        {5, 20102, {0, 1, 20102}, {0, 1}},
        {0, 20102, {1, 20102, 20102}, {1, 20102}},
        {1, 777, {0, 20102, 20102}, {0, 20102}},
        {5, 999, {0, 1, 20102, 20102}, {0, 1, 20102}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CardsRewardDataManage cards;
        for (int key : {0, 1, 20102, 20102})
            cards.addCardsRewardInfo(key);
        cards.addCardsRewardListInfo(0, 500);
        cards.addCardsRewardListInfo(1, 20);
        cards.addCardsRewardListInfo(20102, 2);
        cards.addCardsRewardListInfo(20102, 9);
        EXPECT_EQ(cards.GetCatdsTewardsList().at(20102), 2) << "the first count is kept";
        cards.ClearCardsData(c.type, c.goodsId);
        EXPECT_EQ(cards.GetCardsRewardsVec(), c.cards) << "only the first equal key goes";
        std::vector<int> keys;
        for (const auto& entry : cards.GetCatdsTewardsList())
            keys.push_back(entry.first);
        EXPECT_EQ(keys, c.keys);
    }
}

TEST(CardsRewardData, ClearingEmptiesEverything) {
    CardsRewardDataManage cards;
    cards.SetopenCardsGold(20);
    cards.SetRemainOpenNum(3);
    cards.SetGoodsId(5);
    cards.SetCanOpenCards(1);
    cards.SetNextGold(4);
    cards.addCardsRewardInfo(1);
    cards.addCardsRewardListInfo(1, 2);
    cards.ClearData();
    EXPECT_EQ(cards.GetopenCardsGold() + cards.GetRemainOpenNum() + cards.GetGoodsId() + cards.GetCanOpenCards() +
                  cards.GetNextGold(),
              0);
    EXPECT_TRUE(cards.GetCardsRewardsVec().empty());
    EXPECT_TRUE(cards.GetCatdsTewardsList().empty());
}

// The static instance: one for every call until it is destroyed, then a new empty one; destroying none is harmless.
TEST(CardsRewardData, TheStaticInstanceLivesFromFirstUseUntilDestroyed) {
    CardsRewardDataManage* cards = CardsRewardDataManage::GetsharedInstance();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(CardsRewardDataManage::GetsharedInstance(), cards);
    cards->SetRemainOpenNum(3);
    cards->addCardsRewardListInfo(1, 2);
    EXPECT_EQ(CardsRewardDataManage::GetsharedInstance()->GetRemainOpenNum(), 3);
    CardsRewardDataManage::DestoryInstance();
    CardsRewardDataManage::DestoryInstance();
    CardsRewardDataManage* fresh = CardsRewardDataManage::GetsharedInstance();
    EXPECT_EQ(fresh->GetRemainOpenNum(), 0);
    EXPECT_TRUE(fresh->GetCatdsTewardsList().empty());
    CardsRewardDataManage::DestoryInstance();
}

} // namespace
