/*
 * Holds the player's current team on the client side and keeps it in step with incoming data.
 * CreateTeam starts a new team with its captain, while SetMemberData and SetMemberPost add or
 * update members one at a time. GetMemberShowData turns the result into rows for display. At most
 * one team exists at a time, and it is owned here, so pointers to it or its members end with
 * DelTeam or the next CreateTeam.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CTeamModuleData.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamCreateModule.h"

CTeamModuleData::~CTeamModuleData() {
    DelTeam();
    m_teamData.clear();
    m_officeData.clear();
}

CTeam* CTeamModuleData::CreateTeam(_TeamFightCate cate, const _MemberID& teamID, const _MemberID& captainID) {
    CTeam* team = CTeamCreateModule::SharedIntance()->CreateTeam(cate);
    if (!team) {
        engine::log("CreateTeam no team of this cate:%d\n", static_cast<int>(cate));
        return nullptr;
    }
    // The old team is deleted only after the new one exists, so an unknown category leaves the
    // current team untouched.
    DelTeam();
    m_curTeam = team;
    team->SetTeamID(teamID);

    auto* captain = new CMember();
    captain->Init(captainID, MemberCate_None);
    captain->SetCate(MemberCate_Captain);
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    // Only the local player's profile is looked up. Another captain, or a missing profile, keeps
    // the role data's starting values.
    if (captainID.playerID == hub->GetPlayID()) {
        CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
        if (const PlayerInfo* own = profiles ? profiles->GetPlayInfo(captainID.playerID) : nullptr) {
            captain->GetRoleData()->SetName(own->mName);
            captain->GetRoleData()->SetLevel(own->level);
        }
    }
    team->AddMember(captain);
    return team;
}

void CTeamModuleData::DelTeam() {
    delete m_curTeam;
    m_curTeam = nullptr;
}

// The first row can arrive before a team exists, so one is made from the stored fight category; no
// team id is set here.
void CTeamModuleData::SetMemberData(const _MemberData& data) {
    if (!m_curTeam) {
        m_curTeam = CTeamCreateModule::SharedIntance()->CreateTeam(m_fightCate);
        if (!m_curTeam) {
            engine::log("SetMemberData no team of this cate:%d\n", static_cast<int>(m_fightCate));
            return;
        }
    }
    CMember* member = m_curTeam->GetMember(data.id);
    if (!member) {
        member = new CMember();
        member->Init(data.id, MemberCate_None);
    }
    member->SetCate(data.cate);
    // For a member already in the team this is the team's own object, so the new level, name and
    // battle power take effect in place.
    CRoleData* role = member->GetRoleData();
    role->SetLevel(data.level);
    role->SetName(data.name);
    role->SetBattlePower(data.battlePower);
    // A member already present stays where it is (the team logs the repeat); a new one takes its joining post.
    m_curTeam->AddMember(member);
}

std::vector<_MemberData> CTeamModuleData::GetMemberShowData() const {
    std::vector<_MemberData> shown;
    if (!m_curTeam) return shown;
    std::vector<CMember*> members;
    m_curTeam->GetMembersPoint(members);
    // Rows follow the joining order, and they are copies, so changing one does not alter the team.
    for (CMember* member : members) {
        _MemberData row;
        row.id = member->GetMemberID();
        row.cate = member->GetCate();
        const CRoleData* role = member->GetRoleData();
        row.name = role->GetName();
        row.level = role->GetLevel();
        row.battlePower = role->GetBattlePower();
        shown.push_back(row);
    }
    return shown;
}

// Changes this one member only. Unlike PromotMember, it makes no previous holder step down, so
// exchanging two posts takes a call for each member.
void CTeamModuleData::SetMemberPost(const _perCate& post) {
    if (!m_curTeam) {
        engine::log("not found team!");
        return;
    }
    CMember* member = m_curTeam->GetMember(post.id);
    if (!member) {
        engine::log("not found member:%d\n", post.id.playerID);
        return;
    }
    member->SetCate(post.cate);
    // The team id follows the captain, so it moves with the post.
    if (post.cate == MemberCate_Captain) m_curTeam->SetTeamID(member->GetMemberID());
}

// Without a team the answer is no; otherwise an unknown member and a missing right both count as a
// refusal.
bool CTeamModuleData::JudgeJurisdiction(const _MemberID& id, _MemberJurisdiction right) const {
    if (!m_curTeam) return false;
    const int result = m_curTeam->JudgeJurisdiction(id, right);
    return result != ErrQual_NoRight && result != ErrQual_NoSuchMember;
}
