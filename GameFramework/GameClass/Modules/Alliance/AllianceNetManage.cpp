#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"

namespace {
AllianceNetManage* g_module = nullptr;
}

AllianceNetManage* AllianceNetManage::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void AllianceNetManage::DestroyInstance() {
    destroyNetModule(g_module);
}
