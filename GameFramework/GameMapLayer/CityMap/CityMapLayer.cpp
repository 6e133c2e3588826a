/*
 * Shows the city as an isometric tile map and turns touches into panning, zooming, site taps and
 * building moves. init makes the plate, label and highlight containers, after which LoadMapInfo
 * loads the map, looks up its layers and sets the opening view. Pans, pinches and restored views
 * go through setViewpointCenter, which reads the shared scale from CCityMapOperate and holds the
 * position inside panLimits. While the layer is scheduled, update compares the status plates with
 * the player's data once a second. A building move starts in setMoveBuildFrom, takes its target
 * from a tap through selectBuildTo and is sent by pressAlertOK once the player agrees.
 */
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Set.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXObjectGroup.h"
#include "Engine/TMXTiledMap.h"
#include "Engine/TextureCache.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameMapLayer/CityMap/CCityMapOperate.h"
#include "GameFramework/GameMapLayer/MapGestures.h"

using namespace engine;

namespace {

// Names the settings dictionary that SaveCityMapPos writes and SetInitPos reads, with the keys
// "tmpX", "tmpY" and "scale". All of them must stay the same, or views already stored are no
// longer found.
const char kPositionKey[] = "mainCityPosition";
const char kMapFolder[] = "Image_General/MapLayerRes/CityBuildBlock/";
const char kMapFile[] = "CityMap.tmx";
const char kPlateFile[] = "BuildStatus.png";
const char kAnimationFolder[] = "Image_General/MapLayerRes/AXAnimation/";
const char kTouchObjects[] = "TouchObjects";
// In these three tables the position is the meaning: entry 0, 1 or 2 is the city status for the
// walls and the level band for the pictures, so the order must not change.
const char* const kBlockLayers[3] = {"BaseBlockLayer", "MiddleBlockLayer", "SeniorBlockLayer"};
const char* const kWallLayers[3] = {"BaseWallLayer", "MiddleWallLayer", "SeniorWallLayer"};
const char* const kPictureLayers[3] = {"ShowBaseCityLayer", "ShowMiddleCityLayer", "ShowSeniorCityLayer"};
const char kChampionLayer[] = "ChampionLayer";
// The tile each picture layer carries at (5, 6) in the map file, cleared at load.
const Point kTemplateTile(5, 6);
// The stand-in map height (30 rows of 30) while no tile map is loaded.
constexpr float kStandInMapHeight = 30 * 30;
// The special sites in the order they are made: build index, building id.
const int kSpecialSites[CityMapLayer::kSpecialSiteCount][2] = {{23, 1014}, {24, 1013}, {25, 1015}, {26, 1019},
                                                               {27, 1020}, {28, 1022}, {29, 1021}};
// ShowCurBuildingStatus treats this state as "name alone": no level, no countdown, and a plate
// moved a little to the left.
constexpr int kSpecialSiteState = 3;
constexpr int kTownHall = 1001;
constexpr int kWall = 1002;
constexpr int kArenaSite = 1014;
const Color3B kHighlightColour(244, 244, 244);
const Color3B kLabelColour(255, 255, 255);
const Color3B kOutlineColour(0, 0, 0);
constexpr std::size_t kLevelTextLimit = 63;
constexpr float kFrameDelay = 0.1f;

// The companion is looked up at each use: it may be destroyed and made again while the layer lives.
CCityMapOperate* operate() {
    return CCityMapOperate::GetIntance();
}

// May be null, so callers test the result before they use it.
CCBuildSceneModule* cityModule() {
    return ModuleManager::GetInstance()->GetBuildSceneModule();
}

// The same text is the key in the plate and label dictionaries and the name of the touch objects
// in the map file: site 7 is "7" in all three.
std::string indexKey(int index) {
    return std::to_string(index);
}

using map_gestures::distance;
using map_gestures::nowSeconds;
using map_gestures::objectInt;
using map_gestures::touchList;

// A settings value as a finite float, or false.
bool storedFloat(Dictionary* position, const char* key, float& value) {
    // Text that does not begin with a number reads as 0 and is accepted; a missing entry, an
    // infinity or a NaN is refused.
    const String* text = position->get<String>(key);
    if (!text) return false;
    value = std::strtof(text->getCString(), nullptr);
    return std::isfinite(value);
}

} // namespace

Scene* CityMapLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(CityMapLayer::create(), 0, 0);
    return scene;
}

// The containers must exist before LoadMapInfo runs, because it calls ShowCurBuildingStatus, which
// does nothing without the plate dictionary. They are retained here since create hands out
// autoreleased objects; RemoveBuildStatus and the destructor release them.
bool CityMapLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    m_pinchDistance = 0;
    m_seconds = 0;
    m_plates = Dictionary::create();
    m_plates->retain();
    m_labels = Dictionary::create();
    m_labels->retain();
    m_highlightTags = Array::create();
    m_highlightTags->retain();
    if (CCBuildSceneModule* module = cityModule()) module->SetMapLayer(this);
    LoadMapInfo();
    m_lastPinchTime = 0;
    return true;
}

