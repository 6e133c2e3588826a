// The team factory: the team size of each fight category, and a new team of a category. A singleton created on
// first use (with category 50001 of size 3) and deleted by DestoryIntance; the next use creates it again.
#pragma once

#include <map>

#include "GameFramework/GameClass/Modules/TeamFight/TeamDefine.h"

class CTeam;

class CTeamCreateModule {
public:
    static CTeamCreateModule* SharedIntance();
    static void DestoryIntance();

    CTeamCreateModule() = default;
    virtual ~CTeamCreateModule() = default;
    CTeamCreateModule(const CTeamCreateModule&) = delete;
    CTeamCreateModule& operator=(const CTeamCreateModule&) = delete;

    // Enters the three-player team fight with size 3.
    void Init();
    // Enters a size unless the category has one (logged; the old size stays).
    void AddTeamCount(_TeamFightCate cate, int size);
    // The category's size; 3 (logged) for an unknown category.
    int GetTeamCount(_TeamFightCate cate) const;
    // A new team of the category (the caller owns it), or null for a category without a team class.
    CTeam* CreateTeam(_TeamFightCate cate) const;

private:
    std::map<_TeamFightCate, int> m_teamCount;
};
