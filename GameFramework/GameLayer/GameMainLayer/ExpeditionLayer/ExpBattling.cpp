/*
 * Shows two groups of battle relations in one table, the declared ones first and the running wars
 * after them. Creation only draws the headers and sends the request for the list; reloadTableView
 * builds the table. From then on refresh compares the remembered group sizes with the current ones
 * and either rebuilds the table or just reloads its rows. The remembered counts give the number of
 * rows, while the contents are chosen by index and group.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpBattling.h"

#include "Engine/Log.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpBattlingTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"

using namespace expedition_lists;

bool ExpBattling::init() {
    if (!engine::Layer::init()) return false;
    // Must come before initView, which reads the counts through m_relations.
    initData();
    initView();
    return true;
}

void ExpBattling::initData() {
    m_relations = GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();
}

// Without relation data both counts are 0 and the table is empty.
void ExpBattling::rememberCounts() {
    m_declaredFor = m_relations ? m_relations->GetBeginBattleCount() : 0;
    m_warsFor = m_relations ? m_relations->GetBattleCount() : 0;
}

void ExpBattling::initView() {
    rememberCounts();
    setTouchEnabled(true);
    const Header headers[] = {{"等级", 40, 46},  {"名称", 90, 60},      {"坐标", 147, 40}, {"路程时间", 200, 65},
                              {"状态", 257, 40}, {"剩余时间", 318, 70}, {"操作", 407, 60}};
    addHeaders(this, headers, sizeof headers / sizeof headers[0], engine::Point(237, 183));
    BarbackNetModule::GetsharedInstance()->CTS_RequestAllBattleRelationList(0);
}

void ExpBattling::buildTable() {
    // A rebuild drops the old table with clean-up, so there is at most one in the layer.
    if (m_table) removeChild(m_table, true);
    m_table = addTable(this, this, this, engine::Size(tableWidth(), 166), engine::Point(22, 13));
    // A new table does not know the layer's touch state, so it is copied at each build.
    m_table->setTouchEnabled(isTouchEnabled());
    if (!m_table->isLoaded()) m_table->reloadData();
}

void ExpBattling::reloadTableView() {
    ++m_reloads;
    rememberCounts();
    buildTable();
}

void ExpBattling::refresh() {
    ++m_refreshes;
    engine::log("%s::refresh", "ExpBattling");
    // Until reloadTableView has built a table there is nothing to update.
    if (!m_table) return;
    // The old counts are saved here because rememberCounts overwrites them.
    const int declared = m_declaredFor;
    const int wars = m_warsFor;
    rememberCounts();
    // Each group is compared, not the sum: going from 2 declared and 3 wars to 3 and 2 keeps five
    // rows but moves the border between the groups.
    if (declared != m_declaredFor || wars != m_warsFor)
        buildTable();
    else
        m_table->reloadData();
}

void ExpBattling::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (m_table) m_table->setTouchEnabled(enabled);
}

engine::Size ExpBattling::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(tableWidth(), kRowHeight);
}

unsigned int ExpBattling::numberOfCellsInTableView(engine::TableView* /*table*/) {
    const int count = m_declaredFor + m_warsFor;
    // A negative sum would turn into a huge unsigned row count.
    return count > 0 ? static_cast<unsigned int>(count) : 0;
}

engine::TableViewCell* ExpBattling::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<ExpBattlingTableCell*>(table->dequeueCell());
    if (!cell) {
        cell = new ExpBattlingTableCell("cell-identifier");
        cell->autorelease();
    }
    const int index = static_cast<int>(idx);
    const int declared = m_relations ? m_relations->GetBeginBattleCount() : 0;
    // The second argument names the group, and the index restarts in each: with 2 declared, row 1
    // becomes (1, 0) and row 4 becomes (2, 1).
    if (index < declared)
        cell->setContentByStruct(index, 0);
    else
        cell->setContentByStruct(index - declared, 1);
    return cell;
}
