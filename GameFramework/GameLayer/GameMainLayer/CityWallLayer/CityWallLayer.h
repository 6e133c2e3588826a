// The city wall screen (building 1002, screen tag 7, z 2): five kinds of wall defence (the city properties 5108 to
// 5112, buttons tagged 0 to 4) share the defence capacity 5206. The player picks a kind and sets its wanted count
// with the slider (range: the kind's own count plus the free places) or plus and minus (tags 10 and 11); the screen
// shows the change ("+%d" green, "%d" red), what building the difference costs in the two resources the kind's row
// (kind, 0, 0) names and how long it takes (units × 5453 ÷ (5257 + 100) × 100 seconds), and the main button orders
// the building of the difference (4104/20) or the demolition of the surplus (4104/26). An unchanged count is refused
// with "请滑动配置条". While a wall-defence timer runs (found once a game second by Update) the plan controls are
// hidden, the job's count and time shown and the main button ("加速") opens the speed-up popup (tag 50, z 99) for
// it; cancel asks "取消建造?" and sends 4104/24, unless the job it asked about has ended by the time OK is pressed
// (nothing is sent then, logged). When the timer has gone the screen re-reads the city and resets. The screen
// reads the city model and never writes it; it keeps no timer record between two look-ups, only keys, and it keeps
// the wall's key: once the wall has gone from its site, the next refresh closes the screen at once (logged). The
// cancel question calls the screen back through the alert, which holds the screen while it asks. Rendering thread
// only.
#pragma once

#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameClass/Modules/City/TimeStructKey.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class LabelBMFont;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSlider;
class DecoratedBox;
class UpgradeDestructLayer;
struct BuildStruct;

class CityWallLayer : public BuildingScreenLayer {
public:
    static constexpr int kBuildId = 1002;
    static constexpr int kKinds = 5;
    static constexpr int kFirstKind = 5108;
    static constexpr int kPlusTag = 10;
    static constexpr int kMinusTag = 11;
    static constexpr int kSpeedUpTag = 50;
    static constexpr int kSpeedUpZ = 99;
    // The colour of cost amounts that block nothing.
    static const engine::Color3B kAmountColour;

    ENGINE_CREATE_FUNC(CityWallLayer)

    // Keeps the wall's key; the first time reads the city and builds the screen (kind 0 selected), later ones
    // re-read it and select kind 0 again; the header panel gets the record.
    void setBuildStruct(BuildStruct* record);
    // The bound wall's record as the city holds it now, or null.
    BuildStruct* getBuildStruct() const { return m_wall.find(); }
    // Re-reads the counts and the capacity (the plan starts again on the building side).
    void initData();
    // Shows the counts and the capacity line, zero times, then selects kind 0 (with its click sound).
    void setView();
    // Once a game second: the header panel, then the running wall-defence job.
    void Update();
    // The military module's garrison answers; nothing to show here.
    virtual void STC_GarrisonSuccess() {}
    virtual void refreshGarrTable() {}

    void defenseButtonCallBack(engine::Object* sender);
    void defenseButtonCallBackFirstTime(engine::Object* sender);
    void plusMinusButtonCallBack(engine::Object* sender);
    void sliderTouchedCallBack(engine::Object* sender);
    void conDesButtonCallBack(engine::Object* sender);
    void cancelButtonCallBack(engine::Object* sender);
    // OK of "取消建造?": 4104/24 (nothing when the job asked about has ended meanwhile).
    void cancelConsButtonConfirm(engine::Object* sender);

