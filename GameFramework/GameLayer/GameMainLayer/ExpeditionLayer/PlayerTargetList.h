// What the foe and declared-war lists of the target chooser share: the six column headers over their separator,
// and a table view that every reloadTableView builds anew from the relations of that moment (none before the
// first). The rows are 40 high and as wide as the table. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"

namespace engine {
class TableView;
}
class CPlayMilitaryRelation;

class PlayerTargetList : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    bool init() override;
    void setTouchEnabled(bool enabled) override;
    virtual void reloadTableView();

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;

    engine::TableView* getTable() const { return m_table; }
    int getReloadCount() const { return m_reloads; }

protected:
    void initData();
    virtual void initView();
    // The table's height and place, and whether it fills from the top down.
    virtual float tableHeight() const = 0;
    virtual engine::Point tablePosition() const = 0;
    virtual bool fillsTopDown() const = 0;

    engine::TableView* m_table = nullptr;
    CPlayMilitaryRelation* m_relations = nullptr;

private:
    int m_reloads = 0;
};
