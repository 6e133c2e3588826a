// A cell grid that snaps to whole view-sized pages: its page count includes a partial last page and its content
// is widened to whole pages. When the finger lifts, a swipe of more than a fifth of the view turns to the next
// or previous page (within the pages there are), anything shorter goes back to the current page, each with a
// 0.3 s move that bounces at its end; it never glides. `nextPage` / `prevPage` jump at once.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/UITableLayer.h"

class UIPageTableLayer : public UITableLayer {
public:
    static constexpr float kPageMoveTime = 0.3f;
    static constexpr float kSwipeShare = 5;

    ENGINE_CREATE_FUNC(UIPageTableLayer)
    static UIPageTableLayer* layerWithSize(const engine::Size& size);

    void onEnter() override;
    void initPageTableLayer() {}
    void setTotalPage(int pages) override { m_pageTotal = pages; }

    // Moves the cell container to the page; the current page stays.
    void moveToPage(int page);
    void moveToCurrPage();
    void moveToNextPage();
    void moveToPrevPage();
    // Jump to the next / previous page when there is one.
    bool nextPage();
    bool prevPage();
    int getCurrentPage() const { return m_currentPageIndex; }
    int getPageTotal() const { return m_pageTotal; }

    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    int m_pageTotal = 0;
    int m_currentPageIndex = 0;
};
