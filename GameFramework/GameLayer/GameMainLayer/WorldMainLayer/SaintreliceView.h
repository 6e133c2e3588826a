// The saint-relic window of the world map ("圣者遗物"), opened from the HUD's ruin button at z-order 10 without a
// tag: 480 × 320 at the window's centre with three tabs, "遗迹信息" (RuinMesListView), "圣物兑换" (SaintScrollView)
// and "圣物日志" (LogScrollView), whose buttons sit at (71 + 80i, 230) under the tags 0 to 2. It opens on tab 0. A
// tab press selects and disables its button (the others unselected and enabled) and puts a new view of the tab into
// the content layer, so every visit asks the server again. It slides in on entering, closes (click, slide out,
// removal) from its close button or on "CLOSE_SATINT_RELICE_VIEW", and drops its observers on leaving. It swallows
// every touch at -128 behind its menu at -130; the tabs' lists, registered later at -128, come before it.
// Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

class CCMenuItemButton;

class SaintreliceView : public engine::Layer {
public:
    static constexpr int kTabs = 3;
    static constexpr int kTouchPriority = -128;
    static constexpr int kMenuPriority = -130;

    static SaintreliceView* create();

    void initView();
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void tabButtonCallBack(engine::Object* sender);
    void switchToTabByIndex(int index);
    void gotoSaintInfoView();
    void gotoSaintScrollView();
    void gotoSaintLogView();
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();

    CCMenuItemButton* getTabButton(int index) const { return index >= 0 && index < kTabs ? mTabs[index] : nullptr; }
    engine::Layer* getContentLayer() const { return mContent; }
    // The view of the current tab; null while none is shown.
    engine::Node* getTabView() const;

private:
    SaintreliceView() = default;

    std::string mTitles[kTabs];
    CCMenuItemButton* mTabs[kTabs] = {};
    engine::Layer* mContent = nullptr;
};
