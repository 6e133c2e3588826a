#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"

namespace {
MoremoneyNetManage* g_module = nullptr;
}

MoremoneyNetManage* MoremoneyNetManage::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void MoremoneyNetManage::DestroyInstance() {
    destroyNetModule(g_module);
}
