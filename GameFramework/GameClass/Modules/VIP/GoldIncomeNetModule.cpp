#include "GameFramework/GameClass/Modules/VIP/GoldIncomeNetModule.h"

namespace {
GoldIncomeNetModule* g_module = nullptr;
}

GoldIncomeNetModule* GoldIncomeNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void GoldIncomeNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}
