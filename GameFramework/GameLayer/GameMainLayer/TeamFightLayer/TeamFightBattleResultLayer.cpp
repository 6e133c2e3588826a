#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightBattleResultLayer.h"

void TeamFightBattleResultLayer::initView(_TeamCate side, _WinCate result, const std::vector<TSingleData<int>>& rewards,
                                          const std::vector<std::vector<std::string>>& names,
                                          const std::vector<std::vector<int>>& powers,
                                          const std::vector<std::vector<_WinCate>>& results,
                                          const std::vector<std::vector<int>>& numbers) {
    m_side = side;
    m_result = result;
    m_rewards = rewards;
    m_names = names;
    m_powers = powers;
    m_results = results;
    m_numbers = numbers;
}
