// The troop deployment screen (screen tag 61, z 2, 480 × 320): one row per arms class 5102 + row (0 to 4) with a
// quantity slider held to the troops of that class at home, minus and plus buttons and the counts, under a cap of
// the lord's troop cap (lord property 5212) plus the troop bonus of the beast at the war position. Plus and drags
// never let the rows together pass the cap; minus makes no such check. Deploying stores the five counts in the
// instance of the climb screen that opened it (the tower, or the sky city after getComeWithSkyCityOrChallenge(1))
// and refreshes that screen; nothing is sent. The troop handlers call update() when troops leave or come home:
// the texts follow, the sliders keep their maxima. Modal: a swallowing touch delegate at -128 claims every touch.
// Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSlider;
namespace engine {
class LabelBMFont;
class ScrollView;
} // namespace engine

class DeployArmyLayer : public engine::Layer {
public:
    static constexpr int kRows = 5;
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(DeployArmyLayer)
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // The deployment cap: the lord's troop cap (5212, whole part) plus the war beast's soldier bonus, within int.
    static int troopCap();

    // 1: the deployment is for the sky city; any other value: for the tower.
    void getComeWithSkyCityOrChallenge(int flag) { m_skyCity = flag; }
    // Re-reads the troops at home and the cap and rewrites the texts.
    virtual void update();

    void initData();
    void initView();
    void minusButtonCallBack(engine::Object* sender);
    void plusButtonCallBack(engine::Object* sender);
    void sliderTouchedCallBack(engine::Object* sender);
    void deployArmyButtonCallBack(engine::Object* sender);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);

    int getDeployCap() const { return m_cap; }
    int getDeployed(int row) const { return row >= 0 && row < kRows ? m_deployed[row] : 0; }
    CCSlider* getSlider(int row) const { return row >= 0 && row < kRows ? m_slider[row] : nullptr; }
    CCMenuItemButton* getPlusButton(int row) const { return row >= 0 && row < kRows ? m_plus[row] : nullptr; }
    CCMenuItemButton* getMinusButton(int row) const { return row >= 0 && row < kRows ? m_minus[row] : nullptr; }
    CCMenuItemButton* getDeployButton() const { return m_deploy; }
    engine::LabelBMFont* getCountLabel(int row) const { return row >= 0 && row < kRows ? m_count[row] : nullptr; }
    CCLabelTTFAutoResize* getClassLabel(int row) const { return row >= 0 && row < kRows ? m_class[row] : nullptr; }
    CCLabelTTFAutoResize* getCapLabel() const { return m_capLabel; }

private:
    enum class Change { Plus, Minus, Drag };
    void changeRow(engine::Object* sender, Change change);
    int rowOf(engine::Object* sender) const;
    void closeByExit() { closeButtonCallBack(nullptr); }

    engine::ScrollView* m_list = nullptr;
    CCSlider* m_slider[kRows] = {};
    CCMenuItemButton* m_minus[kRows] = {};
    CCMenuItemButton* m_plus[kRows] = {};
    engine::LabelBMFont* m_count[kRows] = {};
    CCLabelTTFAutoResize* m_capLabel = nullptr;
    CCLabelTTFAutoResize* m_class[kRows] = {};
    CCMenuItemButton* m_deploy = nullptr;
    int m_cap = 0;
    int m_owned[kRows] = {};
    int m_deployed[kRows] = {};
    int m_skyCity = 0;
};
