// A member's rights, granted by the member's category. A fresh object holds the category "normal member" but no
// right at all until SetMemberCate builds the map (CMember::Init always calls it). Owned by its member.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CJurisdiction {
public:
    CJurisdiction() = default;
    virtual ~CJurisdiction() = default;

    // Stores the category and rebuilds the rights: 66101 for everyone, then the category's own.
    void SetMemberCate(_MemberCate cate);
    _MemberCate GetCate() const { return m_cate; }
    // 1 when the right is held, else 0.
    int JudgeJurisdiction(_MemberJurisdiction right) const;

private:
    void ResetJurisdiction();

    _MemberCate m_cate = MemberCate_Normal;
    std::map<_MemberJurisdiction, bool> m_rights;
};
