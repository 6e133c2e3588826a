// A TMX tile map as a node: its tile layers are its children (in file order, each with z and tag equal to its
// index), and it keeps the object groups and properties of the file (TMXMapInfo reads it). The map's content
// size is the map size × the tile size in points (the file's pixels over the content scale factor); the map and
// tile sizes themselves are reported in the file's units (tiles, pixels), as the game's grid arithmetic expects.
// A file that is missing or malformed gives null (TMXMapInfo logs why).
#pragma once

#include <string>

#include "Engine/Node.h"
#include "Engine/TMXMapInfo.h"

namespace engine {

class Array;
class Dictionary;
class String;
class TMXLayer;
class TMXObjectGroup;

class TMXTiledMap : public Node {
public:
    TMXTiledMap();
    ~TMXTiledMap() override;
    // The map file, resolved through FileUtils (writable directory, search paths, resource root).
    static TMXTiledMap* create(const std::string& tmxFile);
    // A map from XML text whose tilesets and images lie in `directory` (ending with "/").
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& directory);
    bool initWithMapInfo(TMXMapInfo* info);

    const Size& getMapSize() const;  // tiles
    const Size& getTileSize() const; // pixels
    TMXOrientation getMapOrientation() const;
    // The layer of that name (the first one when names repeat), or null.
    TMXLayer* layerNamed(const std::string& name) const;
    TMXObjectGroup* objectGroupNamed(const std::string& name) const;
    Array* getObjectGroups() const;
    Dictionary* getProperties() const;
    String* propertyNamed(const std::string& name) const;
    Dictionary* propertiesForGID(unsigned int gid) const;
    TMXMapInfo* getMapInfo() const { return m_info.get(); }

private:
    RefPtr<TMXMapInfo> m_info;
};

} // namespace engine
