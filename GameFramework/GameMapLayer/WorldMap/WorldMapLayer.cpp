/*
 * Scrolls a base tile map with background pieces placed under the window, and draws cities, flags,
 * ruins and name labels at their cells. A drag moves the map at once, but labels and blocks are
 * brought up to date when it ends, in settleCamera; a tap becomes a cell handed to the world
 * module. City data comes from the module's blocks and the cached profiles, and a block not yet
 * requested is asked for first. mLabelBlocks, the blocks near the camera, decides which names
 * stay. Positions inside the map use half tile sizes with y upward, while cell rows count
 * downward.
 */
#include "GameFramework/GameMapLayer/WorldMap/WorldMapLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Set.h"
#include "Engine/Sprite.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "Engine/TextureCache.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/WorldMap/CWorldMapOperate.h"

using namespace engine;

namespace {

const char kMapFolder[] = "Image_General/MapLayerRes/WorldMapBlock/";
const char kBaseMap[] = "WorldMap.tmx";
const char kSelectPicture[] = "WapSelect.png";
const char kLabelFont[] = "Times New Roman";
constexpr float kLabelFontSize = 10;
const Size kLabelBox(150, 20);
// One slot for each window corner that SetNowShowMap samples, so four different pieces can be on
// view at once.
constexpr int kPieceSlots = 4;
constexpr int kWorldCentre = 150;
constexpr float kTapSlop = 8;
// The strip at the window's right edge that the player panel covers while it is shown.
constexpr float kPanelStrip = 120;
constexpr int kOwnCityStyle = 5025;
constexpr int kOwnFlagStyle = 5026;
constexpr int kFirstRuinMarker = 100;

std::string mapFile(const std::string& name) {
    return kMapFolder + GetiPadTextTure(name);
}

CWorldMapModule* worldModule() {
    return ModuleManager::GetInstance()->GetWorldModule();
}

PlayerInfo* cachedProfile(int playerId) {
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

// A null set gives an empty list and objects that are not touches are left out, so the handlers
// judge by the list's size and not by the set's.
std::vector<Touch*> touchList(Set* touches) {
    std::vector<Touch*> list;
    if (!touches) return list;
    for (Object* object : *touches)
        if (Touch* touch = dynamic_cast<Touch*>(object)) list.push_back(touch);
    return list;
}

Point cellPoint(int x, int y) {
    return Point(static_cast<float>(x), static_cast<float>(y));
}

Size winSize() {
    return Director::shared()->getWinSize();
}

// The ruin template's column by the ruin's level: up to 60 and 101 to 109 the first, 61 to 100 the second, 110
// and above the third.
int ruinTemplateColumn(int level) {
    if (level >= 110) return 2;
    if (level > 60 && level <= 100) return 1;
    return 0;
}

// The block of a cell coordinate (in cells, any real), held within one block beyond the world on either side.
int blockOfCell(double cell) {
    // Rounding down sends a cell just outside the world, such as -0.5, to block -1; a plain cast
    // would put it in block 0.
    const double block = std::floor(cell / CWorldMapManage::kBlockCells);
    // The negated test also catches a value that is not a number. Both limits are applied before
    // the cast, so a huge value never reaches the int conversion.
    if (!(block >= -1)) return -1;
    return block > CWorldMapManage::kBlocks ? CWorldMapManage::kBlocks : static_cast<int>(block);
}

bool isWorldCell(int x, int y) {
    return x >= 0 && x < CWorldMapManage::kCells && y >= 0 && y < CWorldMapManage::kCells;
}

} // namespace

Scene* WorldMapLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(WorldMapLayer::create(), 0, 0);
    return scene;
}

bool WorldMapLayer::init() {
    if (!Layer::init()) return false;
    mMapPieces = Array::create();
    // The layer keeps its own reference to the array until the destructor releases it.
    mMapPieces->retain();
    if (CWorldMapModule* module = worldModule()) module->SetMapLayer(this);
    LoadMapInfo();
    return true;
}

WorldMapLayer::~WorldMapLayer() {
    if (mMapPieces) {
        mMapPieces->removeAllObjects();
        mMapPieces->release();
        mMapPieces = nullptr;
    }
    // This empties the shared cache for the whole process, not just for this map, so pictures
    // wanted later are loaded again.
    TextureCache::shared()->removeAllTextures();
    CWorldMapModule* module = worldModule();
    // The module's pointer is cleared only while it still names this layer, because a newer map
    // layer may have registered itself before this one is destroyed.
    if (module && module->GetMapLayer() == this) module->SetMapLayer(nullptr);
}

