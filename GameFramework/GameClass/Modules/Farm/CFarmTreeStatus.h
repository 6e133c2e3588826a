// The money tree on the farm map: its waterings against those needed (property 12008 of the row {1012, 0, 0}),
// the countdown (5453 of the row) after the last one, ripeness, and the floating harvest text (12005 of the row
// plus the own VIP bonus of kind 1). Picture 0 collecting waterings, 1 counting down with at least half left,
// 2 with less, 3 ripe; a bar with a white label over a black shadow shows the progress (tags 103 to 106 on the
// background map). A countdown length or waterings-needed of 0 gives a bar of 0. Rendering thread only.
#pragma once

#include "Engine/Geometry.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"

class CCLabelTTFAutoResize;
class FarmMapLayer;
namespace engine {
class ProgressTimer;
class Sprite;
class TMXLayer;
class TMXTiledMap;
} // namespace engine

class CFarmTreeStatus {
public:
    CFarmTreeStatus();
    CFarmTreeStatus(const CFarmTreeStatus&) = delete;
    CFarmTreeStatus& operator=(const CFarmTreeStatus&) = delete;

    void setFarmLayerAndData(FarmMapLayer* layer, CFarmDataManage* data);
    void CheckSpritePoint();
    void initFarmTreePicture();
    void Update();
    void ResetTreeStatus(TYPE_MoneyTreeStatus status);
    void ShowProgress();
    void HiddenProgress(bool hide);
    void AnimationHarvestTitle();
    int GetTreeStatus() const { return m_picture; }
    int GetTreeNeedKick() const { return m_needKick; }
    TYPE_MoneyTreeStatus GetStatus() const { return m_status; }
    int GetHarvestAmount() const { return m_harvest; }
    bool GetLeftTime(int& seconds) const;
    engine::ProgressTimer* GetProgressBar() const { return m_bar; }
    CCLabelTTFAutoResize* GetLabel() const { return m_label; }
    CCLabelTTFAutoResize* GetShadowLabel() const { return m_shadow; }

private:
    void setPicture(int picture);
    void setBar(float percent);
    void setLabels(const std::string& text);

    int m_countdown = 0;
    int m_needKick = 0;
    int m_harvest = 0;
    int m_remaining = 0;
    FarmMapLayer* m_layer = nullptr;
    engine::TMXTiledMap* m_background = nullptr;
    engine::TMXLayer* m_treeLayer = nullptr;
    CFarmDataManage* m_data = nullptr;
    TYPE_MoneyTreeStatus m_status = MoneyTree_Watering;
    int m_picture = 0;
    engine::Point m_position;
    engine::Sprite* m_back = nullptr;
    engine::ProgressTimer* m_bar = nullptr;
    CCLabelTTFAutoResize* m_label = nullptr;
    CCLabelTTFAutoResize* m_shadow = nullptr;
};
