/*
 * Runs the sign-up of one fight category: singles and teams are filed in lists, matched on each
 * Update, and the completed teams are offered to the arena. SignUpTeam takes a team from the
 * create list to the search or completed list, and AdjustTeamList can move it between those two.
 * Teams and singles belong to the list that holds them, while m_memberIndex only borrows member
 * pointers, so its entries have to go before the members are deleted. Init has to come before any
 * team can be made.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CRegistrationOffice.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/Modules/TeamFight/CArena.h"
#include "GameFramework/GameClass/Modules/TeamFight/CMember.h"
#include "GameFramework/GameClass/Modules/TeamFight/CQualification.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamCreateModule.h"

namespace {

// A null team gives an empty vector, which lets ForgetTeamMembers accept an arena room that lacks
// a team.
std::vector<CMember*> membersOf(const CTeam* team) {
    std::vector<CMember*> members;
    if (team) team->GetMembersPoint(members);
    return members;
}

void deleteTeams(CRegistrationOffice::TeamList& list) {
    for (auto& entry : list)
        delete entry.second;
    list.clear();
}

} // namespace

CRegistrationOffice::~CRegistrationOffice() {
    delete m_arena;
    m_arena = nullptr;
    delete m_qualification;
    m_qualification = nullptr;
    // The index is emptied before the lists delete the members it points to. Filing refuses a team
    // that one of the three lists already holds, so the same team is not deleted twice below.
    m_memberIndex.clear();
    deleteTeams(m_searchList);
    deleteTeams(m_createList);
    deleteTeams(m_completeList);
    for (auto& entry : m_singleList)
        delete entry.second;
    m_singleList.clear();
    CTeamCreateModule::DestoryIntance();
    m_teamFactory = nullptr;
}

// Fetches the shared team factory. Without it CreateTeam returns null and SingleCreateTeam does
// nothing.
void CRegistrationOffice::Init(_TeamFightCate cate) {
    m_teamFactory = CTeamCreateModule::SharedIntance();
    m_cate = cate;
}

// Waiting teams are offered singles before new teams are formed, so a team formed in this pass
// gets its next member in a later one. The arena comes last and is given a list that already
// includes the teams completed in this pass.
void CRegistrationOffice::Update() {
    if (m_arena) m_arena->Update();
    TeamSearchMember();
    SingleCreateTeam();
    if (m_arena && m_arena->GetState() == BuildingState_Open) m_arena->BeginFight(m_completeList);
}

void CRegistrationOffice::SignUpTeam(const _MemberID& teamID) {
    auto found = m_createList.find(teamID);
    if (found == m_createList.end()) {
        engine::log("not found this team serverID:%d,playerID:%d!!\n", teamID.serverID, teamID.playerID);
        return;
    }
    CTeam* team = found->second;
    // The team has to leave the create list first: AddTeam looks for it in all three lists and
    // would refuse it as already filed.
    m_createList.erase(found);
    AddTeam(team);
}

void CRegistrationOffice::SignUpPersonal(const _MemberID& id) {
    if (m_singleList.count(id)) {
        engine::log("the same player and serverID in it, serverID:%d,playerID = %d\n", id.serverID, id.playerID);
        return;
    }
    auto* member = new CMember();
    member->Init(id, MemberCate_None);
    AddPersonal(member);
}

// Takes over the team and files it by completeness. Filing it again in the list it is already in
// does nothing.
void CRegistrationOffice::AddTeam(CTeam* team) {
    if (!team) return;
    const bool complete = TeamCompleted(team);
    TeamList& list = complete ? m_completeList : m_searchList;
    if (ListHolding(team) == &list) return;
    if (ListHolding(team) || list.count(team->GetTeamID())) {
        // Another team under this id, or the team filed elsewhere: the office cannot take it twice.
        engine::log("has the create team->playerID:%d,team->serverID:%d\n", team->GetTeamID().playerID,
                    team->GetTeamID().serverID);
        // A team filed elsewhere is still owned by that list and must stay alive; only one that no
        // list holds is deleted. Its members may still be indexed from the create list, so they
        // are forgotten first.
        if (!ListHolding(team)) {
            ForgetTeamMembers(team);
            delete team;
        }
        return;
    }
    if (complete)
        team->SetRegistrationState();
    else
        team->SetReadyState();
    MemberInOffice(membersOf(team));
    // This must run before the team is filed, because AddAverage adds one to the list size to
    // count the newcomer.
    if (complete) AddAverage(team->GetCompareValue());
    list.emplace(team->GetTeamID(), team);
}

// Takes over the member: a second object under an id already signed up is deleted, so the caller
// must not use it afterwards. The same object handed in twice is left alone.
void CRegistrationOffice::AddPersonal(CMember* member) {
    if (!member) return;
    const _MemberID id = member->GetMemberID();
    auto found = m_singleList.find(id);
    if (found != m_singleList.end()) {
        if (found->second == member) return;
        engine::log("the same player and serverID in it, serverID:%d,playerID = %d\n", id.serverID, id.playerID);
        delete member;
        return;
    }
    member->SetState(MemberState_SignedUp);
    MemberInOffice({member});
    m_singleList.emplace(id, member);
}

// The first object indexed under an id stays; a different one is only logged. The same object is
// accepted silently, because teams are refiled with members that are already indexed, as when
// singles become a team.
void CRegistrationOffice::MemberInOffice(const std::vector<CMember*>& members) {
    for (CMember* member : members) {
        if (!member) continue;
        const _MemberID& id = member->GetMemberID();
        auto found = m_memberIndex.find(id);
        if (found == m_memberIndex.end()) {
            m_memberIndex.emplace(id, member);
        } else if (found->second != member) {
            engine::log("in the office yet! playerID:%d,serverID:%d\n", id.playerID, id.serverID);
        }
    }
}

// Erases by id alone, whichever object the entry points to; ForgetTeamMembers also compares the
// pointer.
void CRegistrationOffice::MemberOutOffice(const std::vector<CMember*>& members) {
    for (CMember* member : members) {
        if (!member) continue;
        const _MemberID& id = member->GetMemberID();
        if (!m_memberIndex.erase(id))
            engine::log("out the office yet! playerID:%d,serverID:%d\n", id.playerID, id.serverID);
    }
}

void CRegistrationOffice::ForgetTeamMembers(CTeam* team) {
    for (CMember* member : membersOf(team)) {
        // The pointer check spares the entry of another member object with the same id, for
        // example when a refused duplicate team is deleted.
        auto found = m_memberIndex.find(member->GetMemberID());
        if (found != m_memberIndex.end() && found->second == member) m_memberIndex.erase(found);
    }
}

CMember* CRegistrationOffice::IsMemberInOffice(const _MemberID& id) const {
    auto found = m_memberIndex.find(id);
    return found == m_memberIndex.end() ? nullptr : found->second;
}

CTeam* CRegistrationOffice::IsTeamInOffice(const _MemberID& id) const {
    for (const TeamList* list : {&m_searchList, &m_createList, &m_completeList}) {
        auto found = list->find(id);
        if (found != list->end()) return found->second;
    }
    return nullptr;
}

// Differs from IsTeamInOffice only in looking through the create list first, which matters when
// two lists hold teams under the same id.
CTeam* CRegistrationOffice::SearchCreatTeam(const _MemberID& id) const {
    for (const TeamList* list : {&m_createList, &m_searchList, &m_completeList}) {
        auto found = list->find(id);
        if (found != list->end()) return found->second;
    }
    return nullptr;
}

// Compares pointers and not keys, so a team is found even if its current id differs from the one
// it was filed under.
CRegistrationOffice::TeamList* CRegistrationOffice::ListHolding(const CTeam* team) {
    for (TeamList* list : {&m_searchList, &m_createList, &m_completeList})
        for (const auto& entry : *list)
            if (entry.second == team) return list;
    return nullptr;
}

// On false nothing has changed and the caller still owns the team; on true the list owns it.
bool CRegistrationOffice::FileTeam(TeamList& list, CTeam* team) {
    if (!team) return false;
    if (list.count(team->GetTeamID()) || ListHolding(team)) {
        engine::log("has the create team->playerID:%d,team->serverID:%d\n", team->GetTeamID().playerID,
                    team->GetTeamID().serverID);
        return false;
    }
    MemberInOffice(membersOf(team));
    list.emplace(team->GetTeamID(), team);
    return true;
}

bool CRegistrationOffice::AddToCreateTeamList(CTeam* team) {
    return FileTeam(m_createList, team);
}

bool CRegistrationOffice::AddToSignTeamList(CTeam* team) {
    return FileTeam(m_searchList, team);
}

void CRegistrationOffice::AddToTeam(const _MemberID& memberID, const _MemberID& teamID) {
    CTeam* team = IsTeamInOffice(teamID);
    if (!team) {
        engine::log("AddToTeam doesn't exist team->playerID:%d,serverID:%d\n", teamID.playerID, teamID.serverID);
        return;
    }
    // Checked before the member is created, so a refusal leaves nothing to free.
    if (IsMemberInOffice(memberID) || team->GetMember(memberID)) {
        engine::log("in the office yet! playerID:%d,serverID:%d\n", memberID.playerID, memberID.serverID);
        return;
    }
    auto* member = new CMember();
    member->Init(memberID, MemberCate_None);
    MemberInOffice({member});
    team->AddMember(member);
}

// The new team is in none of the lists; it belongs to the caller until it is filed.
CTeam* CRegistrationOffice::CreateTeam(const _MemberID& id) {
    CTeam* team = m_teamFactory ? m_teamFactory->CreateTeam(m_cate) : nullptr;
    if (team) team->Init(id);
    return team;
}

int CRegistrationOffice::JudgeQualifications(CTeam* /*team*/, CMember* /*member*/) {
    return ErrQual_Success;
}

