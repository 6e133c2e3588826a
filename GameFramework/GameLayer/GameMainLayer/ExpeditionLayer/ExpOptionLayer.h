// The set-up tab of the expedition window (its child at z 3; the window is its parent): the target and its
// travel time, the expedition type (0 plunder, 1 destroy, 2 support), one row per arms class with a slider and
// minus and plus buttons that spread troops within what is at home and the march's troop limit (lord property
// 5212 plus the war beast's bonus), the target chooser's button and the send button with its checks in order
// (target, action points, march limit, troops). It also carries the window's entry for the liveness tasks 12067
// to 12070. The chooser opens once the monster ratings have arrived ("REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW",
// at most one registration, dropped when the tab leaves the scene). Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"

namespace engine {
class Array;
class LabelBMFont;
class ScrollView;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSlider;
class ExpeditionLayer;
class SelectedButton;

class ExpOptionLayer : public engine::Layer {
public:
    static constexpr int kClassCount = 5;
    static constexpr int kTypeCount = 3;
    static constexpr const char* kRatingsArrived = "REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW";

    ExpOptionLayer() = default;
    ~ExpOptionLayer() override;
    ENGINE_CREATE_FUNC(ExpOptionLayer)
    bool init() override;
    void setTouchEnabled(bool enabled) override;
    // Leaving the scene (its window closed) also drops the ratings registration, so a closed window that is
    // not yet freed opens no chooser.
    void onExit() override;

    void initData();
    void setView();
    void refreshView();

    void minusButtonCallBack(engine::Object* sender);
    void plusButtonCallBack(engine::Object* sender);
    void sliderTouchedCallBack(engine::Object* sender);
    void radioButtonCallBack(engine::Object* sender);
    void radioButtonCallBackFirstTime(engine::Object* sender);
    void targetButtonCallBack(engine::Object* sender);
    void expeditionCallBack(engine::Object* sender);
    void showTargetView(engine::Object* sender = nullptr);
    void openFromActivityViewBack(engine::Object* sender = nullptr);
    void showUseGoods(engine::Object* sender = nullptr);
    void openFromActivityView();

    CCLabelTTFAutoResize* getTargetLabel() const { return m_targetLabel; }
    CCLabelTTFAutoResize* getTimeLabel() const { return m_timeLabel; }
    CCLabelTTFAutoResize* getLimitLabel() const { return m_limitLabel; }
    CCLabelTTFAutoResize* getCostLabel() const { return m_costLabel; }
    CCLabelTTFAutoResize* getMarchLabel() const { return m_marchLabel; }
    const std::vector<int>& getTroopCounts() const { return m_counts; }
    SelectedButton* getTypeButton(int i) const { return i >= 0 && i < kTypeCount ? m_typeButtons[i] : nullptr; }
    CCSlider* getSlider(int i) const { return valid(i) ? m_sliders[i] : nullptr; }
    CCMenuItemButton* getPlusButton(int i) const { return valid(i) ? m_plus[i] : nullptr; }
    CCMenuItemButton* getMinusButton(int i) const { return valid(i) ? m_minus[i] : nullptr; }
    engine::LabelBMFont* getCountLabel(int i) const { return valid(i) ? m_countLabels[i] : nullptr; }
    CCLabelTTFAutoResize* getOwnedLabel(int i) const { return valid(i) ? m_ownedLabels[i] : nullptr; }
    CCMenuItemButton* getTargetButton() const { return m_targetButton; }
    CCMenuItemButton* getSendButton() const { return m_sendButton; }
    engine::ScrollView* getScrollView() const { return m_scroll; }
    engine::Sprite* getTypeMarker() const { return m_marker; }
    int getTroopLimit() const { return m_troopLimit; }

private:
    static bool valid(int i) { return i >= 0 && i < kClassCount; }
    void initView();
    ExpeditionLayer* window() const;
    // Keeps slider i within what the other classes leave of the troop limit and shows the row.
    void limitStep(int i);
    // Registers the ratings handler (unless one is in force) and asks for the ratings.
    void askRatings(engine::SEL_CallFuncO handler);
    // The chooser at z 4 under tag 9 (none when the tag is taken), the window hidden.
    void openChooser(int task, bool disableMonsterTabs);

    SelectedButton* m_typeButtons[kTypeCount] = {};
    CCLabelTTFAutoResize* m_targetLabel = nullptr;
    CCLabelTTFAutoResize* m_timeLabel = nullptr;
    CCLabelTTFAutoResize* m_limitLabel = nullptr;
    std::vector<int> m_counts = std::vector<int>(kClassCount, 0);
    CCLabelTTFAutoResize* m_costLabel = nullptr;
    CCLabelTTFAutoResize* m_targetCaption = nullptr;
    CCLabelTTFAutoResize* m_marchLabel = nullptr;
    engine::ScrollView* m_scroll = nullptr;
    engine::Sprite* m_marker = nullptr;
    CCLabelTTFAutoResize* m_ownedLabels[kClassCount] = {};
    engine::LabelBMFont* m_countLabels[kClassCount] = {};
    CCMenuItemButton* m_plus[kClassCount] = {};
    CCMenuItemButton* m_minus[kClassCount] = {};
    CCSlider* m_sliders[kClassCount] = {};
    CCMenuItemButton* m_targetButton = nullptr;
    CCMenuItemButton* m_sendButton = nullptr;
    int m_atHome[kClassCount] = {};
    int m_classes[kClassCount] = {};
    int m_troopLimit = 0;
    int m_actionPoints = 0;
    int m_actionCost = 1;
    int m_marchCount = 0;
    int m_marchLimit = 0;
    engine::Array* m_typeTexts = nullptr;
};
