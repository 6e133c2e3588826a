// Daily liveness.
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"

bool LivenessDataModule::GetTotalTaskIsComplete() const {
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    return city && IntegerPart(city->GetPlayerProperty(5231)) == 1;
}

OneLivenessGiftData LivenessDataModule::GetLivenessGiftData(int giftId) const {
    const auto found = m_gifts.find(giftId);
    return found == m_gifts.end() ? OneLivenessGiftData() : found->second;
}
