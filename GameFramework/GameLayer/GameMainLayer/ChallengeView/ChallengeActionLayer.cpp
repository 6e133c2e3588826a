#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"

#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {
ChallengeActionLayer* g_instance = nullptr; // holds one reference
}

ChallengeActionLayer* ChallengeActionLayer::GetsharedInstance() {
    if (!g_instance) {
        g_instance = new ChallengeActionLayer();
        g_instance->init();
    }
    return g_instance;
}

ChallengeActionLayer* ChallengeActionLayer::GetInstance() { return g_instance; }

void ChallengeActionLayer::DestroyInstance() {
    ChallengeActionLayer* screen = g_instance;
    g_instance = nullptr;
    if (!screen) return;
    screen->removeFromParentAndCleanup(true);
    screen->release();
}

void ChallengeActionLayer::openCongraView() {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("恭喜您，挑战最高层成功!", ""), AlertTypeConfirm);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
    ChallengeDataModule::GetsharedInstance()->ClearDeployArmy();
}
