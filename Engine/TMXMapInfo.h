// Reads a TMX tile map (XML, through pugixml): orthogonal or isometric orientation, the map size in tiles and
// the tile size in the file's pixels, map and tile properties, tilesets (inline, or external .tsx files beside
// the map), tile layers (data as CSV, base64 — raw, zlib or gzip — or XML tile elements) and object groups.
//
// Map files come with the game and with its resource updates, so they are read defensively: the file at most
// kMaxFileBytes; each side at most kMaxSide tiles, a layer at most kMaxLayerTiles tiles and all layers together
// at most kMaxTotalTiles; at most kMaxEntries layers, tilesets, object groups, objects or properties each; layer
// data decoded and inflated to exactly width × height GIDs. External tileset and image paths must be relative and
// may not climb out of the map's directory (".."); such a tileset fails the map, such an image is dropped. Anything
// malformed or out of bounds gives null and one log line naming the file and the fault.
#pragma once

#include <map>
#include <string>

#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class Array;
class Dictionary;
class TMXLayerInfo;
class TMXObjectGroup;
class TMXTilesetInfo;

enum class TMXOrientation { Orthogonal, Isometric };

class TMXMapInfo : public Object {
public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    static constexpr unsigned int kMaxSide = 4096;
    static constexpr std::size_t kMaxLayerTiles = 4u << 20;
    static constexpr std::size_t kMaxTotalTiles = 16u << 20;
    static constexpr std::size_t kMaxEntries = 65536;

    TMXMapInfo();
    ~TMXMapInfo() override;
    // The map at a full path; null (and a log line) when it is missing or malformed.
    static TMXMapInfo* create(const std::string& fullPath);
    // The map from XML text; `directory` (ending with "/") is where its tilesets and images lie, `name` names it
    // in log lines.
    static TMXMapInfo* createWithXML(const std::string& xml, const std::string& directory,
                                     const std::string& name = "TMX text");

    TMXOrientation getOrientation() const { return m_orientation; }
    const Size& getMapSize() const { return m_mapSize; }   // tiles
    const Size& getTileSize() const { return m_tileSize; } // pixels
    Array* getLayers() const { return m_layers; }          // TMXLayerInfo, in file order
    Array* getTilesets() const { return m_tilesets; }      // TMXTilesetInfo, in file order
    Array* getObjectGroups() const { return m_objectGroups; }
    Dictionary* getProperties() const { return m_properties; }
    // The properties of a tile, or null when it has none.
    Dictionary* propertiesForGID(unsigned int gid) const;
    // The tileset that serves a GID (the one with the largest first GID not above it), or null.
    TMXTilesetInfo* tilesetForGID(unsigned int gid) const;
    const std::string& getFileName() const { return m_fileName; }

private:
    class Reader;
    friend class Reader;

    std::string m_fileName;
    TMXOrientation m_orientation = TMXOrientation::Orthogonal;
    Size m_mapSize;
    Size m_tileSize;
    Array* m_layers;
    Array* m_tilesets;
    Array* m_objectGroups;
    Dictionary* m_properties;
    std::map<unsigned int, RefPtr<Dictionary>> m_tileProperties;
};

} // namespace engine
