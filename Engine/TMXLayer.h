// One tile layer of a TMX map, as a node of the map. Tiles are addressed by (column, row) with row 0 at the
// top, as in the file. The layer keeps the GIDs; a tile's sprite exists only once asked for (`tileAt`): a
// child of the layer at `positionAt` (its bottom-left corner), anchor (0, 0), showing the tileset's texture
// (the image from the texture cache, or a texture of the size the file gives when the image cannot be read)
// cut at the tile's rectangle, in the layer's opacity, flipped as the GID's flags say. Changing a tile keeps
// its sprite in step; clearing it (GID 0) removes the sprite.
//
// Units: the map and tile sizes are in the file's pixels, as the file gives them; node geometry (content size,
// positions) is in points, pixels over the director's content scale factor. Content size: layer size × tile
// size. Positions: orthogonal (x · tw, (h − y − 1) · th); isometric (tw/2 · (w + x − y − 1), th/2 · (2h − x − y
// − 2)), where w × h is the layer size and tw × th the map's tile size.
// A position outside the layer reads GID 0 and changes nothing, with a log line.
// Pictures (the snapshot renderer) paint the tiles that have no sprite straight from their GIDs, through
// `tilesetForGID` and `tilesetTexture`, at `positionAt`.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Node.h"
#include "Engine/TMXMapInfo.h"

namespace engine {

class Dictionary;
class Sprite;
class String;
class Texture2D;
class TMXLayerInfo;
class TMXTilesetInfo;

class TMXLayer : public Node {
public:
    TMXLayer();
    ~TMXLayer() override;
    // The layer of `info`, drawing tiles from the tilesets of `map`; null when either is null.
    static TMXLayer* create(TMXLayerInfo* info, TMXMapInfo* map);

    const std::string& getLayerName() const { return m_name; }
    const Size& getLayerSize() const { return m_layerSize; }
    const Size& getMapTileSize() const { return m_mapTileSize; }
    TMXOrientation getLayerOrientation() const { return m_orientation; }
    // The tileset of the layer's first tile, or the map's first tileset.
    TMXTilesetInfo* getTileSet() const;
    Dictionary* getProperties() const;
    String* propertyNamed(const std::string& name) const;
    const std::vector<std::uint32_t>& getTiles() const { return m_tiles; }

    // The GID at a tile position without its flip flags (0: no tile); `flags` receives the flags.
    unsigned int tileGIDAt(const Point& position, unsigned int* flags = nullptr) const;
    // Sets a tile (0 clears it); the GID may carry flip flags. A GID that no tileset serves is refused.
    void setTileGID(unsigned int gid, const Point& position);
    void removeTileAt(const Point& position);
    // The tile's sprite, or null for an empty tile (or a position outside the layer).
    Sprite* tileAt(const Point& position);
    // The bottom-left corner of the tile in the layer, in points.
    Point positionAt(const Point& position) const;
    // The tileset that serves a GID (its flip flags are ignored), or null.
    TMXTilesetInfo* tilesetForGID(unsigned int gid) const;
    // The texture the tiles of `set` are cut from, as their sprites get it.
    Texture2D* tilesetTexture(const TMXTilesetInfo* set) const;
    // Whether the tile at `index` (column + row × layer width) has its sprite.
    bool hasTileSprite(std::size_t index) const { return m_sprites.count(index) != 0; }

    void dumpDetails(std::string& out) const override;

private:
    bool indexOf(const Point& position, std::size_t& index, const char* what) const;
    void showTile(Sprite* sprite, std::uint32_t gid) const;

    RefPtr<TMXLayerInfo> m_info;
    RefPtr<TMXMapInfo> m_map;
    std::string m_name;
    Size m_layerSize;
    Size m_mapTileSize;
    TMXOrientation m_orientation = TMXOrientation::Orthogonal;
    std::vector<std::uint32_t> m_tiles;
    std::map<std::size_t, Sprite*> m_sprites; // tile index → child sprite
};

} // namespace engine
