// The war-beast atlas (screen tag 81, z 99), modal at -128: every configured beast kind in four tabs by quality
// ("传说" 9, "史诗" 8, "出众" 7, "普通" 6), each cell marked by whether the player holds a beast of that kind
// (read again at every tab change). Tapping a cell shows the kind in the beast show (tag 97, mode 2) unless a
// beast show is open. Rendering thread only.
#pragma once

#include <array>

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"

class CCMenuItemButton;
class PetSummonSingleShow;

class WarMapView : public engine::Layer, public PetScrollViewDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kTabs = 4;
    static constexpr int kGridStyle = 0x1000;

    ENGINE_CREATE_FUNC(WarMapView)
    ~WarMapView() override;
    bool init() override;
    void initView();
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void tabButtonCallBack(engine::Object* sender);
    void tabButtonCallBackFirstTime(engine::Object* sender);
    void switchToTabByIndex(int index);
    void initTab1();
    void initTab2();
    void initTab3();
    void initTab4();
    void selectedSingleData(PetIconSingleInfo& info, int index) override;
    void removeView(engine::Object* sender = nullptr);
    void PressBtnClose();

    // The quality of a tab index 0-3 (0 for another).
    static int QualityOfTab(int index);
    int getCurrentTab() const { return m_currentTab; }
    CCMenuItemButton* getTabButton(int index) const;
    CCMenuItemButton* getSelectedTab() const { return m_selectedTab; }
    PetScrollView* getGrid() const { return m_grid; }

private:
    void fillTab(int tab);

    std::array<CCMenuItemButton*, kTabs> m_tabs{};
    CCMenuItemButton* m_close = nullptr;
    CCMenuItemButton* m_selectedTab = nullptr;
    PetScrollView* m_grid = nullptr;
    int m_currentTab = 0;
    PetSummonSingleShow* m_show = nullptr;
};
