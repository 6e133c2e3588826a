// The quest screen (screen tag 17, z-order 2), so far its life, its tab, its two lists and the lord quest's
// speed-up: create makes a screen for the scene; GetsharedInstance makes the shared one (kept with one reference),
// DestroyInstance takes it off its parent and drops it. showTab2 switches to the growth-quest tab. The list view
// (a table, no rows yet) and the detail view (a scroll view) are what the speed-up popup makes untouchable while it
// is open. The quest feature draws the rows, the details and the tabs.
#pragma once

#include "Engine/Layer.h"
#include "Engine/TableViewDataSource.h"

namespace engine {
class ScrollView;
class TableView;
} // namespace engine

class DoQuestView : public engine::Layer, public engine::TableViewDataSource {
public:
    ENGINE_CREATE_FUNC(DoQuestView)
    static DoQuestView* GetsharedInstance();
    static void DestroyInstance();
    static bool HasInstance();

    // The engine layer, the list view and the detail view.
    bool init() override;

    // The growth-quest tab (tab 2).
    void showTab2() { m_tab = 2; }
    // 1 until another tab is chosen.
    int getShownTab() const { return m_tab; }

    // The speed-up popup for the first running lord quest: the one open under tag 50, or a new one added at
    // z-order 99 under that tag; the id is not used (the popup takes the first running quest).
    void Quest_King_StateSpeed(int id);

    engine::TableView* getTableView() const { return m_tableView; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

private:
    int m_tab = 1;
    engine::TableView* m_tableView = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
};
