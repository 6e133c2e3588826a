// One tileset of a TMX map: the first GID it serves, its tile size, spacing and margin, and its image (the full
// path and its size), all in the file's pixels. A tile of GID g of this set is cut from the image at the
// rectangle `rectForGID(g)`: tiles run left to right, then top to bottom, `margin` from the image's edges and
// `spacing` apart.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class TMXTilesetInfo : public Object {
public:
    static TMXTilesetInfo* create();

    std::string name;
    unsigned int firstGid = 1;
    Size tileSize;     // pixels
    unsigned int spacing = 0;
    unsigned int margin = 0;
    std::string imageSource; // full path, empty when the set names no usable image
    Size imageSize;          // pixels, from the file's attributes (0 × 0 when it gives none)

    // Tiles in one row of the image (at least 1).
    unsigned int columns() const;
    // The rectangle of the tile in the image, in pixels (GID flags must be stripped).
    Rect rectForGID(unsigned int gid) const;
};

} // namespace engine
