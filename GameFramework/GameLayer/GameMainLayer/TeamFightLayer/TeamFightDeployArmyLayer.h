// The team-fight deployment popup (screen tag 65, z 2, 480 × 320): one row per arms class 5102 + row (0 to 4)
// with a slider held to the troops of that class at home, minus and plus buttons and the counts, under a cap of
// the lord's troop cap (lord property 5212) plus the war beast's soldier bonus. Plus and drags never let the rows
// together pass the cap; minus empties its row. The deploy button is usable once the rows hold at least 30 % of
// the cap; it stores the five counts (row index, count), recomputes the fight power, sends the ready-to-fight
// request (20483/3, busy indicator on) and closes. Modal: a swallowing touch delegate at -128 claims every touch.
// The owned counts and the cap are read once on opening (update() reads them again). Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSlider;
namespace engine {
class LabelBMFont;
class ScrollView;
} // namespace engine

class TeamFightDeployArmyLayer : public engine::Layer {
public:
    static constexpr int kRows = 5;
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(TeamFightDeployArmyLayer)
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initData();
    void initView();
    // Re-reads the counts and the cap and rewrites the count, owned and maximum labels.
    virtual void update();

    void minusButtonCallBack(engine::Object* sender);
    void plusButtonCallBack(engine::Object* sender);
    void sliderTouchedCallBack(engine::Object* sender);
    void deployArmyButtonCallBack(engine::Object* sender);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);

    int getCap() const { return m_cap; }
    int getChosen(int row) const { return row >= 0 && row < kRows ? m_chosen[row] : 0; }
    CCSlider* getSlider(int row) const { return row >= 0 && row < kRows ? m_slider[row] : nullptr; }
    CCMenuItemButton* getPlusButton(int row) const { return row >= 0 && row < kRows ? m_plus[row] : nullptr; }
    CCMenuItemButton* getMinusButton(int row) const { return row >= 0 && row < kRows ? m_minus[row] : nullptr; }
    CCMenuItemButton* getDeployButton() const { return m_deploy; }
    engine::LabelBMFont* getCountLabel(int row) const { return row >= 0 && row < kRows ? m_count[row] : nullptr; }
    CCLabelTTFAutoResize* getOwnedLabel(int row) const { return row >= 0 && row < kRows ? m_owned[row] : nullptr; }
    CCLabelTTFAutoResize* getNoticeLabel() const { return m_notice; }
    CCLabelTTFAutoResize* getMaximumLabel() const { return m_maximum; }
    engine::ScrollView* getList() const { return m_list; }

private:
    enum class Change { Plus, Minus, Drag };
    void changeRow(engine::Object* sender, Change change);
    int rowOf(engine::Object* sender) const;
    int wholeOf(int row) const;
    // The notice and the deploy button by the 30 % rule.
    void applyThreshold(long long total);
    void closeByExit() { closeButtonCallBack(nullptr); }

    engine::ScrollView* m_list = nullptr;
    CCSlider* m_slider[kRows] = {};
    CCMenuItemButton* m_deploy = nullptr;
    CCMenuItemButton* m_minus[kRows] = {};
    CCMenuItemButton* m_plus[kRows] = {};
    engine::LabelBMFont* m_count[kRows] = {};
    CCLabelTTFAutoResize* m_notice = nullptr;
    CCLabelTTFAutoResize* m_maximum = nullptr;
    CCLabelTTFAutoResize* m_owned[kRows] = {};
    int m_cap = 0;
    int m_have[kRows] = {};
    int m_chosen[kRows] = {};
};
