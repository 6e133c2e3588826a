// One row of the quest screen's list (25 high): a state picture, the quest's short name and, on the selected
// row, the marker "dq_selected.png". Filled from a quest row of DoQuestView (nine values) whenever the list needs
// it; the marker is set and cleared only by the screen's selection. The state picture by the row's kind:
// event: claimable "Dq_State_Done.png", claimed or running "Dq_State_Doing.png", outside its window
// "Dq_State_Undo.png"; growth: finished "Dq_State_Done.png", in progress "Dq_State_Doing.png"; lord: 0 to 3
// "Dq_State_Undo.png", "Dq_State_CanDo.png", "Dq_State_Doing.png", "Dq_State_CDing.png"; any other status keeps
// the picture shown. Rendering thread only.
#pragma once

#include <string>

#include "Engine/TableViewCell.h"

namespace engine {
class Array;
class Object;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;

class QuesTableViewCell : public engine::TableViewCell {
public:
    // The identifier is not used.
    explicit QuesTableViewCell(const std::string& identifier = std::string());
    ENGINE_CREATE_FUNC(QuesTableViewCell)
    bool init() override;

    void setContentByStruct(engine::Array* row);
    void iSelected(bool selected);
    void callBackButtonCallBack(engine::Object* /*sender*/) {}

    engine::Sprite* getStateIcon() const { return m_stateIcon; }
    engine::Sprite* getMarker() const { return m_marker; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_nameLabel; }

private:
    void showState(const char* frame);

    engine::Sprite* m_stateIcon = nullptr;
    engine::Sprite* m_marker = nullptr;
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
};
