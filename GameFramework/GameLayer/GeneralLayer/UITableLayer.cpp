/*
 * Turns a delegate's answers into a scrolling grid whose cells are added page by page and dropped
 * again once far away. onEnter runs initTableLayer, which works out rows, columns and pages and
 * loads the first cells before it hands the container to the scroll layer. Later page turns go
 * through loadCellsWithPage. m_loadedPage ties the steps together: it tells loadPage which way the
 * grid moves and touchCell which indices may be tapped. The delegate has to be set before onEnter,
 * or nothing is built.
 */
#include "GameFramework/GameLayer/GeneralLayer/UITableLayer.h"

#include <cstdio>

#include "Engine/Array.h"
#include "Engine/Log.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UITableCellLayer.h"

namespace {

constexpr int kMaxCellsAcross = 1 << 16;

// How many cells of `cell` fit across `view`: at least one, so that a page always holds a cell.
int cellsAcross(float view, float cell) {
    const float fit = view / cell;
    // The negated test also catches NaN, and the cap is tested before the cast because converting
    // an oversized float to int is undefined. A 320 view over 100 cells gives 3, a 50 view gives
    // 1.
    if (!(fit >= 1)) return 1;
    return fit >= static_cast<float>(kMaxCellsAcross) ? kMaxCellsAcross : static_cast<int>(fit);
}

int ceilDiv(int a, int b) {
    // Rounds up for a positive b: 10 cells in rows of 4 give (10 + 3) / 4 = 3. A negative count
    // ends as 0.
    const int r = (a + b - 1) / b;
    return r < 0 ? 0 : r;
}

} // namespace

UITableLayer::UITableLayer() {
    m_cellContainer = UILayer::layerWithSize(engine::Size(0, 0));
    // The grid's own reference, paired with the release in the destructor.
    if (m_cellContainer) m_cellContainer->retain();
}

UITableLayer::~UITableLayer() {
    if (!m_cellContainer) return;
    // A cell retained elsewhere can outlive the grid, so its plain back pointer is cleared before
    // the container is released.
    for (engine::Object* child : *m_cellContainer->getChildren())
        if (auto* cell = dynamic_cast<UITableCellLayer*>(child)) cell->m_pTableLayer = nullptr;
    m_cellContainer->release();
}

UITableLayer* UITableLayer::layerWithSize(const engine::Size& size) {
    UITableLayer* grid = create();
    if (!grid) return nullptr;
    grid->setContentSize(size);
    grid->m_viewSize = size;
    return grid;
}

void UITableLayer::onEnter() {
    initTableLayer();
    UIScrollLayer::onEnter();
    // Set after the build, so a setPage made before the first entry is only stored and
    // initTableLayer applies it at its end.
    m_entered = true;
}

