#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "Engine/TextureCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/WorldMap/WorldMapLayer.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/WorldMapSession.h"

using engine::Point;
using namespace testing_support;

namespace {

constexpr float kCell = kWorldTileSize / 2.0f; // points
constexpr int kMapPixels = kWorldCells * kWorldTileSize;

std::vector<unsigned char> ints(std::initializer_list<int> values) {
    return bodyOf([&](CommandMessage& m) {
        for (int v : values)
            m.WriteInt(v);
    });
}

struct Entry {
    int id, x, y;
};

BodyWriter entries(std::vector<Entry> list) {
    return [=](CommandMessage& m) {
        m.WriteInt(static_cast<int>(list.size()));
        for (const Entry& e : list) {
            m.WriteInt(e.id);
            m.WriteShort(static_cast<short>(e.x));
            m.WriteShort(static_cast<short>(e.y));
        }
    };
}

// Where a city's or a ruin's label stands on the base map.
Point labelPlace(int x, int y) {
    const int px = x * kWorldTileSize, py = kMapPixels - y * kWorldTileSize;
    return Point(static_cast<float>((px + 68) / 2), static_cast<float>((py - 20) / 2));
}

RuinPosInfo ruinAt(int level, int x, int y) {
    RuinPosInfo ruin;
    ruin.ruinKey = 7000 + level;
    ruin.ruinID = ruinOfLevel(level);
    ruin.x = x;
    ruin.y = y;
    return ruin;
}

class WorldMapLayerTest : public WorldMapSession {
protected:
    WorldMapLayer* layer = nullptr;
    engine::TMXTiledMap* map = nullptr;

    void enter() {
        layer = enterWorldMap();
        ASSERT_NE(layer, nullptr);
        map = layer->GetTileMap();
        ASSERT_NE(map, nullptr);
    }
    unsigned cityGid(int x, int y) const { return worldGid("ShowCityBuildLayer", x, y); }
    unsigned flagGid(int x, int y) const { return worldGid("ShowCityFlagLayer", x, y); }
    CCLabelTTFAutoResize* label(int tag) const { return dynamic_cast<CCLabelTTFAutoResize*>(map->getChildByTag(tag)); }
    WoldMapRightLayer* panel() const {
        auto* hud = dynamic_cast<WorldMainLayer*>(screen(kTagWorldMainLayer));
        return hud ? hud->getRightLayer() : nullptr;
    }
    static std::vector<SentCommand> blockRequests() {
        std::vector<SentCommand> blocks;
        for (const SentCommand& c : worldCommands())
            if (c.cmd == 4113 && c.action == 7) blocks.push_back(c);
        return blocks;
    }
    static std::vector<unsigned char> block(int bx, int by) {
        return bodyOf([=](CommandMessage& m) {
            m.WriteShort(static_cast<short>(bx));
            m.WriteShort(static_cast<short>(by));
        });
    }
};

TEST_F(WorldMapLayerTest, TheSceneLoadsTheMapItsPiecesTheWorldCitiesAndTheMarkerAndAsksForTheOwnBlock) {
    driver->runScene();
    // What an earlier visit left in the grid goes when the scene's data are requested.
    hub->GetWorldMapManage()->SetPlayerPosition(5, 5, 9);
    hub->GetWorldMapManage()->SetBlockRequested(3, 14);
    player->RequestGameInfoStatu(3, false, 0);
    EXPECT_EQ(hub->GetWorldMapManage()->GetGridPlayerID(5, 5), 0);
    EXPECT_FALSE(hub->GetWorldMapManage()->IsBlockRequested(3, 14));
    ShellRecorder::clear();
    driver->frames(16, 1.0 / 15);
    ASSERT_TRUE(player->IsGameSceneShown());

    layer = worldLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getZOrder(), 0);
    EXPECT_EQ(world()->GetMapLayer(), layer);
    map = layer->GetTileMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getParent(), layer);
    engine::Array* pieces = layer->GetMapPieces();
    ASSERT_EQ(pieces->count(), 4u);
    for (unsigned i = 0; i < 4; ++i) {
        auto* piece = pieces->at<engine::TMXTiledMap>(i);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getParent(), map);
        EXPECT_EQ(piece->getMapSize(), engine::Size(50, 50));
    }

    EXPECT_FALSE(map->layerNamed("CityBuildLayer")->isVisible());
    EXPECT_FALSE(map->layerNamed("CityFlagLayer")->isVisible());
    for (const char* shown : {"ShowCityBuildLayer", "ShowCityFlagLayer", "ShowSelectLayer"})
        EXPECT_TRUE(map->layerNamed(shown)->isVisible()) << shown;
    EXPECT_EQ(worldGid("ShowCityBuildLayer", 0, 1), 0u);
    EXPECT_EQ(worldGid("ShowSelectLayer", 0, 1), 0u);
    EXPECT_EQ(worldGid("ShowCityFlagLayer", 0, 0), 0u);

    const std::vector<WorldMapCityStruct*> cities = LocalDataManage::GetIntance()->GetWorldAllCity();
    ASSERT_EQ(cities.size(), 125u);
    for (const WorldMapCityStruct* city : cities) {
        EXPECT_EQ(cityGid(city->x, city->y), templateGid("CityBuildLayer", city->kind - 1, 3))
            << city->x << "," << city->y;
        EXPECT_EQ(world()->GetGridPlayerID(city->x, city->y), 0);
    }

    engine::Sprite* marker = layer->GetSelectSprite();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getParent(), map);
    EXPECT_EQ(marker->getZOrder(), WorldMapLayer::kSelectZ);
    EXPECT_FLOAT_EQ(marker->getScale(), 2);
    EXPECT_EQ(marker->getTextureRect(), engine::Rect(0, 0, 32, 32));
    EXPECT_FLOAT_EQ(marker->getPositionX(), (kOwnCellX + 0.5f) * kWorldTileSize / 2);
    EXPECT_FLOAT_EQ(marker->getPositionY(), (kWorldCells - 0.7f - kOwnCellY) * kWorldTileSize / 2);

    const std::vector<SentCommand> sent = worldCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4113/7");
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{0x03, 0x00, 0x0E, 0x00}));
    // The ruin list is asked for too, and its request runs the indicator until the answer; the block's does not.
    const std::vector<std::string> names = sentCommandNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "4125/1"), names.end());
    EXPECT_TRUE(busy());
}