void WorldMapLayer::onExit() {
    Layer::onExit();
    CWorldMapModule* module = worldModule();
    // The layer can outlive its time on the stage, so the module lets go of it here already; the
    // destructor repeats the step for a layer that never left through onExit.
    if (module && module->GetMapLayer() == this) module->SetMapLayer(nullptr);
}

void WorldMapLayer::registerWithTouchDispatcher() {
    Director::shared()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

// ---- loading ----

TMXLayer* WorldMapLayer::lookUpLayer(const char* name) const {
    TMXLayer* layer = mTileMap ? mTileMap->layerNamed(name) : nullptr;
    // Without a map the lookup stays silent, since LoadMapInfo has already logged that. The
    // drawing methods accept the null layer and skip it.
    if (!layer && mTileMap) log("WorldMapLayer: the world map has no layer \"%s\"; it is left out", name);
    return layer;
}

void WorldMapLayer::LoadMapInfo() {
    setTouchEnabled(true);
    const std::string base = mapFile(kBaseMap);
    mTileMap = TMXTiledMap::create(base);
    if (mTileMap)
        addChild(mTileMap, 0, 0);
    else
        log("WorldMapLayer: the world map %s cannot be loaded; it is left out", base.c_str());

    // The pieces are children of the base map, so without it the loop does not run.
    for (int slot = 0; slot < kPieceSlots && mTileMap; ++slot) {
        const std::string name = mapFile("WorldMap" + std::to_string(slot) + ".tmx");
        TMXTiledMap* piece = TMXTiledMap::create(name);
        if (!piece) {
            log("WorldMapLayer: the map piece %s cannot be loaded; it is left out", name.c_str());
            continue;
        }
        mTileMap->addChild(piece, -1);
        // The key is the piece's place in mMapPieces, not the number in the file name: if
        // WorldMap1.tmx fails, WorldMap2.tmx gets slot 1 and no gap arises. The value -1 marks a
        // slot that shows no part of the world yet.
        mPieceIndex[static_cast<int>(mMapPieces->count())] = -1;
        mMapPieces->addObject(piece);
    }

    mCityBuildLayer = lookUpLayer("CityBuildLayer");
    mCityFlagLayer = lookUpLayer("CityFlagLayer");
    mShowCityBuildLayer = lookUpLayer("ShowCityBuildLayer");
    mShowCityFlagLayer = lookUpLayer("ShowCityFlagLayer");
    mShowSelectLayer = lookUpLayer("ShowSelectLayer");
    // The two template layers are hidden but must stay in the map, because copyTile reads its
    // tiles from them.
    if (mCityBuildLayer) mCityBuildLayer->setVisible(false);
    if (mCityFlagLayer) mCityFlagLayer->setVisible(false);

    // The touch handlers use this pointer without a check, so it has to be set before the first
    // touch arrives. The object belongs to the process and is not deleted with the layer.
    mOperate = CWorldMapOperate::GetIntance();

    if (mShowCityBuildLayer) mShowCityBuildLayer->setTileGID(0, Point(0, 1));
    if (mShowSelectLayer) mShowSelectLayer->setTileGID(0, Point(0, 1));
    if (mShowCityFlagLayer) mShowCityFlagLayer->setTileGID(0, Point(0, 0));

    loadMonsterLayer();
    loadSelectSprite();
    SetNowShowMap();
    // Taken once here, so that names drawn before the first camera move are judged against the
    // blocks really in view.
    mLabelBlocks = blocksAroundCamera();
}

// Template and target layers belong to the same map, so a GID stands for the same picture in both.
// A missing layer on either side turns the copy into nothing.
void WorldMapLayer::copyTile(TMXLayer* from, const Point& templateTile, TMXLayer* to, const Point& cell) {
    if (!from || !to) return;
    to->setTileGID(from->tileGIDAt(templateTile), cell);
}

void WorldMapLayer::loadMonsterLayer() {
    // The kind counts from 1 and the template columns from 0: kind 3 takes column 2 of row 3.
    for (const WorldMapCityStruct* city : LocalDataManage::GetIntance()->GetWorldAllCity())
        if (city)
            copyTile(mCityBuildLayer, cellPoint(city->kind - 1, 3), mShowCityBuildLayer, cellPoint(city->x, city->y));
}

void WorldMapLayer::loadSelectSprite() {
    if (!mTileMap) return;
    mSelectSprite = Sprite::create(mapFile(kSelectPicture), Rect(0, 0, 32, 32));
    if (!mSelectSprite) {
        log("WorldMapLayer: the marker %s cannot be loaded; it is left out", kSelectPicture);
        return;
    }
    mSelectSprite->setScale(2);
    // As a child of the map the marker keeps its place on the ground while the camera moves, and
    // it scales with the map.
    mTileMap->addChild(mSelectSprite, kSelectZ);
}

// ---- the camera and the pieces ----

int WorldMapLayer::GetPieceIndex(int slot) const {
    // The answer -1 covers both a slot that does not exist and one that has no piece number yet.
    auto found = mPieceIndex.find(slot);
    return found == mPieceIndex.end() ? -1 : found->second;
}

// Finds the piece number under a point near each window corner, leaves the slots that already show
// a needed piece, and moves the freed ones to the rest. Sampling corners is enough as long as one
// piece, at the current scale, is at least as large as the window.
void WorldMapLayer::SetNowShowMap() {
    if (!mTileMap || !mMapPieces) return;
    const Size win = winSize();
    const Size tile = mTileMap->getTileSize(), size = mTileMap->getMapSize();
    const int halfW = IntegerPart(tile.width / 2), halfH = IntegerPart(tile.height / 2);
    // A half size of zero would be a divisor below, so the pieces then stay where they are.
    if (halfW <= 0 || halfH <= 0) return;
    const int mapH = IntegerPart(static_cast<double>(size.height) * halfH);
    const int pieceW = halfW * kPieceCells, pieceH = halfH * kPieceCells;

    const Point samples[] = {Point(10, 0), Point(win.width - 10, 0), Point(0, win.height - 10),
                             Point(win.width - 10, win.height - 10)};
    std::vector<int> needed;
    for (const Point& sample : samples) {
        const Point p = mTileMap->convertToNodeSpace(Director::shared()->convertToGL(sample));
        const int column = IntegerPart(p.x / pieceW);
        // Rows count from the top edge. With a map 2000 high and pieces 500 high, p.y = 1400 gives
        // 600 / 500 = 1.2, so row 1; its piece is later placed at 2000 - 2 * 500 = 1000 and covers
        // 1000 to 1500.
        const int row = IntegerPart((mapH - p.y) / pieceH);
        const int index = row * kPiecesPerRow + column;
        if (std::find(needed.begin(), needed.end(), index) == needed.end()) needed.push_back(index);
    }

    for (auto& slot : mPieceIndex) {
        auto kept = std::find(needed.begin(), needed.end(), slot.second);
        // Taking the number off the list keeps a second slot from being moved to the same place.
        // With slots at 11 and 12 while 12 and 13 are needed, 12 stays put and the slot of 11 is
        // freed for 13.
        if (slot.second != -1 && kept != needed.end())
            needed.erase(kept);
        else
            slot.second = -1;
    }
    for (int index : needed) {
        auto free = std::find_if(mPieceIndex.begin(), mPieceIndex.end(), [](const auto& s) { return s.second == -1; });
        // Slots run out when some pieces failed to load; the places left over get no background.
        if (free == mPieceIndex.end()) break;
        free->second = index;
        Node* piece = mMapPieces->at<Node>(static_cast<unsigned int>(free->first));
        const int column = index % kPiecesPerRow, row = index / kPiecesPerRow;
        if (piece)
            piece->setPosition(
                Point(static_cast<float>(column * pieceW), static_cast<float>(mapH - (row + 1) * pieceH)));
    }
}

// Limits a map position so that the scaled map keeps covering the window. The caller must have
// checked mTileMap.
Point WorldMapLayer::clamped(Point p) const {
    const Size win = winSize();
    const Size tile = mTileMap->getTileSize(), size = mTileMap->getMapSize();
    const float scale = mOperate ? mOperate->GetScale() : 1.0f;
    const int halfContentW = IntegerPart(static_cast<double>(size.width) * tile.width * scale) / 2;
    const int halfContentH = IntegerPart(static_cast<double>(size.height) * tile.height * scale) / 2;
    // With a window 480 wide and content 9600 wide, -9200 would leave a gap on the right and
    // becomes 480 - 9600 = -9120. The tests for positive values must come after this: content only
    // 400 wide turns -10 into 80, which is then set back to 0.
    if (p.x < 0 && win.width - p.x > halfContentW) p.x = win.width - halfContentW;
    if (p.y < 0 && win.height - p.y > halfContentH) p.y = win.height - halfContentH;
    if (p.x > 0 && p.x < win.width) p.x = 0;
    if (p.y > 0 && p.y < win.height) p.y = 0;
    return p;
}

void WorldMapLayer::setViewPointCenter(const Point& delta) {
    if (!mTileMap) return;
    // The scale is applied before the position because clamped computes its limits from the same
    // scale. A zero displacement is a valid call: it just applies scale, limits and pieces again,
    // as moveCameraTo needs.
    mTileMap->setScale(mOperate ? mOperate->GetScale() : 1.0f);
    mTileMap->setPosition(clamped(mTileMap->getPosition() + delta * 0.5f));
    SetNowShowMap();
}

void WorldMapLayer::showBlock(int x, int y, bool withFocus) {
    CWorldMapModule* module = worldModule();
    if (!module) return;
    const Point block = CWorldMapModule::GridToBlock(x, y);
    const int bx = static_cast<int>(block.x), by = static_cast<int>(block.y);
    // A block not yet requested is asked for and nothing is drawn in this call; later calls find
    // it marked and draw from what the module then holds.
    if (!module->IsBlockRequested(bx, by)) {
        module->ReqBlockPlayersPos(bx, by);
        return;
    }
    redrawBlock(bx, by, x, y, withFocus);
}

void WorldMapLayer::redrawBlock(int bx, int by, int focusX, int focusY, bool withFocus) {
    CWorldMapModule* module = worldModule();
    if (!module) return;
    for (int id : module->GetBlockPlayers(bx, by)) {
        PlayerInfo* profile = cachedProfile(id);
        // A cellX of -1 marks a player without a place on the map; such a player, or one whose
        // profile is not cached, is passed over.
        if (!profile || profile->cellX == -1) continue;
        if (withFocus && profile->cellX == focusX && profile->cellY == focusY)
            module->ShowGridPlayerInfo(id, profile->cellX, profile->cellY);
        ShowPlayerInfo(profile);
    }
}

// Turns two opposite window corners into map space, then into blocks, and widens the result by
// kLabelBlockMargin before cutting it to the world. Without a usable map the default range is
// returned.
WorldMapLayer::BlockRange WorldMapLayer::blocksAroundCamera() const {
    BlockRange range;
    if (!mTileMap) return range;
    const Size win = winSize();
    const Size tile = mTileMap->getTileSize(), size = mTileMap->getMapSize();
    const int cellW = IntegerPart(tile.width) / 2, cellH = IntegerPart(tile.height) / 2;
    if (cellW <= 0 || cellH <= 0) return range;
    const int h = IntegerPart(static_cast<double>(size.height) * tile.height) / 2;
    const Point a = mTileMap->convertToNodeSpace(Point(0, 0));
    const Point b = mTileMap->convertToNodeSpace(Point(win.width, win.height));
    const int last = CWorldMapManage::kBlocks - 1;
    range.left = std::max(0, blockOfCell(static_cast<double>(std::min(a.x, b.x)) / cellW) - kLabelBlockMargin);
    range.right = std::min(last, blockOfCell(static_cast<double>(std::max(a.x, b.x)) / cellW) + kLabelBlockMargin);
    // Map y grows upward and rows grow downward, so the larger y gives the top block and the
    // smaller y the bottom one.
    range.top = std::max(0, blockOfCell((h - static_cast<double>(std::max(a.y, b.y))) / cellH) - kLabelBlockMargin);
    range.bottom =
        std::min(last, blockOfCell((h - static_cast<double>(std::min(a.y, b.y))) / cellH) + kLabelBlockMargin);
    return range;
}

// Run this once the camera has come to rest. It renews the label range first, because keepsLabel
// reads it, then drops distant labels and redraws the requested blocks in range, which brings back
// names dropped on an earlier move.
void WorldMapLayer::settleCamera() {
    if (!mTileMap) return;
    mLabelBlocks = blocksAroundCamera();
    // The ids are gathered first because dropCityLabel erases from mCityLabels, which would break
    // the loop running over it.
    std::vector<int> far;
    for (const auto& drawn : mCityLabels)
        if (!keepsLabel(drawn.first, drawn.second.cell.first, drawn.second.cell.second)) far.push_back(drawn.first);
    for (int id : far)
        dropCityLabel(id);
    CWorldMapModule* module = worldModule();
    if (!module) return;
    for (int bx = 0; bx < CWorldMapManage::kBlocks; ++bx)
        for (int by = 0; by < CWorldMapManage::kBlocks; ++by) {
            // A requested block outside the range loses its mark, so showBlock asks for it afresh
            // when the camera returns.
            if (!module->IsBlockRequested(bx, by)) continue;
            if (mLabelBlocks.contains(bx, by))
                redrawBlock(bx, by, -1, -1, false);
            else
                module->ClearBlockRequested(bx, by);
        }
}

// Gives 0 when the main screen or its right panel is absent, which keepsLabel reads as nobody
// selected.
int WorldMapLayer::selectedPlayer() {
    const WorldMainLayer* hud =
        dynamic_cast<WorldMainLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWorldMainLayer));
    const WoldMapRightLayer* panel = hud ? hud->getRightLayer() : nullptr;
    return panel ? panel->getPlayerID() : 0;
}

