// The alliance window of a player in an alliance (screen tag 16, z-order 2): a 480 × 320 window centred on its
// anchor with the title "联盟", a close button and five tab buttons (information, welfare, members,
// contribution, lottery; tags 0 to 4, the shown one selected and disabled). The information tab
// (AllianceBaseInfoLayer) is made with the window at (0, 3), z 2; the other four are made the first time they
// are shown, at the window's origin, z 2, and kept, hidden while another tab shows; showing a kept tab reloads
// it first. The window answers the tabs' small questions (level, member limits, elder count, contribution),
// passes the friend module's neighbours reply and a draw's outcome on, and forwards the layer manager's
// once-a-second tick to the welfare tab. It is the cache's push receiver from its making: a removal from the
// alliance shows an alert and closes it; leaving the scene it clears both cache slots where they still point
// at it. It takes every touch at -128 and swallows it, so the screens below get none. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

class AllianceBaseInfoLayer;
class AllianceContributeLayer;
class AllianceLotteryLayer;
class AllianceMemberLayer;
class AllianceWelfareLayer;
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
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    // A tab button's press: nothing while the window's touch is off; otherwise the click sound, the button
    // chosen and its tab shown.
    void tabButtonCallBack(engine::Object* sender);
    // The press of the contribution tab (the activities view opens the window on it).
    void showTab4();
    // What a press does, without the sound and the touch check.
    void showTab(int tab);
    void switchToTabByIndex(int tab);

    // The once-a-second tick: the welfare tab's countdown, once that tab exists.
    void Update();

    int GetAllianceLevel();
    bool isAllianceLimitedNum();
    bool IsReachMaxNums();
    int AllianceMaxNums();
    int ManagerNuns();
    int GetCurContribute();
    bool HaveAlliance();
    bool CanJoinAlliance() { return true; }
    bool isInvited(int) { return false; }
    void SaveExitAllianceTime() {}

    void ReloadBaseInfoView();
    void ReloadWelfareView();
    void ReloadMemberView();
    void ReloadContributeView();
    void ReloadLotteryView();
    void ReloadNominateView() {}
    void ReloadInvited() {}
    virtual void STC_loadNeighorBack(unsigned char result);
    void STC_LotteryBack(bool success, int level, int prizeId);
    // Click sound, slide out, then removed from the scene.
    void pressBTNClose(engine::Object* sender);
    void setAlliacneBaseInfoTouchEnabled(bool on);

    void aNotification(AllianceMessageMap& map) override;

    AllianceBaseInfoLayer* getBaseInfoLayer() const { return m_baseInfo; }
    AllianceWelfareLayer* getWelfareLayer() const { return m_welfare; }
    AllianceMemberLayer* getMemberLayer() const { return m_members; }
    AllianceContributeLayer* getContributeLayer() const { return m_contribute; }
    AllianceLotteryLayer* getLotteryLayer() const { return m_lottery; }
    CCMenuItemButton* getTabButton(int tab) const { return tab >= 0 && tab < kTabs ? m_tabButtons[tab] : nullptr; }
    int getWelfareReloads() const { return m_welfareReloads; }
    int getCloseCount() const { return m_closes; }
    int getLastNotification() const { return m_lastNotification; }

private:
    void removeView();
    void takePushes();
    // A later tab: made and added on its first show, reloaded on later ones; hidden otherwise.
    template <class Screen> void showLaterTab(Screen*& tab, bool show);

    AllianceBaseInfoLayer* m_baseInfo = nullptr;
    AllianceWelfareLayer* m_welfare = nullptr;
    AllianceMemberLayer* m_members = nullptr;
    AllianceContributeLayer* m_contribute = nullptr;
    AllianceLotteryLayer* m_lottery = nullptr;
    CCMenuItemButton* m_tabButtons[kTabs] = {};
    bool m_building = false;
    int m_welfareReloads = 0;
    int m_closes = 0;
    int m_lastNotification = 0;
};
