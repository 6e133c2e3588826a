// A search predicate over member pointers: true for the member whose id equals the held id (both fields).
#pragma once

#include "GameFramework/GameClass/Modules/TeamFight/CMember.h"

class vecFinder {
public:
    explicit vecFinder(const _MemberID& id) : m_id(id) {}
    bool operator()(const CMember* member) const { return member && member->GetMemberID() == m_id; }

private:
    _MemberID m_id;
};
