#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"

#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

void ActivityView::openAction(LivenessTaskID task) {
    if (task < LivenessTask_Expedition || task > LivenessTask_Destroy) return;
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (screens->GetUILayerByTag(kTagExpeditionLayer)) return;
    ExpeditionLayer* window = ExpeditionLayer::create();
    if (!window) return;
    screens->AddLayerToCurScene(window, 2, kTagExpeditionLayer);
    window->setFromActivityView(task);
    window->openFromActivityView();
}

void ActivityView::initData() {}
