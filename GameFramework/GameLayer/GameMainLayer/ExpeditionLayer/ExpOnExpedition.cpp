/*
 * Lists the player's own marches in a table and keeps it in step with the march data. The march
 * count is read afresh from the data on each call, and m_builtFor remembers the count the present
 * table was built for; refresh compares the two to choose between a refill and a rebuild. The rows
 * get only an index and look up their march themselves.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOnExpedition.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOnExpeditionTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"

using namespace expedition_lists;

bool ExpOnExpedition::init() {
    if (!engine::Layer::init()) return false;
    // The data pointer must be set before the view is built, because buildTable already counts the
    // marches through it.
    initData();
    initView();
    return true;
}

void ExpOnExpedition::initData() {
    m_marches = GeneralDataManage::GetIntance()->GetBattleDataManagePointer();
}

int ExpOnExpedition::marchCount() const {
    return m_marches ? m_marches->GetBattleCount() : 0;
}

void ExpOnExpedition::initView() {
    setContentSize(engine::Size(480, 320));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(win.width / 2, win.height / 2));
    // This runs before the table exists, so the override below only sets the layer's own state,
    // which buildTable then copies to the table.
    setTouchEnabled(true);
    buildTable();
    const Header headers[] = {{"目的", 48, 80},  {"军队", 109, 80},     {"状态", 162, 80},
                              {"目标", 239, 80}, {"剩余时间", 338, 80}, {"操作", 420, 80}};
    addHeaders(this, headers, sizeof headers / sizeof headers[0], engine::Point(231, 183));
}

void ExpOnExpedition::buildTable() {
    if (m_table) removeChild(m_table, true);
    m_table = addTable(this, this, this, engine::Size(435, 166), engine::Point(22, 7));
    m_table->setTouchPriority(-128);
    m_table->setTouchEnabled(isTouchEnabled());
    m_builtFor = marchCount();
    // Adding the table may already have loaded it; the test avoids filling the rows twice.
    if (!m_table->isLoaded()) m_table->reloadData();
}

void ExpOnExpedition::refresh() {
    ++m_refreshes;
    engine::log("%s::refresh", "ExpOnExpedition");
    if (!m_table) return;
    // With a table built for 3 marches and 2 left, the table is replaced; with 3 still there, only
    // the rows are filled again.
    if (marchCount() != m_builtFor)
        buildTable();
    else
        m_table->reloadData();
}

void ExpOnExpedition::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (m_table) m_table->setTouchEnabled(enabled);
}

engine::Size ExpOnExpedition::cellSizeForTable(engine::TableView* table) {
    return engine::Size(table ? table->getViewSize().width : 435, kRowHeight);
}

unsigned int ExpOnExpedition::numberOfCellsInTableView(engine::TableView* /*table*/) {
    const int count = marchCount();
    // A negative count cast to unsigned would become a huge number of rows, so it is held at 0.
    return count > 0 ? static_cast<unsigned int>(count) : 0;
}

engine::TableViewCell* ExpOnExpedition::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<ExpOnExpeditionTableCell*>(table->dequeueCell());
    // The cast gives null both when no row is free for reuse and when it is of another type, and a
    // new row is made in either case.
    if (!cell) {
        cell = new ExpOnExpeditionTableCell("");
        cell->autorelease();
    }
    cell->setContentByStruct(static_cast<int>(idx));
    return cell;
}
