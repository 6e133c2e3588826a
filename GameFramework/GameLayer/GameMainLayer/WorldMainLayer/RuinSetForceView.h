// The ruin garrison dialog (z 10, no tag): how many troops of each arms class 5102 to 5106 go to a ruin. Mode 0
// (attack) sends exactly the maximum dispatch (lord property 5212 plus the war beast's bonus) with the occupy
// button; mode 1 (garrison) starts the sliders at the ruin's garrison and only checks the total. A row offers the
// troops at home of its class (plus, in garrison mode, the garrison's entry at the row's position); plus and the
// slider are held to what the other rows leave of the maximum, minus empties the row. Slider values count as whole
// troops (cut toward zero). It swallows every touch at -128 and slides in and out in 0.3 s. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinPosInfo.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSlider;
namespace engine {
class LabelTTF;
class ScrollView;
} // namespace engine

enum RuinArmyType : int {
    RuinArmyType_Attack = 0,
    RuinArmyType_Garrison = 1,
};

class RuinSetForceView : public engine::Layer {
public:
    static constexpr int kRows = 5;
    static constexpr int kFirstClass = 5102;
    static constexpr int kTouchPriority = -128;

    static RuinSetForceView* createWithRuinInfoAndType(RuinPosInfo& ruin, RuinArmyType type);
    ENGINE_CREATE_FUNC(RuinSetForceView)

    void initData(RuinPosInfo& ruin, RuinArmyType type);
    void initView();
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void minusButtonCallBack(engine::Object* sender);
    void plusButtonCallBack(engine::Object* sender);
    void sliderTouchedCallBack(engine::Object* sender);
    void pressBTNOccupation(engine::Object* sender);
    void pressBTNSetForce(engine::Object* sender);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();

    int getMaxDispatch() const { return m_maxDispatch; }
    int getAvailable(int row) const { return validRow(row) ? m_available[row] : 0; }
    int getPicked(int row) const { return validRow(row) ? m_picked[row] : 0; }
    CCSlider* getSlider(int row) const { return validRow(row) ? m_sliders[row] : nullptr; }
    CCMenuItemButton* getMinusButton(int row) const { return validRow(row) ? m_minusButtons[row] : nullptr; }
    CCMenuItemButton* getPlusButton(int row) const { return validRow(row) ? m_plusButtons[row] : nullptr; }
    engine::LabelTTF* getCountLabel(int row) const { return validRow(row) ? m_countLabels[row] : nullptr; }
    CCLabelTTFAutoResize* getOwnedLabel(int row) const { return validRow(row) ? m_ownedLabels[row] : nullptr; }
    engine::LabelTTF* getMaxLabel() const { return m_maxLabel; }
    engine::LabelTTF* getTargetLabel() const { return m_targetLabel; }
    CCMenuItemButton* getOccupyButton() const { return m_occupyButton; }
    CCMenuItemButton* getGarrisonButton() const { return m_garrisonButton; }

private:
    static bool validRow(int row) { return row >= 0 && row < kRows; }
    int rowOf(engine::Object* sender) const;
    int wholeValue(int row) const;
    int pickedSum() const;
    // The row held to what the other rows leave of the maximum dispatch.
    void allow(int row);
    // The count label, its colour and the row's pick; the maximum line red at a full pick unless `minus`.
    void showRow(int row, bool minus);

    RuinPosInfo m_ruinInfo;
    RuinArmyType m_armyType = RuinArmyType_Attack;
    engine::ScrollView* m_scrollView = nullptr;
    CCSlider* m_sliders[kRows] = {};
    CCMenuItemButton* m_minusButtons[kRows] = {};
    CCMenuItemButton* m_plusButtons[kRows] = {};
    CCMenuItemButton* m_occupyButton = nullptr;
    CCMenuItemButton* m_garrisonButton = nullptr;
    engine::LabelTTF* m_countLabels[kRows] = {};
    engine::LabelTTF* m_maxLabel = nullptr;
    engine::LabelTTF* m_targetLabel = nullptr;
    CCLabelTTFAutoResize* m_ownedLabels[kRows] = {};
    int m_maxDispatch = 0;
    int m_available[kRows] = {};
    int m_picked[kRows] = {};
    std::vector<Single> m_garrisonList;
};
