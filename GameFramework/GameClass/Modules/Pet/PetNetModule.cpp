#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
PetNetModule* g_module = nullptr;
}

PetNetModule* PetNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void PetNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void PetNetModule::CTS_RequestPetData() {
    sendCommand(4132, 33, OwnPlayerTargetID());
}

void PetNetModule::CTS_RequestPetEquipAndElementData() {
    sendCommand(4132, 29, OwnPlayerTargetID());
}
