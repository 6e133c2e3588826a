// Bookmarks, enemies and declared wars of the player (the hub's GetPlayMilitaryRelationPointer). At its least here: the
// hub creates and deletes it.
#pragma once

class CPlayMilitaryRelation {
public:
    CPlayMilitaryRelation() = default;
    CPlayMilitaryRelation(const CPlayMilitaryRelation&) = delete;
    CPlayMilitaryRelation& operator=(const CPlayMilitaryRelation&) = delete;

    // Once a game second (the military feature fills it in).
    void Update() {}
};
