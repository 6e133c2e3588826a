// The wars (tab 2) tab of the expedition window: the declared wars still counting down, then the wars under
// way (each group in ascending player id, one ExpBattlingTableCell each, from the bottom up), under seven column
// headers. Its view asks for the relation timers (4110/42, kind 0); the table exists from the window's first
// reloadTableView (after the answer and the players' profiles). The window refreshes it once a game second:
// rows refilled, and the table rebuilt when either count changed. Every refresh is counted and logged.
// Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"

namespace engine {
class TableView;
}
class CPlayMilitaryRelation;

class ExpBattling : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    ~ExpBattling() override = default;
    ENGINE_CREATE_FUNC(ExpBattling)
    bool init() override;
    void setTouchEnabled(bool enabled) override;
    virtual void refresh();
    virtual void reloadTableView();
    virtual void initData();

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* getTable() const { return m_table; }
    int getRefreshCount() const { return m_refreshes; }
    int getReloadCount() const { return m_reloads; }

private:
    void initView();
    void rememberCounts();
    void buildTable();

    engine::TableView* m_table = nullptr;
    CPlayMilitaryRelation* m_relations = nullptr;
    int m_declaredFor = 0;
    int m_warsFor = 0;
    int m_refreshes = 0;
    int m_reloads = 0;
};
