/*
 * Shows two lists as one run of rows: the row count is the sum of both, and tableCellAtIndex
 * splits the index again.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetDeclared.h"

#include "Engine/TableView.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetDeclaredTableCell.h"

unsigned int TargetDeclared::numberOfCellsInTableView(engine::TableView* /*table*/) {
    if (!m_relations) return 0;
    return static_cast<unsigned int>(m_relations->GetBattleCount() + m_relations->GetPassivityBattleCount());
}

engine::TableViewCell* TargetDeclared::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    auto* cell = dynamic_cast<TargetDeclaredTableCell*>(table->dequeueCell());
    if (!cell) {
        cell = new TargetDeclaredTableCell("");
        cell->autorelease();
    }
    const int index = static_cast<int>(idx);
    // Rows from this number on belong to the second list, counted from 0 again. With 3 wars in
    // effect, row 2 is (2, 0) and row 4 is (1, 1).
    const int wars = m_relations ? m_relations->GetBattleCount() : 0;
    if (index < wars)
        cell->setContentByStruct(index, 0);
    else
        cell->setContentByStruct(index - wars, 1);
    return cell;
}
