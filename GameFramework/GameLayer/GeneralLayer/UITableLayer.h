// A scrolling grid of equally sized cells on the inertial scroll layer. The delegate gives the direction, the
// cell count, the cells per column (horizontal) or per row (vertical), the cell size and the cells themselves.
// - Built on every entry into the scene: the grid dimensions, the cells of one view-sized page
//   (`m_nNumOfCellsInPage`), the page count (whole pages; a paged grid counts a partial page too and is widened
//   to whole pages), the content size; pages 0 to 2 are loaded.
// - Cells are placed in slots, row 0 at the top, each tagged with its index in the cell container. Loading a
//   page loads two pages of cells from its first one and drops cells a keep distance (6 pages) behind it. The
//   delegate hears the page on every load.
// - A cell's touch end is a tap when the finger travelled less than √200 points and ended inside the grid; a
//   tapped cell of the loaded page becomes the selected one (the previous one is unselected) and the delegate
//   hears of it.
// - A page always holds at least one column (row) of cells, also when a cell is larger than the view, and a
//   delegate reporting no cells per row or column (or no cell size) leaves the grid empty with a log line, so
//   the page arithmetic never divides by nothing.
// The cell container is owned by the grid; the delegate is not retained. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/UIScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UITableLayerDelegate.h"

class UITableCellLayer;

class UITableLayer : public UIScrollLayer {
public:
    static constexpr int kKeepFactor = 6;
    // Squared finger travel from which a touch is a drag, not a tap.
    static constexpr float kTapLimitSquared = 200;

    UITableLayer();
    ~UITableLayer() override;
    ENGINE_CREATE_FUNC(UITableLayer)
    static UITableLayer* layerWithSize(const engine::Size& size);

    // Does nothing here; a paged grid keeps the value.
    virtual void setTotalPage(int pages) { (void)pages; }
    virtual UITableLayerDelegate* getDelegate() const { return m_pDelegate; }
    virtual void setDelegate(UITableLayerDelegate* delegate) { m_pDelegate = delegate; }

    void onEnter() override;
    void initTableLayer();
    // Horizontal: col = index ÷ rows, row = the rest; vertical: row = index ÷ columns, col = the rest. Other
    // types (and a grid not built yet) leave both untouched.
    void calculateRowColWithIndex(int index, kTableLayerType type, int& row, int& col) const;
    void loadCellsWithPage(int page);
    void turnHorizontalPage(int page) override;
    void turnVerticalPage(int page) override;
    // Kept for the next build; once entered, the grid jumps there at once.
    void setPage(int page);
    // At least 1.
    int getTotalPage() const { return m_totalPages > 1 ? m_totalPages : 1; }
    // The tap test against the grid's recorded touch end.
    bool touchCell(UITableCellLayer* cell);
    // The tap test against the given end point (world space) of the touch.
    bool touchCell(UITableCellLayer* cell, const engine::Point& touchEnd);
    void visit() override;

    engine::Layer* getCellContainer() const { return m_cellContainer; }
    kTableLayerType getType() const { return m_tType; }
    int getCellsCount() const { return m_nCellsCount; }
    int getRowsCount() const { return m_nRowsCount; }
    int getColsCount() const { return m_nColsCount; }
    int getNumOfCellsInPage() const { return m_nNumOfCellsInPage; }
    int getLoadedPage() const { return m_loadedPage; }
    UITableCellLayer* getSelectedCell() const { return m_selectedCell; }
    int getSelectedIndex() const { return m_selectedIndex; }

protected:
    bool isHorizontalGrid() const { return m_tType == kTableLayerTypeHorizontal; }

    bool m_paged = false;
    kTableLayerType m_tType = kTableLayerTypeVertical;
    float m_fCellWidth = 0;
    float m_fCellHeigth = 0;
    int m_nCellsCount = 0;
    int m_nCellsInRowOrCol = 0;
    int m_nRowsCount = 0;
    int m_nColsCount = 0;
    int m_nNumOfCellsInPage = 0;
    int m_pageToShow = 0;
    bool m_entered = false;
    engine::Layer* m_cellContainer = nullptr;
    UITableCellLayer* m_selectedCell = nullptr; // a child of the container, forgotten when it is dropped
    int m_selectedIndex = -1;
    int m_totalPages = 0;
    int m_keepFactor = kKeepFactor;
    int m_keepDistance = 0;
    int m_loadedPage = -100;
    UITableLayerDelegate* m_pDelegate = nullptr;

private:
    // Adds the missing cells of two pages from the page's first one.
    void loadPage(int page);
    void dropCell(int index);
};
