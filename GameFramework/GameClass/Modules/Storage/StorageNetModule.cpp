#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"

namespace {
StorageNetModule* g_module = nullptr;
}

StorageNetModule* StorageNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void StorageNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}
