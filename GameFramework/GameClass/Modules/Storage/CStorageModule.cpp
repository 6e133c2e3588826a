/*
 * Carries out storage operations as changes to the player's goods and pieces. Each operation first
 * fetches the storage through getDataManage and changes no storage when that gives null, as it
 * does until setDataManage was called. The compound operations combine the storage's own add, use
 * and remove calls with gem changes on a piece and with costs read from the configuration. Only
 * CombinationGem checks the held count before it spends.
 */
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"

namespace {

constexpr int kOwnMaterial = 26001;
constexpr int kDecompositionStone = 26010;

} // namespace

CStorageDataManage* CStorageModule::getDataManage() const {
    return m_bound ? GeneralDataManage::GetIntance()->GetPlayStorageDataPointer() : nullptr;
}

void CStorageModule::AddGoods(int goodsId, int count) {
    if (CStorageDataManage* goods = getDataManage()) goods->AddGood(goodsId, count);
}

void CStorageModule::ComsumeGoods(int goodsId, int count) {
    // A count below 1 (an answer's count read past its end is -1) would add goods instead.
    if (count < 1) return;
    if (CStorageDataManage* goods = getDataManage()) goods->UseGood(goodsId, count);
}

void CStorageModule::AddEquipment(int equipId, CEquipInfo* equipment) {
    CStorageDataManage* pieces = getDataManage();
    if (!pieces) {
        // Ownership passes to this call only with id 0; with another id the given piece is neither
        // stored nor deleted.
        if (equipId == 0) delete equipment;
        return;
    }
    if (equipId != 0)
        pieces->AddEquipFromID(equipId);
    else
        pieces->AddEquipFromNPC(equipment);
}

void CStorageModule::RemoveEquipment(const CEquipInfo* equipment, int count) {
    if (CStorageDataManage* pieces = getDataManage()) pieces->RemoveEquip(equipment, count);
}

void CStorageModule::EquipmentWithGem(CEquipInfo* target, int gemId, int position, int operation) {
    CStorageDataManage* storage = getDataManage();
    if (!storage || !target) return;
    if (operation == GoodsOperateType_Inlay) {
        // AddGem goes first because it may refuse, and a refused gem must stay in storage.
        if (target->AddGem(position, gemId)) storage->UseGood(gemId, 1);
        return;
    }
    // RemoveGem does not tell which gem it took out, so the caller's gemId has to name the one at
    // that position.
    target->RemoveGem(position);
    storage->AddGood(gemId, 1);
}

void CStorageModule::EquitSplit(const CEquipInfo* equipment, int count) {
    CStorageDataManage* storage = getDataManage();
    if (!storage) return;
    // This may delete the very piece passed in, so it must not be read afterwards.
    storage->RemoveEquip(equipment, 1);
    storage->AddGood(kDecompositionStone, count);
}

void CStorageModule::EquitmentLevelUpdate(const CEquipInfo* target, int itemId, bool success) {
    CStorageDataManage* storage = getDataManage();
    if (!storage || !target) return;
    LocalDataManage* config = LocalDataManage::GetIntance();
    // After a success the target is expected to be raised already: at level 5 the attempt began at
    // 4 and is charged by the values for level 5. After a failure at level 5 it is charged by
    // those for level 6.
    const int levelBefore = success ? target->GetLv() - 1 : target->GetLv();
    int quality = 0, kind = 0;
    SplitEquitmentID(target->GetEquipID(), quality, kind);
    const float price = static_cast<float>(IntegerPart(config->GetSingleValue(target->GetEquipID(), 5005)));
    const int silver = IntegerPart(price * config->GetEquitLevelAttri(levelBefore + 1, quality, 5222));
    if (TaskDataProvideModule* money = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
        money->UseMoney(0, silver);
    for (const auto& material : config->GetEquitLevelUpdate(levelBefore + 1, quality)) {
        const int goodsId = material.first == kOwnMaterial
                                ? IntegerPart(config->GetSingleValue(target->GetEquipID(), 5225))
                                : material.first;
        // UseGood stops at what is held, so a shortage empties the entry and the remaining costs
        // are still taken.
        storage->UseGood(goodsId, material.second);
    }
    if (itemId != 0) storage->UseGood(itemId, 1);
}

bool CStorageModule::CombinationGem(int gemId, int count) {
    CStorageDataManage* storage = getDataManage();
    if (!storage || count < 1) return false;
    int kind = 0, level = 0, itemClass = 0, subKind = 0;
    const bool gem = SplitPropertyID(gemId, itemClass, subKind) && itemClass == 1 && SplitGemID(gemId, kind, level);
    // In 64 bits because four times a large count can exceed an int. Once the held count, an int,
    // covers it, the cast below loses nothing.
    const long long needed = 4LL * count;
    if (storage->GetGoodCount(gemId) < needed || !gem || level > 6) return false;
    storage->UseGood(gemId, static_cast<int>(needed));
    // The next level's gem has the following id: a count of 3 takes 12 gems and adds 3 of gemId +
    // 1.
    storage->AddGood(gemId + 1, count);
    return true;
}
