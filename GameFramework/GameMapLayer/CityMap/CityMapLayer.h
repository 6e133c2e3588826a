// The city map view: the isometric tile map "CityMap.tmx" (in "Image_General/MapLayerRes/CityBuildBlock/") under
// a layer that pans and pinch-zooms it within its limits, keeps its view in the game settings ("mainCityPosition":
// "tmpX", "tmpY", "scale" as "%f" texts), turns a tap into a build index (the object group "TouchObjects", objects
// "1" to "29") for the city scene module, and draws on its sites: building pictures chosen by level band in the
// three picture layers, the wall picture of the city's status, a status plate with a label over every building and
// special site, the tap highlight and the construction animations.
//
// Units: map pixels are the map node's coordinates with y counted down from the map's top edge (H − y, H the map's
// rows × tile height as the file gives them); a tile place is (column, row) of the conversions of CCityMapOperate.
// Tags and z-orders on the map node: highlight 100 / index + 1000, construction animations 100 / index + 100 and
// index + 200, plate and label 101 / index, move arrows 102 / index + 2100.
//
// Faults of the assets are logged and leave the rest working: without the map file the layer itself stands for the
// map node (30 rows of 30) in the conversions and nothing is drawn; a missing layer or touch object is skipped; game
// settings without a usable "mainCityPosition" leave the centred view. The map stands outside the rule of the
// window on top (OutsideWindowRule): it neither covers nor is covered. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

namespace engine {
class Array;
class Dictionary;
class Scene;
class Sprite;
class TMXLayer;
class TMXTiledMap;
} // namespace engine

class CCLabelTTFAutoResize;
class CCPlayerSceneData;
struct BuildStruct;

// Which wall picture the city shows: its level / 5, at most 2.
enum CityBuildLevelStatus : int {
    CityBuildLevelStatus_Base = 0,
    CityBuildLevelStatus_Middle = 1,
    CityBuildLevelStatus_Senior = 2,
};

class CityMapLayer : public engine::Layer, public OutsideWindowRule {
public:
    static constexpr int kSpecialSiteCount = 7;
    static constexpr int kFirstSpecialSite = 23;
    // Sites whose plates follow the city model every second.
    static constexpr int kLastBuildingSite = 22;
    static constexpr int kWallSite = 22;
    static constexpr int kHighlightTag = 1000;
    static constexpr int kHighlightZ = 100;
    static constexpr int kAnimationZ = 100;
    static constexpr int kAnimationTag = 100;
    static constexpr int kStatusZ = 101;
    static constexpr int kArrowZ = 102;
    static constexpr int kArrowTag = 2100;
    static constexpr int kLastMovableSite = 21;
    static constexpr int kFixedSite = 8;
    // Points a finger may move before a touch becomes a pan; seconds a tap must come after a pinch.
    static constexpr float kTapSlop = 8;
    static constexpr long kPinchQuietSeconds = 2;

    ENGINE_CREATE_FUNC(CityMapLayer)
    // A scene holding a new layer at z-order 0 under tag 0.
    static engine::Scene* scene();
    // Touches on, the plate and highlight stores, the binding to the city scene module, the map (LoadMapInfo).
    bool init() override;
    // Saves the view, removes the plates, labels and highlight, frees the site records, empties the texture cache.
    ~CityMapLayer() override;
    // The status plates' refresh, once a second on the accumulated frame times.
    void update(float dt) override;
    // A standard (all-at-once) handler at priority 0.
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void ccTouchesCancelled(engine::Set* touches, engine::Event* event) override;
    // Ends the application.
    virtual void menuCloseCallback(engine::Object* sender);

    // --- the map and the view ---
    // The tile map node, or null when the map file could not be loaded.
    engine::TMXTiledMap* GetCitySceneMap() const { return m_map; }
    void LoadMapInfo();
    // Pans the map by the offset at the current scale, held within the pan limits.
    void setViewpointCenter(const engine::Point& offset);
    // Writes the view (offsets from the upper pan limits and the scale) into the settings and saves them.
    void SaveCityMapPos();
    // Takes the scale from the settings and pans by twice the stored offsets.
    void SetInitPos();

    // --- conversions ---
    // The tile place under a touch.
    engine::Point GetTouchPoint(engine::Touch* touch) const;
    // The first build index (1 to 29) whose touch area holds the tile place, edges included; -1 for none.
    int GetTouch_MapIndex(const engine::Point& place) const;
    // A tile place in the map node's coordinates.
    engine::Point ConvertXYMapPosition(const engine::Point& place) const;
    engine::Point ConvertBuildIndexToMapPosition(int index) const;
    // A tile place's screen point: through the map node's position and scale to the world, then divided by
    // (window pixels / 960) across and (window pixels / 640) up.
    engine::Point ConvertXYToUI(const engine::Point& place) const;
    engine::Point ConvertBuildIndexToUI(int index) const;
    // The hit test on the picture tiles' boxes; the game uses GetTouch_MapIndex instead.
    int GetTouchMapIndexFromDraw(engine::Touch* touch);

