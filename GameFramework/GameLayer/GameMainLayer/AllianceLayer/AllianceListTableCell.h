// One row of the alliance list: rank, name, level, leader (his cached profile's name, or his id), members
// against the level's maximum and construction, a separator and the "查看" button, which opens another
// alliance's popup (AllianceInfoLayer) with a copy of the row's alliance, added to the current scene at z 4
// without a tag. The button is made with the cell and hidden until the first content; the labels are made on
// the first content and refilled when the table reuses the row.
#pragma once

#include "Engine/TableViewCell.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCMenuManage;

class AllianceListTableCell : public engine::TableViewCell {
public:
    static constexpr int kMenuPriority = -129;

    ENGINE_CREATE_FUNC(AllianceListTableCell)
    bool init() override;

    void setContent(const AllianceBasicInfo& info);
    // The row's alliance only, nothing drawn.
    void setAllianceInfo(const AllianceBasicInfo& info) { m_info = info; }
    const AllianceBasicInfo& getAllianceInfo() const { return m_info; }
    void alliInfoPressed(engine::Object* sender);

    enum Column : int { Rank = 0, Name, Level, Leader, Members, Construction, kColumns };
    CCLabelTTFAutoResize* getLabel(int column) const {
        return column >= 0 && column < kColumns ? m_labels[column] : nullptr;
    }
    CCMenuItemButton* getInfoButton() const { return m_button; }

private:
    AllianceBasicInfo m_info;
    CCLabelTTFAutoResize* m_labels[kColumns] = {};
    CCMenuItemButton* m_button = nullptr;
    CCMenuManage* m_menu = nullptr;
};