// The own city and the selected player keep their labels wherever the camera is; others need a
// cell inside the label range.
bool WorldMapLayer::keepsLabel(int playerId, int cellX, int cellY) const {
    if (playerId == GeneralDataManage::GetIntance()->GetPlayID()) return true;
    const int selected = selectedPlayer();
    if (selected != 0 && playerId == selected) return true;
    // The world check comes first because integer division rounds toward zero: cell -1 would
    // otherwise count as lying in block 0.
    return isWorldCell(cellX, cellY) &&
           mLabelBlocks.contains(cellX / CWorldMapManage::kBlockCells, cellY / CWorldMapManage::kBlockCells);
}

// Removes the label from the map and from both records. The entry in mCityLabels goes last, since
// its cell is still needed to find the matching entry in mLabelOfCell.
void WorldMapLayer::dropCityLabel(int playerId) {
    auto found = mCityLabels.find(playerId);
    if (found == mCityLabels.end()) return;
    Node* label = found->second.label.get();
    if (label && mTileMap && label->getParent() == mTileMap) mTileMap->removeChild(label, true);
    // Another city may have taken over the cell meanwhile; its entry must survive, so the holder
    // is compared first.
    auto holder = mLabelOfCell.find(found->second.cell);
    if (holder != mLabelOfCell.end() && holder->second == playerId) mLabelOfCell.erase(holder);
    mCityLabels.erase(found);
}

