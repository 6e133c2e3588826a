// One tile layer of a TMX map as read from the file: its name, size in tiles, visibility, opacity, offset (in
// the file's pixels), properties, and one GID per tile, row by row from the top left (row 0 is the top row).
// GIDs keep the file's flip flags in their high bits (TMXLayer strips them when asked).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class Dictionary;

class TMXLayerInfo : public Object {
public:
    static constexpr std::uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr std::uint32_t kFlipVertical = 0x40000000u;
    static constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
    static constexpr std::uint32_t kFlagMask = kFlipHorizontal | kFlipVertical | kFlipDiagonal;

    TMXLayerInfo();
    ~TMXLayerInfo() override;
    static TMXLayerInfo* create();

    std::string name;
    Size layerSize; // tiles
    std::vector<std::uint32_t> tiles;
    bool visible = true;
    unsigned char opacity = 255;
    Point offset; // pixels
    Dictionary* properties; // owned, never null
};

} // namespace engine
