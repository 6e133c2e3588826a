// Shared pieces of the team-fight tests: a role whose compare value the test sets, and members and teams built
// from plain ids.
#pragma once

#include <utility>
#include <vector>

#include "GameFramework/GameClass/Modules/TeamFight/C33Team.h"
#include "GameFramework/GameClass/Modules/TeamFight/CMember.h"
#include "GameFramework/GameClass/Modules/TeamFight/CRoleData.h"

namespace team_test {

// Member categories by post, and (player id, category) pairs of a team in joining order.
constexpr int kCaptain = MemberCate_Captain;
constexpr int kVice = MemberCate_ViceCaptain;
constexpr int kNormal = MemberCate_Normal;
using Posts = std::vector<std::pair<int, int>>;

class TestRole : public CRoleData {
public:
    explicit TestRole(int value) : m_value(value) {}
    int GetCompareValue() override { return m_value; }

private:
    int m_value;
};

// A member of the id with the given compare value, not placed.
inline CMember* member(int player, int server = 0, int compareValue = 0) {
    auto* m = new CMember();
    m->Init(_MemberID(player, server), MemberCate_None);
    m->SetRoleData(new TestRole(compareValue));
    return m;
}

// A team of the three-player fight with the players joined in order (server 0), under the first one's id.
inline C33Team* team(const std::vector<int>& players, int size = 3) {
    auto* t = new C33Team(TeamFightCate_33, size);
    if (!players.empty()) t->Init(_MemberID(players.front(), 0));
    for (int p : players)
        t->AddMember(member(p));
    return t;
}

// (player id, category) of each member in joining order.
inline std::vector<std::pair<int, int>> posts(const CTeam& t) {
    std::vector<_perCate> list;
    t.GetMemberPerCate(list);
    std::vector<std::pair<int, int>> out;
    for (const _perCate& p : list)
        out.emplace_back(p.id.playerID, static_cast<int>(p.cate));
    return out;
}

} // namespace team_test
