// The world map's main screen (screen tag 33, z-order 2 in the world-map scene), so far an empty layer: the world
// map feature adds its side panels.
#pragma once

#include "Engine/Layer.h"

class WorldMainLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WorldMainLayer)
};
