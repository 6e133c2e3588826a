/*
 * Covers the window with a layer that stops touches from reaching what lies below it.
 */
#include "GameFramework/GameLayer/GeneralLayer/BackgroundLayer.h"

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"

BackgroundLayer::BackgroundLayer() {
    fillWindow(this);
}

void BackgroundLayer::fillWindow(engine::Layer* layer) {
    layer->setContentSize(engine::Director::shared()->getWinSize());
    layer->setAnchorPoint(engine::Point(0, 0));
    layer->setPosition(0, 0);
    layer->ignoreAnchorPointForPosition(false);
    layer->setTouchEnabled(true);
}

// Swallowing needs both the flag passed here and the true that ccTouchBegan returns.
void BackgroundLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
