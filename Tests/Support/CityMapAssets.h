// The city map's assets, authored for tests (GameAssets::writeFile and write):
// - "Image_General/MapLayerRes/CityBuildBlock/CityMap.tmx": isometric, 80 × 80 tiles of 60 × 30 pixels (2400
//   pixels high), one tileset "city.png" of 120 × 90 tiles (GIDs 1 to 100), the ten named layers in the order
//   BaseBlockLayer, MiddleBlockLayer, SeniorBlockLayer, BaseWallLayer, MiddleWallLayer, SeniorWallLayer,
//   ShowBaseCityLayer, ShowMiddleCityLayer, ShowSeniorCityLayer, ChampionLayer. The block layers hold the building
//   pictures (building b's band-n picture at (b − 1000, 0) of the band's block layer, GID cityPictureGid(b, n));
//   each picture layer a tile at (5, 6) (GID kTemplateGid); each wall layer its picture at the wall's draw place
//   (24, 44) (GIDs kWallGids); the champion layer a tile at site 23's draw place (21, 22) (kChampionGid). The
//   object group "TouchObjects" holds "1" to "29": 90 × 90 map pixels whose corner is one tile up and left of the
//   site's draw place, so the touch rectangle of a site at (c, r) is columns c − 1 to c + 2, rows r − 1 to r + 2
//   (no two overlap);
// - "LocalPlist/CityBuildImage.plist": buildings 1001, 1003, 1004, 1006, 1007, 1008 and 1009 with bands "0" to
//   "2", 1005 with "0" and "1" only (no wall 1002);
// - "Image_General/MapLayerRes/CityBuildBlock/BuildStatus.png" (80 × 40 pixels) and the tileset image;
// - "Image_General/MapLayerRes/AXAnimation/Building.plist|.png" (frames "Building1.png" to "Building5.png") and
//   "AXFrame.plist|.png" (four frames).
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Tools/AssetBuilder/PlistValue.h"

namespace testing_support {

class GameAssets;

constexpr int kCityMapColumns = 80;
constexpr int kCityMapRows = 80;
constexpr unsigned kTemplateGid = 99;
constexpr unsigned kWallGids[3] = {91, 92, 93};
constexpr unsigned kChampionGid = 94;

// Variations of the map for tests of its faults and hit tests.
struct CityMapSpec {
    std::vector<std::string> leaveOutLayers;
    std::vector<int> leaveOutObjects;
    // Objects a test places itself: index → x, y (from the top), width, height in map pixels.
    std::map<int, std::array<int, 4>> objects;
    bool withTouchObjects = true;
};

unsigned cityPictureGid(int buildId, int band);
std::string cityMapXml(const CityMapSpec& spec = {});
assetbuilder::PlistValue cityBuildImages();
// Every file above.
void writeCityMapAssets(const GameAssets& assets, const CityMapSpec& spec = {});

} // namespace testing_support
