// The ordinary monsters of the expedition target chooser (its tab 0): every configured army of type 0 in
// ascending id, one row each (ExpMonsterBossesTableCell) from the top down in a 435 × 160 table at (22, 20),
// under the column headers "名称", "通关评价", "路程时间" and "操作". The records belong to the configuration
// store; the list only points at them. TargetBosses is the same list for the elite monsters (type 1).
// Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"

namespace engine {
class TableView;
}
class CArmyDataClass;

class TargetMonster : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kTableWidth = 435;
    static constexpr float kRowHeight = 40;

    ~TargetMonster() override = default;
    ENGINE_CREATE_FUNC(TargetMonster)
    bool init() override;
    void setTouchEnabled(bool enabled) override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* getTable() const { return m_table; }
    const std::vector<CArmyDataClass*>& getMonsters() const { return m_monsters; }

protected:
    // The army type listed and the x of the name header.
    virtual int armyType() const { return 0; }
    virtual float nameHeaderX() const { return 95; }

private:
    void initData();
    void initView();

    engine::TableView* m_table = nullptr;
    std::vector<CArmyDataClass*> m_monsters;
};
