// A registration office of one fight category: players sign up alone (single list) or with a team (creation
// list, then SignUpTeam); single players are formed into teams; teams that lack members (search list) are filled
// from the singles, weaker players going to teams stronger than the average complete team and the reverse; complete
// teams wait in the complete list, from which the office's arena draws pairs.
//
// The office owns the teams of its lists and the single players; the member index points to every member the
// office holds (of teams and singles) without owning them, so a member leaves the index before it is deleted.
// Every misuse (unknown team or member, duplicate entry) is logged and leaves the lists unchanged. Lists are keyed
// by team id (the captain's id) in _MemberID order.
#pragma once

#include <map>
#include <vector>

#include "GameFramework/GameClass/Modules/Friend/TSingleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CArena;
class CMember;
class CQualification;
class CTeam;
class CTeamCreateModule;

class CRegistrationOffice {
public:
    using TeamList = std::map<_MemberID, CTeam*>;
    using MemberList = std::map<_MemberID, CMember*>;

    CRegistrationOffice() = default;
    virtual ~CRegistrationOffice();
    CRegistrationOffice(const CRegistrationOffice&) = delete;
    CRegistrationOffice& operator=(const CRegistrationOffice&) = delete;

    // Takes the team factory and stores the category.
    virtual void Init(_TeamFightCate cate);
    // The arena's update, filling teams, forming teams from singles, then (arena open) a new pair of opponents.
    virtual void Update();
    // A team of the creation list signs up.
    virtual void SignUpTeam(const _MemberID& teamID);
    // A player signs up alone.
    virtual void SignUpPersonal(const _MemberID& id);
    // The member leaves the team (and the office); the team is re-filed as its id and completeness change.
    virtual void LeaveTeam(const _MemberID& memberID, const _MemberID& teamID);
    // Entry checks, not called by the office itself: 80000, the qualification's verdict, 80000.
    virtual int JudgeQualifications(CTeam* team, CMember* member);
    virtual int JudgeQualifications(CMember* member);
    virtual int JudgeLimitedData(const _MemberID& id);
    virtual bool TeamCompleted(CTeam* team);
    // Each team of the search list gains at most one single player.
    virtual void TeamSearchMember();
    // Two singles (the last and the first by key) form a team of the search list.
    virtual void SingleCreateTeam();
    // The single of the lowest compare value for a team above the average, else of the highest; null for none.
    virtual CMember* GetComparedMember(int value);
    // A new team of the office's category under the id, filed in no list (the caller owns it); null without one.
    virtual CTeam* CreateTeam(const _MemberID& id);
    // Files a team that signs up (the office owns it from then on): complete teams in the complete list, others
    // in the search list. A team whose id is taken there is logged and deleted.
    virtual void AddTeam(CTeam* team);
    // Files a single player (the office owns it from then on); a second player of a filed id is logged and deleted.
    virtual void AddPersonal(CMember* member);
    // The running mean of the compare values of the teams entering the complete list.
    virtual void AddAverage(int value);

    void MemberInOffice(const std::vector<CMember*>& members);
    void MemberOutOffice(const std::vector<CMember*>& members);
    // Takes the team's members out of the index (quietly; only entries that point to them).
    void ForgetTeamMembers(CTeam* team);
    CMember* IsMemberInOffice(const _MemberID& id) const;
    // The team by id: search, creation, then complete list.
    CTeam* IsTeamInOffice(const _MemberID& id) const;
    // The team by id: creation, search, then complete list.
    CTeam* SearchCreatTeam(const _MemberID& id) const;
    // File a team (its members enter the index); false (logged) when its id or the team is filed already, and
    // the caller keeps the team.
    bool AddToCreateTeamList(CTeam* team);
    bool AddToSignTeamList(CTeam* team);
    // A new member of the id joins the team.
    void AddToTeam(const _MemberID& memberID, const _MemberID& teamID);
    // Moves the team between the search and the complete list as its completeness says; true when it entered
    // the complete list.
    bool AdjustTeamList(const _MemberID& teamID);
    // Re-files the team filed under the old id under its current id, in the same list.
    void ReplaceTeamID(const _MemberID& oldID, const _MemberID& newID);
    // Removes the team from its list and deletes it with its members.
    void DisbandTeam(const _MemberID& teamID);
    void RmMemberInSignList(CMember* member);
    void RmTeamCompletedList(CTeam* team);
    // Each pair (kind, value) becomes an entry condition.
    void SetQualCond(const std::vector<TSingleData<int>>& conditions);

    // The office owns the qualification and the arena.
    void SetQualification(CQualification* qualification);
    CQualification* GetQualification() const { return m_qualification; }
    void SetArenaPoint(CArena* arena);
    CArena* GetArena() const { return m_arena; }
    int GetModuleID() const { return m_moduleID; }
    _TeamFightCate GetCate() const { return m_cate; }
    float GetAverage() const { return m_average; }
    const MemberList& GetMemberIndex() const { return m_memberIndex; }
    const TeamList& GetSearchList() const { return m_searchList; }
    const MemberList& GetSingleList() const { return m_singleList; }
    const TeamList& GetCreateList() const { return m_createList; }
    TeamList& GetCompleteList() { return m_completeList; }
    const TeamList& GetCompleteList() const { return m_completeList; }

private:
    // The list that holds the team object, or null.
    TeamList* ListHolding(const CTeam* team);
    bool FileTeam(TeamList& list, CTeam* team);

    int m_moduleID = ModuleCate_Office;
    _TeamFightCate m_cate = TeamFightCate_None;
    // Kept with the office; nothing reads it.
    [[maybe_unused]] int m_state = BuildingState_Open;
    CTeamCreateModule* m_teamFactory = nullptr;
    CQualification* m_qualification = nullptr;
    MemberList m_memberIndex;
    TeamList m_searchList;
    MemberList m_singleList;
    TeamList m_createList;
    TeamList m_completeList;
    float m_average = 0;
    CArena* m_arena = nullptr;
};
