/*
 * Puts grids of cells into a running scene with a scripted delegate and checks their layout,
 * paging, loading of cells, taps and swipes. The delegate supplies the counts, sizes and cells and
 * records what the grid tells it, and its cells write their highlight changes into its journal.
 * The grid is built when it enters the scene, so a test sets the delegate's fields before that.
 * Later page turns need a frame before the loaded cells and page reports are checked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/UIPageTableLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UITableCellLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UITableLayer.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace screen_test;
using engine::Point;
using engine::Size;

namespace {

// A cell that writes its highlight changes into the delegate's journal.
class RecordingCell : public UITableCellLayer {
public:
    ENGINE_CREATE_FUNC(RecordingCell)
    void selected() override { journal->push_back("+" + std::to_string(m_nIndex)); }
    void unselected() override { journal->push_back("-" + std::to_string(m_nIndex)); }
    // Points into the delegate and is not owned. The delegate sets it as it makes the cell, before
    // the cell can be highlighted.
    std::vector<std::string>* journal = nullptr;
};

// The delegate that answers for the grids. Its defaults give a horizontal grid of 25 cells of 100
// × 100 in 2 rows, and its records persist across the cases of a loop, so a loop that checks them
// clears them first.
struct Grid : UITableLayerDelegate {
    kTableLayerType type = kTableLayerTypeHorizontal;
    int cells = 25;
    // The number of rows in a horizontal grid and of columns in a vertical one.
    int perRowOrCol = 2;
    Size cellSize{100, 100};
    Point offsetOfCell3;
    std::vector<int> made;
    std::vector<int> touched;
    std::vector<std::vector<int>> pagesHeard;
    std::vector<std::string> journal;

    kTableLayerType tableLayerType(UITableLayer*) override { return type; }
    int tableLayerCellsCount(UITableLayer*) override { return cells; }
    int tableLayerCellsInRowOrCol(UITableLayer*) override { return perRowOrCol; }
    Size tableLayerCellSize(UITableLayer*) override { return cellSize; }
    // The grid finds the cells again by tag, and m_nIndex carries the same index for the journal.
    // Cell 3 may come with a position of its own, which the grid is expected to add to the cell's
    // place.
    UITableCellLayer* tableLayerCellAtIndex(int index, UITableLayer* grid) override {
        made.push_back(index);
        RecordingCell* cell = RecordingCell::create();
        cell->setContentSize(cellSize);
        cell->m_nIndex = index;
        cell->m_pTableLayer = grid;
        cell->journal = &journal;
        if (index == 3) cell->setPosition(offsetOfCell3);
        return cell;
    }
    int tableLayerCellTouched(int index, UITableCellLayer*, UITableLayer*) override {
        touched.push_back(index);
        return 1;
    }
    void tableLayerPageChanged(int page, int zero, int total) override { pagesHeard.push_back({page, zero, total}); }
};

// Grids of a 320 × 200 view at the origin.
class UITableLayerTest : public ScreenFixture {
protected:
    // The delegate must be set before addChild, because the scene is running and adding the grid
    // makes it build its cells at once. The capture surrounds that call to keep the lines printed
    // at entry.
    template <class T> T* enter(const Size& view = Size(320, 200)) {
        T* grid = T::layerWithSize(view);
        grid->setDelegate(&delegate);
        testing::internal::CaptureStdout();
        scene->addChild(grid);
        printed = testing::internal::GetCapturedStdout();
        return grid;
    }
    // The tags of the cells now in the container are their indices, so this is the set of loaded
    // cells regardless of the order of the children.
    static std::set<int> loaded(UITableLayer* grid) {
        std::set<int> tags;
        for (engine::Object* o : *grid->getCellContainer()->getChildren())
            tags.insert(static_cast<engine::Node*>(o)->getTag());
        return tags;
    }
    // Both ends are included: range(0, 17) holds 18 indices.
    static std::set<int> range(int from, int to) {
        std::set<int> s;
        for (int i = from; i <= to; ++i)
            s.insert(i);
        return s;
    }
    static engine::Node* cell(UITableLayer* grid, int index) { return grid->getCellContainer()->getChildByTag(index); }
    // Shows the page and lets one frame report it.
    void turnTo(UITableLayer* grid, int page) {
        grid->setHorizontalPage(page);
        driver.frame();
    }

    Grid delegate;
    std::string printed;
};

TEST_F(UITableLayerTest, AHorizontalGridCountsColumnsPagesAndLoadsThreePagesAtEntry) {
    UITableLayer* grid = enter<UITableLayer>();
    EXPECT_EQ(grid->getRowsCount(), 2);
    EXPECT_EQ(grid->getColsCount(), 13);
    // A page holds the whole columns that fit the view: 320 / 100 gives 3, times 2 rows is 6
    // cells. The 25 cells need 13 columns.
    EXPECT_EQ(grid->getNumOfCellsInPage(), 6);
    // Only full pages count here: 25 / 6 gives 4, although cell 24 lies beyond them.
    EXPECT_EQ(grid->getTotalPage(), 4);
    EXPECT_EQ(grid->getCellContainer()->getContentSize(), Size(1300, 200));
    // Three pages of 6 cells are loaded at entry, indices 0 to 17.
    EXPECT_EQ(loaded(grid), range(0, 17));
    EXPECT_EQ(grid->getLoadedPage(), 0);
    EXPECT_TRUE(grid->isVerticalLocked());
    EXPECT_FALSE(grid->isHorizontalLocked());
    // The delegate hears pages counted from one, so {1, 0, 4} is page 0 of 4. Entry makes two
    // reports, and the one for the page shown comes last.
    EXPECT_EQ(delegate.pagesHeard, (std::vector<std::vector<int>>{{2, 0, 4}, {1, 0, 4}}));
    EXPECT_NE(printed.find("UITableLayer ---> m_tType == kTableLayerTypeHorizontal\n"), std::string::npos);
    EXPECT_NE(printed.find("UITableLayer ---> m_nNumOfCellsInPage = 6\n"), std::string::npos);
    EXPECT_NE(printed.find("UITableLayer ---> m_nColsCount = 13\n"), std::string::npos);
    expectTargeted(grid, -129, false);
    expectTargeted(static_cast<UITableCellLayer*>(cell(grid, 0)), -201, false);
}

TEST_F(UITableLayerTest, APagedGridCountsThePartialPageAndIsWidenedToWholePages) {
    UIPageTableLayer* grid = enter<UIPageTableLayer>();
    // Here the page begun by cell 24 counts too, so 25 / 6 is rounded up to 5. Five pages of 3
    // columns make 15 columns, a width of 1500 instead of 1300.
    EXPECT_EQ(grid->getTotalPage(), 5);
    EXPECT_EQ(grid->getPageTotal(), 5);
    EXPECT_EQ(grid->getColsCount(), 15);
    EXPECT_EQ(grid->getCellContainer()->getContentSize(), Size(1500, 200));
    EXPECT_EQ(loaded(grid), range(0, 17));
}

TEST_F(UITableLayerTest, CellsFillColumnsFromTheTopRowAndKeepTheirOffsets) {
    delegate.offsetOfCell3 = Point(5, 7);
    UITableLayer* grid = enter<UITableLayer>();
    EXPECT_EQ(cell(grid, 0)->getPosition(), Point(0, 100));
    EXPECT_EQ(cell(grid, 1)->getPosition(), Point(0, 0));
    EXPECT_EQ(cell(grid, 2)->getPosition(), Point(100, 100));
    // Index 3 is row 1 of column 1, at (100, 0), and the cell's own offset of (5, 7) is added to
    // that. Row 0 is the top row, at y = 100.
    EXPECT_EQ(cell(grid, 3)->getPosition(), Point(105, 7));
    int row = -1, col = -1;
    grid->calculateRowColWithIndex(3, kTableLayerTypeHorizontal, row, col);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 1);
    grid->calculateRowColWithIndex(7, kTableLayerTypeVertical, row, col); // by the grid's 13 columns
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 7);
}

TEST_F(UITableLayerTest, AVerticalGridFillsRowsLeftToRight) {
    delegate.type = kTableLayerTypeVertical;
    delegate.cells = 10;
    delegate.perRowOrCol = 3;
    delegate.cellSize = Size(100, 50);
    UITableLayer* grid = enter<UITableLayer>(Size(300, 100));
    // Ten cells at 3 to a row need 4 rows, 200 high in all. The view shows 2 rows of 50, hence 6
    // cells to a page.
    EXPECT_EQ(grid->getRowsCount(), 4);
    EXPECT_EQ(grid->getNumOfCellsInPage(), 6);
    EXPECT_TRUE(grid->isHorizontalLocked());
    EXPECT_EQ(cell(grid, 0)->getPosition(), Point(0, 150));
    // Cell 4 is row 1, column 1: x = 100, and y = 200 - 2 × 50 = 100. The container starts at 100
    // - 200 = -100 so that the top row shows first.
    EXPECT_EQ(cell(grid, 4)->getPosition(), Point(100, 100));
    EXPECT_EQ(cell(grid, 9)->getPosition(), Point(0, 0));
    EXPECT_EQ(grid->getCellContainer()->getPosition(), Point(0, -100));
}

TEST_F(UITableLayerTest, ATouchIsATapBelowSquaredTravelOfTwoHundred) {
    struct Case {
        Point travel;
        bool tap;
    };
    // The squares are 196, 225, 181, 200 and 0. Exactly 200 is no longer a tap, so the limit
    // itself is excluded.
    const Case cases[] = {{{14, 0}, true}, {{15, 0}, false}, {{9, 10}, true}, {{10, 10}, false}, {{0, 0}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.travel.x << ", " << c.travel.y);
        delegate.touched.clear();
        UITableLayer* grid = enter<UITableLayer>();
        driver.touchDown(Point(40, 140));
        driver.touchMove(Point(40, 140) + c.travel);
        driver.touchUp(Point(40, 140) + c.travel);
        EXPECT_EQ(delegate.touched, c.tap ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(grid->getSelectedIndex(), c.tap ? 0 : -1);
        grid->removeFromParent();
    }
}

TEST_F(UITableLayerTest, ATapMovesTheSelectionWithinTheLoadedPageOnly) {
    UITableLayer* grid = enter<UITableLayer>();
    driver.tap(Point(50, 150));
    driver.tap(Point(150, 50));
    EXPECT_EQ(delegate.touched, (std::vector<int>{0, 3}));
    // The old cell loses its highlight before the new one gets it, so two cells are never
    // highlighted together.
    EXPECT_EQ(delegate.journal, (std::vector<std::string>{"+0", "-0", "+3"}));
    EXPECT_EQ(grid->getSelectedCell(), cell(grid, 3));
    EXPECT_EQ(grid->getSelectedIndex(), 3);

    // Cell 6 shows at the view's right edge but belongs to page 1.
    driver.tap(Point(310, 150));
    EXPECT_EQ(delegate.touched, (std::vector<int>{0, 3}));
    EXPECT_EQ(grid->getSelectedIndex(), 3);

    // A touch ending outside the grid is no tap either.
    driver.touchDown(Point(50, 190));
    // The travel is 11, squared 121, which would pass as a tap. Only the end point, 1 above the
    // view's top edge at 200, rules it out.
    driver.touchUp(Point(50, 201));
    EXPECT_EQ(delegate.touched.size(), 2u);
}

TEST_F(UITableLayerTest, CellsFarBehindAreDroppedAndASelectedOneIsForgotten) {
    delegate.cells = 100; // 50 columns, 6 cells a page, cells dropped 36 behind
    UITableLayer* grid = enter<UITableLayer>();
    turnTo(grid, 1);
    driver.tap(Point(40, 150)); // cell 6 (column 3) now at x = -20 … 80
    ASSERT_EQ(grid->getSelectedIndex(), 6);
    // The pages are turned one at a time because loading a page drops the cells 36 behind it: when
    // cells 42 to 47 come in, 6 to 11 go, and the selected cell 6 with them.
    for (int page = 2; page <= 7; ++page)
        turnTo(grid, page);
    // Page 7 shows cells 42 to 47 and page 8 is loaded ahead, up to 53. Loading 48 to 53 dropped
    // 12 to 17, so 36 cells remain.
    EXPECT_EQ(loaded(grid), range(18, 53));
    EXPECT_EQ(grid->getSelectedCell(), nullptr);
    EXPECT_EQ(delegate.pagesHeard.back(), (std::vector<int>{8, 0, 16}));

    grid->setHorizontalPage(7);
    driver.frame();
    driver.tap(Point(40, 150)); // cell 44 (column 22 at 2200, the page at 2240)
    EXPECT_EQ(grid->getSelectedIndex(), 44);
    EXPECT_EQ(delegate.journal.back(), "+44");

    turnTo(grid, 0); // back: cells 6 … 11 come again, 42 … 47 go
    EXPECT_EQ(loaded(grid).count(6), 1u);
    EXPECT_EQ(loaded(grid).count(44), 0u);
    // Cell 44 was selected and has been dropped, so the grid must let go of its pointer to it.
    EXPECT_EQ(grid->getSelectedCell(), nullptr);
}

TEST_F(UITableLayerTest, APageToShowIsJumpedToAtEntry) {
    UITableLayer* grid = UITableLayer::layerWithSize(Size(320, 200));
    grid->setDelegate(&delegate);
    // Set before the grid is in the scene, the page is kept until entry, which then moves the
    // container to -2 × 320 = -640. This is why the test does not use enter.
    grid->setPage(2);
    testing::internal::CaptureStdout();
    scene->addChild(grid);
    driver.frame();
    testing::internal::GetCapturedStdout();
    EXPECT_FLOAT_EQ(grid->getCellContainer()->getPositionX(), -640);
    EXPECT_EQ(grid->getLoadedPage(), 2);
    grid->setPage(1);
    // Once the grid is in the scene, setPage moves the container within the call, without a frame.
    EXPECT_FLOAT_EQ(grid->getCellContainer()->getPositionX(), -320);
}

TEST_F(UITableLayerTest, AGridWithoutADelegateStaysEmpty) {
    UITableLayer* grid = UITableLayer::layerWithSize(Size(320, 200));
    testing::internal::CaptureStdout();
    scene->addChild(grid);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "UITableLayer ---> m_pDelegate == NULL\n");
    EXPECT_EQ(grid->getCellContainer()->getChildrenCount(), 0u);
    // An empty grid still counts one page, not zero.
    EXPECT_EQ(grid->getTotalPage(), 1);
}

TEST_F(UITableLayerTest, APageAlwaysHoldsAColumnOfCellsSoNothingIsDividedByNothing) {
    delegate.cellSize = Size(400, 100); // wider than the view
    UITableLayer* grid = enter<UITableLayer>();
    // No whole column of 400 fits into 320, so the count is raised from 0 to 1 column, which makes
    // 2 cells to a page. That gives 25 / 2 = 12 full pages, or 13 in the paged grid, which counts
    // the partial one.
    EXPECT_EQ(grid->getNumOfCellsInPage(), 2);
    EXPECT_EQ(grid->getTotalPage(), 12);
    EXPECT_EQ(loaded(grid), range(0, 5));
    grid->removeFromParent();

    UIPageTableLayer* paged = enter<UIPageTableLayer>();
    EXPECT_EQ(paged->getTotalPage(), 13);
    EXPECT_EQ(paged->getColsCount(), 13);
}

TEST_F(UITableLayerTest, NoCellsPerColumnOrNoCellSizeLeavesTheGridEmptyWithALogLine) {
    struct Case {
        int perRowOrCol;
        Size cell;
    };
    const Case cases[] = {{0, {100, 100}}, {-3, {100, 100}}, {2, {0, 100}}, {2, {-10, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.perRowOrCol << " per column, cell width " << c.cell.width);
        delegate.perRowOrCol = c.perRowOrCol;
        delegate.cellSize = c.cell;
        delegate.made.clear();
        // Created inside the loop and before the grid enters, so it catches this case's line and
        // an earlier case cannot satisfy the check.
        testing_support::LogCapture log;
        UIPageTableLayer* grid = enter<UIPageTableLayer>();
        driver.frame();
        EXPECT_TRUE(log.contains("the grid stays empty"));
        EXPECT_TRUE(delegate.made.empty());
        EXPECT_EQ(grid->getTotalPage(), 1);
        // A swipe of 100 to the left on a grid without cells must run to its end, including the
        // time a page turn would take. Nothing is checked after it: getting through is the test.
        driver.touchDown(Point(200, 100));
        driver.touchMove(Point(100, 100));
        driver.touchUp(Point(100, 100));
        driver.runFor(0.4);
        grid->removeFromParent();
    }
}

TEST_F(UITableLayerTest, PagedSwipesTurnFromAFifthOfTheViewAndNeverGlide) {
    struct Case {
        const char* what;
        int from;
        float dx;
        int page;
    };
    // A fifth of 320 is 64, so 70 turns the page and 60 falls back. The 25 cells make pages 0 to
    // 4, and at either end a swipe outwards leaves the page as it is.
    const Case cases[] = {
        {"70 to the left", 0, -70, 1},         {"60 to the left", 0, -60, 0},        {"70 to the right", 2, 70, 1},
        {"right on the first page", 0, 70, 0}, {"left on the last page", 4, -70, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIPageTableLayer* grid = enter<UIPageTableLayer>();
        for (int i = 0; i < c.from; ++i)
            ASSERT_TRUE(grid->nextPage());
        driver.frame();
        driver.touchDown(Point(200, 100));
        driver.touchMove(Point(200 + c.dx / 2, 100));
        driver.touchMove(Point(200 + c.dx, 100));
        driver.touchUp(Point(200 + c.dx, 100));
        EXPECT_FALSE(grid->isGliding());
        EXPECT_EQ(grid->getCurrentPage(), c.page);
        // The page number is settled at the release, while the container needs this time to come
        // to rest at a multiple of 320.
        driver.runFor(0.35);
        EXPECT_FLOAT_EQ(grid->getCellContainer()->getPositionX(), -320.0f * c.page);
        grid->removeFromParent();
    }
}

TEST_F(UITableLayerTest, AVerticalPagedGridTurnsWithUpwardSwipes) {
    delegate.type = kTableLayerTypeVertical;
    delegate.cells = 30;
    delegate.perRowOrCol = 3;
    delegate.cellSize = Size(100, 50);
    UIPageTableLayer* grid = enter<UIPageTableLayer>(Size(300, 200));
    // A page is 4 rows of 3, or 12 cells, so 30 cells take 3 pages. These are filled up to 12
    // rows, 600 high, and the top shows at 200 - 600 = -400.
    EXPECT_EQ(grid->getTotalPage(), 3);
    EXPECT_EQ(grid->getRowsCount(), 12);
    EXPECT_FLOAT_EQ(grid->getCellContainer()->getPositionY(), -400);
    driver.touchDown(Point(100, 50));
    // The swipe of 50 is more than a fifth of the height, 40, but less than a fifth of the width,
    // 60, so it turns the page only if the height is what counts.
    driver.touchMove(Point(100, 100));
    driver.touchUp(Point(100, 100));
    EXPECT_EQ(grid->getCurrentPage(), 1);
    driver.runFor(0.35);
    EXPECT_FLOAT_EQ(grid->getCellContainer()->getPositionY(), -200);
    EXPECT_TRUE(grid->prevPage());
    // Unlike the swipe, prevPage puts the container in place without a frame. On page 0 it returns
    // false.
    EXPECT_FLOAT_EQ(grid->getCellContainer()->getPositionY(), -400);
    EXPECT_FALSE(grid->prevPage());
}

} // namespace
