// What a cell grid asks of the screen that shows it: the direction, the cell count, how many cells stand in
// one column (horizontal grid) or one row (vertical grid), the cell size, a new cell for an index (its index
// and grid filled in; its position counts as an offset inside its slot), and what it tells it: a tapped cell
// and the page that shows (counted from 1, then 0, then the page count).
#pragma once

#include "Engine/Geometry.h"

class UITableCellLayer;
class UITableLayer;

// Horizontal: cells fill columns top to bottom, columns go left to right, the grid scrolls sideways.
// Vertical: cells fill rows left to right, rows go top to bottom, the grid scrolls up and down.
enum kTableLayerType { kTableLayerTypeVertical = 0, kTableLayerTypeHorizontal = 1 };

class UITableLayerDelegate {
public:
    virtual ~UITableLayerDelegate() = default;
    virtual kTableLayerType tableLayerType(UITableLayer* grid) = 0;
    virtual int tableLayerCellsCount(UITableLayer* grid) = 0;
    virtual int tableLayerCellsInRowOrCol(UITableLayer* grid) = 0;
    virtual engine::Size tableLayerCellSize(UITableLayer* grid) = 0;
    virtual UITableCellLayer* tableLayerCellAtIndex(int index, UITableLayer* grid) = 0;
    virtual int tableLayerCellTouched(int index, UITableCellLayer* cell, UITableLayer* grid) {
        (void)index, (void)cell, (void)grid;
        return 0;
    }
    virtual void tableLayerPageChanged(int page, int zero, int totalPages) { (void)page, (void)zero, (void)totalPages; }
};
