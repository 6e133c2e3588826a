#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"

#include "GameFramework/GameLayer/GeneralLayer/SharedLayer.h"

namespace {
NoviceSide* g_instance = nullptr;
}

NoviceSide* NoviceSide::SharedInstance() {
    return sharedLayer(g_instance);
}

void NoviceSide::DestroyInstance() {
    destroySharedLayer(g_instance);
}
