// The player's war beasts.
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"

namespace {
constexpr int kWarSoldierBonus = 5237;
constexpr int kGuardSoldierBonus = 5238;
} // namespace

CPetManager::~CPetManager() {
    delete m_storage;
    for (auto& entry : m_pets)
        delete entry.second;
}

void CPetManager::AddPet(const ObjectID& id, CPetData* pet) {
    if (!pet) return;
    CPetData*& held = m_pets[id];
    if (held != pet) delete held;
    held = pet;
}

CPetData* CPetManager::GetPet(const ObjectID& id) const {
    auto found = m_pets.find(id);
    return found == m_pets.end() ? nullptr : found->second;
}

void CPetManager::InitManange() {
    delete m_storage;
    m_storage = new CPetStorageManage();
}

void CPetManager::AddPetEquip(const ObjectID& id, int count) {
    if (m_storage) m_storage->AddPetEquip(id, count);
}

int CPetManager::GetPetAddArmy(int position) const {
    if (position != 0 && position != 1) return 0;
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    if (!city) return 0;
    return IntegerPart(city->GetPlayerProperty(position == 0 ? kWarSoldierBonus : kGuardSoldierBonus));
}
