#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"

namespace {
SkyCityActionView* g_instance = nullptr; // holds one reference
}

SkyCityActionView* SkyCityActionView::GetsharedInstance() {
    if (!g_instance) {
        g_instance = new SkyCityActionView();
        g_instance->init();
    }
    return g_instance;
}

SkyCityActionView* SkyCityActionView::GetInstance() { return g_instance; }

void SkyCityActionView::DestroyInstance() {
    SkyCityActionView* screen = g_instance;
    g_instance = nullptr;
    if (!screen) return;
    screen->removeFromParentAndCleanup(true);
    screen->release();
}
