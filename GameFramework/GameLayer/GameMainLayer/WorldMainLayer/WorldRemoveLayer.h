// The relocation screen (screen tag 45): the player picks a cell to move the city to. At its least here: the
// current cell it shows; its feature sends the relocation and consumes item 24103 on the answer.
#pragma once

#include "Engine/Layer.h"

class WorldRemoveLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WorldRemoveLayer)

    void setCurrentCell(int x, int y) {
        m_cellX = x;
        m_cellY = y;
    }
    int getCellX() const { return m_cellX; }
    int getCellY() const { return m_cellY; }

private:
    int m_cellX = 0;
    int m_cellY = 0;
};
