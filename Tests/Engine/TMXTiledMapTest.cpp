/*
 * Checks the reading of TMX maps, from XML text to layers, tile sprites, tilesets and object
 * groups. The helpers build packed layer data in a fixed order: GIDs become little-endian bytes,
 * the bytes may be compressed, and the result is written as base64. Well-formed maps are loaded
 * through TMXTiledMap and read back by tile coordinates, with x to the right and y counted down
 * from the top row. Malformed ones go to TMXMapInfo, which must return null and log the reason.
 * Map and tile sizes stay in tiles and pixels, while positions and texture rects are in points,
 * half the pixel values.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXMapInfo.h"
#include "Engine/TMXObjectGroup.h"
#include "Engine/TMXTiledMap.h"
#include "Engine/TMXTilesetInfo.h"
#include "Engine/Texture2D.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::LogCapture;
using testing_support::ResourceDirs;

namespace {

// Collects bits from the high end and writes a character for each full group of six. A single byte
// 0x01 gives "A" from its top six bits, then "Q" from the two left over, then the padding: "AQ==".
std::string base64(const std::string& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned int buffer = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        // Bits already written are shifted up and finally fall off the unsigned buffer. That does
        // no harm, because the mask of 63 picks out just the six wanted bits.
        buffer = (buffer << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += alphabet[(buffer >> bits) & 63];
        }
    }
    // After the last byte 0, 2 or 4 bits remain. They are moved to the top of a six-bit group and
    // filled up with zeros.
    if (bits > 0) out += alphabet[(buffer << (6 - bits)) & 63];
    // Base64 text comes in groups of four characters, so the end is padded with "=".
    while (out.size() % 4)
        out += '=';
    return out;
}

// The lowest byte comes first whatever the machine's own order: 0x80000001 becomes 01 00 00 80, so
// flags in the top bits land in the fourth byte.
std::string littleEndian(const std::vector<std::uint32_t>& gids) {
    std::string bytes;
    for (std::uint32_t g : gids)
        bytes += std::string{char(g), char(g >> 8), char(g >> 16), char(g >> 24)};
    return bytes;
}

// zlib (windowBits 15) or gzip (31) packing.
std::string pack(const std::string& bytes, int windowBits) {
    // Zeroing the stream leaves the allocator fields null, which makes zlib use its own allocator.
    // They must be set before deflateInit2.
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is asked after the stream is set up, since the bound depends on its settings. A
    // buffer of that size lets one deflate call with Z_FINISH write the whole stream.
    std::string out(deflateBound(&z, bytes.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // Cuts the buffer to the bytes written. Otherwise the zeros left at the end would be encoded
    // as part of the data.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// An isometric map of 4 × 10 tiles of 60 × 30 pixels (300 pixels high), with a CSV layer, a hidden
// zlib-packed layer and the touch objects.
std::string isometricMap() {
    // The GIDs run row by row, so tile (x, y) is at index y × 4 + x. GIDs 5 and 6 at indices 4 and
    // 5 are tiles (0, 1) and (1, 1), and GID 8 at index 39 is tile (3, 9).
    const std::vector<std::uint32_t> wall = {0, 0, 0, 0, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
    // The line breaks in the CSV data do not follow the map's rows; the count of 4 + 4 + 32 values
    // is what has to match the 40 tiles. Changing a number here affects several tests, which share
    // this map.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="isometric" width="4" height="10" tilewidth="60" tileheight="30">
 <properties><property name="origin" value="67,22"/></properties>
 <tileset firstgid="1" name="blocks" tilewidth="60" tileheight="30" spacing="2" margin="1">
  <image source="blocks.png" width="250" height="100"/>
  <tile id="4"><properties><property name="kind" value="wall"/></properties></tile>
 </tileset>
 <layer name="BaseBlockLayer" width="4" height="10">
  <properties><property name="note">multi
line</property></properties>
  <data encoding="csv">
1,2,3,4,
1,1,1,1,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7
</data>
 </layer>
 <layer name="MiddleWallLayer" width="4" height="10" visible="0" opacity="0.5">
  <data encoding="base64" compression="zlib">)" +
           base64(pack(littleEndian(wall), 15)) + R"(</data>
 </layer>
 <objectgroup name="TouchObjects">
  <object name="1" x="30" y="40" width="50" height="20">
   <properties><property name="x" value="12"/><property name="width" value="4"/></properties>
  </object>
  <object name="2" type="mine" x="10.75" y="0" width="5" height="5"/>
 </objectgroup>
</map>)";
}

class TMXTiledMapTest : public ::testing::Test {
protected:
    ResourceDirs dirs;
    EngineDriver driver;
    Scene* scene = driver.runScene();
};

TEST_F(TMXTiledMapTest, AnIsometricMapReadsBackItsLayersGidsAndObjects) {
    dirs.addResource("Image_General/MapLayerRes/CityBuildBlock/blocks.png", testing_support::pngHeader(250, 100));
    dirs.addResource("Image_General/MapLayerRes/CityBuildBlock/CityMap.tmx", isometricMap());
    TMXTiledMap* map = TMXTiledMap::create("Image_General/MapLayerRes/CityBuildBlock/CityMap.tmx");
    ASSERT_NE(map, nullptr);
    scene->addChild(map);
    EXPECT_EQ(map->getMapOrientation(), TMXOrientation::Isometric);
    // This size is in tiles and the next in pixels; neither is divided by the content scale.
    EXPECT_EQ(map->getMapSize(), Size(4, 10));
    EXPECT_EQ(map->getTileSize(), Size(60, 30));
    // 4 × 60 = 240 and 10 × 30 = 300 pixels, then halved.
    EXPECT_EQ(map->getContentSize(), Size(120, 150)); // points at content scale 2
    EXPECT_STREQ(map->propertyNamed("origin")->getCString(), "67,22");
    // The two layers are the map's children. The object group is reached by name and adds no node.
    ASSERT_EQ(map->getChildrenCount(), 2u);

    TMXLayer* base = map->layerNamed("BaseBlockLayer");
    TMXLayer* wall = map->layerNamed("MiddleWallLayer");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(map->layerNamed("NoSuchLayer"), nullptr);
    // Layers are numbered in file order, from 0: the first has z-order 0 and the second has tag 1.
    EXPECT_EQ(base->getZOrder(), 0);
    EXPECT_EQ(wall->getTag(), 1);
    EXPECT_TRUE(base->isVisible());
    EXPECT_FALSE(wall->isVisible());
    // An opacity of 0.5 is 127.5 of 255 and is rounded up.
    EXPECT_EQ(wall->getOpacity(), 128);
    // This property has its value as element text instead of a value attribute, and the line break
    // in it must survive.
    EXPECT_STREQ(base->propertyNamed("note")->getCString(), "multi\nline");
    EXPECT_EQ(base->tileGIDAt(Point(2, 0)), 3u);
    // The last of the 40 CSV values, at index 9 × 4 + 3 = 39.
    EXPECT_EQ(base->tileGIDAt(Point(3, 9)), 7u);
    EXPECT_EQ(wall->tileGIDAt(Point(0, 1)), 5u);
    EXPECT_EQ(wall->tileGIDAt(Point(1, 1)), 6u);
    EXPECT_EQ(wall->tileGIDAt(Point(3, 9)), 8u);
    // Tile ids in a tileset count from 0, so id 4 with firstgid 1 is GID 5.
    EXPECT_STREQ(map->propertiesForGID(5)->valueForKey("kind")->getCString(), "wall");
    // A tile without properties gives null, not an empty dictionary, so callers must check before
    // looking up a key.
    EXPECT_EQ(map->propertiesForGID(1), nullptr);

    // Setting and clearing tiles.
    base->setTileGID(4, Point(0, 5));
    EXPECT_EQ(base->tileGIDAt(Point(0, 5)), 4u);
    // Removing a tile is the same as giving it GID 0, and an empty position has no sprite.
    base->removeTileAt(Point(1, 0));
    EXPECT_EQ(base->tileGIDAt(Point(1, 0)), 0u);
    EXPECT_EQ(base->tileAt(Point(1, 0)), nullptr);

    // Objects: integers, with y counted from the map's bottom (300 − 40 − 20), then their properties.
    TMXObjectGroup* group = map->objectGroupNamed("TouchObjects");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(map->objectGroupNamed("Other"), nullptr);
    ASSERT_EQ(group->getObjects()->count(), 2u);
    Dictionary* first = group->objectNamed("1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->valueForKey("y")->intValue(), 240);
    EXPECT_EQ(first->valueForKey("height")->intValue(), 20);
    EXPECT_EQ(first->valueForKey("x")->intValue(), 12);     // the property replaced the attribute in place
    EXPECT_EQ(first->valueForKey("width")->intValue(), 4);
    Dictionary* second = group->objectNamed("2");
    ASSERT_NE(second, nullptr);
    // The fraction of 10.75 is cut off, not rounded to 11.
    EXPECT_STREQ(second->valueForKey("x")->getCString(), "10");
    // Counted from the bottom: 300 - 0 - 5.
    EXPECT_STREQ(second->valueForKey("y")->getCString(), "295");
    EXPECT_STREQ(second->valueForKey("type")->getCString(), "mine");
    // The keys keep a fixed order. "type" is there although this object has none in the file, and
    // the properties "x" and "width" took over existing places instead of being added at the end.
    EXPECT_EQ(first->keys(), (std::vector<std::string>{"name", "type", "x", "y", "width", "height"}));
}

TEST_F(TMXTiledMapTest, TileSpritesCarryTheTilesetTextureRectAndFollowTheirTile) {
    dirs.addResource("maps/blocks.png", testing_support::pngHeader(250, 100));
    dirs.addResource("maps/city.tmx", isometricMap());
    TMXTiledMap* map = TMXTiledMap::create("maps/city.tmx");
    ASSERT_NE(map, nullptr);
    TMXLayer* base = map->layerNamed("BaseBlockLayer");
    // Isometric corner of tile (2, 0): (30 · (4 + 2 − 0 − 1), 15 · (20 − 2 − 0 − 2)) pixels.
    EXPECT_EQ(base->positionAt(Point(2, 0)), Point(75, 120));
    Sprite* tile = base->tileAt(Point(2, 0));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getParent(), base);
    EXPECT_EQ(tile->getPosition(), Point(75, 120));
    // With the anchor at the bottom left, the position is the tile's corner, which is why the
    // bounding box below starts at the same point.
    EXPECT_EQ(tile->getAnchorPoint(), Point(0, 0));
    // GID 3 is the third tile of a row of four (margin 1, spacing 2): x 1 + 2 · 62 = 125.
    EXPECT_EQ(tile->getTextureRect(), Rect(62.5f, 0.5f, 30, 15));
    ASSERT_NE(tile->getTexture(), nullptr);
    EXPECT_EQ(tile->getTexture()->getContentSizeInPixels(), Size(250, 100));
    EXPECT_EQ(tile->boundingBox(), Rect(75, 120, 30, 15));
    EXPECT_EQ(base->tileAt(Point(2, 0)), tile); // made once

    // GID 6 is index 5, so column 1 of row 1: x = 1 + 62 = 63 and y = 1 + 32 = 33 pixels, halved
    // to 31.5 and 16.5. The sprite handed out earlier is updated in place.
    base->setTileGID(6, Point(2, 0)); // second row of the image: y 1 + 32
    EXPECT_EQ(tile->getTextureRect(), Rect(31.5f, 16.5f, 30, 15));
    // Clearing the position takes its sprite out of the layer.
    base->setTileGID(0, Point(2, 0));
    EXPECT_EQ(tile->getParent(), nullptr);
}

TEST_F(TMXTiledMapTest, AnOrthogonalMapWithAGzipLayerAndAnExternalTileset) {
    // The external file carries no firstgid; that comes from the map's own tileset element, since
    // it depends on the map using the set.
    dirs.addResource("world/sets/world.tsx", R"(<tileset name="world" tilewidth="32" tileheight="32">
 <image source="world.png" width="64" height="64"/></tileset>)");
    // The last GID is 1 with the highest bit set, which in TMX means flipped horizontally. It
    // stands at index 5, tile (2, 1).
    const std::vector<std::uint32_t> gids = {1, 2, 3, 4, 0, 1 | 0x80000000u};
    dirs.addResource("world/WorldMap.tmx", R"(<map orientation="orthogonal" width="3" height="2" tilewidth="64" tileheight="64">
 <tileset firstgid="1" source="sets/world.tsx"/>
 <layer name="ShowCityBuildLayer" width="3" height="2"><data encoding="base64" compression="gzip">)" +
                                               base64(pack(littleEndian(gids), 31)) + R"(</data></layer>
 <layer name="ShowSelectLayer" width="3" height="2"><data><tile gid="0"/><tile gid="2"/><tile gid="0"/>
 <tile gid="0"/><tile gid="0"/><tile gid="0"/></data></layer>
</map>)");
    TMXTiledMap* map = TMXTiledMap::create("world/WorldMap.tmx");
    ASSERT_NE(map, nullptr);
    TMXLayer* cities = map->layerNamed("ShowCityBuildLayer");
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(cities->getLayerOrientation(), TMXOrientation::Orthogonal);
    EXPECT_EQ(cities->tileGIDAt(Point(2, 0)), 3u);
    unsigned int flags = 0;
    // The flag is taken off the returned GID and handed out through the pointer, so callers can
    // compare GIDs without masking them.
    EXPECT_EQ(cities->tileGIDAt(Point(2, 1), &flags), 1u);
    EXPECT_EQ(flags, 0x80000000u);
    EXPECT_TRUE(cities->tileAt(Point(2, 1))->isFlipX());
    // Row 0 is the top row: its tiles stand one tile below the layer's top edge.
    EXPECT_EQ(cities->positionAt(Point(0, 0)), Point(0, 32));
    // Map tiles of 64 pixels are 32 points, so column 2 starts at 64, and the last row stands on
    // the layer's bottom edge.
    EXPECT_EQ(cities->positionAt(Point(2, 1)), Point(64, 0));
    // The rect follows the tileset's 32-pixel tiles, not the map's 64: GID 2 is the second tile,
    // at x = 32 pixels, or 16 points.
    EXPECT_EQ(cities->tileAt(Point(1, 0))->getTextureRect(), Rect(16, 0, 16, 16));
    EXPECT_EQ(map->layerNamed("ShowSelectLayer")->tileGIDAt(Point(1, 0)), 2u);
    ASSERT_EQ(map->getMapInfo()->getTilesets()->count(), 1u);
    // The image path is resolved against the folder of the .tsx file that names it, not the folder
    // of the map.
    EXPECT_EQ(map->getMapInfo()->getTilesets()->at<TMXTilesetInfo>(0)->imageSource, dirs.root() + "world/sets/world.png");
}

TEST_F(TMXTiledMapTest, PositionsOutsideALayerAndGidsWithoutATilesetChangeNothing) {
    LogCapture logs;
    TMXTiledMap* map = TMXTiledMap::createWithXML(isometricMap(), dirs.root());
    ASSERT_NE(map, nullptr);
    TMXLayer* base = map->layerNamed("BaseBlockLayer");
    // Columns run from 0 to 3 and rows from 0 to 9, so 4 and 10 are the first values outside.
    EXPECT_EQ(base->tileGIDAt(Point(4, 0)), 0u);
    EXPECT_EQ(base->tileGIDAt(Point(-1, 2)), 0u);
    base->setTileGID(2, Point(0, 10));
    EXPECT_EQ(base->tileAt(Point(0, 10)), nullptr);
    // Two reads of a GID, one write and one tile lookup were outside, and each logged a line.
    EXPECT_EQ(logs.count("outside the layer"), 4);
    base->setTileGID(0x10000, Point(0, 0)); // past the set's last tile, still the set's: sets have no end
    EXPECT_EQ(base->tileGIDAt(Point(0, 0)), 0x10000u);
    // This map has no tileset, and no orientation attribute either, which is accepted.
    TMXTiledMap* noSets = TMXTiledMap::createWithXML(
        R"(<map width="1" height="1" tilewidth="8" tileheight="8"><layer name="a" width="1" height="1"><data encoding="csv">0</data></layer></map>)",
        dirs.root());
    ASSERT_NE(noSets, nullptr);
    // With no tileset to serve it, the GID is not stored and the position stays empty.
    noSets->layerNamed("a")->setTileGID(3, Point(0, 0));
    EXPECT_EQ(noSets->layerNamed("a")->tileGIDAt(Point(0, 0)), 0u);
    EXPECT_TRUE(logs.contains("no tileset serves GID 3"));
}

struct BadMap {
    // Becomes the end of the test's name, so it must be unique among the cases and made of
    // characters GoogleTest accepts there.
    const char* name;
    std::string xml;
    // The start of the reason, as it must appear right after the "TMX: bad.tmx: " prefix in the
    // log.
    const char* why;
};

// The same size attributes go to the map and its layer, so the two agree and a case fails for its
// own reason. The default of 2 × 2 calls for 4 GIDs, or 16 bytes once decoded.
std::string layerMap(const std::string& data, const std::string& size = "width=\"2\" height=\"2\"") {
    return "<map orientation=\"orthogonal\" " + size + " tilewidth=\"8\" tileheight=\"8\"><layer name=\"a\" " + size +
           ">" + data + "</layer></map>";
}

class TMXBadMapTest : public ::testing::TestWithParam<BadMap> {};

TEST_P(TMXBadMapTest, IsRefusedWithALogLine) {
    ResourceDirs dirs;
    LogCapture logs;
    EXPECT_EQ(TMXMapInfo::createWithXML(GetParam().xml, dirs.root(), "bad.tmx"), nullptr);
    EXPECT_TRUE(logs.contains(std::string("TMX: bad.tmx: ") + GetParam().why)) << logs.dump();
    // No driver runs frames in this test, so the pool is emptied by hand to release what the
    // attempt left in it.
    AutoreleasePool::shared().drain();
}

// Each case breaks one rule. The 2 × 2 layers need exactly 4 values, so 3 and 5 both fail, and
// 99999999999 does not fit in 32 bits. Binary data must come to 16 bytes: 12 plain bytes are too
// few, and 20 are too many even though they unpack without error. A layer of 4096 × 4096 would
// have 16,777,216 tiles. An external tileset that is absent, absolute or above the map's folder
// refuses the whole map.
INSTANTIATE_TEST_SUITE_P(
    Cases, TMXBadMapTest,
    ::testing::Values(
        BadMap{"NotXml", "<map", "not XML"}, BadMap{"NoMap", "<tileset/>", "no map element"},
        BadMap{"Hexagonal", "<map orientation=\"hexagonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>",
               "orientation \"hexagonal\" is not supported"},
        BadMap{"ZeroWidth", layerMap("", "width=\"0\" height=\"2\""), "map size out of range"},
        BadMap{"HugeLayer", layerMap("", "width=\"4096\" height=\"4096\""), "too many tiles"},
        BadMap{"ShortCsv", layerMap("<data encoding=\"csv\">1,2,3</data>"), "layer \"a\": malformed data"},
        BadMap{"LongCsv", layerMap("<data encoding=\"csv\">1,2,3,4,5</data>"), "layer \"a\": malformed data"},
        BadMap{"CsvWord", layerMap("<data encoding=\"csv\">1,2,x,4</data>"), "layer \"a\": malformed data"},
        BadMap{"CsvOverflow", layerMap("<data encoding=\"csv\">1,2,3,99999999999</data>"), "layer \"a\": malformed data"},
        BadMap{"Base64Char", layerMap("<data encoding=\"base64\">AAAA*AAA</data>"), "layer \"a\": malformed data"},
        BadMap{"Base64Short", layerMap("<data encoding=\"base64\">" + base64(std::string(12, '\0')) + "</data>"),
               "layer \"a\": malformed data"},
        BadMap{"ZlibWrongSize",
               layerMap("<data encoding=\"base64\" compression=\"zlib\">" + base64(pack(std::string(20, '\1'), 15)) +
                        "</data>"),
               "layer \"a\": malformed data"},
        BadMap{"ZlibGarbage",
               layerMap("<data encoding=\"base64\" compression=\"zlib\">" + base64("not packed at all") + "</data>"),
               "layer \"a\": malformed data"},
        BadMap{"Zstd", layerMap("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"),
               "layer \"a\": malformed data"},
        BadMap{"NoData", layerMap(""), "layer \"a\" has no data"},
        BadMap{"ClimbingTileset",
               "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" "
               "source=\"../../etc/set.tsx\"/></map>",
               "tileset path \"../../etc/set.tsx\" is not allowed"},
        BadMap{"AbsoluteTileset",
               "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" "
               "source=\"/etc/set.tsx\"/></map>",
               "tileset path \"/etc/set.tsx\" is not allowed"},
        BadMap{"MissingTileset",
               "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" "
               "source=\"none.tsx\"/></map>",
               "no tileset file \"none.tsx\""}),
    [](const ::testing::TestParamInfo<BadMap>& info) { return std::string(info.param.name); });

TEST_F(TMXTiledMapTest, AMissingFileGivesNoMap) {
    LogCapture logs;
    // A file that cannot be read gives null, not an empty map, so callers must check the result.
    EXPECT_EQ(TMXTiledMap::create("Image_General/MapLayerRes/FarmMap/Farm_Map.tmx"), nullptr);
    EXPECT_TRUE(logs.contains("cannot read the file"));
}

TEST_F(TMXTiledMapTest, ImagePathsThatClimbOutAreDropped) {
    LogCapture logs;
    TMXMapInfo* info = TMXMapInfo::createWithXML(
        R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset firstgid="1" tilewidth="8" tileheight="8"><image source="../secret.png" width="8" height="8"/></tileset></map>)",
        dirs.root());
    ASSERT_NE(info, nullptr);
    // Unlike a forbidden tileset path, a forbidden image path does not refuse the map. The path is
    // emptied and logged, and the declared image size is kept.
    EXPECT_EQ(info->getTilesets()->at<TMXTilesetInfo>(0)->imageSource, "");
    EXPECT_EQ(info->getTilesets()->at<TMXTilesetInfo>(0)->imageSize, Size(8, 8));
    EXPECT_TRUE(logs.contains("image path \"../secret.png\" is not allowed"));
}

} // namespace
