// The city map's assets.
#include "Tools/AssetBuilder/DevelopmentCityMap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Tools/AssetBuilder/DevelopmentImages.h"

namespace assetbuilder {

namespace {

using P = PlistValue;

// Generates the isometric city map as TMX text, together with the picture list and the PNG sheets
// it refers to. Tile numbers (GIDs) tie the parts together: layerTiles writes them into the layer
// grids, and the painter of city.png works out the same number from a pixel's place in the sheet
// and picks its colours by it. cityMapFiles joins it all, handing one layout to the map text and
// the painters so that their sizes agree. The order of the layer names matters, because layerTiles
// chooses its content by index.
const char* const kLayers[10] = {"BaseBlockLayer",      "MiddleBlockLayer", "SeniorBlockLayer",  "BaseWallLayer",
                                 "MiddleWallLayer",     "SeniorWallLayer",  "ShowBaseCityLayer", "ShowMiddleCityLayer",
                                 "ShowSeniorCityLayer", "ChampionLayer"};
// The draw places of the build indexes 1 to 29.
const int kPlaces[29][2] = {{10, 10}, {9, 15},  {21, 14}, {14, 16}, {28, 13}, {30, 18}, {33, 14}, {17, 8},
                            {23, 9},  {14, 22}, {25, 20}, {29, 22}, {35, 19}, {12, 27}, {16, 26}, {25, 25},
                            {29, 27}, {11, 31}, {16, 31}, {24, 34}, {25, 30}, {24, 44}, {21, 22}, {29, 9},
                            {5, 16},  {10, 21}, {7, 26},  {22, 2},  {2, 22}};
// Build indexes count from 1, while kPlaces counts from 0. Site 22 is therefore kPlaces[21],
// column 24 and row 44; a layout needs at least 45 rows to show the wall.
constexpr int kWallSite = 22;
constexpr int kChampionSite = 23;
// The building kinds with pictures in the block layers. 1002, the wall, is absent because it is
// drawn through the three wall layers instead.
const int kPictured[] = {1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
// This kind has no entry for band 2. layerTiles and cityBuildImages both apply the exception and
// must stay in step, or the list would point at an empty cell.
constexpr int kTwoBands = 1005;
// Used for the columns and the rows of city.png alike: 10 × 10 pictures take the GIDs 1 to 100,
// which is why the ground tiles start at 101. A larger sheet would run into them.
constexpr unsigned kPictureColumns = 10;
constexpr unsigned kGroundGid = 101;
const char kFolder[] = "Image_General/MapLayerRes/CityBuildBlock/";
const char kAnimations[] = "Image_General/MapLayerRes/AXAnimation/";

using Grid = std::vector<std::uint32_t>;

struct Rgb {
    int r, g, b;
};

// Scales a colour by k, cuts off the fraction and clamps to 0..255, so a factor above 1 cannot
// wrap round in the byte. The result is opaque.
Rgba shade(const Rgb& c, double k) {
    auto part = [k](int v) { return static_cast<unsigned char>(std::max(0, std::min(255, static_cast<int>(v * k)))); };
    return Rgba{part(c.r), part(c.g), part(c.b), 255};
}

// The colours of a picture: its walls and its roof; false for a GID that shows nothing.
bool pictureColours(unsigned gid, Rgb& walls, Rgb& roof) {
    // By the kind digit of the building (1001 to 1009).
    static const Rgb kinds[10] = {{0, 0, 0},      {176, 64, 56},  {150, 150, 150}, {200, 160, 90},  {120, 90, 60},
                                  {150, 120, 70}, {70, 130, 170}, {110, 80, 160},  {225, 220, 205}, {80, 80, 95}};
    static const Rgb bands[3] = {{190, 80, 60}, {170, 175, 190}, {230, 190, 60}};
    static const Rgb specials[7] = {{200, 50, 50},  {90, 50, 120},  {110, 120, 140}, {70, 150, 70},
                                    {150, 70, 170}, {90, 190, 210}, {230, 130, 40}};
    // Undoes cityPictureGid: GID 33 has remainder 3 and quotient 1, so it is kind 1003 in band 1.
    // The remainder test also keeps 90 out, whose quotient 3 would run past bands. As this comes
    // first, a wall or special GID that met the test would be painted as a building.
    if (gid >= 1 && gid <= 90 && gid % 30 >= 1 && gid % 30 <= 9) {
        walls = kinds[gid % 30];
        roof = bands[gid / 30];
        return true;
    }
    for (int status = 0; status < 3; ++status)
        if (gid == kWallGids[status]) {
            // The walls get lighter with the status: red runs 120, 150, 180.
            walls = Rgb{120 + 30 * status, 115 + 30 * status, 105 + 25 * status};
            roof = Rgb{walls.r + 30, walls.g + 30, walls.b + 30};
            return true;
        }
    // The range test and the index below need the six special-site GIDs to be consecutive and
    // ascending. The champion takes colour 0, the others 1 to 6.
    if (gid == kChampionGid || (gid >= kSpecialSiteGids[0] && gid <= kSpecialSiteGids[5])) {
        walls = specials[gid == kChampionGid ? 0 : 1 + gid - kSpecialSiteGids[0]];
        // Halving and adding 110 gives a paler tint of the walls that cannot pass 237, so no
        // clamping is needed.
        roof = Rgb{walls.r / 2 + 110, walls.g / 2 + 110, walls.b / 2 + 110};
        return true;
    }
    if (gid == kTemplateGid) {
        walls = roof = Rgb{255, 0, 255};
        return true;
    }
    return false;
}

// A pixel of a block picture w × h: a box standing on its footprint (a diamond w wide and w / 2 high at the
// bottom), its roof the same diamond at the top; its left wall lit, its right wall in shadow.
Rgba blockPixel(unsigned gid, int x, int y, int w, int h) {
    Rgb walls{}, roof{};
    if (!pictureColours(gid, walls, roof)) return Rgba{0, 0, 0, 0};
    // The added 0.5 samples the pixel's centre. For a 120 × 90 picture q is 30 and half is 60: the
    // roof diamond is centred 30 pixels below the top, and the footprint's centre lies 30 above
    // the bottom.
    const double q = w / 4.0, half = w / 2.0, px = x + 0.5, py = y + 0.5;
    if (std::abs(px - half) / half + std::abs(py - q) / q <= 1) return shade(roof, 1.0);
    const double along = px < half ? px / 2 : (w - px) / 2; // the walls' edges fall by half a pixel a pixel
    // In that picture the wall spans 30 to 60 at the left edge and 60 to 90 in the middle,
    // starting exactly where the roof ends. The roof was tested first, so what is cut away here is
    // the corners above it and below the footprint.
    if (py < q + along || py > h - q + along) return Rgba{0, 0, 0, 0};
    return px < half ? shade(walls, 1.0) : shade(walls, 0.72);
}

// A ground tile: a diamond of the map's tile size with a darker rim, reaching a pixel past its edges so that
// neighbouring tiles leave no gap.
Rgba groundPixel(int x, int y, int tw, int th) {
    // The image holds two tiles side by side; tile picks the shade and x % tw the place within the
    // tile.
    const int tile = x / tw;
    const double px = x % tw + 0.5, py = y + 0.5;
    // d is 0 in the tile's centre and 1 on the diamond's edge. One pixel of height changes it by 2
    // / th (0.05 for a tile 40 high), so the tests below reach one pixel outside and darken one
    // pixel inside.
    const double d = std::abs(px - tw / 2.0) / (tw / 2.0) + std::abs(py - th / 2.0) / (th / 2.0);
    if (d > 1 + 2.0 / th) return Rgba{0, 0, 0, 0};
    const Rgb grass = tile == 0 ? Rgb{96, 140, 70} : Rgb{104, 148, 76};
    return shade(grass, d > 1 - 2.0 / th ? 0.88 : 1.0);
}

void put(Grid& grid, int columns, int rows, int column, int row, std::uint32_t gid) {
    // A place outside the map is dropped silently, so a layout smaller than the usual one loses
    // those sites instead of writing past the grid.
    if (column < 0 || row < 0 || column >= columns || row >= rows) return;
    grid[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)] = gid;
}

// The site must be 1 to 29; the index into kPlaces is not checked, only the resulting cell is.
void putAtSite(Grid& grid, const CityMapLayout& layout, int site, std::uint32_t gid) {
    put(grid, layout.columns, layout.rows, kPlaces[site - 1][0], kPlaces[site - 1][1], gid);
}

// Fills one layer by its index in kLayers: 0 to 2 are the block layers, 3 to 5 the wall's, 6 to 8
// the Show layers and 9 the champion's. Cells not set stay 0, which TMX reads as no tile.
Grid layerTiles(const CityMapLayout& layout, int layer) {
    Grid grid(static_cast<std::size_t>(layout.columns) * static_cast<std::size_t>(layout.rows), 0);
    if (layer < 3) {
        // The block layers serve as a palette: kind 1007 lies at column 7, row 0, and in layer 1
        // has GID 37. cityBuildImages names the same cells, so the two must change together.
        for (int id : kPictured)
            if (layer < 2 || id != kTwoBands)
                put(grid, layout.columns, layout.rows, id - 1000, 0, cityPictureGid(id, layer));
    } else if (layer < 6) {
        putAtSite(grid, layout, kWallSite, kWallGids[layer - 3]);
    } else if (layer < 9) {
        // A single template tile per Show layer, in a cell that is none of kPlaces and so covers
        // no site.
        put(grid, layout.columns, layout.rows, 5, 6, kTemplateGid);
    } else {
        putAtSite(grid, layout, kChampionSite, kChampionGid);
        // Sites 24 to 29 take the special GIDs 0 to 5 in order; without the flag only the
        // champion's site is drawn.
        if (layout.allSpecialSites)
            for (int site = kChampionSite + 1; site <= 29; ++site)
                putAtSite(grid, layout, site, kSpecialSiteGids[site - kChampionSite - 1]);
    }
    return grid;
}

std::string csv(const Grid& grid) {
    std::string out;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(grid[i]);
    }
    return out;
}

std::string layerXml(const CityMapLayout& layout, const std::string& name, const Grid& grid) {
    std::string xml = " <layer name=\"" + name + "\" width=\"" + std::to_string(layout.columns) + "\" height=\"" +
                      std::to_string(layout.rows) + "\"";
    if (layout.layerOffsetX) xml += " offsetx=\"" + std::to_string(layout.layerOffsetX) + "\"";
    if (layout.layerOffsetY) xml += " offsety=\"" + std::to_string(layout.layerOffsetY) + "\"";
    return xml + ">\n  <data encoding=\"csv\">" + csv(grid) + "</data>\n </layer>\n";
}

std::string object(int index, const std::array<int, 4>& rect) {
    return "  <object name=\"" + std::to_string(index) + "\" x=\"" + std::to_string(rect[0]) + "\" y=\"" +
           std::to_string(rect[1]) + "\" width=\"" + std::to_string(rect[2]) + "\" height=\"" +
           std::to_string(rect[3]) + "\"/>\n";
}

// Both axes are scaled by the tile height, since TMX measures objects on isometric maps in that
// unit along columns and rows alike. With height 40, no touch offsets and touchSize 2, site 1 at
// (10, 10) gets x 400, y 400 and a side of 80.
std::array<int, 4> touchArea(const CityMapLayout& layout, int index) {
    const int th = layout.tileHeight, side = layout.touchSize * th;
    const int x = (kPlaces[index - 1][0] + layout.touchColumn) * th;
    const int y = (kPlaces[index - 1][1] + layout.touchRow) * th;
    return {x, y, side, side};
}

std::string tileset(unsigned firstGid, const char* name, int tw, int th, const char* image, int iw, int ih) {
    return " <tileset firstgid=\"" + std::to_string(firstGid) + "\" name=\"" + name + "\" tilewidth=\"" +
           std::to_string(tw) + "\" tileheight=\"" + std::to_string(th) + "\">\n  <image source=\"" + image +
           "\" width=\"" + std::to_string(iw) + "\" height=\"" + std::to_string(ih) + "\"/>\n </tileset>\n";
}

// The frames "<name>1.png" to "<name><count>.png" of an animation, 40 × 40 pixels each.
PlistValue frameSheet(const std::string& name, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(name + std::to_string(i) + ".png");
    return frameStrip(names, 40, 40);
}

// The status plate: dark wood with a light rim, partly see-through.
Rgba platePixel(unsigned x, unsigned y) {
    // The limits 78 and 38 give a rim two pixels wide only on an 80 × 40 picture, the size
    // cityMapFiles paints; change them together.
    const bool rim = x < 2 || y < 2 || x >= 78 || y >= 38;
    return rim ? Rgba{214, 180, 110, 230} : Rgba{70, 45, 25, 200};
}

} // namespace

