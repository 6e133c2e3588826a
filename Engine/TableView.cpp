#include "Engine/TableView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"
#include "Engine/Touch.h"

namespace engine {
namespace {

// Margin for whole-cell boundaries computed in float.
constexpr double kEdge = 1e-4;

} // namespace

TableView::TableView() {
    setDirection(ScrollDirection::Vertical);
}

TableView::~TableView() = default;

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new TableView();
    if (table->initWithViewSize(viewSize, container)) {
        table->setDataSource(dataSource);
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    return ScrollView::initWithViewSize(viewSize, container);
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(TableViewFillOrder order) {
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    if (m_loaded) reloadData();
}

// --- geometry ---

Point TableView::positionOfIndex(unsigned int idx) const {
    if (horizontal()) return Point(idx * m_cellSize.width, 0);
    if (m_fillOrder == TableViewFillOrder::TopDown)
        return Point(0, (static_cast<float>(m_cellCount) - idx - 1) * m_cellSize.height);
    return Point(0, idx * m_cellSize.height);
}

unsigned int TableView::indexAtContainerPoint(const Point& p) const {
    const float extent = horizontal() ? m_cellSize.width : m_cellSize.height;
    if (extent <= 0 || m_cellCount == 0) return TableViewCell::kInvalidIndex;
    const Size& content = getContentSize();
    if (p.x < 0 || p.y < 0 || p.x > content.width || p.y > content.height) return TableViewCell::kInvalidIndex;
    double along = horizontal() ? p.x : p.y;
    if (!horizontal() && m_fillOrder == TableViewFillOrder::TopDown) along = content.height - p.y;
    const double idx = std::floor(along / extent);
    if (idx < 0) return TableViewCell::kInvalidIndex;
    if (idx >= m_cellCount) return m_cellCount - 1; // the far edge itself
    return static_cast<unsigned int>(idx);
}

bool TableView::visibleRange(unsigned int& first, unsigned int& last) const {
    const float extent = horizontal() ? m_cellSize.width : m_cellSize.height;
    if (extent <= 0 || m_cellCount == 0) return false;
    const float scale = getZoomScale() > 0 ? getZoomScale() : 1;
    const Point offset = getContentOffset();
    // The part of the container the view shows, along the rows.
    double lo = horizontal() ? -offset.x / scale : -offset.y / scale;
    double hi = lo + (horizontal() ? getViewSize().width : getViewSize().height) / scale;
    if (!horizontal() && m_fillOrder == TableViewFillOrder::TopDown) {
        const double h = getContentSize().height;
        const double top = h - hi, bottom = h - lo;
        lo = top;
        hi = bottom;
    }
    const double a = std::floor(lo / extent + kEdge), b = std::ceil(hi / extent - kEdge) - 1;
    const double lastRow = static_cast<double>(m_cellCount) - 1;
    if (b < 0 || a > lastRow || b < a) return false;
    first = static_cast<unsigned int>(std::max(0.0, a));
    last = static_cast<unsigned int>(std::min(lastRow, b));
    return first <= last;
}

// --- loading ---

void TableView::reloadData() {
    if (m_updating) {
        log("TableView::reloadData: ignored while the table asks for its cells");
        return;
    }
    unhighlight();
    while (!m_cellsUsed.empty())
        recycle(m_cellsUsed.begin()->first);
    m_cellCount = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    m_cellSize = m_dataSource ? m_dataSource->cellSizeForTable(this) : Size();
    m_cellSize = Size(std::max(0.0f, m_cellSize.width), std::max(0.0f, m_cellSize.height));
    if (horizontal())
        setContentSize(Size(m_cellCount * m_cellSize.width, m_cellSize.height));
    else
        setContentSize(Size(m_cellSize.width, m_cellCount * m_cellSize.height));
    const bool first = !m_loaded || m_loadedDirection != getDirection();
    m_loaded = true;
    m_loadedDirection = getDirection();
    if (first) {
        setContentOffset(horizontal() ? Point(0, 0) : Point(0, minContainerOffset().y));
        return;
    }
    const Point offset = getContentOffset(), inRange = clampedOffset(offset);
    if (inRange != offset)
        setContentOffset(inRange);
    else
        updateCells();
}

void TableView::onEnter() {
    ScrollView::onEnter();
    if (!m_loaded) reloadData();
}

void TableView::didScroll() {
    if (m_loaded) updateCells();
}

void TableView::recycle(unsigned int idx) {
    auto it = m_cellsUsed.find(idx);
    if (it == m_cellsUsed.end()) return;
    RefPtr<TableViewCell> cell = it->second;
    m_cellsUsed.erase(it);
    if (m_touchedCell.get() == cell.get()) unhighlight();
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell.get());
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell.get(), true);
    cell->reset();
    m_cellsFree.push_back(cell);
}

