/*
 * Checks the two ways of building a box from one picture cut into a 3 × 3 grid. The tiled box
 * repeats whole cells and may end up smaller than asked, while the stretched box always has nine
 * pieces and scales the edges and centre to the exact size. The tests read the pieces back as
 * children, so they depend on the order in which each layout adds them: tiled rows from the bottom
 * up, stretched rows from the top down. Resizing, colour, opacity and a missing picture are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"

using namespace screen_test;
using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

// The cast is unchecked and relies on the box having only sprites as children; the index must be
// below the children count.
engine::Sprite* pieceAt(DecoratedBox* box, unsigned index) {
    return static_cast<engine::Sprite*>(box->getChildren()->objectAtIndex(index));
}

// The tile at (column, row), rows counted from the bottom, in the order the tiled layout adds them.
engine::Sprite* tile(DecoratedBox* box, int columns, int column, int row) {
    // With 4 columns, column 3 of row 1 is child 1 * 4 + 3 = 7.
    return pieceAt(box, static_cast<unsigned>(row * columns + column));
}

using DecoratedBoxTest = ScreenFixture;

// "box.png" is 30 × 30 points: cells of 10 × 10.
TEST_F(DecoratedBoxTest, TiledBoxesAreWholeCells) {
    // Sizes round down to whole cells: 105 × 55 gives 10 × 5 = 50 tiles and a content size of 100
    // × 50. A side shorter than one cell gives no tiles, so 9 × 50 has content 0 × 50.
    struct Case {
        Size asked;
        unsigned tiles;
        Size content;
    };
    const Case cases[] = {
        {{100, 50}, 50, {100, 50}}, {{105, 55}, 50, {100, 50}}, {{9, 50}, 0, {0, 50}},
        {{100, 9.9f}, 0, {100, 0}}, {{10, 10}, 1, {10, 10}},
    };
    for (const Case& c : cases) {
        DecoratedBox* box = DecoratedBox::decoratedBoxWithFile("box.png", c.asked.width, c.asked.height);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getChildrenCount(), c.tiles) << c.asked.width << "x" << c.asked.height;
        EXPECT_EQ(box->getContentSize(), c.content) << c.asked.width << "x" << c.asked.height;
        // The box remembers the size asked for, not the rounded one: 105 stays 105 although the
        // content is 100 wide.
        EXPECT_EQ(box->getBoxWidth(), c.asked.width);
        EXPECT_EQ(box->getBoxHeight(), c.asked.height);
        EXPECT_EQ(box->getCellSizeX(), 10);
        EXPECT_EQ(box->getCellSizeY(), 10);
        EXPECT_EQ(box->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_EQ(box->getCapacity(), 9u);
    }
}

// At 40 × 30 the box has 4 columns and 3 rows. Columns 1 and 2 both lie inside and share the
// middle cells of the picture, so the cases sample one or the other.
TEST_F(DecoratedBoxTest, TiledPiecesComeFromTheirGridCells) {
    DecoratedBox* box = DecoratedBox::decoratedBoxWithFile("box.png", 40, 30);
    ASSERT_EQ(box->getChildrenCount(), 12u);
    // Texture rows count from the picture's top: row 0 is the top edge, row 2 the bottom edge.
    struct Case {
        int column, row;
        Rect cell;
    };
    const Case cases[] = {
        {0, 0, {0, 20, 10, 10}},  // bottom left
        {1, 0, {10, 20, 10, 10}}, // bottom edge
        {3, 0, {20, 20, 10, 10}}, // bottom right
        {0, 1, {0, 10, 10, 10}},  // left edge
        {2, 1, {10, 10, 10, 10}}, // centre
        {3, 1, {20, 10, 10, 10}}, // right edge
        {0, 2, {0, 0, 10, 10}},   // top left
        {2, 2, {10, 0, 10, 10}},  // top edge
        {3, 2, {20, 0, 10, 10}},  // top right
    };
    for (const Case& c : cases) {
        engine::Sprite* t = tile(box, 4, c.column, c.row);
        EXPECT_EQ(t->getTextureRect(), c.cell) << c.column << "," << c.row;
        // Tiles stand one cell apart, and the position is that of a tile's centre.
        EXPECT_EQ(t->getPosition(), Point(c.column * 10.f, c.row * 10.f));
        EXPECT_EQ(t->getAnchorPoint(), Point(0.5f, 0.5f));
    }
    // One row uses the top pieces, one column the left ones.
    DecoratedBox* row = DecoratedBox::decoratedBoxWithFile("box.png", 30, 10);
    EXPECT_EQ(pieceAt(row, 0)->getTextureRect(), Rect(0, 0, 10, 10));
    EXPECT_EQ(pieceAt(row, 1)->getTextureRect(), Rect(10, 0, 10, 10));
    EXPECT_EQ(pieceAt(row, 2)->getTextureRect(), Rect(20, 0, 10, 10));
    // The three pieces still run from the bottom up, so their texture rows go 20, 10, 0.
    DecoratedBox* column = DecoratedBox::decoratedBoxWithFile("box.png", 10, 30);
    EXPECT_EQ(pieceAt(column, 0)->getTextureRect(), Rect(0, 20, 10, 10));
    EXPECT_EQ(pieceAt(column, 1)->getTextureRect(), Rect(0, 10, 10, 10));
    EXPECT_EQ(pieceAt(column, 2)->getTextureRect(), Rect(0, 0, 10, 10));
}

// A tiled box compares the new size with the old and leaves its children alone when they match. A
// stretched box throws its pieces away each time, so callers must not keep pointers to them across
// a resize.
TEST_F(DecoratedBoxTest, ResizingToTheSameSizeKeepsTiledPiecesButRebuildsStretchedOnes) {
    DecoratedBox* tiled = DecoratedBox::decoratedBoxWithFile("box.png", 30, 30);
    engine::Node* first = pieceAt(tiled, 0);
    tiled->resizeToWidth(30, 30);
    EXPECT_EQ(pieceAt(tiled, 0), first);
    tiled->resizeToWidth(50, 30);
    // 50 × 30 is 5 columns by 3 rows.
    EXPECT_EQ(tiled->getChildrenCount(), 15u);

    DecoratedBox* stretched = DecoratedBox::newDecoratedBoxWithFile("box.png", 30, 30);
    engine::Node* old = pieceAt(stretched, 0);
    // Holding a reference keeps the removed piece alive for the parent check, and keeps its
    // address from being reused by a new piece, which would spoil the comparison.
    old->retain();
    stretched->newResizeToWidth(30, 30);
    EXPECT_NE(pieceAt(stretched, 0), old);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(stretched->getChildrenCount(), 9u);
    old->release();
}

// Corners keep their size and the middle takes the rest: 70 - 2 * 10 = 50 is a horizontal scale of
// 5, and 40 - 2 * 10 = 20 a vertical scale of 2. The right column starts at 70 - 10 = 60 and the
// top row at 40 - 10 = 30.
TEST_F(DecoratedBoxTest, StretchedPiecesFillTheSizeExactly) {
    DecoratedBox* box = DecoratedBox::newDecoratedBoxWithFile("box.png", 70, 40);
    ASSERT_EQ(box->getChildrenCount(), 9u);
    EXPECT_EQ(box->getContentSize(), Size(70, 40));
    struct Case {
        Rect cell;
        Point position;
        float scaleX, scaleY;
    };
    // Grid order: the top row left to right, then the middle row, then the bottom row.
    const Case cases[] = {
        {{0, 0, 10, 10}, {0, 30}, 1, 1},  {{10, 0, 10, 10}, {10, 30}, 5, 1},  {{20, 0, 10, 10}, {60, 30}, 1, 1},
        {{0, 10, 10, 10}, {0, 10}, 1, 2}, {{10, 10, 10, 10}, {10, 10}, 5, 2}, {{20, 10, 10, 10}, {60, 10}, 1, 2},
        {{0, 20, 10, 10}, {0, 0}, 1, 1},  {{10, 20, 10, 10}, {10, 0}, 5, 1},  {{20, 20, 10, 10}, {60, 0}, 1, 1},
    };
    for (unsigned i = 0; i < 9; ++i) {
        engine::Sprite* p = pieceAt(box, i);
        EXPECT_EQ(p->getTextureRect(), cases[i].cell) << i;
        EXPECT_EQ(p->getPosition(), cases[i].position) << i;
        EXPECT_FLOAT_EQ(p->getScaleX(), cases[i].scaleX) << i;
        EXPECT_FLOAT_EQ(p->getScaleY(), cases[i].scaleY) << i;
        // The anchor is the lower left corner, so a scaled piece grows right and up from its
        // position and meets its neighbour.
        EXPECT_EQ(p->getAnchorPoint(), Point(0, 0)) << i;
    }
    // Two cells wide: edges and centre with horizontal scale 0.
    box->newResizeToWidth(20, 40);
    // 20 - 2 * 10 leaves nothing for the middle column, and the right column moves to x 10,
    // directly beside the left one.
    EXPECT_FLOAT_EQ(pieceAt(box, 1)->getScaleX(), 0);
    EXPECT_FLOAT_EQ(pieceAt(box, 4)->getScaleX(), 0);
    EXPECT_EQ(pieceAt(box, 2)->getPosition(), Point(10, 30));
}

// Runs over 25 tiles and over nine stretched pieces, since each layout builds its own children.
TEST_F(DecoratedBoxTest, ColourAndOpacityReachEveryPiece) {
    for (bool stretched : {false, true}) {
        DecoratedBox* box = stretched ? DecoratedBox::newDecoratedBoxWithFile("box.png", 50, 50)
                                      : DecoratedBox::decoratedBoxWithFile("box.png", 50, 50);
        box->setColor(engine::Color3B(1, 2, 3));
        box->setOpacity(77);
        EXPECT_EQ(box->getColor(), engine::Color3B(1, 2, 3));
        EXPECT_EQ(box->getOpacity(), 77);
        EXPECT_FALSE(box->isOpacityModifyRGB());
        // The box does not take this setting: it reads false before and after.
        box->setOpacityModifyRGB(true);
        EXPECT_FALSE(box->isOpacityModifyRGB());
        for (engine::Object* o : *box->getChildren()) {
            EXPECT_EQ(static_cast<engine::Node*>(o)->getColor(), engine::Color3B(1, 2, 3));
            EXPECT_EQ(static_cast<engine::Node*>(o)->getOpacity(), 77);
        }
    }
}

// Both factories report a picture that cannot be loaded by returning null, so callers have to
// check the result.
TEST_F(DecoratedBoxTest, AMissingPictureMakesNoBox) {
    EXPECT_EQ(DecoratedBox::decoratedBoxWithFile("none.png", 50, 50), nullptr);
    EXPECT_EQ(DecoratedBox::newDecoratedBoxWithFile("none.png", 50, 50), nullptr);
}

} // namespace