// Each band moves the number on by 30, so kind 1003 has 3, 33 and 63. pictureColours relies on
// this formula to find the kind and band again.
unsigned cityPictureGid(int buildId, int band) {
    return static_cast<unsigned>(buildId - 1000 + 30 * band);
}

std::string cityMapXml(const CityMapLayout& layout) {
    const std::string w = std::to_string(layout.columns), h = std::to_string(layout.rows);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"isometric\" "
                      "width=\"" +
                      w + "\" height=\"" + h + "\" tilewidth=\"" + std::to_string(layout.tileWidth) +
                      "\" tileheight=\"" + std::to_string(layout.tileHeight) + "\">\n";
    xml += tileset(1, "city", layout.pictureWidth, layout.pictureHeight, "city.png",
                   layout.pictureWidth * static_cast<int>(kPictureColumns),
                   layout.pictureHeight * static_cast<int>(kPictureColumns));
    if (layout.ground) {
        xml += tileset(kGroundGid, "ground", layout.tileWidth, layout.tileHeight, "ground.png", 2 * layout.tileWidth,
                       layout.tileHeight);
        // Written before the other layers because TMX draws layers in file order, and the ground
        // must lie beneath the buildings. The grid starts as tile 101, and cells with an odd
        // column and row sum become 102, giving a checkerboard.
        Grid grass(static_cast<std::size_t>(layout.columns) * static_cast<std::size_t>(layout.rows), kGroundGid);
        for (int row = 0; row < layout.rows; ++row)
            for (int column = 0; column < layout.columns; ++column)
                if ((column + row) % 2) put(grass, layout.columns, layout.rows, column, row, kGroundGid + 1);
        xml += layerXml(layout, "GroundLayer", grass);
    }
    for (int layer = 0; layer < 10; ++layer) {
        const std::string name = kLayers[layer];
        if (std::count(layout.leaveOutLayers.begin(), layout.leaveOutLayers.end(), name)) continue;
        xml += layerXml(layout, name, layerTiles(layout, layer));
    }
    if (layout.withTouchObjects) {
        xml += " <objectgroup name=\"TouchObjects\">\n";
        for (int index = 1; index <= 29; ++index) {
            if (std::count(layout.leaveOutObjects.begin(), layout.leaveOutObjects.end(), index)) continue;
            // A rectangle set for this index in the layout replaces the computed one and is
            // written as it stands, in map pixels and not in tiles.
            auto own = layout.objects.find(index);
            xml += object(index, own != layout.objects.end() ? own->second : touchArea(layout, index));
        }
        xml += " </objectgroup>\n";
    }
    return xml + "</map>\n";
}

