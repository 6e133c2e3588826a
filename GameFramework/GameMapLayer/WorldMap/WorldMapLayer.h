// The world map layer, so far without its blocks: `scene()` builds the world-map scene holding the layer at
// z-order 0 under tag 0; the layer binds itself to the world-map module while it lives. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class Scene;
}

class WorldMapLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WorldMapLayer)
    static engine::Scene* scene();
    bool init() override;
    ~WorldMapLayer() override;
};
