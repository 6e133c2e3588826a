/*
 * Builds the headers once in init, while the table appears only with reloadTableView, which
 * replaces it on each call. Subclasses supply the size, place, fill direction and rows, and read
 * m_relations for the latter.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerTargetList.h"

#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"

using namespace expedition_lists;

bool PlayerTargetList::init() {
    if (!engine::Layer::init()) return false;
    // initView calls setTouchEnabled, which tests this pointer.
    m_table = nullptr;
    // The relations are fetched before the virtual initView, so an override finds them set.
    initData();
    initView();
    return true;
}

void PlayerTargetList::initData() {
    m_relations = GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();
}

void PlayerTargetList::initView() {
    setTouchEnabled(true);
    const Header headers[] = {{"等级", 41, 0},  {"名称", 113, 0},     {"坐标", 189, 0},
                              {"状态", 249, 0}, {"路程时间", 308, 0}, {"操作", 391, 0}};
    addHeaders(this, headers, sizeof headers / sizeof headers[0], engine::Point(231, 183));
}

void PlayerTargetList::reloadTableView() {
    ++m_reloads;
    if (m_table) removeChild(m_table, true);
    m_table = addTable(this, this, this, engine::Size(tableWidth(), tableHeight()), tablePosition());
    m_table->setTouchPriority(-128);
    if (fillsTopDown()) {
        m_table->setDirection(engine::ScrollDirection::Vertical);
        m_table->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    }
    // A new table takes over the layer's current touch state, since setTouchEnabled reaches only
    // the table that exists when it is called.
    m_table->setTouchEnabled(isTouchEnabled());
    // Skips a second load if the table already loaded during the steps above.
    if (!m_table->isLoaded()) m_table->reloadData();
}

void PlayerTargetList::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (m_table) m_table->setTouchEnabled(enabled);
}

engine::Size PlayerTargetList::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(tableWidth(), kRowHeight);
}
