// Where a table view gets its rows: how many, how large (every cell has the same size), and the cell for a
// row. `tableCellAtIndex` should take a recycled cell from `dequeueCell()` when there is one; the table sets
// the cell's index and position and adds it to its container.
#pragma once

#include "Engine/Geometry.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
};

} // namespace engine
