// The alliance window of a player in an alliance (screen tag 16, z-order 2): a 480 × 320 window centred on its
// anchor with five tab buttons (information, welfare, members, contribution, lottery). The information tab
// (AllianceBaseInfoLayer) is made with the window, at z 2; the contribution tab (AllianceContributeLayer) and
// the lottery tab (AllianceLotteryLayer) are made the first time their buttons are pressed and kept, hidden
// while another tab shows. The welfare and members tabs do not exist yet: their buttons only hide the others.
// The window asks the information tab for the member limits and the level, and passes the friend module's
// neighbours reply and a draw's outcome on. It is the cache's push receiver from its making; leaving the scene
// it clears both cache slots where they still point at it. It takes every touch at -128 and swallows it, so the
// screens below get none. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

class AllianceBaseInfoLayer;
class AllianceContributeLayer;
class AllianceLotteryLayer;
class CCMenuItemButton;

class AllianceLayer : public engine::Layer, public AllianceManagerProtocol {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kTabs = 5;
    enum Tab : int { Tab_Info = 0, Tab_Welfare = 1, Tab_Members = 2, Tab_Contribute = 3, Tab_Lottery = 4 };

    ENGINE_CREATE_FUNC(AllianceLayer)
    AllianceLayer();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // The tab buttons (tags 0 to 4); `showTab` is what a press does, without the sound.
    void pressTab(engine::Object* sender);
    void showTab(int tab);
    // The fourth tab (contribution).
    void showTab4() { showTab(Tab_Contribute); }

    int GetAllianceLevel();
    bool isAllianceLimitedNum();
    bool IsReachMaxNums();
    int GetCurContribute();
    void ReloadContributeView();
    // No welfare tab yet: counted only.
    void ReloadWelfareView() { ++m_welfareReloads; }
    virtual void STC_loadNeighorBack(unsigned char result);
    void STC_LotteryBack(bool success, int level, int prizeId);
    // Click sound (with a sender), slide out, then removed from the scene.
    void pressBTNClose(engine::Object* sender);
    void setAlliacneBaseInfoTouchEnabled(bool on);

    void aNotification(AllianceMessageMap& map) override;

    AllianceBaseInfoLayer* getBaseInfoLayer() const { return m_baseInfo; }
    AllianceContributeLayer* getContributeLayer() const { return m_contribute; }
    AllianceLotteryLayer* getLotteryLayer() const { return m_lottery; }
    CCMenuItemButton* getTabButton(int tab) const { return tab >= 0 && tab < kTabs ? m_tabButtons[tab] : nullptr; }
    int getWelfareReloads() const { return m_welfareReloads; }
    int getCloseCount() const { return m_closes; }
    int getLastNotification() const { return m_lastNotification; }

private:
    void removeAfterSlide();
    void takePushes();

    AllianceBaseInfoLayer* m_baseInfo = nullptr;
    AllianceContributeLayer* m_contribute = nullptr;
    AllianceLotteryLayer* m_lottery = nullptr;
    CCMenuItemButton* m_tabButtons[kTabs] = {};
    int m_welfareReloads = 0;
    int m_closes = 0;
    int m_lastNotification = 0;
};
