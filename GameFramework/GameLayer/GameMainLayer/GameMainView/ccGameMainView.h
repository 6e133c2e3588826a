// The city main screen (screen tag 100, z-order 1 in the city scene): the layer of controls over the city map.
// It assembles its panels, in this order and all at z 0 — the top bar, the bottom bar, the left panel and the
// right panel — with the row of timed effects in the top bar at z 1, and fans out the once-a-second refresh
// (top bar, right panel, bottom bar, effect row). The rest of the program reaches the city's controls through
// the screen found under tag 100; nothing keeps a pointer to it, and it dies with the city scene.
//
// Building it also asks the left panel for the announcement list and the automatic events board, and preloads
// nine sound effects. Geometry: the window's size, anchor (0.5, 0.5) counted for the position, at the window's
// centre; it takes no touches itself. Its refresh is handed to the screen manager for tag 100. Rendering thread
// only.
#pragma once

#include "Engine/Layer.h"

class BuffView;
class ccGameMainDownView;
class ccGameMainLeftView;
class ccGameMainRightView;
class ccGameMainUpView;

class ccGameMainView : public engine::Layer {
public:
    // The effects preloaded when the screen is built, in order.
    static const char* const kPreloadedEffects[9];

    ENGINE_CREATE_FUNC(ccGameMainView)
    bool init() override;
    // Builds the panels, asks for the announcements and preloads the effects.
    bool initView();

    // The per-second refresh of the panels.
    void Update();
    // Starts (any non-zero flag) or stops (zero) the quest button's bouncing; nothing without a bottom bar.
    void StartTaskAlert(int flag);
    // The number of new mails, shown on the left panel's mail button.
    virtual void STC_NewMail(int count);

    // The panels (children of the screen, set once by init).
    ccGameMainUpView* getUpView() const { return m_upView; }
    ccGameMainDownView* getDownView() const { return m_downView; }
    ccGameMainLeftView* getLeftView() const { return m_leftView; }
    ccGameMainRightView* getRightView() const { return m_rightView; }
    BuffView* getBuffView() const { return m_buffView; }

private:
    ccGameMainUpView* m_upView = nullptr;
    ccGameMainDownView* m_downView = nullptr;
    ccGameMainLeftView* m_leftView = nullptr;
    ccGameMainRightView* m_rightView = nullptr;
    BuffView* m_buffView = nullptr;
};
