// The war beast altar (screen tag 78, z-order 2): a full-screen modal hub with four tabs, 0 summon, 1 sacrifice,
// 2 synthesis and 3 advance, and the atlas button. A tab view is made the first time its tab is shown and kept,
// hidden, afterwards; every showing calls its updateData(). Every altar opens on the summon tab (no sound). The
// hub takes every touch at -128 that no control above it claims. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PetSummonView;
class WarAdvanceView;
class WarSacrificeView;
class WarSyntheticView;

class WarAltarView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kTitleId = 1020;
    static constexpr int kTabs = 4;

    ENGINE_CREATE_FUNC(WarAltarView)
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initView();
    void tabButtonCallBack(engine::Object* sender);
    void tabButtonCallBackFirstTime(engine::Object* sender);
    // 0 summon, 1 sacrifice, 2 synthesis, 3 advance; any other index only hides the shown tab.
    void switchToTabByIndex(int index);
    void showSummonView();
    void showSacrificeView();
    void showSyntheticView();
    void showAdvanceView();
    void pressBtnAllWat(engine::Object* sender = nullptr);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();

    CCMenuItemButton* getTabButton(int index) const;
    CCMenuItemButton* getAtlasButton() const { return m_atlas; }
    CCMenuItemButton* getCloseButton() const { return m_close; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    PetSummonView* getSummonView() const { return m_summon; }
    WarSacrificeView* getSacrificeView() const { return m_sacrifice; }
    WarSyntheticView* getSyntheticView() const { return m_synthetic; }
    WarAdvanceView* getAdvanceView() const { return m_advance; }
    engine::Layer* getCurrentView() const { return m_current; }

private:
    // Makes the tab view once (added at z 2), shows it in place of the current one and refreshes it.
    template <class View> void showTab(View*& view);

    std::vector<CCMenuItemButton*> m_tabs;
    CCMenuItemButton* m_atlas = nullptr;
    CCMenuItemButton* m_close = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    PetSummonView* m_summon = nullptr;
    WarSacrificeView* m_sacrifice = nullptr;
    WarSyntheticView* m_synthetic = nullptr;
    WarAdvanceView* m_advance = nullptr;
    engine::Layer* m_current = nullptr;
};
