// The pet grid: pages from the item count, where each index sits, the cell size, the first selection and the
// kept index, checks up to the maximum with its toast and the bulk check, capacity locks, paging by dragging, cells
// that keep the style they were built with, which touches it claims, the data it refuses and the map helpers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Scale9Sprite.h"
#include "Engine/ScrollView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetWidgetFixture.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

namespace pet_widgets {
namespace {

// Loads records into the grid and follows them through it: setPetQueue turns them into items,
// pages and cells, and the cells report back through the grid to GridOwner, whose lists the tests
// read. Most tests call the handlers of cells and buttons directly; real touches are used where
// dragging or the order of touch handling matters. The layout must be set before a load that is to
// give items. The cells of a later page exist only once that page has been shown, so tests turn
// the page before they use cell 10 and beyond.
struct Report {
    int oid;
    int position;
};

class GridOwner : public PetScrollViewDelegate {
public:
    // Packs beast id and instance id into one number: 49001 with instance 5 becomes 4900105. This
    // stays unambiguous while instance ids are below 100.
    void selectedSingleData(PetIconSingleInfo& info, int position) override {
        selected.push_back({info.objectId.GetOid() * 100 + info.objectId.GetPid(), position});
    }
    // Here oid holds the instance id alone, unlike in selected, because the check tests use beasts
    // of a single id.
    void checkSingleData(PetIconSingleInfo& info, int position) override {
        checked.push_back({info.objectId.GetPid(), position});
    }
    void uncheckSingleData(PetIconSingleInfo& info, int position) override {
        unchecked.push_back({info.objectId.GetPid(), position});
    }
    std::vector<Report> selected, checked, unchecked;
};

class PetGrid : public PetWidgetTest {
protected:
    // A 2 × 5 grid of 440 × 210 centred at (240, 160) in the scene, above the city main screen (z 1), as the
    // windows that hold it are.
    PetScrollView* grid(float width = 440, float height = 210) {
        PetScrollView* made = PetScrollView::createWithRect(engine::Rect(240, 160, width, height));
        // Set before the caller's first load, because a grid without a layout refuses its data.
        made->setOnePageFrame(2, 5);
        made->setDelegate(&owner);
        scene()->addChild(made, 2);
        return made;
    }
    // Beasts 49001 with instance ids 1 … count, in that order.
    PetScrollViewInfo beasts(int count) {
        PetScrollViewInfo info;
        info.kind = PetIconKind_Beast;
        for (int i = 1; i <= count; ++i) {
            const ObjectID key(49001, i);
            // Asks the store first, so a second call in the same test returns the beasts already
            // held instead of holding them again under the same keys.
            CPetData* held = pets->GetPet(key);
            info.petList.push_back(held ? held : hold(key));
        }
        return info;
    }
    // Empty means that the tap button is absent or hidden. The cell itself must not be null, and
    // getCell gives null for a page that has not been built, so show the page first.
    static bool empty(PetIconSingle* cell) { return cell && !cell->getTapButton() ? true : !cell->getTapButton()->isVisible(); }
    GridOwner owner;
};

TEST_F(PetGrid, TheRectanglesOriginIsTheGridsCentreAndAnAnchorAtTheCornerPutsTheCornerThere) {
    const struct {
        engine::Rect rect;
        bool cornerAnchor; // the owner sets the anchor (0, 0) afterwards, as the equipment tab does
        // With the default anchor the corner lies half the size below and left of the origin: 240
        // - 440 / 2 = 20 and 124 - 200 / 2 = 24. With the anchor at the corner the origin is the
        // corner itself, and nothing is subtracted.
        engine::Point lowerLeft;
    } cases[] = {{engine::Rect(240, 124, 440, 200), false, engine::Point(20, 24)},
                 {engine::Rect(162, 115, 280, 203), false, engine::Point(22, 13.5f)},
                 {engine::Rect(222, 116, 224, 100), true, engine::Point(222, 116)}};
    for (const auto& c : cases) {
        PetScrollView* made = PetScrollView::createWithRect(c.rect);
        if (c.cornerAnchor) made->setAnchorPoint(engine::Point(0, 0));
        scene()->addChild(made);
        const engine::Point corner = made->convertToWorldSpace(engine::Point(0, 0));
        EXPECT_EQ(corner, c.lowerLeft) << c.rect.origin.x << ", " << c.rect.origin.y;
        made->removeFromParentAndCleanup(true);
    }
}

TEST_F(PetGrid, ItemsMakePages) {
    const struct {
        // Items over ten, rounded up, but at least one page: no items still give a page of empty
        // cells, and an eleventh item opens the second.
        int items, pages;
    } cases[] = {{0, 1}, {7, 1}, {10, 1}, {11, 2}};
    for (const auto& c : cases) {
        PetScrollView* shown = grid();
        shown->setPetQueue(beasts(c.items), 0x1000);
        EXPECT_EQ(shown->getPageCount(), c.pages) << c.items;
        EXPECT_EQ(shown->getCurrentPage(), 1);
        EXPECT_EQ(shown->getPageLabel()->getString(), "1/" + std::to_string(c.pages));
        EXPECT_FALSE(shown->getPageUpButton()->isVisible());
        EXPECT_EQ(shown->getPageDownButton()->isVisible(), c.pages > 1) << c.items;
        // Page 1 has all its ten cells however few the items are. With 7 items, cells 7, 8 and 9
        // exist and are empty.
        for (int k = 0; k < 10; ++k) {
            ASSERT_NE(shown->getCell(k), nullptr);
            EXPECT_EQ(empty(shown->getCell(k)), k >= c.items) << c.items << " " << k;
        }
        shown->removeFromParentAndCleanup(true);
    }
}

TEST_F(PetGrid, IndicesFillColumnsFromTheTop) {
    PetScrollView* shown = grid();
    shown->setPetQueue(beasts(11), 0x1000);
    const float cell = static_cast<float>(shown->getCellSize());
    EXPECT_EQ(shown->getCellSize(), 79); // min(440 / 5.56, 210 / 2.25), truncated
    // Index k goes to column k / 2, and odd indices to the lower row. As y grows upwards, the top
    // row is the one at y = 79, so index 0 is at (0, 79), 1 at (0, 0) and 2 at (79, 79).
    EXPECT_EQ(shown->getCell(0)->getPosition(), engine::Point(0, cell));
    EXPECT_EQ(shown->getCell(1)->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(shown->getCell(2)->getPosition(), engine::Point(cell, cell));
    EXPECT_EQ(shown->getCell(10), nullptr) << "page 2 is built when shown";
    shown->pageDownPressed(nullptr);
    ASSERT_NE(shown->getCell(10), nullptr);
    // Positions run on over the pages: ten cells fill columns 0 to 4, so index 10 opens column 5
    // at x = 5 * 79 = 395 and does not start again at 0.
    EXPECT_EQ(shown->getCell(10)->getPosition(), engine::Point(5 * cell, cell));
    EXPECT_EQ(shown->getPageLabel()->getString(), "2/2");
    EXPECT_TRUE(shown->getPageUpButton()->isVisible());
    EXPECT_FALSE(shown->getPageDownButton()->isVisible());
}

TEST_F(PetGrid, TheCellSizeLeavesRoomForMarginsAndTheLabel) {
    const struct {
        float width, height;
        // The smaller of two limits wins. For 600 by 150 they are 600 / 5.56 = 107.9 and 150 /
        // 2.25 = 66.7, which gives 66. With bit 0x2000 the two rows share the whole height, so 150
        // / 2 = 75.
        int style, cell;
    } cases[] = {{440, 210, 0, 79}, {600, 150, 0, 66}, {600, 150, 0x2000, 75}};
    for (const auto& c : cases) {
        PetScrollView* shown = PetScrollView::createWithRect(engine::Rect(240, 160, c.width, c.height));
        scene()->addChild(shown);
        // This load comes before the layout and is refused, but its style is kept. Setting the
        // layout afterwards must be enough to bring the cell size up to date.
        shown->setPetQueue(beasts(1), c.style);
        shown->setOnePageFrame(2, 5);
        EXPECT_EQ(shown->getCellSize(), c.cell) << c.width << "x" << c.height << " " << c.style;
        shown->removeFromParentAndCleanup(true);
    }
}

TEST_F(PetGrid, ALoadSelectsTheFirstItemOrKeepsTheLastIndex) {
    PetScrollView* shown = grid();
    // Without bit 0x1000 a load makes a selection by itself, and the owner hears of it as if item
    // 0 had been tapped.
    shown->setPetQueue(beasts(9), 0);
    ASSERT_EQ(owner.selected.size(), 1u);
    EXPECT_EQ(owner.selected[0].oid, 4900101);
    EXPECT_EQ(owner.selected[0].position, 0);
    EXPECT_TRUE(shown->getCell(0)->isSelect());

    // A tap on item 7 moves the highlight; a reload with bit 0x200 and five items selects item 4.
    owner.selected.clear();
    shown->getCell(7)->singleBtnPressed(nullptr);
    EXPECT_FALSE(shown->getCell(0)->isSelect());
    EXPECT_TRUE(shown->getCell(7)->isSelect());
    EXPECT_EQ(shown->getLastIndex(), 7);
    // The kept index 7 is past the end of five items, so it comes down to 5 - 1 = 4. The owner has
    // then heard twice since the clear: once for the tap and once for this reload.
    shown->setPetQueue(beasts(5), 0x200);
    ASSERT_EQ(owner.selected.size(), 2u);
    EXPECT_EQ(owner.selected[1].oid, 4900105);
    EXPECT_EQ(owner.selected[1].position, 4);
    EXPECT_EQ(shown->getCurrentPage(), 1);
    EXPECT_TRUE(shown->getCell(4)->isSelect());

    // With 0x10000 taps never select.
    owner.selected.clear();
    // The list is emptied before this load, so finding it empty at the end also proves that the
    // load made no selection of its own.
    shown->setPetQueue(beasts(5), 0x10000);
    shown->getCell(2)->singleBtnPressed(nullptr);
    // Goes past the cell and calls the grid as its delegate, so the grid has to refuse the
    // selection itself and not lean on the cell's style.
    shown->selectedPetData(shown->getCell(3)->getPetIconInfo());
    EXPECT_TRUE(owner.selected.empty());
    EXPECT_FALSE(shown->getCell(2)->isSelect());
}

TEST_F(PetGrid, ChecksStopAtTheMaximumWithAToast) {
    PetScrollView* shown = grid();
    // Bits 0x10 and 0x10000 together make this a grid for choosing many: cells carry check boxes,
    // and taps do not select.
    shown->setPetQueue(beasts(12), 0x10011);
    shown->setCheckMax(9);
    // Builds cell 10 for later. Cells 0 to 8 stay alive on page 1 and can still be pressed from
    // here.
    shown->pageDownPressed(nullptr);
    for (int k = 0; k < 9; ++k) shown->getCell(k)->checkedBtnPressed(nullptr);
    EXPECT_EQ(shown->getCheckedCount(), 9);
    EXPECT_EQ(owner.checked.size(), 9u);
    EXPECT_EQ(owner.checked[8].position, 8);
    // This would be the tenth check. The grid answers no, so the cell stays unchecked, the owner
    // is not told, and the player sees the toast.
    shown->getCell(10)->checkedBtnPressed(nullptr);
    EXPECT_FALSE(shown->getCell(10)->isChecked());
    EXPECT_EQ(owner.checked.size(), 9u);
    EXPECT_EQ(bubbleText(), "最多可选取9只.");
    EXPECT_EQ(PopupMessageView::GetsharedInstance()->getDelayTime(), 4);
    // Unchecking one lets another in, reported with its place on page 2.
    shown->getCell(3)->checkedBtnPressed(nullptr);
    ASSERT_EQ(owner.unchecked.size(), 1u);
    // Cell 3 holds instance 4, as instance ids start at 1 and indices at 0.
    EXPECT_EQ(owner.unchecked[0].oid, 4);
    shown->getCell(10)->checkedBtnPressed(nullptr);
    EXPECT_TRUE(shown->getCell(10)->isChecked());
    EXPECT_EQ(owner.checked.back().oid, 11);
    // The position counts within the page: index 10 is reported as 10 - 10 = 0, just as cell 0
    // would be. Position alone therefore does not name an item; the record does.
    EXPECT_EQ(owner.checked.back().position, 0);
}

TEST_F(PetGrid, TheBulkCheckTakesOnlyUncheckedItems) {
    PetScrollView* shown = grid();
    shown->setPetQueue(beasts(5), 0x10011);
    shown->setCheckMax(9);
    // Cells 1 and 3 hold instances 2 and 4. The bulk check has to pass over them without toggling
    // them off or reporting them again, which leaves instances 1, 3 and 5.
    shown->getCell(1)->checkedBtnPressed(nullptr);
    shown->getCell(3)->checkedBtnPressed(nullptr);
    owner.checked.clear();
    // Asks for more than there is: three items are still unchecked, so it ends with five checked
    // and must not go on into the empty cells 5 to 9.
    shown->checkPetByNum(9);
    EXPECT_EQ(shown->getCheckedCount(), 5);
    ASSERT_EQ(owner.checked.size(), 3u);
    EXPECT_EQ(owner.checked[0].oid, 1);
    EXPECT_EQ(owner.checked[1].oid, 3);
    EXPECT_EQ(owner.checked[2].oid, 5);
    for (int k = 5; k < 10; ++k) EXPECT_FALSE(shown->getCell(k)->isChecked()) << k;
    // Without bit 0x10 the bulk check does nothing.
    PetScrollView* single = grid();
    single->setPetQueue(beasts(5), 0x1000);
    single->checkPetByNum(3);
    EXPECT_EQ(single->getCheckedCount(), 0);
}

TEST_F(PetGrid, CellsBeyondTheCapacityAreLocked) {
    PetScrollView* shown = grid();
    shown->setBagCapacity(12, false);
    // The lock follows the index and not the contents: with a capacity of 12, cells 12 to 14 are
    // locked although they hold beasts, and so are the empty cells 15 to 19.
    shown->setPetQueue(beasts(15), 0x1001000);
    for (int k = 0; k < 10; ++k) EXPECT_FALSE(shown->getCell(k)->isLocked()) << k;
    shown->pageDownPressed(nullptr);
    for (int k = 10; k < 20; ++k) EXPECT_EQ(shown->getCell(k)->isLocked(), k >= 12) << k;
    // With true the cells already built change at once, without another load: 12 to 14 open up,
    // and 15 to 19 stay locked.
    shown->setBagCapacity(15, true);
    for (int k = 10; k < 20; ++k) EXPECT_EQ(shown->getCell(k)->isLocked(), k >= 15) << k;

    PetScrollView* small = grid();
    small->setBagCapacity(8, false);
    small->setPetQueue(beasts(7), 0x1001000);
    // Empty and locked are separate states. Cell 7 is free room within the capacity of 8, while
    // cells 8 and 9 are empty and locked too.
    EXPECT_TRUE(empty(small->getCell(7)));
    EXPECT_FALSE(small->getCell(7)->isLocked());
    for (int k : {8, 9}) {
        EXPECT_TRUE(empty(small->getCell(k))) << k;
        EXPECT_TRUE(small->getCell(k)->isLocked()) << k;
    }
}

TEST_F(PetGrid, DraggingBuildsTheNextPage) {
    PetScrollView* shown = grid();
    shown->setPetQueue(beasts(12), 0x1000);
    EXPECT_EQ(shown->getCell(10), nullptr);
    engine::ScrollView* view = shown->getScrollView();
    const engine::Rect window = view->getViewRect();
    // Starts near the right edge of the window, so that the finger has room to travel 300 to the
    // left.
    const engine::Point start(window.origin.x + window.size.width * 0.8f, window.origin.y + window.size.height / 2);
    driver->touchDown(start);
    // Ten moves of 30 with a frame before each, so the scroll view sees a finger in motion and not
    // a single jump.
    for (int step = 1; step <= 10; ++step) {
        driver->frame(1.0 / 30);
        driver->touchMove(engine::Point(start.x - 30 * static_cast<float>(step), start.y));
    }
    driver->touchUp(engine::Point(start.x - 300, start.y));
    // Gives the scroll view time to come to rest on a page before the page numbers are read.
    driver->runFor(1);
    // The scroll view counts its pages from 0 and the grid from 1, so 1 here and 2 below are the
    // same page.
    EXPECT_EQ(view->getCurrentPage(), 1u);
    ASSERT_NE(shown->getCell(10), nullptr);
    EXPECT_FALSE(empty(shown->getCell(10)));
    EXPECT_EQ(shown->getCurrentPage(), 2);
    EXPECT_EQ(shown->getPageLabel()->getString(), "2/2");
}

TEST_F(PetGrid, CellsKeepTheStyleTheyWereBuiltWith) {
    PetScrollView* shown = grid();
    shown->setPetQueue(beasts(12), 0x100);
    // Page 1 already has its cells when this second style arrives, so they stay as they are. Page
    // 2 is built afterwards and takes the new style.
    shown->setPetQueue(beasts(12), 0x1302);
    shown->pageDownPressed(nullptr);
    PetIconSingle* early = shown->getCell(0);
    PetIconSingle* late = shown->getCell(10);
    const float cell = static_cast<float>(shown->getCellSize());
    // The divisor shows which style a cell was built with: 5.5 leaves room for the name, and 4.6
    // comes with bit 0x2, which leaves the name out.
    EXPECT_NEAR(early->getUnit(), cell / 5.5f, 1e-4);
    EXPECT_TRUE(early->getNameLabel()->isVisible());
    EXPECT_NEAR(late->getUnit(), cell / 4.6f, 1e-4);
    EXPECT_FALSE(late->getNameLabel()->isVisible());
    EXPECT_EQ(shown->getStyle(), 0x1302);
}

TEST_F(PetGrid, MarginsAreClaimedAndTheWindowIsLeftToTheCells) {
    // The probe's count rises only when nothing above it has claimed the touch, so it shows which
    // touches the grid lets through.
    screen_test::TouchProbe* below = screen_test::TouchProbe::create(0, true);
    scene()->addChild(below);
    PetScrollView* shown = grid();
    shown->setPetQueue(beasts(3), 0x1000);
    driver->frame();
    // The grid's left margin, between the page-up button's place and the window (page 1: the button is hidden).
    const engine::Rect window = shown->getScrollView()->getViewRect();
    // Five units left of the window is still inside the grid. The grid must claim this touch
    // itself, or it would fall through to whatever lies beneath.
    driver->tap(engine::Point(window.origin.x - 5, window.origin.y + 10));
    EXPECT_EQ(below->began, 0);
    // Inside the window a tap reaches the cell.
    driver->tap(centreOf(shown->getCell(2)->getFrame()));
    // Bit 0x1000 kept the load from selecting, so this single report is the tap's: cell 2 holds
    // instance 3.
    ASSERT_EQ(owner.selected.size(), 1u);
    EXPECT_EQ(owner.selected[0].oid, 4900103);
    // Outside the grid the touch goes on below it. (The cells' menus do not swallow: a tap in the window may reach
    // below too, where no window above claims it.)
    const int beneath = below->began;
    driver->tap(engine::Point(5, 5));
    EXPECT_EQ(below->began, beneath + 1);
}

TEST_F(PetGrid, RefusedDataShowsNoItems) {
    PetScrollView* shown = grid();
    // The list holds real beasts, so the refusal can come only from the unknown kind and not from
    // a lack of data.
    PetScrollViewInfo odd = beasts(3);
    odd.kind = 99;
    log->clear();
    shown->setPetQueue(odd, 0);
    EXPECT_TRUE(log->contains("非法的数据类型"));
    // The closing line must be logged for refused data too, so a refusal still runs through to the
    // end of setPetQueue.
    EXPECT_TRUE(log->contains("WarListView PetScrollView setPetQueue end"));
    EXPECT_EQ(shown->getItemCount(), 0);

    // Without a page layout there is nothing to divide by.
    PetScrollView* unset = PetScrollView::createWithRect(engine::Rect(240, 160, 440, 210));
    scene()->addChild(unset);
    log->clear();
    unset->setPetQueue(beasts(3), 0);
    EXPECT_TRUE(log->contains("需要先设置每页的元素个数"));
    EXPECT_EQ(unset->getItemCount(), 0);
    EXPECT_EQ(unset->getPageCount(), 1);
    // Passing here means returning: with no layout and no items, none of these calls may divide by
    // the page size or reach for a cell.
    unset->checkPetByNum(3);
    unset->loadPageByIndex(0);
    unset->pageDownPressed(nullptr);
}

TEST_F(PetGrid, OtherKindsBecomeItemsInOrder) {
    std::vector<PetEquipInfo> souls;
    // The entries are given out of order and come back sorted by id and then by instance: 21601
    // with 3, 21601 with 9, then 21701. The slot starts at 0, as the map has none to give.
    PetScrollView::mapToVectorWithEquip({{ObjectID(21701, 1), 4}, {ObjectID(21601, 9), 2}, {ObjectID(21601, 3), 1}},
                                        souls);
    ASSERT_EQ(souls.size(), 3u);
    EXPECT_EQ(souls[0].objectId, ObjectID(21601, 3));
    EXPECT_EQ(souls[1].objectId, ObjectID(21601, 9));
    EXPECT_EQ(souls[2].count, 4);
    EXPECT_EQ(souls[2].slot, 0);
    std::vector<PetElmentInfo> fragments;
    PetScrollView::mapToVectorWithElment({{58002, 3}, {56010, 7}}, fragments);
    ASSERT_EQ(fragments.size(), 2u);
    EXPECT_EQ(fragments[0].elementId, 56010);
    EXPECT_EQ(fragments[1].count, 3);

    PetScrollView* shown = grid();
    PetScrollViewInfo atlas;
    atlas.kind = PetIconKind_Atlas;
    // The key is the beast id and the value says whether it is owned. Items come out in id order
    // with instance id 0, and the value becomes extra, 1 or 0, from which an atlas cell picks
    // colour or grey.
    atlas.atlasMap = {{49002, false}, {48002, true}};
    shown->setPetQueue(atlas, 0x1000);
    ASSERT_EQ(shown->getItemCount(), 2);
    EXPECT_EQ(shown->getItems()[0].objectId, ObjectID(48002, 0));
    EXPECT_EQ(shown->getItems()[0].extra, 1);
    EXPECT_EQ(shown->getItems()[1].extra, 0);
    PetScrollViewInfo soulInfo;
    soulInfo.kind = PetIconKind_Soul;
    soulInfo.equipList = souls;
    // The helper leaves every slot at 0, so one is set by hand to show that the slot arrives in
    // the item's extra, beside its count.
    soulInfo.equipList[1].slot = 2;
    shown->setPetQueue(soulInfo, 0x1000);
    ASSERT_EQ(shown->getItemCount(), 3);
    EXPECT_EQ(shown->getItems()[1].extra, 2);
    EXPECT_EQ(shown->getItems()[1].count, 2);
}

TEST_F(PetGrid, TheFirstSelectionIsMadeOnceWhenArmed) {
    PetScrollView* shown = grid();
    // Bit 0x1000 keeps the load quiet, and 0x100000 arms the grid for one selection made later
    // through setFirstSelect.
    shown->setPetQueue(beasts(12), 0x101000);
    EXPECT_TRUE(owner.selected.empty());
    PetIconSingleInfo wanted;
    // Instance 12 is index 11, so the grid has to turn to page 2, and it reports the place there,
    // 11 - 10 = 1.
    wanted.objectId = ObjectID(49001, 12);
    shown->setFirstSelect(wanted);
    EXPECT_EQ(shown->getCurrentPage(), 2);
    ASSERT_EQ(owner.selected.size(), 1u);
    EXPECT_EQ(owner.selected[0].oid, 4900112);
    EXPECT_EQ(owner.selected[0].position, 1);
    EXPECT_TRUE(shown->getCell(11)->isSelect());
    EXPECT_EQ(shown->getStyle() & 0x100000, 0);
    // The first call cleared bit 0x100000, so this one must change neither the selection nor the
    // page, although instance 2 is on page 1.
    wanted.objectId = ObjectID(49001, 2);
    shown->setFirstSelect(wanted);
    EXPECT_EQ(owner.selected.size(), 1u);
    EXPECT_EQ(shown->getCurrentPage(), 2);
}

TEST_F(PetGrid, ALayoutWithoutCellsAfterALoadForgetsTheSelectedCell) {
    PetScrollView* shown = grid();
    shown->setPetQueue(beasts(3), 0);
    // The first load selected cell 0. A load without cells has to set the remembered cell to null,
    // or selectedPetData below would work on a cell that is no longer part of the grid.
    shown->setOnePageFrame(0, 0);
    shown->setPetQueue(beasts(3), 0);
    EXPECT_EQ(shown->getCurrentSingle().cell, nullptr);
    PetIconSingleInfo any;
    any.objectId = ObjectID(49001, 1);
    shown->selectedPetData(any);
    EXPECT_EQ(shown->getItemCount(), 0);
}

} // namespace
} // namespace pet_widgets
