/*
 * Holds a member's id, state, rights and role data, and forwards questions about rights and
 * compare value to the objects that Init makes. Until those exist, the forwarding getters answer
 * with 0 or MemberCate_None.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CMember.h"

CMember::CMember() : m_state(MemberState_SignedUp) {}

CMember::CMember(_MemberCate /*cate*/) : m_state(MemberState_NotInFight) {}

CMember::~CMember() {
    delete m_role;
    delete m_jurisdiction;
}

void CMember::Init(const _MemberID& id, _MemberCate cate) {
    m_id = id;
    if (!m_jurisdiction) m_jurisdiction = new CJurisdiction();
    if (!m_role) m_role = new CRoleData();
    m_jurisdiction->SetMemberCate(cate);
}

int CMember::GetCompareValue() {
    return m_role ? m_role->GetCompareValue() : 0;
}

void CMember::SetRoleData(CRoleData* role) {
    // Handing in the object already held must not delete it.
    if (role == m_role) return;
    delete m_role;
    m_role = role;
}

void CMember::SetCate(_MemberCate cate) {
    if (m_jurisdiction) m_jurisdiction->SetMemberCate(cate);
}

_MemberCate CMember::GetCate() const {
    return m_jurisdiction ? m_jurisdiction->GetCate() : MemberCate_None;
}

int CMember::JudgeJurisdiction(_MemberJurisdiction right) const {
    return m_jurisdiction ? m_jurisdiction->JudgeJurisdiction(right) : 0;
}
