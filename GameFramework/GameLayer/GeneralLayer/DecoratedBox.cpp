/*
 * Cuts the loaded picture into cells and builds the box's sprites from them, either tiled or
 * stretched. Both init paths run initPicture first, because the cell size it takes from the
 * texture feeds the layouts and piece(). Each layout that goes ahead drops the old sprites,
 * records the requested size and adds new ones, so sprite pointers taken earlier must not be kept
 * across a resize.
 */
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

#include <cmath>

#include "Engine/Array.h"
#include "Engine/CreateWith.h"
#include "Engine/Sprite.h"
#include "Engine/Texture2D.h"

namespace {

// Whole cells that fit, none for a cell of no size.
int cellsIn(float length, float cell) {
    // A length of 100 with cells of 30 gives 3; the checks keep out a division by zero and a
    // negative count.
    return cell > 0 && length > 0 ? static_cast<int>(std::floor(length / cell)) : 0;
}

// The stretch that makes a middle piece fill what the two corners leave; 1 for a cell of no size.
float stretch(float length, float cell) {
    // For length 100 and cell 30 this is (100 - 60) / 30, about 1.33, so the middle piece becomes
    // 40 long.
    return cell > 0 ? (length - 2 * cell) / cell : 1;
}

} // namespace

DecoratedBox* DecoratedBox::decoratedBoxWithFile(const std::string& file, float width, float height) {
    return engine::createWith<DecoratedBox>([&](DecoratedBox* box) { return box->initWithFile(file, width, height); });
}

DecoratedBox* DecoratedBox::newDecoratedBoxWithFile(const std::string& file, float width, float height) {
    return engine::createWith<DecoratedBox>(
        [&](DecoratedBox* box) { return box->newInitWithFile(file, width, height); });
}

bool DecoratedBox::initPicture(const std::string& file) {
    if (!SpriteBatchNode::initWithFile(file, kCapacity)) return false;
    const engine::Size picture = getTexture()->getContentSize();
    m_cellWidth = picture.width / 3;
    m_cellHeight = picture.height / 3;
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    return true;
}

bool DecoratedBox::initWithFile(const std::string& file, float width, float height) {
    if (!initPicture(file)) return false;
    resizeToWidth(width, height);
    return true;
}

bool DecoratedBox::newInitWithFile(const std::string& file, float width, float height) {
    if (!initPicture(file)) return false;
    newResizeToWidth(width, height);
    return true;
}

engine::Sprite* DecoratedBox::piece(int row, int column) {
    // With cells of 30 by 20, row 1 and column 2 cut the rectangle starting at (60, 20).
    return engine::Sprite::createWithTexture(
        getTexture(), engine::Rect(column * m_cellWidth, row * m_cellHeight, m_cellWidth, m_cellHeight));
}

void DecoratedBox::resizeToWidth(float width, float height) {
    // A new box has a recorded size of 0 by 0, so asking for that size returns here with nothing
    // laid out.
    if (width == m_boxWidth && height == m_boxHeight) return;
    removeAllChildrenWithCleanup(true);
    m_boxWidth = width;
    m_boxHeight = height;
    const int columns = cellsIn(width, m_cellWidth);
    const int rows = cellsIn(height, m_cellHeight);
    // Width 100 with cells of 30 gives 3 columns and a content width of 90, while getBoxWidth
    // still reports 100.
    setContentSize(engine::Size(columns * m_cellWidth, rows * m_cellHeight));
    for (int i = 0; i < rows; ++i) {
        // Rows are laid from the bottom up but grid rows count from the picture's top, hence the
        // swap. The last row is tested first, so a lone row shows the top cells; a lone column
        // shows the left ones.
        const int gridRow = i == rows - 1 ? 0 : (i == 0 ? 2 : 1);
        for (int j = 0; j < columns; ++j) {
            const int gridColumn = j == 0 ? 0 : (j == columns - 1 ? 2 : 1);
            engine::Sprite* tile = piece(gridRow, gridColumn);
            tile->setPosition(j * m_cellWidth, i * m_cellHeight);
            addChild(tile);
        }
    }
}

void DecoratedBox::newResizeToWidth(float width, float height) {
    removeAllChildrenWithCleanup(true);
    m_boxWidth = width;
    m_boxHeight = height;
    setContentSize(engine::Size(width, height));
    const float cw = m_cellWidth;
    const float ch = m_cellHeight;
    const float sx = stretch(width, cw);
    const float sy = stretch(height, ch);
    // Per grid cell (row from the top, column from the left): position and scale.
    const float xs[3] = {0, cw, width - cw};
    // Height 100 with cells of 20 gives 80, 20 and 0; the middle row, scaled by 3, spans 20 to 80.
    const float ys[3] = {height - ch, ch, 0};
    const float scaleX[3] = {1, sx, 1};
    const float scaleY[3] = {1, sy, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            engine::Sprite* part = piece(row, column);
            // Scaling spreads from the anchor, so a stretched piece grows right and up from its
            // position and meets its neighbour.
            part->setAnchorPoint(engine::Point(0, 0));
            part->setPosition(xs[column], ys[row]);
            part->setScaleX(scaleX[column]);
            part->setScaleY(scaleY[row]);
            addChild(part);
        }
    }
}

void DecoratedBox::setColor(const engine::Color3B& color) {
    // Stored so that getColor answers even with no pieces; no layout reads it back.
    m_boxColor = color;
    for (engine::Object* o : *getChildren())
        static_cast<engine::Node*>(o)->setColor(color);
}

void DecoratedBox::setOpacity(unsigned char opacity) {
    m_boxOpacity = opacity;
    for (engine::Object* o : *getChildren())
        static_cast<engine::Node*>(o)->setOpacity(opacity);
}
