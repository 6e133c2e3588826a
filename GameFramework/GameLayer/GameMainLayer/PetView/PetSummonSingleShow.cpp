#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"

#include "GameFramework/GameClass/Modules/Pet/CPetData.h"

PetSummonSingleShow::~PetSummonSingleShow() {
    delete m_pet;
}

void PetSummonSingleShow::initDataWithPet(CPetData* pet, int style) {
    if (pet != m_pet) delete m_pet;
    m_pet = pet;
    m_style = style;
}
