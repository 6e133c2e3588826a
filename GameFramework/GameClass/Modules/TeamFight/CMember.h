// One player in a team or an office: id, member state, rights (by category), duel data and role data. The rights
// and role data are created by the first Init, which must come before any other call; the member owns both.
// Members are owned by the team or office list that holds them and are never copied.
#pragma once

#include "GameFramework/GameClass/Modules/TeamFight/CJurisdiction.h"
#include "GameFramework/GameClass/Modules/TeamFight/CRoleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CMember {
public:
    // State 44401 (signed up alone).
    CMember();
    // State 44400; the category is ignored (Init sets it).
    explicit CMember(_MemberCate cate);
    virtual ~CMember();
    CMember(const CMember&) = delete;
    CMember& operator=(const CMember&) = delete;

    // Stores the id, creates the rights and role data when absent, and sets the category.
    virtual void Init(const _MemberID& id, _MemberCate cate);
    // The role data's compare value.
    virtual int GetCompareValue();

    const _MemberID& GetMemberID() const { return m_id; }
    // Replaces the role data (the member owns the new one); tests give members their compare values this way.
    void SetRoleData(CRoleData* role);
    CRoleData* GetRoleData() const { return m_role; }
    _MemberState GetState() const { return m_state; }
    void SetState(_MemberState state) { m_state = state; }
    // Setting the category rebuilds the rights.
    void SetCate(_MemberCate cate);
    _MemberCate GetCate() const;
    int JudgeJurisdiction(_MemberJurisdiction right) const;
    bool compare(const _MemberID& id) const { return m_id == id; }

private:
    _MemberID m_id;
    _MemberState m_state;
    CJurisdiction* m_jurisdiction = nullptr;
    _LogicData m_logicData;
    CRoleData* m_role = nullptr;
};
