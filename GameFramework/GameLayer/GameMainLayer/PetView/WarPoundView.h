// The war beast pound (screen tag 80, z-order 2): a full-screen modal hub with two tabs, 0 the beast list and 1
// the appointments, and the atlas button. Each tab view is made the first time it is shown and kept, hidden,
// afterwards; the pound opens on the list. Seven notifications of the pet module refresh the current tab only.
// Items used on a beast in the item popup (UseGoodToPet: goods id, count) reach the appointment tab when it
// exists, and are kept in their order. The hub takes every touch at -128 that no control above it claims.
// Rendering thread only.
#pragma once

#include <utility>
#include <vector>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CPetData;
class WarAppointMent;
class WarListView;

class WarPoundView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kTitleId = 1019;
    static constexpr int kListTab = 1;
    static constexpr int kAppointTab = 2;

    ENGINE_CREATE_FUNC(WarPoundView)
    WarPoundView();
    ~WarPoundView() override;
    bool init() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void registerWithTouchDispatcher() override;

    void initView();
    void tabButtonCallBack(engine::Object* sender);
    void tabButtonCallBackFirstTime(engine::Object* sender);
    // 0 the list, 1 the appointments; other indices only hide the shown tab.
    void switchToTabByIndex(int index);
    void showListView();
    void showAppointMent();
    void hideListView();
    void hideAppointMent();
    void RefreshView(engine::Object* sender = nullptr);
    void UseGoodToPet(int goodsId, int count);
    void pressBtnAllWat(engine::Object* sender = nullptr);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack();
    void initData() {}
    void RefreshViewByData(CPetData*) {}
    void switchToTab(int) {}

    // 1 the list, 2 the appointments, 0 before the first switch.
    int getCurrentTab() const { return m_tab; }
    const std::vector<std::pair<int, int>>& getGoodsUsed() const { return m_goodsUsed; }
    CCMenuItemButton* getTabButton(int index) const;
    CCMenuItemButton* getAtlasButton() const { return m_atlas; }
    CCMenuItemButton* getCloseButton() const { return m_close; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    WarListView* getListView() const { return m_list; }
    WarAppointMent* getAppointView() const { return m_appoint; }
    engine::Layer* getCurrentView() const { return m_current; }

private:
    std::vector<CCMenuItemButton*> m_tabs;
    CCMenuItemButton* m_atlas = nullptr;
    CCMenuItemButton* m_close = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    WarListView* m_list = nullptr;
    WarAppointMent* m_appoint = nullptr;
    engine::Layer* m_current = nullptr;
    int m_tab = 0;
    std::vector<std::pair<int, int>> m_goodsUsed;
};
