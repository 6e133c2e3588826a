/*
 * Lists the enemy players, one row each, and asks for that list as soon as the view is built. Rows
 * appear only through reloadTableView, so the request alone does not change the table.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetEnemy.h"

#include "Engine/TableView.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetEnemyTableCell.h"

void TargetEnemy::initView() {
    PlayerTargetList::initView();
    BarbackNetModule::GetsharedInstance()->CTS_ReqPlayerList(0);
}

unsigned int TargetEnemy::numberOfCellsInTableView(engine::TableView* /*table*/) {
    const int count = m_relations ? m_relations->GetEnemyPlayerCount() : 0;
    // A negative count must not reach the cast: -1 would turn into a huge unsigned row count.
    return count > 0 ? static_cast<unsigned int>(count) : 0;
}

engine::TableViewCell* TargetEnemy::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<TargetEnemyTableCell*>(table->dequeueCell());
    if (!cell) {
        cell = new TargetEnemyTableCell("");
        cell->autorelease();
    }
    cell->setContentByStruct(static_cast<int>(idx));
    return cell;
}
