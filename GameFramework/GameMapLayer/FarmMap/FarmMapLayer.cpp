/*
 * Shows the farm as two nested tile maps, the soil grid being a child of the background, so that
 * moving or scaling the background carries both. Touches are sorted into pans, pinches and taps
 * with the help of the drag flag and scale in CFarmMapOperate. Pans and pinches end in
 * setViewPointCenter, which limits the view; a tap is resolved to a soil position, the tree or the
 * gold field and handed to the farm module or a new screen. Soil and tree pictures are drawn by
 * copying tile GIDs from other layers of the maps. Floating texts, progress bars and the mine
 * animation hang on the background.
 */
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/ProgressTimer.h"
#include "Engine/ProgressTo.h"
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
#include "GameFramework/GameClass/GeneralClass/JudgeData.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldFieldView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/FarmMap/CFarmMapOperate.h"
#include "GameFramework/GameMapLayer/MapGestures.h"

using namespace engine;

namespace {

const char kFolderFormat[] = "Image_General/MapLayerRes/FarmMap/%s";
const char kImageFormat[] = "Image_General/Image/%s";
const char kAnimationFormat[] = "Image_General/MapLayerRes/AXAnimation/%s";
const char kGoldSheet[] = "GoldAnmation";
const char kFont[] = "Times New Roman";
const char kTouchObjects[] = "TouchObjects";
constexpr int kSelectionKey = 12016;
constexpr int kTreeKey = 1012;
constexpr int kGoldFrames = 10;
constexpr float kGoldDelay = 0.15f;
constexpr float kTapSlop = 8;
constexpr long kPinchQuietSeconds = 2;
const Point kTreeTile(3, 3);

// A path longer than 119 characters is cut, since the buffer also holds the terminator.
std::string resourcePath(const char* format, const char* name) {
    char buffer[120];
    std::snprintf(buffer, sizeof buffer, format, name);
    return buffer;
}

using map_gestures::distance;
using map_gestures::nowSeconds;
using map_gestures::objectInt;
using map_gestures::touchList;

CFarmModule* farmModule() {
    return ModuleManager::GetInstance()->GetFarmModule();
}

CCFarm* farmScreen() {
    return dynamic_cast<CCFarm*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCCFarm));
}

// The whole map in its file's units times the scale. Callers halve the result before comparing it
// with the window.
Size mapPixels(TMXTiledMap* map, float scale) {
    if (!map) return Size(0, 0);
    const Size tiles = map->getMapSize(), tile = map->getTileSize();
    return Size(tiles.width * tile.width * scale, tiles.height * tile.height * scale);
}

} // namespace

Scene* FarmMapLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(FarmMapLayer::create(), 0, 0);
    return scene;
}

FarmMapLayer::~FarmMapLayer() {
    // This empties the cache shared by the whole process, not just this layer's pictures, so other
    // screens load theirs again on the next request.
    TextureCache::shared()->removeAllTextures();
}