void TableView::placeCell(unsigned int idx) {
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (!cell) {
        log("TableView: the data source gave no cell for row %u", idx);
        return;
    }
    RefPtr<TableViewCell> keep(cell);
    // A cell handed out again while still in use for another row moves to this one.
    for (auto it = m_cellsUsed.begin(); it != m_cellsUsed.end(); ++it)
        if (it->second.get() == cell) {
            m_cellsUsed.erase(it);
            break;
        }
    m_cellsFree.erase(std::remove_if(m_cellsFree.begin(), m_cellsFree.end(),
                                     [cell](const RefPtr<TableViewCell>& c) { return c.get() == cell; }),
                      m_cellsFree.end());
    cell->setIdx(idx);
    cell->setPosition(positionOfIndex(idx));
    if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
    m_cellsUsed[idx] = keep;
}

void TableView::updateCells() {
    if (m_updating || !m_dataSource || !getContainer()) return;
    m_updating = true;
    unsigned int first = 0, last = 0;
    const bool any = visibleRange(first, last);
    std::vector<unsigned int> leaving;
    for (const auto& used : m_cellsUsed)
        if (!any || used.first < first || used.first > last) leaving.push_back(used.first);
    for (unsigned int idx : leaving)
        recycle(idx);
    if (any)
        for (unsigned int idx = first; idx <= last; ++idx) {
            if (!m_cellsUsed.count(idx)) placeCell(idx);
            if (idx == last) break; // last may be the largest index
        }
    m_updating = false;
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsFree.empty()) return nullptr;
    RefPtr<TableViewCell> cell = m_cellsFree.back();
    m_cellsFree.pop_back();
    cell->retain();
    cell->autorelease();
    return cell.get();
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) const {
    auto it = m_cellsUsed.find(idx);
    return it == m_cellsUsed.end() ? nullptr : it->second.get();
}

void TableView::updateCellAtIndex(unsigned int idx) {
    if (!m_loaded || !m_dataSource || idx >= m_cellCount || m_updating) return;
    unsigned int first = 0, last = 0;
    if (!visibleRange(first, last) || idx < first || idx > last) return;
    m_updating = true;
    recycle(idx);
    placeCell(idx);
    m_updating = false;
}

// --- touch ---

void TableView::unhighlight() {
    RefPtr<TableViewCell> cell = m_touchedCell;
    m_touchedCell.reset();
    if (cell && m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, cell.get());
}

bool TableView::ccTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::ccTouchBegan(touch, event)) return false;
    const unsigned int idx = indexAtContainerPoint(getContainer()->convertTouchToNodeSpace(touch));
    if (TableViewCell* cell = cellAtIndex(idx)) {
        m_touchedCell.reset(cell);
        if (m_tableDelegate) m_tableDelegate->tableCellHighlight(this, cell);
    }
    return true;
}

void TableView::ccTouchMoved(Touch* touch, Event* event) {
    ScrollView::ccTouchMoved(touch, event);
    if (m_touchedCell && isTouchMoved()) unhighlight();
}

void TableView::ccTouchEnded(Touch* touch, Event* event) {
    if (touch && touch == trackedTouch() && m_touchedCell && !isTouchMoved()) {
        RefPtr<TableViewCell> cell = m_touchedCell;
        unhighlight();
        const Size& view = getViewSize();
        if (Rect(0, 0, view.width, view.height).containsPoint(convertTouchToNodeSpace(touch)) && m_tableDelegate)
            m_tableDelegate->tableCellTouched(this, cell.get());
    }
    ScrollView::ccTouchEnded(touch, event);
}

void TableView::ccTouchCancelled(Touch* touch, Event* event) {
    if (touch && touch == trackedTouch()) unhighlight();
    ScrollView::ccTouchCancelled(touch, event);
}

} // namespace engine
