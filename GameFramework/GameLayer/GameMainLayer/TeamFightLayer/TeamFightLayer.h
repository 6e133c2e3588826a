// The team-fight window "团战" (screen tag 64, z 2, 480 × 320 at the window's centre): a frame with two tabs,
// "准备" holding the lobby (TeamStateLayer, made with the window at (240, 160) and the team control's delegate
// while the window is open) and "勋章商场" holding the medal shop (TeamFightPointRewardShopLayer, made at
// (285, 160) on the tab's first press, which alone asks for the offer, 20483/9). Opening registers the team-fight
// net module (20483), then the team module (20481), and asks for the player's team-fight state (20481/26, busy
// indicator on). Switching tabs only hides and shows the two. Closing (after the slide out) clears the control's
// delegate, removes the window and unregisters the team-fight net module; the team module stays registered so
// the team model keeps following the pushes. Modal: a swallowing touch handler at -128 claims every touch.
// Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCMenuItemButton;
class TeamFightPointRewardShopLayer;
class TeamStateLayer;

class TeamFightLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(TeamFightLayer)
    bool init() override;
    void initView();
    void initData() {}

    void readyButtonCallBack(engine::Object* sender);
    void shopButtonCallBack(engine::Object* sender);
    void removeView(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    CCMenuItemButton* getReadyButton() const { return m_readyButton; }
    CCMenuItemButton* getShopButton() const { return m_shopButton; }
    TeamFightPointRewardShopLayer* getShop() const { return m_shop; }
    TeamStateLayer* getLobby() const { return m_lobby; }

private:
    void closeByExit() { closeButtonCallBack(nullptr); }
    void makeLobby();

    CCMenuItemButton* m_readyButton = nullptr;
    CCMenuItemButton* m_shopButton = nullptr;
    TeamFightPointRewardShopLayer* m_shop = nullptr;
    TeamStateLayer* m_lobby = nullptr;
};