    CCMenuItemButton* getKindButton(int index) const { return index >= 0 && index < kKinds ? m_kind[index] : nullptr; }
    CCLabelTTFAutoResize* getCountLabel(int index) const {
        return index >= 0 && index < kKinds ? m_countLabel[index] : nullptr;
    }
    CCSlider* getSlider() const { return m_slider; }
    CCMenuItemButton* getPlusButton() const { return m_plus; }
    CCMenuItemButton* getMinusButton() const { return m_minus; }
    CCMenuItemButton* getMainButton() const { return m_main; }
    CCMenuItemButton* getCancelButton() const { return m_cancel; }
    CCLabelTTFAutoResize* getEffectLabel() const { return m_effect; }
    CCLabelTTFAutoResize* getCapacityLabel() const { return m_capacityLine; }
    CCLabelTTFAutoResize* getKindNameLabel() const { return m_kindName; }
    CCLabelTTFAutoResize* getJobCountLabel() const { return m_jobCount; }
    engine::LabelBMFont* getChangeLabel() const { return m_change; }
    engine::LabelBMFont* getLimitLabel() const { return m_limit; }
    engine::LabelBMFont* getTimeLabel() const { return m_time; }
    engine::LabelBMFont* getJobTimeLabel() const { return m_jobTime; }
    engine::LabelBMFont* getCostLabel(int place) const {
        return place == 0 || place == 1 ? m_costAmount[place] : nullptr;
    }
    engine::Sprite* getCostIcon(int place) const { return place == 0 || place == 1 ? m_costIcon[place] : nullptr; }
    engine::Sprite* getKindPicture() const { return m_picture; }
    DecoratedBox* getSliderBack() const { return m_sliderBack; }
    UpgradeDestructLayer* getUpgradeLayer() const { return m_panel; }
    int getSelectedKind() const { return m_selected; }
    int getCostResource(int place) const { return place == 0 || place == 1 ? m_costResource[place] : 0; }
    bool isBuildingMode() const { return m_building; }
    bool isJobRunning() const { return m_jobRunning; }

private:
    void initView();
    // The plan's side from the slider's whole value against the selected count.
    void setSliderRightLabel();
    // The costs and the time of the difference; the main button usable when both can be paid.
    void changeResLab();
    // The change label from the difference, red below zero, green "+" otherwise.
    void showChange(int difference);
    // The demolition side: limit at the selected count, "拆除" usable, zero costs and time.
    void showDemolition();
    void showZeroCosts();
    // The unit cost or time of the selected kind's row.
    int rowValue(int property) const;
    int sliderWhole() const;
    // Shows or hides the plan controls (slider and its back, plus, minus, change and limit).
    void showPlanControls(bool shown);

    BuildSiteKey m_wall;
    // The wall-defence job the cancel question asks about; the default key when none ran as it asked.
    TimeStructKey m_cancelJob;
    bool m_built = false;
    int m_counts[kKinds] = {};
    int m_ids[kKinds] = {};
    int m_total = 0;
    int m_capacity = 0;
    int m_free = 0;
    int m_selected = 0;
    int m_selectedCount = 0;
    // The resources of the two cost places: at first wood and stone.
    int m_costResource[2] = {5002, 5004};
    bool m_building = true;
    bool m_jobRunning = false;
    bool m_jobSeen = false;

    UpgradeDestructLayer* m_panel = nullptr;
    CCMenuItemButton* m_kind[kKinds] = {};
    CCLabelTTFAutoResize* m_countLabel[kKinds] = {};
    CCLabelTTFAutoResize* m_effect = nullptr;
    CCLabelTTFAutoResize* m_capacityLine = nullptr;
    CCLabelTTFAutoResize* m_kindName = nullptr;
    CCLabelTTFAutoResize* m_jobCount = nullptr;
    engine::Sprite* m_costIcon[2] = {};
    engine::LabelBMFont* m_costAmount[2] = {};
    engine::LabelBMFont* m_time = nullptr;
    engine::LabelBMFont* m_change = nullptr;
    engine::LabelBMFont* m_limit = nullptr;
    engine::LabelBMFont* m_jobTime = nullptr;
    engine::Sprite* m_picture = nullptr;
    CCSlider* m_slider = nullptr;
    DecoratedBox* m_sliderBack = nullptr;
    CCMenuItemButton* m_plus = nullptr;
    CCMenuItemButton* m_minus = nullptr;
    CCMenuItemButton* m_main = nullptr;
    CCMenuItemButton* m_cancel = nullptr;
};
