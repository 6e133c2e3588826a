// A row of the foe list: the foe's level, name, coordinates, travel time and the war relation between them, and
// its select button, which declares war (no war yet) or makes the foe the expedition's target (a war in effect
// or declared on the player). Relation codes: 0 none, 1 declared by the player and not yet in effect, 2 in
// effect, 3 declared on the player. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerTargetCell.h"

class TargetEnemyTableCell : public PlayerTargetCell {
public:
    explicit TargetEnemyTableCell(const std::string& identifier);
    ~TargetEnemyTableCell() override = default;

    void setContentByStruct(int index);
    void commitSelect() override;
    int getRelation() const { return m_relation; }

private:
    int m_relation = 0;
};