bool FarmMapLayer::init() {
    if (!Layer::init()) return false;
    m_pinchDistance = 0;
    m_pinchTime = 0;
    setTouchEnabled(true);
    FileUtils* files = FileUtils::shared();
    m_background = TMXTiledMap::create(files->fullPathForFilename(resourcePath(kFolderFormat, "FarmBackGround.tmx")));
    if (m_background) {
        addChild(m_background, 0, 0);
        // Tried only once the background exists, because the grid becomes its child; a farm map
        // therefore implies a background.
        m_farmMap = TMXTiledMap::create(files->fullPathForFilename(resourcePath(kFolderFormat, "Farm_Map.tmx")));
    } else {
        log("FarmMapLayer: the farm background cannot be loaded; the farm is shown without it");
    }
    if (m_farmMap) {
        m_background->addChild(m_farmMap, 0, 1);
        m_farmMap->setAnchorPoint(Point(0, 0));
        m_farmMap->setPosition(
            Point(JudgeData<float>(-90, JudgeCate_Point, 0, 0), JudgeData<float>(80, JudgeCate_Point, 0, 0)));
    } else if (m_background) {
        log("FarmMapLayer: the farm grid cannot be loaded; the soils are not drawn");
    }
    // Either map may be missing; layerOf then gives null, which the loop skips.
    for (TMXLayer* hidden : {layerOf(m_farmMap, "Block_Layer"), layerOf(m_farmMap, "SelectedBlock_layer"),
                             layerOf(m_background, "TreeBlockLayer")})
        if (hidden) hidden->setVisible(false);
    m_showLayer = layerOf(m_farmMap, "Show_Layer");
    m_selectLayer = layerOf(m_farmMap, "Selected_Layer");
    m_treeLayer = layerOf(m_background, "ShowTreeLayer");
    // GID 0 is the empty tile in the TMX format, so this clears (1, 3), the tile of picture
    // position 1, on both soil layers.
    if (m_showLayer) m_showLayer->setTileGID(0, Point(1, 3));
    if (m_selectLayer) m_selectLayer->setTileGID(0, Point(1, 3));
    if (m_treeLayer) m_treeLayer->setTileGID(0, Point(0, 0));

    m_operate = CFarmMapOperate::GetIntance();
    if (m_background) {
        const float s = m_operate->GetScale();
        m_background->setScale(s);
        const Size window = Director::shared()->getWinSize(), size = mapPixels(m_background, s);
        // The offset is added to the new node's position (0, 0), so it acts as the position
        // itself. With a window 480 wide and a halved map width of 1000, x becomes (480 - 1000) /
        // 2 = -260, which centres the map.
        setViewPointCenter(Point((window.width - size.width / 2) / 2, (window.height - size.height / 2) / 2));
    }
    return true;
}

// A missing layer is logged and returned as null; the drawing methods test for that and do
// nothing.
TMXLayer* FarmMapLayer::layerOf(TMXTiledMap* map, const char* name) const {
    if (!map) return nullptr;
    TMXLayer* layer = map->layerNamed(name);
    if (!layer) log("FarmMapLayer: the farm map has no layer \"%s\"; it is left out", name);
    return layer;
}

void FarmMapLayer::menuCloseCallback(Object*) {
    Director::shared()->end();
}

// Besides registering, this brings the mine animation in line with the farm data of the city the
// module shows. A null module, hub or farm counts as not mining.
void FarmMapLayer::registerWithTouchDispatcher() {
    Director::shared()->getTouchDispatcher()->addStandardDelegate(this, 0);
    CFarmModule* module = farmModule();
    GeneralDataManage* hub = module ? module->GetDataManager() : nullptr;
    CFarmDataManage* farm = hub ? hub->GetFarmDataPointer() : nullptr;
    if (farm && farm->GetInMining())
        ShowGoldAnmation();
    else
        HideGoldAnmation();
}

// ---- the view ----

void FarmMapLayer::setViewPointCenter(const Point& delta) {
    if (!m_background) return;
    // The shared scale is applied here, so a pinch needs to change only CFarmMapOperate before it
    // calls this method.
    const float s = CFarmMapOperate::GetIntance()->GetScale();
    m_background->setScale(s);
    const Size window = Director::shared()->getWinSize(), size = mapPixels(m_background, s);
    const float halfW = size.width / 2, halfH = size.height / 2, W = window.width, H = window.height;
    // The argument is a step from the current position, not a target.
    Point p = m_background->getPosition() + delta;
    // Keeps the far edge from coming inside the window. With W = 480 and halfW = 1000, x = -600
    // would leave a gap of 120, so it becomes -520.
    if (p.x < 0 && W - p.x > halfW) p.x = W - halfW;
    if (p.y < 0 && H - p.y > halfH) p.y = H - halfH;
    // Keeps the near edge at the window's border. It has to follow the checks above: for a map of
    // halfW = 400 in a window of 480, they move x = -10 to 80, and this brings it back to 0.
    if (p.x > 0 && p.x < W) p.x = 0;
    if (p.y > 0 && p.y < H) p.y = 0;
    m_background->setPosition(p);
}