void WorldMapLayer::TransCameraToPlayerArea(const Point& cell) {
    int x = IntegerPart(cell.x), y = IntegerPart(cell.y);
    // A coordinate of -1 means no known place, and the camera goes to the middle of the world,
    // cell (150, 150), even if the other coordinate is valid.
    if (x == -1 || y == -1) x = y = kWorldCentre;
    // The camera first, so that the target's block is among those kept when it is drawn.
    moveCameraTo(x, y);
    showBlock(x, y, true);
}

// Places the camera for a cell, moves the marker there and settles labels and blocks. The
// resulting position is negative because the map moves left and down as the camera goes right and
// up.
void WorldMapLayer::moveCameraTo(int x, int y) {
    if (!mTileMap) return;
    const Size win = winSize();
    const Size tile = mTileMap->getTileSize(), size = mTileMap->getMapSize();
    const double s = mOperate ? mOperate->GetScale() : 1.0;
    const double cx = IntegerPart(win.width) / 128.0, cy = IntegerPart(win.height) / 128.0;
    // The window's share is divided by the scale here because the whole offset is multiplied by it
    // below, so that share stays equal at every scale.
    int ox = IntegerPart((x - cx / s) * tile.width);
    int oy = IntegerPart((y + cy / s) * tile.height);
    // Cell rows count from the top and node positions from the bottom, hence the subtraction from
    // the full map height.
    oy = IntegerPart(static_cast<double>(size.height) * tile.height - oy);
    ox = IntegerPart(ox * s);
    oy = IntegerPart(oy * s);
    mTileMap->setPosition(clamped(Point(static_cast<float>(-ox / 2), static_cast<float>(-oy / 2))));

    if (mSelectSprite)
        mSelectSprite->setPosition(Point((x + 0.5f) * tile.width / 2, (size.height - 0.7f - y) * tile.height / 2));
    // settleCamera reads the window corners through the map's transform, so the scale and final
    // position must be applied before it runs.
    setViewPointCenter(Point(0, 0));
    settleCamera();
}

