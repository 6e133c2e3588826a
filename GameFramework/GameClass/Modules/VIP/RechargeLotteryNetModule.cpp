#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"

namespace {
RechargeLotteryNetModule* g_module = nullptr;
}

RechargeLotteryNetModule* RechargeLotteryNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void RechargeLotteryNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}
