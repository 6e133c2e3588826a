/*
 * Moves equipment between the lord's slots and the storage, and passes ticks, point assignments
 * and resets on to the lord data. A move changes the lord data first, because its answer decides
 * where the piece ends up. Without lord data a tick, an assignment or a reset does nothing.
 */
#include "GameFramework/GameClass/Modules/Lord/CLordDataModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"

namespace {

CLordDataManage* lord() {
    return GeneralDataManage::GetIntance()->GetLordDataManagePointer();
}

CStorageDataManage* storage() {
    return GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
}

} // namespace

void CLordDataModule::Update() {
    if (CLordDataManage* data = lord()) data->Update();
}

bool CLordDataModule::AddEquipInfo(int slot, CEquipInfo* equipment) {
    if (!equipment) return false;
    CLordDataManage* data = lord();
    if (!data || !data->AddEquipInfo(slot, equipment)) {
        // Logged before the delete, since the message reads the id from the piece.
        engine::log("CLordDataModule: the lord cannot wear equipment %d; the storage keeps its piece",
                    equipment->GetEquipID());
        delete equipment;
        return false;
    }
    if (CStorageDataManage* pieces = storage()) pieces->RemoveEquip(equipment, 1);
    return true;
}

void CLordDataModule::RemoveEquipInfo(int slot) {
    CLordDataManage* data = lord();
    // Fetched before the removal, which empties the slot without deleting the piece; from then on
    // this pointer is what keeps it reachable for the storage or the delete.
    CEquipInfo* piece = data ? data->GetEquipInfo(slot) : nullptr;
    if (!piece || !data->RemoveEquipInfo(slot)) return;
    if (CStorageDataManage* pieces = storage())
        pieces->AddEquipFromNPC(piece);
    else
        delete piece;
}

void CLordDataModule::AssignPropertyCount(int assigned, int count) {
    if (CLordDataManage* data = lord()) data->AssignPropertyCount(assigned, count);
}

void CLordDataModule::ResetPropertyCount(int id) {
    if (CLordDataManage* data = lord()) data->ResetPropertyCount(id);
}
