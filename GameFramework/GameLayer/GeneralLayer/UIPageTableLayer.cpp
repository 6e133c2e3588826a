/*
 * Turns a finished drag into a page move by comparing m_touchEnd with m_touchStart along the
 * grid's axis. m_currentPageIndex is the page aimed at: the turning methods change it first, then
 * bring the container there, animated after a swipe or through setPage from nextPage and prevPage.
 */
#include "GameFramework/GameLayer/GeneralLayer/UIPageTableLayer.h"

#include "Engine/ActionEase.h"
#include "Engine/ActionInterval.h"
#include "Engine/Layer.h"

UIPageTableLayer* UIPageTableLayer::layerWithSize(const engine::Size& size) {
    UIPageTableLayer* grid = create();
    if (!grid) return nullptr;
    grid->setContentSize(size);
    grid->m_viewSize = size;
    return grid;
}

void UIPageTableLayer::onEnter() {
    m_paged = true;
    initPageTableLayer();
    UITableLayer::onEnter();
}

void UIPageTableLayer::moveToPage(int page) {
    if (!m_cellContainer) return;
    const engine::Point& at = m_cellContainer->getPosition();
    const float p = static_cast<float>(page);
    // Pages run left to right or top to bottom. With a view 100 high and content 300 high, page 0
    // stands at y -200, page 1 at -100 and page 2 at 0.
    const engine::Point target =
        isHorizontalGrid() ? engine::Point(-p * m_viewSize.width, at.y)
                           : engine::Point(at.x, p * m_viewSize.height - m_contentSize.height + m_viewSize.height);
    m_cellContainer->runAction(engine::EaseBounceOut::create(engine::MoveTo::create(kPageMoveTime, target)));
}

void UIPageTableLayer::moveToCurrPage() {
    moveToPage(m_currentPageIndex);
}

void UIPageTableLayer::moveToNextPage() {
    // The index is not checked here: the caller must know that a next page exists, as ccTouchEnded
    // does with hasNext.
    ++m_currentPageIndex;
    moveToPage(m_currentPageIndex);
}

void UIPageTableLayer::moveToPrevPage() {
    --m_currentPageIndex;
    moveToPage(m_currentPageIndex);
}

bool UIPageTableLayer::nextPage() {
    if (m_currentPageIndex >= m_pageTotal - 1) return false;
    ++m_currentPageIndex;
    setPage(m_currentPageIndex);
    return true;
}

bool UIPageTableLayer::prevPage() {
    if (m_currentPageIndex <= 0) return false;
    --m_currentPageIndex;
    setPage(m_currentPageIndex);
    return true;
}

void UIPageTableLayer::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    UITableLayer::ccTouchEnded(touch, event);
    const bool hasNext = m_currentPageIndex < m_pageTotal - 1;
    const bool hasPrev = m_currentPageIndex > 0;
    if (isHorizontalGrid()) {
        const float dx = m_touchEnd.x - m_touchStart.x;
        // A view 480 wide gives 96: dx -97 turns to the next page, dx -96 returns to the current
        // one.
        const float share = m_viewSize.width / kSwipeShare;
        if (dx < -share && hasNext)
            moveToNextPage();
        else if (dx > share && hasPrev)
            moveToPrevPage();
        else
            moveToCurrPage();
    } else {
        const float dy = m_touchEnd.y - m_touchStart.y;
        const float share = m_viewSize.height / kSwipeShare;
        if (dy > share && hasNext)
            moveToNextPage();
        else if (dy < -share && hasPrev)
            moveToPrevPage();
        else
            moveToCurrPage();
    }
    // Cleared last, since a glide left on would have the frame step move the layer against the
    // page move just started.
    m_gliding = false;
}
