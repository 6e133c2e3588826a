/*
 * Passes ticks and run events on to the trade run's data, and does nothing when the hub has none.
 */
#include "GameFramework/GameClass/Modules/Storage/CBusinessModule.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"

CBusinessData* CBusinessModule::data() {
    return GeneralDataManage::GetIntance()->GetPlayBusinessDataPointer();
}

void CBusinessModule::Update() {
    if (CBusinessData* trade = data()) trade->Update();
}

// Ownership arrives with the call, so the run is deleted here when there is no trade data to keep
// it.
void CBusinessModule::StartBusiness(BusinessInfo* run) {
    if (CBusinessData* trade = data())
        trade->AddNewBusinessInfo(run);
    else
        delete run;
}

void CBusinessModule::CancelBusiness() {
    if (CBusinessData* trade = data()) trade->CancelBusiness();
}

void CBusinessModule::BusinessEnd(int silver) {
    if (CBusinessData* trade = data()) trade->BusinessIncome(silver);
}
