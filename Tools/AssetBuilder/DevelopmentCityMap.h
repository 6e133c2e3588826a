// The city map's assets, one builder for the development tree and for the tests' fixtures (which change the
// layout and leave pieces out):
// - "Image_General/MapLayerRes/CityBuildBlock/CityMap.tmx": isometric, `columns` × `rows` tiles of `tileWidth` ×
//   `tileHeight` pixels. Tilesets: "city.png", 10 × 10 pictures of `pictureWidth` × `pictureHeight` (GIDs 1 to 100;
//   each a block of one colour on its footprint), and with `ground` "ground.png", two ground tiles of the map's
//   tile size (GIDs 101 and 102). Layers: with `ground` first "GroundLayer", every tile ground; then the ten named
//   layers in the order BaseBlockLayer, MiddleBlockLayer, SeniorBlockLayer, BaseWallLayer, MiddleWallLayer,
//   SeniorWallLayer, ShowBaseCityLayer, ShowMiddleCityLayer, ShowSeniorCityLayer, ChampionLayer. The block
//   layers hold the building pictures (building b's band-n picture at (b − 1000, 0) of the band's block layer,
//   GID cityPictureGid(b, n)); each picture layer a tile at (5, 6) (GID kTemplateGid); each wall layer its
//   picture at the wall's draw place (24, 44) (GIDs kWallGids); the champion layer the picture of site 23 at its
//   draw place (21, 22) (kChampionGid) and, with `allSpecialSites`, those of sites 24 to 29 at theirs
//   (kSpecialSiteGids). The object group "TouchObjects" holds "1" to "29", each the touch area of that site in
//   the map's object units (tile heights, y from the top): a square of `touchSize` tile heights whose corner lies
//   `touchColumn` columns and `touchRow` rows from the site's draw place (it may reach above the map's top edge,
//   as the pictures of the sites near it do);
// - "LocalPlist/CityBuildImage.plist": buildings 1001, 1003, 1004, 1006, 1007, 1008 and 1009 with bands "0" to
//   "2", 1005 with "0" and "1" only (no wall 1002), each from its place in the block layers;
// - "Image_General/MapLayerRes/CityBuildBlock/BuildStatus.png" (80 × 40 pixels), the status plate;
// - "Image_General/MapLayerRes/AXAnimation/Building.plist|.png" (frames "Building1.png" to "Building5.png", 40 ×
//   40 each) and "AXFrame.plist|.png" (four frames), the construction animations.
//
// Every layer is moved by (`layerOffsetX`, `layerOffsetY`) pixels (TMX "offsetx", "offsety"). The development
// layout (the defaults) has tiles of 60 × 30 points at the content scale of 2 and moves its layers up by one
// tile: a map tile's bottom-left corner then lies exactly at the point the city map's conversions give its
// place, so each building picture stands under its status plate and within its touch area.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Tools/AssetBuilder/PlistValue.h"

namespace assetbuilder {

constexpr unsigned kTemplateGid = 99;
constexpr unsigned kWallGids[3] = {91, 92, 93};
constexpr unsigned kChampionGid = 94;
// The pictures of the special sites 24 to 29.
constexpr unsigned kSpecialSiteGids[6] = {71, 72, 73, 74, 75, 76};

struct CityMapLayout {
    int columns = 47;
    int rows = 45;
    int tileWidth = 120; // pixels
    int tileHeight = 60;
    int pictureWidth = 240;
    int pictureHeight = 180;
    int layerOffsetX = 0;
    int layerOffsetY = -60;
    int touchColumn = -2;
    int touchRow = -4;
    int touchSize = 3;
    bool ground = true;
    bool allSpecialSites = true;
    // Pieces left out, for tests of the map's faults.
    std::vector<std::string> leaveOutLayers;
    std::vector<int> leaveOutObjects;
    bool withTouchObjects = true;
    // Touch areas a test places itself: site → x, y (from the top), width, height in object units.
    std::map<int, std::array<int, 4>> objects;
};

unsigned cityPictureGid(int buildId, int band);
std::string cityMapXml(const CityMapLayout& layout = {});
PlistValue cityBuildImages();
// Every file above: the path below the resource root and its bytes.
std::vector<std::pair<std::string, std::string>> cityMapFiles(const CityMapLayout& layout = {});

} // namespace assetbuilder
