// The world-map scene's layer: the orthogonal base map "WorldMap.tmx" (one tile per world cell, row 0 at the top)
// under "Image_General/MapLayerRes/WorldMapBlock/", with four background pieces "WorldMap0.tmx".."WorldMap3.tmx" of
// 50 × 50 cells re-placed under the window's corners after every move, and the selection marker "WapSelect.png".
// Player cities, the fixed world cities, ruins and flags are tiles copied by GID from the two hidden template
// layers ("CityBuildLayer", "CityFlagLayer") onto "ShowCityBuildLayer" and "ShowCityFlagLayer"; player cities and
// ruins carry name labels on the base map (z 100; tag the player id, or 100 + the ruin's index).
//
// A city's name label (a node with its own outline raster and a notification registration) is kept only while the
// city stands in the blocks around the camera: those under the window when the camera last settled (a jump or the
// end of a drag) and one more on every side, so that they cover the window whatever its size. When the camera
// settles, the labels of cities elsewhere go, and every block outside that ring is marked not received, so that
// coming back asks for it again; the received blocks inside it show their cities. The own city and the city the
// player panel shows keep their labels wherever they are. A cell carries at most one city label.
//
// Units: the tile size is the file's (pixels); a cell is half of it in the map's points, so every conversion halves
// it. A drag (more than 8 points, or two fingers) pans by half the finger's movement; a tap puts the marker under
// the finger and hands the cell's grid value to the world-map module. The layer binds itself to the module while it
// initialises and unbinds itself when it leaves its scene, while it is still the one bound.
//
// Faults of the assets are logged and left out: without the base map nothing is drawn and touches select nothing.
// The map stands outside the rule of the window on top (OutsideWindowRule): it neither covers nor is covered.
// Rendering thread only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

namespace engine {
class Array;
class Scene;
class Set;
class Event;
class Sprite;
class TMXLayer;
class TMXTiledMap;
class Touch;
} // namespace engine

class CWorldMapOperate;
struct PlayerInfo;
struct RuinPosInfo;

class WorldMapLayer : public engine::Layer, public OutsideWindowRule {
public:
    static constexpr int kLabelZ = 100;
    static constexpr int kSelectZ = 10;
    static constexpr int kPieceCells = 50;
    static constexpr int kPiecesPerRow = 60;
    // Blocks kept beyond those under the window, on every side.
    static constexpr int kLabelBlockMargin = 1;

    ENGINE_CREATE_FUNC(WorldMapLayer)
    static engine::Scene* scene();
    ~WorldMapLayer() override;
    bool init() override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void ccTouchesCancelled(engine::Set* touches, engine::Event* event) override;
    void registerWithTouchDispatcher() override;
    void onExit() override;

    void LoadMapInfo();
    // Pans by half of `delta` (window points), held so that the map covers the window, then re-places the pieces.
    void setViewPointCenter(const engine::Point& delta);
    void SetNowShowMap();
    // Centres the camera near a cell ((-1, any) or (any, -1): the world's centre (150, 150)), fetching or redrawing
    // its block, and puts the marker on it.
    void TransCameraToPlayerArea(const engine::Point& cell);
    void ShowPlayerInfo(PlayerInfo* profile);
    void SetCityPicShow(PlayerInfo* profile);
    void ShowInfoLabel(PlayerInfo* profile);
    void RemovePlayerInfo(PlayerInfo* profile);
    void RefreshPlayerInfo(const char* name, int id);
    void ShowSelectAt(const engine::Point& location);
    engine::Point GetTouchPoint(engine::Touch* touch) const;
    void loadMonsterLayer();
    void loadSelectSprite();
    void loadRuinLayer();
    void ShowRuinLabel(RuinPosInfo ruin, int tag);

    engine::TMXTiledMap* GetTileMap() const { return mTileMap; }
    engine::Sprite* GetSelectSprite() const { return mSelectSprite; }
    engine::Array* GetMapPieces() const { return mMapPieces; }
    // The piece index a slot shows; -1 for a free slot or no such slot.
    int GetPieceIndex(int slot) const;

private:
    // A rectangle of blocks, inclusive; empty when right < left.
    struct BlockRange {
        int left = 0, top = 0, right = -1, bottom = -1;
        bool contains(int bx, int by) const { return bx >= left && bx <= right && by >= top && by <= bottom; }
    };

    engine::TMXLayer* lookUpLayer(const char* name) const;
    // Copies a template tile onto a shown layer at a cell.
    static void copyTile(engine::TMXLayer* from, const engine::Point& templateTile, engine::TMXLayer* to,
                         const engine::Point& cell);
    // The city and flag tiles of a profile at its cell.
    void drawCityTiles(const PlayerInfo* profile);
    // A name label at a cell, unless the base map has a child with the tag; the label made, or null.
    engine::Node* addNameLabel(const std::string& text, int cellX, int cellY, int tag);
    // Redraws the cached cities of a received block, or asks for the block; a city at `focus` is first shown in
    // the player panel.
    void showBlock(int x, int y, bool withFocus);
    void redrawBlock(int bx, int by, int focusX, int focusY, bool withFocus);
    // Centres the camera near a cell, puts the marker on it and settles.
    void moveCameraTo(int x, int y);
    // The camera has come to rest: the kept blocks follow it (see above).
    void settleCamera();
    // A drag is over, however it ended: the camera settles, and the block under the finger is redrawn or asked for.
    void endDrag(const std::vector<engine::Touch*>& touches);
    // Between touches: no start point, no drag.
    void endTouch();
    BlockRange blocksAroundCamera() const;
    // Whether a player's city at a cell may have its name label now.
    bool keepsLabel(int playerId, int cellX, int cellY) const;
    // The player the player panel shows (0: none).
    static int selectedPlayer();
    // Takes a city's name label off the map and out of the record.
    void dropCityLabel(int playerId);
    // The map position held so that the map's right and top edges stay outside the window and its left and bottom
    // edges at or beyond the window's.
    engine::Point clamped(engine::Point p) const;
    bool touchesBlocked() const;

    engine::TMXTiledMap* mTileMap = nullptr;
    engine::TMXLayer* mShowCityBuildLayer = nullptr;
    engine::Sprite* mSelectSprite = nullptr;
    engine::TMXLayer* mShowSelectLayer = nullptr;
    engine::TMXLayer* mShowCityFlagLayer = nullptr;
    engine::TMXLayer* mCityBuildLayer = nullptr;
    engine::TMXLayer* mCityFlagLayer = nullptr;
    CWorldMapOperate* mOperate = nullptr;
    engine::Array* mMapPieces = nullptr; // retained
    std::map<int, int> mPieceIndex;
    engine::Point mTouchStart;
    std::vector<engine::Point> mRuinCells;
    std::vector<int> mRuinTags;

    using Cell = std::pair<int, int>;
    struct CityLabel {
        Cell cell;
        engine::RefPtr<engine::Node> label;
    };
    BlockRange mLabelBlocks;
    std::map<int, CityLabel> mCityLabels; // player id → the label made for its city
    std::map<Cell, int> mLabelOfCell;     // cell → the player whose label stands there
};
