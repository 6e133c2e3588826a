// The city map layer, so far without its tiles and buildings: `scene()` builds the city scene holding the layer
// at z-order 0 under tag 0, and the layer binds itself to the city module of the scene-module manager while it
// lives. Its view position is its position and scale, kept in the game settings under "mainCityPosition" as the
// "%f" texts "tmpX", "tmpY" and "scale". Rendering thread only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class Scene;
}

class CityMapLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CityMapLayer)
    static engine::Scene* scene();
    bool init() override;
    ~CityMapLayer() override;

    // Writes the view position into the settings and saves them.
    void SaveCityMapPos();
    // Takes the view position from the settings; without a stored one the view stays as it is.
    void SetInitPos();
};