// ---- cities and ruins ----

void WorldMapLayer::ShowPlayerInfo(PlayerInfo* profile) {
    SetCityPicShow(profile);
    ShowInfoLabel(profile);
}

// Copies the flag and city tiles for the profile's cell. A flag style of 0 copies nothing and
// leaves the flag tile already there untouched.
void WorldMapLayer::drawCityTiles(const PlayerInfo* profile) {
    const Point cell = cellPoint(profile->cellX, profile->cellY);
    if (profile->flagStyle != 0)
        copyTile(mCityFlagLayer, cellPoint(profile->flagStyle - 1, 0), mShowCityFlagLayer, cell);
    // A style counts from 1 and picks a column in row 4. Without one the castle level picks a
    // column in row 1: level 7 gives 7 / 5 = 1, and level 25 gives 5, held at 2.
    const Point city = profile->cityStyle != 0 ? cellPoint(profile->cityStyle - 1, 4)
                                               : cellPoint(std::min(profile->castleLevel / 5, 2), 1);
    copyTile(mCityBuildLayer, city, mShowCityBuildLayer, cell);
}

void WorldMapLayer::SetCityPicShow(PlayerInfo* profile) {
    if (!profile || profile->cellX == -1) return;
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    if (profile->playerID == own->GetPlayID())
        if (const CCPlayerSceneData* city = own->GetPlayerSceneDataPointer()) {
            // The own city's styles come from the scene data and are written into the profile, so
            // later draws from that same profile use them too.
            profile->cityStyle = IntegerPart(city->GetPlayerProperty(kOwnCityStyle));
            profile->flagStyle = IntegerPart(city->GetPlayerProperty(kOwnFlagStyle));
        }
    drawCityTiles(profile);
}