// ---- touches ----

bool FarmMapLayer::touchesIgnored() const {
    // Without the farm screen, or while its friends layer shows, moves and releases have no effect
    // on the map. ccTouchesBegan does not ask and records its start regardless.
    CCFarm* screen = farmScreen();
    return !screen || screen->GetIsFriendsLayerShow();
}

void FarmMapLayer::ccTouchesBegan(Set* touches, Event*) {
    const std::vector<Touch*> list = touchList(touches);
    if (list.empty()) return;
    m_touchStart = list[0]->getLocation();
    if (list.size() == 1) {
        // One finger starts as a possible tap; the flag is raised later if it travels too far.
        CFarmMapOperate::GetIntance()->SetFlagMove(false);
    } else {
        // Two fingers landing together can no longer become a tap, and their distance is the base
        // for the first zoom step.
        CFarmMapOperate::GetIntance()->SetFlagMove(true);
        m_pinchDistance = distance(list[0]->getLocation(), list[1]->getLocation());
    }
}

void FarmMapLayer::ccTouchesMoved(Set* touches, Event*) {
    if (touchesIgnored()) return;
    const std::vector<Touch*> list = touchList(touches);
    if (list.empty()) return;
    CFarmMapOperate* operate = CFarmMapOperate::GetIntance();
    if (!operate->GetFlagMove()) {
        const Point location = list[0]->getLocation();
        // (0, 0) stands for no recorded start, as ccTouchesEnded leaves it; the present place is
        // then taken and the distance comes out as 0.
        if (m_touchStart.x == 0 && m_touchStart.y == 0) m_touchStart = location;
        // Up to 8 points of travel still count as a resting finger, so a slightly unsteady tap
        // does not shift the map.
        if (distance(location, m_touchStart) <= kTapSlop) return;
        // Once raised, the flag lets further moves skip the distance test, even if the finger
        // returns to its start.
        operate->SetFlagMove(true);
    }
    if (list.size() == 1) {
        // Pans by this event's step alone, so the few points travelled below the limit are not
        // made up for.
        setViewPointCenter(list[0]->getLocation() - list[0]->getPreviousLocation());
        return;
    }
    if (!m_background) return;
    const Point a = list[0]->getLocation(), b = list[1]->getLocation();
    const float d = distance(a, b);
    // A distance below 1 is no usable base: the current one replaces it, which makes the first
    // factor 1 and avoids a division by zero.
    if (m_pinchDistance < 1) m_pinchDistance = d;
    if (m_pinchDistance < 1) return; // two fingers on one point: no step
    const float columns = m_background->getMapSize().width * m_background->getTileSize().width;
    // The width must be taken before the zoom step; its growth afterwards tells how far the map
    // has to shift.
    const int w0 = IntegerPart(static_cast<double>(columns) * operate->GetScale());
    // The midpoint of the fingers as a share of a 480 × 320 view: (240, 160) gives 0.5 for both.
    const float fx = (a.x + b.x) / 2 / 480, fy = (a.y + b.y) / 2 / 320;
    operate->touchesZoomInOut(d / m_pinchDistance);
    const int w1 = IntegerPart(static_cast<double>(columns) * operate->GetScale());
    // A refused zoom step, or one already at a limit, leaves the width unchanged and gives 0.
    const float grown = static_cast<float>(w1 - w0);
    // Moves the map against its growth so that the place between the fingers roughly stays put. A
    // growth of 125 at the centre shifts it by (-62.5, -31.25); y takes half because the growth
    // was measured on the width.
    setViewPointCenter(Point(-grown * fx, -grown * fy / 2));
    // Stored even when the zoom step was refused, so the next factor is measured from the latest
    // distance.
    m_pinchDistance = d;
    m_pinchTime = nowSeconds();
}

