// The team fights' own data: the troops the player deploys (row index 0 to 4 for arms class 5102 + index, and the
// count) and the medal shop's offer by entry id. CalculateFightPower turns the deployment into the player's fight
// power, which the team requests send in their profile. One instance, made on first use. Rendering thread only.
#pragma once

#include <map>
#include <vector>

#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/PointReward.h"

class TeamFightDataModule {
public:
    static TeamFightDataModule* GetsharedInstance();
    static void DestroyInstance();

    void SetDeployArmy(const std::vector<Single>& list) { m_deployed = list; }
    const std::vector<Single>& GetDeployArmy() const { return m_deployed; }

    // Enters an offer entry; an id already present keeps its first entry.
    void AddTeamFightPointReward(int id, int goodsID, int count, int price);
    void ClearRewardMap() { m_rewards.clear(); }
    const std::map<int, PointReward>& GetTeamFightPointRewardMap() const { return m_rewards; }

    // (Σ attack power × count + Σ defence power × count) / 25000 over the deployment, truncated, stored with
    // GeneralDataManage::SetFightPower (held within int) and returned.
    int CalculateFightPower();

private:
    TeamFightDataModule() = default;

    std::map<int, PointReward> m_rewards;
    std::vector<Single> m_deployed;
};
