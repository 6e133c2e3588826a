/*
 * Manages the single store of the player's ruin state and passes each new cool-down on to the side
 * panel.
 */
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"

#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"

namespace {
RuinDataManage* g_instance = nullptr;
}

RuinDataManage* RuinDataManage::GetSharedInstatnce() {
    if (!g_instance) g_instance = new RuinDataManage();
    return g_instance;
}

void RuinDataManage::DestroyInstance() {
    delete g_instance;
    // Without this the next GetSharedInstatnce would return the deleted object.
    g_instance = nullptr;
}

void RuinDataManage::SetCoolDown(int seconds) {
    coolDown = seconds;
    WorldMapRightRuinView::GetSharedInstance()->setAttackCD(seconds);
}
