/*
 * Fills a vertical table with one row per army record of the type that armyType() names. init
 * reads the records first and then builds the table, which asks this object, as its data source,
 * for the row count, row size and cells. The list is read only in init, so a later change in the
 * store's selection needs a new layer. A subclass can change the listed type and the name column
 * through the two virtual getters.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetMonster.h"

#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpMonsterBossesTableCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

bool TargetMonster::init() {
    if (!engine::Layer::init()) return false;
    m_table = nullptr;
    initData();
    initView();
    return true;
}

void TargetMonster::initData() {
    LocalDataManage* local = LocalDataManage::GetIntance();
    // Without a store the list is empty, and the table then shows its headers with no rows.
    m_monsters = local ? local->GetArmyListFromType(armyType()) : std::vector<CArmyDataClass*>();
}

void TargetMonster::initView() {
    setTouchEnabled(true);
    m_table = engine::TableView::create(this, engine::Size(GetViewFitLength(kTableWidth), 160));
    m_table->ignoreAnchorPointForPosition(false);
    m_table->setAnchorPoint(engine::Point(0, 0));
    m_table->setPosition(engine::Point(22, 20));
    m_table->setDelegate(this);
    m_table->setTouchPriority(-128);
    m_table->setDirection(engine::ScrollDirection::Vertical);
    m_table->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    addChild(m_table);
    m_table->reloadData();

    const struct {
        const char* key;
        float x;
    } headers[] = {{"名称", nameHeaderX()}, {"通关评价", 210}, {"路程时间", 278}, {"操作", 375}};
    for (const auto& header : headers) {
        CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(
            CCLocalizedString::SharedIntance()->GetCCLocalizedString(header.key, ""), "Times New Roman", 12);
        label->setPosition(engine::Point(header.x, 200));
        addChild(label);
    }
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(engine::Point(233, 185));
    line->setScaleX(20);
    addChild(line);
}

void TargetMonster::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    // initView calls this before it creates the table, hence the null test; later calls switch the
    // table together with the layer.
    if (m_table) m_table->setTouchEnabled(enabled);
}

engine::Size TargetMonster::cellSizeForTable(engine::TableView* /*table*/) {
    return engine::Size(GetViewFitLength(kTableWidth), kRowHeight);
}

unsigned int TargetMonster::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<unsigned int>(m_monsters.size());
}

engine::TableViewCell* TargetMonster::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<ExpMonsterBossesTableCell*>(table->dequeueCell());
    if (!cell) {
        cell = new ExpMonsterBossesTableCell("");
        cell->autorelease();
    }
    // Content is set on recycled cells too, as they still show their former row. An index past the
    // end passes null instead of reading outside the vector.
    cell->setContentByStruct(idx < m_monsters.size() ? m_monsters[idx] : nullptr);
    return cell;
}
