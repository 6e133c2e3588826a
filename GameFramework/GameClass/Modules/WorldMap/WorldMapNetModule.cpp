#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"

namespace {
WorldMapNetModule* g_module = nullptr;
}

WorldMapNetModule* WorldMapNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void WorldMapNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}
