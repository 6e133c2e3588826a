/*
 * Checks the city map as a player meets it: how it loads, how its view is panned, zoomed, saved
 * and restored, how a tile place is matched to a site, and how touches turn into taps, drags or
 * pinches. The main fixture enters the city and keeps the layer and its map, and the fixtures
 * derived from it change the map that gets loaded. Results are read from the map node's position
 * and scale, the captured log and the tagged highlight children. The scale, the game settings and
 * the clock are shared state, so the order of steps within a test matters. The last tests use a
 * bare layer instead.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Engine/Clock.h"
#include "Engine/Dictionary.h"
#include "Engine/Layer.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/Support/CitySession.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/LogCapture.h"

using engine::Point;
using testing_support::CityMapSpec;
using testing_support::CitySession;

namespace {

// The view at scale 0.44 in the 480 × 320 window: x within [-457.2, -158.4], y within [-188.2, -66], centred at
// (-307.8, -157.1).
constexpr float kCentreX = -307.8f, kCentreY = -157.1f;

// Both pointers stay null until a test enters the city, so the helpers that read the view or the
// highlight work only after that. The scene holds the layer and the layer holds the map; the
// fixture releases neither.
class CityMapLayerTest : public CitySession {
protected:
    CityMapLayer* layer = nullptr;
    engine::TMXTiledMap* map = nullptr;

    // Enters the city with the centred view kept (the novice guide covers it).
    void enterCentred() {
        // This has to come before enterCity. Without it the guide's first check stores a view of
        // its own (70, -5 at scale 0.6), and the map would open there and not at the centre from
        // which the expected numbers are counted.
        letTheGuideCoverTheCity();
        layer = enterCity();
        ASSERT_NE(layer, nullptr);
        map = layer->GetCitySceneMap();
        ASSERT_NE(map, nullptr);
        // Cleared last, so a test sees just the lines written after the entry. The tests that look
        // for load messages call enterCity themselves and keep the log.
        log->clear();
    }

    // Where a site's draw place is on the screen (GL points).
    Point siteOnScreen(int index) const {
        // The result depends on the map's present position and scale, so a point taken before a
        // pan or a zoom must be taken again afterwards.
        return map->convertToWorldSpace(layer->ConvertBuildIndexToMapPosition(index));
    }

    engine::Dictionary* storedView() const {
        return GameRecordModule::SharedIntance()->getGameSettings()->get<engine::Dictionary>("mainCityPosition");
    }

    // Replaces the whole stored view. A null argument leaves its key out, and the texts go in
    // unparsed, so unusable views such as a missing "tmpY" or a scale of "inf" can be set up.
    void storeView(const char* x, const char* y, const char* scale) const {
        engine::Dictionary* view = engine::Dictionary::create();
        if (x) view->setObject(engine::String::create(x), "tmpX");
        if (y) view->setObject(engine::String::create(y), "tmpY");
        if (scale) view->setObject(engine::String::create(scale), "scale");
        GameRecordModule::SharedIntance()->getGameSettings()->setObject(view, "mainCityPosition");
    }

    // The line a tap on the site is expected to log. It is built from the view at the moment of
    // this call, so it matches only while the map stands where it stood at the tap; calling it
    // after the tap works because a tap does not pan.
    std::string tapLine(int index) const {
        const Point ui = layer->ConvertBuildIndexToUI(index);
        char line[128];
        std::snprintf(line, sizeof line, "CityBuildViewConnect::OpenBuildView site=%d x=%.1f y=%.1f scale=%.2f", index,
                      ui.x, ui.y, CCityMapOperate::GetIntance()->GetScale());
        return line;
    }

    // ShowSelectSprite tags the highlight with the site index plus 1000, for example 1001 for site
    // 1. That keeps it apart from the plate and the label, which carry the bare index.
    bool highlighted(int index) const { return map->getChildByTag(index + 1000) != nullptr; }
};

TEST_F(CityMapLayerTest, TheMapLoadsCentredAtTheFirstZoomStepWithTheBlocksHiddenAndTheSpecialSitesNamed) {
    enterCentred();
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    EXPECT_EQ(scene->getChildByTag(0), layer);
    EXPECT_EQ(layer->getZOrder(), 0);
    EXPECT_EQ(map->getParent(), layer);
    EXPECT_EQ(map->getTag(), 0);
    EXPECT_EQ(map->getZOrder(), 0);
    // The scale is kept in two places, in CCityMapOperate and on the map node, and the two have to
    // agree after loading.
    EXPECT_FLOAT_EQ(CCityMapOperate::GetIntance()->GetScale(), 0.44f);
    EXPECT_FLOAT_EQ(map->getScale(), 0.44f);
    EXPECT_NEAR(map->getPositionX(), kCentreX, 1e-3);
    EXPECT_NEAR(map->getPositionY(), kCentreY, 1e-3);

    // The block layers are the palettes the building pictures are taken from, so they are loaded
    // but must not be seen. The Show layers are the ones the pictures are drawn into.
    for (const char* name : {"BaseBlockLayer", "MiddleBlockLayer", "SeniorBlockLayer"})
        EXPECT_FALSE(map->layerNamed(name)->isVisible()) << name;
    for (const char* name : {"ShowBaseCityLayer", "ShowMiddleCityLayer", "ShowSeniorCityLayer", "ChampionLayer"})
        EXPECT_TRUE(map->layerNamed(name)->isVisible()) << name;
    for (const char* name : {"ShowBaseCityLayer", "ShowMiddleCityLayer", "ShowSeniorCityLayer"})
        EXPECT_EQ(gidAt(name, 5, 6), 0u) << name;

    // The building ids do not run in step with the site indexes: 23 is 1014 while 24 is 1013, and
    // 28 is 1022 while 29 is 1021. A formula from the index would name the wrong site.
    const struct {
        int index, id;
        const char* name;
    } sites[] = {{23, 1014, "Arena"}, {24, 1013, "Tower"},    {25, 1015, "Battlefield"}, {26, 1019, "Pound"},
                 {27, 1020, "Altar"}, {28, 1022, "Sky city"}, {29, 1021, "Souls"}};
    for (const auto& site : sites) {
        const BuildStruct* record = layer->GetSpecialSite(site.index);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->buildId, site.id);
        // The special sites get records of their own with a fixed state 3 and level 0, which is
        // why their labels show the bare name and no level.
        EXPECT_EQ(record->state, 3);
        EXPECT_EQ(record->level, 0);
        engine::Sprite* plate = layer->GetStatusPlate(site.index);
        CCLabelTTFAutoResize* label = layer->GetStatusLabel(site.index);
        ASSERT_NE(plate, nullptr) << site.index;
        ASSERT_NE(label, nullptr) << site.index;
        EXPECT_EQ(label->getString(), site.name);
        // 22 points left of the plate's usual place; the arena's plate 30 points higher.
        const Point p =
            layer->ConvertBuildIndexToMapPosition(site.index) + Point(65 - 22, 85 + (site.id == 1014 ? 30 : 0));
        EXPECT_EQ(plate->getPosition(), p) << site.index;
        EXPECT_EQ(label->getPosition(), p) << site.index;
    }
}

// The limits follow from the scale s: x runs from 480 - 2130 × s up to -360 × s, and y from 320 -
// 1155 × s up to -150 × s. At 0.44 this gives 480 - 937.2 = -457.2 and -158.4 for x, and 320 -
// 508.2 = -188.2 and -66 for y.
TEST_F(CityMapLayerTest, PanningIsHeldWithinTheLimitsOfTheCurrentScale) {
    enterCentred();
    const struct {
        Point offset, expected;
    } cases[] = {
        {Point(200, 100), Point(-158.4f, -66)},         // both upper limits
        {Point(-1000, -1000), Point(-457.2f, -188.2f)}, // both lower limits
        {Point(40, -20), Point(-267.8f, -177.1f)},      // free
    };
    for (const auto& c : cases) {
        // setViewpointCenter adds its offset to the present position, so each row has to start
        // from the centre again. In the free row -307.8 + 40 gives -267.8 and -157.1 - 20 gives
        // -177.1, both within the limits.
        map->setPosition(kCentreX, kCentreY);
        layer->setViewpointCenter(c.offset);
        EXPECT_NEAR(map->getPositionX(), c.expected.x, 1e-3) << c.offset.x;
        EXPECT_NEAR(map->getPositionY(), c.expected.y, 1e-3) << c.offset.y;
    }
    // At scale 1 the span is wider: x within [-360, -3990], y within [-150, -2035].
    CCityMapOperate::GetIntance()->SetScale(1);
    // Only the shared scale has been set so far; the node still has 0.44. The call below must
    // bring the node to the shared scale as well as hold the position.
    map->setPosition(0, 0);
    layer->setViewpointCenter(Point(-5000, -5000));
    EXPECT_FLOAT_EQ(map->getScale(), 1);
    // These lower limits come to -1650 and -835, far above the -5000 asked for on each axis.
    EXPECT_NEAR(map->getPositionX(), 480 - (2400 - 270), 1e-3);
    EXPECT_NEAR(map->getPositionY(), 320 - (1200 - 45), 1e-3);
}

TEST_F(CityMapLayerTest, TheViewIsSavedAsOffsetsFromTheUpperLimitsAndRestoredByTwiceThem) {
    enterCentred();
    // Both values lie within the limits at 0.44, so the saved offsets are exact: the upper limits
    // are -158.4 and -66, which leaves -141.6 and -34.
    map->setPosition(-300, -100);
    layer->SaveCityMapPos();
    engine::Dictionary* view = storedView();
    ASSERT_NE(view, nullptr);
    // -300 + 12 × 30 × 0.44 and -100 + 10 × 15 × 0.44, as "%f" texts.
    EXPECT_NEAR(std::stof(view->valueForKey("tmpX")->getCString()), -141.6f, 1e-4);
    EXPECT_NEAR(std::stof(view->valueForKey("tmpY")->getCString()), -34, 1e-4);
    EXPECT_STREQ(view->valueForKey("scale")->getCString(), "0.440000");
    // "%f" writes six decimals, so the point stands seven characters before the end: in
    // "-34.000000" it is at index 3 of 10 characters.
    EXPECT_EQ(std::string(view->valueForKey("tmpY")->getCString()).find('.'),
              std::string(view->valueForKey("tmpY")->getCString()).size() - 7);

    const struct {
        const char *x, *y, *scale;
        float scaleKept;
        Point expected;
    } cases[] = {
        {"10", "-20", "0.44", 0.44f, Point(kCentreX + 20, -188.2f)}, // y held at the lower limit
        {"-20", "5", "0.6", 0.6f, Point(kCentreX - 40, -147.1f)},
        {"0", "0", "2", 1.0f, Point(-360, kCentreY)}, // scale 1: x at the upper limit -360
    };
    for (const auto& c : cases) {
        // Restoring pans from where the map stands and changes the shared scale, so a row would
        // inherit the result of the one before it without this reset.
        CCityMapOperate::GetIntance()->SetScale(0.44f);
        map->setPosition(kCentreX, kCentreY);
        storeView(c.x, c.y, c.scale);
        // The stored offsets are doubled and added, then held at the limits of the restored scale.
        // In the first row x is -307.8 + 20 = -287.8, while y would be -157.1 - 40 = -197.1 and
        // stops at -188.2. In the last row the scale 2 is cut to 1, whose upper limit moves x from
        // -307.8 to -360.
        layer->SetInitPos();
        EXPECT_FLOAT_EQ(CCityMapOperate::GetIntance()->GetScale(), c.scaleKept) << c.scale;
        EXPECT_FLOAT_EQ(map->getScale(), c.scaleKept) << c.scale;
        EXPECT_NEAR(map->getPositionX(), c.expected.x, 1e-3) << c.x;
        EXPECT_NEAR(map->getPositionY(), c.expected.y, 1e-3) << c.y;
    }
}

TEST_F(CityMapLayerTest, WithoutAUsableStoredViewTheCentredViewStaysAndSavingMakesTheDictionary) {
    enterCentred();
    // One missing or non-finite value makes the whole view unusable. The good scale 0.5 beside a
    // missing y must not be applied on its own, or the map would be left half restored.
    const struct {
        const char *x, *y, *scale;
    } cases[] = {{"5", nullptr, "0.5"}, {"5", "5", nullptr}, {"nan", "5", "0.5"}, {"5", "5", "inf"}};
    for (const auto& c : cases) {
        storeView(c.x, c.y, c.scale);
        // Without this the message from the row before would satisfy the check below.
        log->clear();
        layer->SetInitPos();
        EXPECT_TRUE(log->contains("the game settings hold no usable \"mainCityPosition\"; the map keeps its default"));
        EXPECT_FLOAT_EQ(map->getScale(), 0.44f);
        EXPECT_NEAR(map->getPositionX(), kCentreX, 1e-3);
        EXPECT_NEAR(map->getPositionY(), kCentreY, 1e-3);
    }

    // With the key gone altogether, restoring leaves the view alone, and saving has to create the
    // dictionary before it can write to it.
    GameRecordModule::SharedIntance()->getGameSettings()->removeObjectForKey("mainCityPosition");
    layer->SetInitPos();
    EXPECT_NEAR(map->getPositionX(), kCentreX, 1e-3);
    layer->SaveCityMapPos();
    EXPECT_TRUE(log->contains("the game settings hold no \"mainCityPosition\"; it is made"));
    ASSERT_NE(storedView(), nullptr);
    EXPECT_STREQ(storedView()->valueForKey("scale")->getCString(), "0.440000");
}

TEST_F(CityMapLayerTest, ATilePlaceFindsTheSiteOfTheTouchAreaHoldingItEdgesIncluded) {
    enterCentred();
    // Each touch area reaches from one tile before the draw place to two tiles after it on both
    // axes. Site 29 stands at (2, 22), so its area covers columns 1 to 4 and rows 21 to 24, with
    // the corners counted in.
    for (int index = 1; index <= 29; ++index) {
        const Point place = CCityMapOperate::GetIntance()->GetBuildImageDrawPoistion(index);
        EXPECT_EQ(layer->GetTouch_MapIndex(place), index);
        EXPECT_EQ(layer->GetTouch_MapIndex(place + Point(-1, -1)), index) << "the area's first corner";
        EXPECT_EQ(layer->GetTouch_MapIndex(place + Point(2, 2)), index) << "the area's last corner";
    }
    EXPECT_EQ(layer->GetTouch_MapIndex(Point(10, 13)), -1); // between sites 1 and 2
    EXPECT_EQ(layer->GetTouch_MapIndex(Point(60, 60)), -1);
    EXPECT_EQ(layer->GetTouch_MapIndex(Point(-50, 3)), -1);
}

class OverlappingTouchAreas : public CityMapLayerTest {
protected:
    CityMapSpec mapSpec() const override {
        CityMapSpec spec;
        // Site 3 covers columns 20 to 30 and rows 13 to 18, site 5 (moved) columns 27 to 30 and rows 12 to 15.
        spec.objects[3] = {600, 390, 300, 150};
        // Object rectangles are in units of 30 to a tile: 810 / 30 = 27 and (810 + 90) / 30 = 30
        // give the columns, 360 / 30 = 12 and 450 / 30 = 15 the rows.
        spec.objects[5] = {810, 360, 90, 90};
        spec.leaveOutObjects = {9};
        return spec;
    }
};

TEST_F(OverlappingTouchAreas, TheLowerSiteNumberWinsAndAMissingObjectIsLeftOut) {
    enterCentred();
    // (28, 13) lies in the areas of both site 3 and site 5, so the answer depends on the order of
    // the search. Column 32 below is past the end of site 3 at 30.
    EXPECT_EQ(layer->GetTouch_MapIndex(Point(28, 13)), 3);
    EXPECT_EQ(layer->GetTouch_MapIndex(Point(30, 17)), 3);
    EXPECT_EQ(layer->GetTouch_MapIndex(Point(32, 14)), 7);
    EXPECT_EQ(layer->GetTouch_MapIndex(Point(23, 9)), -1);
    // The log was cleared after the entry, so this message shows that the touch objects are read
    // when a site is looked up and not while the map loads.
    EXPECT_TRUE(log->contains("the city map has no touch object \"9\"; it is left out"));
}

class MapWithoutSomeLayers : public CityMapLayerTest {
protected:
    CityMapSpec mapSpec() const override {
        CityMapSpec spec;
        // One palette, one wall and one picture layer are taken away, so that each kind of use
        // meets a missing layer once.
        spec.leaveOutLayers = {"MiddleBlockLayer", "MiddleWallLayer", "ShowSeniorCityLayer"};
        spec.withTouchObjects = false;
        return spec;
    }
};

TEST_F(MapWithoutSomeLayers, TheMissingLayersAndTouchAreasAreLoggedAndLeftOut) {
    build(1, 1001, 25); // its senior picture has nowhere to go
    build(2, 1003, 12); // its middle picture's palette is gone
    set(5010, 7);
    letTheGuideCoverTheCity();
    // Entered directly and not through enterCentred, which would clear the load messages checked
    // below.
    layer = enterCity();
    ASSERT_NE(layer, nullptr);
    map = layer->GetCitySceneMap();
    for (const char* name : {"MiddleBlockLayer", "MiddleWallLayer", "ShowSeniorCityLayer"})
        EXPECT_TRUE(log->contains(std::string("the city map has no layer \"") + name + "\"; it is left out")) << name;
    EXPECT_TRUE(log->contains("the picture of building 1003 is in the layer \"MiddleBlockLayer\""));
    EXPECT_EQ(gidAt("ShowMiddleCityLayer", 9, 15), 0u);
    // City level 7 calls for the middle wall, number 1. The choice stands although that layer is
    // missing, and neither of the other walls is shown in its place.
    EXPECT_EQ(layer->GetCurCityShowLayer(), 1);
    EXPECT_FALSE(map->layerNamed("BaseWallLayer")->isVisible()) << "the middle wall would show";
    EXPECT_FALSE(map->layerNamed("SeniorWallLayer")->isVisible());
    // The plate does not depend on the picture: the building whose picture could not be drawn
    // still shows its name and level.
    ASSERT_NE(layer->GetStatusLabel(1), nullptr);
    EXPECT_EQ(layer->GetStatusLabel(1)->getString(), "Town hall 25级");
    EXPECT_EQ(layer->GetTouch_MapIndex(Point(10, 10)), -1);
    EXPECT_TRUE(log->contains("the city map has no object group \"TouchObjects\"; the tap finds no site"));
    layer->ShowSelectSprite(22); // no middle wall: the picture layers' tiles, none there
    EXPECT_FALSE(highlighted(22));
}

class MapFileMissing : public CityMapLayerTest {
protected:
    // The base set-up has to run first because it provides the assets; the map file is then
    // overwritten. The text is an unfinished tag, so the file exists but cannot be parsed.
    void SetUp() override {
        CityMapLayerTest::SetUp();
        assets->writeFile("Image_General/MapLayerRes/CityBuildBlock/CityMap.tmx", "<map");
    }
};

TEST_F(MapFileMissing, TheCityIsShownWithoutAMapAndTheLayerStandsForItInTheConversions) {
    build(1, 1001, 3);
    layer = enterCity();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetCitySceneMap(), nullptr);
    EXPECT_TRUE(log->contains("CityMapLayer: the city map Image_General/MapLayerRes/CityBuildBlock/CityMap.tmx "
                              "cannot be loaded; the city is shown without it"));
    EXPECT_EQ(layer->GetStatusPlate(1), nullptr);
    // (0, 0) is (1380, 1350) in map pixels, 900 - 1350 in the layer.
    EXPECT_EQ(layer->ConvertXYMapPosition(Point(0, 0)), Point(1380, -450));
    // Panning and saving must both cope with a null map. Panning does nothing visible here, and
    // saving logs that it was skipped.
    layer->setViewpointCenter(Point(10, 10));
    layer->SaveCityMapPos();
    EXPECT_TRUE(log->contains("CityMapLayer: no city map; its view is not saved"));
    // Lets the running city update itself for a while with no map, after the direct calls above.
    driver->frames(40);
}

// ---- touches ----

TEST_F(CityMapLayerTest, AFingerThatMovesEightPointsOrLessTapsTheSiteAndHighlightsIt) {
    build(1, 1001, 3);
    enterCentred();
    const Point site = siteOnScreen(1);
    driver->touchDown(site);
    // The length is the square root of 25 + 36, about 7.8, so the finger stays within the 8 points
    // that still count as a tap.
    driver->touchMove(site + Point(5, 6)); // 7.8 points
    driver->touchUp(site + Point(5, 6));
    EXPECT_TRUE(log->hasLine(tapLine(1))) << log->dump();
    EXPECT_EQ(CityBuildViewConnect::GetsharedInstance()->GetCurBuildIndex(), 1);
    // Compares pointers: the opened building is the city's own record, not a copy of it.
    EXPECT_EQ(CityBuildViewConnect::GetsharedInstance()->GetOpenBuildStruct(), city->GetCityBuildInfo(0, 1));
    EXPECT_TRUE(highlighted(1));
    EXPECT_NEAR(map->getPositionX(), kCentreX, 1e-3) << "a tap does not pan";

    // The building menu the tap opened takes the next touch wherever it lands and closes; the map does not see it.
    ASSERT_NE(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccBuildMenu), nullptr);
    log->clear();
    driver->tap(siteOnScreen(23));
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccBuildMenu), nullptr);
    EXPECT_FALSE(log->hasLine(tapLine(23)));
    EXPECT_TRUE(highlighted(1));

    // A tap on a special site reports the site with no record; the highlight moves there.
    driver->tap(siteOnScreen(23));
    EXPECT_TRUE(log->hasLine(tapLine(23)));
    EXPECT_FALSE(highlighted(1));
    EXPECT_TRUE(highlighted(23));
    // The arena the special site opened covers the map; closed, the map takes taps again.
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    ASSERT_NE(screens->GetUILayerByTag(kTagPlayerKillLayer), nullptr);
    // The arena has to be closed here, or it would still cover the map at the next tap.
    screens->closeLayer(screens->GetUILayerByTag(kTagPlayerKillLayer), true);
    CustomIndicator::sharedInstance()->StopRunning(); // as the answer to the arena's list request would
    // Empty ground only takes the highlight away.
    log->clear();
    // Tile (10, 13) lies in the gap between sites 1 and 2, so the lookup finds no site there.
    driver->tap(map->convertToWorldSpace(layer->ConvertXYMapPosition(Point(10, 13))));
    EXPECT_FALSE(log->contains("OpenBuildView"));
    EXPECT_FALSE(highlighted(23));
}

TEST_F(CityMapLayerTest, AFingerThatMovesMoreThanEightPointsPansAndOpensNothing) {
    build(1, 1001, 3);
    enterCentred();
    const Point site = siteOnScreen(1);
    driver->touchDown(site);
    driver->touchMove(site + Point(9, 0));
    // Once the finger is past the 8 points, the map follows by the whole distance from the
    // touch-down: it moves by 9, not by the 1 point beyond the threshold.
    EXPECT_NEAR(map->getPositionX(), kCentreX + 9, 1e-3);
    // The offsets are measured from the touch-down point, so this move adds 11 to the 9 before it
    // and ends at 20 in all.
    driver->touchMove(site + Point(20, -6));
    EXPECT_NEAR(map->getPositionX(), kCentreX + 20, 1e-3);
    EXPECT_NEAR(map->getPositionY(), kCentreY - 6, 1e-3);
    driver->touchUp(site + Point(20, -6));
    EXPECT_FALSE(log->contains("OpenBuildView"));
    EXPECT_FALSE(highlighted(1));
    EXPECT_FALSE(CCityMapOperate::GetIntance()->GetFlagMove());
}

TEST_F(CityMapLayerTest, APinchZoomsAboutTheMapCentreAndMutesTapsOnSitesForTwoWholeSeconds) {
    build(1, 1001, 3);
    enterCentred();
    driver->twoFingers(engine::TouchPhase::Began, Point(200, 160), Point(280, 160));
    driver->twoFingers(engine::TouchPhase::Moved, Point(196, 160), Point(284, 160)); // 88 / 80 = 1.1
    // 0.44 × 1.1; the map (4800 × 2400 at scale 1) grows by 211 × 105 pixels and moves back by half.
    EXPECT_NEAR(CCityMapOperate::GetIntance()->GetScale(), 0.484f, 1e-5);
    EXPECT_FLOAT_EQ(map->getScale(), CCityMapOperate::GetIntance()->GetScale());
    // The growth is cut to whole pixels before and after halving: 4800 × 0.044 = 211.2 gives 211
    // and then 105, and 2400 × 0.044 = 105.6 gives 105 and then 52. The new position lies within
    // the limits at 0.484, so nothing holds it.
    EXPECT_NEAR(map->getPositionX(), kCentreX - 105, 1e-3);
    EXPECT_NEAR(map->getPositionY(), kCentreY - 52, 1e-3);
    driver->twoFingers(engine::TouchPhase::Ended, Point(196, 160), Point(284, 160));

    engine::Clock::shared().advance(2); // two whole seconds are not more than two
    driver->tap(siteOnScreen(1));
    EXPECT_FALSE(log->contains("OpenBuildView"));
    EXPECT_FALSE(highlighted(1));
    // The highlight is set directly because a tap on a site is still muted at this moment.
    layer->ShowSelectSprite(23);
    driver->tap(map->convertToWorldSpace(layer->ConvertXYMapPosition(Point(10, 13))));
    EXPECT_FALSE(highlighted(23)) << "empty ground still takes the highlight away";

    // Now three seconds have passed since the pinch, which is more than two, and the same tap
    // works again.
    engine::Clock::shared().advance(1);
    driver->tap(siteOnScreen(1));
    EXPECT_TRUE(log->hasLine(tapLine(1)));
    EXPECT_TRUE(highlighted(1));
}

TEST_F(CityMapLayerTest, AScreenWithATagFromTwoToNinetyNineKeepsTheMapStill) {
    build(1, 1001, 3);
    enterCentred();
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    for (int tag : {2, 44, 99}) {
        engine::Layer* cover = engine::Layer::create();
        // With touches off the cover cannot swallow anything, so the touches do reach the map, and
        // what keeps it still is its own check of the tags in the scene.
        cover->setTouchEnabled(false);
        scene->addChild(cover, 2, tag);
        const Point site = siteOnScreen(1);
        driver->touchDown(site);
        driver->touchMove(site + Point(30, 0));
        driver->touchUp(site + Point(30, 0));
        driver->tap(site);
        EXPECT_NEAR(map->getPositionX(), kCentreX, 1e-3) << tag;
        EXPECT_FALSE(log->contains("OpenBuildView")) << tag;
        EXPECT_FALSE(highlighted(1)) << tag;
        // Each cover has to go before the next tag is tried, and the last one before the final
        // tap, which shows that the map answers again.
        scene->removeChild(cover, true);
    }
    driver->tap(siteOnScreen(1));
    EXPECT_TRUE(log->hasLine(tapLine(1)));
}

// A window that takes touches and opens during a drag stops it, untagged as it is (the map's own check looks at
// tags only); a layer that takes no touches leaves the drag going.
TEST_F(CityMapLayerTest, AWindowThatOpensDuringADragStopsIt) {
    build(1, 1001, 3);
    enterCentred();
    const struct {
        const char* what;
        bool takesTouches;
    } rows[] = {{"an untagged popup", true}, {"an untagged decorative layer", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The row before leaves the map panned, so the start is set again.
        map->setPosition(Point(kCentreX, kCentreY));
        const Point site = siteOnScreen(1);
        driver->touchDown(site);
        driver->touchMove(site + Point(10, 0));
        ASSERT_NEAR(map->getPositionX(), kCentreX + 10, 1e-3);
        engine::Layer* window = row.takesTouches ? CCPRTLayer::create() : engine::Layer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 99, -1);
        driver->touchMove(site + Point(40, 0));
        driver->touchUp(site + Point(40, 0));
        // The popup stops the map at the 10 points reached before it opened; under the decorative
        // layer the drag goes on to the full 40.
        EXPECT_NEAR(map->getPositionX(), kCentreX + (row.takesTouches ? 10 : 40), 1e-3);
        GeneralLayerManager::getInstance()->closeLayer(window, true);
    }
}

// ---- screen points of the build places, through the view position and scale (no map file: the layer itself
// stands for the map node, 30 rows of 30 high) ----

TEST(CityMapPoints, BuildPlacesGoThroughTheViewToTheScreen) {
    // These tests have no fixture, so each makes its own engine driver, and the layer is created
    // without entering a city.
    testing_support::EngineDriver driver;
    testing_support::LogCapture log;
    CityMapLayer* map = CityMapLayer::create();
    // Index 5 stands at (28, 13): map pixels (1830, 1965), node point (1830, 900 − 1965).
    EXPECT_EQ(CCityMapOperate::GetIntance()->MapToScreen(Point(28, 13), Point(0, 0)), Point(1830, 1965));
    // The node point (1830, -1065) is shifted by the view position: 1830 - 1500 = 330 and -1065 +
    // 1200 = 135.
    map->setPosition(-1500, 1200);
    EXPECT_EQ(map->ConvertBuildIndexToUI(5), Point(330, 135));
    map->setScale(0.5f); // about the layer's centre (240, 160)
    // Scaling about the centre halves the distance from (240, 160): 1590 becomes 795 and -1225
    // becomes -612.5, so the point is (-465, 747.5).
    EXPECT_EQ(map->ConvertBuildIndexToUI(5),
              Point(-1500 + 240 + (1830 - 240) * 0.5f, 1200 + 160 + (-1065 - 160) * 0.5f));
    EXPECT_EQ(map->ConvertBuildIndexToUI(29), map->ConvertXYToUI(Point(2, 22)));
    log.clear();
    // The sites run from 1 to 29. Index 30 has no place and gives (0, 0), which can also be read
    // as a tile place, so the log message is what marks the failure.
    EXPECT_EQ(CCityMapOperate::GetIntance()->GetBuildImageDrawPoistion(30), Point(0, 0));
    EXPECT_TRUE(log.contains("Can not get the build draw position!"));
}

TEST(CityMapPoints, TheScreenPointFollowsTheWindowsPixels) {
    testing_support::EngineDriver driver(1136, 640); // 568 × 320 points, 1136 × 640 pixels
    CityMapLayer* map = CityMapLayer::create();
    map->setPosition(-1500, 1200);
    const Point at = map->ConvertBuildIndexToUI(5);
    // x is divided by the window's pixel width over 960: 1136 / 960 is about 1.183, and 330 /
    // 1.183 is about 278.9. y keeps the 135 of the test above.
    EXPECT_FLOAT_EQ(at.x, 330 / (1136.0f / 960));
    EXPECT_FLOAT_EQ(at.y, 135);
}

} // namespace