TEST_F(WorldMapLayerTest, ABlockAnswerDrawsCitiesAndLabelsAndAsksOnceForTheUnknownPlayers) {
    enter();
    cacheProfile(1000001, 1, 1, 4, 0, 2, "Alpha");
    answer(8, entries({{1000001, 37, 142}, {1000002, 31, 145}, {1000003, 39, 140}}));

    EXPECT_EQ(world()->GetGridPlayerID(37, 142), 1000001);
    EXPECT_EQ(world()->GetGridPlayerID(31, 145), 1000002);
    EXPECT_EQ(world()->GetGridPlayerID(39, 140), 1000003);
    EXPECT_TRUE(world()->IsBlockRequested(3, 14));
    EXPECT_EQ(profile(1000002)->cellX, 31);
    EXPECT_EQ(profile(1000003)->cellY, 140);

    EXPECT_EQ(cityGid(37, 142), templateGid("CityBuildLayer", 0, 1)); // castle 4
    EXPECT_EQ(flagGid(37, 142), templateGid("CityFlagLayer", 1, 0));  // flag style 2
    EXPECT_EQ(cityGid(31, 145), templateGid("CityBuildLayer", 0, 1));
    EXPECT_EQ(flagGid(31, 145), 0u);

    const struct {
        int id, x, y;
        const char* text;
    } labels[] = {{1000001, 37, 142, "Alpha"}, {1000002, 31, 145, "1000002"}, {1000003, 39, 140, "1000003"}};
    for (const auto& l : labels) {
        CCLabelTTFAutoResize* name = label(l.id);
        ASSERT_NE(name, nullptr) << l.id;
        EXPECT_EQ(name->getString(), l.text);
        EXPECT_EQ(name->getZOrder(), WorldMapLayer::kLabelZ);
        EXPECT_EQ(name->getDimensions(), engine::Size(150, 20));
        EXPECT_EQ(name->getFontName(), "Times New Roman");
        EXPECT_FLOAT_EQ(name->getFontSize(), 10);
        EXPECT_EQ(name->getColor(), engine::colors::white());
        EXPECT_EQ(name->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_EQ(name->getPosition(), labelPlace(l.x, l.y)) << l.id;
    }

    const std::vector<SentCommand> sent = worldCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/20");
    EXPECT_EQ(sent[0].body, ints({2, 1000002, 1000003}));
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    EXPECT_EQ(queue->getDelegate(), WorldMapNetModule::GetSharedInstance());

    // The profiles arrive: the labels take the names and the tiles the castle and the style.
    cacheProfile(1000002, 31, 145, 12, 0, 0, "Beta");
    cacheProfile(1000003, 39, 140, 5, 3, 0, "Gamma");
    queue->PlayerInfoDataInitComplete();
    EXPECT_EQ(label(1000002)->getString(), "Beta");
    EXPECT_EQ(label(1000003)->getString(), "Gamma");
    EXPECT_EQ(cityGid(31, 145), templateGid("CityBuildLayer", 2, 1)); // castle 12
    EXPECT_EQ(cityGid(39, 140), templateGid("CityBuildLayer", 2, 4)); // style 3
}

TEST_F(WorldMapLayerTest, CityPicturesFollowTheCastleLevelTheStyleAndForTheOwnCityTheCityProperties) {
    enter();
    const struct {
        int castle, style, flag;
        unsigned city, flagTile;
    } cases[] = {
        {4, 0, 0, templateGid("CityBuildLayer", 0, 1), 0},
        {5, 0, 0, templateGid("CityBuildLayer", 1, 1), 0},
        {12, 0, 1, templateGid("CityBuildLayer", 2, 1), templateGid("CityFlagLayer", 0, 0)},
        {12, 3, 2, templateGid("CityBuildLayer", 2, 4), templateGid("CityFlagLayer", 1, 0)},
    };
    int x = 100;
    for (const auto& c : cases) {
        PlayerInfo* record = cacheProfile(3000 + x, x, 50, c.castle, c.style, c.flag);
        layer->ShowPlayerInfo(record);
        EXPECT_EQ(cityGid(x, 50), c.city) << c.castle << "/" << c.style;
        EXPECT_EQ(flagGid(x, 50), c.flagTile) << c.flag;
        ++x;
    }
    // A city without a position is never drawn.
    PlayerInfo* exiled = cacheProfile(4000, -1, -1, 12);
    layer->ShowPlayerInfo(exiled);
    EXPECT_EQ(map->getChildByTag(4000), nullptr);

    set(5025, 2);
    set(5026, 3);
    world()->ShowPlayerPicOnMap(kPlayer);
    EXPECT_EQ(cityGid(kOwnCellX, kOwnCellY), templateGid("CityBuildLayer", 1, 4));
    EXPECT_EQ(flagGid(kOwnCellX, kOwnCellY), templateGid("CityFlagLayer", 2, 0));
    EXPECT_EQ(profile(kPlayer)->cityStyle, 2);

    world()->RemovePlayerPicOnMap();
    EXPECT_EQ(cityGid(kOwnCellX, kOwnCellY), 0u);
    EXPECT_EQ(flagGid(kOwnCellX, kOwnCellY), 0u);
    EXPECT_EQ(map->getChildByTag(kPlayer), nullptr);
}

TEST_F(WorldMapLayerTest, TouchesTapDragAndStayOffWhileAPopupOrThePanelStripCoversTheMap) {
    enter();
    cacheProfile(5000, 50, 140, 4);
    answer(8, entries({{5000, 50, 140}})); // block (5, 14) received
    ShellRecorder::clear();
    WoldMapRightLayer* right = panel();
    ASSERT_NE(right, nullptr);

    // A 6-point move is a tap: the marker goes under the finger and the panel shows the cell.
    Point start = cellOnScreen(40, 141) - Point(3, 0);
    driver->touchDown(start);
    driver->touchMove(start + Point(6, 0));
    driver->touchUp(start + Point(6, 0));
    engine::Sprite* marker = layer->GetSelectSprite();
    EXPECT_EQ(marker->getAnchorPoint(), Point(0.5f, 0.3f));
    EXPECT_EQ(marker->getPosition(), map->convertToNodeSpace(start + Point(6, 0)));
    EXPECT_EQ(right->getPlayerID(), 0);
    EXPECT_EQ(right->GetCellx(), 40);
    EXPECT_EQ(right->GetCelly(), 141);
    // A tap on a city shows its player.
    driver->tap(cellOnScreen(50, 140));
    EXPECT_EQ(right->getPlayerID(), 5000);
    EXPECT_TRUE(worldCommands().empty());

    // A 9-point move pans by half of it, selects nothing and, over a received block, redraws its cities.
    const Point markerAt = marker->getPosition();
    const Point mapAt = map->getPosition();
    map->layerNamed("ShowCityBuildLayer")->removeTileAt(Point(50, 140));
    start = cellOnScreen(50, 140);
    driver->touchDown(start);
    driver->touchMove(start + Point(9, 0));
    driver->touchUp(start + Point(9, 0));
    EXPECT_EQ(map->getPosition(), mapAt + Point(4.5f, 0));
    EXPECT_EQ(marker->getPosition(), markerAt);
    EXPECT_EQ(right->getPlayerID(), 5000);
    EXPECT_EQ(cityGid(50, 140), templateGid("CityBuildLayer", 0, 1));
    EXPECT_TRUE(worldCommands().empty());

    // Released over a block not yet received, the drag asks for it once.
    start = cellOnScreen(20, 141);
    driver->touchDown(start);
    driver->touchMove(start + Point(0, -10));
    driver->touchUp(start + Point(0, -10));
    std::vector<SentCommand> blocks = blockRequests();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].body, block(2, 14));
    ShellRecorder::clear();

    // Two fingers put down together never select.
    driver->twoFingers(engine::TouchPhase::Began, cellOnScreen(40, 141), cellOnScreen(41, 141));
    driver->twoFingers(engine::TouchPhase::Ended, cellOnScreen(40, 141), cellOnScreen(41, 141));
    EXPECT_EQ(right->getPlayerID(), 5000);
    EXPECT_TRUE(worldCommands().empty());

    // The item popup open: neither a drag nor a tap acts.
    engine::RefPtr<UseItemLayer> popup(UseItemLayer::create());
    GeneralLayerManager::getInstance()->AddLayerToCurScene(popup.get(), 99, kTagUseItemLayer);
    const Point before = map->getPosition();
    start = cellOnScreen(40, 141);
    driver->touchDown(start);
    driver->touchMove(start + Point(30, 0));
    driver->touchUp(start + Point(30, 0));
    driver->tap(start);
    EXPECT_EQ(map->getPosition(), before);
    EXPECT_EQ(right->getPlayerID(), 5000);
    GeneralLayerManager::getInstance()->closeLayer(popup.get(), true);

    // With the panel shown, touches starting in the strip at the right edge are left alone; a little further left
    // they act.
    ASSERT_TRUE(right->getIsShow());
    const Point strip(480 - 110, 160), outside(480 - 130, 160);
    driver->touchDown(strip);
    driver->touchMove(strip + Point(-30, 0));
    driver->touchUp(strip + Point(-30, 0));
    driver->tap(strip);
    EXPECT_EQ(map->getPosition(), before);
    EXPECT_EQ(right->getPlayerID(), 5000);
    driver->tap(outside);
    EXPECT_EQ(right->getPlayerID(), 0);
    const Point inMap = map->convertToNodeSpace(outside);
    EXPECT_EQ(right->GetCellx(), static_cast<int>(inMap.x / kCell));
    EXPECT_EQ(right->GetCelly(), static_cast<int>((kWorldCells * kCell - inMap.y) / kCell));
}

