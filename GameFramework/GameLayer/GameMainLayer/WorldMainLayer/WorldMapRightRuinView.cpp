#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"

namespace {
WorldMapRightRuinView* g_instance = nullptr; // holds one reference
}

WorldMapRightRuinView* WorldMapRightRuinView::GetSharedInstance() {
    if (!g_instance) {
        g_instance = new WorldMapRightRuinView();
        g_instance->init();
    }
    return g_instance;
}

void WorldMapRightRuinView::DestroyInstance() {
    WorldMapRightRuinView* panel = g_instance;
    g_instance = nullptr;
    if (!panel) return;
    panel->removeFromParentAndCleanup(true);
    panel->release();
}
