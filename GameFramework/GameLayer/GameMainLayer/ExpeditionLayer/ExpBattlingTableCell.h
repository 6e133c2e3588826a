// A row of the wars tab: kind 0 a declared war ("已宣战", select disabled), kind 1 a war under way ("战斗"),
// with the player's level, name, coordinates, travel time and the timer's remaining time. Select checks the
// alliance, then both protection states on the player's fresh profile, and hands him to the set-up tab.
// Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerTargetCell.h"

namespace engine {
class LabelBMFont;
}

class ExpBattlingTableCell : public PlayerTargetCell {
public:
    explicit ExpBattlingTableCell(const std::string& identifier);
    ~ExpBattlingTableCell() override = default;

    void setContentByStruct(int index, int kind);
    void setStateLabel();
    void selectButtonCallBack(engine::Object* sender) override;
    void commitSelect() override;

    int getKind() const { return m_kind; }
    engine::LabelBMFont* getTimeLabel() const { return m_time; }

private:
    int m_kind = 0;
    engine::LabelBMFont* m_time = nullptr;
};
