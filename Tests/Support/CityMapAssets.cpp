/*
 * Turns a CityMapSpec into the asset builder's layout, and that layout into the map's XML or its
 * files. Both outputs go through cityMapLayout(), so one spec describes the same map in either
 * form.
 */
#include "Tests/Support/CityMapAssets.h"

#include "Tests/Support/GameAssets.h"

namespace testing_support {

assetbuilder::CityMapLayout cityMapLayout(const CityMapSpec& spec) {
    assetbuilder::CityMapLayout layout;
    layout.columns = kCityMapColumns;
    layout.rows = kCityMapRows;
    layout.tileWidth = 60;
    // An isometric map of 80 × 80 such tiles is (80 + 80) × 30 / 2 = 2400 pixels high.
    layout.tileHeight = 30;
    layout.pictureWidth = 120;
    layout.pictureHeight = 90;
    layout.layerOffsetX = 0;
    layout.layerOffsetY = 0;
    layout.touchColumn = -1;
    layout.touchRow = -1;
    layout.touchSize = 3;
    layout.ground = false;
    layout.allSpecialSites = false;
    layout.leaveOutLayers = spec.leaveOutLayers;
    layout.leaveOutObjects = spec.leaveOutObjects;
    layout.withTouchObjects = spec.withTouchObjects;
    layout.objects = spec.objects;
    return layout;
}

std::string cityMapXml(const CityMapSpec& spec) {
    return assetbuilder::cityMapXml(cityMapLayout(spec));
}

void writeCityMapAssets(const GameAssets& assets, const CityMapSpec& spec) {
    // Each entry pairs a path with the content written there.
    for (const auto& file : assetbuilder::cityMapFiles(cityMapLayout(spec)))
        assets.writeFile(file.first, file.second);
}

} // namespace testing_support
