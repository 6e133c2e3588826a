// The dispatched armies (tab 1) tab of the expedition window: one ExpOnExpeditionTableCell for each of the
// player's own marches, from the bottom up in a table 435 × 166 at (22, 7) (touch priority -128) under the
// headers "目的", "军队", "状态", "目标", "剩余时间" and "操作". The window refreshes it once a game second and
// when the marches' target profiles have arrived: the rows are filled again, and a changed number of marches
// rebuilds the table (shown from its top); an unchanged number keeps the scroll position. Every refresh is
// counted and logged. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"

namespace engine {
class TableView;
}
class CBattleDataManage;

class ExpOnExpedition : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    ~ExpOnExpedition() override = default;
    ENGINE_CREATE_FUNC(ExpOnExpedition)
    bool init() override;
    void setTouchEnabled(bool enabled) override;
    virtual void refresh();
    virtual void initData();

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* getTable() const { return m_table; }
    int getRefreshCount() const { return m_refreshes; }

private:
    void initView();
    void buildTable();
    int marchCount() const;

    engine::TableView* m_table = nullptr;
    int m_builtFor = 0;
    CBattleDataManage* m_marches = nullptr;
    int m_refreshes = 0;
};
