// The world map's HUD (screen tag 33, z-order 2 in the world-map scene), window-sized and centred: the player panel
// on the right, the row of jump buttons at the bottom-left corner and the ruin panel (the process-wide one, hidden
// and moved here from an earlier HUD). The HUD takes no touches itself. The map asks it whether the player panel is
// shown, so that touches in the panel's strip leave the map alone.
#pragma once

#include "Engine/Layer.h"

class WoldMapRightLayer;
class WorldGotoCityBtn;

class WorldMainLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WorldMainLayer)
    bool init() override;

    bool getWorldRightLayerIsShow() const;
    WoldMapRightLayer* getRightLayer() const { return mRightLayer; }
    WorldGotoCityBtn* getGotoCityBtn() const { return mGotoCityBtn; }

private:
    WoldMapRightLayer* mRightLayer = nullptr; // child
    WorldGotoCityBtn* mGotoCityBtn = nullptr; // child
    engine::Layer* mRuinView = nullptr;       // child; the ruin panel's one instance
};
