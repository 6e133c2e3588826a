// The team-fight report: the overall result and each battle's opponents, the battle panel by side and battle,
// paging over the battles the mail holds, the rewards and their formats, and reports shorter than they claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Object.h"
#include "Engine/LabelTTF.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightBattleResultLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightScreenSession.h"

namespace {

// The plain colour of a battle's row; the paging test expects the row of a battle to return to it
// once another battle is shown.
const engine::Color3B kText(204, 205, 153);
// Marks the name and power labels of the battle the panel is showing.
const engine::Color3B kRed(255, 0, 0);

// A report's per-side lists for `battles` battles: side s of battle b is named "S<s>B<b>", has power
// 1000 × (s + 1) + b, the result `wins[s][b]` and the numbers 100 × (10 s + b) + n (n = 0 … 14).
struct Report {
    // Each list is indexed by side first, 0 for the attacker and 1 for the defender, whichever
    // side is looking at the report.
    std::vector<std::vector<std::string>> names{{}, {}};
    std::vector<std::vector<int>> powers{{}, {}};
    std::vector<std::vector<_WinCate>> results{{}, {}};
    // One flat list per side, 15 entries per battle laid end to end, so battle b starts at index
    // 15 × b. Side 1 in battle 2 holds 1200 to 1214 at indexes 30 to 44.
    std::vector<std::vector<int>> numbers{{}, {}};

