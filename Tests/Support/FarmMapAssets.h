// The farm's assets for tests, written at test time in the tests' layout (GameAssets::writeFile):
// - "Image_General/MapLayerRes/FarmMap/Farm_Map.tmx": isometric, 20 × 20 tiles of 60 × 30 pixels, one tileset
//   "farm.png" (GIDs 1 to 40); layers "Block_Layer" (the soil templates in row 0: crop 12001 + k stage s at
//   (3k + s, 0), the empty soil 12014 at (12, 0), the locked soil 12015 at (13, 0)), "SelectedBlock_layer" (the
//   selection mark at (0, 0)), "Show_Layer" and "Selected_Layer" (each with a stray tile at (1, 3), which the map
//   clears);
// - "Image_General/MapLayerRes/FarmMap/FarmBackGround.tmx": isometric, 32 × 32 tiles of 60 × 30 pixels (1920 ×
//   960), layers "TreeBlockLayer" (the tree's pictures 0 to 3 at (i, 0)) and "ShowTreeLayer" (a stray tile at
//   (0, 0)), and the object group "TouchObjects": "1" the money tree and "2" the gold mine (kTreeObject,
//   kGoldObject: x, y as the engine reports them, from the bottom, width, height);
// - "LocalPlist/FarmImage.plist" naming those templates ("12001"–"12004" three stages, "12014", "12015",
//   "12016", "1012" pictures 0–3);
// - "Image_General/Image/b_progress.png" (100 × 12), "g_progress.png" (96 × 10), the tilesets, and the sheet
//   "Image_General/MapLayerRes/AXAnimation/GoldAnmation.plist|.png" (frames "GoldAnmation1.png" to "10").
#pragma once

#include <array>

class CommandMessage;

namespace testing_support {

class GameAssets;

constexpr int kFarmColumns = 20;
constexpr int kFarmRows = 20;
constexpr int kBackgroundColumns = 32;
constexpr int kBackgroundRows = 32;
constexpr std::array<int, 4> kTreeObject{1500, 200, 200, 200};
constexpr std::array<int, 4> kGoldObject{1000, 200, 200, 200};

// The template GID of a farm picture key and stage (0 for a key without templates).
unsigned farmPictureGid(int key, int stage);
// The GID of the tree's picture i.
unsigned treePictureGid(int picture);
unsigned selectionGid();

void writeFarmAssets(const GameAssets& assets);
// The farm snapshot (answer 4103/2) the farm tests enter with: soil 1 empty; soil 2 crop 12001 level 1 planted at
// `planted`; soil 3 crop 12002 level 2 ripe, stolen from by 7 and 8; the money tree collecting waterings, watered by
// 7 (or, with `countdownBegin`, its countdown begun then); the server time `now`, activity bonus 10, a gold-mine
// investment running.
void writeFarmSnapshot(CommandMessage& m, const char* planted, const char* now, const char* countdownBegin = nullptr);

} // namespace testing_support
