// The lottery tab: its texts and board, the contribution check and the draw request, the answer's timed
// reveal (the won prize on the pressed button, the others one every 0.3 s, each goods once, at most one gem)
// ending with the alert, the board cleared by the next press, a failed draw, moneys without a separate
// picture, an unknown prize and a level without prizes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryBTN.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

// The price of a draw at level 3, the level open() uses by default. Starting with kCost - 1 or
// kCost puts the player just below or exactly on the limit.
constexpr int kCost = 60;

class LotteryTab : public AllianceScreenSession {
protected:
    // Level 3 has seven prizes over six different goods, since 5003 comes twice (200 and 300) and
    // two of the goods are gems. Level 4 has a cost but no prize, which the last test relies on.
    // Changing a row changes the counts the reveal tests expect.
    std::vector<assetbuilder::ConfigTable> lotteryTables() const override {
        assetbuilder::ConfigTable consume("L_AllianceDrawConsume", "level consume");
        consume.row({3, kCost});
        consume.row({4, 10});
        assetbuilder::ConfigTable prizes("L_AllianceDrawPrize", "id probability:real level prize:text");
        prizes.row({1, 0.1, 3, "0=5005=100"});
        prizes.row({2, 0.1, 3, "4=9001=1"});
        prizes.row({3, 0.1, 3, "5=5003=200"});
        prizes.row({4, 0.1, 3, "5=21011=1"});
        prizes.row({5, 0.1, 3, "5=21021=2"});
        prizes.row({6, 0.1, 3, "5=5004=50"});
        prizes.row({7, 0.1, 3, "5=5003=300"});
        return {consume, prizes};
    }
    void SetUp() override {
        // The lottery data is a singleton, so an instance left by an earlier test is dropped
        // before the base set-up; otherwise rows of other tables could mix with these.
        CAllianceDraw::DestoryIntance();
        AllianceScreenSession::SetUp();
        set(5204, 100000);
    }
    void TearDown() override {
        AllianceScreenSession::TearDown();
        CAllianceDraw::DestoryIntance();
    }
    // Brings the player to an idle lottery tab with the given contribution. The record of sent
    // commands is cleared last, so a test sees just what its own presses send.
    AllianceLotteryLayer* open(int cntr, int level = 3) {
        Alliance a;
        a.cntr = cntr;
        a.level = level;
        join(a);
        window = openWindow();
        warRecord(0, 0, 0);
        window->showTab(AllianceLayer::Tab_Lottery);
        clearSent();
        return window->getLotteryLayer();
    }
    // Plays the server's successful answer 150 to the draw request 149. The prize is the row's id
    // in the prize table, not a goods id: drawn(3, 6) means row 6, which is 50 of goods 5004.
    void drawn(int level, int prize) {
        answer(150, withResult(1, u32s({static_cast<unsigned int>(level), static_cast<unsigned int>(prize), 0})));
    }
    // One entry per button in board order, with 0 for a button still covered, so an index here is
    // also the button's index.
    static std::vector<int> revealed(AllianceLotteryLayer* tab) {
        std::vector<int> goods;
        for (int i = 0; i < AllianceLotteryLayer::kButtons; ++i)
            goods.push_back(tab->getButton(i)->isRevealed() ? tab->getButton(i)->getGoodsID() : 0);
        return goods;
    }
    static int shownCount(AllianceLotteryLayer* tab) {
        int n = 0;
        for (int goods : revealed(tab)) n += goods != 0;
        return n;
    }

    // Set by open() and kept so that a test can close the window and open another.
    AllianceLayer* window = nullptr;
};

TEST_F(LotteryTab, TheTextsAndTheNineButtons) {
    AllianceLotteryLayer* tab = open(100);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getContributionLabel()->getString(), "当前贡献值:100");
    EXPECT_EQ(tab->getCostLabel()->getString(), "需要消耗贡献值:60");
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            AllianceLotteryBTN* button = tab->getButton(r * 3 + c);
            EXPECT_EQ(button->getTag(), r * 3 + c);
            // Columns go right by 72 and rows go down by 57: button 5 is row 1, column 2, at (225
            // + 144, 130 - 57) = (369, 73).
            EXPECT_EQ(button->getPosition(), engine::Point(225 + 72 * c, 130 - 57 * r));
            EXPECT_FALSE(button->isRevealed());
        }
    // -1 stands for no pressed button.
    EXPECT_EQ(tab->getSelected(), -1);
    EXPECT_TRUE(tab->GetIsLotteryEnd());
}

