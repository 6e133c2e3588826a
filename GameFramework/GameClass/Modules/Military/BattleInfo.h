// One march or one allied army stationed in the city: the other player's id, the state (0 going, 1 fighting,
// 2 returning, 3 arrived, 4 an allied army stationed in the city), the begin date as the server sent it (at most
// 25 characters kept), the seconds left at that date and the troops. The time left now is counted against the
// game time of the model hub.
#pragma once

#include <string>

#include "GameFramework/GameClass/Modules/Military/PlayerArmyInfo.h"

class BattleInfo {
public:
    static constexpr std::size_t kDateMax = 25;

    BattleInfo(int playerId, int state, const std::string& beginDate, int leftSeconds, const PlayerArmyInfo& army);

    int GetAttackPlayID() const { return m_playerId; }
    int GetBattleState() const { return m_state; }
    const std::string& GetBeginDate() const { return m_beginDate; }
    int GetLeftTime() const { return m_leftSeconds; }
    // The seconds left minus the game time passed since the begin date; never below 0. A begin date that does not
    // read as "%Y-%m-%d %H:%M:%S" counts as no time passed.
    int GetChangedLeftTime() const;
    PlayerArmyInfo* GetArmyInfo() { return &m_army; }

private:
    int m_playerId;
    int m_state;
    std::string m_beginDate;
    int m_leftSeconds;
    PlayerArmyInfo m_army;
};
