/*
 * Turns a layer record into a node that keeps its own GID grid and makes sprites on demand. Calls
 * that take a tile position to read or change a tile pass through indexOf, which bounds-checks it
 * and gives the index shared by m_tiles and m_sprites. tileAt creates a sprite and setTileGID
 * updates or drops it, with showTile applying the look in both cases. GIDs are stored with their
 * flip flags, so the flags are masked off wherever a tileset or rectangle is looked up.
 */
#include "Engine/TMXLayer.h"

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/NodeDump.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TMXLayerInfo.h"
#include "Engine/TMXTilesetInfo.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"

namespace engine {
namespace {

// Tileset rectangles are in pixels and sprites take points: at scale factor 2, a 32 by 32 tile at
// (64, 0) becomes 16 by 16 at (32, 0).
Rect toPoints(const Rect& px) {
    const float s = Director::shared()->getContentScaleFactor();
    return Rect(px.origin.x / s, px.origin.y / s, px.size.width / s, px.size.height / s);
}

// The texture tiles of a set are cut from: the image when it can be read, else a stand-in of the file's size.
Texture2D* textureOf(const TMXTilesetInfo* set) {
    if (!set->imageSource.empty())
        if (Texture2D* t = TextureCache::shared()->addImage(set->imageSource)) return t;
    // Without an image path the set's name labels the texture instead.
    return Texture2D::create(set->imageSource.empty() ? set->name : set->imageSource, set->imageSize);
}

} // namespace

TMXLayer::TMXLayer() = default;

TMXLayer::~TMXLayer() = default;

TMXLayer* TMXLayer::create(TMXLayerInfo* info, TMXMapInfo* map) {
    if (!info || !map) return nullptr;
    auto* layer = new TMXLayer();
    layer->init();
    layer->m_info.reset(info);
    layer->m_map.reset(map);
    layer->m_name = info->name;
    layer->m_layerSize = info->layerSize;
    layer->m_mapTileSize = map->getTileSize();
    layer->m_orientation = map->getOrientation();
    // This is a copy, so later tile changes leave the record as it was read.
    layer->m_tiles = info->tiles;
    const float s = Director::shared()->getContentScaleFactor();
    layer->setContentSize(Size(info->layerSize.width * layer->m_mapTileSize.width / s,
                               info->layerSize.height * layer->m_mapTileSize.height / s));
    // The file's y grows downwards and the node's upwards, hence the changed sign.
    layer->setPosition(Point(info->offset.x / s, -info->offset.y / s));
    layer->setVisible(info->visible);
    layer->setOpacity(info->opacity);
    layer->autorelease();
    return layer;
}

// Empty tiles have no tileset, so the loop passes over them to the first GID that is served.
TMXTilesetInfo* TMXLayer::getTileSet() const {
    for (std::uint32_t gid : m_tiles)
        if (TMXTilesetInfo* set = m_map->tilesetForGID(gid)) return set;
    return m_map->getTilesets()->at<TMXTilesetInfo>(0);
}

Dictionary* TMXLayer::getProperties() const {
    return m_info->properties;
}

String* TMXLayer::propertyNamed(const std::string& name) const {
    return m_info->properties->get<String>(name);
}

bool TMXLayer::indexOf(const Point& p, std::size_t& index, const char* what) const {
    if (p.x < 0 || p.y < 0 || p.x >= m_layerSize.width || p.y >= m_layerSize.height) {
        log("TMXLayer \"%s\": %s outside the layer at (%.0f, %.0f)", m_name.c_str(), what, p.x, p.y);
        return false;
    }
    // Fractions are dropped: in a layer 10 tiles wide, (3.7, 2.9) is column 3, row 2 and gives
    // index 23. The checks above keep the index inside m_tiles, provided the grid holds width ×
    // height entries, as the map reader ensures.
    index = static_cast<std::size_t>(p.x) + static_cast<std::size_t>(p.y) * static_cast<std::size_t>(m_layerSize.width);
    return true;
}

unsigned int TMXLayer::tileGIDAt(const Point& position, unsigned int* flags) const {
    std::size_t index = 0;
    // Cleared before the bounds check, so a caller reads 0 and not an old value when the position
    // is outside.
    if (flags) *flags = 0;
    if (!indexOf(position, index, "tileGIDAt")) return 0;
    if (flags) *flags = m_tiles[index] & TMXLayerInfo::kFlagMask;
    return m_tiles[index] & ~TMXLayerInfo::kFlagMask;
}

void TMXLayer::setTileGID(unsigned int gid, const Point& position) {
    std::size_t index = 0;
    if (!indexOf(position, index, "setTileGID")) return;
    // A GID with flags but no tile number, such as 0x80000000, is refused here too, because
    // tilesetForGID masks it to 0.
    if (gid != 0 && !m_map->tilesetForGID(gid)) {
        log("TMXLayer \"%s\": no tileset serves GID %u", m_name.c_str(), gid & ~TMXLayerInfo::kFlagMask);
        return;
    }
    m_tiles[index] = gid;
    auto it = m_sprites.find(index);
    // With no sprite yet, storing the GID is enough: tileAt builds the sprite from it later.
    if (it == m_sprites.end()) return;
    if (gid == 0) {
        Sprite* sprite = it->second;
        // The map holds plain pointers, so the entry goes before the child is removed; otherwise
        // it could outlive its sprite.
        m_sprites.erase(it);
        removeChild(sprite, true);
    } else {
        showTile(it->second, gid);
    }
}

void TMXLayer::removeTileAt(const Point& position) {
    setTileGID(0, position);
}

void TMXLayer::showTile(Sprite* sprite, std::uint32_t gid) const {
    const TMXTilesetInfo* set = m_map->tilesetForGID(gid);
    if (!set) return;
    Texture2D* texture = textureOf(set);
    if (sprite->getTexture() != texture) sprite->setTexture(texture);
    sprite->setTextureRect(toPoints(set->rectForGID(gid & ~TMXLayerInfo::kFlagMask)));
    sprite->setFlipX((gid & TMXLayerInfo::kFlipHorizontal) != 0);
    sprite->setFlipY((gid & TMXLayerInfo::kFlipVertical) != 0);
}

Sprite* TMXLayer::tileAt(const Point& position) {
    std::size_t index = 0;
    if (!indexOf(position, index, "tileAt")) return nullptr;
    const std::uint32_t gid = m_tiles[index];
    // A GID holding nothing but flags counts as empty.
    if ((gid & ~TMXLayerInfo::kFlagMask) == 0) return nullptr;
    auto it = m_sprites.find(index);
    if (it != m_sprites.end()) return it->second;
    const TMXTilesetInfo* set = m_map->tilesetForGID(gid);
    if (!set) return nullptr;
    Sprite* sprite = Sprite::createWithTexture(textureOf(set), toPoints(set->rectForGID(gid & ~TMXLayerInfo::kFlagMask)));
    if (!sprite) return nullptr;
    // Creation sets only texture and rectangle; this call adds the flips.
    showTile(sprite, gid);
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(positionAt(position));
    sprite->setOpacity(getOpacity());
    addChild(sprite, static_cast<int>(index), static_cast<int>(index));
    m_sprites[index] = sprite;
    return sprite;
}

TMXTilesetInfo* TMXLayer::tilesetForGID(unsigned int gid) const {
    return m_map->tilesetForGID(gid);
}

Texture2D* TMXLayer::tilesetTexture(const TMXTilesetInfo* set) const {
    return set ? textureOf(set) : nullptr;
}

// No bounds are checked. Fractions are dropped so that the corner belongs to the tile indexOf
// would choose. Orthogonal example: 8 rows of 32-pixel tiles put (3, 2) at x = 96, y = (8 - 2 - 1)
// × 32 = 160 pixels. Isometric example: a 10 by 10 layer of 64 by 32 tiles puts (0, 0) at x = 32 ×
// 9 = 288, y = 16 × 18 = 288.
Point TMXLayer::positionAt(const Point& p) const {
    const float x = static_cast<float>(static_cast<int>(p.x)), y = static_cast<float>(static_cast<int>(p.y));
    const float tw = m_mapTileSize.width, th = m_mapTileSize.height;
    const float w = m_layerSize.width, h = m_layerSize.height;
    Point px;
    if (m_orientation == TMXOrientation::Isometric)
        px = Point(tw / 2 * (w + x - y - 1), th / 2 * (2 * h - x - y - 2));
    else
        px = Point(x * tw, (h - y - 1) * th);
    const float s = Director::shared()->getContentScaleFactor();
    return Point(px.x / s, px.y / s);
}

void TMXLayer::dumpDetails(std::string& out) const {
    out += " layer=" + NodeDump::quote(m_name);
}

} // namespace engine
