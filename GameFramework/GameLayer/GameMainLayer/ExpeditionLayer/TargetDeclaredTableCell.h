// A row of the declared-war list: a war in effect ("宣战") or a war declared on the player ("被宣战"), whose
// select button makes the player the expedition's target after the protection checks. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerTargetCell.h"

class TargetDeclaredTableCell : public PlayerTargetCell {
public:
    explicit TargetDeclaredTableCell(const std::string& identifier);
    ~TargetDeclaredTableCell() override = default;

    // passive 0: the index-th war in effect; 1: the index-th war declared on the player.
    void setContentByStruct(int index, int passive);
    void commitSelect() override;
};