void UITableLayer::initTableLayer() {
    if (!m_pDelegate) {
        std::printf("UITableLayer ---> m_pDelegate == NULL\n");
        return;
    }
    if (!m_cellContainer) return;
    m_tType = m_pDelegate->tableLayerType(this);
    if (isHorizontalGrid()) {
        m_verticalLock = true;
        std::printf("UITableLayer ---> m_tType == kTableLayerTypeHorizontal\n");
    } else {
        m_horizontalLock = true;
        std::printf("UITableLayer ---> m_tType == kTableLayerTypeVertical\n");
    }
    const engine::Size cell = m_pDelegate->tableLayerCellSize(this);
    m_fCellWidth = cell.width;
    m_fCellHeigth = cell.height;
    m_nCellsCount = m_pDelegate->tableLayerCellsCount(this);
    m_nCellsInRowOrCol = m_pDelegate->tableLayerCellsInRowOrCol(this);
    std::printf("UITableLayer ---> m_fCellWidth = %f\n", m_fCellWidth);
    std::printf("UITableLayer ---> m_fCellHeigth = %f\n", m_fCellHeigth);
    std::printf("UITableLayer ---> m_nCellsCount = %d\n", m_nCellsCount);
    std::printf("UITableLayer ---> m_nCellsInRowOrCol = %d\n", m_nCellsInRowOrCol);

    const float along = isHorizontalGrid() ? m_fCellWidth : m_fCellHeigth;
    // Only the size along the scroll direction is checked, since that is the one divided by; the
    // negated test rejects NaN too. The counts are cleared because an earlier entry may have
    // filled them.
    if (m_nCellsInRowOrCol <= 0 || !(along > 0)) {
        engine::log("UITableLayer: %d cells in a row or column of cells %gx%g: the grid stays empty",
                    m_nCellsInRowOrCol, m_fCellWidth, m_fCellHeigth);
        m_nCellsCount = 0;
        m_nRowsCount = m_nColsCount = m_nNumOfCellsInPage = m_totalPages = 0;
        return;
    }

    if (isHorizontalGrid()) {
        m_nRowsCount = m_nCellsInRowOrCol;
        m_nColsCount = ceilDiv(m_nCellsCount, m_nRowsCount);
        m_nNumOfCellsInPage = m_nRowsCount * cellsAcross(m_viewSize.width, m_fCellWidth);
    } else {
        m_nColsCount = m_nCellsInRowOrCol;
        m_nRowsCount = ceilDiv(m_nCellsCount, m_nColsCount);
        m_nNumOfCellsInPage = m_nColsCount * cellsAcross(m_viewSize.height, m_fCellHeigth);
    }
    // Dropping works on cell indices, so the factor becomes a number of cells: 12 a page times 6
    // gives 72.
    m_keepDistance = m_keepFactor * m_nNumOfCellsInPage;
    std::printf("UITableLayer ---> m_nNumOfCellsInPage = %d\n", m_nNumOfCellsInPage);

    int pages = m_nCellsCount / m_nNumOfCellsInPage;
    if (pages < 0) pages = 0;
    setTotalPage(pages);
    m_totalPages = pages;
    if (m_paged) {
        // For 25 cells at 12 a page the whole-page count above is 2, while this rounds up to 3.
        // With 3 rows the columns then grow from 9 to (12 / 3) * 3 = 12, so the last page fills a
        // view. It has to precede loading, because a cell's y is measured from m_nRowsCount.
        pages = ceilDiv(m_nCellsCount, m_nNumOfCellsInPage);
        setTotalPage(pages);
        m_totalPages = pages;
        if (isHorizontalGrid())
            m_nColsCount = (m_nNumOfCellsInPage / m_nRowsCount) * pages;
        else
            m_nRowsCount = (m_nNumOfCellsInPage / m_nColsCount) * pages;
    }

    const engine::Size content(static_cast<float>(m_nColsCount) * m_fCellWidth,
                               static_cast<float>(m_nRowsCount) * m_fCellHeigth);
    std::printf("UITableLayer ---> scrollLayerSize.width = %f, height = %f\n", content.width, content.height);
    std::printf("UITableLayer ---> m_nRowsCount = %d\n", m_nRowsCount);
    std::printf("UITableLayer ---> m_nColsCount = %d\n", m_nColsCount);
    m_cellContainer->setContentSize(content);
    m_cellContainer->setTouchEnabled(false);

    // Page 0 goes second so that m_loadedPage ends at 0. Page 1 has by then brought in its own
    // cells and those of page 2, leaving only the first page's to add.
    loadCellsWithPage(1);
    loadCellsWithPage(0);
    initWithScrollLayer(m_cellContainer);

    if (isHorizontalGrid()) {
        if (m_pageToShow != m_lastHorizontalPage) setHorizontalPage(m_pageToShow);
    } else {
        if (m_pageToShow != m_lastVerticalPage) setVerticalPage(m_pageToShow);
    }
}

void UITableLayer::calculateRowColWithIndex(int index, kTableLayerType type, int& row, int& col) const {
    if (type == kTableLayerTypeHorizontal && m_nRowsCount > 0) {
        // With 3 rows, index 7 gives column 2 and row 1.
        col = index / m_nRowsCount;
        row = index - col * m_nRowsCount;
    } else if (type == kTableLayerTypeVertical && m_nColsCount > 0) {
        row = index / m_nColsCount;
        col = index - row * m_nColsCount;
    }
}

void UITableLayer::dropCell(int index) {
    engine::Node* child = m_cellContainer->getChildByTag(index);
    if (!child) return;
    // Forgotten before the removal, which may free the cell; touchCell would otherwise call
    // unselected on a dead pointer.
    if (child == m_selectedCell) m_selectedCell = nullptr;
    m_cellContainer->removeChild(child, true);
}

