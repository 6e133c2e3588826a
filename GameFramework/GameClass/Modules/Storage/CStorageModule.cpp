#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"

#include <algorithm>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"

CStorageDataManage* CStorageModule::getDataManage() const {
    return m_bound ? GeneralDataManage::GetIntance()->GetPlayStorageDataPointer() : nullptr;
}

void CStorageModule::ComsumeGoods(int goodsId, int count) {
    CStorageDataManage* goods = getDataManage();
    if (!goods || count < 1) return;
    const int used = std::min(count, goods->GetGoodCount(goodsId));
    if (used > 0) goods->AddGood(goodsId, -used);
}

void CStorageModule::AddEquipment(int equipId, CEquipInfo* equipment) {
    CStorageDataManage* pieces = getDataManage();
    if (!pieces) {
        if (equipId == 0) delete equipment;
        return;
    }
    if (equipId != 0)
        pieces->AddEquipFromID(equipId);
    else
        pieces->AddEquipFromNPC(equipment);
}
