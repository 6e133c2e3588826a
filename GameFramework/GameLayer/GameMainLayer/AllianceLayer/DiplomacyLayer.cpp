#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"

#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"

bool DiplomacyLayer::HaveRequisition() {
    CAllianceInfoDataManage* cache = CAllianceInfoDataManage::GetIntance();
    const bool pending = cache->mAppliedReqState == 2 && cache->mAppliedAID != 0;
    if (pending) alliance_screens::alert(alliance_screens::localized("已经有联盟申请!"));
    return pending;
}

void DiplomacyLayer::GetAllianceAppeal() {
    ++m_appealReloads;
    AllianceBasicInfo applied;
    CAllianceInfoDataManage::GetIntance()->GetAIDApped(applied);
}