TEST_F(WorldMapLayerTest, TheCameraJumpsCentresTheWorldForAMissingCellAndTheMapCoversTheWindow) {
    enter();
    world()->TransCameraToPlayer(150, 150);
    const Point centre = map->getPosition();
    const Point centreMarker = layer->GetSelectSprite()->getPosition();
    world()->TransCameraToPlayer(kOwnCellX, kOwnCellY);
    ASSERT_NE(map->getPosition(), centre);
    layer->TransCameraToPlayerArea(Point(-1, 12));
    EXPECT_EQ(map->getPosition(), centre);
    EXPECT_EQ(layer->GetSelectSprite()->getPosition(), centreMarker);
    EXPECT_FLOAT_EQ(centreMarker.x, 150.5f * kCell);
    EXPECT_FLOAT_EQ(centreMarker.y, (kWorldCells - 0.7f - 150) * kCell);
    // (-1, 40) is the own city, not column -1.
    world()->TransCameraToPlayer(-1, 40);
    EXPECT_FLOAT_EQ(layer->GetSelectSprite()->getPositionX(), (kOwnCellX + 0.5f) * kCell);

    // The map is 4800 points wide and high in a 480 × 320 window.
    const struct {
        Point from, delta, expected;
    } drags[] = {
        {Point(-1000, -1000), Point(-100000, -100000), Point(480 - 4800, 320 - 4800)}, // right and top edges
        {Point(-100, -100), Point(300, 300), Point(0, 0)},                             // left and bottom edges
        {Point(-1000, -1000), Point(40, -20), Point(-980, -1010)},                     // free: half the delta
    };
    for (const auto& d : drags) {
        map->setPosition(d.from);
        layer->setViewPointCenter(d.delta);
        EXPECT_EQ(map->getPosition(), d.expected) << d.delta.x << "," << d.delta.y;
    }
}

