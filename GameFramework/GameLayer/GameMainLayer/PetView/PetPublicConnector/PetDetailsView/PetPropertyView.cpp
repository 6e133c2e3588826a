#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetPropertyView.h"

#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"

PetPropertyView::~PetPropertyView() = default;

bool PetPropertyView::init() {
    if (!engine::Layer::init()) return false;
    SetUpPetDetailsTab(this);
    return true;
}

void PetPropertyView::updateWithData(ObjectID key) {
    if (m_key.GetOid() == 0) m_key = key;
    updatePageType(PetPage_Locate);
}

bool PetPropertyView::updatePageType(int mode) {
    return PetDetailsView::PageOrClose(m_key, mode);
}

void PetPropertyView::UseGoodToPet(int goodsId, int count) {
    if (goodsId == kBloodGoods)
        PetNetModule::GetsharedInstance()->CTS_AddPetBlood(m_key, goodsId, count);
    else if (goodsId == kExperienceGoods)
        PetNetModule::GetsharedInstance()->CTS_AddPetExp(m_key, goodsId, count);
}
