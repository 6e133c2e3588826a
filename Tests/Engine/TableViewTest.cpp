/*
 * Drives a table view over a made-up list of rows and checks which rows have cells, where they
 * lie, what a reload keeps, how touches are reported and how paging moves. One object serves as
 * data source and delegate, and its counters show whether a cell was made or reused. The table
 * loads when it enters the scene, so a test sets the row count and size before it adds the table.
 * Expected offsets follow from view size minus content size: the top end of a table lies at a
 * negative y.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/TableView.h"
#include "Tests/Support/EngineDriver.h"

using namespace engine;
using testing_support::EngineDriver;

namespace {

// Rows of 40 × 30 that reuse cells, counting how many it had to make.
struct Rows : TableViewDataSource, TableViewDelegate {
    unsigned int count = 100;
    Size cellSize{40, 30};
    int created = 0;
    int reused = 0;
    std::vector<unsigned int> touched;
    std::vector<std::string> events;

    Size cellSizeForTable(TableView*) override { return cellSize; }
    unsigned int numberOfCellsInTableView(TableView*) override { return count; }
    // Tries the table's spare cells first and makes one only when there is none, so created +
    // reused is the number of times the table asked for a cell.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int) override {
        if (TableViewCell* cell = table->dequeueCell()) {
            ++reused;
            return cell;
        }
        ++created;
        auto* cell = new TableViewCell("cell-identifier");
        cell->setContentSize(cellSize);
        // Hands the reference from new to the autorelease pool, so this object owns no cell and
        // the table must keep those it shows.
        cell->autorelease();
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        // Reads the index at the moment of the touch, since a reused cell stands for different
        // rows over time.
        touched.push_back(cell->getIdx());
        events.push_back("touched");
    }
    void tableCellHighlight(TableView*, TableViewCell*) override { events.push_back("highlight"); }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { events.push_back("unhighlight"); }
};

class TableViewTest : public ::testing::Test {
protected:
    // Must stay above scene, whose initialiser calls it: members are built in the order of
    // declaration.
    EngineDriver driver;
    Scene* scene = driver.runScene();
    Rows rows;

    // Sets order and delegate before addChild, because the first load happens there. Changes to
    // rows that the first load should see must come before this call.
    TableView* makeTable(const Size& view, TableViewFillOrder order = TableViewFillOrder::BottomUp) {
        TableView* table = TableView::create(&rows, view);
        table->setVerticalFillOrder(order);
        table->setDelegate(&rows);
        scene->addChild(table); // loads as it enters
        return table;
    }

    // Asks for each index in turn; a row out of view has no cell and gives null, so the set holds
    // just the rows that have one.
    static std::set<unsigned int> shownRows(TableView* table) {
        std::set<unsigned int> shown;
        for (unsigned int i = 0; i < table->getCellCount(); ++i)
            if (table->cellAtIndex(i)) shown.insert(i);
        return shown;
    }
};

// 100 rows of 30 make a height of 3000, and the view of 90 starts at 90 - 3000 = -2910. It covers
// y 2910 to 3000, which is rows 97 to 99.
TEST_F(TableViewTest, OnlyTheRowsInViewHaveCellsAndScrollingReusesThem) {
    TableView* table = makeTable(Size(40, 90)); // three rows
    EXPECT_TRUE(table->isLoaded());
    EXPECT_EQ(table->getContentSize(), Size(40, 3000));
    EXPECT_EQ(rows.created, 3);
    EXPECT_EQ(shownRows(table), (std::set<unsigned int>{97, 98, 99})); // the top end of a bottom-up table
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 3u);

    // A step of 45 is one and a half rows, so every other stop shows parts of four rows. It is
    // also less than the view's 90, so no row is jumped over. The last step stops at -30, hence
    // the separate call for 0.
    for (float y = -2910; y <= 0; y += 45)
        table->setContentOffset(Point(0, y));
    table->setContentOffset(Point(0, 0));
    EXPECT_EQ(shownRows(table), (std::set<unsigned int>{0, 1, 2}));
    EXPECT_LE(rows.created, 4); // a half-shown row needs one more
    // Scrolling brings in the 97 other rows, and at most one of them may get a new cell.
    EXPECT_GT(rows.reused, 90);
    // A spare cell waiting for reuse must not stay among the container's children.
    EXPECT_EQ(table->getContainer()->getChildrenCount(), 3u);
    EXPECT_EQ(table->cellAtIndex(50), nullptr);
}

// One fill order with the y of row 0 inside the container and the rows seen at the top end.
struct FillCase {
    TableViewFillOrder order;
    float rowZeroY;
    std::set<unsigned int> firstShown;
};

class TableFillOrderTest : public TableViewTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(TableFillOrderTest, RowZeroGoesWhereTheFillOrderSays) {
    // Ten rows are 300 high, so row 0 lies at 0 when filled from the bottom and at 300 - 30 = 270
    // when filled from the top.
    rows.count = 10;
    TableView* table = makeTable(Size(40, 90), GetParam().order);
    EXPECT_EQ(table->positionOfIndex(0), Point(0, GetParam().rowZeroY));
    EXPECT_EQ(shownRows(table), GetParam().firstShown);
    ASSERT_NE(table->cellAtIndex(*GetParam().firstShown.begin()), nullptr);
    for (unsigned int idx : GetParam().firstShown)
        EXPECT_EQ(table->cellAtIndex(idx)->getPosition(), table->positionOfIndex(idx));
    // 90 - 300 for both orders: the fill order moves the rows, not the place where the view
    // starts.
    EXPECT_EQ(table->getContentOffset(), Point(0, -210)); // the top end
}

INSTANTIATE_TEST_SUITE_P(Orders, TableFillOrderTest,
                         ::testing::Values(FillCase{TableViewFillOrder::BottomUp, 0, {7, 8, 9}},
                                           FillCase{TableViewFillOrder::TopDown, 270, {0, 1, 2}}));

TEST_F(TableViewTest, ReloadKeepsTheOffsetAndAsksForTheCellsAgain) {
    TableView* table = makeTable(Size(40, 90));
    // The view now covers y 1500 to 1590, exactly rows 50 to 52 with no half-shown row at either
    // edge.
    table->setContentOffset(Point(0, -1500));
    const std::set<unsigned int> before = shownRows(table);
    EXPECT_EQ(before, (std::set<unsigned int>{50, 51, 52}));
    // The sum counts requests whichever way they were met, so the reload may reuse cells and still
    // has to ask three times.
    const int asked = rows.created + rows.reused;
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Point(0, -1500));
    EXPECT_EQ(shownRows(table), before);
    EXPECT_EQ(rows.created + rows.reused, asked + 3);

    rows.count = 20; // the offset left the range: it comes back into it
    table->reloadData();
    // 20 rows are 600 high, so the lowest offset is 90 - 600 = -510 and -1500 is brought up to it.
    // Rows 17 to 19 fill y 510 to 600.
    EXPECT_EQ(table->getContentOffset(), Point(0, -510));
    EXPECT_EQ(shownRows(table), (std::set<unsigned int>{17, 18, 19}));
}

TEST_F(TableViewTest, ATapReachesTableCellTouchedWithItsIndexAndADragDoesNot) {
    TableView* table = makeTable(Size(40, 90), TableViewFillOrder::TopDown);
    // The view now covers x 100 to 140 and y 100 to 190. Counted from the top, row 1 spans y 130
    // to 160, which holds the tap at 145.
    table->setPosition(Point(100, 100));
    table->setTouchPriority(-129);
    driver.tap(Point(120, 145)); // the second row from the top
    EXPECT_EQ(rows.touched, (std::vector<unsigned int>{1}));
    // The highlight is taken back before the touch is reported.
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight", "unhighlight", "touched"}));

    // Only the events are cleared; touched keeps its one entry, so a size of 1 after the drag
    // means nothing was added.
    rows.events.clear();
    driver.touchDown(Point(120, 145));
    driver.touchMove(Point(120, 120));
    driver.touchUp(Point(120, 120));
    EXPECT_EQ(rows.touched.size(), 1u);
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight", "unhighlight"}));

    // Gives the table time to come to rest after the drag before the next tap.
    driver.runFor(2);
    driver.tap(Point(120, 105)); // the bottom row
    ASSERT_EQ(rows.touched.size(), 2u);
    // The expected row is worked out from the table's present position, so the check does not
    // depend on where the drag left it.
    EXPECT_EQ(rows.touched[1], table->indexAtContainerPoint(table->getContainer()->convertToNodeSpace(Point(120, 105))));
}

TEST_F(TableViewTest, AHorizontalPagedTableMovesByPages) {
    // 56 cells of 60 are 3360 wide; a page is the view's 240, so there are 3360 / 240 = 14 pages
    // of four cells.
    rows.count = 56;
    rows.cellSize = Size(60, 60);
    TableView* table = TableView::create(&rows, Size(240, 60));
    table->setDirection(ScrollDirection::Horizontal);
    table->setPagingEnabled(true);
    table->setDelegate(&rows);
    scene->addChild(table);
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(3360, 60));
    EXPECT_EQ(table->getPageCount(), 14u);
    EXPECT_EQ(table->getCurrentPage(), 0u);
    EXPECT_EQ(shownRows(table), (std::set<unsigned int>{0, 1, 2, 3}));

    // The cast keeps the sum signed, as the setter also takes negative pages. The page number
    // changes at once, while the offset is checked only after the animation has had half a second.
    table->setCurrentPage(static_cast<int>(table->getCurrentPage()) + 1, true);
    EXPECT_EQ(table->getCurrentPage(), 1u);
    driver.runFor(0.5);
    EXPECT_EQ(table->getContentOffset(), Point(-240, 0));
    EXPECT_EQ(shownRows(table), (std::set<unsigned int>{4, 5, 6, 7}));
    table->setCurrentPage(-1, false); // clamped to the first page
    EXPECT_EQ(table->getContentOffset(), Point(0, 0));
    // Page 13 starts at 13 × 240 = 3120, and 3120 / 60 = 52 is its first cell.
    table->setCurrentPage(static_cast<int>(table->getPageCount()) - 1, true);
    driver.runFor(0.5);
    EXPECT_EQ(table->getCurrentPage(), 13u);
    EXPECT_EQ(shownRows(table), (std::set<unsigned int>{52, 53, 54, 55}));
}

} // namespace
