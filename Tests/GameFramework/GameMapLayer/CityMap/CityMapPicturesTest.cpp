/*
 * Checks what is drawn on the city map: building pictures, the wall, status plates with their
 * labels, the highlight and the construction animations. The tests change the city's records and
 * timers, then trigger the drawing by entering the city, by calling the show layer or by updating
 * the map layer, and read the result from the map's tile layers and tagged children. Changing a
 * record alone draws nothing, so each check has to follow the call that picks the change up.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "Engine/Texture2D.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/CityMap/CCCityShowLayer.h"
#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/Support/CitySession.h"

using engine::Point;
using testing_support::cityPictureGid;
using testing_support::CitySession;

namespace {

const char* const kBase = "ShowBaseCityLayer";
const char* const kMiddle = "ShowMiddleCityLayer";
const char* const kSenior = "ShowSeniorCityLayer";

// The pointers are null until the city is entered, and the helpers that read pictures, labels or
// walls need that entry first.
class CityMapPicturesTest : public CitySession {
protected:
    CityMapLayer* layer = nullptr;
    engine::TMXTiledMap* map = nullptr;

    // With covered left true the guide is arranged before the entry, so the map keeps its centred
    // view.
    void enter(bool covered = true) {
        if (covered) letTheGuideCoverTheCity();
        layer = enterCity();
        ASSERT_NE(layer, nullptr);
        map = layer->GetCitySceneMap();
        ASSERT_NE(map, nullptr);
    }

    CCCityShowLayer* show() const { return ModuleManager::GetInstance()->GetBuildSceneModule()->GetShowLayer(); }
    std::string labelOf(int index) const {
        CCLabelTTFAutoResize* label = layer->GetStatusLabel(index);
        return label ? label->getString() : "<none>";
    }
    // The picture GIDs of a site in the base, middle and senior layers.
    std::string picturesAt(int index) const {
        // The draw place is a tile column and row, so the same pair is looked up in all three
        // picture layers. An empty tile gives 0: "0/0/0" means that nothing is drawn at the site.
        const Point place = CCityMapOperate::GetIntance()->GetBuildImageDrawPoistion(index);
        const int c = static_cast<int>(place.x), r = static_cast<int>(place.y);
        return std::to_string(gidAt(kBase, c, r)) + "/" + std::to_string(gidAt(kMiddle, c, r)) + "/" +
               std::to_string(gidAt(kSenior, c, r));
    }
    std::string wallsShown() const {
        std::string shown;
        // The names of all visible walls are joined, so a result equal to one name also proves
        // that the other two are hidden.
        for (const char* name : {"BaseWallLayer", "MiddleWallLayer", "SeniorWallLayer"})
            if (map->layerNamed(name)->isVisible()) shown += name;
        return shown;
    }
};

TEST_F(CityMapPicturesTest, EnteringTheCityDrawsEveryBuildingTheWallAndThePlatesThenRestoresTheSavedView) {
    // A band is ten levels: 9 is in band 0, 12 in band 1, 20 in band 2 and 35 in band 3. Bands 0,
    // 1 and 2 go to the base, middle and senior layers.
    build(1, 1001, 12);   // band 1
    build(2, 1003, 9, 1); // in work: shows the level it reaches, 10
    build(3, 1003, 9);    // band 0
    build(4, 1004, 35);   // band 3, drawn from band 2's picture in the senior layer
    build(5, 1005, 20);   // no band-2 picture
    build(22, 1002, 3);   // the wall has no picture of its own
    // The timer belongs to the building in work at site 2. Its 600 seconds are what the label
    // shows as 00:10:00 in place of name and level.
    addBuildingTimer(1003, 2, 9, 600);
    set(5010, 4);

    // Entered without arranging the guide, so that its first check stores a view and the restored
    // position can be checked at the end.
    CityMapLayer* entered = enterCity();
    ASSERT_EQ(entered, mapLayer());
    layer = entered;
    map = layer->GetCitySceneMap();
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    EXPECT_EQ(scene->getChildByTag(0), layer);
    EXPECT_NE(scene->getChildByTag(kTagccGameMainView), nullptr);

    EXPECT_EQ(picturesAt(1), "0/" + std::to_string(cityPictureGid(1001, 1)) + "/0");
    EXPECT_EQ(picturesAt(2), "0/" + std::to_string(cityPictureGid(1003, 1)) + "/0");
    EXPECT_EQ(picturesAt(3), std::to_string(cityPictureGid(1003, 0)) + "/0/0");
    EXPECT_EQ(picturesAt(4), "0/0/" + std::to_string(cityPictureGid(1004, 2)));
    EXPECT_EQ(picturesAt(5), "0/0/0");
    EXPECT_EQ(picturesAt(22), "0/0/0");
    EXPECT_EQ(wallsShown(), "BaseWallLayer");

    EXPECT_EQ(labelOf(1), "Town hall 12级");
    EXPECT_EQ(labelOf(2), "00:10:00");
    EXPECT_EQ(labelOf(3), "Dwellings 9级");
    EXPECT_EQ(labelOf(5), "Warehouse 20级") << "a building without a picture still has its plate";
    EXPECT_EQ(labelOf(22), "Wall 3级");
    EXPECT_EQ(labelOf(6), "<none>");

    const struct {
        int index;
        float lift;
    } plates[] = {{1, 30}, {3, 0}, {22, 140}};
    // The lift is added to the usual height of 85: the town hall's plate stands at 115, the
    // dwellings' at 85 and the wall's at 225 above the site's place.
    for (const auto& p : plates) {
        engine::Sprite* plate = layer->GetStatusPlate(p.index);
        CCLabelTTFAutoResize* label = layer->GetStatusLabel(p.index);
        ASSERT_NE(plate, nullptr);
        const Point at = layer->ConvertBuildIndexToMapPosition(p.index) + Point(65, 85 + p.lift);
        EXPECT_EQ(plate->getParent(), map);
        EXPECT_EQ(plate->getTag(), p.index);
        EXPECT_EQ(plate->getZOrder(), 101);
        EXPECT_EQ(plate->getResourceName(), "Image_General/MapLayerRes/CityBuildBlock/BuildStatus.png");
        EXPECT_EQ(plate->getPosition(), at);
        EXPECT_FLOAT_EQ(plate->getScaleX(), (40.0f + 35) / 40); // 35 points wider
        EXPECT_EQ(label->getParent(), map);
        EXPECT_EQ(label->getTag(), p.index);
        EXPECT_EQ(label->getZOrder(), 101);
        EXPECT_EQ(label->getPosition(), at - Point(0, 4));
        EXPECT_EQ(label->getDimensions(), engine::Size(128, 20));
        EXPECT_EQ(label->getFontName(), "Times New Roman");
        EXPECT_FLOAT_EQ(label->getFontSize(), 12);
        EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 255));
        EXPECT_FLOAT_EQ(label->getOutlineOffset(), 0.4f);
        EXPECT_EQ(label->getOutlineColor(), engine::Color3B(0, 0, 0));
    }

    // The guide's first check stored 70, -5 and 0.6: the view at 0.6, panned by (140, -10) from the centred one
    // at 0.44, (-307.8, -157.1), where x is held at its upper limit -6 × 60 × 0.6.
    EXPECT_FLOAT_EQ(map->getScale(), 0.6f);
    EXPECT_NEAR(map->getPositionX(), -216, 1e-3);
    EXPECT_NEAR(map->getPositionY(), -167.1, 1e-3);
}

// Levels below 5, zero and negative ones included, show the base wall, 5 to 9 the middle one, and
// 10 and above the senior one. The rows jump up and down, so each change also has to hide the wall
// shown before.
TEST_F(CityMapPicturesTest, TheWallShownFollowsTheCityLevelInStepsOfFive) {
    set(5010, 10);
    enter();
    EXPECT_EQ(wallsShown(), "SeniorWallLayer");
    const struct {
        int level;
        const char* shown;
    } cases[] = {{4, "BaseWallLayer"},    {5, "MiddleWallLayer"}, {9, "MiddleWallLayer"}, {10, "SeniorWallLayer"},
                 {30, "SeniorWallLayer"}, {0, "BaseWallLayer"},   {-7, "BaseWallLayer"}};
    for (const auto& c : cases) {
        show()->ModifyCityStatus(c.level);
        EXPECT_EQ(wallsShown(), c.shown) << c.level;
    }
    // The last row, level -7, leaves the base wall chosen, which is number 0.
    EXPECT_EQ(layer->GetCurCityShowLayer(), 0);
}

TEST_F(CityMapPicturesTest, APictureGoesIntoTheLayerOfItsBandAndClearsTheNeighbouringBand) {
    enter();
    BuildStruct* hall = build(1, 1001, 9);
    // build only adds the record after the entry; this call draws it. It takes the level as an
    // argument and returns the picture's GID, or -1 when there is no picture.
    EXPECT_EQ(show()->AddCityBuildInfo(hall, 9), static_cast<int>(cityPictureGid(1001, 0)));
    EXPECT_EQ(picturesAt(1), std::to_string(cityPictureGid(1001, 0)) + "/0/0");
    show()->AddCityBuildInfo(hall, 10);
    EXPECT_EQ(picturesAt(1), "0/" + std::to_string(cityPictureGid(1001, 1)) + "/0");
    show()->AddCityBuildInfo(hall, 20);
    EXPECT_EQ(picturesAt(1), "0/0/" + std::to_string(cityPictureGid(1001, 2)));
    show()->AddCityBuildInfo(hall, 9);
    EXPECT_EQ(picturesAt(1), std::to_string(cityPictureGid(1001, 0)) + "/0/" + std::to_string(cityPictureGid(1001, 2)))
        << "a base picture clears only the middle band";
    // The level given chooses the layer to clear: 25 is in band 2, so the senior picture goes and
    // the base one stays.
    show()->RemoveCityBuildInfo(hall, 25);
    EXPECT_EQ(picturesAt(1), std::to_string(cityPictureGid(1001, 0)) + "/0/0");

    BuildStruct* warehouse = build(5, 1005, 20);
    EXPECT_EQ(show()->AddCityBuildInfo(warehouse, 20), -1);
    EXPECT_EQ(picturesAt(5), "0/0/0");
    // Level 19 is still in band 1, for which this building has a picture; one level more and there
    // is none.
    EXPECT_EQ(layer->GetBuildPicGID(1005, 19), static_cast<int>(cityPictureGid(1005, 1)));
    EXPECT_EQ(layer->GetBuildPicGID(1002, 1), -1);
}

TEST_F(CityMapPicturesTest, TheHighlightCopiesTheSiteTileAdditivelyWithTheOffsetOfItsKind) {
    build(1, 1001, 12); // middle picture: kind B
    build(3, 1003, 2);  // base picture: kind A
    set(5010, 7);       // the middle wall: kind C
    enter();
    const struct {
        int index;
        float fx, fy;
    } cases[] = {{3, 0.25f, 0.36f}, {1, 0.23f, 0.32f}, {22, 0.265f, 0.44f}, {23, 0.23f, 0.32f}};
    // Each pass asks for a new highlight without removing the old one, so that the check after the
    // loop can show that ShowSelectSprite does it.
    for (const auto& c : cases) {
        layer->ShowSelectSprite(c.index);
        engine::Sprite* highlight = dynamic_cast<engine::Sprite*>(map->getChildByTag(c.index + 1000));
        ASSERT_NE(highlight, nullptr) << c.index;
        EXPECT_EQ(highlight->getZOrder(), 100);
        // Source and destination factors are both 1, so the copy's colours are added to the tile
        // beneath and brighten it.
        EXPECT_EQ(highlight->getBlendFunc().src, 1u);
        EXPECT_EQ(highlight->getBlendFunc().dst, 1u);
        EXPECT_EQ(highlight->getColor(), engine::Color3B(244, 244, 244));
        EXPECT_EQ(highlight->getAnchorPoint(), Point(0.5f, 0.5f));
        const engine::Size tile = highlight->getTextureRect().size;
        EXPECT_EQ(tile, engine::Size(60, 45)) << "a 120 × 90 tile of the tileset, in points";
        // The offset is a share of the tile's size. For kind A it is 60 × 0.25 = 15 and 45 × 0.36
        // = 16.2 points, for kind C 15.9 and 19.8.
        EXPECT_EQ(highlight->getPosition(),
                  layer->ConvertBuildIndexToMapPosition(c.index) + Point(tile.width * c.fx, tile.height * c.fy))
            << c.index;
    }
    // One highlight at a time: the earlier ones are gone.
    EXPECT_EQ(map->getChildByTag(1003), nullptr);
    EXPECT_EQ(map->getChildByTag(1001), nullptr);
    EXPECT_EQ(map->getChildByTag(1022), nullptr);
    // Although there is nothing to copy, the highlight of site 23 still has to go.
    layer->ShowSelectSprite(7); // an empty site has no tile
    EXPECT_EQ(map->getChildByTag(1023), nullptr);
    EXPECT_EQ(map->getChildByTag(1007), nullptr);
}

TEST_F(CityMapPicturesTest, PlatesFollowTheModelOnceASecond) {
    build(1, 1001, 3);
    build(2, 1003, 4, 1);
    build(3, 1003, 5, 1);
    addBuildingTimer(1003, 2, 4, 100);
    enter();
    EXPECT_EQ(labelOf(2), "00:01:40");
    // Site 3 is in work but has no timer, so there is no remaining time to show and the label
    // starts empty.
    EXPECT_EQ(labelOf(3), "");
    // A marker text: if the refresh wrote an empty text again, this would be lost, so it shows
    // that the label is left alone.
    layer->GetStatusLabel(3)->setString("kept");

    build(6, 1004, 1);               // new: gets a plate
    city->RemoveCityBuildInfo(0, 1); // gone: loses it
    // The level changes while the site is still in work, so the label must go on showing the time,
    // here 42 seconds, until the state returns to 0.
    city->GetCityBuildInfo(0, 2)->level = 5;
    city->GetBuildTimeByTag(TimeType_Build, 0, 2)->remaining = 42;
    // The layer adds up the time between refreshes: 0.6 is too little, and the second 0.6 makes
    // 1.2 and sets off one refresh.
    layer->update(0.6f);
    EXPECT_EQ(labelOf(6), "<none>") << "not a second yet";
    layer->update(0.6f);
    EXPECT_EQ(labelOf(6), "Barracks 1级");
    EXPECT_EQ(layer->GetStatusPlate(1), nullptr);
    EXPECT_EQ(labelOf(1), "<none>");
    EXPECT_EQ(labelOf(2), "00:00:42");
    EXPECT_EQ(labelOf(3), "kept") << "in work without a timer: the text stays";
    city->GetCityBuildInfo(0, 2)->state = 0;
    layer->update(0.8f); // 1.2 - 1 + 0.8 reaches a second again
    EXPECT_EQ(labelOf(2), "Dwellings 5级");
    EXPECT_EQ(labelOf(23), "Arena") << "the special sites are not refreshed";
}

TEST_F(CityMapPicturesTest, ConstructionAnimationsFollowTheBuildingTimersOneSiteASecond) {
    build(3, 1003, 2, 1);
    build(4, 1004, 2, 1);
    enter();
    // The timers are added after the entry, so the animations checked below come from the direct
    // call to Update.
    addBuildingTimer(1003, 3, 2, 100);
    addBuildingTimer(1004, 4, 2, 100);
    show()->Update();
    for (int index : {3, 4}) {
        // Each animated site has two sprites, tagged index + 100 for the building and index + 200
        // for the frame, which gives 103 and 203 for site 3.
        engine::Sprite* building = dynamic_cast<engine::Sprite*>(map->getChildByTag(index + 100));
        engine::Sprite* frame = dynamic_cast<engine::Sprite*>(map->getChildByTag(index + 200));
        ASSERT_NE(building, nullptr);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(building->getZOrder(), 100);
        EXPECT_EQ(building->getResourceName(), "Building1.png");
        EXPECT_EQ(frame->getResourceName(), "AXFrame1.png");
        EXPECT_FLOAT_EQ(building->getScale(), 1.5f);
        EXPECT_EQ(building->getPosition(), layer->ConvertBuildIndexToMapPosition(index) + Point(70, 10));
        EXPECT_EQ(frame->getPosition(), building->getPosition());
        EXPECT_EQ(building->numberOfRunningActions(), 1u);
        EXPECT_EQ(frame->numberOfRunningActions(), 1u);
    }
    EXPECT_EQ(show()->GetAnimatedSites().size(), 2u);
    // Three frames of 0.1 seconds let the running actions change the picture, so the name is no
    // longer that of the first frame.
    driver->frames(3, 0.1); // the frames turn
    EXPECT_NE(dynamic_cast<engine::Sprite*>(map->getChildByTag(103))->getResourceName(), "Building1.png");

    // Both timers end in the same second: the animations go one site a second.
    city->RemoveBuildTime(city->GetBuildTimeByTag(TimeType_Build, 0, 3));
    city->RemoveBuildTime(city->GetBuildTimeByTag(TimeType_Build, 0, 4));
    // One call to Update takes away both sprites of one finished site. Site 3 goes first, and site
    // 4 keeps its animation until the next call.
    show()->Update();
    EXPECT_EQ(map->getChildByTag(103), nullptr);
    EXPECT_EQ(map->getChildByTag(203), nullptr);
    EXPECT_NE(map->getChildByTag(104), nullptr);
    show()->Update();
    EXPECT_EQ(map->getChildByTag(104), nullptr);
    EXPECT_EQ(map->getChildByTag(204), nullptr);
    EXPECT_TRUE(show()->GetAnimatedSites().empty());
}

} // namespace
