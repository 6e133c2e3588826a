// The city map's assets for tests, written by the asset builder's city map (Tools/AssetBuilder/
// DevelopmentCityMap.h) in the tests' layout (GameAssets::writeFile):
// - "Image_General/MapLayerRes/CityBuildBlock/CityMap.tmx": isometric, 80 × 80 tiles of 60 × 30 pixels (2400
//   pixels high), no ground layer, one tileset "city.png" of 120 × 90 pictures (GIDs 1 to 100), the ten named
//   layers with the building pictures in the block layers (GID cityPictureGid(b, n)), the template tile
//   kTemplateGid at (5, 6) of each picture layer, the wall pictures kWallGids at (24, 44) and the champion layer's
//   kChampionGid at site 23's draw place (21, 22) only. The object group "TouchObjects" holds "1" to "29": 90 × 90
//   map pixels whose corner is one tile up and left of the site's draw place, so the touch rectangle of a site at
//   (c, r) is columns c − 1 to c + 2, rows r − 1 to r + 2 (no two overlap);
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

#include "Tools/AssetBuilder/DevelopmentCityMap.h"

namespace testing_support {

class GameAssets;

constexpr int kCityMapColumns = 80;
constexpr int kCityMapRows = 80;
using assetbuilder::cityBuildImages;
using assetbuilder::cityPictureGid;
using assetbuilder::kChampionGid;
using assetbuilder::kTemplateGid;
using assetbuilder::kWallGids;

// Variations of the map for tests of its faults and hit tests.
struct CityMapSpec {
    std::vector<std::string> leaveOutLayers;
    std::vector<int> leaveOutObjects;
    // Objects a test places itself: index → x, y (from the top), width, height in map pixels.
    std::map<int, std::array<int, 4>> objects;
    bool withTouchObjects = true;
};

// The builder's layout of the tests' map with the variations of `spec`.
assetbuilder::CityMapLayout cityMapLayout(const CityMapSpec& spec = {});
std::string cityMapXml(const CityMapSpec& spec = {});
// Every file above.
void writeCityMapAssets(const GameAssets& assets, const CityMapSpec& spec = {});

} // namespace testing_support