TEST_F(WorldMapLayerTest, PiecesGoUnderTheWindowCornersKeepingTheOnesStillNeeded) {
    enter();
    // Entered at the own city, the window's corners lie in pieces 120 and 121 (row 2, columns 0 and 1).
    engine::Array* pieces = layer->GetMapPieces();
    EXPECT_EQ(layer->GetPieceIndex(0), 120);
    EXPECT_EQ(layer->GetPieceIndex(1), 121);
    EXPECT_EQ(layer->GetPieceIndex(2), -1);
    EXPECT_EQ(layer->GetPieceIndex(3), -1);
    EXPECT_EQ(pieces->at<engine::Node>(0)->getPosition(), Point(0, 2400));
    EXPECT_EQ(pieces->at<engine::Node>(1)->getPosition(), Point(800, 2400));

    // Only piece 121 is needed now: its slot keeps it and is not moved.
    pieces->at<engine::Node>(1)->setPosition(Point(5, 5));
    map->setPosition(Point(-1000, -2488));
    layer->SetNowShowMap();
    EXPECT_EQ(layer->GetPieceIndex(0), -1);
    EXPECT_EQ(layer->GetPieceIndex(1), 121);
    EXPECT_EQ(pieces->at<engine::Node>(1)->getPosition(), Point(5, 5));

    // Pieces 181 and 182 in sample order take the lowest free slots.
    map->setPosition(Point(-1300, -2000));
    layer->SetNowShowMap();
    EXPECT_EQ(layer->GetPieceIndex(0), 181);
    EXPECT_EQ(layer->GetPieceIndex(1), 182);
    EXPECT_EQ(pieces->at<engine::Node>(0)->getPosition(), Point(800, 1600));
    EXPECT_EQ(pieces->at<engine::Node>(1)->getPosition(), Point(1600, 1600));

    // Four corners in four pieces fill every slot.
    map->setPosition(Point(-700, -3900));
    layer->SetNowShowMap();
    EXPECT_EQ(layer->GetPieceIndex(0), 0);
    EXPECT_EQ(layer->GetPieceIndex(1), 1);
    EXPECT_EQ(layer->GetPieceIndex(2), 60);
    EXPECT_EQ(layer->GetPieceIndex(3), 61);
    EXPECT_EQ(pieces->at<engine::Node>(3)->getPosition(), Point(800, 4800 - 2 * 800));
}