int CRegistrationOffice::JudgeQualifications(CMember* member) {
    // An office without a qualification lets everyone in.
    return m_qualification ? m_qualification->JudgeQualification(member) : ErrQual_Success;
}

int CRegistrationOffice::JudgeLimitedData(const _MemberID& /*id*/) {
    return ErrQual_Success;
}

bool CRegistrationOffice::TeamCompleted(CTeam* team) {
    return team && team->IsCompletedTeam();
}

// Gives each waiting team at most one single per pass. Singles are used up along the way, so teams
// early in key order are served first.
void CRegistrationOffice::TeamSearchMember() {
    if (m_searchList.empty() || m_singleList.empty()) return;
    // Teams that complete leave the search list during the pass: walk a copy of its keys.
    std::vector<_MemberID> teams;
    for (const auto& entry : m_searchList)
        teams.push_back(entry.first);
    for (const _MemberID& teamID : teams) {
        if (m_singleList.empty()) break;
        auto found = m_searchList.find(teamID);
        if (found == m_searchList.end()) continue;
        CTeam* team = found->second;
        CMember* single = GetComparedMember(team->GetCompareValue());
        // The single stays signed up and this team waits for another pass.
        if (!single || team->GetMember(single->GetMemberID())) continue;
        // The single leaves only the sign-up list. It is not deleted and its index entry stays
        // valid, as the same object now joins the team.
        RmMemberInSignList(single);
        team->AddMember(single);
        AdjustTeamList(teamID);
    }
}

