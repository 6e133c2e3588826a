/*
 * Generates the farm's two tile maps, the plist that points into them and the pictures they need,
 * and builds the matching server snapshot message. The maps and the plist describe the same
 * template cells independently: a picture's GID is put into a layer at some cell, and the plist
 * names that layer and cell under the picture's key. Moving a template therefore means changing
 * both sides. Tests can ask the GID functions what a cell should show, as the map writer uses the
 * same numbers.
 */
#include "Tests/Support/FarmMapAssets.h"

#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tools/AssetBuilder/DevelopmentImages.h"
#include "Tools/AssetBuilder/PlistValue.h"

using assetbuilder::PlistValue;

namespace testing_support {

namespace {

const char kFolder[] = "Image_General/MapLayerRes/FarmMap/";
// The twelve crop pictures take GIDs 1 to 12, so the single templates start after them, and the
// four tree pictures take 21 to 24. Values must stay distinct, or a test could not tell which
// picture a cell shows.
constexpr unsigned kEmptyGid = 13;
constexpr unsigned kLockedGid = 14;
constexpr unsigned kSelectionGid = 15;
constexpr unsigned kTreeGid = 21;

using Grid = std::vector<unsigned>;

std::string csv(const Grid& grid) {
    std::string out;
    for (size_t i = 0; i < grid.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(grid[i]);
    }
    return out;
}

std::string layer(const char* name, int columns, int rows, const Grid& grid) {
    return " <layer name=\"" + std::string(name) + "\" width=\"" + std::to_string(columns) + "\" height=\"" +
           std::to_string(rows) + "\">\n  <data encoding=\"csv\">" + csv(grid) + "</data>\n </layer>\n";
}

// The 480 × 150 image holds 8 × 5 tiles of 60 × 30, which gives GIDs 1 to 40 from firstgid 1. A
// template GID above 40 would have no tile in it.
std::string header(int columns, int rows, const char* image) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"isometric\" width=\"" +
           std::to_string(columns) + "\" height=\"" + std::to_string(rows) +
           "\" tilewidth=\"60\" tileheight=\"30\">\n <tileset firstgid=\"1\" name=\"farm\" tilewidth=\"60\" "
           "tileheight=\"30\">\n  <image source=\"" +
           image + "\" width=\"480\" height=\"150\"/>\n </tileset>\n";
}

// The cells are stored row by row and start at 0, which TMX reads as no tile.
Grid grid(int columns, int rows) {
    return Grid(static_cast<size_t>(columns * rows), 0);
}

// Column 1, row 3 of a 20-column grid is index 61. The position is not checked, so callers must
// stay inside the grid and pass the width it was made with.
void put(Grid& g, int columns, int column, int row, unsigned gid) {
    g[static_cast<size_t>(row * columns + column)] = gid;
}

// The 30 is the tile height written by the header, making the map 960 pixels high. An object at y
// 200 with height 200 is therefore written at 960 - 200 - 200 = 560.
std::string object(int name, const std::array<int, 4>& rect) {
    // The file counts y from the top; the engine reports it from the bottom.
    const int fileY = kBackgroundRows * 30 - rect[1] - rect[3];
    return "  <object name=\"" + std::to_string(name) + "\" x=\"" + std::to_string(rect[0]) + "\" y=\"" +
           std::to_string(fileY) + "\" width=\"" + std::to_string(rect[2]) + "\" height=\"" + std::to_string(rect[3]) +
           "\"/>\n";
}

std::string farmMapXml() {
    Grid block = grid(kFarmColumns, kFarmRows), select = grid(kFarmColumns, kFarmRows);
    // Crop k and stage s land in column 3k + s with GID 3k + s + 1: the middle stage of 12003 (k =
    // 2, s = 1) is GID 8 in column 7.
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s < 3; ++s)
            put(block, kFarmColumns, 3 * k + s, 0, farmPictureGid(12001 + k, s));
    put(block, kFarmColumns, 12, 0, kEmptyGid);
    put(block, kFarmColumns, 13, 0, kLockedGid);
    put(select, kFarmColumns, 0, 0, kSelectionGid);
    Grid show = grid(kFarmColumns, kFarmRows), selected = grid(kFarmColumns, kFarmRows);
    put(show, kFarmColumns, 1, 3, 5);
    put(selected, kFarmColumns, 1, 3, 5);
    return header(kFarmColumns, kFarmRows, "farm.png") + layer("Block_Layer", kFarmColumns, kFarmRows, block) +
           layer("SelectedBlock_layer", kFarmColumns, kFarmRows, select) +
           layer("Show_Layer", kFarmColumns, kFarmRows, show) +
           layer("Selected_Layer", kFarmColumns, kFarmRows, selected) + "</map>\n";
}

