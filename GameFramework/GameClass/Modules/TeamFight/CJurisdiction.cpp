/*
 * Turns a member's category into the set of rights that JudgeJurisdiction answers from, rebuilt
 * whole at each change of category.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CJurisdiction.h"

#include <vector>

void CJurisdiction::SetMemberCate(_MemberCate cate) {
    m_cate = cate;
    ResetJurisdiction();
}

void CJurisdiction::ResetJurisdiction() {
    // Rights of the earlier category must not survive: a captain set to normal loses 66100, 66104
    // and the managing right, and gains 66107.
    m_rights.clear();
    m_rights[Jurisdiction_66101] = true;
    std::vector<_MemberJurisdiction> granted;
    switch (m_cate) {
    case MemberCate_None:
        granted = {Jurisdiction_66105, Jurisdiction_66106};
        break;
    case MemberCate_Captain:
        granted = {Jurisdiction_66100, Jurisdiction_ManageMembers, Jurisdiction_66103, Jurisdiction_66104};
        break;
    case MemberCate_ViceCaptain:
        granted = {Jurisdiction_66100, Jurisdiction_66103, Jurisdiction_66107};
        break;
    case MemberCate_Normal:
        granted = {Jurisdiction_66103, Jurisdiction_66107};
        break;
    }
    for (_MemberJurisdiction right : granted)
        m_rights[right] = true;
}

int CJurisdiction::JudgeJurisdiction(_MemberJurisdiction right) const {
    // Being in the map is what counts; the stored bool is not read.
    return m_rights.count(right) ? 1 : 0;
}
