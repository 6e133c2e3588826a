/*
 * Keeps the members in joining order and derives posts, team id and completeness from who joins
 * and leaves. AddMember gives out a post by the current count and marks the team complete once its
 * size is reached. LeaveTeam deletes the member, passes the vacated post on and sets the team back
 * to forming. Lookups by post walk the same list, so the earliest joiner holding a post is the one
 * found.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Log.h"
#include "GameFramework/GameClass/Modules/TeamFight/vecFinder.h"

CTeam::CTeam(_TeamFightCate cate, int maxMember) : m_cate(cate), m_maxMember(maxMember) {}

CTeam::~CTeam() {
    for (CMember* member : m_members)
        delete member;
    m_members.clear();
}

void CTeam::Init(const _MemberID& id) {
    m_teamID = id;
}

// Any post set on the member beforehand is overwritten here. With size 3, the first member becomes
// captain, the second vice captain and the third normal, and the third also turns the state to
// complete.
void CTeam::AddMember(CMember* member) {
    if (!member) {
        engine::log("fun AddMember doesn't exist the _pMember!");
        return;
    }
    if (GetMember(member->GetMemberID())) {
        engine::log("has this member already!");
        return;
    }
    const std::size_t before = m_members.size();
    member->SetCate(before == 0 ? MemberCate_Captain : before == 1 ? MemberCate_ViceCaptain : MemberCate_Normal);
    member->SetState(MemberState_InTeam);
    m_members.push_back(member);
    if (GetCurMemberCount() >= m_maxMember) m_state = TeamState_Complete;
}

int CTeam::LeaveTeam(const _MemberID& id) {
    auto found = std::find_if(m_members.begin(), m_members.end(), vecFinder(id));
    if (found == m_members.end()) {
        engine::log("LeaveTeam not have this member:playerID->%d,serverID->%d\n", id.playerID, id.serverID);
        return LeaveTeam_Normal;
    }
    // The post must be read before the delete, because it decides below who moves up.
    const _MemberCate cate = (*found)->GetCate();
    // Counts the leaver too, so this is true when at most one member will remain.
    const bool small = m_members.size() <= 2;
    delete *found;
    m_members.erase(found);
    m_state = TeamState_Forming;

    int result = LeaveTeam_Normal;
    switch (cate) {
    case MemberCate_ViceCaptain: {
        // The list is in joining order, so the front is the normal member who has been in the team
        // longest.
        std::vector<CMember*> normal = GetNormalMember();
        if (!normal.empty()) normal.front()->SetCate(MemberCate_ViceCaptain);
        result = LeaveTeam_ViceCaptain;
        break;
    }
    case MemberCate_Normal:
        result = LeaveTeam_Normal;
        break;
    // With A as captain, B as vice captain and C normal, A's departure makes B captain, puts the
    // team under B's id and makes C vice captain.
    case MemberCate_Captain: {
        // Without a vice captain nobody succeeds: the team stays without a captain under its id.
        if (CMember* vice = GetViceCaptain()) {
            vice->SetCate(MemberCate_Captain);
            m_teamID = vice->GetMemberID();
        }
        std::vector<CMember*> normal = GetNormalMember();
        if (!normal.empty()) normal.front()->SetCate(MemberCate_ViceCaptain);
        result = LeaveTeam_Captain;
        break;
    }
    default:
        break;
    }
    // The small-team result replaces the post's result, but the posts and the team id have already
    // been passed on.
    return small ? LeaveTeam_SmallTeam : result;
}

void CTeam::PromotMember(const _MemberID& id, _MemberCate cate) {
    if (cate != MemberCate_Captain && cate != MemberCate_ViceCaptain) return;
    CMember* member = GetMember(id);
    if (!member) return;
    // In a team of two, the old captain becomes vice captain instead of a normal member.
    const bool pair = m_members.size() == 2;
    if (cate == MemberCate_Captain) {
        // The old captain steps down before the new one is set, so promoting the present captain
        // leaves him captain.
        if (CMember* captain = GetCaptain()) captain->SetCate(pair ? MemberCate_ViceCaptain : MemberCate_Normal);
        member->SetCate(MemberCate_Captain);
        m_teamID = member->GetMemberID();
    } else {
        if (CMember* vice = GetViceCaptain(); vice && !pair) vice->SetCate(MemberCate_Normal);
        member->SetCate(MemberCate_ViceCaptain);
    }
}

int CTeam::JudgeMember() {
    const int count = GetCurMemberCount();
    if (count > m_maxMember) return ErrQual_TeamTooLarge;
    if (count == m_maxMember) return ErrQual_TeamFull;
    return ErrQual_TeamNotFull;
}

// The sum is 64-bit so that large member values cannot overflow it before the division. Values 10,
// 11 and 11 sum to 32 and give 10.
int CTeam::GetCompareValue() {
    if (m_members.empty()) return 0;
    std::int64_t sum = 0;
    for (CMember* member : m_members)
        sum += member->GetCompareValue();
    return static_cast<int>(sum / static_cast<std::int64_t>(m_members.size()));
}

int CTeam::JudgeJurisdiction(const _MemberID& id, _MemberJurisdiction right) {
    CMember* member = GetMember(id);
    if (!member) return ErrQual_NoSuchMember;
    return member->JudgeJurisdiction(right) ? ErrQual_Success : ErrQual_NoRight;
}

CMember* CTeam::GetMember(const _MemberID& id) const {
    auto found = std::find_if(m_members.begin(), m_members.end(), vecFinder(id));
    return found == m_members.end() ? nullptr : *found;
}

CMember* CTeam::GetIndex(int index) const {
    if (index < 0 || index >= GetCurMemberCount()) {
        engine::log("doesn't exist this index!");
        return nullptr;
    }
    // A list has no random access, so the position is reached by stepping from the front; the
    // range check above keeps the walk inside the list.
    auto it = m_members.begin();
    std::advance(it, index);
    return *it;
}

CMember* CTeam::FirstOfCate(_MemberCate cate) const {
    for (CMember* member : m_members)
        if (member->GetCate() == cate) return member;
    return nullptr;
}

CMember* CTeam::GetCaptain() const {
    return FirstOfCate(MemberCate_Captain);
}

CMember* CTeam::GetViceCaptain() const {
    return FirstOfCate(MemberCate_ViceCaptain);
}

std::vector<CMember*> CTeam::GetNormalMember() const {
    std::vector<CMember*> normal;
    for (CMember* member : m_members)
        if (member->GetCate() == MemberCate_Normal) normal.push_back(member);
    return normal;
}

// Appends to the caller's vector without clearing it, unlike GetMembersPoint.
void CTeam::GetMembersID(std::vector<_MemberID>& ids) const {
    for (CMember* member : m_members)
        ids.push_back(member->GetMemberID());
}

// The pointers stay valid only until the member leaves or the team is deleted.
void CTeam::GetMembersPoint(std::vector<CMember*>& members) const {
    members.assign(m_members.begin(), m_members.end());
}

// Appends one id and post pair per member, in joining order, after whatever the vector already
// holds.
void CTeam::GetMemberPerCate(std::vector<_perCate>& posts) const {
    for (CMember* member : m_members) {
        _perCate post;
        post.id = member->GetMemberID();
        post.cate = member->GetCate();
        posts.push_back(post);
    }
}

void CTeam::SetRegistrationState() {
    for (CMember* member : m_members)
        member->SetState(MemberState_InTeam);
}

void CTeam::SetReadyState() {
    for (CMember* member : m_members)
        member->SetState(MemberState_Ready);
}