void FarmMapLayer::ccTouchesEnded(Set* touches, Event*) {
    if (touchesIgnored()) return;
    const std::vector<Touch*> list = touchList(touches);
    if (list.size() == 1) {
        // A release is a tap only if the finger did not drag and more than 2 seconds have passed
        // since the last pinch; this keeps the second finger of a pinch, lifted late, from
        // selecting a soil.
        if (!CFarmMapOperate::GetIntance()->GetFlagMove() && nowSeconds() - m_pinchTime > kPinchQuietSeconds)
            tap(list[0]->getLocation());
    } else if (list.size() >= 2) {
        // Lifting both fingers together also restarts the quiet time.
        m_pinchTime = nowSeconds();
    }
    m_touchStart = Point(0, 0);
}

void FarmMapLayer::tap(const Point& location) {
    const int position = GetTouch_MapIndex(location);
    const Size window = Director::shared()->getWinSize();
    // Touch locations count y from the bottom; the module and MoneyTreeTouched receive it counted
    // from the top. In a window 320 high, y = 100 becomes 220.
    const Point point(location.x, window.height - location.y);
    CFarmModule* module = farmModule();
    // The module is told of every tap that gets here, also with position -1 when no soil was hit.
    if (module) module->touchesEndedwithEvent(position, point);
    // Soils take precedence: the tree and the gold field are tested only when the tap missed the
    // grid.
    if (position != -1) return;
    const int hit = MoneyTreeTouched(point);
    if (hit == 1) {
        if (module) module->MoneyTreeTouched(point);
    } else if (hit == 2) {
        GeneralDataManage* shown = module ? module->GetDataManager() : nullptr;
        // The gold field opens only on the player's own farm, where the hub being shown and the
        // main hub carry the same player id.
        if (!shown || shown->GetPlayID() != GeneralDataManage::GetIntance()->GetPlayID()) return;
        playWAV("Sound_Android/openGoldField.ogg");
        // The tag lookup below keeps a second tap from stacking another view on one already open.
        GeneralLayerManager* screens = GeneralLayerManager::getInstance();
        if (!screens->GetUILayerByTag(kTagGoldFieldView))
            screens->AddLayerAbove(this, GoldFieldView::create(), 2, kTagGoldFieldView);
    }
}

// Converts the touch into the node space of a tile layer, solves the isometric projection for a
// cell and lets GridPosition name the owner. Cells outside the grid come back as -1.
int FarmMapLayer::GetTouch_MapIndex(const Point& location) const {
    if (!m_farmMap || !m_farmMap->getChildren() || !m_farmMap->getChildren()->count()) return -1;
    TMXLayer* top = nullptr;
    // Walks back from the last child to the first tile layer found. Testing before the decrement
    // keeps the unsigned index from wrapping inside the body.
    for (unsigned i = m_farmMap->getChildren()->count(); i-- > 0 && !top;)
        top = dynamic_cast<TMXLayer*>(m_farmMap->getChildren()->objectAtIndex(i));
    if (!top) return -1;
    const Point p = top->convertToNodeSpace(location);
    const double hw = top->getMapTileSize().width / 2.0, hh = top->getMapTileSize().height / 2.0;
    // The half sizes are divisors below; written this way, the test rejects values that are not
    // numbers as well as zero.
    if (!(hw > 0) || !(hh > 0)) return -1;
    const double W = top->getLayerSize().width, H = top->getLayerSize().height;
    // For a 20 × 20 layer of 60 × 30 tiles, p = (330, 225) gives a = 11 - 15 - 10 + 20 = 6, so m =
    // 6 and n = -22 + 20 + 6 = 4, which is position 8.
    const double a = p.x / hw - p.y / hh - W / 2 + H;
    const int m = IntegerPart(a + 0.5);
    // Uses the already rounded m, so the column has to be computed first.
    const int n = IntegerPart(-2 * p.x / hw + W + m);
    return CFarmMapOperate::GridPosition(m, n);
}