TEST_F(WorldMapLayerTest, RuinsAreDrawnByLevelMarkedInTheGridAndReplacedByTheNextList) {
    enter();
    const struct {
        int level;
        unsigned gid;
    } levels[] = {{60, templateGid("CityBuildLayer", 0, 3)},
                  {61, templateGid("CityBuildLayer", 1, 3)},
                  {100, templateGid("CityBuildLayer", 1, 3)},
                  {105, templateGid("CityBuildLayer", 0, 3)},
                  {110, templateGid("CityBuildLayer", 2, 3)}};
    std::vector<RuinPosInfo> list;
    for (int i = 0; i < 5; ++i)
        list.push_back(ruinAt(levels[i].level, 200 + i, 60));
    RuinMapDataManage::GetSharedInstance()->SetRuinPosInfoList(list, 30);
    world()->RefreshRuinLocation();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cityGid(200 + i, 60), levels[i].gid) << levels[i].level;
        EXPECT_EQ(world()->GetGridPlayerID(200 + i, 60), 100 + i);
        CCLabelTTFAutoResize* name = label(100 + i);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "Ruin " + std::to_string(ruinOfLevel(levels[i].level)));
        EXPECT_EQ(name->getPosition(), labelPlace(200 + i, 60));
    }
    EXPECT_TRUE(log->hasLine("对地图位置赋值标识 (x=200,y=60,100)"));

    // A second list of two replaces all five.
    RuinMapDataManage::GetSharedInstance()->SetRuinPosInfoList({ruinAt(60, 10, 10), ruinAt(110, 12, 13)}, 30);
    world()->RefreshRuinLocation();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cityGid(200 + i, 60), 0u);
        EXPECT_EQ(world()->GetGridPlayerID(200 + i, 60), 0);
    }
    EXPECT_EQ(world()->GetGridPlayerID(10, 10), 100);
    EXPECT_EQ(world()->GetGridPlayerID(12, 13), 101);
    EXPECT_EQ(label(100)->getString(), "Ruin 1060");
    EXPECT_EQ(label(100)->getPosition(), labelPlace(10, 10));
    EXPECT_EQ(label(101)->getString(), "Ruin 1110");
    for (int tag = 102; tag < 105; ++tag)
        EXPECT_EQ(map->getChildByTag(tag), nullptr);

    // A tap on a ruin opens the ruin panel for its index.
    driver->tap(cellOnScreen(12, 13));
    EXPECT_TRUE(WorldMapRightRuinView::GetSharedInstance()->isShown());
    EXPECT_EQ(WorldMapRightRuinView::GetSharedInstance()->getRuinIndex(), 1);
    EXPECT_FALSE(panel()->getIsShow());
}

// A block answer naming a city on every cell of block (bx, by): player cityAt(firstId, x, y) at (x, y).
int cityAt(int firstId, int x, int y) {
    return firstId + 10 * (x % 10) + y % 10;
}

BodyWriter wholeBlock(int bx, int by, int firstId) {
    std::vector<Entry> list;
    for (int x = bx * 10; x < bx * 10 + 10; ++x)
        for (int y = by * 10; y < by * 10 + 10; ++y)
            list.push_back({cityAt(firstId, x, y), x, y});
    return entries(list);
}

// The name labels of player cities are kept for the blocks around the camera only.
class WorldMapLabelTest : public WorldMapLayerTest {
protected:
    struct Blocks {
        int left, top, right, bottom;
        bool near(int bx, int by) const {
            return bx >= left - 1 && bx <= right + 1 && by >= top - 1 && by <= bottom + 1;
        }
    };

    void SetUp() override {
        WorldMapLayerTest::SetUp();
        enter();
        driver->frame();
        baseline = registrations();
    }
    // The labels on the base map, once the pool has let go of those taken off.
    unsigned labelCount() {
        driver->frame();
        unsigned count = 0;
        for (engine::Object* child : *map->getChildren())
            if (dynamic_cast<CCLabelTTFAutoResize*>(child)) ++count;
        return count;
    }
    static unsigned registrations() { return engine::NotificationCenter::shared()->observerCount(); }
    bool labelled(int id) const {
        CCLabelTTFAutoResize* name = label(id);
        return name && name->isVisible() && name->getString() == std::to_string(id);
    }
    // The blocks the window spans.
    Blocks windowBlocks() const {
        const engine::Size win = engine::Director::shared()->getWinSize();
        const Point a = map->convertToNodeSpace(Point(0, 0)), b = map->convertToNodeSpace(Point(win.width, win.height));
        auto column = [](float px) { return static_cast<int>(std::floor(px / kCell)) / 10; };
        auto row = [](float py) { return static_cast<int>(std::floor((kWorldCells * kCell - py) / kCell)) / 10; };
        return {column(a.x), row(b.y), column(b.x), row(a.y)};
    }
    // The most labels the map may hold: a city on every cell of the blocks a window of this size can span and of
    // one more block on every side, the own city and the one the player panel shows.
    static unsigned bound() {
        const engine::Size win = engine::Director::shared()->getWinSize();
        const int columns = static_cast<int>(std::ceil(win.width / (10 * kCell))) + 1 + 2;
        const int rows = static_cast<int>(std::ceil(win.height / (10 * kCell))) + 1 + 2;
        return static_cast<unsigned>(columns * rows * 100 + 2);
    }
    // The camera jumps into the block, and the block's answer names a city on each of its cells.
    void visit(int bx, int by, int firstId) {
        world()->TransCameraToPlayer(bx * 10 + 5, by * 10 + 5);
        answer(8, wholeBlock(bx, by, firstId));
    }
    void drag(const Point& from, const Point& to) {
        driver->touchDown(from);
        driver->touchMove(from + (to - from) * 0.5f);
        driver->touchMove(to);
        driver->touchUp(to);
    }
    static void resize(float width, float height) {
        engine::GLView* view = engine::GLView::shared();
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(480, 320,
                                      width / height < 1.5f ? engine::ResolutionPolicy::FixedWidth
                                                            : engine::ResolutionPolicy::FixedHeight);
    }