// Builds the lookup from kind to band to layer name and cell, with the numbers as text keys:
// "1004" and "1" lead to MiddleBlockLayer at x 4, y 0. The layer names repeat the first three of
// kLayers and must match them.
PlistValue cityBuildImages() {
    const char* const blocks[3] = {"BaseBlockLayer", "MiddleBlockLayer", "SeniorBlockLayer"};
    PlistValue images = PlistValue::dictionary();
    for (int id : kPictured) {
        PlistValue bands = PlistValue::dictionary();
        for (int band = 0; band < (id == kTwoBands ? 2 : 3); ++band) {
            PlistValue entry = PlistValue::dictionary();
            entry.set("MapName", blocks[band]);
            entry.set("x", PlistValue::integer(id - 1000));
            entry.set("y", PlistValue::integer(0));
            bands.set(std::to_string(band), entry);
        }
        images.set(std::to_string(id), bands);
    }
    return images;
}

std::vector<std::pair<std::string, std::string>> cityMapFiles(const CityMapLayout& layout) {
    const std::string folder = kFolder, animations = kAnimations;
    const int pw = layout.pictureWidth, ph = layout.pictureHeight;
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back(folder + "CityMap.tmx", cityMapXml(layout));
    files.emplace_back(folder + "city.png",
                       paintedPng(static_cast<unsigned>(pw) * kPictureColumns,
                                  static_cast<unsigned>(ph) * kPictureColumns, [pw, ph](unsigned x, unsigned y) {
                                      // Numbers the pictures row by row from 1, as a TMX tileset
                                      // does. With 120 × 90 pictures the pixel (250, 280) lies in
                                      // row 3, column 2, so it belongs to GID 33, at (10, 10)
                                      // within that picture.
                                      const unsigned gid = 1 + (y / ph) * kPictureColumns + x / pw;
                                      return blockPixel(gid, static_cast<int>(x % pw), static_cast<int>(y % ph), pw,
                                                        ph);
                                  }));
    // The same flag decides whether the map text names ground.png, so the image and its reference
    // appear or vanish together.
    if (layout.ground) {
        const int tw = layout.tileWidth, th = layout.tileHeight;
        files.emplace_back(
            folder + "ground.png",
            paintedPng(2 * static_cast<unsigned>(tw), static_cast<unsigned>(th), [tw, th](unsigned x, unsigned y) {
                return groundPixel(static_cast<int>(x), static_cast<int>(y), tw, th);
            }));
    }
    files.emplace_back(folder + "BuildStatus.png", paintedPng(80, 40, platePixel));
    files.emplace_back("LocalPlist/CityBuildImage.plist", cityBuildImages().toXml());
    files.emplace_back(animations + "Building.plist", frameSheet("Building", 5).toXml());
    // The width is the frame count times 40, here 5 × 40 and below 4 × 40; a changed count in
    // frameSheet needs a changed width, or frames would lie outside the image.
    files.emplace_back(animations + "Building.png", solidPng(200, 40, 230, 150, 40));
    files.emplace_back(animations + "AXFrame.plist", frameSheet("AXFrame", 4).toXml());
    files.emplace_back(animations + "AXFrame.png", solidPng(160, 40, 250, 230, 120));
    return files;
}

} // namespace assetbuilder
