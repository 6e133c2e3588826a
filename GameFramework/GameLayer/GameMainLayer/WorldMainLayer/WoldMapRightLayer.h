// The player panel of the world map, a child of the HUD. So far it keeps the cell and the player it shows and
// whether it is shown: created, it shows the own city; PlayerInfoUpdate shows a cell (player 0: nobody there) and
// slides it in, disappear slides it out. The panel's feature draws its content.
#pragma once

#include "Engine/Layer.h"

class WoldMapRightLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WoldMapRightLayer)
    bool init() override;

    void PlayerInfoUpdate(int playerId, int x, int y);
    void appear() { mShown = true; }
    void disappear() { mShown = false; }
    virtual bool getIsShow() const { return mShown; }
    int GetCellx() const { return mCellX; }
    int GetCelly() const { return mCellY; }
    int getPlayerID() const { return mPlayerID; }

private:
    bool mShown = false;
    int mPlayerID = 0;
    int mCellX = 0;
    int mCellY = 0;
};