int FarmMapLayer::MoneyTreeTouched(const Point& point) const {
    TMXObjectGroup* group = m_background ? m_background->objectGroupNamed(kTouchObjects) : nullptr;
    if (!group) return 0;
    // Turns y back to counting from the bottom, which the node conversion expects.
    const Point gl = Director::shared()->convertToGL(point);
    const Point p = m_background->convertToNodeSpace(gl);
    // Object "1" is the tree and "2" the gold field, as tap treats them; where the two overlap,
    // the tree wins. 0 means neither.
    for (int i = 1; i <= 2; ++i) {
        Dictionary* object = group->objectNamed(std::to_string(i));
        if (!object) continue;
        // The object's numbers are halved to fit the node space: x = 300 in the file is tested as
        // 150.
        const Rect rect(static_cast<float>(objectInt(object, "x") / 2), static_cast<float>(objectInt(object, "y") / 2),
                        static_cast<float>(objectInt(object, "width") / 2),
                        static_cast<float>(objectInt(object, "height") / 2));
        if (rect.containsPoint(p)) return i;
    }
    return 0;
}

Point FarmMapLayer::GetTouchPoint(Touch* touch) const {
    return m_farmMap ? m_farmMap->convertTouchToNodeSpace(touch) : Point();
}

// ---- pictures ----

int FarmMapLayer::GetFarmPicGID(int key, int index) const {
    // The local data names a layer of the farm map and a place in it; the GID found there is the
    // picture. The map's layers thus serve as a picture store from which SetFarmPic can draw.
    int x = 0, y = 0;
    const std::string name = LocalDataManage::GetIntance()->GetFarmSoilStatusImage(index, key, x, y);
    if (name.empty()) return -1;
    TMXLayer* layer = m_farmMap ? m_farmMap->layerNamed(name) : nullptr;
    if (!layer) return -1;
    return static_cast<int>(layer->tileGIDAt(Point(static_cast<float>(x), static_cast<float>(y))));
}

void FarmMapLayer::SetFarmPic(int soilId, int gid) {
    // -1 from GetFarmPicGID has to stop here, since the cast to unsigned would turn it into a huge
    // GID.
    if (!m_showLayer || gid < 0) return;
    m_showLayer->setTileGID(static_cast<unsigned>(gid), CFarmMapOperate::GetIntance()->GetFarmPoint(soilId));
}

void FarmMapLayer::RemoveFarmPic(int soilId) {
    if (m_showLayer) m_showLayer->removeTileAt(CFarmMapOperate::GetIntance()->GetFarmPoint(soilId));
}

void FarmMapLayer::SetSelectStatus(int soilId) {
    // The mark goes to a layer of its own, so the soil's picture stays untouched. Marking another
    // soil does not clear this one; that takes RemoveSelectStatus.
    const int gid = GetFarmPicGID(kSelectionKey, 0);
    if (!m_selectLayer || gid < 0) return;
    m_selectLayer->setTileGID(static_cast<unsigned>(gid), CFarmMapOperate::GetIntance()->GetFarmPoint(soilId));
}

void FarmMapLayer::RemoveSelectStatus(int soilId) {
    if (m_selectLayer) m_selectLayer->removeTileAt(CFarmMapOperate::GetIntance()->GetFarmPoint(soilId));
}

void FarmMapLayer::SetMoneyTreePic(int index) {
    int x = 0, y = 0;
    const std::string name = LocalDataManage::GetIntance()->GetFarmSoilStatusImage(index, kTreeKey, x, y);
    if (name.empty() || !m_treeLayer) return;
    // No test of the background is needed: m_treeLayer comes from it and is null without it.
    TMXLayer* source = m_background->layerNamed(name);
    if (!source) return;
    // The picture is copied to one fixed tile, so a new one replaces the last.
    m_treeLayer->setTileGID(source->tileGIDAt(Point(static_cast<float>(x), static_cast<float>(y))), kTreeTile);
}

void FarmMapLayer::RemoveMoneyTreePic() {
    if (m_treeLayer) m_treeLayer->removeTileAt(kTreeTile);
}

