#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"

namespace {
CCPlayerChatNetModule* g_module = nullptr;
}

CCPlayerChatNetModule* CCPlayerChatNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void CCPlayerChatNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}
