// The report of a finished team fight, opened from its mail on the current scene at z-order 10 (keeping its own
// tag): the title "团战战报" and the overall result at the top; for each battle (rows 20 apart, the first at the
// top) both opponents' names (emoji removed), "战力" and their powers grouped by commas, the player's side in the
// left column (the second side of the data when the player's side is 11); a battle panel for one battle at a time
// with the battle's result and, per side, the level, count and losses of the five arms classes (15 numbers); the
// page buttons; and the rewards ("x%d" for equipment, "+%d" otherwise, eight to a row).
//
// The mail's text comes from the server, so nothing here trusts its shape: the report pages over the battles the
// mail holds, at most three; a name, power, result or number the lists lack reads empty or 0; a mail without a
// battle shows the panel with "0" and no page buttons. Modal: a swallowing touch handler at -128 that claims every
// touch; its own menu and the rewards view take touches at -129, ahead of it. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Friend/TSingleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class ScrollView;
class Sprite;
} // namespace engine

class TeamFightBattleResultLayer : public engine::Layer {
public:
    static constexpr int kMaxBattles = 3;
    static constexpr int kNumbersPerBattle = 15;
    static constexpr int kMenuTouchPriority = -129;
    static constexpr int kTouchPriority = -128;
    static constexpr int kRewardsPerRow = 8;

    ENGINE_CREATE_FUNC(TeamFightBattleResultLayer)
    bool init() override;

    // Each per-side list holds two inner lists, side 0 first.
    void initView(_TeamCate side, _WinCate result, const std::vector<TSingleData<int>>& rewards,
                  const std::vector<std::vector<std::string>>& names, const std::vector<std::vector<int>>& powers,
                  const std::vector<std::vector<_WinCate>>& results, const std::vector<std::vector<int>>& numbers);

    void showMemberBasicInfo();
    void showRewardView();
    void showArmyImageViewWithX(int x, int y);
    void showBattleDetails(int battle);

    void pressBtnUp(engine::Object* sender = nullptr);
    void pressBtnDown(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);
    void removeview();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onEnter() override;

    _TeamCate getSide() const { return m_side; }
    _WinCate getResult() const { return m_result; }
    const std::vector<TSingleData<int>>& getRewards() const { return m_rewards; }
    const std::vector<std::vector<std::string>>& getNames() const { return m_names; }
    const std::vector<std::vector<int>>& getPowers() const { return m_powers; }
    const std::vector<std::vector<_WinCate>>& getResults() const { return m_results; }
    const std::vector<std::vector<int>>& getNumbers() const { return m_numbers; }

    // The battles the report pages over: those the mail holds, at most three.
    int getBattleCount() const { return m_battleCount; }
    int getShownBattle() const { return m_shownBattle; }
    CCMenuItemButton* getPageUpButton() const { return m_pageUp; }
    CCMenuItemButton* getPageDownButton() const { return m_pageDown; }
    // Display column 0 (the player's side) or 1, number 0 to 14 (class × 3 + row).
    CCLabelTTFAutoResize* getNumberLabel(int column, int number) const;
    // Display column and battle row; null outside.
    CCLabelTTFAutoResize* getNameLabel(int column, int battle) const;
    CCLabelTTFAutoResize* getPowerCaption(int column, int battle) const;
    CCLabelTTFAutoResize* getPowerLabel(int column, int battle) const;
    engine::Sprite* getOverallSprite() const { return m_overall; }
    engine::Sprite* getWinSprite() const { return m_battleWin; }
    engine::Sprite* getLoseSprite() const { return m_battleLose; }
    engine::ScrollView* getRewardsView() const { return m_rewardsView; }
    // The count labels of the rewards, in reward order.
    const std::vector<CCLabelTTFAutoResize*>& getRewardLabels() const { return m_rewardLabels; }

private:
    // The data side shown in a display column.
    int sideOf(int column) const;
    std::string nameOf(int side, int battle) const;
    int powerOf(int side, int battle) const;
    _WinCate resultOf(int side, int battle) const;
    int numberOf(int side, int index) const;
    void colourBattle(int battle, const engine::Color3B& colour);

    engine::ScrollView* m_rewardsView = nullptr;
    CCMenuItemButton* m_pageUp = nullptr;
    CCMenuItemButton* m_pageDown = nullptr;
    _TeamCate m_side = TeamCate_Attack;
    _WinCate m_result = WinCate_Lose;
    std::vector<TSingleData<int>> m_rewards;
    std::vector<std::vector<std::string>> m_names;
    std::vector<std::vector<int>> m_powers;
    std::vector<std::vector<_WinCate>> m_results;
    std::vector<std::vector<int>> m_numbers;
    int m_shownBattle = 0;
    int m_battleCount = 0;
    CCLabelTTFAutoResize* m_numberLabels[2][kNumbersPerBattle] = {};
    engine::Sprite* m_separators[2][4] = {};
    engine::Sprite* m_battleWin = nullptr;
    engine::Sprite* m_battleLose = nullptr;
    engine::Sprite* m_overall = nullptr;
    CCLabelTTFAutoResize* m_nameLabels[2][kMaxBattles] = {};
    CCLabelTTFAutoResize* m_powerCaptions[2][kMaxBattles] = {};
    CCLabelTTFAutoResize* m_powerLabels[2][kMaxBattles] = {};
    std::vector<CCLabelTTFAutoResize*> m_rewardLabels;
};
