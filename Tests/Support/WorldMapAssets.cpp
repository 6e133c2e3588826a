/*
 * Builds tile maps as TMX text from row-major grids of GIDs and writes them, with PNG headers for
 * the pictures they name, through GameAssets. The grids are filled first, then turned into layers
 * by layerXml and csv, and wrapped in one map element by mapXml. The template tiles come from
 * templateGid, which tests can call too, so the expected GIDs and the written ones share one
 * source.
 */
#include "Tests/Support/WorldMapAssets.h"

#include <cstring>
#include <string>
#include <vector>

#include "Tests/Support/GameAssets.h"
#include "Tests/Support/ImageFixtures.h"

namespace testing_support {

namespace {

const char kFolder[] = "Image_General/MapLayerRes/WorldMapBlock/";

// Joins the GIDs with commas and starts a new line after every kWorldCells values, the comma
// staying before the line break. Index 300 thus opens the second row of the 300-wide map.
std::string csv(const std::vector<unsigned>& tiles) {
    std::string out;
    out.reserve(tiles.size() * 2);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i) out += i % kWorldCells == 0 ? ",\n" : ",";
        out += std::to_string(tiles[i]);
    }
    return out;
}

std::string layerXml(const char* name, int columns, int rows, const std::vector<unsigned>& tiles) {
    return " <layer name=\"" + std::string(name) + "\" width=\"" + std::to_string(columns) + "\" height=\"" +
           std::to_string(rows) + "\">\n  <data encoding=\"csv\">" + csv(tiles) + "</data>\n </layer>\n";
}

// One tileset starting at GID 1 serves the world map and the pieces alike. Its 320-pixel image
// holds ten tiles of 32 pixels a row, so the tile at column c and row r has GID 1 + 10r + c.
std::string mapXml(int columns, int rows, const std::string& layers) {
    const std::string t = std::to_string(kWorldTileSize);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"" +
           std::to_string(columns) + "\" height=\"" + std::to_string(rows) + "\" tilewidth=\"" + t +
           "\" tileheight=\"" + t + "\">\n <tileset firstgid=\"1\" name=\"world\" tilewidth=\"" + t +
           "\" tileheight=\"" + t + "\">\n  <image source=\"world.png\" width=\"320\" height=\"320\"/>\n </tileset>\n" +
           layers + "</map>\n";
}

std::vector<unsigned> emptyGrid() {
    return std::vector<unsigned>(static_cast<std::size_t>(kWorldCells) * kWorldCells, 0u);
}

// Cells are stored row by row from the top: (2, 3) is index 3 * 300 + 2 = 902. Both coordinates
// must lie in 0 to 299.
void put(std::vector<unsigned>& grid, int x, int y, unsigned gid) {
    grid[static_cast<std::size_t>(y) * kWorldCells + static_cast<std::size_t>(x)] = gid;
}

} // namespace

// City templates use the tile at their own column and row of the tileset, so (2, 3) gives 33.
// Flags in row 0 use tileset row 5, so column 4 gives 55. Other rows give 0, which is no tile.
unsigned templateGid(const char* layer, int column, int row) {
    if (std::strcmp(layer, "CityFlagLayer") == 0) return row == 0 ? 51u + static_cast<unsigned>(column) : 0u;
    switch (row) {
    case 1:
        return 11u + static_cast<unsigned>(column);
    case 3:
        return 31u + static_cast<unsigned>(column);
    case 4:
        return 41u + static_cast<unsigned>(column);
    default:
        return 0;
    }
}

void writeWorldMapAssets(const GameAssets& assets) {
    std::vector<unsigned> cities = emptyGrid(), flags = emptyGrid(), shownCities = emptyGrid(),
                          shownSelect = emptyGrid(), shownFlags = emptyGrid();
    for (int column = 0; column < 3; ++column) {
        put(cities, column, 1, templateGid("CityBuildLayer", column, 1));
        put(cities, column, 3, templateGid("CityBuildLayer", column, 3));
    }
    for (int column = 0; column < 5; ++column) {
        put(cities, column, 4, templateGid("CityBuildLayer", column, 4));
        put(flags, column, 0, templateGid("CityFlagLayer", column, 0));
    }
    put(shownCities, 0, 1, kCityLoadTile);
    put(shownSelect, 0, 1, kSelectLoadTile);
    put(shownFlags, 0, 0, kFlagLoadTile);
    const std::string layers = layerXml("CityBuildLayer", kWorldCells, kWorldCells, cities) +
                               layerXml("CityFlagLayer", kWorldCells, kWorldCells, flags) +
                               layerXml("ShowCityBuildLayer", kWorldCells, kWorldCells, shownCities) +
                               layerXml("ShowSelectLayer", kWorldCells, kWorldCells, shownSelect) +
                               layerXml("ShowCityFlagLayer", kWorldCells, kWorldCells, shownFlags);
    const std::string folder = kFolder;
    assets.writeFile(folder + "WorldMap.tmx", mapXml(kWorldCells, kWorldCells, layers));
    for (int i = 0; i < 4; ++i) {
        // These rows are 50 tiles wide, while csv breaks lines after 300 values, so the text is
        // joined here; each tile is GID 1.
        std::string piece;
        for (int row = 0; row < 50; ++row) {
            if (row) piece += ",\n";
            for (int column = 0; column < 50; ++column)
                piece += column ? ",1" : "1";
        }
        assets.writeFile(folder + "WorldMap" + std::to_string(i) + ".tmx",
                         mapXml(50, 50,
                                " <layer name=\"Ground\" width=\"50\" height=\"50\">\n  <data encoding=\"csv\">" +
                                    piece + "</data>\n </layer>\n"));
    }
    assets.writeFile(folder + "world.png", pngHeader(320, 320));
    assets.writeFile(folder + "WapSelect.png", pngHeader(64, 64));
}

} // namespace testing_support