    // `ownWins` gives the winning side of each battle, not a yes or no for the viewer: {1, 0}
    // means side 1 won battle 0 and side 0 won battle 1.
    Report(int battles, const std::vector<int>& ownWins = {}) {
        for (int b = 0; b < battles; ++b)
            for (int s = 0; s < 2; ++s) {
                names[s].push_back("S" + std::to_string(s) + "B" + std::to_string(b));
                powers[s].push_back(1000 * (s + 1) + b);
                // The length check comes first so that a short `ownWins` is not read past its end;
                // a battle without an entry is stored as lost for both sides.
                const bool won = static_cast<std::size_t>(b) < ownWins.size() && ownWins[b] == s;
                results[s].push_back(won ? WinCate_Win : WinCate_Lose);
                for (int n = 0; n < 15; ++n)
                    numbers[s].push_back(100 * (10 * s + b) + n);
            }
    }
};

// Shows one report at a time on the current scene and turns its labels into strings, so that a
// whole column of 15 numbers can be compared with the values `Report` generates.
class TeamFightReport : public team_fight_testing::TeamFightScreenSession {
protected:
    // Builds the layer from the report, adds it to the scene and lets it settle before returning
    // it. The rewards come last here but third in `initView`, so that most tests can leave them
    // out.
    TeamFightBattleResultLayer* show(_TeamCate side, _WinCate result, const Report& r,
                                     const std::vector<TSingleData<int>>& rewards = {}) {
        // A test may call this in a loop, so the report of the previous round is taken off the
        // scene first. This needs `m_shown` to be null or still alive.
        if (m_shown) m_shown->removeFromParentAndCleanup(true);
        m_shown = TeamFightBattleResultLayer::create();
        m_shown->initView(side, result, rewards, r.names, r.powers, r.results, r.numbers);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(m_shown, 10, -1);
        settle();
        return m_shown;
    }
    static std::string text(const CCLabelTTFAutoResize* label) { return label ? label->getString() : "<none>"; }
    // Reads the numbers as displayed: c = 0 is the left column, c = 1 the right, for the battle
    // now in the panel.
    static std::vector<std::string> column(TeamFightBattleResultLayer* v, int c) {
        std::vector<std::string> out;
        for (int n = 0; n < 15; ++n)
            out.push_back(text(v->getNumberLabel(c, n)));
        return out;
    }
    // Repeats the formula of `Report`, so the two must change together. Side 1 in battle 2 gives
    // 1200 to 1214, put through the separator function. Side 0 in battle 0 begins with a true 0,
    // which looks the same as a missing number.
    static std::vector<std::string> expectedColumn(int side, int battle) {
        std::vector<std::string> out;
        for (int n = 0; n < 15; ++n)
            out.push_back(SeperateIntWithChar(100 * (10 * side + battle) + n));
        return out;
    }
    // The pictures (not the labels) the rewards view holds, in the order they were added.
    static std::vector<engine::Sprite*> rewardSprites(TeamFightBattleResultLayer* v) {
        std::vector<engine::Sprite*> out;
        // Labels pass the cast to Sprite as well, hence the second cast that drops them; otherwise
        // the count texts would mix with the frames and icons.
        for (engine::Object* child : *v->getRewardsView()->getContainer()->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                if (!dynamic_cast<engine::LabelTTF*>(child)) out.push_back(sprite);
        return out;
    }

    // Not an owning pointer: it is only good while the layer stays on the scene.
    TeamFightBattleResultLayer* m_shown = nullptr;
};

TEST_F(TeamFightReport, TheTopShowsTheOverallResultAndEachBattlesOpponents) {
    // The overall result disagrees with battle 0 in the first two cases, so a layer that mixed up
    // the two sources would fail. The third passes a value other than win or lose and expects the
    // picture for a defeat.
    const struct {
        _WinCate overall;
        std::vector<int> wins; // the winning side of each battle
        const char* top;
    } cases[] = {
        {WinCate_Lose, {0, 0, 1}, "Battle_Lose.png"},
        {WinCate_Win, {1, 1, 0}, "Battle_Win.png"},
        {static_cast<_WinCate>(7), {0, 0, 0}, "Battle_Lose.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        Report r(3, c.wins);
        // A name ending in a four-byte character, of which only the three letters may reach the
        // label.
        r.names[1][0] = "Foe\xF0\x9F\x98\x80";
        // Seven digits, so that two separators are needed.
        r.powers[0][1] = 1234567;
        TeamFightBattleResultLayer* v = show(TeamCate_Attack, c.overall, r);
        EXPECT_EQ(v->getZOrder(), 10);
        EXPECT_EQ(swallowingPriority(v), "-128");
        EXPECT_EQ(v->getOverallSprite()->getResourceName(), c.top);
        // The label getters take the column first and the battle second. The attacker is looking,
        // so column 0 is side 0.
        EXPECT_EQ(text(v->getNameLabel(0, 0)), "S0B0");
        EXPECT_EQ(text(v->getNameLabel(1, 0)), "Foe") << "emoji removed";
        EXPECT_EQ(text(v->getPowerCaption(0, 2)), "战力");
        EXPECT_EQ(text(v->getPowerLabel(0, 1)), "1,234,567");
        EXPECT_EQ(text(v->getPowerLabel(1, 2)), "2,002");
        // The panel shows the battle's own result for the player's side.
        EXPECT_EQ(v->getWinSprite()->isVisible(), c.wins[0] == 0);
        EXPECT_EQ(v->getLoseSprite()->isVisible(), c.wins[0] != 0);
    }
}

TEST_F(TeamFightReport, TheDefendingSideSeesItsDataInTheLeftColumn) {
    for (_TeamCate side : {TeamCate_Attack, TeamCate_Defence}) {
        SCOPED_TRACE(side);
        // The index of the viewer's lists in the report. Column 0 shows this side and column 1
        // shows 1 - own.
        const int own = side == TeamCate_Defence ? 1 : 0;
        TeamFightBattleResultLayer* v = show(side, WinCate_Win, Report(2, {1, 0}));
        EXPECT_EQ(text(v->getNameLabel(0, 0)), "S" + std::to_string(own) + "B0");
        // Right column, second battle: the attacker reads "S1B1" here and the defender "S0B1".
        EXPECT_EQ(text(v->getNameLabel(1, 1)), "S" + std::to_string(1 - own) + "B1");
        EXPECT_EQ(column(v, 0), expectedColumn(own, 0));
        EXPECT_EQ(column(v, 1), expectedColumn(1 - own, 0));
        // Both rounds pass an overall win, so the picture can differ between them only through the
        // result of battle 0.
        EXPECT_EQ(v->getWinSprite()->isVisible(), own == 1) << "battle 0 was won by side 1";
    }
}

TEST_F(TeamFightReport, PagingCoversTheBattlesTheMailHolds) {
    for (int battles = 0; battles <= 4; ++battles) {
        SCOPED_TRACE(battles);
        // The winners alternate, so from the attacker's side battles 0 and 2 are won and battles 1
        // and 3 lost.
        TeamFightBattleResultLayer* v = show(TeamCate_Attack, WinCate_Win, Report(battles, {0, 1, 0, 1}));
        // Three battles at most are shown: a report with four still has three pages.
        const int pages = battles > 3 ? 3 : battles;
        EXPECT_EQ(v->getBattleCount(), pages);
        EXPECT_FALSE(v->getPageUpButton()->isVisible());
        EXPECT_EQ(v->getPageDownButton()->isVisible(), pages > 1);
        // With no battle the panel keeps its 15 zeros, shows neither result picture and has no
        // opponents' row. Paging down must leave the index at 0.
        if (pages == 0) {
            EXPECT_EQ(column(v, 0), std::vector<std::string>(15, "0"));
            EXPECT_FALSE(v->getWinSprite()->isVisible());
            EXPECT_FALSE(v->getLoseSprite()->isVisible());
            EXPECT_EQ(v->getNameLabel(0, 0), nullptr);
            v->pressBtnDown();
            EXPECT_EQ(v->getShownBattle(), 0);
            continue;
        }
        EXPECT_TRUE(v->getNameLabel(0, 0)->getColor() == kRed);
        for (int b = 1; b < pages; ++b) {
            clearSounds();
            // The handler is called directly, whatever the button's visibility, so the limit on
            // the page has to hold inside the handler too.
            v->pressBtnDown(v->getPageDownButton());
            EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
            EXPECT_EQ(v->getShownBattle(), b);
            EXPECT_EQ(column(v, 0), expectedColumn(0, b));
            EXPECT_EQ(column(v, 1), expectedColumn(1, b));
            EXPECT_TRUE(v->getPageUpButton()->isVisible());
            // With three pages the button shows at battle 1 and is gone at battle 2.
            EXPECT_EQ(v->getPageDownButton()->isVisible(), b < pages - 1);
            EXPECT_TRUE(v->getNameLabel(1, b)->getColor() == kRed);
            EXPECT_TRUE(v->getPowerLabel(0, b)->getColor() == kRed);
            EXPECT_TRUE(v->getNameLabel(0, b - 1)->getColor() == kText) << "the battle shown before is plain again";
            EXPECT_EQ(v->getWinSprite()->isVisible(), b % 2 == 0);
        }
        // The loop ended on the last page, or never ran when there is one page, so this press has
        // nowhere to go.
        v->pressBtnDown();
        EXPECT_EQ(v->getShownBattle(), pages - 1) << "no page past the last";
        // A single battle has no page to go back to, and pages - 2 would be negative.
        if (pages < 2) continue;
        // Going back must also refill the panel and bring the down button back: with three pages,
        // from battle 2 to battle 1.
        v->pressBtnUp(v->getPageUpButton());
        EXPECT_EQ(v->getShownBattle(), pages - 2);
        EXPECT_TRUE(v->getPageDownButton()->isVisible());
        EXPECT_EQ(column(v, 0), expectedColumn(0, pages - 2));
    }
}

TEST_F(TeamFightReport, ListsShorterThanTheBattlesReadZeroAndNothing) {
    // Two battles without winners. Different lists are then cut on different sides, and the report
    // must still page to battle 1.
    Report r(2);
    r.numbers[0].resize(20); // battle 1 has five numbers of side 0
    r.numbers[1].clear();
    r.powers[1].clear();
    r.results[0].clear();
    // Battle 1 keeps its row of labels but has no name for side 1, which must read as an empty
    // text.
    r.names[1].resize(1);
    TeamFightBattleResultLayer* v = show(TeamCate_Attack, WinCate_Win, r);
    EXPECT_EQ(text(v->getPowerLabel(1, 0)), "0");
    EXPECT_TRUE(v->getLoseSprite()->isVisible()) << "a missing result reads lost";
    v->pressBtnDown();
    EXPECT_EQ(text(v->getNameLabel(1, 1)), "");
    // Battle 1 of side 0 keeps 100 to 104, the entries at indexes 15 to 19; the ten after them
    // read "0".
    std::vector<std::string> want = expectedColumn(0, 1);
    for (std::size_t n = 5; n < 15; ++n)
        want[n] = "0";
    EXPECT_EQ(column(v, 0), want);
    EXPECT_EQ(column(v, 1), std::vector<std::string>(15, "0"));
    // No list at all.
    TeamFightBattleResultLayer* empty = TeamFightBattleResultLayer::create();
    // Here even the outer lists are empty, so there is no entry for either side, and the layer
    // must not index by side unchecked.
    empty->initView(TeamCate_Defence, WinCate_Win, {}, {}, {}, {}, {});
    GeneralLayerManager::getInstance()->AddLayerToCurScene(empty, 10, -1);
    EXPECT_EQ(empty->getBattleCount(), 0);
    // The last number of the right column: the labels exist and read zero without any data behind
    // them.
    EXPECT_EQ(text(empty->getNumberLabel(1, 14)), "0");
}

TEST_F(TeamFightReport, RewardsShowTheirCountsInRowsOfEight) {
    // Three rewards with different formats and six fillers make nine, one more than a row holds.
    std::vector<TSingleData<int>> rewards = {{7101, 1}, {20001, 5}, {5005, 1200}};
    for (int i = 0; i < 6; ++i)
        rewards.emplace_back(20010 + i, 1);
    TeamFightBattleResultLayer* v = show(TeamCate_Attack, WinCate_Win, Report(1), rewards);
    const std::vector<CCLabelTTFAutoResize*>& counts = v->getRewardLabels();
    ASSERT_EQ(counts.size(), 9u);
    EXPECT_EQ(text(counts[0]), "x1") << "equipment";
    EXPECT_EQ(text(counts[1]), "+5");
    // Reward counts carry no thousands separator, unlike the powers in the opponents' rows.
    EXPECT_EQ(text(counts[2]), "+1200");
    EXPECT_TRUE(counts[0]->getColor() == engine::Color3B(0, 0, 0));
    const std::vector<engine::Sprite*> sprites = rewardSprites(v);
    ASSERT_EQ(sprites.size(), 18u) << "a frame (z 0, first) and an icon each";
    // Frames fill indexes 0 to 8 and icons 9 to 17, so index 2 is the frame of the third reward,
    // 5005.
    EXPECT_EQ(sprites[2]->getResourceName(), GetGoodsBGImg(5323)) << "silver takes the medals' frame";
    // Shows that the check above can fail: the two ids have different frames.
    EXPECT_NE(GetGoodsBGImg(5005), GetGoodsBGImg(5323));
    EXPECT_EQ(sprites[0]->getResourceName(), "eq_color_7.png");
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Columns are 55 apart, starting at 30: the eighth reward stands at 415 and the ninth is
        // back at 30.
        EXPECT_EQ(sprites[i]->getPosition().x, 55 * static_cast<float>(i % 8) + 30);
        EXPECT_EQ(sprites[i]->getScale(), 0.8f);
        EXPECT_EQ(sprites[9 + i]->getPosition().x, sprites[i]->getPosition().x) << "the icon over its frame";
    }
    EXPECT_EQ(sprites[8]->getPosition().y - sprites[0]->getPosition().y, 60) << "the ninth begins a new row";
    EXPECT_EQ(v->getRewardsView()->getContentSize().width, 55 * 9);
    EXPECT_EQ(v->getRewardsView()->getTouchPriority(), -129);
    auto* menu = dynamic_cast<CCMenuManage*>(v->getPageUpButton()->getParent());
    ASSERT_NE(menu, nullptr);
    // Buttons and scroll view both use -129, one below the -128 expected of the layer itself.
    EXPECT_EQ(menu->getMenuTouchPriority(), -129);
}

TEST_F(TeamFightReport, TheCloseButtonSlidesTheReportOut) {
    TeamFightBattleResultLayer* v = show(TeamCate_Attack, WinCate_Win, Report(1));
    // Keeps the layer alive after it leaves the scene, because its parent is read afterwards.
    engine::RefPtr<TeamFightBattleResultLayer> held(v);
    clearSounds();
    v->closeButtonCallBack();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    settle();
    EXPECT_EQ(v->getParent(), nullptr);
    // The layer is off the scene and `held` is about to let go of it, so the pointer must not stay
    // for a later `show`.
    m_shown = nullptr;
}

} // namespace
