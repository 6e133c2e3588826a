// The declared-wars tab of the expedition target chooser (tab 3): the wars in effect (ascending player id), then
// the wars declared on the player, one TargetDeclaredTableCell each, in a table 435 × 166 at (22, 7) made by
// reloadTableView, filling from the bottom up. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerTargetList.h"

class TargetDeclared : public PlayerTargetList {
public:
    ~TargetDeclared() override = default;
    ENGINE_CREATE_FUNC(TargetDeclared)

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

protected:
    float tableHeight() const override { return 166; }
    engine::Point tablePosition() const override { return engine::Point(22, 7); }
    bool fillsTopDown() const override { return false; }
};
