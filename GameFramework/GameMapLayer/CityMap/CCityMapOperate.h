// The city map's fixed geometry, at its least here: the draw place (column, row) of each build index 1 to 29
// and the isometric conversion of a tile place to map pixels (tiles 60 × 30 points, the map's origin offset
// (67, 22) in tiles). One instance for the process. Rendering thread only.
#pragma once

#include "Engine/Geometry.h"

class CCityMapOperate {
public:
    static constexpr int kLastBuildIndex = 29;

    static CCityMapOperate* GetIntance();
    static void DestoryIntance();

    // The draw place of a build index; (0, 0) and a log line for an index outside 1 to 29.
    engine::Point GetBuildImageDrawPoistion(int index) const;
    // A tile place to map pixels (y counted down from the map's top), in double precision.
    engine::Point MapToScreen(const engine::Point& place, const engine::Point& offset) const;

private:
    CCityMapOperate() = default;
    static CCityMapOperate* mIntance;
};
