// The duel result popup: its labels where they are drawn, the counts of misses, critical hits, dodges (counted for
// the side attacked) and random events per side, names from the profiles or "player%d", the rewards of a lost and
// of a won duel, an open popup filled again, and the close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PKResultLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

class PKResult : public testing_support::CityScreenSession {
protected:
    // Only the own player gets a profile. Player 600 has none, so the popup falls back to
    // "player600". The rewards set here, 12 honour and 30 experience, hold until a test changes
    // them.
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        PlayerInfo me;
        me.playerID = kPlayer;
        me.mName = "Me";
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&me);
        result = hub->GetPlayerKillDataManagePointer()->getBattleResult();
        result->SetTargetPlayer(600);
        result->SetHonors(12);
        result->SetExps(30);
    }
    // Reuses the popup if one is open and fills it in either case, so a test must set the result
    // before calling this. A second call shows the changed result in the same popup.
    PKResultLayer* show() {
        PKResultLayer* popup = dynamic_cast<PKResultLayer*>(screen(kTagPKResultLayer));
        if (!popup) {
            popup = PKResultLayer::create();
            GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 15, kTagPKResultLayer);
        }
        popup->setPKResult();
        return popup;
    }
    // The first five texts are the own side's, the next five the opponent's, each in the order
    // name, misses, critical hits, dodges, random events.
    std::vector<std::string> stats(const PKResultLayer* popup) const {
        std::vector<std::string> texts;
        for (int i = 0; i < PKResultLayer::kStatLabels; ++i)
            texts.push_back(popup->getStatLabel(i)->getString());
        return texts;
    }

    PKBattleResult* result = nullptr;
};

TEST_F(PKResult, TheLabelsStandInTwoColumnsOfFive) {
    PKResultLayer* popup = show();
    for (int i = 0; i < PKResultLayer::kStatLabels; ++i) {
        SCOPED_TRACE(i);
        // The quotient picks the column and the remainder the row: label 7 stands in column 1, row
        // 2, at x 249 and y 168.
        EXPECT_FLOAT_EQ(popup->getStatLabel(i)->getPosition().x, 100.0f + 149.0f * static_cast<float>(i / 5));
        EXPECT_FLOAT_EQ(popup->getStatLabel(i)->getPosition().y, 208.0f - 20.0f * static_cast<float>(i % 5));
    }
    EXPECT_EQ(popup->getStatLabel(10), nullptr);
    EXPECT_EQ(popup->getZOrder(), 15);
}

TEST_F(PKResult, EachSideCountsItsEventsAndDodgesCountForTheSideAttacked) {
    // Each pair is the acting side (0 is the own one) and the kind of event. Kind 1 counts as a
    // dodge for the other side, so the two {0, 1} give the opponent 2 dodges. Kind 3 is a miss, 2
    // a critical hit and 4 a random event, all for the acting side; 0 and 7 add to no count.
    const int records[][2] = {{0, 1}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0, 3}, {1, 2},
                              {1, 2}, {0, 4}, {1, 4}, {1, 4}, {0, 7}};
    for (std::size_t i = 0; i < sizeof records / sizeof records[0]; ++i)
        result->AddNewBattleResult(records[i][0], static_cast<int>(i), records[i][1], 5);
    EXPECT_EQ(stats(show()), (std::vector<std::string>{"名称: Me", "未命中: 1", "暴击: 0", "闪避: 1", "随机事件: 1",
                                                       "名称: player600", "未命中: 0", "暴击: 2", "闪避: 2",
                                                       "随机事件: 2"}));
}

TEST_F(PKResult, ALostDuelShowsOnlyTheHonourAndAWonOneBoth) {
    // Here 1 means lost and 0 won. The experience stays hidden after a loss although 30 is set.
    result->SetBattleResult(1);
    PKResultLayer* popup = show();
    EXPECT_EQ(popup->getTitleLabel()->getString(), "挑战失败");
    EXPECT_EQ(popup->getRewardLabel()->getString(), "很遗憾,挑战失败!获得奖励:");
    EXPECT_EQ(popup->getHonourValue()->getString(), "+12");
    EXPECT_FALSE(popup->getExpValue()->isVisible());
    EXPECT_FALSE(popup->getExpIcon()->isVisible());
    EXPECT_EQ(stats(popup)[1], "未命中: 0") << "no records, no counts";

    // The loss hid the experience, so filling the popup again has to show it as well as replace
    // the texts.
    result->SetBattleResult(0);
    result->SetHonors(3);
    result->AddNewBattleResult(0, 0, 3, 0);
    EXPECT_EQ(show(), popup) << "an open popup is reused";
    EXPECT_EQ(popup->getTitleLabel()->getString(), "挑战成功");
    EXPECT_EQ(popup->getRewardLabel()->getString(), "挑战成功!获得奖励:");
    EXPECT_EQ(popup->getHonourValue()->getString(), "+3");
    EXPECT_EQ(popup->getExpValue()->getString(), "+30");
    EXPECT_TRUE(popup->getExpValue()->isVisible());
    EXPECT_TRUE(popup->getExpIcon()->isVisible());
    EXPECT_EQ(stats(popup)[1], "未命中: 1");
}

TEST_F(PKResult, TheCloseButtonRemovesIt) {
    PKResultLayer* popup = show();
    settle();
    // Cleared just before the call, so the click heard below is the close button's own.
    clearSounds();
    popup->closeButtonCallBack(nullptr);
    EXPECT_EQ(screen(kTagPKResultLayer), nullptr);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/click.ogg"}));
}

} // namespace
