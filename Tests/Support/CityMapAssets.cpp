#include "Tests/Support/CityMapAssets.h"

#include <algorithm>
#include <cstdint>

#include "Tests/Support/GameAssets.h"
#include "Tests/Support/ImageFixtures.h"

using assetbuilder::PlistValue;

namespace testing_support {

namespace {

const char* const kLayers[10] = {"BaseBlockLayer",      "MiddleBlockLayer", "SeniorBlockLayer",  "BaseWallLayer",
                                 "MiddleWallLayer",     "SeniorWallLayer",  "ShowBaseCityLayer", "ShowMiddleCityLayer",
                                 "ShowSeniorCityLayer", "ChampionLayer"};
// The draw places of the build indexes 1 to 29.
const int kPlaces[29][2] = {{10, 10}, {9, 15},  {21, 14}, {14, 16}, {28, 13}, {30, 18}, {33, 14}, {17, 8},
                            {23, 9},  {14, 22}, {25, 20}, {29, 22}, {35, 19}, {12, 27}, {16, 26}, {25, 25},
                            {29, 27}, {11, 31}, {16, 31}, {24, 34}, {25, 30}, {24, 44}, {21, 22}, {29, 9},
                            {5, 16},  {10, 21}, {7, 26},  {22, 2},  {2, 22}};
const int kPictured[] = {1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
constexpr int kTwoBands = 1005;

using Grid = std::vector<std::uint32_t>;

void put(Grid& grid, int column, int row, std::uint32_t gid) {
    grid[static_cast<std::size_t>(row * kCityMapColumns + column)] = gid;
}

std::string csv(const Grid& grid) {
    std::string out;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(grid[i]);
    }
    return out;
}

Grid layerTiles(int layer) {
    Grid grid(static_cast<std::size_t>(kCityMapColumns * kCityMapRows), 0);
    if (layer < 3) {
        for (int id : kPictured)
            if (layer < 2 || id != kTwoBands) put(grid, id - 1000, 0, cityPictureGid(id, layer));
    } else if (layer < 6) {
        put(grid, 24, 44, kWallGids[layer - 3]);
    } else if (layer < 9) {
        put(grid, 5, 6, kTemplateGid);
    } else {
        put(grid, 21, 22, kChampionGid);
    }
    return grid;
}

std::string object(int index, const std::array<int, 4>& rect) {
    return "  <object name=\"" + std::to_string(index) + "\" x=\"" + std::to_string(rect[0]) + "\" y=\"" +
           std::to_string(rect[1]) + "\" width=\"" + std::to_string(rect[2]) + "\" height=\"" +
           std::to_string(rect[3]) + "\"/>\n";
}

PlistValue frameSheet(const std::string& name, int frames) {
    PlistValue all = PlistValue::dictionary();
    for (int i = 1; i <= frames; ++i) {
        PlistValue frame = PlistValue::dictionary();
        frame.set("frame", PlistValue::string("{{" + std::to_string(40 * (i - 1)) + ",0},{40,40}}"));
        frame.set("offset", "{0,0}");
        frame.set("rotated", PlistValue::boolean(false));
        frame.set("sourceSize", "{40,40}");
        all.set(name + std::to_string(i) + ".png", frame);
    }
    PlistValue metadata = PlistValue::dictionary();
    metadata.set("format", PlistValue::integer(2));
    PlistValue root = PlistValue::dictionary();
    root.set("frames", all);
    root.set("metadata", metadata);
    return root;
}

} // namespace

unsigned cityPictureGid(int buildId, int band) {
    return static_cast<unsigned>(buildId - 1000 + 30 * band);
}

std::string cityMapXml(const CityMapSpec& spec) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"isometric\" "
                      "width=\"80\" height=\"80\" tilewidth=\"60\" tileheight=\"30\">\n"
                      " <tileset firstgid=\"1\" name=\"city\" tilewidth=\"120\" tileheight=\"90\">\n"
                      "  <image source=\"city.png\" width=\"1200\" height=\"900\"/>\n </tileset>\n";
    for (int layer = 0; layer < 10; ++layer) {
        const std::string name = kLayers[layer];
        if (std::count(spec.leaveOutLayers.begin(), spec.leaveOutLayers.end(), name)) continue;
        xml += " <layer name=\"" + name + "\" width=\"80\" height=\"80\">\n  <data encoding=\"csv\">" +
               csv(layerTiles(layer)) + "</data>\n </layer>\n";
    }
    if (spec.withTouchObjects) {
        xml += " <objectgroup name=\"TouchObjects\">\n";
        for (int index = 1; index <= 29; ++index) {
            if (std::count(spec.leaveOutObjects.begin(), spec.leaveOutObjects.end(), index)) continue;
            auto own = spec.objects.find(index);
            const std::array<int, 4> rect =
                own != spec.objects.end()
                    ? own->second
                    : std::array<int, 4>{(kPlaces[index - 1][0] - 1) * 30, (kPlaces[index - 1][1] - 1) * 30, 90, 90};
            xml += object(index, rect);
        }
        xml += " </objectgroup>\n";
    }
    return xml + "</map>\n";
}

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

void writeCityMapAssets(const GameAssets& assets, const CityMapSpec& spec) {
    const std::string folder = "Image_General/MapLayerRes/CityBuildBlock/";
    assets.writeFile(folder + "CityMap.tmx", cityMapXml(spec));
    assets.writeFile(folder + "city.png", pngHeader(1200, 900));
    assets.writeFile(folder + "BuildStatus.png", pngHeader(80, 40));
    assets.write("LocalPlist/CityBuildImage.plist", cityBuildImages());
    const std::string animations = "Image_General/MapLayerRes/AXAnimation/";
    assets.write(animations + "Building.plist", frameSheet("Building", 5));
    assets.writeFile(animations + "Building.png", pngHeader(200, 40));
    assets.write(animations + "AXFrame.plist", frameSheet("AXFrame", 4));
    assets.writeFile(animations + "AXFrame.png", pngHeader(160, 40));
}

} // namespace testing_support
