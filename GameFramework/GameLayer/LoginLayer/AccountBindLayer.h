// The account-binding popup (screen tag 95, z 2), opened by the binding answers when none is open: the player
// id, the Facebook binding and a button that binds or unbinds it. The bind and unbind answers call refreshview on
// the open popup, which shows the Facebook bind type of the model hub's CAccountBindData:
//   0 (not yet known): button hidden, "已绑Facebook用户:未知";
//   1 (not bound):     button shown, titled "绑定", "已绑Facebook用户:未绑定";
//   2 (bound):         button titled "解除绑定" (its visibility unchanged), "已绑Facebook用户:<Facebook name>";
//   any other:         button hidden, status unchanged.
// The button unbinds while bound (4104/56 with two empty texts, then the shell's Facebook logout; the popup
// changes only when the answer arrives) and otherwise opens the shell's binding view (source 7).
//
// Geometry: 480 × 320, anchor (0.5, 0.5); it slides in from x = -300 to the window's centre when it enters and
// out before it goes. Touch: one targeted handler at -128 that claims and swallows every touch. Rendering thread
// only.
#pragma once

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class AccountBindLayer : public engine::Layer {
public:
    static constexpr int kBindSource = 7;

    ENGINE_CREATE_FUNC(AccountBindLayer)
    bool init() override;
    void initView();
    void refreshview();
    void bindbtnclick(engine::Object* sender);
    void closebtnclick(engine::Object* sender);
    // Removes the popup from its parent (the end of the exit slide).
    void removeview();
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    CCLabelTTFAutoResize* getPlayerIdLabel() const { return m_playerId; }
    CCLabelTTFAutoResize* getStatusLabel() const { return m_status; }
    CCMenuItemButton* getBindButton() const { return m_bindButton; }
    CCMenuItemButton* getCloseButton() const { return m_closeButton; }

private:
    CCLabelTTFAutoResize* m_playerId = nullptr;
    CCLabelTTFAutoResize* m_status = nullptr;
    CCMenuItemButton* m_bindButton = nullptr;
    CCMenuItemButton* m_closeButton = nullptr;
};