// Returns null when the tag is already taken, so a repeated call adds no second label; the caller
// must not record one then.
Node* WorldMapLayer::addNameLabel(const std::string& text, int cellX, int cellY, int tag) {
    if (!mTileMap || mTileMap->getChildByTag(tag)) return nullptr;
    const Size tile = mTileMap->getTileSize(), size = mTileMap->getMapSize();
    const int px = IntegerPart(static_cast<double>(cellX) * tile.width);
    // With tiles of 64 by 64 and 300 rows, cell (10, 20) gives px = 640 and py = 19200 - 1280 =
    // 17920, so the label sits at (354, 8950).
    const int py = IntegerPart(static_cast<double>(size.height) * tile.height -
                               IntegerPart(static_cast<double>(cellY) * tile.height));
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, kLabelBox, TextAlignment::Center, kLabelFont, kLabelFontSize);
    if (!label) return nullptr;
    // In 64 bits: a cell far off the map still gives a place, however far.
    label->setPosition(Point(static_cast<float>((static_cast<long long>(px) + 68) / 2),
                             static_cast<float>((static_cast<long long>(py) - 20) / 2)));
    label->setAnchorPoint(Point(0.5f, 0.5f));
    label->EnableInvertedShadow(0.5f, colors::black());
    label->setColor(colors::white());
    mTileMap->addChild(label, kLabelZ, tag);
    return label;
}

// Adds a city's name once and records it by player and by cell. A label still on the map ends the
// call, so a city that changes cells needs RemovePlayerInfo with its old cell first, and a changed
// name goes through RefreshPlayerInfo.
void WorldMapLayer::ShowInfoLabel(PlayerInfo* profile) {
    if (!profile || profile->cellX == -1 || !mTileMap) return;
    const int id = profile->playerID;
    auto drawn = mCityLabels.find(id);
    if (drawn != mCityLabels.end()) {
        if (drawn->second.label->getParent() == mTileMap) return;
        dropCityLabel(id); // taken off the map by another road
    }
    if (!keepsLabel(id, profile->cellX, profile->cellY)) return;
    // The city standing at a cell now takes the place of the label of one that stood there before.
    const Cell cell(profile->cellX, profile->cellY);
    auto holder = mLabelOfCell.find(cell);
    // The own city's label and the selected player's are spared even when another city claims the
    // cell; they stay on the map but are no longer the cell's recorded holder.
    if (holder != mLabelOfCell.end() && holder->second != id &&
        holder->second != GeneralDataManage::GetIntance()->GetPlayID() && holder->second != selectedPlayer())
        dropCityLabel(holder->second);
    Node* label =
        addNameLabel(profile->mName.empty() ? std::to_string(id) : profile->mName, profile->cellX, profile->cellY, id);
    if (!label) return;
    mCityLabels[id] = CityLabel{cell, label};
    mLabelOfCell[cell] = id;
}

namespace {

// The tag of a city's second label, id × 10, when it is an int.
bool secondLabelTag(int id, int& tag) {
    // The product is formed in 64 bits so the test comes before any overflow: 214748364 gives
    // 2147483640, which fits, while 214748365 gives 2147483650, which does not.
    const long long wide = static_cast<long long>(id) * 10;
    if (wide > std::numeric_limits<int>::max() || wide < std::numeric_limits<int>::min()) return false;
    tag = static_cast<int>(wide);
    return true;
}

} // namespace

