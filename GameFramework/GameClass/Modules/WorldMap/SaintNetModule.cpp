#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"

namespace {
SaintNetModule* g_module = nullptr;
}

SaintNetModule* SaintNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void SaintNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}