// ---- positions ----

Point FarmMapLayer::ConvertSoilIndexToMapPosition(int soilId) const {
    CFarmMapOperate* operate = CFarmMapOperate::GetIntance();
    // With a zero offset the result does not depend on the zoom; scaling is left to the map node.
    const Point p = operate->MapToScreen(operate->GetFarmPoint(soilId), Point(0, 0));
    const double rows = m_farmMap ? m_farmMap->getMapSize().height * m_farmMap->getTileSize().height : 0;
    // MapToScreen counts y from the top, nodes from the bottom. On a map 600 high, picture
    // position 1 goes from (930, 315) to (930, 285).
    return Point(p.x, static_cast<float>(IntegerPart(rows)) - p.y);
}

Point FarmMapLayer::ConvertBuildIndexToUI(int soilId) const {
    const Point soil = ConvertSoilIndexToMapPosition(soilId);
    const Point p = m_background ? m_background->convertToNodeSpace(soil) : soil;
    const Size pixels = Director::shared()->getWinSizeInPixels();
    // Brings the point to a 480 × 320 view: in a window of 960 × 640 pixels both coordinates are
    // halved.
    return Point(p.x / (pixels.width / 480), p.y / (pixels.height / 320));
}

Point FarmMapLayer::GetMoneyTreePosition() const {
    TMXObjectGroup* group = m_background ? m_background->objectGroupNamed(kTouchObjects) : nullptr;
    Dictionary* tree = group ? group->objectNamed("1") : nullptr;
    // The file's numbers are halved as in MoneyTreeTouched, then shifted: x = 300 and y = 100 give
    // (266, 270).
    return Point(static_cast<float>(objectInt(tree, "x") / 2 + 116),
                 static_cast<float>(objectInt(tree, "y") / 2 + 220));
}

// ---- floating text ----

void FarmMapLayer::AnimationStringTitle(int soilId, const std::string& text) {
    if (!m_background) return;
    LabelTTF* label =
        LabelTTF::create(text, kFont, JudgeData<float>(14, JudgeCate_Size, 0, 0), Size(80, 60), TextAlignment::Center);
    label->setColor(Color3B(255, 255, 255));
    // The shift of (-470, -40) leads from the soil's map position to the label's place on the
    // background: (930, 285) becomes (460, 245).
    label->setPosition(ConvertSoilIndexToMapPosition(soilId) + Point(10 - 480, -40));
    m_background->addChild(label);
    label->runAction(Spawn::create(MoveBy::create(4, Point(0, 14)), FadeOut::create(4), nullptr));
    // Removal waits 4.1 seconds so that the 4-second rise and fade can finish first.
    label->runAction(Sequence::create(
        DelayTime::create(4.1f), CallFuncN::create(this, callfuncNSelector(&FarmMapLayer::stopAnimatAction)), nullptr));
}

void FarmMapLayer::stopAnimatAction(Node* label) {
    if (!label) return;
    label->stopAllActions();
    label->removeFromParentAndCleanup(true);
}

// ---- operation progress ----

void FarmMapLayer::OperateProgressPos(const Point& point) {
    // Builds the three parts at one place on the background, with which they pan and zoom. Callers
    // first run RemoveOperateProgress, because the tags must be unique for update and the removal
    // to find the parts.
    if (!m_background) return;
    Sprite* back = Sprite::create(resourcePath(kImageFormat, "b_progress.png"));
    back->setPosition(point);
    m_background->addChild(back, kProgressZ, kProgressBackTag);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(resourcePath(kImageFormat, "g_progress.png")));
    bar->setType(ProgressTimerType::Bar);
    // A midpoint at the left edge and a change rate along x alone make the bar fill from left to
    // right.
    bar->setMidpoint(Point(0, 0.5f));
    bar->setBarChangeRate(Point(1, 0));
    bar->setPercentage(0);
    bar->setPosition(point);
    m_background->addChild(bar, kProgressZ, kProgressBarTag);
    // The action drives the bar to 99 in 0.6 seconds; update only turns its value into text.
    bar->runAction(ProgressTo::create(0.6f, 99));
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create("", Size(80, back->getContentSize().height), TextAlignment::Center, kFont, 12);
    label->setColor(Color3B(255, 255, 255));
    label->setPosition(point);
    m_background->addChild(label, kProgressZ, kProgressLabelTag);
    scheduleUpdate();
}

