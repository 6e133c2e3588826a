// The development city map (the asset builder's own layout) in the city scene: every picture of a building, of
// the wall and of a special site stands with its bottom-left corner at the point the city map's conversions give
// its site, its status plate over it, and a touch on its footprint or its roof finds that site.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Sprite.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/Support/CitySession.h"
#include "Tests/Support/GameAssets.h"
#include "Tools/AssetBuilder/DevelopmentCityMap.h"

using engine::Point;
using engine::Size;

namespace {

class DevelopmentCityMapTest : public testing_support::CitySession {
protected:
    void SetUp() override {
        CitySession::SetUp();
        for (const auto& file : assetbuilder::cityMapFiles())
            assets->writeFile(file.first, file.second);
    }

    // The site found under a point of the map node, as a touch there finds it.
    int siteAt(CityMapLayer* layer, engine::TMXTiledMap* map, const Point& node) const {
        const float height = map->getMapSize().height * map->getTileSize().height;
        Point remainder;
        return layer->GetTouch_MapIndex(
            CCityMapOperate::GetIntance()->ScreenToMap(Point(node.x, height - node.y), remainder));
    }
};

TEST_F(DevelopmentCityMapTest, EveryPictureStandsOnItsSiteUnderItsPlateAndATouchOnItFindsTheSite) {
    const int kinds[] = {1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
    for (int site = 1; site <= 21; ++site)
        build(site, kinds[(site - 1) % 8], 3);
    build(22, 1002, 3);
    set(5010, 3);
    CityMapLayer* layer = enterCity();
    ASSERT_NE(layer, nullptr);
    engine::TMXTiledMap* map = layer->GetCitySceneMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(47, 45));
    EXPECT_NE(map->layerNamed("GroundLayer"), nullptr);

    for (int site = 1; site <= 29; ++site) {
        SCOPED_TRACE(site);
        const char* layerName = site <= 21 ? "ShowBaseCityLayer" : site == 22 ? "BaseWallLayer" : "ChampionLayer";
        engine::TMXLayer* tiles = map->layerNamed(layerName);
        ASSERT_NE(tiles, nullptr);
        const Point place = CCityMapOperate::GetIntance()->GetBuildImageDrawPoistion(site);
        ASSERT_NE(tiles->tileGIDAt(place), 0u);
        engine::Sprite* picture = tiles->tileAt(place);
        ASSERT_NE(picture, nullptr);
        const Point corner = tiles->getPosition() + picture->getPosition();
        const Point drawn = layer->ConvertBuildIndexToMapPosition(site);
        EXPECT_NEAR(corner.x, drawn.x, 1e-3);
        EXPECT_NEAR(corner.y, drawn.y, 1e-3);
        const Size box = picture->getContentSize();
        EXPECT_EQ(box, Size(120, 90));

        // The plate stands over the picture: within its width, above its footprint, on it unless lifted (the
        // wall's and the town hall's plates are lifted higher).
        engine::Sprite* plate = layer->GetStatusPlate(site);
        ASSERT_NE(plate, nullptr);
        const Point at = plate->getPosition();
        EXPECT_GT(at.x, corner.x);
        EXPECT_LT(at.x, corner.x + box.width);
        EXPECT_GT(at.y, corner.y + box.height / 3);
        if (site <= 21 && kinds[(site - 1) % 8] != 1001) {
            EXPECT_LT(at.y, corner.y + box.height);
        }

        // The footprint's middle and the roof's middle.
        EXPECT_EQ(siteAt(layer, map, corner + Point(box.width / 2, box.height / 3)), site);
        EXPECT_EQ(siteAt(layer, map, corner + Point(box.width / 2, box.height * 2 / 3)), site);
    }
}

TEST_F(DevelopmentCityMapTest, EveryBuildingKindAndBandOfThePictureListHasItsPicture) {
    CityMapLayer* layer = enterCity();
    ASSERT_NE(layer, nullptr);
    for (int kind : {1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009}) {
        for (int level : {1, 10, 20}) {
            if (kind == 1005 && level == 20) {
                EXPECT_EQ(layer->GetBuildPicGID(kind, level), -1); // the warehouse has two bands
                continue;
            }
            EXPECT_EQ(layer->GetBuildPicGID(kind, level),
                      static_cast<int>(assetbuilder::cityPictureGid(kind, level / 10)))
                << kind << " level " << level;
        }
    }
    EXPECT_EQ(layer->GetBuildPicGID(1002, 1), -1); // the wall shows through its own layers
}

} // namespace
