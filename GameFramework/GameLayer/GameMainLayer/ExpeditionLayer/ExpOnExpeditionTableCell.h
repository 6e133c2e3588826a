// A row of the dispatched armies tab: the march's purpose, "军队<n>" for its place in the list, its state, its
// target (the monster's "Monster.plist" name or the player's profile name) and its remaining time, and a recall
// button (grey while the march returns). The march is looked up again by its other id and begin date when the
// button is pressed, so a march that has left the list since the fill is not reached. Rendering thread only.
#pragma once

#include <string>

#include "Engine/TableViewCell.h"

namespace engine {
class LabelBMFont;
}
class BattleInfo;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class ExpOnExpeditionTableCell : public engine::TableViewCell {
public:
    explicit ExpOnExpeditionTableCell(const std::string& identifier);
    ~ExpOnExpeditionTableCell() override = default;

    void setContentByStruct(int index);
    void setStateLabel();
    void callBackButtonCallBack(engine::Object* sender);

    CCLabelTTFAutoResize* getPurposeLabel() const { return m_purpose; }
    CCLabelTTFAutoResize* getArmyLabel() const { return m_army; }
    CCLabelTTFAutoResize* getStateLabel() const { return m_stateLabel; }
    CCLabelTTFAutoResize* getTargetLabel() const { return m_target; }
    engine::LabelBMFont* getTimeLabel() const { return m_time; }
    CCMenuItemButton* getRecallButton() const { return m_recall; }

private:
    // The march of the last fill, if it is still in the own march list.
    BattleInfo* currentMarch() const;

    int m_state = 0;
    CCLabelTTFAutoResize* m_purpose = nullptr;
    CCLabelTTFAutoResize* m_army = nullptr;
    CCLabelTTFAutoResize* m_stateLabel = nullptr;
    CCLabelTTFAutoResize* m_target = nullptr;
    engine::LabelBMFont* m_time = nullptr;
    CCMenuItemButton* m_recall = nullptr;
    // The march shown, named by its other id and begin date.
    int m_otherId = 0;
    std::string m_begin;
};
