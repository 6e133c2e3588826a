// The player's team state, one per process: the current team (owned; null while the player has none), the team
// and member states, the fight category, today's fight count and its maximum, the countdown, the team list and
// the team the player applies for. The team requests keep it current from the server's answers; the lobby reads it.
// A fight category for which the factory makes no team (it comes from the server) makes no team and is logged.
#pragma once

#include <list>
#include <map>
#include <vector>

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightHelpers.h"

class CTeam;

class CTeamModuleData {
public:
    CTeamModuleData() = default;
    virtual ~CTeamModuleData();
    CTeamModuleData(const CTeamModuleData&) = delete;
    CTeamModuleData& operator=(const CTeamModuleData&) = delete;

    // A team of the category under the team id, with the captain as its first member; the player as captain
    // carries the name and level of his own profile. Replaces any current team. Null when the category has no team.
    CTeam* CreateTeam(_TeamFightCate cate, const _MemberID& teamID, const _MemberID& captainID);
    CTeam* GetCurTeam() const { return m_curTeam; }
    void DelTeam();

    // Updates the member of the record (or adds a new one, which takes its joining post), creating a team of the
    // stored fight category when there is none.
    void SetMemberData(const _MemberData& data);
    // The members of the current team in joining order; empty without a team.
    std::vector<_MemberData> GetMemberShowData() const;
    // The member takes the post; the captain's post moves the team id to him.
    void SetMemberPost(const _perCate& post);
    // A current team exists and grants the member the right.
    bool JudgeJurisdiction(const _MemberID& id, _MemberJurisdiction right) const;

    _SignUpCate GetSignUpCate() const { return m_signUpCate; }
    void SetSignUpCate(_SignUpCate cate) { m_signUpCate = cate; }
    _TeamState GetTeamState() const { return m_teamState; }
    void SetTeamState(_TeamState state) { m_teamState = state; }
    _MemberState GetMemberState() const { return m_memberState; }
    void SetMemberState(_MemberState state) { m_memberState = state; }
    _TeamFightCate GetFightCate() const { return m_fightCate; }
    void SetFightCate(_TeamFightCate cate) { m_fightCate = cate; }
    int GetCurFightCount() const { return m_fightCount; }
    void SetFightCount(int count) { m_fightCount = count; }
    int GetMaxCount() const { return m_maxCount; }
    void SetMaxCount(int count) { m_maxCount = count; }
    int GetWaitTime() const { return m_waitTime; }
    void SetWaitTime(int seconds) { m_waitTime = seconds; }
    unsigned int BeginTime() const { return m_beginTime; }
    void SetBeginTime(unsigned int time) { m_beginTime = time; }

    void ClearTeamData() { m_teamData.clear(); }
    void AddTeamData(const _TeamData& data) { m_teamData.push_back(data); }
    const std::list<_TeamData>& GetTeamData() const { return m_teamData; }

    const _MemberID& GetApplyForTeam() const { return m_applyForTeam; }
    void SetApplyForTeam(const _MemberID& id) { m_applyForTeam = id; }
    AfterAction GetAfterAction() const { return m_afterAction; }
    void SetAfterAction(AfterAction action) { m_afterAction = action; }

private:
    _SignUpCate m_signUpCate = SignUpCate_None;
    CTeam* m_curTeam = nullptr;
    _TeamState m_teamState = TeamState_Forming;
    _MemberState m_memberState = MemberState_NotInFight;
    _TeamFightCate m_fightCate = TeamFightCate_None;
    int m_fightCount = 0;
    int m_maxCount = 10;
    int m_waitTime = 0;
    unsigned int m_beginTime = 0;
    std::list<_TeamData> m_teamData;
    std::map<_TeamFightCate, _SingleOfficeData> m_officeData;
    _MemberID m_applyForTeam;
    AfterAction m_afterAction = AfterAction_None;
};
