// The duel logic of an arena: it owns the pair of teams it plays (attacking, defending). A new pair replaces
// and deletes the previous one.
#pragma once

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CMember;
class CTeam;

class CArenaLogic {
public:
    CArenaLogic() = default;
    virtual ~CArenaLogic();
    CArenaLogic(const CArenaLogic&) = delete;
    CArenaLogic& operator=(const CArenaLogic&) = delete;

    virtual void Init(_FightLogicCate cate) = 0;
    virtual void ResetData() = 0;
    virtual void BeginBattle(CTeam* attack, CTeam* defence) = 0;
    virtual void InBattle() = 0;
    virtual void EndBattle(_TeamCate winner) = 0;
    // The side (_TeamCate) that wins the duel of the two members.
    virtual int Fight(CMember* attacker, CMember* defender) = 0;
    virtual CMember* GetFightIndex(_TeamCate side) = 0;
    virtual int GetResult() const { return m_result; }

    _FightLogicCate GetCate() const { return m_cate; }
    void SetCate(_FightLogicCate cate) { m_cate = cate; }
    CTeam* GetAtkTeam() const { return m_atkTeam; }
    void SetAtkTeam(CTeam* team);
    CTeam* GetDefTeam() const { return m_defTeam; }
    void SetDefTeam(CTeam* team);

private:
    _FightLogicCate m_cate = FightLogicCate_33;
    CTeam* m_atkTeam = nullptr;
    CTeam* m_defTeam = nullptr;
    int m_result = 0;
};
