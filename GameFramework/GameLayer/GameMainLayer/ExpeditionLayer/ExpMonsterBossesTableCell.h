// One row of the monster and elite target lists: portrait "EP%d.jpg" under the head frame, "Lv%d", the
// "Monster.plist" name (the previous text kept without an entry), the best rating as five stars (held within
// 0 to 5), the march time with the VIP reduction, and the buttons "详情" (the monster detail popup under tag 59)
// and "选择" (the monster becomes the expedition window's target, the chooser closes). The record belongs to
// the configuration store. Rows are recycled: every fill reads the record again and replaces the stars.
#pragma once

#include <string>

#include "Engine/TableViewCell.h"

namespace engine {
class Menu;
class Sprite;
} // namespace engine
class CArmyDataClass;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class ExpMonsterBossesTableCell : public engine::TableViewCell {
public:
    explicit ExpMonsterBossesTableCell(const std::string& identifier);
    ~ExpMonsterBossesTableCell() override;

    void setContentByStruct(CArmyDataClass* record);
    void setHeadImage(int armyId);
    void selectButtonCallBack(engine::Object* sender);
    void viewButtonCallBack(engine::Object* sender);

    CCLabelTTFAutoResize* getLevelLabel() const { return m_level; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getTimeLabel() const { return m_time; }
    engine::Sprite* getHeadSprite() const { return m_head; }
    engine::Sprite* getHeadFrame() const { return m_frame; }
    CCMenuItemButton* getSelectButton() const { return m_select; }
    CCMenuItemButton* getViewButton() const { return m_view; }
    engine::Node* getStarNode() const { return m_stars; }
    int getArmyID() const { return m_armyId; }

private:
    CCLabelTTFAutoResize* m_level = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_time = nullptr;
    engine::Sprite* m_line = nullptr;
    engine::Sprite* m_frame = nullptr;
    engine::Sprite* m_head = nullptr;
    CCMenuItemButton* m_select = nullptr;
    CCMenuItemButton* m_view = nullptr;
    engine::Menu* m_menu = nullptr;
    // The stars of the last fill, replaced on each.
    engine::Node* m_stars = nullptr;
    int m_armyId = 0;
    CArmyDataClass* m_record = nullptr;
};