// Works from the cell stored in the profile, so it must be called before that cell is changed or
// cleared.
void WorldMapLayer::RemovePlayerInfo(PlayerInfo* profile) {
    if (!profile || profile->cellX == -1 || profile->cellY == -1 || !mTileMap) return;
    const Point cell = cellPoint(profile->cellX, profile->cellY);
    if (mShowCityBuildLayer) mShowCityBuildLayer->removeTileAt(cell);
    if (Node* label = mTileMap->getChildByTag(profile->playerID)) mTileMap->removeChild(label, true);
    int second = 0;
    if (secondLabelTag(profile->playerID, second))
        if (Node* label = mTileMap->getChildByTag(second)) mTileMap->removeChild(label, true);
    if (profile->flagStyle != 0 && mShowCityFlagLayer) mShowCityFlagLayer->removeTileAt(cell);
    // The node has already been taken off by its tag; this clears the records, which would
    // otherwise still name it.
    dropCityLabel(profile->playerID);
}

// Changes the text of labels already on the map and creates none. A null name becomes empty text,
// and the tiles are redrawn only if the cached profile has a place.
void WorldMapLayer::RefreshPlayerInfo(const char* name, int id) {
    if (!mTileMap) return;
    const std::string text = name ? name : "";
    int second = 0;
    const bool hasSecond = secondLabelTag(id, second);
    for (int tag : {id, second}) {
        // When id × 10 does not fit an int, the second tag is still 0 and must not be looked up.
        if (tag == second && !hasSecond) continue;
        if (CCLabelTTFAutoResize* label = dynamic_cast<CCLabelTTFAutoResize*>(mTileMap->getChildByTag(tag)))
            label->setString(text);
    }
    const PlayerInfo* profile = cachedProfile(id);
    if (profile && profile->cellX != -1) drawCityTiles(profile);
}

// Can be called again whenever the ruin list changes: it first undoes the tiles, cell marks and
// labels of the previous call, then draws the current list. The two vectors grow in step, so index
// i names the same ruin in both.
void WorldMapLayer::loadRuinLayer() {
    CWorldMapModule* module = worldModule();
    for (std::size_t i = 0; i < mRuinCells.size(); ++i) {
        const Point& cell = mRuinCells[i];
        if (mShowCityBuildLayer) mShowCityBuildLayer->removeTileAt(cell);
        if (module) module->SetPlayerPosition(IntegerPart(cell.x), IntegerPart(cell.y), 0);
        if (mTileMap && i < mRuinTags.size())
            if (Node* label = mTileMap->getChildByTag(mRuinTags[i])) mTileMap->removeChild(label, true);
    }
    mRuinCells.clear();
    mRuinTags.clear();

    RuinMapDataManage* ruins = RuinMapDataManage::GetSharedInstance();
    LocalDataManage* local = LocalDataManage::GetIntance();
    for (int i = 0; i < ruins->GetRuinPosInfoListSize(); ++i) {
        const RuinPosInfo ruin = ruins->GetRuinPosInfo(i);
        // The marker is both the number set at the cell and the label's tag; the third ruin gets
        // 102.
        const int marker = kFirstRuinMarker + i;
        const Point cell = cellPoint(ruin.x, ruin.y);
        copyTile(mCityBuildLayer, cellPoint(ruinTemplateColumn(local->GetLevelbyRuinid(ruin.ruinID)), 3),
                 mShowCityBuildLayer, cell);
        mRuinCells.push_back(cell);
        log("对地图位置赋值标识 (x=%d,y=%d,%d)", ruin.x, ruin.y, marker);
        if (module) module->SetPlayerPosition(ruin.x, ruin.y, marker);
        ShowRuinLabel(ruin, marker);
        mRuinTags.push_back(marker);
    }
}

void WorldMapLayer::ShowRuinLabel(RuinPosInfo ruin, int tag) {
    addNameLabel(RuinMapDataManage::GetSharedInstance()->getRuinName(ruin.ruinID), ruin.x, ruin.y, tag);
}

// ---- touches ----

void WorldMapLayer::ShowSelectAt(const Point& location) {
    if (!mSelectSprite || !mTileMap) return;
    // The picture's point at 30 percent of its height, not its middle, is put on the tapped place.
    mSelectSprite->setAnchorPoint(Point(0.5f, 0.3f));
    mSelectSprite->setPosition(mTileMap->convertToNodeSpace(location));
}

// Turns a touch into a cell, or (-1, -1) when there is no usable map or touch. Cells outside the
// world are not cut off here.
Point WorldMapLayer::GetTouchPoint(Touch* touch) const {
    if (!mTileMap || !touch) return Point(-1, -1);
    const Point p = mTileMap->convertTouchToNodeSpace(touch);
    const Size tile = mTileMap->getTileSize(), size = mTileMap->getMapSize();
    const int h = IntegerPart(static_cast<double>(size.height) * tile.height) / 2;
    const int cellW = IntegerPart(tile.width) / 2, cellH = IntegerPart(tile.height) / 2;
    if (cellW <= 0 || cellH <= 0) return Point(-1, -1);
    // With tiles of 64 by 64 and 300 rows, h is 9600 and a cell is 32 wide; the point (330, 9500)
    // gives 10.3 and 3.1, so cell (10, 3).
    return cellPoint(IntegerPart(p.x / cellW), IntegerPart((h - p.y) / cellH));
}