// The view is saved first, while the map and its position are still there. RemoveSelectSprite
// walks the tag list, so it has to run before that list is released.
CityMapLayer::~CityMapLayer() {
    SaveCityMapPos();
    RemoveBuildStatus();
    RemoveSelectSprite();
    if (m_highlightTags) m_highlightTags->release();
    for (BuildStruct*& site : m_specialSites) {
        delete site;
        site = nullptr;
    }
    TextureCache::shared()->removeAllTextures();
    CCBuildSceneModule* module = cityModule();
    // The module is told to forget the layer only if it still points at this one; a newer layer
    // may have registered itself in the meantime, and its entry must stay.
    if (module && module->GetMapLayer() == this) module->SetMapLayer(nullptr);
}

// A standard delegate receives touches as whole sets. The handlers depend on that: they tell a pan
// from a pinch by the number of touches in one call.
void CityMapLayer::registerWithTouchDispatcher() {
    Director::shared()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

void CityMapLayer::menuCloseCallback(Object* /*sender*/) {
    Director::shared()->end();
}

// ---- loading ----

TMXLayer* CityMapLayer::lookUpLayer(const char* name) const {
    // Null means the layer is absent, and the users of the stored layers test for it, so a map
    // that lacks a layer still works without that part. Without a map nothing is logged here, as
    // LoadMapInfo has already reported it.
    TMXLayer* layer = m_map ? m_map->layerNamed(name) : nullptr;
    if (!layer && m_map) log("CityMapLayer: the city map has no layer \"%s\"; it is left out", name);
    return layer;
}

// The layers are looked up before setCurCityShowLayer and the special sites, since both draw on
// what was found. The site records are made even when the map fails to load, so GetSpecialSite
// still answers; just the view set-up at the end is skipped.
void CityMapLayer::LoadMapInfo() {
    m_moveMode = false;
    const std::string path = std::string(kMapFolder) + kMapFile;
    m_map = TMXTiledMap::create(path);
    if (m_map)
        addChild(m_map, 0, 0);
    else
        log("CityMapLayer: the city map %s cannot be loaded; the city is shown without it", path.c_str());

    for (const char* name : kBlockLayers)
        if (TMXLayer* block = lookUpLayer(name)) block->setVisible(false);
    for (int i = 0; i < 3; ++i) {
        m_wallLayers[i] = lookUpLayer(kWallLayers[i]);
        m_pictureLayers[i] = lookUpLayer(kPictureLayers[i]);
    }
    m_championLayer = lookUpLayer(kChampionLayer);
    for (TMXLayer* picture : m_pictureLayers)
        if (picture) picture->setTileGID(0, kTemplateTile);

    setCurCityShowLayer(CityBuildLevelStatus_Base);

    for (int i = 0; i < kSpecialSiteCount; ++i) {
        // Deleting the old record first lets the load run again without leaking; on the first run
        // the entry must be null. The layer owns these records until its destructor.
        delete m_specialSites[i];
        BuildStruct* site = new BuildStruct();
        site->buildIndex = kSpecialSites[i][0];
        site->buildId = kSpecialSites[i][1];
        site->state = kSpecialSiteState;
        m_specialSites[i] = site;
        ShowCurBuildingStatus(site);
    }
    scheduleUpdate();

    if (!m_map) return;
    // Each load zooms in by a tenth: the first scale of 0.4 becomes 0.44, and 0.95 is held at 1.
    // The change never exceeds 0.1, as the scale is at most 1, so the step is not refused.
    operate()->touchesZoomInOut(1.1f);
    const float scale = operate()->GetScale();
    m_map->setScale(scale);
    const PanLimits limits = panLimits(scale);
    // The opening position is the middle of the allowed range, with y lowered by 30.
    const float x0 = (limits.upperX + limits.lowerX) / 2;
    const float y0 = (limits.upperY + limits.lowerY) / 2 - 30;
    // setViewpointCenter adds its argument to the present position, so the map must stand at (0,
    // 0) for the offset to act as an absolute place.
    m_map->setPosition(0, 0);
    setViewpointCenter(Point(x0, y0));
}

// ---- the view ----

CityMapLayer::PanLimits CityMapLayer::panLimits(float s) const {
    PanLimits limits{0, 0, 0, 0};
    if (!m_map) return limits;
    const Size tile = m_map->getTileSize(), size = m_map->getMapSize();
    const Size window = Director::shared()->getWinSize();
    const float tw = tile.width, th = tile.height;
    limits.upperX = -12 * (tw / 2) * s;
    limits.lowerX = window.width - (size.width * tw * s / 2 - 9 * (tw / 2) * s);
    limits.upperY = -10 * (th / 2) * s;
    limits.lowerY = window.height - (size.height * th * s / 2 - 3 * (th / 2) * s);
    return limits;
}

// The argument is a shift from the present position, not a target. The scale is applied again on
// each call, so whoever changes the shared scale calls this afterwards to make the map show it.
void CityMapLayer::setViewpointCenter(const Point& offset) {
    if (!m_map) return;
    const float scale = operate()->GetScale();
    m_map->setScale(scale);
    const PanLimits limits = panLimits(scale);
    // The lower bounds are tested last, so they win when the map is too small for the window and
    // the limits cross.
    Point p = m_map->getPosition() + offset;
    if (p.x > limits.upperX) p.x = limits.upperX;
    if (p.x < limits.lowerX) p.x = limits.lowerX;
    if (p.y > limits.upperY) p.y = limits.upperY;
    if (p.y < limits.lowerY) p.y = limits.lowerY;
    m_map->setPosition(p);
}

// The position is stored relative to the upper pan limits rather than as it stands. With tiles 60
// wide, x = -500 at scale 0.5 is saved as -500 + 12 × 30 × 0.5 = -320, and a map resting at its
// upper limit gives 0.
void CityMapLayer::SaveCityMapPos() {
    if (!m_map) {
        log("CityMapLayer: no city map; its view is not saved");
        return;
    }
    GameRecordModule* records = GameRecordModule::SharedIntance();
    Dictionary* settings = records->getGameSettings();
    if (!settings) return;
    Dictionary* position = settings->get<Dictionary>(kPositionKey);
    if (!position) {
        log("CityMapLayer: the game settings hold no \"%s\"; it is made", kPositionKey);
        position = Dictionary::create();
        settings->setObject(position, kPositionKey);
    }
    const Point p = m_map->getPosition();
    const float scale = operate()->GetScale();
    const int a = IntegerPart(m_map->getTileSize().width) / 2;
    const int b = IntegerPart(m_map->getTileSize().height) / 2;
    const float tmpX = p.x - (-12 * a) * scale;
    const float tmpY = p.y - (-10 * b) * scale;
    position->setObject(String::createWithFormat("%f", tmpX), "tmpX");
    position->setObject(String::createWithFormat("%f", tmpY), "tmpY");
    position->setObject(String::createWithFormat("%f", scale), "scale");
    records->saveGameSettings();
}

void CityMapLayer::SetInitPos() {
    Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
    Dictionary* position = settings ? settings->get<Dictionary>(kPositionKey) : nullptr;
    float tmpX = 0, tmpY = 0, scale = 0;
    // All three values are read before anything is changed, so a missing or unusable one leaves
    // both the scale and the position as they were.
    if (!position || !storedFloat(position, "tmpX", tmpX) || !storedFloat(position, "tmpY", tmpY) ||
        !storedFloat(position, "scale", scale)) {
        log("CityMapLayer: the game settings hold no usable \"%s\"; the map keeps its default view", kPositionKey);
        return;
    }
    // The scale goes in first because setViewpointCenter takes it from the companion and works out
    // the pan limits from it.
    operate()->SetScale(scale);
    setViewpointCenter(Point(2 * tmpX, 2 * tmpY));
}

// ---- conversions ----

float CityMapLayer::mapHeight() const {
    // Height in unscaled map pixels, cut to a whole number: 100 rows of 30 give 3000. The
    // conversions below use it to flip y, since nodes count y upwards and the companion counts it
    // down from the top.
    if (!m_map) return kStandInMapHeight;
    return static_cast<float>(
        IntegerPart(static_cast<double>(m_map->getMapSize().height) * m_map->getTileSize().height));
}

// Without a map the layer itself supplies the coordinate space, so the conversions still give an
// answer instead of needing a check in each caller.
const Node* CityMapLayer::mapNode() const {
    return m_map ? static_cast<const Node*>(m_map) : this;
}

// Converting into the map's node space removes pan and zoom, so the result does not depend on the
// view. With a height of 900, a touch at node y 200 is passed on as 700 from the top.
Point CityMapLayer::GetTouchPoint(Touch* touch) const {
    const Point node = mapNode()->convertTouchToNodeSpace(touch);
    Point remainder;
    return operate()->ScreenToMap(Point(node.x, mapHeight() - node.y), remainder);
}

// Returns the first site, from 1 upwards, whose touch rectangle holds the tile place, so the lower
// index wins where rectangles overlap; -1 means none.
int CityMapLayer::GetTouch_MapIndex(const Point& place) const {
    TMXObjectGroup* group = m_map ? m_map->objectGroupNamed(kTouchObjects) : nullptr;
    if (!group) {
        log("CityMapLayer: the city map has no object group \"%s\"; the tap finds no site", kTouchObjects);
        return -1;
    }
    const double th = m_map->getTileSize().height;
    // Written as a negation so that a NaN is refused together with zero and negative heights
    // before the divisions below.
    if (!(th > 0)) return -1;
    const double height = mapHeight();
    for (int i = 1; i <= CCityMapOperate::kLastBuildIndex; ++i) {
        Dictionary* object = group->objectNamed(indexKey(i));
        if (!object) {
            log("CityMapLayer: the city map has no touch object \"%d\"; it is left out", i);
            continue;
        }
        const double objectHeight = objectInt(object, "height");
        // Turns the object's y into a distance from the map's top to match the tile rows. With a
        // map height of 900, y 600 and an object height of 60, top is 240; at tile height 30 that
        // is row 8.
        const double top = height - objectInt(object, "y") - objectHeight;
        // Both axes are divided by the tile's height, not its width, because isometric tile maps
        // measure object coordinates in units of the tile height.
        const int column = IntegerPart(objectInt(object, "x") / th);
        const int row = IntegerPart(top / th);
        const int width = IntegerPart(std::floor(objectInt(object, "width") / th));
        const int rows = IntegerPart(std::floor(objectHeight / th));
        // Both ends count: an object at row 8 with two whole tiles of height takes rows 8, 9 and
        // 10.
        if (place.x >= column && place.x <= static_cast<double>(column) + width && place.y >= row &&
            place.y <= static_cast<double>(row) + rows)
            return i;
    }
    return -1;
}

// The way back from GetTouchPoint: a tile place becomes a point in the map's own unscaled node
// space, fit for placing children of the map.
Point CityMapLayer::ConvertXYMapPosition(const Point& place) const {
    const Point p = operate()->MapToScreen(place, Point(0, 0));
    return Point(p.x, mapHeight() - p.y);
}

Point CityMapLayer::ConvertBuildIndexToMapPosition(int index) const {
    return ConvertXYMapPosition(operate()->GetBuildImageDrawPoistion(index));
}

// Rescales the world position to a 960 × 640 interface. In a window of 1920 × 1280 pixels, world
// point (960, 640) becomes (480, 320).
Point CityMapLayer::ConvertXYToUI(const Point& place) const {
    const Point world = mapNode()->convertToWorldSpace(ConvertXYMapPosition(place));
    const Size window = Director::shared()->getWinSizeInPixels();
    return Point(world.x / (window.width / 960), world.y / (window.height / 640));
}

Point CityMapLayer::ConvertBuildIndexToUI(int index) const {
    return ConvertXYToUI(operate()->GetBuildImageDrawPoistion(index));
}

// Tests the touch against the drawn pictures instead of the touch objects in the map file. Sites
// are tried from 1 upwards and the first hit is returned, whatever is drawn in front.
int CityMapLayer::GetTouchMapIndexFromDraw(Touch* touch) {
    if (!m_map) return -1;
    const Point point = m_map->convertTouchToNodeSpace(touch);
    const float left[3] = {80, 80, 70}, top[3] = {90, 90, 80};
    for (int i = 1; i <= CCityMapOperate::kLastBuildIndex; ++i) {
        const Point place = operate()->GetBuildImageDrawPoistion(i);
        for (int band = 0; band < 3; ++band) {
            Sprite* tile = m_pictureLayers[band] ? m_pictureLayers[band]->tileAt(place) : nullptr;
            if (!tile) continue;
            Rect box = tile->boundingBox();
            // Origin and width change together, so the right edge stays put; the height shrinks
            // from the top. A box at x 100 of 200 × 180 in band 0 becomes x 180, 120 × 90.
            box.origin.x += left[band];
            box.size.width -= left[band];
            box.size.height -= top[band];
            if (box.containsPoint(point)) return i;
        }
    }
    return -1;
}

// ---- touches ----

void CityMapLayer::ccTouchesBegan(Set* touches, Event* /*event*/) {
    const std::vector<Touch*> list = touchList(touches);
    if (list.empty()) return;
    m_touchStart = list[0]->getLocation();
    // One finger may still turn out to be a tap, so the flag is cleared; two fingers are a pinch
    // from the start and can never select a site.
    if (list.size() == 1) {
        operate()->SetFlagMove(false);
    } else if (list.size() == 2) {
        operate()->SetFlagMove(true);
        m_pinchDistance = distance(list[0]->getLocation(), list[1]->getLocation());
    }
}

void CityMapLayer::ccTouchesMoved(Set* touches, Event* /*event*/) {
    if (GeneralLayerManager::getInstance()->isMapCoveredUI()) return;
    const std::vector<Touch*> list = touchList(touches);
    if (list.empty()) return;
    // A finger that stays within kTapSlop of its start moves nothing and can still end as a tap.
    // Once the distance is exceeded the flag stays set, so later small movements pan as well.
    if (!operate()->GetFlagMove()) {
        const Point location = list[0]->getLocation();
        // (0, 0) stands for "no start known", which is what ccTouchesEnded leaves behind; the
        // present location then becomes the start.
        if (m_touchStart.x == 0 && m_touchStart.y == 0) m_touchStart = location;
        if (!(distance(m_touchStart, location) > kTapSlop)) return;
        operate()->SetFlagMove(true);
    }
    if (list.size() == 1)
        setViewpointCenter(list[0]->getLocation() - list[0]->getPreviousLocation());
    else if (list.size() == 2)
        pinch(list[0], list[1]);
}

// Zooms by the ratio of the finger distances, then shifts the map by half its growth so that both
// sides grow alike. With a full width of 6000, going from scale 0.5 to 0.55 takes 3000 to 3300 and
// the shift is -150, before the pan limits apply.
void CityMapLayer::pinch(Touch* first, Touch* second) {
    if (!m_map) return;
    const float d = distance(first->getLocation(), second->getLocation());
    // With no usable earlier distance the present one is taken, so the first step has factor 1 and
    // the map does not jump.
    if (m_pinchDistance < 1) m_pinchDistance = d;
    const Size tile = m_map->getTileSize(), size = m_map->getMapSize();
    const double fullWidth = static_cast<double>(size.width) * tile.width;
    const double fullHeight = static_cast<double>(size.height) * tile.height;
    const int preW = IntegerPart(fullWidth * operate()->GetScale());
    const int preH = IntegerPart(fullHeight * operate()->GetScale());
    // Two fingers on the same point can leave the distance at 0; the test avoids dividing by it.
    if (m_pinchDistance > 0) operate()->touchesZoomInOut(d / m_pinchDistance);
    const int postW = IntegerPart(fullWidth * operate()->GetScale());
    const int postH = IntegerPart(fullHeight * operate()->GetScale());
    // Updated even when the companion refused the step as too large, so the next factor is
    // measured from where the fingers are now.
    m_pinchDistance = d;
    setViewpointCenter(Point(static_cast<float>(-((postW - preW) / 2)), static_cast<float>(-((postH - preH) / 2))));
    m_lastPinchTime = nowSeconds();
}

void CityMapLayer::ccTouchesEnded(Set* touches, Event* /*event*/) {
    if (GeneralLayerManager::getInstance()->isMapCoveredUI()) return;
    const std::vector<Touch*> list = touchList(touches);
    if (list.size() == 1) {
        // A tap goes one of three ways: in move mode a site becomes the move's target, a tap
        // beside all sites drops the highlight, and otherwise the site is opened and highlighted.
        if (!operate()->GetFlagMove()) {
            const int index = GetTouch_MapIndex(GetTouchPoint(list[0]));
            if (m_moveMode && index != -1) {
                selectBuildTo(index);
                m_touchStart = Point(0, 0);
                return;
            }
            if (index == -1) {
                RemoveSelectSprite();
            } else if (nowSeconds() - m_lastPinchTime > kPinchQuietSeconds) {
                if (CCBuildSceneModule* module = cityModule())
                    module->touchesEndedwithEvent(index, ConvertBuildIndexToUI(index), operate()->GetScale());
                ShowSelectSprite(index);
            }
        }
        operate()->SetFlagMove(false);
    } else if (list.size() == 2) {
        m_lastPinchTime = nowSeconds();
    }
    m_touchStart = Point(0, 0);
}

void CityMapLayer::ccTouchesCancelled(Set* /*touches*/, Event* /*event*/) {}

// ---- pictures ----

TMXLayer* CityMapLayer::pictureLayer(int band) const {
    // Takes a band, that is level / 10: levels up to 9 use the first layer, 10 to 19 the second,
    // and 20 and above the third.
    return m_pictureLayers[band <= 0 ? 0 : band == 1 ? 1 : 2];
}

// Unlike pictureLayer, any status other than 0 or 1, negative ones included, gives the third
// layer.
TMXLayer* CityMapLayer::wallLayer(int status) const {
    return m_wallLayers[status == 0 ? 0 : status == 1 ? 1 : 2];
}

// The map file carries a sample of each picture, and the dictionary tells where; the tile id found
// there is what gets drawn elsewhere. Level 14 looks up band 1, level 35 is held at band 2. -1
// means there is no picture to use.
int CityMapLayer::GetBuildPicGID(int buildId, int level) const {
    int band = level / 10;
    if (band > 2) band = 2;
    int x = 0, y = 0;
    const std::string name = operate()->GetCityBuildImage(buildId, band, x, y);
    if (name.empty()) return -1;
    TMXLayer* layer = m_map ? m_map->layerNamed(name) : nullptr;
    if (!layer) {
        log("CityMapLayer: the picture of building %d is in the layer \"%s\", which the city map lacks", buildId,
            name.c_str());
        return -1;
    }
    return static_cast<int>(layer->tileGIDAt(Point(static_cast<float>(x), static_cast<float>(y))));
}

// A building's picture belongs in the layer of its level band, so the neighbouring bands are
// cleared at the same place. Going from level 9 to 10 removes it from the first layer and sets it
// in the second.
void CityMapLayer::Build_Building(int index, int gid, int level) {
    const Point place = operate()->GetBuildImageDrawPoistion(index);
    const int band = level / 10;
    auto clear = [&place](TMXLayer* layer) {
        if (layer && layer->tileGIDAt(place) != 0) layer->removeTileAt(place);
    };
    TMXLayer* target = pictureLayer(band);
    if (band <= 0) {
        clear(m_pictureLayers[1]);
    } else if (band == 1) {
        clear(m_pictureLayers[0]);
        clear(m_pictureLayers[2]);
    } else {
        clear(m_pictureLayers[1]);
    }
    if (target) target->setTileGID(static_cast<unsigned int>(gid), place);
}

// The level must lie in the same band as the picture on show, because it alone decides which layer
// is emptied.
void CityMapLayer::removeBuildPic(int index, int level) {
    if (TMXLayer* layer = pictureLayer(level / 10)) layer->removeTileAt(operate()->GetBuildImageDrawPoistion(index));
    RemoveSelectSprite();
}

void CityMapLayer::setCurCityShowLayer(int status) {
    // Remembered because ShowSelectSprite must copy the wall picture from the layer on show.
    m_cityStatus = status;
    TMXLayer* shown = wallLayer(status);
    for (TMXLayer* wall : m_wallLayers)
        if (wall) wall->setVisible(wall == shown);
}

// ---- status plates ----

CCPlayerSceneData* CityMapLayer::sceneData() const {
    // Null as soon as one link in the chain is missing; callers then leave the plates as they are
    // or treat the site as empty.
    CCBuildSceneModule* module = cityModule();
    GeneralDataManage* hub = module ? module->GetDataManager() : nullptr;
    return hub ? hub->GetPlayerSceneDataPointer() : nullptr;
}

std::string CityMapLayer::levelText(const BuildStruct* record) const {
    // The localized format must take the name first and the level second, in the order the
    // arguments are passed.
    const std::string name = LocalDataManage::GetIntance()->GetPropertyName(record->buildId);
    const char* format = CCLocalizedString::SharedIntance()->GetCCLocalizedString("%s %d级", "");
    return CheckedFormat(format ? format : "", {name, static_cast<int>(record->level)}, kLevelTextLimit);
}

std::string CityMapLayer::countdownText(int remaining) const {
    const char* format = CCLocalizedString::SharedIntance()->GetCCLocalizedString("%s", "");
    return CheckedFormat(format ? format : "", {ConvertSecondToTime(remaining)});
}

Sprite* CityMapLayer::GetStatusPlate(int index) const {
    return m_plates ? m_plates->get<Sprite>(indexKey(index)) : nullptr;
}

CCLabelTTFAutoResize* CityMapLayer::GetStatusLabel(int index) const {
    return m_labels ? m_labels->get<CCLabelTTFAutoResize>(indexKey(index)) : nullptr;
}

// The pointer stays the layer's property; an index outside the special sites gives null.
const BuildStruct* CityMapLayer::GetSpecialSite(int index) const {
    const int at = index - kFirstSpecialSite;
    return at >= 0 && at < kSpecialSiteCount ? m_specialSites[at] : nullptr;
}

void CityMapLayer::removeStatus(int index) {
    const std::string key = indexKey(index);
    // The nodes are taken off the map before the dictionaries drop them, as their entries are what
    // leads to the nodes.
    if (Node* plate = m_plates->get<Node>(key)) plate->removeFromParentAndCleanup(true);
    if (Node* label = m_labels->get<Node>(key)) label->removeFromParentAndCleanup(true);
    m_plates->removeObjectForKey(key);
    m_labels->removeObjectForKey(key);
}

void CityMapLayer::ShowCurBuildingStatus(const BuildStruct* record) {
    if (!record || !m_map || !m_plates) return;
    const int index = record->buildIndex;
    // Whatever the site showed before goes first, so calling this again replaces the plate and
    // label instead of stacking new ones.
    removeStatus(index);
    // The plate sits 65 right of and 85 above the draw place. The wall's is raised to 225, those
    // of the town hall and the arena site to 115.
    Point p = ConvertBuildIndexToMapPosition(index) + Point(65, 85);
    if (record->buildId == kWall) p.y += 140;
    if (record->buildId == kTownHall || record->buildId == kArenaSite) p.y += 30;

    Sprite* plate = Sprite::create(std::string(kMapFolder) + kPlateFile);
    plate->setPosition(p);
    const float width = plate->getContentSize().width;
    // Widens the plate by 35 pixels whatever its picture's width: a width of 100 gives a factor of
    // 1.35. The test avoids a division by zero.
    if (width > 0) plate->setScaleX((width + 35) / width);
    // Added to the map and not to the layer, so plate and label pan and zoom with the city.
    m_map->addChild(plate, kStatusZ, index);
    m_plates->setObject(plate, indexKey(index));

    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create("", Size(128, 20), TextAlignment::Center, "Times New Roman", 12);
    label->setPosition(Point(p.x, p.y - 4));
    label->setColor(kLabelColour);
    label->EnableInvertedShadow(0.4f, kOutlineColour);
    m_map->addChild(label, kStatusZ, index);
    m_labels->setObject(label, indexKey(index));

    // State 0 shows name and level, the special sites' state the name alone, and other states the
    // time left. If no timer is found the label stays empty until update can fill it.
    if (record->state == 0) {
        label->setString(levelText(record));
    } else if (record->state == kSpecialSiteState) {
        label->setString(LocalDataManage::GetIntance()->GetPropertyName(record->buildId));
        plate->setPosition(Point(p.x - 22, p.y));
        label->setPosition(Point(p.x - 22, p.y));
    } else if (CCPlayerSceneData* model = sceneData()) {
        const int city = CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex();
        if (TimeStruct* timer = model->GetBuildTimeByTag(TimeType_Build, city, index))
            label->setString(countdownText(timer->remaining));
    }
}

void CityMapLayer::update(float dt) {
    m_seconds += dt;
    if (m_seconds < 1) return;
    // Taking off 1 instead of resetting keeps the fraction: 0.98 + 0.05 leaves 0.03, so the rhythm
    // does not drift with the frame rate.
    m_seconds -= 1;
    CCPlayerSceneData* model = sceneData();
    if (!model || !m_map) return;
    const int city = CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex();
    // Brings each site into line with the data: a building without a plate gets one, an existing
    // label gets fresh text, and a plate whose building has gone is removed.
    for (int j = 1; j <= kLastBuildingSite; ++j) {
        BuildStruct* record = model->GetCityBuildInfo(city, j);
        Sprite* plate = GetStatusPlate(j);
        CCLabelTTFAutoResize* label = GetStatusLabel(j);
        if (record && !plate) {
            ShowCurBuildingStatus(record);
        } else if (record && label) {
            if (record->state != 1) {
                label->setString(levelText(record));
            } else if (TimeStruct* timer = model->GetBuildTimeByTag(TimeType_Build, city, j)) {
                label->setString(countdownText(timer->remaining));
            }
        } else if (!record && plate) {
            removeStatus(j);
        }
    }
}

// Setting the pointers to null after the release makes a second call harmless and turns later
// calls of ShowCurBuildingStatus into no-ops.
void CityMapLayer::RemoveBuildStatus() {
    if (m_plates && m_labels) {
        for (const std::string& key : m_plates->keys()) {
            Node* plate = m_plates->get<Node>(key);
            Node* label = m_labels->get<Node>(key);
            if (!plate || !label) continue;
            plate->removeFromParentAndCleanup(true);
            label->removeFromParentAndCleanup(true);
        }
    }
    if (m_plates) m_plates->release();
    if (m_labels) m_labels->release();
    m_plates = nullptr;
    m_labels = nullptr;
}

// ---- highlight and animations ----

void CityMapLayer::ShowSelectSprite(int index) {
    RemoveSelectSprite();
    if (!m_map) return;
    const Point place = operate()->GetBuildImageDrawPoistion(index);
    // The factors are shares of the picture's size that lead from the draw place to the copy's
    // centre: a picture of 200 × 150 is shifted by (50, 54). They differ by source layer and must
    // change together with the choice of tile.
    Point factor(0.25f, 0.36f);
    Sprite* tile = m_pictureLayers[0] ? m_pictureLayers[0]->tileAt(place) : nullptr;
    if (index == kWallSite) {
        TMXLayer* wall = wallLayer(m_cityStatus);
        tile = wall ? wall->tileAt(place) : nullptr;
        factor = Point(0.265f, 0.44f);
    }
    if (!tile) {
        factor = Point(0.23f, 0.32f);
        TMXLayer* const fallbacks[3] = {m_pictureLayers[1], m_pictureLayers[2], m_championLayer};
        for (TMXLayer* layer : fallbacks) {
            if (layer && (tile = layer->tileAt(place))) break;
        }
    }
    if (!tile || !tile->getTexture()) return;

    const Rect rect = tile->getTextureRect();
    Sprite* highlight = Sprite::createWithTexture(tile->getTexture(), rect);
    BlendFunc additive;
    // Source and destination both count in full, so the copy's colours are added to the picture
    // beneath and make it brighter.
    additive.src = 1;
    additive.dst = 1;
    highlight->setBlendFunc(additive);
    highlight->setColor(kHighlightColour);
    highlight->setAnchorPoint(Point(0.5f, 0.5f));
    highlight->setPosition(ConvertBuildIndexToMapPosition(index) +
                           Point(rect.size.width * factor.x, rect.size.height * factor.y));
    m_map->addChild(highlight, kHighlightZ, index + kHighlightTag);
    // The tag is noted so that RemoveSelectSprite can find the sprite again among the map's
    // children without holding a pointer to it.
    m_highlightTags->addObject(String::create(indexKey(index + kHighlightTag)));
}

void CityMapLayer::RemoveSelectSprite() {
    if (!m_highlightTags) return;
    if (m_map) {
        for (Object* object : *m_highlightTags) {
            const String* tag = dynamic_cast<String*>(object);
            if (!tag) continue;
            // A sprite that has already left the map is simply not found, so an outdated tag does
            // no harm.
            if (Node* child = m_map->getChildByTag(tag->intValue())) child->removeFromParentAndCleanup(true);
        }
    }
    m_highlightTags->removeAllObjects();
}

// Frames are numbered from 1 after the name, as in name1.png, name2.png; numbers the sheet lacks
// are skipped. At 0.1 seconds a frame, 12 frames loop in 1.2 seconds. The sheet must hold the
// first frame, as the sprite itself is made from it.
void CityMapLayer::AddAnimationSprite(const std::string& name, int frameCount, int tag, const Point& point,
                                      float scale) {
    if (!m_map) return;
    const std::string sheet = kAnimationFolder + name;
    SpriteFrameCache* frames = SpriteFrameCache::shared();
    frames->addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    std::vector<SpriteFrame*> collected;
    for (int i = 1; i <= frameCount; ++i)
        if (SpriteFrame* frame = frames->spriteFrameByName(name + std::to_string(i) + ".png"))
            collected.push_back(frame);
    Sprite* sprite = Sprite::createWithSpriteFrameName(name + "1.png");
    sprite->setScale(scale);
    sprite->setPosition(point);
    if (!collected.empty())
        sprite->runAction(RepeatForever::create(Animate::create(Animation::create(collected, kFrameDelay))));
    m_map->addChild(sprite, kAnimationZ, tag + kAnimationTag);
}

// ---- moving a building ----

namespace {
constexpr int kMoveItem = 20124;
constexpr float kArrowFrameDelay = 0.5f;
constexpr float kArrowBob = 10;
constexpr float kArrowScale = 2;
const Point kArrowOffset(89, 60);
constexpr std::size_t kMoveQuestionMax = 255;

// Shared by the loops that add and remove the arrows so that both cover the same sites. This holds
// as long as m_moveFrom keeps its value while the arrows are up.
bool movable(int index, int source) {
    return index >= 1 && index <= CityMapLayer::kLastMovableSite && index != CityMapLayer::kFixedSite &&
           index != source;
}
} // namespace

// 0 stands for an empty site and also for missing player data.
int CityMapLayer::buildingOn(int site) const {
    CCPlayerSceneData* model = sceneData();
    const BuildStruct* record =
        model ? model->GetCityBuildInfo(CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex(), site)
              : nullptr;
    return record ? record->buildId : 0;
}

// The building is remembered as a key, so pressAlertOK can look it up afresh instead of trusting a
// record that may have changed. m_moveFrom must be set before the arrows are shown, since it
// decides which site gets none.
void CityMapLayer::setMoveBuildFrom(int index) {
    CCPlayerSceneData* model = sceneData();
    m_moveSource = BuildSiteKey::ofShownCity(
        model ? model->GetCityBuildInfo(CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex(), index)
              : nullptr);
    m_moveFrom = index;
    m_moveMode = true;
    showCityMoveSelect();
}

void CityMapLayer::showCityMoveSelect() {
    for (int i = 1; i <= kLastMovableSite; ++i)
        if (movable(i, m_moveFrom)) AddArrSprite(ConvertBuildIndexToMapPosition(i) + kArrowOffset, i + 2000);
}

// Loads no sheet itself: the arrow frames must already be in the frame cache.
void CityMapLayer::AddArrSprite(const Point& point, int tag) {
    if (!m_map) return;
    SpriteFrameCache* cache = SpriteFrameCache::shared();
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= 2; ++i)
        if (SpriteFrame* frame = cache->spriteFrameByName(CheckedFormat("arr_down_%d.png", {i})))
            frames.push_back(frame);
    Sprite* arrow = Sprite::createWithSpriteFrameName("arr_down_1.png");
    arrow->setScale(kArrowScale);
    arrow->setPosition(point);
    // Up and down take 0.5 seconds each, as long as the two frames together, so bobbing and
    // picture change stay in step on each repeat.
    MoveBy* up = MoveBy::create(kArrowFrameDelay, Point(0, kArrowBob));
    ActionInterval* bob = Sequence::create(up, up->reverse(), nullptr);
    ActionInterval* both =
        frames.empty() ? bob
                       : static_cast<ActionInterval*>(
                             Spawn::create(bob, Animate::create(Animation::create(frames, kArrowFrameDelay)), nullptr));
    arrow->runAction(RepeatForever::create(both));
    m_map->addChild(arrow, kArrowZ, tag + 100);
}

