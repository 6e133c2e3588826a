// The report of a finished team fight, at its least: it keeps what it is given (the player's side, the overall
// result, the rewards and, per side, the fighters' names, their powers, their battle results and their battle
// numbers, fifteen a battle); the popup's own layout comes with the team fights. Shown on the current scene at
// z-order 10, keeping its own tag.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Friend/TSingleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class TeamFightBattleResultLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TeamFightBattleResultLayer)

    // Each per-side list holds two inner lists, side 0 first.
    void initView(_TeamCate side, _WinCate result, const std::vector<TSingleData<int>>& rewards,
                  const std::vector<std::vector<std::string>>& names, const std::vector<std::vector<int>>& powers,
                  const std::vector<std::vector<_WinCate>>& results, const std::vector<std::vector<int>>& numbers);

    _TeamCate getSide() const { return m_side; }
    _WinCate getResult() const { return m_result; }
    const std::vector<TSingleData<int>>& getRewards() const { return m_rewards; }
    const std::vector<std::vector<std::string>>& getNames() const { return m_names; }
    const std::vector<std::vector<int>>& getPowers() const { return m_powers; }
    const std::vector<std::vector<_WinCate>>& getResults() const { return m_results; }
    const std::vector<std::vector<int>>& getNumbers() const { return m_numbers; }

private:
    _TeamCate m_side = TeamCate_Attack;
    _WinCate m_result = WinCate_Lose;
    std::vector<TSingleData<int>> m_rewards;
    std::vector<std::vector<std::string>> m_names;
    std::vector<std::vector<int>> m_powers;
    std::vector<std::vector<_WinCate>> m_results;
    std::vector<std::vector<int>> m_numbers;
};
