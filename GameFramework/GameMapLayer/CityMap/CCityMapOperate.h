// The city map's companion: the map scale shared by every visit (0.4 at first, always within [0.4, 1]), the
// gesture flag of the touch under way, the fixed geometry of the map (the draw place (column, row) of each build
// index 1 to 29 and the isometric conversions between tile places and map pixels: tiles 60 × 30, the map's origin
// offset (67, 22) in tiles) and the building-image dictionary of the language in use ("CityBuildImage.plist":
// building id → level band "0"/"1"/"2" → "MapName", "x", "y"), read once when the instance is made. One instance
// for the process, created on first use. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Geometry.h"

namespace engine {
class Dictionary;
}

class CCityMapOperate {
public:
    static constexpr int kLastBuildIndex = 29;
    static constexpr float kMinScale = 0.4f;
    static constexpr float kMaxScale = 1.0f;
    // The largest change of scale one zoom step may make.
    static constexpr float kMaxZoomStep = 0.1f;

    static CCityMapOperate* GetIntance();
    static void DestoryIntance();
    static CCityMapOperate* mIntance;

    // The scale, kept within [0.4, 1] (a value that is no number reads as 0.4).
    void SetScale(float scale);
    float GetScale() const { return m_scale; }
    // scale × factor held within [0.4, 1]; a step that would change the scale by more than 0.1 leaves it alone.
    void touchesZoomInOut(float factor);
    // The zoom step of both maps: scale × factor held within [0.4, 1], or `scale` itself when that would change
    // it by more than 0.1.
    static float ZoomedScale(float scale, float factor);
    // Set while the current touch is a pan or a pinch rather than a tap.
    void SetFlagMove(bool moving) { m_flagMove = moving; }
    bool GetFlagMove() const { return m_flagMove; }

    // Map pixels (y counted down from the map's top) to a tile place; `remainder` receives the remainders of the
    // two divisions by the tile's half height.
    engine::Point ScreenToMap(const engine::Point& point, engine::Point& remainder) const;
    // A tile place to map pixels, in double precision (whole-numbered places come back through ScreenToMap).
    engine::Point MapToScreen(const engine::Point& place, const engine::Point& offset) const;
    // The draw place of a build index; (0, 0) and a log line for an index outside 1 to 29.
    engine::Point GetBuildImageDrawPoistion(int index) const;
    // The tile layer name of the building's picture for a level band, with the picture's tile place in x and y;
    // an empty name (x and y untouched) when the dictionary has no such building or band.
    std::string GetCityBuildImage(int buildId, int band, int& x, int& y) const;

private:
    CCityMapOperate();
    ~CCityMapOperate();
    CCityMapOperate(const CCityMapOperate&) = delete;
    CCityMapOperate& operator=(const CCityMapOperate&) = delete;

    float m_scale = kMinScale;
    engine::Dictionary* m_buildImages = nullptr; // retained
    bool m_flagMove = false;
};
