// A box drawn from one picture cut into a 3 × 3 grid of cells (corners, edges, centre; grid row 0 at the
// picture's top), all pieces sprites of the picture's texture under one batch node (capacity 9). Anchor
// (0.5, 0.5). Two layouts:
// - tiled (decoratedBoxWithFile, resizeToWidth): floor(width / cell) × floor(height / cell) cells, edges and
//   centre repeated, content size rounded down to whole cells; each tile keeps the sprite's centred anchor at
//   (column × cell width, row × cell height), so the drawing sits half a cell left of and below the content;
//   an unchanged size keeps the pieces;
// - stretched (newDecoratedBoxWithFile, newResizeToWidth): nine pieces with anchor (0, 0), edges and centre
//   scaled by (size − 2 cells) / cell to fill exactly the size; rebuilt on every call.
// A picture of zero width or height gives cells of zero size: the tiled box then has no tiles and the
// stretched pieces keep scale 1. Colour and opacity reach the pieces present when they are set.
#pragma once

#include <string>

#include "Engine/SpriteBatchNode.h"

namespace engine {
class Sprite;
}

class DecoratedBox : public engine::SpriteBatchNode {
public:
    static constexpr unsigned int kCapacity = 9;

    static DecoratedBox* decoratedBoxWithFile(const std::string& file, float width, float height);
    static DecoratedBox* newDecoratedBoxWithFile(const std::string& file, float width, float height);
    // The batch node's initWithFile(file, capacity) stays beside the box's own.
    using engine::SpriteBatchNode::initWithFile;
    bool initWithFile(const std::string& file, float width, float height);
    bool newInitWithFile(const std::string& file, float width, float height);

    void resizeToWidth(float width, float height);
    void newResizeToWidth(float width, float height);

    const engine::Color3B& getColor() const override { return m_boxColor; }
    void setColor(const engine::Color3B& color) override;
    unsigned char getOpacity() const override { return m_boxOpacity; }
    void setOpacity(unsigned char opacity) override;
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() const override { return false; }
    virtual float getCellSizeY() const { return m_cellHeight; }
    virtual float getCellSizeX() const { return m_cellWidth; }
    virtual float getBoxWidth() const { return m_boxWidth; }
    virtual float getBoxHeight() const { return m_boxHeight; }

private:
    bool initPicture(const std::string& file);
    // A sprite of the grid cell (row from the picture's top, column from the left).
    engine::Sprite* piece(int row, int column);

    float m_boxWidth = 0;
    float m_boxHeight = 0;
    float m_cellWidth = 0;
    float m_cellHeight = 0;
    engine::Color3B m_boxColor{255, 255, 255};
    unsigned char m_boxOpacity = 255;
};