    unsigned baseline = 0;
};

TEST_F(WorldMapLabelTest, APanOverManyBlocksKeepsTheLabelsAroundTheCameraTheOwnCityAndTheSelectedOne) {
    answer(8, entries({{kPlayer, kOwnCellX, kOwnCellY}}));
    ASSERT_NE(label(kPlayer), nullptr);
    // The first block, and a tap on one of its cities: the player panel shows it.
    const int first = 2000000;
    visit(10, 10, first);
    const int chosen = cityAt(first, 103, 104);
    driver->tap(cellOnScreen(103, 104));
    ASSERT_EQ(panel()->getPlayerID(), chosen);

    // 119 more blocks of 100 cities, a camera jump apart, along four rows of the world.
    std::vector<std::pair<int, int>> blocks;
    for (int by : {10, 16, 22, 28})
        for (int bx = 0; bx < 30; ++bx)
            if (bx != 10 || by != 10) blocks.emplace_back(bx, by);
    ASSERT_EQ(blocks.size(), 119u);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int bx = blocks[i].first, by = blocks[i].second, firstId = first + 100 * static_cast<int>(i + 1);
        visit(bx, by, firstId);
        ASSERT_LE(labelCount(), bound()) << "block " << bx << "," << by;
        ASSERT_LE(registrations(), baseline + bound()) << "block " << bx << "," << by;
        // What is around the camera shows: the block just received, and the one before it when it is near.
        for (int x = bx * 10; x < bx * 10 + 10; ++x)
            for (int y = by * 10; y < by * 10 + 10; ++y)
                ASSERT_TRUE(labelled(cityAt(firstId, x, y))) << x << "," << y;
        if (i == 0) continue;
        const int px = blocks[i - 1].first, py = blocks[i - 1].second;
        if (!windowBlocks().near(px, py)) continue;
        for (int x = px * 10; x < px * 10 + 10; ++x)
            for (int y = py * 10; y < py * 10 + 10; ++y)
                ASSERT_TRUE(labelled(cityAt(firstId - 100, x, y))) << x << "," << y;
    }

    // Far from the first block: its cities have lost their labels, but for the one the panel shows; the own city
    // keeps its label; the block counts as not received.
    ASSERT_FALSE(windowBlocks().near(10, 10));
    for (int x = 100; x < 110; ++x)
        for (int y = 100; y < 110; ++y) {
            const int id = cityAt(first, x, y);
            EXPECT_EQ(label(id) != nullptr, id == chosen) << x << "," << y;
        }
    EXPECT_TRUE(labelled(chosen));
    EXPECT_NE(label(kPlayer), nullptr);
    EXPECT_FALSE(world()->IsBlockRequested(10, 10));
    EXPECT_EQ(world()->GetGridPlayerID(104, 106), cityAt(first, 104, 106));

    // Back at the first block: it is asked for again, and its answer brings every label back.
    ShellRecorder::clear();
    world()->TransCameraToPlayer(105, 105);
    const std::vector<SentCommand> asked = blockRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, block(10, 10));
    answer(8, wholeBlock(10, 10, first));
    for (int x = 100; x < 110; ++x)
        for (int y = 100; y < 110; ++y)
            EXPECT_TRUE(labelled(cityAt(first, x, y))) << x << "," << y;
    EXPECT_TRUE(world()->IsBlockRequested(10, 10));
    EXPECT_LE(labelCount(), bound());
}

