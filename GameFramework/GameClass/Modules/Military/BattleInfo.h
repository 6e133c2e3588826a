// One march: the player's expedition or support army, another player's march against him, or an ally's support
// army in his city. It is named by its other id and its begin date to the second. The left time is the length of
// the current stage, counted from the begin date against the game time of the model hub; Update moves the march
// through its states once a game second: going (0) ends in fighting (1), or for a support march in a garrison (4)
// of 86400 s; returning (2) ends at home (3); a garrison ends in returning for the distance time. Fighting and home
// end only from outside. The march owns its army record. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Military/PlayerArmyInfo.h"

enum AttackType : int {
    AttackMonster = 0,
    AttackPlunder = 1,
    AttackDestroy = 2,
    AttackSupport = 3,
};

enum BattleState : int {
    BattleStateGoing = 0,
    BattleStateFighting = 1,
    BattleStateReturning = 2,
    BattleStateHome = 3,
    BattleStateGarrisoned = 4,
};

class BattleInfo {
public:
    static constexpr int kGarrisonSeconds = 86400;

    // Parses the begin text ("%Y-%m-%d %H:%M:%S") into the begin date and applies SetBeginTime(state, it). A
    // text that does not read as a date (or none) begins the march at the current game time. No army record;
    // distance time 0.
    BattleInfo(int attackType, int otherId, int leftTime, const char* beginText, int state);
    ~BattleInfo();
    BattleInfo(const BattleInfo&) = delete;
    BattleInfo& operator=(const BattleInfo&) = delete;

    int GetAttackType() const { return m_attackType; }
    int GetBattleState() const { return m_state; }
    // Sets the state; state 4 makes the left time 86400. The begin date stays.
    void SetBattleState(int state);
    int GetAttackPlayID() const { return m_otherId; }

    // The army record; null until the first SetArmyCount, which creates it.
    PlayerArmyInfo* GetArmyInfo() { return m_army; }
    const PlayerArmyInfo* GetArmyInfo() const { return m_army; }
    void SetArmyCount(const int* counts);

    const CCDate& GetDateBeginTime() const { return m_begin; }
    // The begin date as "%Y-%m-%d %H:%M:%S" in the march's own buffer, rewritten by each call.
    const char* GetBeginTime();
    // Logs the time of day, sets the state and the begin date (to the second); state 4 makes the left time 86400.
    void SetBeginTime(int state, const CCDate& date);

    int GetLeftTime() const { return m_leftTime; }
    // The left time minus the game time passed since the begin date (none passes before it); never below 0.
    int GetChangedLeftTime() const;
    // Left time = twice the game time passed since the begin date, which stays: a march turned back returns in as
    // long as it has been out.
    void SetRecallLeftTime();
    // Left time = the distance time.
    void ResetLeftTime() { m_leftTime = m_distanceTime; }
    void SetDistanceTime(int seconds) { m_distanceTime = seconds; }
    int GetDistanceTime() const { return m_distanceTime; }

    // The id equals the other id and the text reads as the begin date's second (none matches nothing).
    bool CheckBattle(int otherId, const char* beginText) const;

    // One game second; see the header comment.
    void Update();

private:
    // Seconds of game time since the begin date (negative before it).
    long long elapsed() const;

    int m_attackType;
    int m_state = 0;
    int m_otherId;
    PlayerArmyInfo* m_army = nullptr;
    CCDate m_begin;
    int m_leftTime;
    int m_distanceTime = 0;
    char m_beginText[20] = {};
};
