// A team: its id (the captain's id), fight category, team state, size and its members in joining order. The team
// owns its members and deletes them with itself. Teams are made by the team factory (CTeamCreateModule), held by
// pointer and never copied.
//
// Posts follow the joining order (captain, vice captain, then normal members). A departure returns the team to
// "forming"; when the captain leaves, the vice captain succeeds him and takes the team id, and the first normal
// member becomes vice captain. A post whose holder is missing is simply left empty: a captain who leaves with no
// vice captain behind him leaves the team without a captain, under its old id.
#pragma once

#include <list>
#include <vector>

#include "GameFramework/GameClass/Modules/TeamFight/CMember.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CTeam {
public:
    CTeam() = default;
    CTeam(_TeamFightCate cate, int maxMember);
    virtual ~CTeam();
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;

    virtual void Init(const _MemberID& id);
    // Takes the member (the team owns it from then on) as captain, vice captain or normal member by the count
    // before it; a null or already present member is logged and not taken.
    virtual void AddMember(CMember* member);
    // Deletes the member and returns a _LeaveTeamResult (2202 for an unknown id, which is logged).
    virtual int LeaveTeam(const _MemberID& id);
    // Gives the post 55501 or 55502 to the member; the holder of the post steps down. Other posts: nothing.
    virtual void PromotMember(const _MemberID& id, _MemberCate cate);
    // 88009 more members than the size, 88007 exactly full, 88008 fewer.
    virtual int JudgeMember();
    // The members' mean compare value (integer division); 0 for a team without members.
    virtual int GetCompareValue();
    // 82002 no such member, 80000 the member holds the right, 80001 otherwise.
    virtual int JudgeJurisdiction(const _MemberID& id, _MemberJurisdiction right);

    const _MemberID& GetTeamID() const { return m_teamID; }
    void SetTeamID(const _MemberID& id) { m_teamID = id; }
    _TeamFightCate GetCate() const { return m_cate; }
    void SetCate(_TeamFightCate cate) { m_cate = cate; }
    _TeamState GetState() const { return m_state; }
    void SetState(_TeamState state) { m_state = state; }
    int GetMaxMember() const { return m_maxMember; }
    int GetCurMemberCount() const { return static_cast<int>(m_members.size()); }
    bool IsCompletedTeam() const { return m_state == TeamState_Complete; }

    CMember* GetMember(const _MemberID& id) const;
    // The member at a position of the joining order, or null (logged) past the end.
    CMember* GetIndex(int index) const;
    CMember* GetCaptain() const;
    CMember* GetViceCaptain() const;
    // The normal members in joining order.
    std::vector<CMember*> GetNormalMember() const;
    void GetMembersID(std::vector<_MemberID>& ids) const;
    // Replaces the list's contents with the members (the team keeps them).
    void GetMembersPoint(std::vector<CMember*>& members) const;
    void GetMemberPerCate(std::vector<_perCate>& posts) const;

    // Every member to 44402, respectively 44403.
    void SetRegistrationState();
    void SetReadyState();

private:
    CMember* FirstOfCate(_MemberCate cate) const;

    _MemberID m_teamID;
    _TeamFightCate m_cate = TeamFightCate_None;
    _TeamState m_state = TeamState_Forming;
    int m_maxMember = 0;
    std::list<CMember*> m_members;
};
