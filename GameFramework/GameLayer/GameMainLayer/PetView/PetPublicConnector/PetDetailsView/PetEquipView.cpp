#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetEquipView.h"

#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"

PetEquipView::~PetEquipView() = default;

bool PetEquipView::init() {
    if (!engine::Layer::init()) return false;
    SetUpPetDetailsTab(this);
    return true;
}

void PetEquipView::updateWithData(ObjectID key) {
    if (m_key.GetOid() == 0) m_key = key;
    if (!updatePageType(PetPage_Locate)) return;
    m_viewState = PetEquipViewState_Normal;
}

bool PetEquipView::updatePageType(int mode) {
    return PetDetailsView::PageOrClose(m_key, mode);
}
