#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"

namespace {
FarmNetModule* g_module = nullptr;
}

FarmNetModule* FarmNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void FarmNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}
