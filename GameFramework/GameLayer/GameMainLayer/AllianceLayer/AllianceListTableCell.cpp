#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListTableCell.h"

#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

void AllianceListTableCell::alliInfoPressed(engine::Object*) {
    alliance_screens::playClick();
    AllianceInfoLayer* popup = AllianceInfoLayer::create();
    if (!popup) return;
    popup->setContent(m_info);
    GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 4, -1);
}