// The limit is inclusive: 59 against a cost of 60 is refused by the client without a request, and
// exactly 60 draws.
TEST_F(LotteryTab, TooLittleContributionIsRefusedAndEnoughDraws) {
    AllianceLotteryLayer* tab = open(kCost - 1);
    tab->getButton(0)->PressBTN(nullptr);
    EXPECT_EQ(alertText(), "当前盟贡不足");
    EXPECT_TRUE(sent().empty());
    closeAlert();
    window->pressBTNClose(nullptr);
    settle();

    // The first alliance is forgotten so that the second window starts from a contribution of 60
    // and not from the 59 still cached.
    forgetAlliance();
    tab = open(kCost);
    tab->getButton(4)->PressBTN(nullptr);
    const SentCommand draw = only(testing_support::sentCommands());
    EXPECT_EQ(draw.name(), "4108/149");
    // The request names the alliance and its level; the pressed button stays a local matter,
    // remembered as the selection until the answer comes.
    EXPECT_EQ(draw.body, testing_support::bodyOf(u32s({kAID, 3})));
    EXPECT_TRUE(tab->getButton(4)->isGlowing());
    EXPECT_TRUE(busy());
    EXPECT_EQ(tab->getSelected(), 4);
}

TEST_F(LotteryTab, TheAnswerRevealsThePressedButtonThenOneEveryThirdOfASecondThenAlerts) {
    AllianceLotteryLayer* tab = open(200);
    tab->getButton(4)->PressBTN(nullptr);
    clearSent();
    // Row 3 is "5=5003=200", hence goods 5003 and a count of 200 on button 4.
    drawn(3, 3);
    EXPECT_FALSE(busy());
    EXPECT_EQ(revealed(tab)[4], 5003);
    EXPECT_EQ(tab->getButton(4)->getCount(), 200);
    EXPECT_EQ(shownCount(tab), 1);
    EXPECT_TRUE(tab->getPrizeNameLabel()->isVisible());
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/25"}) << "a fresh member state";
    // The cost is taken from the cached contribution at once, 200 - 60 = 140, while the member
    // state just asked for is still unanswered.
    EXPECT_EQ(cache->mMemberState.mState.mCntr, 200 - kCost);

    tab->getButton(0)->PressBTN(nullptr); // revealing: nothing
    EXPECT_EQ(shownCount(tab), 1);
    // Just past the first 0.3 s step, so exactly one more button has opened and the alert must
    // still be waiting.
    passTime(0.32);
    EXPECT_EQ(shownCount(tab), 2);
    EXPECT_EQ(alertText(), "");
    // 1.62 s have now passed, enough for the four other reveals at 0.3, 0.6, 0.9 and 1.2 s and for
    // the alert after them.
    passTime(1.3);
    // Six different goods less the second gem leave five, so four of the nine buttons stay
    // covered.
    EXPECT_EQ(shownCount(tab), 5) << "the won goods and four others (5003 once, one gem)";
    EXPECT_EQ(alertText(), "你所获得的奖励 " + LocalDataManage::GetIntance()->GetGoodsName(5003) + "+200 已放入背包");
    EXPECT_TRUE(tab->GetIsLotteryEnd());
    EXPECT_EQ(tab->getSelected(), -1);
    closeAlert();

    // A press on a finished board just covers it again; a second press is needed to draw.
    tab->getButton(2)->PressBTN(nullptr);
    EXPECT_EQ(shownCount(tab), 0) << "the first press clears the board";
    EXPECT_FALSE(tab->getPrizeNameLabel()->isVisible());
    clearSent();
    tab->getButton(2)->PressBTN(nullptr);
    EXPECT_EQ(sent(), std::vector<std::string>{"4108/149"});
}