// Balances teams around the average of the completed ones. With an average of 100, a team at 120
// gets the single with the lowest compare value; a team at 80, or at exactly 100, gets the
// highest.
CMember* CRegistrationOffice::GetComparedMember(int value) {
    // Of singles with the same compare value only the first by key counts.
    std::map<int, CMember*> byValue;
    for (const auto& entry : m_singleList)
        byValue.emplace(entry.second->GetCompareValue(), entry.second);
    if (byValue.empty()) return nullptr;
    const double difference = static_cast<double>(value) - static_cast<double>(m_average);
    return difference > 0 ? byValue.begin()->second : byValue.rbegin()->second;
}

void CRegistrationOffice::SingleCreateTeam() {
    // At least two singles are needed, or the first and last entry would be the same member.
    if (m_singleList.size() < 2 || !m_teamFactory) return;
    CMember* captain = m_singleList.rbegin()->second;
    CMember* vice = m_singleList.begin()->second;
    // The team takes the captain's id as its own, so an id already in use is refused here, while
    // both singles are still signed up.
    if (IsTeamInOffice(captain->GetMemberID())) {
        engine::log("has the create team->playerID:%d,team->serverID:%d\n", captain->GetMemberID().playerID,
                    captain->GetMemberID().serverID);
        return;
    }
    CTeam* team = m_teamFactory->CreateTeam(m_cate);
    if (!team) return;
    team->Init(captain->GetMemberID());
    // With singles a, b and c in key order, c becomes captain and a joins him; b stays for a later
    // pass. Only one team is formed per call.
    RmMemberInSignList(captain);
    RmMemberInSignList(vice);
    team->AddMember(captain);
    team->AddMember(vice);
    AddToSignTeamList(team);
}

// Returns true only when a team moves from the search to the completed list. The move back, for a
// completed team that is no longer complete, also returns false.
bool CRegistrationOffice::AdjustTeamList(const _MemberID& teamID) {
    auto inSearch = m_searchList.find(teamID);
    auto inComplete = m_completeList.find(teamID);
    if (inSearch != m_searchList.end() && inComplete != m_completeList.end()) {
        engine::log("error !! have this team in mm_team already");
        return false;
    }
    if (inSearch != m_searchList.end()) {
        CTeam* team = inSearch->second;
        if (!TeamCompleted(team)) return false;
        // The team pointer was read before the erase, which invalidates the iterator. The emplace
        // cannot collide, since the completed list was found to lack this id.
        m_searchList.erase(inSearch);
        m_completeList.emplace(teamID, team);
        return true;
    }
    // A team in the create list has not signed up yet and is not moved.
    if (m_createList.count(teamID)) return false;
    if (inComplete != m_completeList.end() && !TeamCompleted(inComplete->second)) {
        CTeam* team = inComplete->second;
        m_completeList.erase(inComplete);
        m_searchList.emplace(teamID, team);
    }
    return false;
}

