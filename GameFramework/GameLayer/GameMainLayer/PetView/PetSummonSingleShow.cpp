#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"

PetSummonSingleShow::~PetSummonSingleShow() {
    if (m_ownsPet) delete m_pet;
}

void PetSummonSingleShow::initDataWithPet(CPetData* pet, int style) {
    if (pet != m_pet && m_ownsPet) delete m_pet;
    // A record the player's pet manager holds when it is shown is the manager's to delete.
    const CPetManager* beasts = GeneralDataManage::GetIntance()->GetPetManage();
    m_ownsPet = !(pet && beasts && beasts->GetPet(pet->getPetID()) == pet);
    m_pet = pet;
    m_style = style;
}
