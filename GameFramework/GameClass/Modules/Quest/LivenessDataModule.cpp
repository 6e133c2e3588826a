// Daily liveness.
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"

bool LivenessDataModule::GetTotalTaskIsComplete() const {
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    return city && static_cast<int>(city->GetPlayerProperty(5231)) == 1;
}
