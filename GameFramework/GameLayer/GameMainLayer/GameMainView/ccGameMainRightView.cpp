#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"

void ccGameMainRightView::openView() {
    CGamePlayer::GetInstance()->isHideChatWindow = true;
}

void ccGameMainRightView::closeView() {
    CGamePlayer::GetInstance()->isHideChatWindow = false;
}

void ccGameMainRightView::Update() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    LivenessDataModule* liveness = hub->GetLivenessDataPointer();
    CRightUINewTypeDataManage* counts = hub->GetRightNewTypeData();
    if (!liveness || !counts) return;
    counts->setClientType(kLivenessType, liveness->GetTotalTaskIsComplete() ? 0 : 1);
}