TEST_F(WorldMapLabelTest, TheKeptBlocksCoverTheWindowWhateverItsSizeAndFollowADrag) {
    const struct { float width, height; } windows[] = {{960, 640}, {1136, 640}, {2048, 1536}};
    int next = 3000000;
    for (const auto& w : windows) {
        resize(w.width, w.height);
        const std::string size =
            std::to_string(static_cast<int>(w.width)) + "x" + std::to_string(static_cast<int>(w.height));
        world()->TransCameraToPlayer(150, 150);
        const Blocks shown = windowBlocks();
        // A city at the corner cell of every block the window spans, and one two blocks beyond each edge, each
        // in an answer of its own.
        std::vector<Entry> inside, beyond;
        for (int bx = shown.left; bx <= shown.right; ++bx)
            for (int by = shown.top; by <= shown.bottom; ++by)
                inside.push_back({next++, bx * 10, by * 10});
        beyond.push_back({next++, (shown.left - 2) * 10, shown.top * 10});
        beyond.push_back({next++, (shown.right + 2) * 10, shown.top * 10});
        beyond.push_back({next++, shown.left * 10, (shown.top - 2) * 10});
        beyond.push_back({next++, shown.left * 10, (shown.bottom + 2) * 10});
        for (const std::vector<Entry>* list : {&inside, &beyond})
            for (const Entry& e : *list)
                answer(8, entries({e}));
        for (const Entry& e : inside)
            EXPECT_TRUE(labelled(e.id)) << size << " " << e.x << "," << e.y;
        for (const Entry& e : beyond) {
            EXPECT_EQ(label(e.id), nullptr) << size << " " << e.x << "," << e.y;
            EXPECT_NE(cityGid(e.x, e.y), 0u) << size << " " << e.x << "," << e.y;
        }

        // Three drags to the right: the camera goes 37.5 cells left.
        for (int i = 0; i < 3; ++i)
            drag(Point(20, 100), Point(420, 100));
        const Blocks now = windowBlocks();
        ASSERT_LE(now.right + 1, shown.right - 1) << size;
        // The city beyond the left edge is near now: its block was received, and it shows without being asked for.
        EXPECT_TRUE(labelled(beyond[0].id)) << size;
        for (const Entry& e : inside) {
            const bool near = now.near(e.x / 10, e.y / 10);
            EXPECT_EQ(labelled(e.id), near) << size << " " << e.x << "," << e.y;
            EXPECT_EQ(world()->IsBlockRequested(e.x / 10, e.y / 10), near) << size << " " << e.x << "," << e.y;
        }
        EXPECT_LE(labelCount(), bound()) << size;
    }
}

// However a drag ends, the camera settles where it went: lifted as usual, lifted while the item popup that opened
// during the drag covers the map, or cancelled. The labels of cities now far go, and the block under the finger is
// asked for; nothing is selected.
TEST_F(WorldMapLabelTest, EveryEndOfADragSettlesTheCamera) {
    enum class End { Lifted, LiftedUnderThePopup, Cancelled };
    const struct {
        const char* how;
        End end;
    } ends[] = {
        {"lifted", End::Lifted},
        {"lifted under the item popup", End::LiftedUnderThePopup},
        {"cancelled", End::Cancelled},
    };
    int next = 5000000;
    const Point from(20, 100), to(420, 100);
    for (const auto& e : ends) {
        SCOPED_TRACE(e.how);
        world()->TransCameraToPlayer(150, 150);
        // A city in the ring's last column on the right: labelled now, two blocks or more beyond it after the drag.
        const Blocks shown = windowBlocks();
        const Entry far{next++, (shown.right + 1) * 10, shown.top * 10};
        answer(8, entries({far}));
        ASSERT_TRUE(labelled(far.id));
        const Point mapAt = map->getPosition(), markerAt = layer->GetSelectSprite()->getPosition();
        ShellRecorder::clear();

        driver->touchDown(from);
        driver->touchMove(from + (to - from) * 0.5f);
        driver->touchMove(to);
        engine::RefPtr<UseItemLayer> popup;
        switch (e.end) {
        case End::Lifted:
            driver->touchUp(to);
            break;
        case End::LiftedUnderThePopup:
            popup = UseItemLayer::create();
            GeneralLayerManager::getInstance()->AddLayerToCurScene(popup.get(), 99, kTagUseItemLayer);
            driver->touchUp(to);
            break;
        case End::Cancelled:
            driver->touchCancel();
            break;
        }

        EXPECT_EQ(map->getPosition(), mapAt + Point(200, 0));
        EXPECT_TRUE(label(far.id) == nullptr) << "the far city keeps its label";
        EXPECT_NE(cityGid(far.x, far.y), 0u);
        EXPECT_FALSE(world()->IsBlockRequested(far.x / 10, far.y / 10));
        const Point under = map->convertToNodeSpace(to);
        const int bx = static_cast<int>(under.x / kCell) / 10;
        const int by = static_cast<int>((kWorldCells * kCell - under.y) / kCell) / 10;
        const std::vector<SentCommand> asked = blockRequests();
        EXPECT_EQ(asked.size(), 1u) << "the block under the finger is asked for";
        if (!asked.empty()) {
            EXPECT_EQ(asked.back().body, block(bx, by));
        }
        EXPECT_EQ(layer->GetSelectSprite()->getPosition(), markerAt) << "a drag selects nothing";
        if (popup) GeneralLayerManager::getInstance()->closeLayer(popup.get(), true);

        // The next touch is a tap again.
        driver->tap(cellOnScreen(140, 150));
        EXPECT_EQ(panel()->GetCellx(), 140);
    }
}