std::string backgroundXml() {
    Grid trees = grid(kBackgroundColumns, kBackgroundRows), show = grid(kBackgroundColumns, kBackgroundRows);
    for (int i = 0; i < 4; ++i)
        put(trees, kBackgroundColumns, i, 0, treePictureGid(i));
    put(show, kBackgroundColumns, 0, 0, 3);
    return header(kBackgroundColumns, kBackgroundRows, "farmback.png") +
           layer("TreeBlockLayer", kBackgroundColumns, kBackgroundRows, trees) +
           layer("ShowTreeLayer", kBackgroundColumns, kBackgroundRows, show) +
           " <objectgroup name=\"TouchObjects\">\n" + object(1, kTreeObject) + object(2, kGoldObject) +
           " </objectgroup>\n</map>\n";
}

// x and y are tile coordinates in the named layer, not pixels.
PlistValue picture(const char* layerName, int x, int y) {
    return PlistValue::dictionary()
        .set("MapName", layerName)
        .set("x", PlistValue::integer(x))
        .set("y", PlistValue::integer(y));
}

// Every key holds an array, even those with a single picture, so the stage or picture number is
// the index into it. The cells have to match those filled by farmMapXml and backgroundXml.
PlistValue farmImages() {
    PlistValue images = PlistValue::dictionary();
    for (int k = 0; k < 4; ++k) {
        PlistValue stages = PlistValue::array();
        for (int s = 0; s < 3; ++s)
            stages.append(picture("Block_Layer", 3 * k + s, 0));
        images.set(std::to_string(12001 + k), stages);
    }
    images.set("12014", PlistValue::array().append(picture("Block_Layer", 12, 0)));
    images.set("12015", PlistValue::array().append(picture("Block_Layer", 13, 0)));
    images.set("12016", PlistValue::array().append(picture("SelectedBlock_layer", 0, 0)));
    PlistValue tree = PlistValue::array();
    for (int i = 0; i < 4; ++i)
        tree.append(picture("TreeBlockLayer", i, 0));
    images.set("1012", tree);
    return images;
}

} // namespace

// The two soil keys have one picture each, so their stage is ignored. For crops, 12002 at stage 2
// gives 1 + 3 + 2 = 6. An unknown crop or stage gives 0, the same value as an empty cell.
unsigned farmPictureGid(int key, int stage) {
    if (key == 12014) return kEmptyGid;
    if (key == 12015) return kLockedGid;
    if (key < 12001 || key > 12004 || stage < 0 || stage > 2) return 0;
    return static_cast<unsigned>(1 + 3 * (key - 12001) + stage);
}

// The number is not checked; the maps hold pictures 0 to 3.
unsigned treePictureGid(int picture) {
    return kTreeGid + static_cast<unsigned>(picture);
}

unsigned selectionGid() {
    return kSelectionGid;
}

void writeFarmAssets(const GameAssets& assets) {
    assets.writeFile(std::string(kFolder) + "Farm_Map.tmx", farmMapXml());
    assets.writeFile(std::string(kFolder) + "FarmBackGround.tmx", backgroundXml());
    assets.writeFile(std::string(kFolder) + "farm.png", pngHeader(480, 150));
    assets.writeFile(std::string(kFolder) + "farmback.png", pngHeader(480, 150));
    assets.write("LocalPlist/FarmImage.plist", farmImages());
    assets.writeFile("Image_General/Image/b_progress.png", pngHeader(100, 12));
    assets.writeFile("Image_General/Image/g_progress.png", pngHeader(96, 10));
    std::vector<std::string> names;
    // Ten frames 40 pixels wide match the 400 × 40 sheet written below, so the count, the frame
    // size and the sheet have to change together.
    for (int i = 1; i <= 10; ++i)
        names.push_back("GoldAnmation" + std::to_string(i) + ".png");
    assets.write("Image_General/MapLayerRes/AXAnimation/GoldAnmation.plist", assetbuilder::frameStrip(names, 40, 40));
    assets.writeFile("Image_General/MapLayerRes/AXAnimation/GoldAnmation.png", pngHeader(400, 40));
}

void writeFarmSnapshot(CommandMessage& m, const char* planted, const char* now, const char* countdownBegin) {
    m.WriteInt(0);
    // Three soils follow, each with its id, a state byte and fields that depend on that state:
    // none for 0, crop, level and planting time for 1, crop, level and the list of thieves for 2.
    // Values carry no names, so their order and widths are what the reader relies on.
    m.WriteInt(3);
    m.WriteInt(1);
    m.WriteUByte(0);
    m.WriteInt(2);
    m.WriteUByte(1);
    m.WriteShort(12001);
    m.WriteShort(1);
    m.WriteString(planted);
    m.WriteInt(3);
    m.WriteUByte(2);
    m.WriteShort(12002);
    m.WriteShort(2);
    // The number of thieves precedes their ids.
    m.WriteInt(2);
    m.WriteInt(7);
    m.WriteInt(8);
    // The state byte decides what comes next: the start time of a running countdown, or the count
    // and ids of the players who have watered so far.
    if (countdownBegin) {
        m.WriteUByte(1);
        m.WriteString(countdownBegin);
    } else {
        m.WriteUByte(0);
        m.WriteInt(1);
        m.WriteInt(7);
    }
    m.WriteString(now);
    m.WriteInt(10);
    m.WriteInt(1);
}

} // namespace testing_support
