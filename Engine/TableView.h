// A scroll view that shows rows of equal size from a data source, creating cells only for the rows in view
// and recycling those that leave it.
//
// Layout (cell size and count are read by `reloadData` and kept until the next one): vertical tables (the
// default direction) stack rows; the fill order decides where row 0 goes: BottomUp (the default) puts it lowest
// (row i at y = i × cell height), TopDown puts it on top. Horizontal tables put column i at x = i × cell width.
// The content size is one cell across and count cells along.
//
// Loading: `reloadData` recycles every cell, reads the count and size again, and asks for the cells in view.
// The first load (and the first after a change of direction) shows the start of the rows: the top end of a
// vertical table, the left end of a horizontal one; later loads keep the offset (moved into range only when it
// left it). A table that was never loaded loads itself when it enters the scene.
//
// Cells: rows entering the view are asked of the data source (`tableCellAtIndex`), which should take a recycled
// cell from `dequeueCell()` when there is one; rows leaving it are told to the delegate
// (`tableCellWillRecycle`), removed from the container with clean-up, reset and kept for reuse.
//
// Touch: as the scroll view; a touch that begins on a cell highlights it (`tableCellHighlight`), and when it
// ends inside the view without having become a drag the delegate hears `tableCellUnhighlight` and then
// `tableCellTouched` with that cell. A drag unhighlights it. Rendering thread only.
#pragma once

#include <map>
#include <vector>

#include "Engine/ScrollView.h"
#include "Engine/TableViewCell.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"

namespace engine {

enum class TableViewFillOrder { TopDown = 0, BottomUp = 1 };

class TableView : public ScrollView {
public:
    TableView();
    ~TableView() override;
    // A vertical table of `viewSize`; null when the size is negative. It loads on `reloadData` or on entering.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // Also the scroll view's delegate.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(TableViewFillOrder order);
    TableViewFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    void reloadData();
    bool isLoaded() const { return m_loaded; }
    unsigned int getCellCount() const { return m_cellCount; }
    // A recycled cell (autoreleased, no longer kept by the table), or null when none is free.
    TableViewCell* dequeueCell();
    // The cell in use for the row, or null when the row is not in view (or does not exist).
    TableViewCell* cellAtIndex(unsigned int idx) const;
    // Asks the data source for that row's cell again, when the row is in view.
    void updateCellAtIndex(unsigned int idx);
    // The row under a point of the container's space, or TableViewCell::kInvalidIndex.
    unsigned int indexAtContainerPoint(const Point& point) const;
    // Where the row's cell goes in the container.
    Point positionOfIndex(unsigned int idx) const;

    void onEnter() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    void didScroll() override;

private:
    bool horizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    // The rows in view, as [first, last]; false when none.
    bool visibleRange(unsigned int& first, unsigned int& last) const;
    void updateCells();
    void recycle(unsigned int idx);
    void placeCell(unsigned int idx);
    void unhighlight();

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    std::map<unsigned int, RefPtr<TableViewCell>> m_cellsUsed;
    std::vector<RefPtr<TableViewCell>> m_cellsFree;
    RefPtr<TableViewCell> m_touchedCell;
    Size m_cellSize;
    unsigned int m_cellCount = 0;
    TableViewFillOrder m_fillOrder = TableViewFillOrder::BottomUp;
    ScrollDirection m_loadedDirection = ScrollDirection::Vertical;
    bool m_loaded = false;
    bool m_updating = false;
};

} // namespace engine