    // --- what the sites show ---
    // The GID of the building's picture at a level (band level / 10, at most 2); -1 without a picture.
    int GetBuildPicGID(int buildId, int level) const;
    // Puts the picture in the picture layer of the level's band, clearing the neighbouring band's tile.
    void Build_Building(int index, int gid, int level);
    // Clears the site's tile in the picture layer of the level's band, then the highlight.
    void removeBuildPic(int index, int level);
    // Shows the wall layer of the status (0 base, 1 middle, other senior) and hides the other two.
    void setCurCityShowLayer(int status);
    int GetCurCityShowLayer() const { return m_cityStatus; }
    // The plate "BuildStatus.png" and its label over the record's site (replacing the site's earlier ones).
    void ShowCurBuildingStatus(const BuildStruct* record);
    void ShowSelectSprite(int index);
    void RemoveSelectSprite();
    // Removes every plate and label from the map and releases both stores (the destructor's).
    void RemoveBuildStatus();
    // A looping animation of the frames "<name>1.png" … of "Image_General/MapLayerRes/AXAnimation/<name>.plist",
    // 0.1 s a frame, added to the map under tag + 100.
    void AddAnimationSprite(const std::string& name, int frameCount, int tag, const engine::Point& point, float scale);
    // The site's plate and label, or null.
    engine::Sprite* GetStatusPlate(int index) const;
    CCLabelTTFAutoResize* GetStatusLabel(int index) const;
    // The record of a special site (23 to 29), owned by the layer; null for other indexes.
    const BuildStruct* GetSpecialSite(int index) const;

    // --- moving a building ---
    // Sites 1 to 21 but 8 take part in a move; each eligible site but the source shows a bouncing arrow at its map
    // position + (89, 60), z-order 102, tag site + 2100. The mode ends (arrows removed) at the first tap on an
    // eligible site or the source, before any confirmation; taps on site 8 and sites 22 to 29 change nothing.
    // Stores the source, turns the mode on and shows the arrows.
    void setMoveBuildFrom(int index);
    void showCityMoveSelect();
    // One arrow ("arr_down_1.png" and "arr_down_2.png", 0.5 s a frame, scale 2, bobbing 10 points up and back in
    // 0.5 s each) on the map under tag + 100.
    void AddArrSprite(const engine::Point& point, int tag);
    // A tap while the mode is on: an eligible site other than the source asks "是否使用%s,交换所选建筑" (with the
    // name of the moving item 20124) with OK and Cancel; OK sends the move (pressAlertOK).
    void selectBuildTo(int index);
    // The move of the building the mode started on (kept by its key) to the target site as it was when asked. When
    // an answer meanwhile took that building from the source site (a demolition, a cancelled construction, an
    // earlier move) or changed what stands on the target site, nothing is sent (logged).
    void pressAlertOK(engine::Object* sender = nullptr);
    // Removes the arrows and turns the mode off.
    void RemoveBuildMoveSprite();
    bool IsMoveMode() const { return m_moveMode; }
    int GetMoveFrom() const { return m_moveFrom; }
    int GetMoveTo() const { return m_moveTo; }

private:
    struct PanLimits {
        float upperX, lowerX, upperY, lowerY;
    };

    // The pan limits at a scale (the map's tile and map sizes, the window in points).
    PanLimits panLimits(float scale) const;
    // The map's height in its own units: rows × tile height, whole; the stand-in height without a map.
    float mapHeight() const;
    // The node the conversions go through: the map, or the layer itself without one.
    const engine::Node* mapNode() const;
    engine::TMXLayer* pictureLayer(int band) const;
    engine::TMXLayer* wallLayer(int status) const;
    engine::TMXLayer* lookUpLayer(const char* name) const;
    // The city model of the hub the scene module shows, or null.
    CCPlayerSceneData* sceneData() const;
    // "%s %d级" with the building's name and level, or the countdown of the site's building timer.
    std::string levelText(const BuildStruct* record) const;
    std::string countdownText(int remaining) const;
    // The building id on a site of the shown city; 0 for an empty site.
    int buildingOn(int site) const;
    void removeStatus(int index);
    void pinch(engine::Touch* first, engine::Touch* second);

    engine::TMXTiledMap* m_map = nullptr;
    engine::TMXLayer* m_wallLayers[3] = {};
    engine::TMXLayer* m_pictureLayers[3] = {};
    engine::TMXLayer* m_championLayer = nullptr;
    int m_cityStatus = CityBuildLevelStatus_Base;
    float m_pinchDistance = 0;
    engine::Dictionary* m_plates = nullptr;   // retained; build index text → plate
    engine::Dictionary* m_labels = nullptr;   // retained; build index text → label
    engine::Array* m_highlightTags = nullptr; // retained; decimal texts
    float m_seconds = 0;
    BuildStruct* m_specialSites[kSpecialSiteCount] = {};
    engine::Point m_touchStart;
    long m_lastPinchTime = 0;
    bool m_moveMode = false;
    int m_moveFrom = 0;
    int m_moveTo = 0;
    // The building the mode started on, and the building id on the target site when the move was asked (0: none).
    BuildSiteKey m_moveSource;
    int m_moveToBuilding = 0;
};
