#include "GameFramework/GameClass/Modules/Quest/LivenessNetModule.h"

namespace {
LivenessNetModule* g_module = nullptr;
}

LivenessNetModule* LivenessNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void LivenessNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}
