// The foes tab of the expedition target chooser (tab 2): every player of the enemy list in ascending id, one
// TargetEnemyTableCell each, from the top down in a table 435 × 160 at (22, 20) made by reloadTableView. Its
// view asks the server for the foe list (4110/5, kind 0). Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerTargetList.h"

class TargetEnemy : public PlayerTargetList {
public:
    ~TargetEnemy() override = default;
    ENGINE_CREATE_FUNC(TargetEnemy)

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

protected:
    void initView() override;
    float tableHeight() const override { return 160; }
    engine::Point tablePosition() const override { return engine::Point(22, 20); }
    bool fillsTopDown() const override { return true; }
};