void UITableLayer::loadCellsWithPage(int page) {
    // Comes before the checks, so the delegate is told even when the page is already loaded or
    // negative.
    if (m_pDelegate) m_pDelegate->tableLayerPageChanged(page + 1, 0, getTotalPage());
    if (page != m_loadedPage && page >= 0 && m_pDelegate && m_cellContainer) loadPage(page);
    // Updated last, because loadPage compares the old value with the new page to find the
    // direction.
    m_loadedPage = page;
}

void UITableLayer::loadPage(int page) {
    const int start = page * m_nNumOfCellsInPage;
    // With 12 cells a page and 30 in all, page 1 runs from 12 to 29: the limit of 36 is cut to the
    // count.
    const int twoPages = start + 2 * m_nNumOfCellsInPage;
    const int end = m_nCellsCount < twoPages ? m_nCellsCount : twoPages;
    for (int i = start; i < end; ++i) {
        if (m_cellContainer->getChildByTag(i)) continue;
        m_velocity = engine::Point(0, 0);
        UITableCellLayer* cell = m_pDelegate->tableLayerCellAtIndex(i, this);
        if (!cell) {
            engine::log("UITableLayer: no cell for index %d", i);
            continue;
        }
        int row = 0, col = 0;
        calculateRowColWithIndex(i, m_tType, row, col);
        const engine::Point& offset = cell->getPosition();
        // y grows upwards, so row 0 takes the highest slot: with 4 rows of height 50 it sits at
        // 150 and row 3 at 0.
        cell->setPosition(engine::Point(static_cast<float>(col) * m_fCellWidth + offset.x,
                                        static_cast<float>(m_nRowsCount - 1 - row) * m_fCellHeigth + offset.y));
        m_cellContainer->addChild(cell, 0, i);
        // With a keep distance of 72, adding index 80 on the way forward drops index 8, and adding
        // 8 on the way back drops 80.
        if (m_loadedPage < page) {
            if (i - m_keepDistance >= 0) dropCell(i - m_keepDistance);
        } else if (page < m_loadedPage) {
            if (i + m_keepDistance < m_nCellsCount) dropCell(i + m_keepDistance);
        }
    }
}

void UITableLayer::turnHorizontalPage(int page) {
    std::printf("UITableLayer turnPage page = %d\n", page);
    if (isHorizontalGrid()) loadCellsWithPage(page);
}

void UITableLayer::turnVerticalPage(int page) {
    std::printf("UITableLayer turnPage page = %d\n", page);
    if (!isHorizontalGrid()) loadCellsWithPage(page);
}

void UITableLayer::setPage(int page) {
    m_pageToShow = page;
    if (!m_entered) return;
    if (isHorizontalGrid())
        setHorizontalPage(page);
    else
        setVerticalPage(page);
}

bool UITableLayer::touchCell(UITableCellLayer* cell) {
    return touchCell(cell, m_touchEnd);
}

bool UITableLayer::touchCell(UITableCellLayer* cell, const engine::Point& touchEnd) {
    if (!cell) return false;
    const engine::Point d = touchEnd - m_touchStart;
    // Compares squares, so no root is needed: a move of (10, 9) gives 181 and is a tap, (10, 10)
    // gives 200 and is not.
    if (d.x * d.x + d.y * d.y >= kTapLimitSquared) return false;
    // A cell partly scrolled out of view can still contain the point, so the grid's own rectangle
    // is tested as well.
    const engine::Point local = convertToNodeSpace(touchEnd);
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    // The second page that loadPage prepares is excluded: on page 1 with 12 a page, only indices
    // 12 to 23 pass.
    const int first = m_loadedPage * m_nNumOfCellsInPage;
    if (cell->m_nIndex < first || cell->m_nIndex >= first + m_nNumOfCellsInPage) return false;
    if (m_selectedCell) m_selectedCell->unselected();
    m_selectedCell = cell;
    cell->selected();
    // During this call getSelectedCell already gives the new cell, while getSelectedIndex still
    // gives the previous index.
    const int result = m_pDelegate ? m_pDelegate->tableLayerCellTouched(cell->m_nIndex, cell, this) : 0;
    m_selectedIndex = cell->m_nIndex;
    return result != 0;
}

void UITableLayer::visit() {
    UIScrollLayer::visit();
}