void FarmMapLayer::update(float dt) {
    if (!m_background) return;
    ProgressTimer* bar = dynamic_cast<ProgressTimer*>(m_background->getChildByTag(kProgressBarTag));
    CCLabelTTFAutoResize* label = dynamic_cast<CCLabelTTFAutoResize*>(m_background->getChildByTag(kProgressLabelTag));
    if (!bar || !label) return;
    // The text runs slightly ahead of the bar: at 49.5 and a frame of 1/60 s the value is about
    // 49.53, shown as "50%".
    const float value = bar->getPercentage() + 2 * dt;
    // Room for "100%" and the terminator; snprintf cuts anything longer.
    char text[5];
    std::snprintf(text, sizeof text, "%1.0f%%", value);
    label->setString(text);
    // Holds the bar at 99; it stays there until RemoveOperateProgress is called.
    if (value >= 99) bar->setPercentage(99);
}

void FarmMapLayer::RemoveOperateProgress() {
    // Stops the frame updates even when there is no background. Absent parts are skipped, so the
    // call does no harm when nothing is shown.
    unscheduleUpdate();
    if (!m_background) return;
    for (int tag : {kProgressBackTag, kProgressBarTag, kProgressLabelTag})
        if (Node* child = m_background->getChildByTag(tag)) child->removeFromParentAndCleanup(true);
}

void FarmMapLayer::ShowSoilOperateProgress(int soilId) {
    RemoveOperateProgress();
    // Shifts the soil's map position to the bar's place on the background: (930, 285) becomes
    // (455, 215).
    OperateProgressPos(ConvertSoilIndexToMapPosition(soilId) + Point(-475, -70));
}

void FarmMapLayer::ShowTreeOperateProgress(const Point& point) {
    RemoveOperateProgress();
    // The point is used unchanged, so it must already be in the background's coordinates.
    OperateProgressPos(point);
}

// ---- the gold mine ----

void FarmMapLayer::ShowGoldAnmation() {
    // Removes an earlier sprite first, so repeated calls leave a single animation running.
    HideGoldAnmation();
    if (!m_background) return;
    SpriteFrameCache* frames = SpriteFrameCache::shared();
    const std::string sheet = std::string(kGoldSheet);
    // The sheet must be loaded before its frames can be looked up by name.
    frames->addSpriteFramesWithFile(resourcePath(kAnimationFormat, (sheet + ".plist").c_str()),
                                    resourcePath(kAnimationFormat, (sheet + ".png").c_str()));
    std::vector<SpriteFrame*> collected;
    // Frames are numbered from 1, and a missing one is left out of the cycle. All ten at 0.15 s
    // make a round of 1.5 seconds.
    for (int i = 1; i <= kGoldFrames; ++i)
        if (SpriteFrame* frame = frames->spriteFrameByName(sheet + std::to_string(i) + ".png"))
            collected.push_back(frame);
    m_gold = Sprite::createWithSpriteFrameName(sheet + "1.png");
    m_gold->setScale(1.0f);
    m_gold->setPosition(Point(400, 105));
    if (!collected.empty())
        m_gold->runAction(RepeatForever::create(Animate::create(Animation::create(collected, kGoldDelay))));
    m_background->addChild(m_gold, kGoldZ);
}

void FarmMapLayer::HideGoldAnmation() {
    if (!m_gold) return;
    m_gold->removeFromParentAndCleanup(true);
    // Removal may free the sprite, so the pointer is cleared; a further call then returns at the
    // test above.
    m_gold = nullptr;
}
