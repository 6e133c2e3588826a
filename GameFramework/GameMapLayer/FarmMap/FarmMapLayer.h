// The farm map layer, so far without its soils and tiles: `scene()` builds the farm scene holding the layer at
// z-order 0 under tag 0, which the farm module is bound to when the scene is entered. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class Scene;
}

class FarmMapLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(FarmMapLayer)
    static engine::Scene* scene();
};
