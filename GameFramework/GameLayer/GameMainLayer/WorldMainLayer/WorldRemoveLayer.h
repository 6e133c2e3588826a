// The relocation dialog (screen tag 45). So far it keeps the cells it shows: the city's current cell and the
// target cell, each as the "%d" texts of its two fields; the dialog's feature draws it and sends the moves.
#pragma once

#include <string>

#include "Engine/Layer.h"

class WorldRemoveLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WorldRemoveLayer)

    void setCurrentCell(int x, int y);
    void setMoveCell(int x, int y);
    const std::string& getCurrentX() const { return mCurrentX; }
    const std::string& getCurrentY() const { return mCurrentY; }
    const std::string& getMoveX() const { return mMoveX; }
    const std::string& getMoveY() const { return mMoveY; }

private:
    std::string mCurrentX, mCurrentY, mMoveX, mMoveY;
};