bool WorldMapLayer::touchesBlocked() const {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (screens->GetUILayerByTag(kTagUseItemLayer)) return true;
    const WorldMainLayer* hud = dynamic_cast<WorldMainLayer*>(screens->GetUILayerByTag(kTagWorldMainLayer));
    // What counts is where the touch began, so a drag started on open map may pass over the panel.
    // In a window 480 wide, starts beyond x = 360 are blocked while the panel shows.
    return hud && hud->getWorldRightLayerIsShow() && mTouchStart.x > winSize().width - kPanelStrip;
}

void WorldMapLayer::ccTouchesBegan(Set* touches, Event* /*event*/) {
    log("WorldMapLayer::ccTouchesBegan \n");
    const std::vector<Touch*> list = touchList(touches);
    if (list.empty()) return;
    mTouchStart = list[0]->getLocation();
    // One finger starts as a possible tap. Two fingers arriving together count as movement from
    // the start, so lifting them selects nothing.
    if (list.size() == 1)
        mOperate->SetFlagMove(false);
    else if (list.size() == 2)
        mOperate->SetFlagMove(true);
}

void WorldMapLayer::ccTouchesMoved(Set* touches, Event* /*event*/) {
    log("WorldMapLayer::ccTouchesMoved \n");
    const std::vector<Touch*> list = touchList(touches);
    if (list.empty()) return;
    if (!mOperate->GetFlagMove()) {
        const Point location = list[0]->getLocation();
        // The point (0, 0) means that no start is recorded, so the first movement seen becomes the
        // start.
        if (mTouchStart == Point(0, 0)) mTouchStart = location;
        if (touchesBlocked()) return;
        const float distance = mTouchStart.distance(location);
        log("WorldMapLayer::ccTouchesMoved distance: %.2f", distance);
        // Up to and including 8 points the touch remains a tap and the map stands still. Once past
        // that, the map follows from this event's own step and does not catch up the distance
        // already covered.
        if (!(distance > kTapSlop)) return;
        mOperate->SetFlagMove(true);
    }
    if (list.size() == 1) setViewPointCenter(list[0]->getLocation() - list[0]->getPreviousLocation());
}

void WorldMapLayer::ccTouchesEnded(Set* touches, Event* /*event*/) {
    const std::vector<Touch*> list = touchList(touches);
    if (touchesBlocked()) {
        // A popup or the panel came over the map during a drag: the camera moved all the same, so it settles, and
        // nothing is selected.
        if (mOperate->GetFlagMove()) endDrag(list);
        endTouch();
        return;
    }
    log("pTouch->count(): %d\n", static_cast<int>(list.size()));
    if (mOperate->GetFlagMove()) {
        endDrag(list);
    } else if (list.size() == 1 && mTileMap) {
        const Point cell = GetTouchPoint(list[0]);
        const int x = IntegerPart(cell.x), y = IntegerPart(cell.y);
        ShowSelectAt(list[0]->getLocation());
        if (CWorldMapModule* module = worldModule()) module->ShowGridPlayerInfo(module->GetGridPlayerID(x, y), x, y);
    }
    // The reset comes last, because touchesBlocked and the drag test above still read the start
    // point and the flag.
    endTouch();
    log("--->WorldMapLayer::ccTouchesEnded Funish\n");
}

void WorldMapLayer::ccTouchesCancelled(Set* touches, Event* /*event*/) {
    // A cancelled drag has moved the camera as far as it went: it settles there; a cancelled tap selects nothing.
    if (mOperate->GetFlagMove()) endDrag(touchList(touches));
    endTouch();
}

// Settles the camera, then asks for or draws the block under the lifted finger. This is how
// scrolling reaches new blocks, as settleCamera itself handles just those already requested.
void WorldMapLayer::endDrag(const std::vector<Touch*>& touches) {
    settleCamera();
    if (touches.size() != 1 || !mTileMap) return;
    const Point cell = GetTouchPoint(touches[0]);
    showBlock(IntegerPart(cell.x), IntegerPart(cell.y), false);
}

// Returns to the state between touches, in which (0, 0) stands for no start point; each way out of
// a touch sequence ends here.
void WorldMapLayer::endTouch() {
    mTouchStart = Point(0, 0);
    mOperate->SetFlagMove(false);
}
