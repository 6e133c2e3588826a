// The quest screen (screen tag 17, z-order 2), so far its life and its tab: create makes a screen for the
// scene; GetsharedInstance makes the shared one (kept with one reference), DestroyInstance takes it off its
// parent and drops it. showTab2 switches to the growth-quest tab. The quest feature draws it.
#pragma once

#include "Engine/Layer.h"

class DoQuestView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(DoQuestView)
    static DoQuestView* GetsharedInstance();
    static void DestroyInstance();
    static bool HasInstance();

    // The growth-quest tab (tab 2).
    void showTab2() { m_tab = 2; }
    // 1 until another tab is chosen.
    int getShownTab() const { return m_tab; }

private:
    int m_tab = 1;
};
