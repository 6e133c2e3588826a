#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"

namespace {
PlayerInfoModule* g_module = nullptr;
}

PlayerInfoModule* PlayerInfoModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void PlayerInfoModule::DestroyInstance() {
    destroyNetModule(g_module);
}
