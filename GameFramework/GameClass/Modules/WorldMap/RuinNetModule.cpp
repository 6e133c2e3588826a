#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"

namespace {
RuinNetModule* g_module = nullptr;
}

RuinNetModule* RuinNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void RuinNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}
