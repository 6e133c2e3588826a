// Bookmarks, enemies and declared wars of the player (the hub's GetPlayMilitaryRelationPointer). At its least here: the
// hub creates and deletes it, and it holds the ids of the battles pending against the player, of the player's own
// about to begin and of those under way (the military feature fills them); a protection clears all three.
#pragma once

#include <vector>

class CPlayMilitaryRelation {
public:
    CPlayMilitaryRelation() = default;
    CPlayMilitaryRelation(const CPlayMilitaryRelation&) = delete;
    CPlayMilitaryRelation& operator=(const CPlayMilitaryRelation&) = delete;

    // Once a game second (the military feature fills it in).
    void Update() {}

    std::vector<int>& passivityBattles() { return m_passivityBattles; }
    std::vector<int>& beginBattles() { return m_beginBattles; }
    std::vector<int>& battles() { return m_battles; }
    void ClearAllPassivityBattle() { m_passivityBattles.clear(); }
    void ClearBeginBattleList() { m_beginBattles.clear(); }
    void ClearBattleList() { m_battles.clear(); }

private:
    std::vector<int> m_passivityBattles;
    std::vector<int> m_beginBattles;
    std::vector<int> m_battles;
};