void CityMapLayer::RemoveBuildMoveSprite() {
    if (m_map) {
        for (int i = 1; i <= kLastMovableSite; ++i) {
            if (!movable(i, m_moveFrom)) continue;
            if (Node* arrow = m_map->getChildByTag(i + kArrowTag)) {
                arrow->stopAllActions();
                arrow->removeFromParentAndCleanup(true);
            }
        }
    }
    // Move mode ends even without a map, so the next tap selects a site in the ordinary way again.
    m_moveMode = false;
}

// A tap on the fixed site or beyond the movable ones is ignored, and the arrows stay for another
// try. A tap on the source site calls the move off. Any other site ends move mode and leads to the
// question.
void CityMapLayer::selectBuildTo(int index) {
    if (index == kFixedSite || index > kLastMovableSite) return;
    RemoveBuildMoveSprite();
    if (index == m_moveFrom) return;
    m_moveTo = index;
    // What stands on the target now is noted, so that the answer can be checked against what the
    // player saw when asked.
    m_moveToBuilding = buildingOn(index);
    const std::string name = LocalDataManage::GetIntance()->GetGoodsName(kMoveItem);
    const char* question = CCLocalizedString::SharedIntance()->GetCCLocalizedString("是否使用%s,交换所选建筑", "");
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(CheckedFormat(question, {name}, kMoveQuestionMax).c_str(), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, callfuncOSelector(&CityMapLayer::pressAlertOK), nullptr);
}

// The city can change while the question is open, so both ends are checked again. If the source
// building is no longer found, or the target holds another building than before, nothing is sent.
// An empty source key skips the first check.
void CityMapLayer::pressAlertOK(Object*) {
    if (!m_moveSource.empty() && !city_build::FindOrLog(m_moveSource, "CityMapLayer::pressAlertOK", "nothing sent"))
        return;
    const int target = buildingOn(m_moveTo);
    if (target != m_moveToBuilding) {
        log("CityMapLayer::pressAlertOK: site %d holds building %d instead of %d, nothing sent", m_moveTo, target,
            m_moveToBuilding);
        return;
    }
    CityBuildingNetModule::GetsharedInstance()->MoveBuilding(m_moveFrom, m_moveTo);
}
