// The war-soul hall (screen tag 79, z-order 2): a full-screen modal window with two tabs, 0 the war-soul
// backpack with decomposition and 1 enhancement. Each tab view is made the first time it is shown and kept,
// hidden, afterwards; showing it again refreshes it from the war-soul store. A new hall opens on the backpack
// (with the click sound); the beast details screen may turn it to another tab before adding it. Success-rate
// items used in the item popup reach the enhancement tab through UseItemSuccess. The hall takes every touch
// at -128 that no control above it claims. Rendering thread only.
#pragma once

#include <array>
#include <vector>

#include "Engine/Layer.h"

class CCMenuItemButton;
class CCLabelTTFAutoResize;
class CPetData;
class WarSouleBackpackView;
class WarSouleEnhance;

class WarSouleView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kTitleId = 1020;

    ENGINE_CREATE_FUNC(WarSouleView)

    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void initView();
    void tabButtonCallBack(engine::Object* sender);
    // 0 the backpack, any other value enhancement.
    void switchToTabByIndex(int index);
    void UseItemSuccess(int goodsId);
    void RefreshViewByData(CPetData*) {}
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();

    // The tab shown (0 or 1), -1 before any.
    int getShownTab() const { return m_tab; }
    // The success-rate items handed on, in their order.
    const std::vector<int>& getItemsUsed() const { return m_itemsUsed; }
    CCMenuItemButton* getTabButton(int index) const;
    CCMenuItemButton* getCloseButton() const { return m_close; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    WarSouleBackpackView* getBackpackView() const { return m_backpack; }
    WarSouleEnhance* getEnhanceView() const { return m_enhance; }
    engine::Layer* getCurrentView() const { return m_current; }

private:
    std::array<CCMenuItemButton*, 2> m_tabs{};
    CCMenuItemButton* m_close = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    WarSouleBackpackView* m_backpack = nullptr;
    WarSouleEnhance* m_enhance = nullptr;
    engine::Layer* m_current = nullptr;
    int m_tab = -1;
    std::vector<int> m_itemsUsed;
};