// A drag ends under a window that opened during it: a finger drags, a second finger taps the panel's relocation
// button, and the item popup opens above the map; the first finger's next 80 points move the map no more (the drag
// was cancelled for it and settled). Where the second finger slides off the button before it lifts, nothing opens
// and the same 80 points pan the map by 40.
TEST_F(WorldMapLabelTest, ADragStopsUnderAWindowThatOpensDuringIt) {
    const struct {
        const char* what;
        bool opens;
    } rows[] = {
        {"the relocation button opens the item popup", true},
        {"the second finger slides off the relocation button", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        world()->TransCameraToPlayer(150, 150);
        driver->tap(cellOnScreen(140, 150)); // an empty cell: the panel offers the relocation
        passTime(0.7);
        CCMenuItemButton* relocation = panel()->getButton(WoldMapRightLayer::kMoveCity);
        ASSERT_TRUE(relocation->isVisible());
        const Point button = centreOf(relocation);
        const Point markerAt = layer->GetSelectSprite()->getPosition();

        const Point from(60, 200);
        driver->touchDown(from, 0);
        driver->touchMove(from + Point(20, 0), 0);
        const Point mapAt = map->getPosition();
        ShellRecorder::clear();
        driver->touchDown(button, 1);
        if (!row.opens) driver->touchMove(button + Point(0, -80), 1);
        driver->touchUp(row.opens ? button : button + Point(0, -80), 1);
        engine::Node* popup = screen(kTagUseItemLayer);
        ASSERT_EQ(popup != nullptr, row.opens);
        EXPECT_EQ(map->getPosition(), mapAt) << "the second finger moved the map";
        EXPECT_EQ(blockRequests().size(), row.opens ? 1u : 0u) << "the cancelled drag settles";

        driver->touchMove(from + Point(100, 0), 0);
        EXPECT_EQ(map->getPosition(), mapAt + Point(row.opens ? 0 : 40, 0));
        driver->touchUp(from + Point(100, 0), 0);
        EXPECT_EQ(layer->GetSelectSprite()->getPosition(), markerAt) << "the end of the drag selects nothing";
        if (popup) GeneralLayerManager::getInstance()->closeLayer(popup, true);
    }
}

TEST_F(WorldMapLabelTest, AnAnswerLabelsOnlyTheCitiesAroundTheCameraOneACell) {
    // The camera rests at the own city. 500 players named on one cell in view: the last one keeps the label.
    std::vector<Entry> oneCell, far;
    for (int i = 0; i < 500; ++i)
        oneCell.push_back({4000000 + i, 40, 141});
    answer(8, entries(oneCell));
    EXPECT_EQ(labelCount(), 1u);
    EXPECT_TRUE(labelled(4000499));
    // 500 players far away: drawn, and in the grid, but not labelled.
    for (int i = 0; i < 500; ++i)
        far.push_back({4001000 + i, 200 + i % 100, 200 + i / 100});
    answer(8, entries(far));
    EXPECT_EQ(labelCount(), 1u);
    EXPECT_EQ(world()->GetGridPlayerID(250, 203), 4001350);
    EXPECT_NE(cityGid(250, 203), 0u);
    EXPECT_LE(registrations(), baseline + 1);
}

// The layer unbinds itself when it leaves its scene. Entering the city clears the binding on its own road, so
// the farm and the removed layer are the exits that show the layer's own unbinding.
class WorldMapExitTest : public WorldMapLayerTest {
protected:
    // After the scene was left the old layer is still alive (held here), but nothing draws on it any more.
    void expectUnbound(const char* exit) {
        EXPECT_EQ(world()->GetMapLayer(), nullptr) << exit;
        const unsigned cities = static_cast<unsigned>(map->getChildrenCount());
        cacheProfile(6000, 70, 70, 4);
        world()->ShowPlayerPicOnMap(6000);
        world()->TransCameraToPlayer(70, 70);
        RuinMapDataManage::GetSharedInstance()->SetRuinPosInfoList({ruinAt(60, 71, 71)}, 30);
        world()->RefreshRuinLocation();
        EXPECT_EQ(cityGid(70, 70), 0u) << exit;
        EXPECT_EQ(cityGid(71, 71), 0u) << exit;
        EXPECT_EQ(map->getChildrenCount(), cities) << exit;
    }
};

TEST_F(WorldMapExitTest, EnteringTheFarmUnbindsTheLayer) {
    enter();
    engine::RefPtr<WorldMapLayer> kept(layer);
    player->GotoFarmView(hub);
    driver->frame();
    expectUnbound("farm");
}

TEST_F(WorldMapExitTest, LeavingForTheLoginSceneUnbindsTheLayer) {
    enter();
    engine::RefPtr<WorldMapLayer> kept(layer);
    player->LeaveGameToLogin();
    driver->frame();
    expectUnbound("login");
}

TEST_F(WorldMapExitTest, ANewWorldMapStaysBoundWhenTheOldOneLeavesAfterIt) {
    enter();
    WorldMapLayer* first = layer;
    enter();
    ASSERT_NE(layer, first);
    driver->frame();
    EXPECT_EQ(world()->GetMapLayer(), layer);
}

TEST_F(WorldMapExitTest, TheDestroyedLayerReleasesItsPiecesAndEmptiesTheTextureCache) {
    enter();
    engine::RefPtr<engine::Array> pieces(layer->GetMapPieces());
    EXPECT_EQ(pieces->count(), 4u);
    engine::RefPtr<WorldMapLayer> kept(layer);
    layer->removeFromParentAndCleanup(true);
    EXPECT_EQ(world()->GetMapLayer(), nullptr);
    ASSERT_GT(engine::TextureCache::shared()->count(), 0u);
    kept.reset();
    driver->frame(); // the pool lets go of the layer
    EXPECT_EQ(pieces->count(), 0u);
    EXPECT_EQ(pieces->retainCount(), 1u);
    EXPECT_EQ(engine::TextureCache::shared()->count(), 0u);
}

} // namespace
