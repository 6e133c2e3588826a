// The farm map: the background tile map "FarmBackGround.tmx" (tag 0 of the layer, with the money tree's layers and
// the object group "TouchObjects": "1" the money tree, "2" the gold mine) and over it the isometric field grid
// "Farm_Map.tmx" (tag 1 of the background, at (−90, 80)), both from "Image_General/MapLayerRes/FarmMap/". One finger
// scrolls the view within the window, two zoom it (CFarmMapOperate's shared scale); a tap becomes a picture
// position (1 to 30) for the farm module, then the money tree or the gold mine. It draws what the farm module and
// the soil and tree statuses ask: soil pictures, the selection mark, the tree's picture, the operation progress
// bar (tags 100–102, z 5), floating texts and the looping gold-mine animation (z 1000). Picture tiles are copied
// from the template layers that "FarmImage.plist" names. Without a map file nothing is drawn and taps find
// nothing. Destroying the layer empties the texture cache. The map stands outside the rule of the window on top
// (OutsideWindowRule): it neither covers nor is covered. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

namespace engine {
class Scene;
class Sprite;
class TMXLayer;
class TMXTiledMap;
} // namespace engine

class CFarmMapOperate;

class FarmMapLayer : public engine::Layer, public OutsideWindowRule {
public:
    static constexpr int kProgressBackTag = 100;
    static constexpr int kProgressBarTag = 101;
    static constexpr int kProgressLabelTag = 102;
    static constexpr int kProgressZ = 5;
    static constexpr int kGoldZ = 1000;

    ENGINE_CREATE_FUNC(FarmMapLayer)
    ~FarmMapLayer() override;
    static engine::Scene* scene();
    bool init() override;
    void update(float dt) override;
    void registerWithTouchDispatcher() override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    virtual void menuCloseCallback(engine::Object* sender);

    // Moves the background map by the displacement and keeps it inside the window.
    void setViewPointCenter(const engine::Point& delta);
    // The picture position under a window point (origin bottom left), or −1.
    int GetTouch_MapIndex(const engine::Point& location) const;
    // 1 the money tree, 2 the gold mine, 0 neither, for a window point with the origin at the top left.
    int MoneyTreeTouched(const engine::Point& point) const;
    int GetFarmPicGID(int key, int index) const;
    void SetFarmPic(int soilId, int gid);
    void RemoveFarmPic(int soilId);
    void SetSelectStatus(int soilId);
    void RemoveSelectStatus(int soilId);
    void SetMoneyTreePic(int index);
    void RemoveMoneyTreePic();
    engine::Point ConvertSoilIndexToMapPosition(int soilId) const;
    engine::Point ConvertBuildIndexToUI(int soilId) const;
    void AnimationStringTitle(int soilId, const std::string& text);
    void stopAnimatAction(engine::Node* label);
    engine::TMXTiledMap* GetBackGroundLayer() const { return m_background; }
    engine::TMXTiledMap* GetFarmMap() const { return m_farmMap; }
    engine::TMXLayer* GetTreeShowLayer() const { return m_treeLayer; }
    engine::Point GetMoneyTreePosition() const;
    engine::Point GetMoneyTreePositionToWorld() const { return GetMoneyTreePosition(); }
    void OperateProgressPos(const engine::Point& point);
    void RemoveOperateProgress();
    void ShowSoilOperateProgress(int soilId);
    void ShowTreeOperateProgress(const engine::Point& point);
    void ShowGoldAnmation();
    void HideGoldAnmation();
    engine::Point GetTouchPoint(engine::Touch* touch) const;

    // The gesture state, for the screens and tests.
    float GetLastPinchDistance() const { return m_pinchDistance; }
    long GetLastPinchTime() const { return m_pinchTime; }

private:
    bool touchesIgnored() const;
    void tap(const engine::Point& location);
    engine::TMXLayer* layerOf(engine::TMXTiledMap* map, const char* name) const;

    CFarmMapOperate* m_operate = nullptr;
    engine::TMXTiledMap* m_background = nullptr;
    engine::TMXTiledMap* m_farmMap = nullptr;
    engine::TMXLayer* m_showLayer = nullptr;
    engine::TMXLayer* m_selectLayer = nullptr;
    engine::TMXLayer* m_treeLayer = nullptr;
    float m_pinchDistance = 0;
    engine::Point m_touchStart;
    long m_pinchTime = 0;
    engine::Sprite* m_gold = nullptr;
};
