/*
 * Holds the steps the event screens have in common, as free functions that work on the screen
 * passed in. Set-up and closing belong together: the touches turned on at the start are taken off
 * again at the end.
 */
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldEventParts.h"

#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

void SetUpGoldEventScreen(engine::Layer* screen) {
    city_build::CentreInWindow(screen);
    screen->setTouchEnabled(true);
    screen->addChild(CBackImageLayer::create(), 0);
}

CCMenuItemButton* GoldEventCloseButton(engine::Object* target, engine::SEL_Menu handler) {
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, target, handler);
    close->setAnchorPoint(engine::Point(1, 1));
    // With the anchor in its top-right corner, the button ends 2 points from both edges of the 480
    // x 320 screen.
    close->setPosition(478, 318);
    return close;
}

void OpenRechargeScreen(const engine::Node* opener) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // The lookup and the opening must use the same tag, or a second press would stack another
    // recharge screen.
    if (!screens->GetUILayerByTag(kTagRechargeLayer))
        screens->AddLayerAbove(opener, RechargeLayer::create(), 2, kTagRechargeLayer);
}

void CloseGoldEventScreen(engine::Layer* screen) {
    // Done first, so that no touch reaches the screen while it is being closed.
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(screen);
    GeneralLayerManager::getInstance()->closeLayer(screen, true);
}