void CRegistrationOffice::LeaveTeam(const _MemberID& memberID, const _MemberID& teamID) {
    CMember* member = IsMemberInOffice(memberID);
    CTeam* team = IsTeamInOffice(teamID);
    // The index and the team must agree on the same member object; an equal id alone is not
    // enough.
    if (!member || !team || team->GetMember(memberID) != member) {
        engine::log("AddToTeam doesn't exist team->playerID:%d,serverID:%d\n", teamID.playerID, teamID.serverID);
        return;
    }
    m_memberIndex.erase(memberID);
    // A copy, because teamID may refer to the team's own id, which can change when the captain
    // leaves.
    const _MemberID oldID = teamID;
    const int result = team->LeaveTeam(memberID);
    if (result == LeaveTeam_Captain) ReplaceTeamID(oldID, team->GetTeamID());
    if (result == LeaveTeam_SmallTeam) {
        ForgetTeamMembers(team);
        return;
    }
    // Uses the team's current id, as the team may just have been filed under a new key.
    AdjustTeamList(team->GetTeamID());
}

// A map key does not follow the team's id, so the entry is taken out and filed again under the id
// the team has now.
void CRegistrationOffice::ReplaceTeamID(const _MemberID& oldID, const _MemberID& newID) {
    if (oldID == newID) return;
    for (TeamList* list : {&m_searchList, &m_createList, &m_completeList}) {
        auto found = list->find(oldID);
        if (found == list->end()) continue;
        CTeam* team = found->second;
        // Tested before the erase, so when the new id is taken the team stays filed under its old
        // key.
        if (list->count(team->GetTeamID())) {
            engine::log("ReplaceTeamID the new id is taken playerID:%d,serverID:%d\n", team->GetTeamID().playerID,
                        team->GetTeamID().serverID);
            return;
        }
        list->erase(found);
        list->emplace(team->GetTeamID(), team);
        return;
    }
}

// Deletes the first team found under the id, in the order search, create, completed; an unknown id
// does nothing.
void CRegistrationOffice::DisbandTeam(const _MemberID& teamID) {
    for (TeamList* list : {&m_searchList, &m_createList, &m_completeList}) {
        auto found = list->find(teamID);
        if (found == list->end()) continue;
        CTeam* team = found->second;
        list->erase(found);
        // The index does not own the members: they leave it before the team deletes them.
        ForgetTeamMembers(team);
        delete team;
        return;
    }
}

// Only unfiles the member: the object and its index entry remain, and the caller takes over
// ownership. A different object under the same id is left in place.
void CRegistrationOffice::RmMemberInSignList(CMember* member) {
    if (!member) return;
    auto found = m_singleList.find(member->GetMemberID());
    if (found != m_singleList.end() && found->second == member) m_singleList.erase(found);
}

// Searches by pointer and neither deletes the team nor touches the index; ownership passes to the
// caller. A team that is not found, or null, is only logged.
void CRegistrationOffice::RmTeamCompletedList(CTeam* team) {
    for (auto it = m_completeList.begin(); it != m_completeList.end(); ++it) {
        if (it->second == team) {
            m_completeList.erase(it);
            return;
        }
    }
    const _MemberID id = team ? team->GetTeamID() : _MemberID();
    engine::log("RmTeamCompletedList not found this team->playerID:%d, serverID:%d\n", id.playerID, id.serverID);
}

// Running mean without a stored sum. With one completed team and an average of 100, a new value of
// 200 gives n = 2 and 100 + (200 - 100) / 2 = 150. With an empty list n is 1 and the value
// replaces the average.
void CRegistrationOffice::AddAverage(int value) {
    const double n = static_cast<double>(m_completeList.size()) + 1.0;
    m_average = static_cast<float>(m_average + (static_cast<double>(value) - m_average) / n);
}

void CRegistrationOffice::SetQualCond(const std::vector<TSingleData<int>>& conditions) {
    // Conditions given before SetQualification are dropped.
    if (!m_qualification) return;
    for (const TSingleData<int>& condition : conditions)
        m_qualification->AddJudgeData(condition.key, condition.value);
}

// Takes over the qualification. Conditions stored in the previous one are lost with it, so they
// must be set again.
void CRegistrationOffice::SetQualification(CQualification* qualification) {
    if (qualification == m_qualification) return;
    delete m_qualification;
    m_qualification = qualification;
}

void CRegistrationOffice::SetArenaPoint(CArena* arena) {
    // Setting the arena already held must not delete it.
    if (arena == m_arena) return;
    if (m_arena) {
        // The old arena deletes the teams of its rooms: their members leave the index first.
        for (const std::list<_DarkRoom>* rooms : {&m_arena->GetDarkRooms(), &m_arena->GetReadyRooms()})
            for (const _DarkRoom& room : *rooms) {
                ForgetTeamMembers(room.atkTeam);
                ForgetTeamMembers(room.defTeam);
            }
        delete m_arena;
    }
    m_arena = arena;
}
