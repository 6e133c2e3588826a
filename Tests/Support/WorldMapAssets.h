// The world map's assets for tests and benchmarks, written under "Image_General/MapLayerRes/WorldMapBlock/"
// (GameAssets::writeFile):
// - "WorldMap.tmx": orthogonal, 300 × 300 tiles of 32 × 32 pixels (a cell is 16 × 16 points), one tileset
//   "world.png" (GIDs 1 to 100), the five layers "CityBuildLayer" and "CityFlagLayer" (templates, with the GID of
//   templateGid at every template place) and "ShowCityBuildLayer", "ShowSelectLayer", "ShowCityFlagLayer" (empty
//   but for kCityLoadTile at (0, 1), kSelectLoadTile at (0, 1) and kFlagLoadTile at (0, 0), which loading clears);
// - the pieces "WorldMap0.tmx" to "WorldMap3.tmx", 50 × 50 tiles each, and the marker "WapSelect.png" (64 × 64).
#pragma once

namespace testing_support {

class GameAssets;

constexpr int kWorldTileSize = 32;
constexpr int kWorldCells = 300;
constexpr unsigned kCityLoadTile = 97, kSelectLoadTile = 98, kFlagLoadTile = 99;

// The GID the template layers carry at a template place: "CityBuildLayer" rows 1, 3 and 4, "CityFlagLayer" row 0.
unsigned templateGid(const char* layer, int column, int row);
void writeWorldMapAssets(const GameAssets& assets);

} // namespace testing_support
