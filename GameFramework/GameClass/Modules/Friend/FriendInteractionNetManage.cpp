#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"

namespace {
FriendInteractionNetManage* g_module = nullptr;
}

FriendInteractionNetManage* FriendInteractionNetManage::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void FriendInteractionNetManage::DestroyInstance() {
    destroyNetModule(g_module);
}
