#include "Engine/TMXTilesetInfo.h"

namespace engine {

TMXTilesetInfo* TMXTilesetInfo::create() {
    auto* t = new TMXTilesetInfo();
    t->autorelease();
    return t;
}

unsigned int TMXTilesetInfo::columns() const {
    const float step = tileSize.width + spacing;
    if (step <= 0 || imageSize.width <= 0) return 1;
    const float usable = imageSize.width - 2.0f * margin + spacing;
    const unsigned int n = usable > 0 ? static_cast<unsigned int>(usable / step) : 0;
    return n > 0 ? n : 1;
}

Rect TMXTilesetInfo::rectForGID(unsigned int gid) const {
    const unsigned int index = gid >= firstGid ? gid - firstGid : 0;
    const unsigned int perRow = columns();
    const float x = static_cast<float>(index % perRow) * (tileSize.width + spacing) + margin;
    const float y = static_cast<float>(index / perRow) * (tileSize.height + spacing) + margin;
    return Rect(x, y, tileSize.width, tileSize.height);
}

} // namespace engine