TEST_F(LotteryTab, EachGoodsShowsOnceTheWonOnlyOnThePressedButtonAndAtMostOneGem) {
    // Five draws at 60 take 300, so 1000 never runs short within the loop.
    AllianceLotteryLayer* tab = open(1000);
    for (long seed : {1L, 2L, 7L, 42L, 1234L}) {
        // Fixed seeds make the random order of the other prizes repeatable, and several of them
        // try different orders.
        srand48(seed);
        // The seeds press buttons 1, 2, 7, 6 and 1 (42 % 9 is 6, 1234 % 9 is 1).
        const int pressed = static_cast<int>(seed % 9);
        tab->getButton(pressed)->PressBTN(nullptr);
        drawn(3, 6); // 5004
        // Eight other buttons at 0.3 s would take 2.4 s, so 3 s is enough for the reveal to finish
        // whatever the order.
        passTime(3);
        const std::vector<int> goods = revealed(tab);
        std::multiset<int> seen;
        int gems = 0;
        for (int i = 0; i < AllianceLotteryLayer::kButtons; ++i) {
            if (!goods[i]) continue;
            seen.insert(goods[i]);
            int type = 0, level = 0;
            gems += SplitGemID(goods[i], type, level);
            if (goods[i] == 5004) {
                EXPECT_EQ(i, pressed) << seed;
            }
        }
        for (int g : seen) EXPECT_EQ(seen.count(g), 1u) << g << " seed " << seed;
        // The table holds two gems, so the limit of one shows as exactly one.
        EXPECT_EQ(gems, 1) << seed;
        EXPECT_EQ(goods[pressed], 5004);
        closeAlert();
        // Without this press the next round's first press would clear the board instead of
        // drawing.
        tab->getButton(0)->PressBTN(nullptr); // clears
    }
}

// A failure ends the draw without opening the pressed button, and the contribution stays at 100
// because the cost is taken on success.
TEST_F(LotteryTab, AFailedDrawAlertsAndTheBoardIsIdle) {
    AllianceLotteryLayer* tab = open(100);
    tab->getButton(1)->PressBTN(nullptr);
    answer(150, failed(5));
    EXPECT_EQ(alertText(), "抽奖失败");
    EXPECT_TRUE(tab->GetIsLotteryEnd());
    EXPECT_EQ(shownCount(tab), 0);
    EXPECT_EQ(cache->mMemberState.mState.mCntr, 100);
}

// Row 1 is "0=5005=100". The button counts as revealed although its picture is hidden, and the
// alert ends with words for something sent by the system instead of put in the bag.
TEST_F(LotteryTab, MoneysShowNoPictureAndAreAnnouncedAsSent) {
    AllianceLotteryLayer* tab = open(100);
    tab->getButton(8)->PressBTN(nullptr);
    drawn(3, 1); // 5005, kind 0
    EXPECT_TRUE(tab->getButton(8)->isRevealed());
    EXPECT_FALSE(tab->getButton(8)->getPicture()->isVisible());
    passTime(3);
    EXPECT_EQ(revealed(tab)[8], 5005);
    EXPECT_EQ(alertText(), "你所获得的奖励 " + LocalDataManage::GetIntance()->GetGoodsName(5005) + "+100 系统已发送");
}

// Prize 99 has no row at level 3, so its id takes the place of the goods on the button. The round
// still finishes, and the board still needs its clearing press.
TEST_F(LotteryTab, AnUnknownPrizeRevealsItsIdWithoutTheAlertAndALevelWithoutPrizesIsIdle) {
    AllianceLotteryLayer* tab = open(200);
    tab->getButton(0)->PressBTN(nullptr);
    drawn(3, 99);
    EXPECT_EQ(revealed(tab)[0], 99);
    passTime(3);
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(tab->GetIsLotteryEnd());
    tab->getButton(0)->PressBTN(nullptr); // clears

    tab->getButton(3)->PressBTN(nullptr);
    // Level 4 has no prize rows, so there is nothing to reveal and the tab must be idle right
    // after the answer.
    drawn(4, 1);
    EXPECT_TRUE(tab->GetIsLotteryEnd());
    EXPECT_EQ(tab->getSelected(), -1);
    EXPECT_EQ(shownCount(tab), 0);
    // Three reveal steps fit in this second, so a timer left running would have had time to raise
    // the alert.
    passTime(1);
    EXPECT_EQ(alertText(), "");
}

} // namespace
