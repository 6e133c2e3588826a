// The city map layer, so far without its tiles and buildings: `scene()` builds the city scene holding the layer
// at z-order 0 under tag 0, and the layer binds itself to the city module of the scene-module manager while it
// lives. Its view position is its position and scale, kept in the game settings under "mainCityPosition" as the
// "%f" texts "tmpX", "tmpY" and "scale". Until the tile map is loaded the layer itself stands for the map node
// (a map 30 tiles of 30 points high) in the conversions to the screen. Rendering thread only.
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

    // A tile place's screen point: its map pixels taken through the map node's position and scale to the
    // world, then divided by (window pixels / 960) across and (window pixels / 640) up.
    engine::Point ConvertXYToUI(const engine::Point& place) const;
    // The screen point of a build index's draw place.
    engine::Point ConvertBuildIndexToUI(int index) const;
};
