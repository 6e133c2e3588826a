// The expedition target chooser (screen tag 9, z-order 4, while the expedition window under tag 8 is hidden):
// four tabs, the ordinary and elite monsters and the foes and declared wars, each list made on first use and
// kept. It is the military module's view delegate from its view on: RefreshView asks for the profiles the player
// lists lack (profile-queue instance 1, busy indicator) or reloads them at once. For the destroy type the two
// monster tabs are closed ("shop_inside_2_gray.png") for the chooser's life. Whenever it leaves the scene, by
// its close button or removed by a row's choice, it withdraws from the military module and the profile queue
// where it is still their delegate. Touch: swallows everything at -128. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/LivenessTaskID.h"

class CCMenuItemButton;
class TargetBosses;
class TargetDeclared;
class TargetEnemy;
class TargetMonster;

class ExpTargetLayer : public engine::Layer, public ViewShowRefreshDelegate, public PlayerInfoQueueInitDelegate {
public:
    static constexpr int kTabCount = 4;

    ExpTargetLayer() = default;
    ~ExpTargetLayer() override;
    ENGINE_CREATE_FUNC(ExpTargetLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    void disableTabsAndSwitchToTab3();
    void openFromActivityViewTab(LivenessTaskID task);
    void RefreshView() override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;

    void tabButtonCallBack(engine::Object* sender);
    void closeButtonCallBack(engine::Object* sender);
    void removeview();

    CCMenuItemButton* getTabButton(int i) const { return i >= 0 && i < kTabCount ? m_tabs[i] : nullptr; }
    bool areTabsDisabled() const { return m_tabsDisabled; }
    TargetMonster* getMonsterList() const { return m_monsters; }
    TargetBosses* getBossList() const { return m_bosses; }
    TargetEnemy* getEnemyList() const { return m_enemies; }
    TargetDeclared* getDeclaredList() const { return m_declared; }
    engine::Layer* getShownList() const { return m_shown; }

private:
    void initView();
    void switchToTabByIndex(int index);
    void showMonster();
    void showBosses();
    void showEnemy();
    void showDeclared();
    void refreshAlready();
    void refreshEnemy();
    // Leaves the military module where this chooser is its delegate, and the profile queue where the chooser or
    // one of its rows is.
    void withdraw();

    CCMenuItemButton* m_tabs[kTabCount] = {};
    bool m_tabsDisabled = false;
    TargetMonster* m_monsters = nullptr;
    TargetBosses* m_bosses = nullptr;
    TargetEnemy* m_enemies = nullptr;
    TargetDeclared* m_declared = nullptr;
    engine::Layer* m_shown = nullptr;
};
