#include "GameFramework/GameLayer/GameMainLayer/CampaignLayer/CampaignLayer.h"

#include "Engine/Dictionary.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

bool CampaignLayer::IfNodata() {
    auto* mainView =
        dynamic_cast<ccGameMainView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccGameMainView));
    if (!mainView || !mainView->getLeftView()) return false;
    engine::Dictionary* list = mainView->getLeftView()->ReturnCampaignList();
    return list && list->count() > 0;
}
