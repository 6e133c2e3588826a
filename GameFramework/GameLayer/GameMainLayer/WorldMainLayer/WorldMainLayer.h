// The world map's main screen (screen tag 33, z-order 2 in the world-map scene). So far it carries the player
// panel on the right; the map asks it whether that panel is shown, so that touches in the panel's strip leave the
// map alone. The HUD's feature adds the ruin panel and the jump buttons.
#pragma once

#include "Engine/Layer.h"

class WoldMapRightLayer;

class WorldMainLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WorldMainLayer)
    bool init() override;

    bool getWorldRightLayerIsShow() const;
    WoldMapRightLayer* getRightLayer() const { return mRightLayer; }

private:
    WoldMapRightLayer* mRightLayer = nullptr; // child
};
